#pragma once
// The property data file: a record count, then per record five leading values and the rates of
// levels 1-10 (in 1/10000).
#include <array>
#include <cstdint>
#include <vector>

namespace fixture {

using PropertyRates = std::array<uint32_t, 10>;

// count is the record count the file claims; by default the number of rows written.
std::vector<uint8_t> PropertyRateFile(const std::vector<PropertyRates>& rows, int64_t count = -1);
// Ten rows with the same rate at every level.
std::vector<PropertyRates> UniformPropertyRates(uint32_t rate);

}  // namespace fixture
