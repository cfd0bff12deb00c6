#include <benchmark/benchmark.h>

#include "Scenes/SoundLibrary.h"

// Making every clip: what a backend that plays them all pays, spread over
// their first plays (the library itself makes nothing until asked).
static void BM_SoundLibraryMakeAll(benchmark::State& state) {
    for (auto _ : state) {
        Orvik::Scenes::SoundLibrary library;
        for (const std::string& name : library.Names()) benchmark::DoNotOptimize(library.Get(name)->Samples().data());
    }
}
BENCHMARK(BM_SoundLibraryMakeAll)->Unit(benchmark::kMillisecond);

// Building the library without making a clip: what a run that plays nothing pays.
static void BM_SoundLibraryBuild(benchmark::State& state) {
    for (auto _ : state) {
        Orvik::Scenes::SoundLibrary library;
        benchmark::DoNotOptimize(library.Get(Orvik::Scenes::SoundLibrary::MUSIC)->Length());
    }
}
BENCHMARK(BM_SoundLibraryBuild)->Unit(benchmark::kMicrosecond);

// The music is most of the making; the victory call is the largest effect.
static void MakeOne(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        Orvik::Scenes::SoundLibrary library;
        benchmark::DoNotOptimize(library.Get(name)->Samples().data());
    }
}
BENCHMARK_CAPTURE(MakeOne, music, Orvik::Scenes::SoundLibrary::MUSIC)->Name("BM_MusicTrackMake")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeOne, gold, Orvik::Scenes::SoundLibrary::GOLD_VICTORY)
    ->Name("BM_GoldVictoryMake")
    ->Unit(benchmark::kMillisecond);
