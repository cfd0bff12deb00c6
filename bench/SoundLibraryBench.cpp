#include <benchmark/benchmark.h>

#include <vector>

#include "Scenes/SoundLibrary.h"

// Making every effect: what a backend that plays them all pays, spread over
// their first plays (the library itself makes nothing until asked; the music
// is made as it plays, below).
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

// Ten seconds of the music, read as the window's sound card reads it (1024
// frames a block): what making it as it plays costs a second, times ten.
static void BM_MusicStreamTenSeconds(benchmark::State& state) {
    const Engine::ClipRef music = Orvik::Scenes::SoundLibrary::Shared().Get(Orvik::Scenes::SoundLibrary::MUSIC);
    std::vector<float> block(2 * 1024);
    for (auto _ : state) {
        auto stream = music->OpenStream();
        for (int read = 0; read < 10 * 44100; read += 1024) stream->Read(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MusicStreamTenSeconds)->Unit(benchmark::kMillisecond);

// The largest effect.
static void MakeOne(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        Orvik::Scenes::SoundLibrary library;
        benchmark::DoNotOptimize(library.Get(name)->Samples().data());
    }
}
BENCHMARK_CAPTURE(MakeOne, gold, Orvik::Scenes::SoundLibrary::GOLD_VICTORY)
    ->Name("BM_GoldVictoryMake")
    ->Unit(benchmark::kMillisecond);
