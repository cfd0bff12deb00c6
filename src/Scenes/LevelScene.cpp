#include "Scenes/LevelScene.h"

#include <string>

#include "Game/BannerLayout.h"
#include "Game/CameraRotator.h"
#include "Game/DrakkarMoveable.h"
#include "Game/DrakkarPath.h"
#include "Game/GameBehaviour.h"
#include "Game/GameInput.h"
#include "Game/PointyHexMap.h"
#include "Game/RewindController.h"
#include "Game/UI/GameMenuManager.h"
#include "Levels/TileData.h"
#include "Scenes/Art/TileArt.h"
#include "Scenes/BoardTemplates.h"
#include "Scenes/LevelMenus.h"
#include "Scenes/SoundLibrary.h"
#include "Scenes/VoyageTemplates.h"
#include "Scenes/LevelLooks.h"
#include "Scenes/Snowfall.h"
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/LineView.h"
#include "engine/MeshView.h"
#include "engine/Entity.h"

namespace Orvik::Scenes {

namespace {

Levels::TileData TileOf(Engine::Vec2i position, const char* tileId, int rotation, Game::TileContentType content,
                        int power) {
    Levels::TileData tile;
    tile.position = position;
    tile.tileId = tileId;
    tile.startRotation = rotation;
    tile.contentType = content;
    tile.contentPower = power;
    return tile;
}

}  // namespace

Levels::LevelConfig LevelScene::TestLevel() {
    Levels::LevelConfig level;
    level.data.general = {.drakkarPower = 1, .highTurnCount = 1, .normalTurnCount = 2};
    level.data.map.tiles = {
        TileOf({0, 0}, "start", 0, Game::TileContentType::Drakkar, 0),
        TileOf({1, 0}, "straight", 2, Game::TileContentType::None, 0),
        TileOf({2, 0}, "castle", 0, Game::TileContentType::Castle, 1),
    };
    return level;
}

void LevelScene::Build(Engine::Scene& scene) {
    const SoundLibrary& sounds = SoundLibrary::Shared();

    // Created first: it subscribes to the voyage's routes at its creation,
    // before the driver's creation computes the first one.
    auto& rewind = scene.CreateEntity("Rewind").Add<Game::RewindController>();

    // Picks the location's palette before the driver builds the board in it.
    auto& looks = scene.CreateEntity("Surroundings").Add<LevelLooks>();

    // The driver; its creation builds and starts the level, so every part it
    // calls is wired below before the scene goes live.
    auto& driver = scene.CreateEntity("Level").Add<Game::GameBehaviour>();

    Engine::Entity& boardObject = scene.CreateEntity("Board");
    Game::PointyHexMap& board =
        BoardTemplates::BuildBoard(boardObject, BoardTemplates::BoardContents::Voyage,
                                   sounds.Get(SoundLibrary::TILE_ROTATE), sounds.Get(SoundLibrary::TILE_PATH_CHANGE));
    board.turnAnimation.moveDistance = TILE_TURN_LIFT;

    Engine::Entity& route = scene.CreateEntity("Route");
    auto& line = route.Add<Engine::LineView>();
    line.SetWidth(LINE_WIDTH);
    line.SetColors(LINE_START_COLOR, LINE_END_COLOR);
    line.Reserve(64);
    auto& path = route.Add<Game::DrakkarPath>();
    path.lineRenderer = &line;
    path.lineHeightPosition = LINE_HEIGHT;

    auto& voyage = scene.CreateEntity("Voyage").Add<Game::DrakkarMoveable>();
    voyage.map = &board;
    voyage.drakkarPath = &path;
    voyage.drakkarTemplate = std::string(VoyageTemplates::DRAKKAR_TEMPLATE);
    voyage.drakkarMoveDelay = DRAKKAR_MOVE_DELAY;
    voyage.startHornSound = sounds.Get(SoundLibrary::START_HORN);

    rewind.drakkarMoveable = &voyage;
    rewind.hexMap = &board;

    Engine::Entity& rig = scene.CreateEntity("CameraRig");
    auto& rotator = rig.Add<Game::CameraRotator>();
    rotator.rotateBorders = {CAMERA_PITCH_MIN, CAMERA_PITCH_MAX};
    Engine::Entity& camera = rig.CreateChild("Camera");
    // The board is framed for its width; on a tall phone the view widens upward
    // and downward instead of cutting the outer columns off.
    camera.Add<Engine::Camera>(Engine::CameraLens{.verticalFov = CAMERA_VERTICAL_FOV, .minHorizontalFov = CAMERA_MIN_HORIZONTAL_FOV});
    rotator.cameraTransform = &camera.GetTransform();
    rotator.tileRadius = Art::TileShape::ISLAND_RADIUS;
    rotator.tileHeights = {-Art::TileShape::BASE_DEPTH, CONTENT_TOP};
    rotator.bannerHalfSize = BoardTemplates::BANNER_SIZE * 0.5f * BoardTemplates::BANNER_UNITS_PER_PIXEL;
    rotator.viewArea = [](Engine::Vec2i screen) { return LevelMenus::BoardArea(screen); };
    // The banners kept clear of each other inside the same view.
    rig.Add<Game::BannerLayout>().viewArea = rotator.viewArea;

    // The taps on the board; it takes the camera and the driver's rewind
    // control at its creation, so it comes after both.
    auto& input = scene.CreateEntity("Input").Add<Game::GameInput>();
    input.tileLayer = Engine::LayerBit(BoardTemplates::TILE_LAYER);
    input.tileTopHeight = Levels::TileTemplateData::LAND_HEIGHT;

    Engine::Entity& sea = scene.CreateEntity("Sea");
    looks.sea = &sea.Add<Engine::MeshView>();
    looks.light = &scene.CreateEntity("Sun").Add<Engine::Light>();
    looks.boardCentre = &rig.GetTransform();
    looks.board = &board;
    looks.ice = &scene.CreateEntity("Ice").Add<Engine::MeshView>();
    // Under the heads-up canvases; its flakes show where the palette asks.
    looks.snowfall = &Snowfall::Build(scene);

    // Last: the heads-up menu and the counters read the driver at their creation.
    auto& manager = LevelMenus::Build(scene, voyage);

    driver.menuManager = &manager;
    driver.hexMap = &board;
    driver.rewindController = &rewind;
    driver.cameraRotator = &rotator;
    driver.drakkarMoveable = &voyage;
    driver.testLevel = TestLevel();
}

}  // namespace Orvik::Scenes
