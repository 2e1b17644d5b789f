#pragma once
// Writers of the player state list (message 545) with its 156-byte entries, and of the
// skill-state messages a player record's replay builds, laid out by hand from their byte
// positions so that a test compares the client's records with them byte for byte.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "stage/PlayerAppearanceRules.h"

namespace fixture {

// An entry holding the record's defaults (player id -1, balloon item -1, VLM avatar and soul
// items -1, weapon accessory -1, job and attribute 69 255, show weapon accessory 1,
// attributes 71 and 72 255, player value P -1, title -1; the rest 0).
PlayerStateEntry DefaultPlayerStateEntry(int32_t id);
// Message 545 as received: header, the count at 12, then the entries; `bytes` cuts or pads
// the whole packet to that length (0: exactly the entries).
std::vector<uint8_t> PlayerStateMessage(int32_t count, const std::vector<PlayerStateEntry>& entries,
                                        size_t bytes = 0);

// A field placed in a message body: offset, width (1, 2 or 4 bytes) and value.
struct MessageField {
    size_t offset;
    int width;
    int64_t value;
};
// A message of that id, length and check word: magic 0x0105, id, length, check, sequence 0,
// the fields, zeros elsewhere.
std::vector<uint8_t> SkillStateMessage(uint16_t id, uint16_t length, uint16_t check,
                                       std::initializer_list<MessageField> fields);

}  // namespace fixture
