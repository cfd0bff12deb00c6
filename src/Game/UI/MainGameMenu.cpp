/*
 * Runs the two bars of buttons shown during play. A click plays the button's press and then its
 * action, which sends a move to the level driver, asks the manager for another menu, or answers
 * with a notice. The bars slide between their scene places and an offset, and the menu closes only
 * when the slide out has ended. Undo and Hint share one notice line, which a countdown in OnFrame
 * hides again. The driver's rewind event keeps the rewind button in step.
 */
#include "Game/UI/MainGameMenu.h"

#include <stdexcept>
#include <utility>

#include "Game/DrakkarPower.h"
#include "Game/GameBehaviour.h"
#include "Game/Move.h"
#include "Game/PointyHexMap.h"
#include "Game/RewindController.h"
#include "Game/UI/GameMenuManager.h"
#include "Game/UI/HintMarker.h"
#include "Game/Visual/TilePresenter.h"
#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/DisplaySettings.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Inputs/KeyCommands.h"
#include "Levels/LevelHint.h"
#include "Localization/LocaleString.h"
#include "Scenes/ButtonPress.h"
#include "engine/Services.h"
#include "engine/Time.h"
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

int LevelNumber(const GameBehaviour& driver) { return Global::LevelsManager::LocalToGlobal(driver.LevelData().locate); }

}  // namespace

