#include "Scenes/SpriteWarmUp.h"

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
    Engine::Sprites::MakeAll();
}

}  // namespace Orvik::Scenes
