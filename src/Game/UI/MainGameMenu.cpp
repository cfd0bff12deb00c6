#include "Game/UI/MainGameMenu.h"

#include <stdexcept>
#include <utility>

#include "Game/GameBehaviour.h"
#include "Game/RewindController.h"
#include "Game/UI/GameMenuManager.h"
#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Scenes/ButtonPress.h"
#include "engine/TweenManager.h"
#include "engine/TweenTransform.h"
#include "engine/Ui.h"

namespace Orvik::Game::UI {

namespace {

using Clock = Scenes::ButtonPress::Clock;

// The game's press on a button's own object, on game time, then `action`.
void Press(Engine::Button* button, std::function<void()> action) {
    Engine::Entity& entity = button->GetEntity();
    Scenes::ButtonPress* press = entity.Get<Scenes::ButtonPress>();
    if (!press) press = &entity.Add<Scenes::ButtonPress>();
    press->Press(Clock::Game, std::move(action));
}

int LevelNumber() {
    return Global::LevelsManager::LocalToGlobal(GameBehaviour::Instance()->LevelData().locate);
}

}  // namespace

void MainGameMenu::OnCreate() {
    if (!pauseButton || !restartButton || !infoButton || !rewindButton || !rewindImage || !topMenu || !downMenu)
        throw std::logic_error("The heads-up menu is missing a part of the scene");
    pauseClicked = pauseButton->Clicked.SubscribeScoped([this] { PauseClick(); });
    restartClicked = restartButton->Clicked.SubscribeScoped([this] { RestartClick(); });
    infoClicked = infoButton->Clicked.SubscribeScoped([this] { InfoClick(); });
    rewindClicked = rewindButton->Clicked.SubscribeScoped([this] { RewindClick(); });
    if (GameBehaviour* driver = GameBehaviour::Instance()) {
        RewindController& rewind = driver->Rewind();
        rewindState = rewind.OnRewindStateChanged.SubscribeScoped(
            [this](bool canRewind, bool active, bool isPlayIcon) { RewindChangeState(canRewind, active, isPlayIcon); });
        RewindChangeState(rewind.CanRewind(), rewind.Active(), rewind.IsPlayIcon());
    }
    topMenuOrigin = topMenu->LocalPosition();
    downMenuOrigin = downMenu->LocalPosition();
}

void MainGameMenu::Slide(Engine::Vec3 topTo, Engine::Vec3 downTo, std::function<void()> done) {
    // A slide over an unfinished one takes over from where the bars are.
    topTween.Kill();
    downTween.Kill();
    topTween = Engine::Tweens::LocalMoveTo(*topMenu, topTo, SLIDE_TIME).Easing(Engine::Ease::Flash).Unscaled();
    downTween = Engine::Tweens::LocalMoveTo(*downMenu, downTo, SLIDE_TIME).Easing(Engine::Ease::Flash).Unscaled();
    if (done) downTween.OnDone(std::move(done));
}

void MainGameMenu::Open() {
    BaseGameMenu::Open();
    topMenu->SetLocalPosition(menusOffset);
    downMenu->SetLocalPosition(-menusOffset);
    Slide(topMenuOrigin, downMenuOrigin, {});
}

void MainGameMenu::Close(std::function<void()> callback) {
    Slide(menusOffset, -menusOffset, [this, callback = std::move(callback)] { BaseGameMenu::Close(callback); });
}

void MainGameMenu::RewindChangeState(bool canRewind, bool active, bool isPlayIcon) {
    rewindImage->sprite = isPlayIcon ? playIcon : rewindIcon;
    rewindButton->GetEntity().SetActive(isPlayIcon || (canRewind && !active));
}

void MainGameMenu::PauseClick() {
    Press(pauseButton, [this] { manager->OpenMenu(GameMenuName::Pause); });
}

void MainGameMenu::RestartClick() {
    Press(restartButton, [] {
        GameBehaviour::Instance()->Play(Game::Move::Restart());
        Global::Main::Instance().Analytic().LogEvent(Global::Analytics::AnalyticEvents::LevelRestartGame(LevelNumber()));
    });
}

void MainGameMenu::InfoClick() {
    Press(infoButton, [this] {
        manager->OpenMenu(GameMenuName::Tutor);
        Global::Main::Instance().Analytic().LogEvent(Global::Analytics::AnalyticEvents::LevelTutor(LevelNumber()));
    });
}

void MainGameMenu::RewindClick() {
    Press(rewindButton, [] { GameBehaviour::Instance()->Play(Game::Move::Play()); });
}

void MainGameMenu::SetTutorialExist(bool tutorExist) {
    infoButton->GetEntity().SetActive(tutorExist);
    if (!tutorExist || infoPulse.IsAlive()) return;
    Engine::TweenSequence pulse = Engine::Tweens::NewSequence();
    pulse.ThenWait(PULSE_REST)
        .Then(Engine::Tweens::ScaleTo(infoButton->GetTransform(), PULSE_SCALE, PULSE_TIME)
                  .Easing(Engine::Ease::InSine)
                  .Loop(PULSE_LOOPS, Engine::LoopMode::BackAndForth))
        .ThenWait(PULSE_REST);
    pulse.Loop(Engine::EndlessLoops, Engine::LoopMode::Restart);
    infoPulse = pulse;
}

}  // namespace Orvik::Game::UI
