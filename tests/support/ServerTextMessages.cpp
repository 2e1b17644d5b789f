#include "support/ServerTextMessages.h"

#include <algorithm>
#include <cstring>

#include "support/GameFraming.h"

namespace fixture {
namespace {

// The body: the type at 12, the text from 13, cut to leave its terminator.
std::vector<uint8_t> TextPacket(uint16_t id, size_t bodyBytes, uint8_t type, const std::string& text) {
    std::vector<uint8_t> body(bodyBytes, 0);
    body[0] = type;
    std::memcpy(body.data() + 1, text.data(), std::min(text.size(), bodyBytes - 2));
    return GamePacket(id, body);
}

}  // namespace

std::vector<uint8_t> SystemNoticePacket(uint8_t type, const std::string& text) { return TextPacket(17, 64, type, text); }
std::vector<uint8_t> AnnouncementPacket(uint8_t type, const std::string& text) {
    return TextPacket(18, 128, type, text);
}

}  // namespace fixture
