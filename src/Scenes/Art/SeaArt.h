#pragma once
// The open sea around the board: a large plane of gentle facets centred on its
// origin at y = 0 (TileShape::SEA_LEVEL says where it belongs under a board).
// It is a regular grid of flat triangles, fine enough for the backend to move
// its vertices as waves or to shade it by height; every vertex position is a
// grid point, so a displacement computed from the position alone keeps the
// facets closed.

#include "Scenes/Art/Palette.h"
#include "engine/Mesh.h"

namespace Orvik::Scenes::Art {

struct SeaOptions {
    float size = 48.0f;      // edge length of the square
    int cells = 64;          // grid cells along an edge
    float swell = 0.03f;     // how far the facets rise and fall
};

Engine::Mesh BuildSea(const Palette& palette, SeaOptions options = {});

}  // namespace Orvik::Scenes::Art
