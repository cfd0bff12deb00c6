#pragma once
// The level scene's menus and heads-up counters, laid out for the portrait
// 1080 x 1920 reference screen with the UI kit: the heads-up menu (top bar
// with the level, the turns, the two turn bars, the star panels and the
// pause, restart and info buttons; bottom bar with the play / fast-forward
// button), the pause window, the tutorial window and the level-end screen,
// all under one screen canvas; and, on a canvas of their own under the
// menus' ("Counters"), the countdown number and the frame-rate readout.
//
// Buttons are named so that scripts can press them: "Pause", "Restart",
// "Info", "Rewind" on the heads-up menu; "Continue", "Home" in the pause
// window; "TutorContinue" in the tutorial window; "EndRestart", "EndHome",
// "EndNext" on the level-end screen.

#include "engine/Math.h"
#include "engine/UiLayout.h"
#include "engine/Scene.h"

namespace Engine {
class UiRect;
}
namespace Orvik::Game {
class DrakkarMoveable;
}
namespace Orvik::Game::UI {
class GameMenuManager;
}

namespace Orvik::Scenes {

class LevelMenus {
public:
    LevelMenus() = delete;

    // Where the heads-up bars wait off screen (the bottom bar at the
    // opposite), and where the windows do.
    static constexpr Engine::Vec3 MENUS_OFFSET{0, 700, 0};
    static constexpr Engine::Vec3 WINDOW_OFFSET{0, 2000, 0};

    // The frame-rate readout is for developers: it shows in builds with
    // assertions on and stays switched off in the builds players get.
#ifdef NDEBUG
    static constexpr bool SHOW_FRAME_RATE = false;
#else
    static constexpr bool SHOW_FRAME_RATE = true;
#endif

    // The part of a screen of this size that the heads-up bars at rest leave
    // to the board, less a margin all round (pixels, origin bottom-left).
    static Engine::Box2 BoardArea(Engine::Vec2i screen);
    // Whether the notice line fits in the bottom bar, beside its buttons, on
    // a screen of this size (else it stands over the bar, and the board
    // leaves it room); and its rectangle placed so.
    static bool NoticeInBar(Engine::Vec2i screen);
    static void PlaceNotice(Engine::UiRect& notice, Engine::Vec2i screen);

    // Builds the menus and counters into `scene`, after the level driver (they
    // read it at their creation), and returns the manager for the driver.
    static Game::UI::GameMenuManager& Build(Engine::Scene& scene, Game::DrakkarMoveable& voyage);
};

}  // namespace Orvik::Scenes
