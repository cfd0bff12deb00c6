/*
 * Keeps entity trees in scenes and exchanges whole scenes at the end of a frame. Load and
 * LoadInBackground only record a request; EndFrame later builds the scene while it is not live,
 * then either parks it as the waiting scene or passes it to SwitchTo, which ends the old trees
 * before the new ones come to life. A SceneLoading handle shares a small state object with the
 * director, which is how permission to activate travels one way and the outcome of the build the
 * other.
 */
#include "engine/Scene.h"

#include <exception>
#include <stdexcept>

#include "engine/Entity.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"

namespace Engine {

namespace {
const char* PERSISTENT_SCENE_NAME = "Persistent";

// Takes the roots out so that the scene can be reused for anything a hook
// creates while the old ones end.
std::vector<std::unique_ptr<Entity>> TakeRoots(std::vector<std::unique_ptr<Entity>>& roots) {
    std::vector<std::unique_ptr<Entity>> taken;
    taken.swap(roots);
    return taken;
}
}  // namespace

Scene::Scene(Key, Runtime& runtime, std::string name, bool live)
    : runtime_(runtime), name_(std::move(name)), live_(live) {}

Scene::~Scene() = default;

Entity& Scene::CreateEntity(std::string name) {
    // Each entity has its own heap allocation, so the returned reference stays valid when roots_
    // grows and moves its pointers.
    roots_.push_back(std::make_unique<Entity>(Entity::Key{}, *this, std::move(name)));
    return *roots_.back();
}

Entity* Scene::Find(std::string_view path) const {
    // For "A/B/C" the root name is "A" and FindChild gets "B/C"; without a slash the whole path is
    // the root name. Roots may share a name: if the first "A" has no such child, the search goes
    // on with the next "A".
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Entity* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// built stays set after activation, while dropped overrides it for good, which also covers a build
// that failed.
bool SceneLoading::IsDone() const { return state_ && state_->built && !state_->dropped; }

void SceneLoading::AllowActivation() {
    if (state_) state_->allowed = true;
}

const std::string& SceneLoading::SceneName() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

SceneDirector::SceneDirector(Runtime& runtime)
    : runtime_(runtime),
      persistent_(std::make_unique<Scene>(Scene::Key{}, runtime, PERSISTENT_SCENE_NAME, true)),
      // Until a scene is loaded, an unnamed empty scene is active, so tests and
      // tools can spawn without registering one.
      active_(std::make_unique<Scene>(Scene::Key{}, runtime, std::string(), true)) {}

SceneDirector::~SceneDirector() = default;

void SceneDirector::Register(std::string name, SceneBuilder builder, std::string registrant) {
    if (name.empty()) throw std::invalid_argument("[Scenes] A scene needs a name");
    if (!builder) throw std::invalid_argument("[Scenes] Scene \"" + name + "\" has no builder");
    if (auto it = builders_.find(name); it != builders_.end())
        throw std::invalid_argument("[Scenes] " + RegisteredTwice("Scene", name, it->second.registrant, registrant));
    builders_.emplace(std::move(name), Entry{std::move(builder), std::move(registrant)});
}

bool SceneDirector::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

const SceneBuilder& SceneDirector::BuilderOf(std::string_view name) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) throw std::out_of_range("[Scenes] No scene named \"" + std::string(name) + "\"");
    return it->second.builder;
}

void SceneDirector::Load(std::string_view name) {
    // Called only for its exception: an unknown name fails here, at the caller, and leaves an
    // earlier request untouched.
    BuilderOf(name);
    loadRequest_ = std::string(name);
    loadRequested_ = true;
}

SceneLoading SceneDirector::LoadInBackground(std::string_view name) {
    BuilderOf(name);
    // Replaces only a request that is not built yet. A scene already waiting stays until EndFrame
    // takes up the new request.
    if (backgroundRequest_) backgroundRequest_->dropped = true;
    backgroundRequest_ = std::make_shared<SceneLoading::State>();
    backgroundRequest_->name = std::string(name);
    return SceneLoading(backgroundRequest_);
}

void SceneDirector::KeepAcrossScenes(Entity& entity) {
    if (entity.Parent()) entity.GetTransform().SetParent(nullptr, true);
    // Tested after the detaching, so a child that already lives in the persistent scene still
    // leaves its parent.
    if (&entity.GetScene() == persistent_.get()) return;
    std::unique_ptr<Entity> self = entity.DetachFromOwner();
    entity.SetSceneInTree(*persistent_);
    persistent_->roots_.push_back(std::move(self));
    // A tree still waiting in a background scene goes live with the move.
    runtime_.Components().BringToLife();
}

Scene& SceneDirector::Target() const { return building_.empty() ? *active_ : *building_.back(); }

// Returns null with ok false when the builder throws. While the builder runs, the new scene is on
// top of building_, so Target() sends parentless entities to it.
std::unique_ptr<Scene> SceneDirector::Build(const std::string& name, bool& ok) {
    auto scene = std::make_unique<Scene>(Scene::Key{}, runtime_, name, false);
    ok = true;
    building_.push_back(scene.get());
    try {
        BuildScope scope(runtime_.Components());
        BuilderOf(name)(*scene);
    } catch (const std::exception& e) {
        Log::Error("[Scenes] Building scene \"" + name + "\" failed: " + e.what());
        ok = false;
    } catch (...) {
        Log::Error("[Scenes] Building scene \"" + name + "\" failed with an unknown exception");
        ok = false;
    }
    // Reached on success and failure alike because the handlers swallow the exception; a pointer
    // left behind would keep Target() on a scene that may be gone.
    building_.pop_back();
    if (!ok) {
        // The half-built scene never went live; the active one stays.
        runtime_.Components().EndTrees(TakeRoots(scene->roots_));
        return nullptr;
    }
    return scene;
}

