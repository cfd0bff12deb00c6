#include "engine/Platform.h"

#include "engine/Runtime.h"

namespace Engine {

namespace Screen {
Vec2i Size() {
    Platform* platform = Runtime::Current().GetPlatform();
    return platform ? platform->ScreenSize() : Vec2i{1080, 1920};
}
int Width() { return Size().x; }
int Height() { return Size().y; }
}  // namespace Screen

}  // namespace Engine
