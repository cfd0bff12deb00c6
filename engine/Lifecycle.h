#pragma once
// The component life cycle: which components are live, when their hooks run,
// and the deferred destruction of entities. One per Runtime.
//
// New components are "unborn" until the build that made them ends. When the
// outermost build ends, every unborn component whose scene is live goes live:
// first OnCreate for each in creation order, then OnEnable for each that is
// enabled on an active entity. Components of a scene that is not live yet (a
// scene loaded in the background) wait until the scene becomes the active one.

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class Entity;
class Runtime;

class Lifecycle {
public:
    explicit Lifecycle(Runtime& runtime) : runtime_(runtime) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    void OpenBuild() { ++buildDepth_; }
    void CloseBuild();
    bool Building() const { return buildDepth_ > 0; }

    // A component just attached to an entity.
    void Register(Component& component);
    // Brings every unborn component of a live scene to life, unless a build is open.
    void BringToLife();

    // Calls OnEnable/OnDisable where the component's wanted state differs
    // from the one its hooks were told.
    void Refresh(Component& component);
    // The same for a whole subtree after an activation change; components of
    // entities no longer active in the hierarchy lose their routines.
    void RefreshTree(Entity& root);

    // The frame's component passes, in the order components went live.
    void RunBegins();
    void RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();

    void RequestDestroy(Entity& entity);
    // Ends every entity marked by Entity::Destroy: OnDisable and OnDestroy for
    // its components, then frees it. Repeats while hooks destroy more.
    void DestroyPending();
    // Ends these trees now (a scene ends): hooks for live components, then
    // everything is freed. Trees that never went live are freed silently.
    void EndTrees(std::vector<std::unique_ptr<Entity>> roots);
    void EndTree(std::unique_ptr<Entity> root);
    // Frees trees without calling any hook: the last resort at shutdown.
    void FreeWithoutHooks(std::vector<std::unique_ptr<Entity>> roots);

    // Closes the gaps that freed components left in the pass order. Only
    // between passes: a pass walks the list by index.
    void Compact();

    void StopRoutinesOf(Component& component);

private:
    using Hook = void (Component::*)();
    void Call(Component& component, Hook hook, const char* hookName);
    void RunPass(Hook hook, const char* hookName);
    void EndHooks(Entity& root);
    void Free(std::vector<std::unique_ptr<Entity>> roots);

    Runtime& runtime_;
    int buildDepth_ = 0;
    std::vector<Component*> unborn_;
    std::vector<Component*> live_;  // go-live order; nullptr where one was freed
    std::size_t liveHoles_ = 0;
    std::vector<Component*> beginQueue_;
    std::vector<Entity*> pendingDestroy_;
};

// While one is alive, new components wait; when the outermost scope ends the
// whole tree goes live together. Templates and scenes build inside one; open
// one yourself to wire several entities by hand before any hook runs.
class BuildScope {
public:
    BuildScope();
    explicit BuildScope(Lifecycle& lifecycle) : lifecycle_(lifecycle) { lifecycle_.OpenBuild(); }
    ~BuildScope() { lifecycle_.CloseBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    Lifecycle& lifecycle_;
};

}  // namespace Engine
