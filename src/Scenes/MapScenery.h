#pragma once
// The level map's backdrop, location by location: each location's stretch of
// the map has its own sky, sea and scenery, so that it reads as its own place
// (the fjord's green mountains in daylight, the stormy isles' rocks under
// heavy clouds, the frozen north's snowy peaks, ice floes and northern
// lights). It lies under the title and moves with the map as the map scrolls.

#include "engine/Component.h"
#include "engine/Entity.h"

namespace Engine {
class UiRect;
}
namespace Orvik::Levels {
class LevelStorageConfig;
}

namespace Orvik::Scenes {

class MapScenery {
public:
    MapScenery() = delete;

    // Where the horizon stands, as a share of the screen's height from its
    // bottom: the main menu's sea reaches up to it.
    static constexpr float HORIZON = 0.42f;
    // How wide, in reference pixels, one location's sky and sea fade into
    // the next one's, across the midpoint between their buttons.
    static constexpr float BLEND = 700.0f;

    // The scenery of every location of `catalogue`, under `background` (it
    // fills it); returns its container, which `ScrollsWith` the map content.
    static Engine::Entity& Build(Engine::Entity& background, const Levels::LevelStorageConfig& catalogue);
};

// Keeps its rectangle's x where another one's is: scenery that scrolls with
// the map without being a part of it (it is drawn under the title).
class ScrollsWith final : public Engine::Component {
public:
    const Engine::UiRect* target = nullptr;

protected:
    void OnLateFrame() override { Follow(); }
    void OnBegin() override { Follow(); }

private:
    void Follow();
};

}  // namespace Orvik::Scenes
