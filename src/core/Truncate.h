#pragma once
#include <cstdint>

// Truncation toward zero as the processor does it: a value out of the 32-bit range (or NaN)
// gives the integer indefinite value INT32_MIN, where a plain cast would be undefined.
inline int32_t TruncToInt32(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// A position written into a 16-bit packet field: truncated to an int, then its low 16 bits.
inline int16_t TruncToInt16(double v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(TruncToInt32(v))));
}
