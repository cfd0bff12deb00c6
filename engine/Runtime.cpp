/*
 * Brings the engine's subsystems up inside one object, publishes it through a file-local pointer
 * and takes it down in stages. The pointer is set once every subsystem exists and cleared after
 * the scenes and services have ended, so hooks that run during the teardown can still reach the
 * runtime through Current(). The members are freed after that, in reverse order of declaration.
 */
#include "engine/Runtime.h"

#include <cstdio>
#include <cstdlib>

#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/AudioSystem.h"
#include "engine/Camera.h"
#include "engine/Entity.h"
#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/Physics.h"
#include "engine/Prefs.h"
#include "engine/RenderView.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/UiSystem.h"

namespace Engine {

namespace {
Runtime* current = nullptr;
}  // namespace

// Members initialise in the order the class declares them, whatever the order of this list. prefs_
// reads app_, so app_ must stay declared before it. A subsystem handed *this gets a runtime whose
// later members are not constructed yet: audio_, for one, comes before scenes_.
Runtime::Runtime(RuntimeOptions options)
    : app_(std::make_unique<AppInfo>(options)),
      assets_(std::make_unique<AssetStore>(options.assetRoot)),
      prefs_(std::make_unique<Preferences>(app_->DataFolder())),
      random_(options.randomSeed),
      services_(std::make_unique<ServiceContext>()),
      time_(std::make_unique<TimeKeeper>()),
      input_(std::make_unique<InputState>()),
      sprites_(std::make_unique<SpriteRegistry>()),
      ui_(std::make_unique<UiSystem>(*this)),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>(random_)),
      physics_(std::make_unique<PhysicsWorld>()),
      cameras_(std::make_unique<CameraRegistry>()),
      render_(std::make_unique<RenderWorld>()),
      audio_(std::make_unique<AudioSystem>(*this)),
      lifecycle_(std::make_unique<Lifecycle>(*this)),
      templates_(std::make_unique<TemplateRegistry>(*this)),
      scenes_(std::make_unique<SceneDirector>(*this)) {
    if (current) {
        std::fputs("Engine::Runtime: a second runtime was created while one is alive\n", stderr);
        std::abort();
    }
    current = this;
}

Runtime::~Runtime() {
    // Components may still reach the runtime's services from OnDestroy, so the
    // scenes end while everything else is alive.
    scenes_->Shutdown();
    services_->Clear();
    current = nullptr;
}

void Runtime::AttachPlatform(Platform* platform) {
    platform_ = platform;
    // Runs after platform_ is stored, so GetPlatform() already returns the new backend, or null,
    // during the call.
    audio_->PlatformChanged();
}

Runtime& Runtime::Current() {
    if (!current) {
        std::fputs("Engine::Runtime::Current() called with no runtime alive\n", stderr);
        std::abort();
    }
    return *current;
}

bool Runtime::Exists() { return current != nullptr; }

}  // namespace Engine
