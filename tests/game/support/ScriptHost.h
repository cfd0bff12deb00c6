#pragma once
// The script runner's host on the headless backend: fingers and frames of the
// test's own HeadlessPlatform, and no pictures. It also notes each scene that
// came up, in order, so a test sees the way a scene change went.

#include <filesystem>
#include <string>
#include <vector>

#include "Scenes/ScriptRunner.h"
#include "engine/Scene.h"
#include "platform/headless/HeadlessPlatform.h"

namespace TestSupport {

class ScriptHost final : public Orvik::Scenes::ScriptRunner::Host {
public:
    explicit ScriptHost(Engine::Headless::HeadlessPlatform& headless) : headless(headless) {}
    void Press(Engine::Vec2 screen) override { headless.Press(screen); }
    void Release() override { headless.Release(); }
    void RunFrame() override {
        headless.RunFrames(1);
        const std::string& name = Engine::Scenes::ActiveName();
        if (scenes.empty() || scenes.back() != name) scenes.push_back(name);
    }
    Engine::Vec2i ScreenSize() const override { return headless.ScreenSize(); }
    bool SaveShot(const std::filesystem::path&) override { return false; }

    // The active scene after each frame, repeats left out.
    std::vector<std::string> scenes;

private:
    Engine::Headless::HeadlessPlatform& headless;
};

}  // namespace TestSupport
