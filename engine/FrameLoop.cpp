#include "engine/FrameLoop.h"

#include "engine/Lifecycle.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/UiSystem.h"

namespace Engine {

void Tick(Runtime& runtime, Platform& platform) {
    Lifecycle& components = runtime.Components();
    TimeKeeper& time = runtime.Time();

    int fixedSteps = time.BeginFrame(platform.FrameDelta());
    platform.PollInput(runtime.Input());

    components.RunBegins();
    // Clicks land before any game code of the frame runs, on components that
    // have all begun.
    runtime.Ui().Dispatch(runtime.Input());
    for (int i = 0; i < fixedSteps; ++i) {
        time.SetInFixedStep(true);
        components.RunPhysicsStep();
        time.SetInFixedStep(false);
    }

    components.RunBegins();
    components.RunFrame();

    runtime.Routines().Advance(time.Delta(), time.UnscaledDelta());

    // After the routines that may have started them and before OnLateFrame,
    // which sees their results.
    runtime.Tweens().Advance(time.Delta(), time.UnscaledDelta());

    components.RunLateFrame();

    runtime.Scenes().EndFrame();
    platform.Present(runtime);
}

}  // namespace Engine
