/*
 * Builds two binary tables from plain rows. Each function first lists the columns as type and
 * name, then adds one row of cells per record and returns the writer's bytes. A cell carries no
 * column name, so cells and columns pair by position alone: a change to one list needs the same
 * change in the other.
 */
#include "support/InterfaceTables.h"

#include "support/TblWriter.h"

namespace fixture {

std::vector<uint8_t> IndunUiTable(const std::vector<IndunUiRow>& rows) {
    std::vector<TblColumn> cols = {{5, "nID"}, {3, "a"}, {3, "control"}, {1, "group"}, {7, "pic"}, {3, "groupNo"}};
    for (int i = 0; i < 5; ++i) cols.push_back({7, "text"});
    for (const char* n : {"entryItem", "secondItem", "dungeon", "warpFee"}) cols.push_back({5, n});
    for (const char* n : {"theme", "stage", "x", "y", "entryPage"}) cols.push_back({3, n});
    cols.push_back({4, "entryKind"});
    cols.push_back({3, "entryCount"});
    cols.push_back({7, "text65"});
    cols.push_back({7, "text69"});
    TblWriter w(cols);
    for (const IndunUiRow& r : rows) {
        std::vector<TblCell> cells = {int64_t{r.id}, int64_t{0}, int64_t{r.control}, int64_t{r.group}, r.picture,
                                      int64_t{r.groupNo}};
        for (const std::string& t : r.texts) cells.push_back(t);
        // Same order as the columns from entryItem to entryCount. With these eleven a row has 22
        // cells for 24 columns; text65 and text69 get none here.
        for (int64_t v : {int64_t{r.entryItem}, int64_t{r.secondItem}, int64_t{r.dungeon}, int64_t{r.warpFee},
                          int64_t{r.warpTheme}, int64_t{r.warpStage}, int64_t{r.warpX}, int64_t{r.warpY},
                          int64_t{r.entryPage}, int64_t{r.entryKind}, int64_t{r.entryCount}})
            cells.push_back(v);
        w.Row(cells);
    }
    return w.Bytes();
}

std::vector<uint8_t> ListQuestTable(const std::vector<ListQuestRow>& rows) {
    // 104 bytes: id, flag, nine settings, six spare bytes, name, a byte, four descriptions, the
    // goal, a byte, four further texts, an unread text, four numbers, a number, the goal kind,
    // 26 spare bytes.
    std::vector<TblColumn> cols = {{4, "nID"}, {2, "enabled"}};
    for (int i = 0; i < 9; ++i) cols.push_back({2, "setting"});
    // Type 4 takes two bytes and type 2 one, so three columns make the six spare bytes. The 9 and
    // 38 columns of these types fill 56 of the 104 bytes.
    for (int i = 0; i < 3; ++i) cols.push_back({4, "spare"});
    cols.push_back({7, "name"});
    cols.push_back({2, "spare"});
    for (int i = 0; i < 4; ++i) cols.push_back({7, "desc"});
    cols.push_back({7, "goal"});
    cols.push_back({2, "spare"});
    for (int i = 0; i < 5; ++i) cols.push_back({7, "more"});
    for (int i = 0; i < 5; ++i) cols.push_back({4, "value"});
    cols.push_back({5, "goalKind"});
    for (int i = 0; i < 26; ++i) cols.push_back({2, "spare"});
    TblWriter w(cols);
    for (const ListQuestRow& r : rows) {
        std::vector<TblCell> cells;
        cells.reserve(cols.size());
        cells.insert(cells.end(), {int64_t{r.id}, int64_t{r.enabled}});
        for (uint8_t s : r.settings) cells.push_back(int64_t{s});
        for (int i = 0; i < 3; ++i) cells.push_back(int64_t{0});
        cells.push_back(r.name);
        cells.push_back(int64_t{0});
        for (const std::string& d : r.desc) cells.push_back(d);
        cells.push_back(r.goal);
        cells.push_back(int64_t{0});
        for (const std::string& m : r.more) cells.push_back(m);
        // Holds the place of the unread fifth text; without it the numbers after it would each
        // move one column forward.
        cells.push_back(std::string());
        for (uint16_t v : r.values) cells.push_back(int64_t{v});
        cells.push_back(int64_t{r.value});
        cells.push_back(int64_t{r.goalKind});
        // 33 cells for 59 columns: the row ends at the goal kind, and the 26 spare columns after
        // it get no cell here.
        w.Row(std::move(cells));
    }
    return w.Bytes();
}

}  // namespace fixture
