#pragma once
// What the level scene's pause and tutorial windows share: a menu root over
// the whole screen, stored inactive, with a dim backdrop that takes the taps
// meant for the frozen board and the framed window titled in the player's
// language, and localized labels and buttons. For the window builders.

#include <string>

#include "Scenes/UiKit.h"
#include "engine/Entity.h"
#include "engine/Math.h"

namespace Orvik::Scenes {

class InLevelWindow {
public:
    InLevelWindow() = delete;

    // Where the windows wait while closed: below the screen, however tall.
    static constexpr float OFFSET_Y = -4000.0f;
    static constexpr float TITLE_SIZE = 52;

    // The menu root `name` under `parent` and its window `size` big. The title
    // plaque is sized for the widest translation of `titleKey`.
    static UiKit::Window Make(Engine::Entity& parent, std::string name, Engine::Vec2 size,
                              const std::string& titleKey);
    // The widest translation of `key` in the locale table (the key itself
    // without one), for sizing what holds it: a builder cannot ask the
    // localization service, which could bring the application root up
    // in the middle of the build.
    static std::string Widest(const std::string& key);
    // Makes `text` show `key` in the current language.
    static Engine::Text& Localize(Engine::Text& text, const std::string& key);
};

}  // namespace Orvik::Scenes
