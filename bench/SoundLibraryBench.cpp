#include <benchmark/benchmark.h>

#include "Scenes/MusicTrack.h"
#include "Scenes/SoundEffects.h"
#include "Scenes/SoundLibrary.h"

// Every clip is synthesised at start-up; the whole library should take well
// under a second on a release build.
static void BM_SoundLibraryBuild(benchmark::State& state) {
    for (auto _ : state) {
        Orvik::Scenes::SoundLibrary library;
        benchmark::DoNotOptimize(library.Get(Orvik::Scenes::SoundLibrary::MUSIC));
    }
}
BENCHMARK(BM_SoundLibraryBuild)->Unit(benchmark::kMillisecond);

// The music is most of that time.
static void BM_MusicTrackBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Orvik::Scenes::MusicTrack::Build());
}
BENCHMARK(BM_MusicTrackBuild)->Unit(benchmark::kMillisecond);

static void BM_GoldVictoryBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Orvik::Scenes::SoundEffects::GoldVictory());
}
BENCHMARK(BM_GoldVictoryBuild)->Unit(benchmark::kMillisecond);
