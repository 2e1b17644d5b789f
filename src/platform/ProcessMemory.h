#pragma once
// Memory counters of the own process.
#include <cstdint>
#include <optional>

namespace plat::sys {

// The committed private memory of the process in bytes (what Windows calls its page-file
// usage): resident anonymous memory plus what is swapped out.
uint64_t ProcessPrivateBytes();
// Fixes the value returned above (tests); nullopt returns to the real counter.
void OverrideProcessPrivateBytes(std::optional<uint64_t> bytes);

}  // namespace plat::sys