void MainGameMenu::OnCreate() {
    if (!pauseButton || !restartButton || !infoButton || !rewindButton || !undoButton || !hintButton || !rewindImage ||
        !noticeText || !hintMarker || !topMenu || !downMenu)
        throw std::logic_error("The heads-up menu is missing a part of the scene");
    pauseClicked = pauseButton->Clicked.SubscribeScoped([this] { PauseClick(); });
    restartClicked = restartButton->Clicked.SubscribeScoped([this] { RestartClick(); });
    infoClicked = infoButton->Clicked.SubscribeScoped([this] { InfoClick(); });
    rewindClicked = rewindButton->Clicked.SubscribeScoped([this] { RewindClick(); });
    undoClicked = undoButton->Clicked.SubscribeScoped([this] { UndoClick(); });
    hintClicked = hintButton->Clicked.SubscribeScoped([this] { HintClick(); });
    HideNotice();
    hintMarker->Hide();
    // With a driver present the rewind state is also applied once by hand, since the event reports
    // changes and not the state the level begins with.
    if (GameBehaviour* driver = Services().Find<GameBehaviour>()) {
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
    const float time = Engine::Time::Decorative(SLIDE_TIME);
    topTween = Engine::Tweens::LocalMoveTo(*topMenu, topTo, time).Easing(Engine::Ease::Flash).Unscaled();
    downTween = Engine::Tweens::LocalMoveTo(*downMenu, downTo, time).Easing(Engine::Ease::Flash).Unscaled();
    // Both bars take the same time, so the end of the lower one stands for both.
    if (done) downTween.OnDone(std::move(done));
}

void MainGameMenu::CloseSettled() {
    topTween.Kill();
    downTween.Kill();
    BaseGameMenu::Close();
}

void MainGameMenu::Open() {
    BaseGameMenu::Open();
    // The offset is a position, not a distance from the bar's own place: with (0, 300, 0) the top
    // bar starts at y 300 and the lower one at -300, and both slide to the origins remembered in
    // OnCreate.
    topMenu->SetLocalPosition(menusOffset);
    downMenu->SetLocalPosition(-menusOffset);
    Slide(topMenuOrigin, downMenuOrigin, {});
}

void MainGameMenu::Close(std::function<void()> callback) {
    // The callback travels with the base close, so the next menu opens after the bars are gone.
    // The manager sets the time scale to 0 right after calling this, and the slide still ends
    // because it is unscaled.
    Slide(menusOffset, -menusOffset, [this, callback = std::move(callback)] { BaseGameMenu::Close(callback); });
}

void MainGameMenu::RewindChangeState(bool canRewind, bool active, bool isPlayIcon) {
    rewindImage->sprite = isPlayIcon ? playIcon : rewindIcon;
    // The play icon keeps the button visible whatever the other flags say. Otherwise a rewind must
    // be possible and not already active: canRewind true with active true hides the button.
    rewindButton->GetEntity().SetActive(isPlayIcon || (canRewind && !active));
}

void MainGameMenu::PauseClick() {
    Press(pauseButton, [this] { manager->OpenMenu(GameMenuName::Pause); });
}

void MainGameMenu::RestartClick() {
    Press(restartButton, [this] {
        GameBehaviour& driver = Services().Get<GameBehaviour>();
        driver.Play(Game::Move::Restart());
        Global::Main::Of(Services())
            .Analytic()
            .LogEvent(Global::Analytics::AnalyticEvents::LevelRestartGame(LevelNumber(driver)));
    });
}

void MainGameMenu::InfoClick() {
    Press(infoButton, [this] {
        manager->OpenMenu(GameMenuName::Tutor);
        Global::Main::Of(Services())
            .Analytic()
            .LogEvent(Global::Analytics::AnalyticEvents::LevelTutor(LevelNumber(Services().Get<GameBehaviour>())));
    });
}

void MainGameMenu::RewindClick() {
    Press(rewindButton, [this] { Services().Get<GameBehaviour>().Play(Game::Move::Play()); });
}

void MainGameMenu::UndoClick() {
    Press(undoButton, [this] { Undo(); });
}

void MainGameMenu::HintClick() {
    Press(hintButton, [this] { Hint(); });
}

void MainGameMenu::Undo() {
    GameBehaviour* driver = Services().Find<GameBehaviour>();
    if (!driver) return;
    const std::optional<Engine::Vec2i> turn = driver->Moves().TurnToUndo();
    if (!turn) {
        ShowNotice("game_undo_nothing");
        return;
    }
    // The ship holds that tile, or has sailed through it: its turn is part of
    // the voyage now.
    const Game::BoardTile* tile = driver->HexMap().State().Find(*turn);
    // Play is tried last, and only on a tile that is still free; if it refuses the move, the
    // player gets the same notice.
    if (!tile || tile->frozen || tile->passed || !driver->Play(Move::Undo(*turn))) {
        ShowNotice("game_undo_reached");
        return;
    }
    HideNotice();
    Global::Main::Of(Services())
        .Analytic()
        .LogEvent(Global::Analytics::AnalyticEvents::LevelUndo(LevelNumber(*driver)));
    OnTurnUndone.Raise(*turn);
}

void MainGameMenu::Hint() {
    GameBehaviour* driver = Services().Find<GameBehaviour>();
    if (!driver) return;
    const Levels::LevelHint hint = Levels::LevelHint::For(
        driver->HexMap().State(), driver->CurrentLevel().data.general.drakkarPower,
        driver->CurrentLevel().data.general.highTurnCount);
    Global::Main::Of(Services())
        .Analytic()
        .LogEvent(Global::Analytics::AnalyticEvents::LevelHint(LevelNumber(*driver)));
    switch (hint.kind) {
        case Levels::LevelHint::Kind::Lost:
            // A mark from an earlier hint would still point at a tile, so the answers without a
            // turn take it away.
            hintMarker->Hide();
            ShowNotice("game_hint_lost");
            return;
        case Levels::LevelHint::Kind::Ready:
            hintMarker->Hide();
            ShowNotice(hint.threeStars ? "game_hint_ready" : "game_hint_ready_no_three_stars");
            return;
        case Levels::LevelHint::Kind::Turn: break;
    }
    // The marker wants the rotation to reach, not the taps: a tile at rotation 2 that needs 3 taps
    // gets 5. The sum is passed on without wrapping.
    hintMarker->Show(hint.position, driver->HexMap().State().At(hint.position).rotation + hint.taps);
    ShowNotice(hint.threeStars ? "game_hint_turn" : "game_hint_no_three_stars", hint.taps);
    OnHintShown.Raise(hint.position, hint.taps);
}

void MainGameMenu::ShowNotice(const std::string& localeKey, int number) {
    const Localization::LocaleString text(localeKey);
    std::string line = text.Text();
    const std::size_t at = line.find("{0}");
    if (at != std::string::npos) line.replace(at, 3, std::to_string(number));
    noticeText->text = line;
    noticeText->font = text.Font();
    // The parent is switched rather than the text, so whatever else hangs under it comes and goes
    // with the line. The countdown starts afresh, giving a new notice its full time.
    noticeText->GetEntity().Parent()->SetActive(true);
    noticeLeft = NOTICE_TIME;
}

std::string MainGameMenu::Notice() const {
    // The text keeps its last line after hiding, so the parent's state decides.
    return noticeText->GetEntity().Parent()->ActiveSelf() ? noticeText->text : std::string();
}

void MainGameMenu::HideNotice() {
    noticeLeft = 0;
    noticeText->GetEntity().Parent()->SetActive(false);
}

void MainGameMenu::OnFrame() {
    // The key takes the button's path, so it plays the same press.
    if (Inputs::KeyCommandPressed(Inputs::KeyCommand::Undo)) UndoClick();
    // The info button's call for attention keeps still while motion is reduced.
    Global::DisplaySettings::HoldLoopWhileStill(infoPulse, infoButton->GetTransform(), Engine::Vec3::One());
    if (noticeLeft > 0) {
        // Counted in real time, so the game's time scale does not stretch a notice. With 0.01 left
        // and 0.016 passed the rest is -0.006, and HideNotice sets it back to 0, which ends the
        // countdown.
        noticeLeft -= Engine::Time::UnscaledDelta();
        if (noticeLeft <= 0) HideNotice();
    }
}

void MainGameMenu::SetTutorialExist(bool tutorExist) {
    infoButton->GetEntity().SetActive(tutorExist);
    // A pulse still alive is kept; a second one would scale the same button.
    if (!tutorExist || infoPulse.IsAlive()) return;
    Engine::TweenSequence pulse = Engine::Tweens::NewSequence();
    pulse.ThenWait(PULSE_REST)
        .Then(Engine::Tweens::ScaleTo(infoButton->GetTransform(), PULSE_SCALE, PULSE_TIME)
                  .Easing(Engine::Ease::InSine)
                  .Loop(PULSE_LOOPS, Engine::LoopMode::BackAndForth))
        .ThenWait(PULSE_REST);
    // Each round begins and ends with a rest, so between two bursts the button is still for twice
    // PULSE_REST.
    pulse.Loop(Engine::EndlessLoops, Engine::LoopMode::Restart);
    infoPulse = pulse;
}

}  // namespace Orvik::Game::UI
