#pragma once
// The records the chat line sends. The field records are rows of the game packet
// table (one initialiser serves them all); the messenger records open with their 16-bit id
// and the messenger connection frames them.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "protocol/MessengerRecords.h"
#include "net/PacketRecords.h"

// Field packet 16: a game-master command, 60 bytes of text in the client code page.
using PKT_GM_COMMAND = GameRecord<16, 72>;
// Field packet 470: the header alone.
using PKT_CS_470 = GameRecord<470, 12>;

constexpr size_t kGmCommandTextAt = 12;
constexpr size_t kGmCommandTextBytes = 60;
constexpr size_t kChatTextAt = 40;
constexpr size_t kChatTextBytes = 200;
