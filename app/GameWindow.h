#pragma once
// The window backend the executable is built with: SDL's on the desktop, the
// page's canvas in a browser build. Both give the game's executable the same
// few calls beyond Engine::Platform (scripted fingers, screenshots, quitting).

#ifdef __EMSCRIPTEN__
#include "platform/web/WebPlatform.h"
namespace Orvik::App {
using GameWindow = Engine::Web::WebPlatform;
}
#else
#include "platform/sdl/SdlPlatform.h"
namespace Orvik::App {
using GameWindow = Engine::Sdl::SdlPlatform;
}
#endif
