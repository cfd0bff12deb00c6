/*
 * Stands a piece of content on the tile's anchor for its kind, then passes Use and ResetState on
 * to it. Both do nothing until a Place call with content has succeeded.
 */
#include "Game/TileContent.h"

#include <stdexcept>
#include <string>

#include "Game/BaseTileContent.h"
#include "Game/RotatedBanner.h"

namespace Orvik::Game {

void TileContent::SetUp() {
    if (banner) banner->StorePosition();
}

void TileContent::Place(BaseTileContent* content) {
    if (!content) {
        if (banner) banner->GetEntity().SetActive(false);
        return;
    }
    const ContentPlacement* placement = GetPlacement(content->ContentType());
    // An entry whose anchor pointer is null counts as missing too. A value outside the named kinds
    // appears in the message as its number.
    if (!placement || !placement->place) {
        const auto name = TileContentTypeName(content->ContentType());
        throw std::runtime_error("Can't find placement with type: " +
                                 std::string(name ? *name : std::to_string(static_cast<int>(content->ContentType()))));
    }
    Engine::Transform& transform = content->GetTransform();
    transform.SetWorldPosition(placement->place->WorldPosition());
    transform.SetWorldRotation(placement->place->WorldRotation());
    transform.SetParent(&GetTransform(), true);
    // The banner is handed over before Init, so Init can already use it. The content is recorded
    // last: if Init throws, Use and ResetState do not reach it.
    content->SetBanner(banner);
    content->Init();
    tileContent = content;
}

const ContentPlacement* TileContent::GetPlacement(TileContentType type) const {
    for (const auto& placement : contentPlacements)
        if (placement.type == type) return &placement;
    return nullptr;
}

void TileContent::Use() {
    if (tileContent) tileContent->Use();
}

void TileContent::ResetState() {
    if (tileContent) tileContent->ResetState();
}

}  // namespace Orvik::Game
