#pragma once
// A canvas: the root of a tree of UI elements (UiRect, Image, Text, Button).
//
// Screen-space canvases lie over the whole screen. Their layout is authored
// for the portrait reference size (1080 x 1920) and scaled uniformly by
//     scale = min(screen width / reference width, screen height / reference height),
// so the reference area always fits: on a screen wider than the reference's
// aspect the canvas is as tall as the reference and wider, on a narrower one as
// wide and taller. Elements anchored to an edge or a corner stay there, and
// nothing placed inside the reference area falls off the screen.
//
// World-space canvases are placed in the 3D world by their entity's transform
// (a banner over a tile): `worldSize` reference pixels, centred on the entity,
// each `worldUnitsPerPixel` world units big, lying in the entity's x-y plane
// and seen from its -z side. They are drawn, but take no pointers.
//
// Canvases draw by ascending `order` (equal orders in the order the canvases
// were created); elements of a canvas in hierarchy order, a parent before its
// children. A canvas below another canvas is an element of the outer one.
// A screen canvas `underWorld` is drawn right over the 3D scene, under every
// world canvas: a mark on the world that the world's own signs stand over.

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Matrix4.h"

namespace Engine {

class UiSystem;

class UiCanvas final : public Component {
public:
    enum class Space { Screen, World };
    static constexpr Vec2 REFERENCE_SIZE{1080.0f, 1920.0f};

    Space space = Space::Screen;
    int order = 0;
    // Screen canvases: drawn under the world canvases instead of over them.
    bool underWorld = false;
    // Screen canvases: the size the layout was authored for.
    Vec2 referenceSize = REFERENCE_SIZE;
    // World canvases: the canvas's size in reference pixels and how big one
    // reference pixel is in the world.
    Vec2 worldSize{100.0f, 100.0f};
    float worldUnitsPerPixel = 0.01f;

    UiCanvas() = default;
    ~UiCanvas() override;

    // Screen pixels per reference pixel on a screen of this size (screen canvases).
    float ScaleFor(Vec2i screen) const;
    // The canvas's size in reference pixels: the screen in reference pixels
    // for screen canvases, worldSize for world ones.
    Vec2 SizeFor(Vec2i screen) const;
    // World canvases: from the canvas's units (reference pixels from its
    // centre, z = 0) to the world, through the entity's world pose.
    Matrix4 CanvasToWorld() const;

    // The camera a world canvas is seen through, if one was set: a renderer or
    // a tool may use it. Safe after the camera's entity is gone (nullptr then).
    void SetWorldCamera(Component* camera);
    Component* WorldCamera() const;

    // Creation order among the runtime's canvases; breaks ties of `order`.
    std::uint64_t Sequence() const { return sequence_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class UiSystem;
    void Leave();

    UiSystem* system_ = nullptr;
    std::uint64_t sequence_ = 0;
    Component* worldCamera_ = nullptr;
    std::weak_ptr<const void> worldCameraLife_;
};

}  // namespace Engine
