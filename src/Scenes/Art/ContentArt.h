#pragma once
// What stands on the tiles: the castle at the finish, the enemy tower and the
// shipyard. Each mesh stands on its own origin at ground level, its front
// (gate, banner, slipway) toward +z: the content anchors of the tile templates
// face the tile's centre, so the front looks over the water. Each fits in a
// circle of FootprintRadius around its origin, which keeps it clear of the
// channels next to its anchor.

#include <vector>

#include "Game/TileContentType.h"
#include "engine/Mesh.h"

namespace Orvik::Scenes::Art {

Engine::Mesh BuildCastle();
Engine::Mesh BuildTower();

// The shipyard in parts: the yard itself (slipway with a hull on the stocks,
// crane) and its goods, one mesh per pile, already placed in the shipyard's
// own space. The goods are the shipyard's provisions, which the game hides
// once the ship has taken them.
struct ShipyardArt {
    Engine::Mesh yard;
    std::vector<Engine::Mesh> provisions;
};
ShipyardArt BuildShipyard();

// The radius of the circle a content's mesh fits in, seen from above
// (0 for None; the waiting ship is measured along its length).
float FootprintRadius(Game::TileContentType type);

// How much larger than built the board shows a content, so it reads on a
// phone: as large as its anchor leaves room for before it reaches into the
// channel beside it (the shipyard and the waiting ship have none to spare).
float ShownScale(Game::TileContentType type);

}  // namespace Orvik::Scenes::Art
