#pragma once
// The body of a shout message (251, 440 bytes with its header) as the field server sends it: the
// speaker's name and text, the balloon style, the speaker's worn items and avatar, and the
// shouted item's id with its alternative id (the sixth of the values at 384).
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct ShoutWriter {
    uint8_t channel = 255;
    std::string name = "Crier";
    std::string text = "hear me";
    int16_t style = 2;
    int32_t worn[12] = {};
    int32_t avatar = 0;
    int32_t item = 0, alternativeItem = 0;

    // The 428 bytes after the header.
    std::vector<uint8_t> Body() const;
};

}  // namespace fixture
