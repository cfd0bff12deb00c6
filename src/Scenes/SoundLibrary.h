#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clip.h"

namespace Orvik::Scenes {

// Every sound of the game, built once and handed out by name, so that scene
// builders can put the same clip on every component that plays it. The game
// ships no audio files: each effect is synthesised the first time a backend
// asks for its samples, the music as it plays, and constructing the library
// synthesises nothing.
// The clips' lengths are known from the start.
class SoundLibrary {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* TAP = "tap";
    static constexpr const char* LOCKED = "locked";
    static constexpr const char* MUSIC = "music";
    static constexpr const char* TILE_ROTATE = "tile_rotate";
    static constexpr const char* TILE_PATH_CHANGE = "tile_path_change";
    static constexpr const char* START_HORN = "start_horn";
    static constexpr const char* TOWER_BATTLE = "tower_battle";
    static constexpr const char* SHIPYARD_BATTLE = "shipyard_battle";
    static constexpr const char* GOLD_VICTORY = "gold_victory";
    static constexpr const char* DEFAULT_VICTORY = "default_victory";
    static constexpr const char* DEFEAT = "defeat";

    SoundLibrary();

    // The clip of that name; throws std::out_of_range for a name it does not hold.
    Engine::ClipRef Get(std::string_view name) const;
    // Every name, in the order the clips were built.
    std::vector<std::string> Names() const;

    // Writes every clip as "<name>.wav" into `folder`, for listening to them
    // outside the game (making them all; of a streamed one, the music, its
    // first `streamedSeconds`). False (with the reason in `error`) at the
    // first failure.
    bool WriteAll(const std::filesystem::path& folder, float streamedSeconds, std::string* error = nullptr) const;

    // One library for the whole program, built on first use. The clips never
    // change once made, so sharing them is safe and saves making them again
    // for every scene.
    static const SoundLibrary& Shared();

private:
    std::vector<std::pair<std::string, Engine::ClipRef>> clips_;
};

}  // namespace Orvik::Scenes
