/*
 * Gives a view its order number once, on creation, and sorts it into the world's list by that
 * number each time it is enabled. OnCreate therefore has to run before OnEnable.
 */
#include "engine/RenderView.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Engine {

RenderView::~RenderView() {
    // Freed without its hooks (the last resort at shutdown): still leave.
    if (world_) world_->Remove(*this);
}

void RenderView::OnCreate() { order_ = GetEntity().GetScene().GetRuntime().Render().NextOrder(); }

void RenderView::OnEnable() {
    world_ = &GetEntity().GetScene().GetRuntime().Render();
    world_->Add(*this);
}

void RenderView::OnDisable() {
    if (world_) world_->Remove(*this);
    // Keeps the destructor from leaving a second time.
    world_ = nullptr;
}

void RenderWorld::Add(RenderView& view) {
    auto at = std::lower_bound(views_.begin(), views_.end(), &view, [](const RenderView* a, const RenderView* b) {
        return a->RenderOrder() < b->RenderOrder();
    });
    // Order numbers are unique within a runtime, so a view already listed is found exactly here
    // and is not added twice.
    if (at != views_.end() && *at == &view) return;
    views_.insert(at, &view);
}

void RenderWorld::Remove(RenderView& view) {
    auto it = std::find(views_.begin(), views_.end(), &view);
    if (it != views_.end()) views_.erase(it);
}

}  // namespace Engine
