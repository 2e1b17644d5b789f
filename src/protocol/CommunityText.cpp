#include "protocol/CommunityText.h"

#include <cstdio>

std::u16string FormatTimeText(const uint8_t* b) {
    if (!b) return {};
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%d/%d", static_cast<int8_t>(b[0]), static_cast<int8_t>(b[1]),
                  static_cast<int8_t>(b[2]), static_cast<int8_t>(b[3]));
    return std::u16string(buf, buf + std::char_traits<char>::length(buf));
}

std::u16string GetZoneName(int) { return {}; }
