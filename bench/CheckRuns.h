#pragma once
// The fixed repetition count of a benchmark that sets its own, or one in a run that only checks
// that the benchmarks run (scripts/bench-check sets VD_BENCH_ONE_RUN=1): no figure is read there.
#include <cstdlib>
#include <string_view>

namespace benchcheck {

inline int FixedIterations(int n) {
    const char* one = std::getenv("VD_BENCH_ONE_RUN");
    return one && std::string_view(one) == "1" ? 1 : n;
}

}  // namespace benchcheck
