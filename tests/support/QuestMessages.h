#pragma once
// Writers of the quest messages the field server sends (quest list 121, quest update 128, the
// quest item window 634, a player's whereabouts 700) and of the viewed-quest (.oqd) file.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

// One 16-byte quest record of messages 121 and 128.
struct QuestRecordSpec {
    int32_t kills = 0;
    int32_t info = 0;
    int16_t questId = 0;
    uint8_t state = 0;
    int8_t met = 0;  // NPCs met
};

// The body of message 121 (2,240 bytes after the header): up to 14 records, then the state
// block filled with `fill` and the given (position, character) pairs written over it.
std::vector<uint8_t> QuestListBody(const std::vector<QuestRecordSpec>& records,
                                   const std::vector<std::pair<int, char>>& stateChars = {}, char fill = '0');
// The body of message 128 (16 bytes).
std::vector<uint8_t> QuestUpdateBody(const QuestRecordSpec& record);
// The body of message 700 (32 bytes): the name in the code page at 12 (20 bytes), then the
// value, the map group and the sub-map.
std::vector<uint8_t> PlayerLocationBody(const std::string& name, int32_t value, int32_t group, int32_t subMap);
// The state character of a quest pair: "0" + 10 x high + low.
char QuestStateChar(int high, int low);

// An .oqd file of these indexes, in the given order, with `tail` extra bytes of a cut index.
std::vector<uint8_t> ViewedQuestFile(const std::vector<int32_t>& indexes, int tail = 0);

}  // namespace fixture
