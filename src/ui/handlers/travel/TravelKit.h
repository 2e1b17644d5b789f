#pragma once
// What the travel, trade and confirmation handlers share.
#include <cstdint>

namespace travel {

// The local player hosts, or sits as a guest in, a messenger chat room.
bool InChatRoom();
// A text of the string table bounded into a fixed field of the client code page: cut at a
// character boundary, terminated, the rest zero.
void PutNarrow(uint8_t* field, int bytes, const char16_t* text);
// A coordinate taken to one decimal (add 0.05, cut) then cut to an integer.
int32_t TenthTruncated(double v);

}  // namespace travel
