/*
 * Builds quest message bodies and the viewed-quest file as plain byte vectors that a test can feed
 * to a reader. Each builder sizes its vector first, and the small writers then copy values to
 * fixed offsets in the machine's own byte order.
 */
#include "support/QuestMessages.h"

#include <cstring>

namespace fixture {

namespace {
// Does not check bounds: the caller must have sized b to at least at + 4 bytes.
void Put32(std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

// A record at `at` of a body (offsets of the body count from the packet's byte 12).
void PutRecord(std::vector<uint8_t>& b, size_t at, const QuestRecordSpec& r) {
    Put32(b, at, r.kills);
    Put32(b, at + 4, 0x5A5A5A5A);  // never read
    Put32(b, at + 8, r.info);
    std::memcpy(b.data() + at + 12, &r.questId, 2);
    b[at + 14] = r.state;
    b[at + 15] = static_cast<uint8_t>(r.met);
}
}  // namespace

// High 1 and low 2 give '0' + 12, which is '<', so the result is often no digit.
char QuestStateChar(int high, int low) { return static_cast<char>('0' + 10 * high + low); }

std::vector<uint8_t> QuestListBody(const std::vector<QuestRecordSpec>& records,
                                   const std::vector<std::pair<int, char>>& stateChars, char fill) {
    std::vector<uint8_t> b(2240, 0);
    // Fourteen records of 16 bytes end at 224; bytes 224 to 239 stay zero before the state block
    // at 240.
    for (size_t i = 0; i < records.size() && i < 14; ++i) PutRecord(b, i * 16, records[i]);
    std::memset(b.data() + 240, static_cast<uint8_t>(fill), 2000);
    for (const auto& [position, c] : stateChars)
        if (position >= 0 && position < 2000) b[240 + static_cast<size_t>(position)] = static_cast<uint8_t>(c);
    return b;
}

std::vector<uint8_t> QuestUpdateBody(const QuestRecordSpec& record) {
    std::vector<uint8_t> b(16, 0);
    PutRecord(b, 0, record);
    return b;
}

std::vector<uint8_t> PlayerLocationBody(const std::string& name, int32_t value, int32_t group, int32_t subMap) {
    std::vector<uint8_t> b(32, 0);
    // A name of 20 bytes or more fills the field with no terminator; a shorter one is followed by
    // zeros.
    std::memcpy(b.data(), name.data(), name.size() < 20 ? name.size() : 20);
    Put32(b, 20, value);
    Put32(b, 24, group);
    Put32(b, 28, subMap);
    return b;
}

std::vector<uint8_t> ViewedQuestFile(const std::vector<int32_t>& indexes, int tail) {
    // The tail keeps the 0xEE filler: two indexes with a tail of 3 give 11 bytes.
    std::vector<uint8_t> b(indexes.size() * 4 + static_cast<size_t>(tail), 0xEE);
    for (size_t i = 0; i < indexes.size(); ++i) Put32(b, i * 4, indexes[i]);
    return b;
}

}  // namespace fixture
