#include "stage/PlayerRecordLayouts.h"

#include <cstring>

#include "core/TextUtil.h"

void ReadRecordText(const uint8_t* field, size_t width, char16_t* out, size_t outUnits) {
    if (!out || outUnits == 0) return;
    out[0] = 0;
    if (!field || width == 0) return;
    // The field is copied with a terminator of its own: a text that fills its field has none.
    char narrow[257];
    const size_t n = width < sizeof narrow - 1 ? width : sizeof narrow - 1;
    std::memcpy(narrow, field, n);
    narrow[n] = 0;
    const size_t cap = outUnits < 257 ? outUnits : 257;
    AnsiToWide(out, narrow, g_nCodePage, static_cast<int>(cap));
}
