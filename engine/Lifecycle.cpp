/*
 * Moves components from unborn_ into live_, reconciles their enabled state in Refresh, and runs
 * the per-frame passes over live_ by index. Destruction runs the ending hooks of whole trees first
 * and frees memory afterwards, leaving nullptr holes in live_ until Compact closes them. The lists
 * hold raw pointers, so Free purges them before the entities go. Hooks may call back into this
 * class, which is why state flags change before a hook is called and the waiting lists are emptied
 * into locals before they are walked.
 */
#include "engine/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Entity.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Engine {

namespace {
constexpr std::size_t NOT_LIVE = static_cast<std::size_t>(-1);

// Lists a tree parents first, siblings in order. Children are pushed last to first so the first is
// popped next: a root with children A and B, where A has child C, gives root, A, C, B.
std::vector<Entity*> TreeOf(Entity& root) {
    std::vector<Entity*> out;
    std::vector<Entity*> stack{&root};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        out.push_back(e);
        Transform& t = e->GetTransform();
        for (std::size_t i = t.ChildCount(); i-- > 0;) stack.push_back(&t.Child(i).GetEntity());
    }
    return out;
}
}  // namespace

BuildScope::BuildScope() : BuildScope(Runtime::Current().Components()) {}

void Lifecycle::CloseBuild() {
    if (--buildDepth_ == 0) BringToLife();
}

void Lifecycle::Register(Component& component) { unborn_.push_back(&component); }

// With a build open this does nothing; the CloseBuild that brings the depth back to 0 calls it
// again.
void Lifecycle::BringToLife() {
    if (buildDepth_ > 0 || unborn_.empty()) return;
    std::vector<Component*> born;
    std::vector<Component*> waiting;
    for (Component* c : unborn_) (c->entity_->GetScene().IsLive() ? born : waiting).push_back(c);
    if (born.empty()) return;
    // Take them out first: a hook below may spawn, and that spawn brings only
    // its own tree to life.
    unborn_ = std::move(waiting);
    // Every component gets its place in live_ before any hook runs, so components spawned by an
    // OnCreate below land behind this whole group in the pass order.
    for (Component* c : born) {
        c->liveIndex_ = live_.size();
        live_.push_back(c);
    }
    for (Component* c : born) {
        // An earlier OnCreate in this loop may have ended this component.
        if (c->destroyed_) continue;
        c->created_ = true;
        Call(*c, &Component::OnCreate, "OnCreate");
    }
    // Enabling waits until the whole group is created. A Refresh that comes earlier for a
    // component still without OnCreate finds created_ false and does nothing; this loop then
    // catches up.
    for (Component* c : born) Refresh(*c);
}

void Lifecycle::Refresh(Component& c) {
    bool wanted = c.created_ && !c.destroyed_ && c.enabled_ && c.entity_->GetScene().IsLive() &&
                  c.entity_->ActiveInHierarchy();
    if (wanted == c.notifiedEnabled_) return;
    // Recorded before the hook, so a hook that switches the component again re-enters Refresh with
    // the right starting state, and a repeated call with nothing changed returns above.
    c.notifiedEnabled_ = wanted;
    if (wanted) {
        // OnBegin happens once in a lifetime. queuedForBegin_ keeps a component that is switched
        // off and on before the next RunBegins from being queued twice.
        if (!c.begun_ && !c.queuedForBegin_) {
            c.queuedForBegin_ = true;
            beginQueue_.push_back(&c);
        }
        Call(c, &Component::OnEnable, "OnEnable");
    } else {
        Call(c, &Component::OnDisable, "OnDisable");
    }
}

void Lifecycle::RefreshTree(Entity& root) {
    for (Entity* e : TreeOf(root)) {
        // A snapshot: a hook may add components, which look after themselves.
        std::vector<Component*> components;
        for (auto& c : e->components_) components.push_back(c.get());
        if (!e->ActiveInHierarchy())
            for (Component* c : components) StopRoutinesOf(*c);
        for (Component* c : components) Refresh(*c);
    }
}

void Lifecycle::RunBegins() {
    // OnBegin may bring new components to life; they begin in this pass too.
    while (!beginQueue_.empty()) {
        std::vector<Component*> queue = std::move(beginQueue_);
        beginQueue_.clear();
        for (Component* c : queue) {
            // Cleared even when the component is skipped below: one that is disabled right now is
            // queued again by Refresh when it is next enabled.
            c->queuedForBegin_ = false;
            if (c->begun_ || c->destroyed_ || !c->notifiedEnabled_ || c->entity_->IsBeingDestroyed()) continue;
            c->begun_ = true;
            Call(*c, &Component::OnBegin, "OnBegin");
        }
    }
}

void Lifecycle::RunPass(Hook hook, const char* hookName) {
    // Components that go live during the pass are appended and have not
    // begun, so the pass need not reach them.
    for (std::size_t i = 0, n = live_.size(); i < n; ++i) {
        Component* c = live_[i];
        if (!c || !c->begun_ || !c->notifiedEnabled_ || c->destroyed_ || c->entity_->IsBeingDestroyed()) continue;
        Call(*c, hook, hookName);
    }
}

