/*
 * Serialises rate rows into an in-memory property file and makes uniform rows to feed it.
 */
#include "support/PropertyRateWriter.h"

#include "platform/ByteReader.h"

namespace fixture {

std::vector<uint8_t> PropertyRateFile(const std::vector<PropertyRates>& rows, int64_t count) {
    vd::ByteWriter w;
    w.U32(static_cast<uint32_t>(count < 0 ? static_cast<int64_t>(rows.size()) : count));
    uint32_t index = 0;
    for (const PropertyRates& row : rows) {
        // The five leading values all repeat the row index, so row 2 starts with five 2s.
        for (int i = 0; i < 5; ++i) w.U32(index);
        for (uint32_t rate : row) w.U32(rate);
        ++index;
    }
    return w.Bytes();
}

std::vector<PropertyRates> UniformPropertyRates(uint32_t rate) {
    PropertyRates row;
    row.fill(rate);
    return std::vector<PropertyRates>(10, row);
}

}  // namespace fixture
