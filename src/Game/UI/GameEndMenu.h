#pragma once
// The level-end screen: the banner with the title and the stars, the turns
// spent and the best turns, a result sound, and then three buttons: restart,
// home and, after a win with the next level open, next. The level driver opens
// it through the menu manager and hands it the result right away, before the
// screen itself opens. The game is frozen behind it, so everything here runs
// on unscaled time; the buttons appear, and act, only once the stars have
// been shown.

#include <array>

#include "Game/UI/BaseGameMenu.h"
#include "Game/UI/GameEndData.h"
#include "Localization/LocaleString.h"
#include "engine/Clip.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Orvik::Game::UI {

class GameEndBanner;

class GameEndMenu : public BaseGameMenu {
public:
    static constexpr float BOUNCE_IN_TIME = 0.5f;
    static constexpr float SLIDE_IN_TIME = 0.2f;
    static constexpr float BUTTONS_TIME = 0.1f;

    // Scene data.
    Engine::Button* restartButton = nullptr;
    Engine::Button* homeButton = nullptr;
    Engine::Button* nextButton = nullptr;
    Engine::Entity* buttonsContainer = nullptr;
    Engine::Text* turnsCountText = nullptr;
    Engine::Text* bestCountText = nullptr;
    Localization::LocaleString turnsLocaleText;
    Localization::LocaleString bestLocaleText;
    // Why a voyage was lost, shown where a win shows its stars; optional.
    // The castle's line takes the castle's power for {0} and the ship's for
    // {1}, the power line the ship's power for {0}.
    Engine::Text* reasonText = nullptr;
    Localization::LocaleString strandedLocaleText;
    Localization::LocaleString powerLocaleText;
    Localization::LocaleString castleLocaleText;
    // Optional: said under the result lines after a win of the last level.
    Engine::Text* lastLevelText = nullptr;
    Localization::LocaleString lastLevelLocaleText;
    GameEndBanner* banner = nullptr;
    Engine::Entity* windowWrapper = nullptr;
    Engine::Vec3 windowWrapperOffset;
    Engine::ClipRef goldVictorySound;
    Engine::ClipRef defaultVictorySound;
    Engine::ClipRef defeatSound;

    // Takes the result: hides the buttons, fills the two lines (a level never
    // won has no best: a dash) and, after a defeat, its reason; shows next
    // only after a win with the next level open; plays the result sound.
    void SetUp(const GameEndData& data);
    const GameEndData& CurrentData() const { return currentData; }

    // Activates with the window at its off-screen place; the entrance follows
    // a frame later.
    void Open() override;
    // Back goes home; Enter plays on: the next level after a win, else again.
    Inputs::KeyTargets Keys() const override { return {{homeButton}, {nextButton, restartButton}}; }
    void OpenAnimation();
    void BannerAnimationEnd();
    void RestartClick();
    void HomeClick();
    void NextClick();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // Clicks while the stars animate are ignored, without a sound, and so is
    // every click after the first one of a showing.
    void Press(Engine::Button* button, std::function<void()> action);
    static Engine::Routine Opening(GameEndMenu& menu, GameEndData data);
    // Moves the buttons shown this time so that, as a group, they stand in
    // the middle of their row, keeping the spacing they were laid out with.
    void CentreShownButtons();

    GameEndData currentData;
    // A button of this showing has been pressed: the screen is on its way to
    // the choice, and nothing else may be chosen until it opens again.
    bool chosen = false;
    Engine::Tween windowTween;
    Engine::Tween buttonsTween;
    Engine::Subscription restartClicked, homeClicked, nextClicked, bannerEnded;
    // Where the scene laid out restart, home and next, all three shown.
    std::array<Engine::Vec2, 3> buttonSlots{};
};

}  // namespace Orvik::Game::UI
