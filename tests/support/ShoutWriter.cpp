/*
 * Copies the shout's fields into a zeroed buffer at their message offsets, cutting overlong
 * strings.
 */
#include "support/ShoutWriter.h"

#include <algorithm>
#include <cstring>

namespace fixture {

namespace {

// messageAt counts from the message's start, so the 12 header bytes come off: 234 lands at index
// 222.
void PutShoutWriter(std::vector<uint8_t>& body, int messageAt, const void* data, size_t size) {
    std::memcpy(body.data() + messageAt - 12, data, size);
}

}  // namespace

std::vector<uint8_t> ShoutWriter::Body() const {
    std::vector<uint8_t> b(428, 0);
    PutShoutWriter(b, 12, &channel, 1);
    // At most 19 bytes, leaving a zero before the text at 33.
    PutShoutWriter(b, 13, name.data(), std::min<size_t>(name.size(), 19));
    PutShoutWriter(b, 33, text.data(), std::min<size_t>(text.size(), 199));
    PutShoutWriter(b, 234, &style, 2);
    PutShoutWriter(b, 236, worn, sizeof worn);
    PutShoutWriter(b, 284, &avatar, 4);
    PutShoutWriter(b, 288, &item, 4);
    PutShoutWriter(b, 384 + 4 * 5, &alternativeItem, 4);
    return b;
}

}  // namespace fixture
