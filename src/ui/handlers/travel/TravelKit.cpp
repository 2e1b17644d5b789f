/*
 * Small helpers for the handlers next door: a chat room check, a bounded text write and a
 * coordinate cut.
 */
#include "ui/handlers/travel/TravelKit.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/CodePage.h"
#include "protocol/MessengerRecords.h"
#include "ui/events/SpecialServer.h"

namespace travel {

bool InChatRoom() { return g_abMessengerStayFlags[0] || g_abMessengerStayFlags[1]; }

void PutNarrow(uint8_t* field, int bytes, const char16_t* text) {
    if (!field || bytes <= 0) return;
    for (int i = 0; i < bytes; ++i) field[i] = 0;
    if (text) WriteMsgText(field, bytes, text, plat::text::kCpAnsi);
}

// For example, 12.97 becomes 13.0 and returns 13, while 12.94 becomes 12.9 and returns 12.
int32_t TenthTruncated(double v) {
    const double tenth = std::floor((v + 0.05) * 10.0) / 10.0;
    // The negated test also catches NaN, which would otherwise reach the cast.
    if (!(tenth > -2147483648.0)) return INT32_MIN;
    if (tenth >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(tenth);
}

}  // namespace travel
