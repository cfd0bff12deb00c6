// The benchmark program's entry: Google Benchmark's own, then a failure exit
// when any benchmark broke its budget.
#include <cstdio>

#include "Budgets.h"

namespace {
bool failed = false;
}  // namespace

void BenchSupport::FailBudget(benchmark::State& state, const std::string& reason) {
    failed = true;
    state.SkipWithError(reason.c_str());
}

bool BenchSupport::AnyBudgetFailed() { return failed; }

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (BenchSupport::AnyBudgetFailed()) {
        std::fputs("orvik_bench: a budget was broken (see the lines marked ERROR above)\n", stderr);
        return 1;
    }
    return 0;
}
