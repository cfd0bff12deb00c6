#pragma once
// The tutorial panels' templates: one engine template per panel asset,
// registered under the asset's resource path ("Tutorials/TapToTurn"), which
// is what the level catalogue's tutorPanels name. Spawning one reads its
// asset (assets/Tutorials/<name>.json, Game/UI/TutorPanelConfig.h) and builds
// the page: an icon with its hint, the hand turning a tile, or the branching
// tile switching its route, all drawn with the game's tutorial sprites.
//
// A panel fills its parent (the tutorial window's content area): the picture
// in the upper part, the hint below it. Its root is stored inactive, so only
// the page the window shows is seen.

#include <string>
#include <string_view>

#include "Game/UI/TutorIcon.h"

namespace Engine {
class Entity;
}

namespace Orvik::Game::UI {
class BaseTutorPanel;
struct TutorPanelConfig;
}  // namespace Orvik::Game::UI

namespace Orvik::Scenes {

class TutorPanelTemplates {
public:
    TutorPanelTemplates() = delete;

    // Where the panel assets live under the asset root.
    static constexpr std::string_view FOLDER = "Tutorials";

    // The picture area and the hint, in reference pixels of the panel.
    static constexpr float PICTURE_HEIGHT = 440;
    static constexpr float HINT_SIZE = 44;
    static constexpr float HINT_HEIGHT = 170;

    // Registers a template for every panel asset in the folder, once per
    // runtime (a second call throws). An asset is read when its template is
    // spawned, so a broken one fails there, naming itself.
    static void Register();
    // The same for one asset's resource path.
    static void Register(const std::string& resourcePath);

    // Builds the panel `config` describes on `root` and stores it inactive.
    static Game::UI::BaseTutorPanel& Build(Engine::Entity& root, const Game::UI::TutorPanelConfig& config);

    // The sprite an indicator page shows for its icon.
    static std::string IconSprite(Game::UI::TutorIcon icon);
};

}  // namespace Orvik::Scenes
