#pragma once
// The templates the board generator builds from, by registered template name:
// the hex base under every tile, the wall under tiles on the board's lower
// edge, the board background, and one content template per content kind.

#include <string>
#include <vector>

#include "Game/GenerationFactoryContentContainer.h"
#include "Game/TileContentType.h"

namespace Engine {
class Entity;
}

namespace Orvik::Game {

class BaseTileContent;

struct GenerationFactory {
    std::string hexTemplate;
    std::string hexWallTemplate;
    std::string backgroundTemplate;
    std::vector<GenerationFactoryContentContainer> contents;

    // A new instance of the template, as a root of the active scene (or of the
    // scene being built). An unregistered name throws std::out_of_range.
    Engine::Entity& GetHex() const;
    Engine::Entity& GetHexWall() const;
    Engine::Entity& GetBackground() const;
    // A new content from the first container of that kind; null when no
    // container has it (as a rule for None). A template without a
    // BaseTileContent on its root throws std::runtime_error.
    BaseTileContent* GetContent(TileContentType type) const;
};

}  // namespace Orvik::Game
