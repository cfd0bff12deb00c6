#pragma once
// The level scene's surroundings in the palette of the level's location: the
// open sea under the board, the sunlight, and the air (the frame's clear
// colour and the haze into which the far sea fades, so the sea's edge never
// shows as a line against the sky). It picks the palette when it is created,
// before the board is built, so the board's artwork is made in it too, and it
// centres the sea under the framed board and sets the haze for the camera's
// distance before the first frame. A frozen location's sea carries floes of
// ice around the board and a light snowfall over it.

#include "engine/Entity.h"
#include "Scenes/Art/Palette.h"
#include "Scenes/Art/SeaArt.h"

namespace Engine {
class Backdrop;
class Light;
class MeshView;
}  // namespace Engine
namespace Orvik::Game {
class PointyHexMap;
}

namespace Orvik::Scenes {
class Snowfall;
}

namespace Orvik::Scenes {

class LevelLooks : public Engine::Component {
public:
    // Large enough to reach the top of a tall phone's widened view of the
    // largest board, so no empty sky shows above the water.
    // Cells of 2.5 units, a tile and a bit: the facets read as gentle swell
    // and the whole sea is some 25 000 vertices, lit at each.
    static constexpr Art::SeaOptions SEA{.size = 160.0f, .cells = 64};

    // Scene data.
    Engine::MeshView* sea = nullptr;
    Engine::Light* light = nullptr;
    // The camera rig's pivot, over the middle of the board once it is framed.
    const Engine::Transform* boardCentre = nullptr;
    // Where a frozen sea's floes go (around the board's tiles) and the snow.
    const Game::PointyHexMap* board = nullptr;
    Engine::MeshView* ice = nullptr;
    Snowfall* snowfall = nullptr;

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    void PlaceIce(Engine::Vec3 centre);

    Engine::Backdrop* backdrop = nullptr;  // on this entity, made at creation
    float fogAmount = 0;
    Art::Palette palette;
};

}  // namespace Orvik::Scenes
