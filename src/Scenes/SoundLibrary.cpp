#include "Scenes/SoundLibrary.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "Scenes/MusicTrack.h"
#include "Scenes/SoundEffects.h"
#include "Scenes/Synth/SampleBuffer.h"
#include "Scenes/WavFile.h"

namespace Orvik::Scenes {

namespace {

// Every effect of the game: its length, known before it is made, and the
// function that makes it. A clip built from an entry makes its samples the
// first time they are asked for (a backend that plays it), so a run that
// plays no sound synthesises nothing.
struct Recipe {
    const char* name;
    float seconds;
    std::vector<std::int16_t> (*make)(Synth::SampleBuffer& out);
};

const Recipe RECIPES[] = {
    {SoundLibrary::CLICK, 0.09f, &SoundEffects::Click},
    {SoundLibrary::TAP, 0.07f, &SoundEffects::Tap},
    {SoundLibrary::LOCKED, 0.22f, &SoundEffects::Locked},
    {SoundLibrary::TILE_ROTATE, 0.25f, &SoundEffects::TileRotate},
    {SoundLibrary::TILE_PATH_CHANGE, 0.4f, &SoundEffects::TilePathChange},
    {SoundLibrary::START_HORN, 1.12f, &SoundEffects::StartHorn},
    {SoundLibrary::TOWER_BATTLE, 0.8f, &SoundEffects::TowerBattle},
    {SoundLibrary::SHIPYARD_BATTLE, 1.25f, &SoundEffects::ShipyardBattle},
    {SoundLibrary::GOLD_VICTORY, 2.7f, &SoundEffects::GoldVictory},
    {SoundLibrary::DEFAULT_VICTORY, 1.45f, &SoundEffects::DefaultVictory},
    {SoundLibrary::DEFEAT, 2.5f, &SoundEffects::Defeat},
};

}  // namespace

SoundLibrary::SoundLibrary() {
    clips_.reserve(std::size(RECIPES) + 1);
    for (const Recipe& recipe : RECIPES) {
        auto make = [recipe] {
            Synth::SampleBuffer out(recipe.seconds);
            return recipe.make(out);
        };
        clips_.emplace_back(recipe.name, std::make_shared<const Engine::Clip>(
                                             recipe.name, Synth::SampleBuffer::FramesFor(recipe.seconds), std::move(make)));
    }
    // The music is a long piece made as it plays, never held whole.
    clips_.emplace_back(MUSIC, std::make_shared<const Engine::Clip>(MUSIC, Synth::SampleBuffer::FramesFor(MusicTrack::Seconds()),
                                                                    Engine::Clip::StreamSource(&MusicTrack::Open), 2));
}

Engine::ClipRef SoundLibrary::Get(std::string_view name) const {
    for (const auto& [clipName, clip] : clips_) {
        if (clipName == name) return clip;
    }
    throw std::out_of_range("Unknown sound '" + std::string(name) + "'");
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& entry : clips_) names.push_back(entry.first);
    return names;
}

bool SoundLibrary::WriteAll(const std::filesystem::path& folder, float streamedSeconds, std::string* error) const {
    for (const auto& [name, clip] : clips_) {
        if (!WriteWav(*clip, folder / (name + ".wav"), streamedSeconds, error)) return false;
    }
    return true;
}

const SoundLibrary& SoundLibrary::Shared() {
    // Initialised once, even with concurrent first calls; the first caller waits for all the
    // synthesis.
    static const SoundLibrary library;
    return library;
}

}  // namespace Orvik::Scenes
