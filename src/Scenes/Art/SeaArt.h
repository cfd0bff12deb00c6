#pragma once
// The open sea around the board: a large plane of gentle facets centred on its
// origin at y = 0 (TileShape::SEA_LEVEL says where it belongs under a board).
// It is a regular grid of flat triangles, fine enough for the backend to move
// its vertices as waves or to shade it by height; every vertex position is a
// grid point, so a displacement computed from the position alone keeps the
// facets closed.

#include "engine/Color.h"
#include "engine/Mesh.h"

namespace Orvik::Scenes::Art {

// The open sea's colours, all in one place: each location's palette has its
// own, and the scene builds its sea from them. The renderer lights the sea
// (its ripples, the glint toward the camera, the haze) from these colours.
struct SeaColors {
    Engine::Color deep;        // the troughs of the swell
    Engine::Color shallow;     // its crests
    float variation = 0.015f;  // how far a facet's colour strays from its neighbours'
};

struct SeaOptions {
    float size = 48.0f;      // edge length of the square
    int cells = 64;          // grid cells along an edge
    float swell = 0.03f;     // how far the facets rise and fall
};

Engine::Mesh BuildSea(const SeaColors& colors, SeaOptions options = {});

}  // namespace Orvik::Scenes::Art
