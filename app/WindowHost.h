#pragma once
// The script runner's view of the window: scripted fingers go through the
// backend's event queue, frames are the real frame loop, pictures are the real frame.

#include <stdexcept>

#include "Scenes/ScriptRunner.h"

#include "GameWindow.h"

namespace Engine {
class Runtime;
}

namespace Orvik::App {

// The player closed the window while a script was playing: the script stops
// there, and the program ends as it does when a player quits.
struct WindowClosed : std::runtime_error {
    WindowClosed() : std::runtime_error("the window was closed") {}
};

class WindowHost final : public Scenes::ScriptRunner::Host {
public:
    WindowHost(Engine::Runtime& runtime, GameWindow& window) : runtime(runtime), window(window) {}

    void Press(Engine::Vec2 screen) override;
    void Release() override;
    // One frame of the game; throws WindowClosed once a quit was asked for.
    void RunFrame() override;
    Engine::Vec2i ScreenSize() const override;
    bool HasWindow() const override { return true; }
    bool SaveShot(const std::filesystem::path& file) override;

private:
    Engine::Runtime& runtime;
    GameWindow& window;
};

}  // namespace Orvik::App
