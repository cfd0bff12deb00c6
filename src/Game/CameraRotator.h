#pragma once
// Frames the level's board. It sits on the camera rig's pivot, with the game
// camera as a child: the pivot tilts to its start pitch, the camera looks at
// the pivot from behind it, and the pivot and the camera's distance are
// chosen so that the board as it is drawn -- every tile's island with its
// base, the rows' half-tile shift included, and every banner that shows --
// fills the part of the screen the heads-up bars leave free, centred in it.
//
// The board is framed when the level starts and again whenever the screen
// changes shape (a window resized, a phone turned); a level restart does not
// move it.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Game/TileIndex.h"
#include "Utils/Types/MinMaxFloat.h"
#include "Utils/Types/MinMaxInt.h"
#include "engine/CameraView.h"
#include "engine/Entity.h"
#include "engine/UiLayout.h"

namespace Orvik::Game {

class PointyHexMap;

class CameraRotator : public Engine::Component {
public:
    // Scene data.
    Engine::Transform* cameraTransform = nullptr;
    // Range of the pivot's pitch in degrees; the start pitch is its middle.
    Utils::Types::MinMaxFloat rotateBorders{30.0f, 70.0f};
    // Settings kept with the rig that nothing reads.
    float rotateSpeed = 1.0f;
    float distanceScaler = 4.0f;
    // What is drawn of a tile: the corner radius of its island, and how far
    // it reaches below and above the tile's origin.
    float tileRadius = 1.0f;
    Utils::Types::MinMaxFloat tileHeights{-0.5f, 0.2f};
    // Half the width and height of a banner's sign, in world units.
    Engine::Vec2 bannerHalfSize{0.5f, 0.25f};
    // The part of a screen of this size (pixels, origin bottom-left) that the
    // board must stay inside; without it, the whole screen.
    std::function<Engine::Box2(Engine::Vec2i screen)> viewArea;

    void Init(const PointyHexMap& map);
    // (smallest x, largest x) and (smallest y, largest y) over the tiles'
    // positions; a board without tiles gives (0, 0) for both.
    static std::pair<Utils::Types::MinMaxInt, Utils::Types::MinMaxInt> FindMinMax(const TileIndex& tiles);
    void SetStartRotation();
    // The rig has no free rotation; nothing calls this.
    void Rotate(float /*delta*/) {}

    // The screen size the board was last framed for.
    Engine::Vec2i FramedFor() const { return framedFor; }
    // The world points whose pictures must stay in the view area.
    const std::vector<Engine::Vec3>& BoardPoints() const { return boardPoints; }

protected:
    void OnLateFrame() override;

private:
    // Places the pivot and the camera for a screen of this size.
    void Frame(Engine::Vec2i screen);
    // The camera as it would stand over `pivot` at `distance`.
    Engine::CameraView ViewFrom(Engine::Vec3 pivot, float distance, Engine::Vec2i screen) const;
    // The screen box the board points cover in that view; nothing when one
    // of them falls behind the camera.
    std::optional<Engine::Box2> Picture(const Engine::CameraView& view) const;
    // The least distance at which the board fits `area` seen over `pivot`.
    float FitDistance(Engine::Vec3 pivot, const Engine::Box2& area, Engine::Vec2i screen) const;

    std::vector<Engine::Vec3> boardPoints;
    Engine::Vec3 boardCentre;
    Engine::Vec2i framedFor{0, 0};
};

}  // namespace Orvik::Game
