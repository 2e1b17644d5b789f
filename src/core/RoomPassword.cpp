#include "core/RoomPassword.h"

namespace {
// The password field of the room requests holds four bytes; a digit is one byte in every code
// page, so four digits always fit whole.
constexpr int kMaxDigits = 4;
}  // namespace

int CheckRoomPasswordText(const char16_t* text) {
    if (!text || !text[0]) return 0;
    int n = 0;
    for (; text[n]; ++n) {
        if (n >= kMaxDigits || text[n] < u'0' || text[n] > u'9') return 0;
    }
    return 1;
}
