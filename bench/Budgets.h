#pragma once
// Budgets a benchmark checks: one that is broken fails the whole benchmark
// program (non-zero exit, the reason on its line), so `make bench` stops there
// instead of printing a figure nobody reads.

#include <string>

#include <benchmark/benchmark.h>

namespace BenchSupport {

void FailBudget(benchmark::State& state, const std::string& reason);
bool AnyBudgetFailed();

}  // namespace BenchSupport
