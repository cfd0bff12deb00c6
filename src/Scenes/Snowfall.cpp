#include "Scenes/Snowfall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Scenes/Art/MeshBuilder.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/UiKit.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "engine/UiCanvas.h"

namespace Orvik::Scenes {

namespace {
// Under the heads-up counters (0) and menus (1).
constexpr int CANVAS_ORDER = -1;
}  // namespace

Snowfall& Snowfall::Build(Engine::Scene& scene) {
    Engine::Entity& canvas = UiKit::MakeScreenCanvas(scene, "Snowfall", CANVAS_ORDER);
    // Right over the board, under the banners and the heads-up bars: the
    // still screen items a software renderer keeps as one picture stay
    // still while the flakes move.
    canvas.Get<Engine::UiCanvas>()->underWorld = true;
    auto& snow = canvas.Add<Snowfall>();
    Engine::Entity& root = canvas.CreateChild("Flakes");
    root.Add<Engine::UiRect>().Fill();
    root.SetActive(false);
    snow.flakesRoot = &root;
    for (int i = 0; i < MAX_FLAKES; ++i) {
        const Engine::Vec3 key(static_cast<float>(i), 0, 0);
        auto noise = [&](std::uint32_t salt) { return Art::Noise01(key, 300u + salt); };
        // Nearer flakes are larger, brighter and faster.
        const float near = noise(1);
        const float size = 10.0f + 12.0f * near;
        Engine::Image& image = UiKit::MakeImage(root, "Flake " + std::to_string(i + 1), Sprites::SNOWFLAKE, {size, size});
        image.color = Engine::Color(1, 1, 1, 0.45f + 0.4f * near);
        image.raycastTarget = false;
        image.GetEntity().SetActive(false);
        auto* rect = image.GetEntity().Get<Engine::UiRect>();
        snow.flakes.push_back({rect, noise(2), noise(3), (0.7f + 0.6f * near) / FALL_SECONDS, 0.01f + 0.015f * noise(4),
                               6.2832f * noise(5)});
    }
    return snow;
}

void Snowfall::Show(int count) {
    shown = std::clamp(count, 0, MAX_FLAKES);
    for (int i = 0; i < MAX_FLAKES; ++i) flakes[static_cast<std::size_t>(i)].rect->GetEntity().SetActive(i < shown);
    placedStep = -1;
    Place();
}

bool Snowfall::Showing() const { return flakesRoot && flakesRoot->ActiveSelf(); }

void Snowfall::Place() {
    if (!flakesRoot) return;
    const Engine::TimeKeeper& time = Engine::Runtime::Current().Time();
    const bool show = shown > 0 && !time.ReducedMotion();
    if (flakesRoot->ActiveSelf() != show) flakesRoot->SetActive(show);
    if (!show) return;
    // Only at a step of the clock: in between the picture stays the same.
    const std::int64_t step = time.AmbientStep();
    if (step == placedStep) return;
    placedStep = step;
    const float t = Engine::TimeKeeper::StepTime(step);
    for (const Flake& flake : flakes) {
        float y = flake.y - flake.fall * t;
        y -= std::floor(y);  // from the bottom edge back in at the top
        const float x = flake.x + flake.sway * std::sin(t * 0.9f + flake.phase);
        flake.rect->AnchorAt({x - std::floor(x), y});
    }
}

}  // namespace Orvik::Scenes
