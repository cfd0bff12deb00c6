#pragma once
// Scenes: named builders of entity trees, one active at a time, plus the
// persistent scene whose entities survive every change.
//
// Scenes::Load(name) replaces the active scene at the end of the frame.
// Scenes::LoadInBackground(name) builds the scene at the end of the frame and
// keeps it waiting (not live: no hooks, no frames, not drawn); once its
// SceneLoading reports IsDone(), AllowActivation() makes it replace the
// active scene at the end of the frame in which it is called. Calling
// AllowActivation() before the load is done is fine too: the scene then
// replaces the active one as soon as it is built.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Entity;
class Runtime;

class Scene {
    struct Key {
        explicit Key() = default;
    };

public:
    Scene(Key, Runtime& runtime, std::string name, bool live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // Live scenes run their components' hooks: the active and the persistent one.
    bool IsLive() const { return live_; }
    Runtime& GetRuntime() const { return runtime_; }

    // A new root entity of this scene.
    Entity& CreateEntity(std::string name);
    std::size_t RootCount() const { return roots_.size(); }
    Entity& Root(std::size_t index) const { return *roots_[index]; }
    // A root by name, or a path "Root/Child/..." below one.
    Entity* Find(std::string_view path) const;

private:
    friend class Entity;
    friend class SceneDirector;
    friend class Transform;

    Runtime& runtime_;
    std::string name_;
    bool live_;
    std::vector<std::unique_ptr<Entity>> roots_;
};

// The caller's view of a scene loaded in the background.
class SceneLoading {
public:
    SceneLoading() = default;
    // True once the scene is built and waiting (and after it was activated).
    // False for an empty handle and for a load that a later request replaced.
    bool IsDone() const;
    // The scene replaces the active one at the end of this frame (or, if it is
    // not built yet, at the end of the frame that builds it).
    void AllowActivation();
    const std::string& SceneName() const;

private:
    friend class SceneDirector;
    struct State {
        std::string name;
        bool built = false;
        bool allowed = false;
        bool dropped = false;
    };
    explicit SceneLoading(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Owns the scenes of a runtime and carries out the requests at the end of
// each frame. Reached through the Scenes access points.
class SceneDirector {
public:
    explicit SceneDirector(Runtime& runtime);
    ~SceneDirector();
    SceneDirector(const SceneDirector&) = delete;
    SceneDirector& operator=(const SceneDirector&) = delete;

    // As templates are (TemplateRegistry::Register): `registrant` says who
    // registers, and a name registered twice throws std::invalid_argument
    // naming both.
    void Register(std::string name, SceneBuilder builder, std::string registrant = {});
    bool Has(std::string_view name) const;

    // Both throw std::out_of_range for a name nobody registered. The last
    // request of a frame wins; a Load drops a scene waiting in the background.
    void Load(std::string_view name);
    SceneLoading LoadInBackground(std::string_view name);

    Scene& Active() const { return *active_; }
    Scene& Persistent() const { return *persistent_; }
    // Moves a root entity (a child is first detached, keeping its world pose)
    // with its subtree into the persistent scene.
    void KeepAcrossScenes(Entity& entity);

    // The scene that entities without a parent go to: the one being built, if
    // a scene builder is running, else the active one.
    Scene& Target() const;

    // The end of a frame: deferred destruction, then the scene requests.
    void EndFrame();
    // The runtime ends: every scene ends, the persistent one last.
    void Shutdown();

private:
    std::unique_ptr<Scene> Build(const std::string& name, bool& ok);
    void SwitchTo(std::unique_ptr<Scene> next);
    void DropWaiting();
    const SceneBuilder& BuilderOf(std::string_view name) const;

    Runtime& runtime_;
    struct Entry {
        SceneBuilder builder;
        std::string registrant;
    };
    std::map<std::string, Entry, std::less<>> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> waiting_;
    std::shared_ptr<SceneLoading::State> waitingState_;
    std::vector<Scene*> building_;
    std::string loadRequest_;
    bool loadRequested_ = false;
    std::shared_ptr<SceneLoading::State> backgroundRequest_;
};

namespace Scenes {
void Register(std::string name, SceneBuilder builder, std::string registrant = {});
void Load(std::string_view name);
SceneLoading LoadInBackground(std::string_view name);
void KeepAcrossScenes(Entity& entity);
Scene& Active();
Scene& Persistent();
// The active scene's name; empty before the first scene was loaded.
const std::string& ActiveName();
}  // namespace Scenes

}  // namespace Engine