void SceneDirector::DropWaiting() {
    if (!waiting_) return;
    waitingState_->dropped = true;
    waitingState_.reset();
    // waiting_ is already empty when the trees end, and the scene itself lives until the loop
    // finds no roots left in it.
    std::unique_ptr<Scene> dropped = std::move(waiting_);
    while (!dropped->roots_.empty()) runtime_.Components().EndTrees(TakeRoots(dropped->roots_));
}

void SceneDirector::SwitchTo(std::unique_ptr<Scene> next) {
    std::unique_ptr<Scene> old = std::move(active_);
    old->live_ = false;
    // The old scene ends first, so that its components' OnDestroy (a singleton
    // clearing itself, say) cannot undo what the new scene's OnCreate sets up.
    // Anything its hooks spawn lands in the new scene and goes live with it.
    active_ = std::move(next);
    while (!old->roots_.empty()) runtime_.Components().EndTrees(TakeRoots(old->roots_));
    // Until here neither scene is live: the old one lost the flag above and Build creates scenes
    // without it.
    active_->live_ = true;
    runtime_.Components().BringToLife();
}

void SceneDirector::EndFrame() {
    Lifecycle& lifecycle = runtime_.Components();
    lifecycle.DestroyPending();

    if (backgroundRequest_) {
        // Taken out before building, so a LoadInBackground call made by the builder is kept for
        // the next EndFrame.
        std::shared_ptr<SceneLoading::State> request = std::move(backgroundRequest_);
        backgroundRequest_.reset();
        if (!request->dropped) {
            // The older waiting scene goes before the build, so it is lost even if the new build
            // fails.
            DropWaiting();
            bool ok = false;
            std::unique_ptr<Scene> scene = Build(request->name, ok);
            if (ok) {
                waiting_ = std::move(scene);
                waitingState_ = request;
                request->built = true;
            } else {
                request->dropped = true;
            }
        }
    }

    if (loadRequested_) {
        // Flag and name are taken before any builder or hook runs; a Load made by one of them
        // therefore waits for the next frame's end. If a background request for B and a Load of A
        // fall in the same frame, B is built above, then dropped unused by DropWaiting, and A
        // becomes active.
        loadRequested_ = false;
        std::string name = std::move(loadRequest_);
        loadRequest_.clear();
        DropWaiting();
        bool ok = false;
        std::unique_ptr<Scene> scene = Build(name, ok);
        if (ok) SwitchTo(std::move(scene));
    } else if (waiting_ && waitingState_->allowed) {
        // An AllowActivation made before the build gets here in the same EndFrame that built the
        // scene. Only the director's share of the state is released, so the caller's handle keeps
        // reporting IsDone().
        waitingState_.reset();
        SwitchTo(std::move(waiting_));
    }

    lifecycle.Compact();
}

void SceneDirector::Shutdown() {
    Lifecycle& lifecycle = runtime_.Components();
    lifecycle.DestroyPending();
    DropWaiting();
    backgroundRequest_.reset();
    loadRequested_ = false;
    active_->live_ = false;
    persistent_->live_ = false;
    // OnDestroy may create entities again; a few rounds settle any sane game,
    // and whatever is still left after them is freed without hooks.
    for (int round = 0; round < 8; ++round) {
        // Target() is normally the active scene, so what a persistent component's OnDestroy spawns
        // usually lands there and is picked up by the next round.
        if (active_->roots_.empty() && persistent_->roots_.empty()) break;
        lifecycle.EndTrees(TakeRoots(active_->roots_));
        lifecycle.EndTrees(TakeRoots(persistent_->roots_));
    }
    lifecycle.FreeWithoutHooks(TakeRoots(active_->roots_));
    lifecycle.FreeWithoutHooks(TakeRoots(persistent_->roots_));
    lifecycle.Compact();
}

namespace Scenes {
// These functions forward to the current runtime's director; with no runtime alive, Current()
// aborts the process instead of throwing.
void Register(std::string name, SceneBuilder builder, std::string registrant) {
    Runtime::Current().Scenes().Register(std::move(name), std::move(builder), std::move(registrant));
}
void Load(std::string_view name) { Runtime::Current().Scenes().Load(name); }
SceneLoading LoadInBackground(std::string_view name) { return Runtime::Current().Scenes().LoadInBackground(name); }
void KeepAcrossScenes(Entity& entity) { Runtime::Current().Scenes().KeepAcrossScenes(entity); }
Scene& Active() { return Runtime::Current().Scenes().Active(); }
Scene& Persistent() { return Runtime::Current().Scenes().Persistent(); }
// The reference points into the active scene itself and dies with it in SwitchTo, so copy the name
// to keep it beyond the frame.
const std::string& ActiveName() { return Runtime::Current().Scenes().Active().Name(); }
}  // namespace Scenes

}  // namespace Engine
