/*
 * Spawns board parts from their template names and, for contents, picks the template by kind and
 * checks that it carries the needed component.
 */
#include "Game/GenerationFactory.h"

#include <stdexcept>

#include "Game/BaseTileContent.h"
#include "engine/Templates.h"

namespace Orvik::Game {

Engine::Entity& GenerationFactory::GetHex() const { return Engine::Spawn(hexTemplate); }

Engine::Entity& GenerationFactory::GetHexWall() const { return Engine::Spawn(hexWallTemplate); }

Engine::Entity& GenerationFactory::GetBackground() const { return Engine::Spawn(backgroundTemplate); }

BaseTileContent* GenerationFactory::GetContent(TileContentType type) const {
    for (const auto& container : contents) {
        // List order decides: a second container of the same kind is not reached.
        if (container.type != type) continue;
        Engine::Entity& entity = Engine::Spawn(container.content);
        auto* content = entity.Get<BaseTileContent>();
        if (!content) throw std::runtime_error("Content template \"" + container.content + "\" has no BaseTileContent");
        return content;
    }
    return nullptr;
}

}  // namespace Orvik::Game
