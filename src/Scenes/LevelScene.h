#pragma once

#include "Levels/LevelConfig.h"
#include "engine/Color.h"
#include "engine/Scene.h"

namespace Orvik::Scenes {

// The level scene: the board, the voyage (ship, route line, rewind), the
// camera rig and the in-level menus, driven by the level driver for the
// selected level.
//
// Its creation order is what the parts rely on at their creation: the rewind
// control first (it must hear the level's first route), the surroundings
// (which pick the palette the board is built in), then the level driver
// (whose creation sets up the whole level), then everything else, which may
// read the driver as it is created.
class LevelScene {
public:
    static constexpr const char* NAME = "Level";

    // The camera rig's pitch range; the start pitch is its middle.
    static constexpr float CAMERA_PITCH_MIN = 40.0f;
    static constexpr float CAMERA_PITCH_MAX = 60.0f;
    // The lens: portrait screens are framed for the board's width by the
    // least horizontal angle; wider ones (landscape, tablets) by the vertical
    // angle, narrow enough that the board fills the room between the bars.
    static constexpr float CAMERA_VERTICAL_FOV = 42.0f;
    static constexpr float CAMERA_MIN_HORIZONTAL_FOV = 47.0f;
    // How high above a tile the tallest content (a castle's towers) reaches:
    // the camera keeps it on screen with the islands.
    static constexpr float CONTENT_TOP = 1.0f;
    // The route line: over the water, under the ship's deck; a light ribbon
    // that fades toward its end.
    static constexpr float LINE_HEIGHT = 0.15f;
    static constexpr float LINE_WIDTH = 0.08f;
    static constexpr Engine::Color LINE_START_COLOR = Engine::Color(1.0f, 0.96f, 0.82f, 0.9f);
    static constexpr Engine::Color LINE_END_COLOR = Engine::Color(1.0f, 0.96f, 0.82f, 0.35f);
    // How far a tile rises while it turns, in world units.
    static constexpr float TILE_TURN_LIFT = 0.3f;
    // The countdown before the ship sets off, in the group that has one.
    static constexpr int DRAKKAR_MOVE_DELAY = 3;

    static void Build(Engine::Scene& scene);

    // What the scene plays when the selected level has no catalogue entry:
    // start, one straight tile that needs a turn, and the castle.
    static Levels::LevelConfig TestLevel();
};

}  // namespace Orvik::Scenes
