#pragma once
// The driver of a level scene. At its creation it takes the level the player
// selected, builds the board, creates the turn counter and the ship's power,
// frames the camera, prepares the voyage and the menus and reports the level
// start. During play it watches for the ends of the level: the ship reaching
// the castle with enough power (victory); its power running out, the ship
// stopping short, or reaching the castle with too little power (defeat). At
// either end it records the result and opens the level-end screen; on request
// it restarts the level in place, reusing every object.
//
// While it lives the driver is among the runtime's services, and its board
// with it as the level's board: other components of the scene reach the
// board, the counters and the level through Services().Find<GameBehaviour>(),
// so the level scene creates the driver before every component that reads it
// at its own creation.

#include <memory>
#include <optional>

#include "Game/Move.h"
#include "Game/UI/GameEndData.h"
#include "Global/CombinedLevelData.h"
#include "Levels/LevelConfig.h"
#include "engine/Entity.h"
#include "engine/Event.h"

namespace Engine {
class ServiceContext;
}

namespace Orvik::Game {

class CameraRotator;
class DrakkarMoveable;
class DrakkarPower;
class PointyHexMap;
class RewindController;
class TurnsCounter;

namespace UI {
class GameMenuManager;
}  // namespace UI

class GameBehaviour : public Engine::Component {
public:
    // Scene data.
    UI::GameMenuManager* menuManager = nullptr;
    PointyHexMap* hexMap = nullptr;
    RewindController* rewindController = nullptr;
    Game::CameraRotator* cameraRotator = nullptr;
    Game::DrakkarMoveable* drakkarMoveable = nullptr;
    // Played when the selected level has no catalogue entry (the level scene
    // opened on its own).
    std::optional<Levels::LevelConfig> testLevel;

    GameBehaviour();
    ~GameBehaviour() override;

    // Raised when a level scene's driver of `services`' runtime is created,
    // before it sets the level up: a watcher outside the scene (the script
    // runner) subscribes to the board and the voyage here, so it hears the
    // level from its first route on. The event is kept among the services.
    static Engine::OwnedEvent<GameBehaviour, GameBehaviour&>& OnDriverCreated(Engine::ServiceContext& services);

    UI::GameMenuManager& MenuManager() const { return *menuManager; }
    PointyHexMap& HexMap() const { return *hexMap; }
    RewindController& Rewind() const { return *rewindController; }
    Game::CameraRotator& CameraRotator() const { return *cameraRotator; }
    Game::DrakkarMoveable& DrakkarMoveable() const { return *drakkarMoveable; }
    Game::TurnsCounter& TurnsCounter() const { return *turnsCounter; }
    Game::DrakkarPower& DrakkarPower() const { return *drakkarPower; }
    // False until Init has made the power (and the turn counter before it).
    bool HasDrakkarPower() const { return drakkarPower != nullptr; }
    bool HasTurnsCounter() const { return turnsCounter != nullptr; }
    // Init went through to the end. A level that cannot be built (a tile id
    // the tile kinds do not know, say) leaves the scene standing without a
    // board, a voyage or counters; what would act on them does nothing.
    bool LevelReady() const { return levelReady; }
    const Global::CombinedLevelData& LevelData() const { return levelData; }
    // The level being played: the catalogue entry's, or the test level.
    const Levels::LevelConfig& CurrentLevel() const { return *currentLevel; }

    void Init();
    // "level_enter" with the level's number.
    void RegisterEventEnterLevel();
    void DrakkarPowerChanged(int power);
    void DrakkarStoped();
    // The ship reached the castle, whose power is `castlePower`: equal power
    // wins. On the test level a win records nothing and shows nothing.
    void DrakkarFinished(int castlePower);
    // Reports the defeat and shows it with its reason, the ship's power and,
    // for a castle too strong, the castle's.
    void ShowGameDefeat(UI::DefeatReason reason, int castlePower = 0);
    void ShowGameEndMenu(const UI::GameEndData& data);
    // Raised at every end of the level, victory or defeat, once its end
    // screen is set up. An end may follow another within one frame (a
    // restart whose start value of the power ends the level at once), so a
    // watcher counts ends here rather than watching the end screen come up.
    Engine::OwnedEvent<GameBehaviour, const UI::GameEndData&> OnGameEnd;
    // Plays one of the player's moves: a turn or an undo of a tile (refused
    // by a frozen tile or where none stands), a restart (ResetLevel), or Play,
    // the heads-up play/fast-forward button's action. The moves that did
    // something are kept, in order, in Moves().
    bool Play(const Move& move);
    const MoveLog& Moves() const { return moves; }

    // Restarts the level in place: normal speed; board, voyage, turn count,
    // power and rewind back to their start, in this order; a new level start
    // reported. Does nothing (with a warning) on a level that was never set up.
    void ResetLevel();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int LevelNumber() const;
    // Takes the driver and its board out of `services`, if they are this driver's.
    void Leave(Engine::ServiceContext& services);

    std::unique_ptr<Game::TurnsCounter> turnsCounter;
    std::unique_ptr<Game::DrakkarPower> drakkarPower;
    Global::CombinedLevelData levelData;
    const Levels::LevelConfig* currentLevel = nullptr;
    bool levelReady = false;
    MoveLog moves;
    Engine::Subscription powerSubscription;
    Engine::Subscription stopSubscription;

};

}  // namespace Orvik::Game
