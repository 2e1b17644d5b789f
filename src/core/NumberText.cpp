/*
 * Writes a 64-bit integer as grouped decimal text, collecting the digits backwards and then
 * emitting them forwards through a writer that drops what does not fit.
 */
#include "core/NumberText.h"

void FormatThousands(int64_t value, char16_t* out, size_t cap) {
    if (!out || cap == 0) return;
    char16_t work[32];
    int n = 0;
    // Digits of the magnitude, lowest first, without overflow for the lowest value.
    uint64_t mag = value < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        work[n++] = static_cast<char16_t>(u'0' + mag % 10);
        mag /= 10;
    } while (mag);
    size_t o = 0;
    auto put = [&](char16_t c) {
        if (o + 1 < cap) out[o++] = c;
    };
    if (value < 0) put(u'-');
    for (int j = 0; j < n; ++j) {
        put(work[n - 1 - j]);
        // r counts the digits still to come: 1234567 gets its commas at r = 6 and r = 3.
        int r = n - 1 - j;
        if (r > 0 && r % 3 == 0) put(u',');
    }
    out[o] = 0;
}
