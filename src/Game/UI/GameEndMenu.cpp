/*
 * Shows the outcome of a level in stages and turns one tap into the next step. SetUp stores the
 * result and fills the texts; Open places the window, and OnEnable starts Opening, which a frame
 * later runs the window's entrance and gives the banner its stars. The banner's end event then
 * brings in the buttons. Their clicks go through Press, which lets one choice through per Open,
 * and the chosen action has the menu manager restart, leave or move on.
 */
#include "Game/UI/GameEndMenu.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Game/GameBehaviour.h"
#include "Game/UI/GameEndBanner.h"
#include "Game/UI/GameMenuManager.h"
#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/AudioManager.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Scenes/ButtonPress.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"
#include "engine/Ui.h"

namespace Orvik::Game::UI {

void GameEndMenu::OnCreate() {
    if (!restartButton || !homeButton || !nextButton || !buttonsContainer || !turnsCountText || !bestCountText ||
        !banner || !windowWrapper)
        throw std::logic_error("The level-end screen is missing a part of the scene");
    const std::array<Engine::Button*, 3> buttons = {restartButton, homeButton, nextButton};
    // The places are read before CentreShownButtons first moves anything, so each centring starts
    // from the laid-out row and shifts never add up.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (const auto* rect = buttons[i]->GetEntity().Get<Engine::UiRect>()) buttonSlots[i] = rect->anchoredPosition;
    restartClicked = restartButton->Clicked.SubscribeScoped([this] { RestartClick(); });
    homeClicked = homeButton->Clicked.SubscribeScoped([this] { HomeClick(); });
    nextClicked = nextButton->Clicked.SubscribeScoped([this] { NextClick(); });
    bannerEnded = banner->OnAnimationEnded.SubscribeScoped([this] { BannerAnimationEnd(); });
}

// Averages the laid-out x of the active buttons and subtracts it from all three. With slots at
// -200, 0 and 200 and next hidden, the average is -100, so restart goes to -100 and home to 100.
void GameEndMenu::CentreShownButtons() {
    const std::array<Engine::Button*, 3> buttons = {restartButton, homeButton, nextButton};
    float sum = 0;
    int shown = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]->GetEntity().ActiveSelf()) continue;
        sum += buttonSlots[i].x;
        ++shown;
    }
    if (shown == 0) return;
    const float shift = sum / static_cast<float>(shown);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (auto* rect = buttons[i]->GetEntity().Get<Engine::UiRect>())
            rect->anchoredPosition = {buttonSlots[i].x - shift, buttonSlots[i].y};
}

void GameEndMenu::SetUp(const GameEndData& data) {
    currentData = data;
    // A button entrance left over from the last showing would otherwise go on scaling the
    // container after it is set to zero.
    buttonsTween.Kill();
    buttonsContainer->GetTransform().SetLocalScale({0, 0, 0});
    turnsCountText->text = turnsLocaleText.Text() + ": " + std::to_string(data.turnsCount);
    turnsCountText->font = turnsLocaleText.Font();
    bestCountText->text = bestLocaleText.Text() + ": " + (data.hasBest ? std::to_string(data.bestCount) : "\u2013");
    bestCountText->font = bestLocaleText.Font();
    if (reasonText) {
        const Localization::LocaleString* reason = data.reason == DefeatReason::Stranded ? &strandedLocaleText
                                                   : data.reason == DefeatReason::Power  ? &powerLocaleText
                                                   : data.reason == DefeatReason::Castle ? &castleLocaleText
                                                                                         : nullptr;
        reasonText->GetEntity().SetActive(data.starsCount < 1 && reason);
        if (reason) {
            std::string line = reason->Text();
            const auto put = [&line](std::string_view mark, int value) {
                const std::size_t at = line.find(mark);
                if (at != std::string::npos) line.replace(at, mark.size(), std::to_string(value));
            };
            // A castle of 7 against a ship of 4 puts 7 for {0} and 4 for {1}. A text without a
            // mark stays as it is.
            put("{0}", data.reason == DefeatReason::Castle ? data.castlePower : data.shipPower);
            put("{1}", data.shipPower);
            reasonText->text = line;
            reasonText->font = reason->Font();
        }
    }
    if (lastLevelText) {
        lastLevelText->GetEntity().SetActive(data.starsCount > 0 && data.lastLevel);
        lastLevelText->text = lastLevelLocaleText.Text();
        lastLevelText->font = lastLevelLocaleText.Font();
    }
    nextButton->GetEntity().SetActive(data.starsCount > 0 && data.canPlayNext);
    // Must follow the SetActive above, since the centring counts only active buttons.
    CentreShownButtons();
    const Engine::ClipRef& sound = data.starsCount < 1    ? defeatSound
                                   : data.starsCount == 3 ? goldVictorySound
                                                          : defaultVictorySound;
    if (Global::Main::Exists(Services())) Global::Main::Of(Services()).Audio().PlaySound(sound, 1.0f);
}

