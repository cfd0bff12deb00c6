#pragma once
// Counts the allocations this benchmark program makes (operator new replaced
// once for the whole program), so a benchmark can report how many one call or
// one frame makes.

namespace BenchSupport {

// Allocations made by this program so far.
long Allocations();

}  // namespace BenchSupport
