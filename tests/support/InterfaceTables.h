#pragma once
// Writers of the two interface tables the start-up builders read: the instance UI table
// (tb_IndunUiInfo.tbl) and the quest list table (tb_ListQuest.tbl), from readable rows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct IndunUiRow {
    int id = 0, control = 0, group = 0, groupNo = 0;
    std::string picture;
    // What the entry dialog shows and does with the entry.
    std::array<std::string, 5> texts;
    int32_t entryItem = -1, secondItem = -1, dungeon = 0, warpFee = 0;
    int warpTheme = 0, warpStage = 0, warpX = 0, warpY = 0, entryPage = 0, entryKind = 0, entryCount = 0;
};
std::vector<uint8_t> IndunUiTable(const std::vector<IndunUiRow>& rows);

struct ListQuestRow {
    int id = 0;
    int enabled = 1;
    std::array<uint8_t, 9> settings{};
    std::array<uint16_t, 4> values{};
    uint16_t value = 0;
    std::string name;
    std::array<std::string, 4> desc;
    std::string goal;
    int32_t goalKind = 0;
    std::array<std::string, 4> more;
};
std::vector<uint8_t> ListQuestTable(const std::vector<ListQuestRow>& rows);

}  // namespace fixture
