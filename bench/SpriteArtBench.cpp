#include <benchmark/benchmark.h>

#include "Scenes/Art/SpriteArt.h"
#include "Scenes/Art/SpriteNames.h"

// The loader scene paints the whole set ahead (SpriteWarmUp), so this is how
// long the first pass through the loader stalls on the way to the main menu.
// Where a sprite is still painted on first sight (a backend that skipped the
// warm-up), each picture must stay well below a frame's worth of stall.
static void BM_PaintAllSprites(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& recipe : Orvik::Scenes::Art::SpriteRecipes()) benchmark::DoNotOptimize(recipe.paint());
}
BENCHMARK(BM_PaintAllSprites)->Unit(benchmark::kMillisecond);

// The largest 9-slice picture, and the one most menus open with.
static void BM_PaintWindowPanel(benchmark::State& state) {
    const Orvik::Scenes::Art::SpriteRecipe* panel = nullptr;
    for (const auto& recipe : Orvik::Scenes::Art::SpriteRecipes())
        if (recipe.name == Orvik::Scenes::Sprites::WINDOW_PANEL) panel = &recipe;
    if (!panel) {
        state.SkipWithError("no window panel");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(panel->paint());
}
BENCHMARK(BM_PaintWindowPanel)->Unit(benchmark::kMillisecond);