void GameEndMenu::Open() {
    chosen = false;
    BaseGameMenu::Open();
    windowWrapper->GetTransform().SetLocalPosition(windowWrapperOffset);
}

void GameEndMenu::OnEnable() { StartRoutine(Opening(*this, currentData)); }

Engine::Routine GameEndMenu::Opening(GameEndMenu& menu, GameEndData data) {
    // The wait lets Open finish first: it moves the window to its off-screen offset, and done
    // later that would undo the place OpenAnimation picks.
    co_await Engine::NextFrame();
    menu.OpenAnimation();
    menu.banner->SetStars(data.starsCount);
}

void GameEndMenu::OpenAnimation() {
    Engine::Transform& window = windowWrapper->GetTransform();
    windowTween.Kill();
    // Three stars make the window grow from nothing in the middle; any other result slides it in
    // at full size. Each branch sets both position and scale, because the menu is reused and the
    // last showing may have used the other entrance.
    if (currentData.starsCount == 3) {
        window.SetLocalPosition({0, 0, 0});
        window.SetLocalScale({0, 0, 0});
        windowTween = Engine::Tweens::ScaleTo(window, 1.0f, Engine::Time::Decorative(BOUNCE_IN_TIME)).Easing(Engine::Ease::OutBounce).Unscaled();
    } else {
        window.SetLocalScale({1, 1, 1});
        window.SetLocalPosition(windowWrapperOffset);
        windowTween =
            Engine::Tweens::LocalMoveTo(window, {0, 0, 0}, Engine::Time::Decorative(SLIDE_IN_TIME)).Easing(Engine::Ease::Flash).Unscaled();
    }
}

void GameEndMenu::BannerAnimationEnd() {
    buttonsTween.Kill();
    buttonsContainer->GetTransform().SetLocalScale({0, 0, 0});
    buttonsTween = Engine::Tweens::ScaleTo(buttonsContainer->GetTransform(), 1.0f, Engine::Time::Decorative(BUTTONS_TIME)).Unscaled();
}

void GameEndMenu::Press(Engine::Button* button, std::function<void()> action) {
    // One choice per showing. A second tap while the first press plays would
    // act as well: restart twice, leave twice, or move the selection two
    // levels on, to a level the player has not opened yet.
    if (banner->Animation() || chosen) return;
    // Set before the press starts, so a second tap during its animation is already refused; Open
    // clears it for the next showing.
    chosen = true;
    Engine::Entity& entity = button->GetEntity();
    Scenes::ButtonPress* press = entity.Get<Scenes::ButtonPress>();
    if (!press) press = &entity.Add<Scenes::ButtonPress>();
    // The time scale is 0 behind this screen, so a press on game time would stand still and hold
    // back the action.
    press->Press(Scenes::ButtonPress::Clock::Unscaled, std::move(action));
}

void GameEndMenu::RestartClick() {
    Press(restartButton, [this] {
        // The heads-up menu comes back first, and with it the stored time scale, before the
        // restart is played.
        manager->BackToMain();
        GameBehaviour* driver = Services().Find<GameBehaviour>();
        driver->Play(Game::Move::Restart());
        Global::Main::Of(Services())
            .Analytic()
            .LogEvent(Global::Analytics::AnalyticEvents::LevelRestartEndgame(
                Global::LevelsManager::LocalToGlobal(driver->LevelData().locate)));
    });
}

void GameEndMenu::HomeClick() {
    Press(homeButton, [this] { manager->BackHome(); });
}

void GameEndMenu::NextClick() {
    Press(nextButton, [this] {
        // The selection moves first because ReopenCurrent loads whichever level is selected at
        // that moment.
        Global::Main::Of(Services()).LevelsManager().MoveToNext();
        manager->ReopenCurrent();
    });
}

}  // namespace Orvik::Game::UI
