#pragma once
// One content template of the board generator, registered for one content kind.

#include <string>

#include "Game/TileContentType.h"

namespace Orvik::Game {

struct GenerationFactoryContentContainer {
    TileContentType type = TileContentType::None;
    // Name of a registered template whose root carries a BaseTileContent.
    std::string content;
};

}  // namespace Orvik::Game
