#pragma once
// Entities and their components.
//
// An Entity owns its Transform, its components and its children. Components
// are the code of the game: they override the hooks below and the engine calls
// them. The order in which hooks first run for a component is
//   OnCreate -> OnEnable -> OnBegin -> (OnPhysicsStep, OnFrame, OnLateFrame)*
// and at the end OnDisable -> OnDestroy. OnEnable and OnDisable alternate as
// the component and its entity are switched on and off.
//
// Components never go live one by one while a tree is being built: see
// BuildScope in engine/Lifecycle.h and docs/engine.md.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/Transform.h"

namespace Engine {

class Entity;
class Lifecycle;
class Scene;
class ServiceContext;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The entity this component is on. Valid from OnCreate on (not in the
    // constructor: the entity takes the component after constructing it).
    Entity& GetEntity() const { return *entity_; }
    Transform& GetTransform() const;
    // A sibling component of type T (or derived from it), nullptr if none.
    template <class T>
    T* Get() const;
    // The services of the runtime this component lives in.
    ServiceContext& Services() const;

    bool IsEnabled() const { return enabled_; }
    // A disabled component gets OnDisable and no more frame hooks until it is
    // enabled again. Its routines keep running: only deactivating or
    // destroying the entity stops them.
    void SetEnabled(bool enabled);
    // Live, enabled and on an entity that is active in the hierarchy: the
    // state between OnEnable and OnDisable.
    bool IsSwitchedOn() const { return notifiedEnabled_; }

    // Starts a routine owned by this component: its first step runs before
    // this returns. Refused (a warning, the routine never runs, an empty
    // handle) unless the component is live on an entity that is active in the
    // hierarchy and not being destroyed. Deactivating or destroying the
    // entity stops the component's routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRoutineRunning(const RoutineHandle& handle) const;

protected:
    // Runs once when the component goes live, for every component of a new
    // tree in creation order (inactive ones too), after the whole tree exists.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Before the first OnPhysicsStep/OnFrame of this component, once.
    virtual void OnBegin() {}
    // Once per fixed step of Time::FixedDelta() game seconds.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    // After every OnFrame, the routines and the tweens of this frame.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    // At the end of the frame in which the entity was destroyed, or when its
    // scene or the runtime ends.
    virtual void OnDestroy() {}

private:
    friend class Entity;
    friend class Lifecycle;

    Entity* entity_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;          // OnCreate has been called
    bool notifiedEnabled_ = false;  // OnEnable called, OnDisable not since
    bool begun_ = false;            // OnBegin has been called
    bool queuedForBegin_ = false;
    bool destroyed_ = false;        // OnDestroy called or the component is being freed
    std::size_t liveIndex_ = static_cast<std::size_t>(-1);
};

class Entity {
    struct Key {
        explicit Key() = default;
    };

public:
    // Entities are made by Scene::CreateEntity, Entity::CreateChild and Spawn.
    Entity(Key, Scene& scene, std::string name);
    ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // 0..31; ray casts filter by it. Throws std::out_of_range otherwise.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every parent up to the root.
    bool ActiveInHierarchy() const;
    // Deactivating disables every component of this entity and of its
    // children (OnDisable) and stops their routines; activating enables them
    // again (OnEnable, and OnBegin before the first frame if not yet run).
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }
    Entity* Parent() const;

    // A new child at the parent's origin (identity local pose).
    Entity& CreateChild(std::string name);
    // By name or "a/b/c" path below this entity; see Transform::FindChild.
    Entity* FindChild(std::string_view path) const;

    // Constructs a T on this entity. Inside a build it waits for the tree to
    // go live; otherwise it goes live at once (OnCreate, then OnEnable when
    // active) before Add returns.
    template <class T, class... Args>
    T& Add(Args&&... args);
    // The first component of type T (or derived from it), nullptr if none.
    template <class T>
    T* Get() const;
    // Like Get, on this entity and then its descendants, depth first.
    template <class T>
    T* FindBelow() const;
    // Every component of type T on this entity, in the order they were added.
    template <class T>
    std::vector<T*> GetAll() const;
    // Every T on this entity and its descendants (inactive ones too), depth first.
    template <class T>
    std::vector<T*> FindAllBelow() const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

    // Marks the entity and its subtree for destruction at the end of the
    // frame. From now on none of its components gets frame hooks and its
    // routines are stopped; the objects stay valid until the end of the frame.
    void Destroy();
    // Destroy() was called on this entity or on a parent.
    bool IsBeingDestroyed() const;
    // Expires when the entity is freed; anything that holds a raw pointer to
    // it beyond a frame (tweens, handles, UI) checks this first.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

private:
    friend class Scene;
    friend class SceneDirector;
    friend class TemplateRegistry;
    friend class Transform;
    friend class Lifecycle;

    Component& Attach(std::unique_ptr<Component> component);
    // Takes this entity's unique_ptr out of its owner (parent or scene roots).
    std::unique_ptr<Entity> DetachFromOwner();
    std::vector<std::unique_ptr<Entity>>& OwnerList();
    void SetSceneInTree(Scene& scene);
    template <class F>
    void ForEachInTree(F&& f);

    Scene* scene_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool freeing_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Entity>> children_;
    std::shared_ptr<const void> lifetime_;
};

template <class T, class... Args>
T& Entity::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "Entity::Add takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* Entity::Get() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Entity::FindBelow() const {
    if (T* t = Get<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->FindBelow<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Entity::GetAll() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
std::vector<T*> Entity::FindAllBelow() const {
    std::vector<T*> out = GetAll<T>();
    for (const auto& child : children_) {
        std::vector<T*> below = child->FindAllBelow<T>();
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

template <class F>
void Entity::ForEachInTree(F&& f) {
    f(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(f);
}

inline Transform& Component::GetTransform() const { return entity_->GetTransform(); }

template <class T>
T* Component::Get() const {
    return entity_->Get<T>();
}

}  // namespace Engine
