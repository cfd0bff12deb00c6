#pragma once
// The common ground of everything the backend draws from the scenes: meshes,
// lines, trails, the light and the backdrop. A view takes part in the frame's render list
// while it is switched on (enabled on an active entity of a live scene) and
// its entity is not being destroyed.
//
// Views are listed in the order they were created, not the order they were
// last switched on: hiding and showing an object never changes what is drawn
// over what, and the order is the same in every run.

#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace Engine {

class RenderWorld;

enum class RenderViewKind { Mesh, Line, Trail, Light, Backdrop };

class RenderView : public Component {
public:
    ~RenderView() override;

    RenderViewKind Kind() const { return kind_; }
    // The place in the drawing order, fixed when the view goes live.
    std::uint64_t RenderOrder() const { return order_; }

protected:
    explicit RenderView(RenderViewKind kind) : kind_(kind) {}

    // Views that override these call the base first.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderViewKind kind_;
    std::uint64_t order_ = 0;
    RenderWorld* world_ = nullptr;  // while switched on
};

// The switched-on views of a runtime, in creation order.
class RenderWorld {
public:
    RenderWorld() = default;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    const std::vector<RenderView*>& Views() const { return views_; }

    // The views' side: an order when they go live, joining and leaving.
    std::uint64_t NextOrder() { return ++lastOrder_; }
    void Add(RenderView& view);
    void Remove(RenderView& view);

private:
    std::vector<RenderView*> views_;
    std::uint64_t lastOrder_ = 0;
};

}  // namespace Engine
