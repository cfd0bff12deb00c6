#include "Scenes/SpriteWarmUp.h"

#include <chrono>

#include "Scenes/Art/SpriteArt.h"
#include "Scenes/BannerIcons.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"

namespace Orvik::Scenes {

void SpriteWarmUp::OnCreate() {
    const Engine::Platform* platform = Engine::Runtime::Current().GetPlatform();
    if (!platform || !platform->ShowsSprites()) return;
    // The scenes register their art as they are built; the first pass through
    // the loader comes before any of them.
    Art::RegisterSprites();
    BannerIcons::Register();
    painting_ = true;
}

void SpriteWarmUp::OnFrame() {
    if (!painting_) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Engine::SpriteRegistry& sprites = Engine::Runtime::Current().Sprites();
    while (std::chrono::duration<double>(Clock::now() - start).count() < FRAME_BUDGET_SECONDS) {
        if (!sprites.MakeNext()) {
            painting_ = false;
            return;
        }
    }
}

}  // namespace Orvik::Scenes
