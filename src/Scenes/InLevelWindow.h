#pragma once
// What the level scene's pause and tutorial windows share: a menu root over
// the whole screen, stored inactive, with a dim backdrop that takes the taps
// meant for the frozen board and the framed window titled in the player's
// language, and localized labels and buttons. For the window builders.

#include <initializer_list>
#include <string>
#include <string_view>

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
    // The widest translation of any of `keys` in the locale table (the first
    // key itself without one), for sizing what holds them: a builder cannot
    // ask the localization service, which could bring the application root
    // up in the middle of the build.
    static std::string Widest(std::initializer_list<std::string_view> keys);
    // Makes `text` show `key` in the current language.
    static Engine::Text& Localize(Engine::Text& text, const std::string& key);
};

}  // namespace Orvik::Scenes
