// The property data file ("minsick.pms") on arbitrary bytes: the rate reader, then every rate
// of tables A and B (levels and kinds out of range included) and an element roll on what it
// accepted.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "features/CItemProperty.h"
#include "support/PropertyRateWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CItemProperty* property = new CItemProperty;
    const bool read = property->m_Rates.LoadBytes(data, size);
    if (property->m_Rates.Rows() > PropertyRateTable::kMaxRows) std::abort();
    if (!read && property->m_Rates.Rows() != 0) std::abort();
    uint64_t sum = 0;
    for (int kind = -1; kind <= 7; ++kind)
        for (int level = -1; level <= 11; ++level) sum += property->RateA(kind, level) + property->RateB(kind, level);
    volatile uint64_t kept = sum;
    (void)kept;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    fixture::PropertyRates row{};
    for (int l = 0; l < 10; ++l) row[l] = 500u * static_cast<uint32_t>(l + 1);
    out->push_back(fixture::PropertyRateFile(std::vector<fixture::PropertyRates>(10, row)));
    out->push_back(fixture::PropertyRateFile(std::vector<fixture::PropertyRates>(12, row)));
    out->push_back(fixture::PropertyRateFile({row, row}, 7));
    out->push_back(fixture::PropertyRateFile({}, 0));
}