void Lifecycle::RunPhysicsStep() { RunPass(&Component::OnPhysicsStep, "OnPhysicsStep"); }
void Lifecycle::RunFrame() { RunPass(&Component::OnFrame, "OnFrame"); }
void Lifecycle::RunLateFrame() { RunPass(&Component::OnLateFrame, "OnLateFrame"); }

void Lifecycle::RequestDestroy(Entity& entity) {
    // Only queues the entity; its routines stop at once, while hooks and freeing wait for
    // DestroyPending.
    pendingDestroy_.push_back(&entity);
    for (Entity* e : TreeOf(entity))
        for (auto& c : e->components_) StopRoutinesOf(*c);
}

void Lifecycle::DestroyPending() {
    while (!pendingDestroy_.empty()) {
        std::vector<Entity*> batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // Hooks run for the whole batch before anything is detached, so they still find the trees
        // intact. Entities they mark go into the emptied pendingDestroy_ and are taken by the next
        // round.
        for (Entity* e : batch) EndHooks(*e);
        // Free each marked tree from its top; a marked entity under another
        // marked one goes with it.
        std::vector<std::unique_ptr<Entity>> roots;
        for (Entity* e : batch) {
            if (e->freeing_) continue;
            Entity* parent = e->Parent();
            if (parent && parent->IsBeingDestroyed()) continue;
            roots.push_back(e->DetachFromOwner());
        }
        Free(std::move(roots));
    }
}

void Lifecycle::EndTrees(std::vector<std::unique_ptr<Entity>> roots) {
    // All trees get their hooks before the first is freed, so a hook in one can still reach
    // entities in another.
    for (auto& root : roots) EndHooks(*root);
    Free(std::move(roots));
}

void Lifecycle::EndTree(std::unique_ptr<Entity> root) {
    std::vector<std::unique_ptr<Entity>> roots;
    roots.push_back(std::move(root));
    EndTrees(std::move(roots));
}

void Lifecycle::FreeWithoutHooks(std::vector<std::unique_ptr<Entity>> roots) { Free(std::move(roots)); }

void Lifecycle::EndHooks(Entity& root) {
    // Collected up front, because hooks may add components or entities while the loops run. Every
    // OnDisable in the tree comes before the first OnDestroy.
    std::vector<Component*> components;
    for (Entity* e : TreeOf(root))
        for (auto& c : e->components_) components.push_back(c.get());
    for (Component* c : components) {
        StopRoutinesOf(*c);
        if (c->notifiedEnabled_) {
            c->notifiedEnabled_ = false;
            Call(*c, &Component::OnDisable, "OnDisable");
        }
    }
    for (Component* c : components) {
        if (c->destroyed_) continue;
        // Set before the last hooks, so Refresh can no longer enable the component and a nested
        // EndHooks skips it.
        c->destroyed_ = true;
        if (!c->created_) continue;  // never went live: it never heard of itself
        // An OnDisable above may have switched it on again.
        if (c->notifiedEnabled_) {
            c->notifiedEnabled_ = false;
            Call(*c, &Component::OnDisable, "OnDisable");
        }
        Call(*c, &Component::OnDestroy, "OnDestroy");
        // OnDestroy itself may have started routines, which would outlive their owner.
        StopRoutinesOf(*c);
    }
}

void Lifecycle::Free(std::vector<std::unique_ptr<Entity>> roots) {
    if (roots.empty()) return;
    // No hook runs from here on, so nothing can reach these trees again.
    for (auto& root : roots)
        for (Entity* e : TreeOf(*root)) {
            e->freeing_ = true;
            for (auto& c : e->components_) {
                c->destroyed_ = true;
                if (c->liveIndex_ != NOT_LIVE) {
                    // The slot is blanked rather than erased, so the liveIndex_ of the other
                    // components stays valid.
                    live_[c->liveIndex_] = nullptr;
                    ++liveHoles_;
                }
            }
        }
    // Reads the component and its entity, so these purges must come before roots.clear() releases
    // the memory.
    auto gone = [](Component* c) { return c->destroyed_ && c->entity_->freeing_; };
    unborn_.erase(std::remove_if(unborn_.begin(), unborn_.end(), gone), unborn_.end());
    beginQueue_.erase(std::remove_if(beginQueue_.begin(), beginQueue_.end(), gone), beginQueue_.end());
    pendingDestroy_.erase(
        std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(), [](Entity* e) { return e->freeing_; }),
        pendingDestroy_.end());
    roots.clear();
}

void Lifecycle::Compact() {
    if (liveHoles_ == 0) return;
    std::size_t out = 0;
    for (Component* c : live_)
        if (c) {
            // Survivors slide down in order and learn their new index: for A, nullptr, B,
            // component B moves from 2 to 1 and the list shrinks to 2.
            c->liveIndex_ = out;
            live_[out++] = c;
        }
    live_.resize(out);
    liveHoles_ = 0;
}

void Lifecycle::StopRoutinesOf(Component& component) { runtime_.Routines().StopOwnedBy(&component); }

// An exception ends only the hook that threw. It is logged and the caller carries on with the next
// component; since flags were set beforehand, a failed OnCreate or OnBegin isn't retried.
void Lifecycle::Call(Component& component, Hook hook, const char* hookName) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Engine] ") + hookName + " of \"" + component.entity_->Name() + "\" threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("[Engine] ") + hookName + " of \"" + component.entity_->Name() +
                   "\" threw an unknown exception");
    }
}

}  // namespace Engine
