#pragma once
// The heads-up menu shown while a level is played: a top bar and a bottom bar
// that slide in from off screen and out again, and six buttons: pause,
// restart, the tutorial's info, the rewind button, undo and hint. The rewind
// button is also the play button of the group that starts the ship by hand;
// its icon and whether it shows follow the rewind control. The info button
// exists only on levels with a tutorial, and then pulses now and then to be
// noticed.
//
// Undo (also Ctrl+Z or Backspace) takes back the last turn not yet taken
// back, unless the ship has reached that tile; hint marks the tile to turn
// next and its taps, from the exact solver on the board as it stands. Both
// say what they did, or why not, on a notice line above the bottom bar.
//
// Presses here run on game time: they halt while the game is frozen and run
// faster during a rewind.

#include <functional>
#include <optional>
#include <string>

#include "engine/Entity.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "Game/UI/BaseGameMenu.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Orvik::Game::UI {

class HintMarker;

class MainGameMenu : public BaseGameMenu {
public:
    static constexpr float SLIDE_TIME = 0.2f;
    // The info button's call for attention: a rest, three pulses, a rest.
    static constexpr float PULSE_REST = 3.0f;
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_TIME = 0.2f;
    static constexpr int PULSE_LOOPS = 6;
    // How long a notice stays, in unscaled seconds.
    static constexpr float NOTICE_TIME = 3.0f;

    // Scene data.
    Engine::Button* pauseButton = nullptr;
    Engine::Button* restartButton = nullptr;
    Engine::Button* infoButton = nullptr;
    Engine::Button* rewindButton = nullptr;
    Engine::Button* undoButton = nullptr;
    Engine::Button* hintButton = nullptr;
    // The notice line (its backing is the entity it stands on) and the hint's mark.
    Engine::Text* noticeText = nullptr;
    HintMarker* hintMarker = nullptr;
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
    // Off at once; the next Open slides the bars in from off screen.
    void CloseSettled() override;
    // Back pauses; Enter sets sail (or fast-forwards), as the play button does.
    Inputs::KeyTargets Keys() const override { return {{pauseButton}, {rewindButton}}; }

    // The rewind control's state: the icon, and whether the button shows.
    void RewindChangeState(bool canRewind, bool active, bool isPlayIcon);
    void PauseClick();
    void RestartClick();
    void InfoClick();
    void RewindClick();
    void UndoClick();
    void HintClick();
    // The notice line shows the text of `localeKey` ("{0}" replaced by
    // `number`) for NOTICE_TIME seconds; Notice() is what it shows now ("" when hidden).
    void ShowNotice(const std::string& localeKey, int number = 0);
    std::string Notice() const;

    // What the player's aids did, for whoever records play: the tile whose
    // turn was taken back; the tile a hint marked and its taps.
    Engine::OwnedEvent<MainGameMenu, Engine::Vec2i> OnTurnUndone;
    Engine::OwnedEvent<MainGameMenu, Engine::Vec2i, int> OnHintShown;
    // Shows the info button (with its pulse) exactly when there is a tutorial.
    void SetTutorialExist(bool tutorExist);

    Engine::Vec3 TopMenuOrigin() const { return topMenuOrigin; }
    Engine::Vec3 DownMenuOrigin() const { return downMenuOrigin; }

protected:
    void OnCreate() override;
    // The undo key, and the notice's time running out.
    void OnFrame() override;

private:
    void Slide(Engine::Vec3 topTo, Engine::Vec3 downTo, std::function<void()> done);
    void Undo();
    void Hint();
    void HideNotice();

    Engine::Vec3 topMenuOrigin;
    Engine::Vec3 downMenuOrigin;
    Engine::Tween topTween;
    Engine::Tween downTween;
    Engine::Tween infoPulse;
    float noticeLeft = 0;
    Engine::Subscription pauseClicked, restartClicked, infoClicked, rewindClicked, undoClicked, hintClicked,
        rewindState;
};

}  // namespace Orvik::Game::UI
