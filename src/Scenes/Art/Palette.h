#pragma once
// The colours of one location: its sea, its islands and its light. Each of the
// game's three locations has its own palette so that its levels look apart:
// a fjord in daylight, a misty northern sea and a frozen sea under the
// aurora, with floes of ice on it and snow falling.

#include <string>

#include "Scenes/Art/SeaArt.h"
#include "engine/Color.h"
#include "engine/Math.h"

namespace Orvik::Scenes::Art {

struct Palette {
    std::string name;

    // Sky and air: the clear colour behind the sea and the haze far away.
    Engine::Color sky;
    Engine::Color horizon;
    Engine::Color fog;
    float fogAmount = 0;  // 0: clear air; 1: distant things fade fully into `fog`

    // The open sea around the board, and the foam where the board meets it.
    SeaColors sea;
    Engine::Color foam;

    // The water of the channels: the surface, its rim along the banks and the
    // colour of the water's cut faces at a tile's side.
    Engine::Color water;
    Engine::Color waterShallow;
    Engine::Color waterDeep;

    // The islands.
    Engine::Color grass;
    Engine::Color grassDark;
    Engine::Color sand;
    Engine::Color rock;
    Engine::Color rockDark;
    Engine::Color earth;
    Engine::Color foliage;
    Engine::Color snow;  // caps on trees and rocks; the grass colour where there is none
    float snowCover = 0;  // share of trees and rocks that carry snow

    // A frozen sea's ice and weather: floes floating around the board (their
    // top and the rim at the waterline) and flakes of a light snowfall; none
    // of either where the sea is open.
    Engine::Color ice;
    Engine::Color iceEdge;
    int iceFloes = 0;
    int snowflakes = 0;

    // One directional light (the sun or the low aurora sun) and the ambient
    // light of the sky. `lightDirection` points from the light into the scene.
    Engine::Color lightColor;
    Engine::Vec3 lightDirection;
    Engine::Color ambient;

    static Palette Fjord();
    static Palette MistySea();
    static Palette AuroraSea();
    // The palette of a location by its index in the level catalogue; the three
    // palettes repeat when there are more locations.
    static Palette ForLocation(int locationIndex);
};

}  // namespace Orvik::Scenes::Art
