#pragma once
// The guild war's enemy name lists as field message 304 carries them, and the same lists put
// straight into the player state for tests of the code that asks about enemies.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct WarNames {
    int32_t flag = 1;
    int32_t countA = 0, countB = 0;
    std::vector<std::string> a, b;  // narrow names, each cut to its 20 bytes
};
// The body of message 304 (2424 bytes with the header).
std::vector<uint8_t> WarNamesBody(const WarNames& w);
// List A of these names with the war flag set; no names clears the flag and the lists.
void SetGuildWarEnemies(const std::vector<std::string>& names);

}  // namespace fixture
