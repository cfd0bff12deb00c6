/*
 * Changes the state and ownership of entities and components, then passes the consequences to the
 * runtime: switching and destruction to its life cycle, routines to its routine runner. Flags are
 * set before the runtime is told, so whatever it calls sees the new state. Ownership runs downward
 * through unique_ptrs from the scene's roots, while the transform's parent pointer is the way back
 * up.
 */
#include "engine/Entity.h"

#include <stdexcept>
#include <string>

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Services.h"

namespace Engine {

ServiceContext& Component::Services() const { return entity_->GetScene().GetRuntime().Services(); }

// A change needs entity_, so a component cannot disable itself in its constructor, where that
// pointer is still null.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    entity_->GetScene().GetRuntime().Components().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Runtime& runtime = entity_->GetScene().GetRuntime();
    // enabled_ is not among the tests: a disabled component on an active entity may still start
    // routines.
    if (!created_ || destroyed_ || !entity_->GetScene().IsLive() || !entity_->ActiveInHierarchy() ||
        entity_->IsBeingDestroyed()) {
        Log::Warning("[Routines] A routine was not started on \"" + entity_->Name() +
                     "\": the entity is not active");
        return {};
    }
    return runtime.Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    entity_->GetScene().GetRuntime().Routines().Stop(handle);
}

void Component::StopAllRoutines() { entity_->GetScene().GetRuntime().Routines().StopOwnedBy(this); }

bool Component::IsRoutineRunning(const RoutineHandle& handle) const {
    return entity_->GetScene().GetRuntime().Routines().IsRunning(handle);
}

// The char in lifetime_ is never read; it only gives weak pointers something to watch.
Entity::Entity(Key, Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this), lifetime_(std::make_shared<char>()) {}

// Children go first, then components, mirroring construction; by now the
// life cycle has told every component goodbye.
Entity::~Entity() {
    // Cleared by hand so that lifetime_ is still held meanwhile. As the last member declared, it
    // would otherwise go first.
    children_.clear();
    components_.clear();
}

void Entity::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("Entity::SetLayer: layer " + std::to_string(layer) + " of \"" + name_ +
                                "\" is outside 0..31");
    layer_ = layer;
}

bool Entity::ActiveInHierarchy() const {
    for (const Entity* e = this; e; e = e->Parent())
        if (!e->activeSelf_) return false;
    return true;
}

void Entity::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool parentActive = !Parent() || Parent()->ActiveInHierarchy();
    // Stored even when no refresh follows, so ActiveInHierarchy() is right once the parent is
    // active again.
    activeSelf_ = active;
    // Under an inactive parent nothing changes for the hooks.
    if (parentActive) scene_->GetRuntime().Components().RefreshTree(*this);
}

Entity* Entity::Parent() const {
    Transform* p = transform_.Parent();
    return p ? &p->GetEntity() : nullptr;
}

Entity& Entity::CreateChild(std::string name) {
    auto child = std::make_unique<Entity>(Key{}, *scene_, std::move(name));
    // The parent link and the list entry must agree, because OwnerList() follows the link to find
    // the list that holds the child.
    child->transform_.parent_ = &transform_;
    Entity& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

Entity* Entity::FindChild(std::string_view path) const {
    Transform* t = transform_.FindChild(path);
    return t ? &t->GetEntity() : nullptr;
}

void Entity::Destroy() {
    if (destroyRequested_) return;
    // Only this entity is marked; descendants find out through IsBeingDestroyed(), which walks up.
    // Setting the flag first makes a repeated call return at once.
    destroyRequested_ = true;
    scene_->GetRuntime().Components().RequestDestroy(*this);
}

bool Entity::IsBeingDestroyed() const {
    for (const Entity* e = this; e; e = e->Parent())
        if (e->destroyRequested_) return true;
    return false;
}

Component& Entity::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // Set before Register, since hooks that run as the component goes live reach everything
    // through it. The reference stays good if a hook adds more components: the vector may move its
    // pointers, not the objects.
    ref.entity_ = this;
    components_.push_back(std::move(component));
    // A component added outside any build goes live before Add returns.
    BuildScope scope(scene_->GetRuntime().Components());
    scene_->GetRuntime().Components().Register(ref);
    return ref;
}

std::vector<std::unique_ptr<Entity>>& Entity::OwnerList() {
    return transform_.parent_ ? transform_.parent_->entity_.children_ : scene_->roots_;
}

// Leaves the parent link and scene_ as they were. The caller must keep the result, or the entity
// is freed with it.
std::unique_ptr<Entity> Entity::DetachFromOwner() {
    auto& list = OwnerList();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == this) {
            // Moved out before the erase, which would otherwise destroy this entity in the middle
            // of its own method.
            std::unique_ptr<Entity> self = std::move(*it);
            list.erase(it);
            return self;
        }
    throw std::logic_error("Entity \"" + name_ + "\" is missing from its owner");
}

void Entity::SetSceneInTree(Scene& scene) {
    // Each entity stores its own scene pointer, so moving a tree means rewriting all of them.
    ForEachInTree([&](Entity& e) { e.scene_ = &scene; });
}

}  // namespace Engine
