/*
 * Runs one level from set-up to result: it builds the board, ties ship, power and turn counter
 * together, and turns the ship's fate into a win or a defeat. Creation publishes the driver first,
 * then Init picks the level, generates the board and makes the parts that depend on it. Defeats
 * arrive as events, while reaching the castle comes in as a call to DrakkarFinished; the results
 * meet in ShowGameEndMenu. Moves come through Play, and a restart puts the same objects back
 * instead of building new ones.
 */
#include "Game/GameBehaviour.h"

#include <stdexcept>

#include "Game/CameraRotator.h"
#include "Game/DrakkarMoveable.h"
#include "Game/DrakkarPower.h"
#include "Game/PointyHexMap.h"
#include "Game/RewindController.h"
#include "Game/RotatedBanner.h"
#include "Game/TurnsCounter.h"
#include "Game/UI/GameEndData.h"
#include "Game/UI/GameEndMenu.h"
#include "Game/UI/GameMenuManager.h"
#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/LevelData.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Transactions/LevelCompleteTransaction.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Services.h"
#include "engine/Time.h"

namespace Orvik::Game {

GameBehaviour::GameBehaviour() = default;
GameBehaviour::~GameBehaviour() {
    // A driver whose OnDestroy never came (its scene was never live) still leaves.
    if (Engine::Runtime::Exists()) Leave(Engine::Runtime::Current().Services());
}

namespace {
// The announcement of new drivers, kept among the runtime's services.
struct DriverCreation {
    Engine::OwnedEvent<GameBehaviour, GameBehaviour&> created;
};
}  // namespace

// Made on the first request from either side, so a listener can subscribe before any driver exists
// and still hear the one that comes later.
Engine::OwnedEvent<GameBehaviour, GameBehaviour&>& GameBehaviour::OnDriverCreated(Engine::ServiceContext& services) {
    if (DriverCreation* creation = services.Find<DriverCreation>()) return creation->created;
    return services.Emplace<DriverCreation>().created;
}

void GameBehaviour::OnCreate() {
    if (GameBehaviour* driver = Services().Find<GameBehaviour>(); driver && driver != this) {
        // One driver per level scene: a second would build a second board
        // and answer for the level in the first one's place.
        Engine::Log::Warning("[GameBehaviour] A second level driver was created; it is removed");
        // Leaves before lending or announcing anything, so the first driver stays the one the
        // services hand out.
        GetEntity().Destroy();
        return;
    }
    // The scene's driver among the runtime's services while it lives, and
    // its board as the level's (the banners read from it whether power matters).
    Services().Lend(*this);
    if (hexMap) Services().Lend(*hexMap);
    // Listeners run before Init: they can find the driver, but its power and turn counter are not
    // made yet.
    OnDriverCreated(Services()).Raise(*this);
    Init();
}

void GameBehaviour::OnDestroy() { Leave(Services()); }

void GameBehaviour::Leave(Engine::ServiceContext& services) {
    // Only what this driver lent: a second driver, refused, takes nothing of the first's.
    if (services.Find<GameBehaviour>() != this) return;
    if (hexMap) services.Withdraw(hexMap);
    services.Withdraw(this);
}

// Reads levelData, so it needs the selected level that Init fetches before its first analytics
// call.
int GameBehaviour::LevelNumber() const { return Global::LevelsManager::LocalToGlobal(levelData.locate); }

void GameBehaviour::Init() {
    if (!menuManager || !hexMap || !rewindController || !cameraRotator || !drakkarMoveable)
        throw std::logic_error("The level driver is missing a part of the level scene");
    Global::Main& main = Global::Main::Of(Services());
    levelData = main.LevelsManager().SelectedLevel();
    RegisterEventEnterLevel();
    main.Analytic().LevelProgress().StartLevel(LevelNumber());

    // The selected level comes first; testLevel serves only when there is none.
    if (levelData.levelInfo) currentLevel = &levelData.levelInfo->Level();
    else if (testLevel) currentLevel = &*testLevel;
    else throw std::runtime_error("The level scene has no level to play");

    // The board comes first because the voyage's Init computes a route on it. The power must also
    // exist before that Init, which spawns the ship: the ship's power display looks for it when
    // enabled.
    hexMap->Generate(currentLevel->data.map);
    turnsCounter = std::make_unique<Game::TurnsCounter>(*hexMap);
    drakkarPower = std::make_unique<Game::DrakkarPower>(currentLevel->data.general.drakkarPower);
    powerSubscription = drakkarPower->OnValueChanged.SubscribeScoped([this](int power) { DrakkarPowerChanged(power); });
    cameraRotator->Init(*hexMap);
    drakkarMoveable->Init();
    stopSubscription = drakkarMoveable->OnDrakkarStoped.SubscribeScoped([this] { DrakkarStoped(); });
    menuManager->Init();
    if (levelData.levelInfo) {
        // A level never won opens its tutorial at once; afterwards it is only offered.
        const bool neverWon = !levelData.levelData || levelData.levelData->Stars() == 0;
        menuManager->SetTutors(levelData.levelInfo->TutorPanels(), neverWon);
    }
    // Set last, so an exception anywhere above leaves it false and ResetLevel refuses to run.
    levelReady = true;
}

void GameBehaviour::RegisterEventEnterLevel() {
    Global::Main::Of(Services()).Analytic().LogEvent(Global::Analytics::AnalyticEvents::LevelEnter(LevelNumber()));
}

// Zero already loses: a power of 1 decremented once arrives here as 0 and ends the level.
void GameBehaviour::DrakkarPowerChanged(int power) {
    if (power <= 0) ShowGameDefeat(UI::DefeatReason::Power);
}

void GameBehaviour::DrakkarStoped() { ShowGameDefeat(UI::DefeatReason::Stranded); }

void GameBehaviour::DrakkarFinished(int castlePower) {
    // Equal power is enough: against a castle of 3, a ship with 3 wins and one with 2 is defeated.
    if (drakkarPower->Value() < castlePower) {
        ShowGameDefeat(UI::DefeatReason::Castle, castlePower);
        return;
    }
    // A level played from testLevel has no level entry, so its win is not recorded and opens no
    // end menu.
    if (!levelData.levelInfo) return;
    Transactions::LevelCompleteTransaction transaction =
        Global::Main::Of(Services()).LevelComplete(levelData, turnsCounter->Value());
    transaction.Execute();
    ShowGameEndMenu({.starsCount = transaction.StarsErned(),
                     .turnsCount = transaction.TurnsCount(),
                     .bestCount = transaction.BestTurns(),
                     .canPlayNext = transaction.NextLevel(),
                     .shipPower = drakkarPower->Value(),
                     .castlePower = castlePower,
                     .hasBest = true,
                     .lastLevel = !Global::Main::Of(Services()).LevelsManager().NextLevelExist(levelData.locate)});
}

void GameBehaviour::ShowGameDefeat(UI::DefeatReason reason, int castlePower) {
    const int turns = turnsCounter->Value();
    Global::Main& main = Global::Main::Of(Services());
    main.Analytic().LogEvent(Global::Analytics::AnalyticEvents::LevelDefeat(LevelNumber(), turns));
    main.Analytic().LevelProgress().StopLevel({.playerExit = false, .isComplete = false, .route = turns, .stars = 0});
    // The best shown is the level's own, from an earlier win; a level never
    // won has none.
    const Global::LevelData* record = levelData.levelData;
    // A record alone is not a win: with 0 stars the menu gets hasBest false and a best of 0, with
    // 2 stars it gets the stored best.
    const bool won = record && record->Stars() > 0;
    ShowGameEndMenu({.turnsCount = turns,
                     .bestCount = won ? record->Best() : 0,
                     .reason = reason,
                     .shipPower = drakkarPower->Value(),
                     .castlePower = castlePower,
                     .hasBest = won});
}

void GameBehaviour::ShowGameEndMenu(const UI::GameEndData& data) {
    UI::BaseGameMenu& menu = menuManager->OpenMenu(UI::GameMenuName::GameEnd);
    auto* endMenu = dynamic_cast<UI::GameEndMenu*>(&menu);
    if (!endMenu) throw std::logic_error("The level scene's end menu is not a GameEndMenu");
    endMenu->SetUp(data);
    // Raised last, so listeners find the end menu already open and filled.
    OnGameEnd.Raise(data);
}

bool GameBehaviour::Play(const Move& move) {
    switch (move.kind) {
        case Move::Kind::Turn:
        case Move::Kind::Undo:
            if (!hexMap->Play(move)) return false;
            break;
        case Move::Kind::Restart: ResetLevel(); break;
        case Move::Kind::Play: rewindController->RewindStart(); break;
    }
    // Recorded only after it was carried out; a turn or undo the board refuses returns false and
    // is not recorded. A restart is added to the record and does not clear it.
    moves.Record(move);
    return true;
}

void GameBehaviour::ResetLevel() {
    if (!levelReady) {
        // Its set-up failed part way (and said why); there is no attempt to restart.
        Engine::Log::Warning("[GameBehaviour] The level was not set up; there is nothing to restart");
        return;
    }
    Engine::Time::SetScale(1.0f);
    // The board goes back before the voyage, whose own reset recomputes the route and would
    // otherwise trace it over the last attempt's tiles.
    hexMap->ResetState();
    drakkarMoveable->ResetState();
    turnsCounter->Reset();
    // Raises the change event even when the value stays the same, so this also reaches
    // DrakkarPowerChanged.
    drakkarPower->Reset();
    rewindController->ResetState();
    // Each restart is reported as a new start of the level, just as Init reports the first.
    Global::Main::Of(Services()).Analytic().LevelProgress().StartLevel(LevelNumber());
}

}  // namespace Orvik::Game
