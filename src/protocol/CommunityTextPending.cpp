// TODO(protocol): replaced by the community replies' text routines.
#include "protocol/CommunityTextPending.h"

#include <cstdio>

namespace {
std::u16string Widen(const char* s) {
    std::u16string w;
    for (; *s; ++s) w.push_back(static_cast<char16_t>(static_cast<unsigned char>(*s)));
    return w;
}
}  // namespace

std::u16string FormatTimeText(const uint8_t* b) {
    if (!b) return {};
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%d/%d", static_cast<int8_t>(b[0]), static_cast<int8_t>(b[1]),
                  static_cast<int8_t>(b[2]), static_cast<int8_t>(b[3]));
    return Widen(buf);
}

std::u16string GetZoneNamePending(int zone) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d", zone);
    return Widen(buf);
}
