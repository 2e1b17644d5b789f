/*
 * Builds player state entries and whole messages as raw bytes, header included, so offsets here
 * count from the start of the packet. One helper places the integers, and PlayerStateMessage
 * copies finished entries behind the count.
 */
#include "support/PlayerStateWriter.h"

#include <algorithm>
#include <cstring>

namespace fixture {

namespace {

// Writes the low bytes first whatever the host's order: 545 (0x0221) in two bytes becomes 0x21,
// 0x02. Bytes past the end are dropped silently, which lets a message be cut short even inside its
// header. The width must not exceed 8.
void PutPlayerStateWriter(std::vector<uint8_t>& out, size_t offset, int width, int64_t value) {
    for (int i = 0; i < width && offset + static_cast<size_t>(i) < out.size(); ++i)
        out[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
}

}  // namespace

// The defaults go in by byte position and are then copied over the struct, so they do not depend
// on its member names.
PlayerStateEntry DefaultPlayerStateEntry(int32_t id) {
    std::vector<uint8_t> b(sizeof(PlayerStateEntry), 0);
    PutPlayerStateWriter(b, 0, 4, id);
    PutPlayerStateWriter(b, 36, 4, -1);
    PutPlayerStateWriter(b, 64, 4, -1);
    PutPlayerStateWriter(b, 68, 4, -1);
    PutPlayerStateWriter(b, 108, 4, -1);
    PutPlayerStateWriter(b, 114, 1, 255);
    PutPlayerStateWriter(b, 115, 1, 255);
    PutPlayerStateWriter(b, 116, 1, 1);
    PutPlayerStateWriter(b, 117, 1, 255);
    PutPlayerStateWriter(b, 118, 1, 255);
    PutPlayerStateWriter(b, 124, 4, -1);
    PutPlayerStateWriter(b, 152, 4, -1);
    PlayerStateEntry e;
    std::memcpy(&e, b.data(), sizeof e);
    return e;
}

std::vector<uint8_t> PlayerStateMessage(int32_t count, const std::vector<PlayerStateEntry>& entries, size_t bytes) {
    const size_t whole = 16 + entries.size() * sizeof(PlayerStateEntry);
    std::vector<uint8_t> out(bytes ? bytes : whole, 0);
    PutPlayerStateWriter(out, 0, 2, 0x0105);
    PutPlayerStateWriter(out, 2, 2, 545);
    PutPlayerStateWriter(out, 4, 2, static_cast<int64_t>(out.size()));
    // The check word is magic plus id plus length, kept to 16 bits: two entries give 261 + 545 +
    // 328 = 1134.
    PutPlayerStateWriter(out, 6, 2, 0x0105 + 545 + static_cast<int64_t>(out.size()));
    PutPlayerStateWriter(out, 12, 4, count);
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t at = 16 + i * sizeof(PlayerStateEntry);
        // Without this stop the unsigned subtraction below would wrap. With a length of 200, the
        // second entry starts at 172 and 28 of its bytes are copied.
        if (at >= out.size()) break;
        const size_t n = std::min(sizeof(PlayerStateEntry), out.size() - at);
        std::memcpy(out.data() + at, &entries[i], n);
    }
    return out;
}

// The check word is the caller's and is not computed. Fields go in last, so one placed over the
// header replaces it, and where two overlap the later wins.
std::vector<uint8_t> SkillStateMessage(uint16_t id, uint16_t length, uint16_t check,
                                       std::initializer_list<MessageField> fields) {
    std::vector<uint8_t> out(length, 0);
    PutPlayerStateWriter(out, 0, 2, 0x0105);
    PutPlayerStateWriter(out, 2, 2, id);
    PutPlayerStateWriter(out, 4, 2, length);
    PutPlayerStateWriter(out, 6, 2, check);
    for (const MessageField& f : fields) PutPlayerStateWriter(out, f.offset, f.width, f.value);
    return out;
}

}  // namespace fixture
