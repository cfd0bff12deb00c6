#include "Scenes/SoundLibrary.h"

#include <memory>
#include <stdexcept>

#include "Scenes/MusicTrack.h"
#include "Scenes/SoundEffects.h"
#include "Scenes/WavFile.h"

namespace Orvik::Scenes {

SoundLibrary::SoundLibrary() {
    const struct {
        const char* name;
        Engine::Clip (*build)();
    } recipes[] = {
        {CLICK, &SoundEffects::Click},
        {TAP, &SoundEffects::Tap},
        {LOCKED, &SoundEffects::Locked},
        {TILE_ROTATE, &SoundEffects::TileRotate},
        {TILE_PATH_CHANGE, &SoundEffects::TilePathChange},
        {START_HORN, &SoundEffects::StartHorn},
        {TOWER_BATTLE, &SoundEffects::TowerBattle},
        {SHIPYARD_BATTLE, &SoundEffects::ShipyardBattle},
        {GOLD_VICTORY, &SoundEffects::GoldVictory},
        {DEFAULT_VICTORY, &SoundEffects::DefaultVictory},
        {DEFEAT, &SoundEffects::Defeat},
        {MUSIC, &MusicTrack::Build},
    };
    clips_.reserve(std::size(recipes));
    for (const auto& recipe : recipes) {
        Engine::Clip clip = recipe.build();
        clip.name = recipe.name;
        clips_.emplace_back(recipe.name, std::make_shared<const Engine::Clip>(std::move(clip)));
    }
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

bool SoundLibrary::WriteAll(const std::filesystem::path& folder, std::string* error) const {
    for (const auto& [name, clip] : clips_) {
        if (!WriteWav(*clip, folder / (name + ".wav"), error)) return false;
    }
    return true;
}

const SoundLibrary& SoundLibrary::Shared() {
    static const SoundLibrary library;
    return library;
}

}  // namespace Orvik::Scenes
