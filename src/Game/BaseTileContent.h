#pragma once
// What stands on a tile (the waiting ship, the castle, a tower, a shipyard):
// a component on a content template. The board generator makes one per tile
// that carries a content, gives it the tile record's power and places it at
// the tile's anchor for its kind; the voyage uses it when the ship reaches the
// tile's centre, and the level restart resets it.

#include <string>

#include "Game/TileContentType.h"
#include "engine/Entity.h"

namespace Orvik::Game {

class RotatedBanner;

class BaseTileContent : public Engine::Component {
public:
    // Template data: the kind this template stands for. The generator places a
    // content by this kind, whatever kind it was registered under.
    TileContentType contentType = TileContentType::None;
    // Template data: the icon shown on the tile's banner (a sprite's name).
    std::string bannerSprite;

    TileContentType ContentType() const { return contentType; }
    // The banner of the tile that holds this content; set by the placement.
    RotatedBanner* Banner() const { return banner; }
    void SetBanner(RotatedBanner* value) { banner = value; }
    // This content's strength: the tile record's contentPower.
    int Power() const { return power; }
    void SetPower(int value) { power = value; }
    void SetCharacteristics(int value) { power = value; }

    // The ship has reached the tile's centre.
    virtual void Use() = 0;
    // Back to the state at level start.
    virtual void ResetState() = 0;
    // Called by the placement once the banner is assigned.
    virtual void Init();
    // The banner shows this content's icon and its own power.
    void InitBanner();

private:
    RotatedBanner* banner = nullptr;
    int power = 0;
};

}  // namespace Orvik::Game
