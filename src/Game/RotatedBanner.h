#pragma once
// A small sign in the world, an icon and a number, that always faces the
// camera: every tile's content holder owns one (filled by the tile's content),
// and one more shows the ship's power. Banners are shown only on boards where
// power matters at all: on a board without towers and shipyards they stay
// hidden for the whole scene. A banner reads that from the level's board
// among the runtime's services (the level driver lends it) when it starts;
// without one it keeps Visible true.
//
// A banner that does not move with its tile (moveBanner false) keeps the
// horizontal place it had at set-up while the tile turns under it, and still
// rises and falls with the tile's lift.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Entity.h"
#include "engine/Math.h"
#include "engine/UiLayout.h"

namespace Engine {
class Camera;
class CameraView;
class Image;
class Text;
class UiCanvas;
}  // namespace Engine

namespace Orvik::Game {

class RotatedBanner : public Engine::Component {
public:
    // Template data: the banner's world-space canvas, its icon and its number.
    Engine::UiCanvas* canvas = nullptr;
    Engine::Image* iconImage = nullptr;
    Engine::Text* valueText = nullptr;
    // True: the banner moves freely with its parent.
    bool moveBanner = false;
    // The least size, in screen pixels, that the number is drawn at: a banner
    // whose number would come out smaller (a large board on a small screen)
    // grows until it reads. 0: it keeps its size.
    float minTextPixels = 0.0f;

    // Where the badge's middle stands on the canvas (canvas units from its
    // centre): a mirrored banner shows its number on the badge's other side,
    // the badge staying where it was.
    float mirrorAxis = 0.0f;

    // The place the banners' layout gives the sign this frame (BannerLayout):
    // mirrored or not, and raised along the view's up by `Lift` world units
    // over where its owner carries it.
    bool Mirrored() const { return mirrored; }
    void SetMirrored(bool value);
    float Lift() const { return lift; }
    void SetLift(float worldUnits) { lift = worldUnits; }
    // Faces the camera and takes its place at once: what the banner does last
    // in every frame, for a layout that must measure it first.
    void FaceCamera();
    // The sign's bounds on the screen (pixels), as it would stand mirrored or
    // not and lifted so, seen through `view`.
    Engine::Box2 ScreenBounds(const Engine::CameraView& view, bool mirrored, float lift) const;
    // The sign's height in the world, as it is drawn now.
    float WorldHeight() const;

    // The view the banner faces: the scene's main camera at start, or none
    // (then the banner keeps its own orientation).
    Engine::Camera* MainCamera() const;

    // Whether the banner may be shown at all on this board. Writing false
    // hides an active banner; an inactive one only keeps the flag.
    bool Visible() const { return visible; }
    void SetVisible(bool value);
    // Switches the banner's object on, only while Visible.
    void Show();
    void Hide();
    // Remembers the banner's current world position (at the tile's set-up).
    void StorePosition();
    Engine::Vec3 StoredPosition() const { return worldPos; }
    // The icon shows the sprite of that name.
    void SetIcon(std::string_view sprite);
    // The number shown, in decimal.
    void SetValue(int value);
    // What the banner shows: its icon's sprite and its text ("" without them).
    std::string Icon() const;
    std::string ValueText() const;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnLateFrame() override;

private:
    // Scales the banner so its number reads at minTextPixels at least.
    void KeepLegible(const Engine::Camera& camera);

    Engine::Camera* mainCamera = nullptr;
    std::weak_ptr<const void> mainCameraLife;
    Engine::Vec3 worldPos;
    Engine::Vec3 homeLocal;  // where the template put the banner on its owner
    bool visible = true;
    bool mirrored = false;
    float lift = 0.0f;
};

}  // namespace Orvik::Game
