#pragma once
// Sea ice around a frozen location's board: flat floes of irregular outline
// floating a hair over the sea, white on top with a pale blue rim where they
// meet the water. All the floes of a level are one mesh (one draw), placed in
// a ring around the board so none lies under a tile (narrower up the board,
// where the far sea lies under the heads-up bar), and none moves: a renderer
// that keeps still meshes keeps them for free.

#include "engine/Math.h"
#include "engine/Mesh.h"

namespace Orvik::Scenes::Art {

struct Palette;

struct IceRing {
    Engine::Vec3 centre;  // the board's middle, at sea level
    float inner = 4.0f;   // no floe comes nearer the centre than this
    float outer = 10.0f;  // nor farther than this
};

// `count` floes in the ring, in the palette's ice colours; the same
// arguments always give the same floes.
Engine::Mesh BuildIceFloes(const Palette& palette, const IceRing& ring, int count);

}  // namespace Orvik::Scenes::Art
