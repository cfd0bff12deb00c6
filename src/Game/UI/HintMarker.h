#pragma once
// The hint's mark on the board: a gold ring over the tile to turn next and
// the taps still to give it ("×3"), kept over the tile on the screen however
// the camera frames the board. The count follows the tile as it is turned
// (taken back and restarted too); the mark goes once the tile stands as the
// hint said, or once the ship reaches it.
//
// Other turns leave the mark standing, and rightly: the turn count runs from
// the level's start, so the best arrangement the hint aims at is the same
// whatever else has been turned since.

#include "engine/Entity.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Text;
class UiCanvas;
class UiRect;
}  // namespace Engine

namespace Orvik::Game::UI {

class HintMarker : public Engine::Component {
public:
    // A slow breath of the ring, so the eye finds it.
    static constexpr float PULSE_SCALE = 1.12f;
    static constexpr float PULSE_TIME = 0.45f;
    // The ring's picture against the tile's width: its hexagon lies just
    // inside the tile's edges across, a little over them where the view
    // foreshortens the tile.
    static constexpr float RING_PER_TILE = 1.3f;
    // The count's figures against the ring's size.
    static constexpr float COUNT_PER_RING = 0.16f;

    // Scene data: the canvas the mark is drawn on (to turn screen pixels into
    // its units) and the count's text.
    Engine::UiCanvas* canvas = nullptr;
    Engine::Text* countText = nullptr;

    // Marks the tile at `tile` until it stands at `rotation`.
    void Show(Engine::Vec2i tile, int rotation);
    void Hide();
    bool Shown() const;
    Engine::Vec2i Tile() const { return tile; }
    // The taps the tile still needs, as the mark shows them.
    int Taps() const { return taps; }

protected:
    void OnCreate() override;
    // After the camera moved this frame.
    void OnLateFrame() override;

private:
    // Counts the taps left and keeps the mark over its tile, as large as the
    // tile is on the screen; false when the mark has no more to say.
    bool Follow();
    // How far apart neighbouring tiles stand in the world (0 without neighbours).
    float TileSpacing() const;

    Engine::UiRect* rect = nullptr;
    Engine::Vec2i tile;
    int rotation = 0;
    int taps = 0;
    Engine::Tween pulse;
};

}  // namespace Orvik::Game::UI
