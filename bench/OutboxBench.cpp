// An analytics record appended by the game's thread while the uploader's
// thread takes batches out of the same outbox (reading, rewriting and
// flushing the file each time), beside the floor: the same append with no
// other thread. The counters give each append's mean and worst wall time;
// the worst is what a frame would feel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Global/Analytics/Outbox.h"
#include "engine/Runtime.h"

namespace {

using Orvik::Global::Analytics::Outbox;

const nlohmann::ordered_json RECORD = {
    {"call", "event"},
    {"name", "level_win"},
    {"params", {{{"key", "level"}, {"type", "int"}, {"value", 3}}, {{"key", "stars"}, {"type", "int"}, {"value", 2}}}}};

std::filesystem::path Folder() {
    std::random_device entropy;
    auto folder = std::filesystem::temp_directory_path() / ("orvik-outbox-bench-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder);
    return folder;
}

void Run(benchmark::State& state, bool uploading) {
    const auto folder = Folder();
    {
        Engine::Runtime runtime({.dataFolder = folder});
        // No cap in the way: the floor must not rewrite the file either.
        Outbox outbox(folder / "stats.jsonl", true, 1000000);
        for (int i = 0; i < 900; ++i) outbox.Append(RECORD);
        std::atomic<bool> running{uploading};
        std::thread uploader([&] {
            while (running) {
                std::vector<std::string> ids;
                for (const auto& record : outbox.Oldest(20)) ids.push_back(record["id"]);
                outbox.Remove(ids);
            }
        });
        double worst = 0, total = 0;
        long appends = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            outbox.Append(RECORD);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, ms);
            total += ms;
            ++appends;
            // A frame's worth of other work between two records.
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            state.ResumeTiming();
        }
        running = false;
        uploader.join();
        state.counters["mean_ms"] = appends ? total / static_cast<double>(appends) : 0;
        state.counters["worst_ms"] = worst;
    }
    std::filesystem::remove_all(folder);
}

void BM_OutboxAppendAlone(benchmark::State& state) { Run(state, false); }
void BM_OutboxAppendBesideUploader(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_OutboxAppendAlone)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutboxAppendBesideUploader)->Iterations(300)->Unit(benchmark::kMicrosecond);
