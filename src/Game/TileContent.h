#pragma once
// The content holder of a board tile: the anchors where each kind of content
// stands on this tile, the tile's banner, and the content placed on it, whose
// use and reset it forwards.

#include <vector>

#include "Game/ContentPlacement.h"
#include "Game/TileContentType.h"
#include "engine/Entity.h"

namespace Orvik::Game {

class BaseTileContent;
class RotatedBanner;

class TileContent : public Engine::Component {
public:
    // Template data.
    std::vector<ContentPlacement> contentPlacements;
    RotatedBanner* banner = nullptr;

    // From the tile's set-up: the banner remembers where it hangs.
    void SetUp();
    // Puts the content on this tile at the anchor of its kind, under the tile
    // so that it turns with it, and hands it the banner. No content: the
    // banner is switched off. A kind without an anchor on this tile throws
    // std::runtime_error("Can't find placement with type: Tower").
    void Place(BaseTileContent* content);
    // The first anchor of that kind, or null.
    const ContentPlacement* GetPlacement(TileContentType type) const;

    void Use();
    void ResetState();

    BaseTileContent* Placed() const { return tileContent; }
    RotatedBanner* Banner() const { return banner; }

private:
    BaseTileContent* tileContent = nullptr;
};

}  // namespace Orvik::Game
