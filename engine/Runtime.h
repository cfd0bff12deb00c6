#pragma once
// Engine::Runtime holds every piece of engine state. A program or a test creates
// one, and everything the engine offers through its static access points
// (Time, Scenes, Assets, Prefs, App, ...) reaches the runtime that is current.
// Destroying the runtime ends every scene (their components get OnDisable and
// OnDestroy) and then the game's services (ServiceContext), newest first.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace Engine {

class AppInfo;
class AssetStore;
class AudioSystem;
class CameraRegistry;
class Lifecycle;
class PhysicsWorld;
class Platform;
class Preferences;
class RenderWorld;
class RoutineScheduler;
class SceneDirector;
class ServiceContext;
class SpriteRegistry;
class TemplateRegistry;
class TimeKeeper;
class TweenManager;
class UiSystem;
struct InputState;

struct RuntimeOptions {
    // Where assets/<path>.json are read from; empty: ORVIK_ASSETS or next to
    // the executable (AssetStore::FindRoot).
    std::filesystem::path assetRoot;
    // The per-user data folder; empty: ORVIK_DATA_DIR or the platform's folder.
    std::filesystem::path dataFolder;
    // Overrides the language read from the locale environment (e.g. "ru_RU").
    std::optional<std::string> systemLocale;
    std::uint64_t randomSeed = 0x0A51C;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime in use; there is at most one at a time.
    static Runtime& Current();
    static bool Exists();

    AppInfo& App() { return *app_; }
    AssetStore& Assets() { return *assets_; }
    Preferences& Prefs() { return *prefs_; }
    std::mt19937_64& Random() { return random_; }

    Lifecycle& Components() { return *lifecycle_; }
    SceneDirector& Scenes() { return *scenes_; }
    TemplateRegistry& Templates() { return *templates_; }
    TimeKeeper& Time() { return *time_; }
    RoutineScheduler& Routines() { return *routines_; }
    TweenManager& Tweens() { return *tweens_; }
    InputState& Input() { return *input_; }
    PhysicsWorld& Physics() { return *physics_; }
    CameraRegistry& Cameras() { return *cameras_; }
    UiSystem& Ui() { return *ui_; }
    SpriteRegistry& Sprites() { return *sprites_; }
    RenderWorld& Render() { return *render_; }
    AudioSystem& Audio() { return *audio_; }
    // The game's services by type (ServiceContext); they go after the scenes.
    ServiceContext& Services() { return *services_; }

    // The backend the frame loop runs on; nullptr while none is attached.
    // Backends attach themselves for their lifetime. The sound voices of the
    // previous backend count as ended from then on.
    Platform* GetPlatform() const { return platform_; }
    void AttachPlatform(Platform* platform);

private:
    std::unique_ptr<AppInfo> app_;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<Preferences> prefs_;
    std::mt19937_64 random_;
    std::unique_ptr<ServiceContext> services_;
    std::unique_ptr<TimeKeeper> time_;
    std::unique_ptr<InputState> input_;
    // Before the scenes, so canvases can leave the UI while the scenes end.
    std::unique_ptr<SpriteRegistry> sprites_;
    std::unique_ptr<UiSystem> ui_;
    // Declared before the scenes: routine frames may refer to components, and
    // the scenes stop them while they end.
    std::unique_ptr<RoutineScheduler> routines_;
    // Shakes draw on random_, declared above.
    std::unique_ptr<TweenManager> tweens_;
    // Before the scenes, so that they outlive every collider and camera.
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<CameraRegistry> cameras_;
    // Views and players leave these while the scenes end.
    std::unique_ptr<RenderWorld> render_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<TemplateRegistry> templates_;
    std::unique_ptr<SceneDirector> scenes_;
    Platform* platform_ = nullptr;
};

}  // namespace Engine
