#pragma once
// The heads-up menu shown while a level is played: a top bar and a bottom bar
// that slide in from off screen and out again, and four buttons: pause,
// restart, the tutorial's info and the rewind button. The rewind button is
// also the play button of the group that starts the ship by hand; its icon
// and whether it shows follow the rewind control. The info button exists only
// on levels with a tutorial, and then pulses now and then to be noticed.
//
// Presses here run on game time: they halt while the game is frozen and run
// faster during a rewind.

#include <string>

#include "engine/Entity.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "Game/UI/BaseGameMenu.h"

namespace Engine {
class Button;
class Image;
class Transform;
}  // namespace Engine

namespace Orvik::Game::UI {

class MainGameMenu : public BaseGameMenu {
public:
    static constexpr float SLIDE_TIME = 0.2f;
    // The info button's call for attention: a rest, three pulses, a rest.
    static constexpr float PULSE_REST = 3.0f;
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_TIME = 0.2f;
    static constexpr int PULSE_LOOPS = 6;

    // Scene data.
    Engine::Button* pauseButton = nullptr;
    Engine::Button* restartButton = nullptr;
    Engine::Button* infoButton = nullptr;
    Engine::Button* rewindButton = nullptr;
    Engine::Image* rewindImage = nullptr;
    Engine::Transform* topMenu = nullptr;
    Engine::Transform* downMenu = nullptr;
    // Where the top bar waits off screen; the bottom bar uses the opposite.
    Engine::Vec3 menusOffset;
    std::string playIcon;
    std::string rewindIcon;

    // Activates, then both bars slide in.
    void Open() override;
    // Both bars slide out; then the menu switches off and calls back.
    void Close(std::function<void()> callback = {}) override;

    // The rewind control's state: the icon, and whether the button shows.
    void RewindChangeState(bool canRewind, bool active, bool isPlayIcon);
    void PauseClick();
    void RestartClick();
    void InfoClick();
    void RewindClick();
    // Shows the info button (with its pulse) exactly when there is a tutorial.
    void SetTutorialExist(bool tutorExist);

    Engine::Vec3 TopMenuOrigin() const { return topMenuOrigin; }
    Engine::Vec3 DownMenuOrigin() const { return downMenuOrigin; }

protected:
    void OnCreate() override;

private:
    void Slide(Engine::Vec3 topTo, Engine::Vec3 downTo, std::function<void()> done);

    Engine::Vec3 topMenuOrigin;
    Engine::Vec3 downMenuOrigin;
    Engine::Tween topTween;
    Engine::Tween downTween;
    Engine::Tween infoPulse;
    Engine::Subscription pauseClicked, restartClicked, infoClicked, rewindClicked, rewindState;
};

}  // namespace Orvik::Game::UI
