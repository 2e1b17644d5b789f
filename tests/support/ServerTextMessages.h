#pragma once
// The field server's texts as it sends them: a system notice (17: type byte, 63 bytes of text)
// and an announcement (18: type byte, 127 bytes of text), the text in the client code page.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

std::vector<uint8_t> SystemNoticePacket(uint8_t type, const std::string& text);
std::vector<uint8_t> AnnouncementPacket(uint8_t type, const std::string& text);

}  // namespace fixture
