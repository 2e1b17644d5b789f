/*
 * Writes the set-piece, set-value and gift-pocket tables and provides sample rows and texts for
 * them. The scoped object saves three global pointers, writes the three files to its folder, loads
 * a table from each, and installs the results. Its destructor restores the globals before it frees
 * the tables. Each table can fail to load on its own, while a failed write stops the whole set-up.
 */
#include "support/TooltipTables.h"

#include "support/FixtureCharts.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<uint8_t> SetPieceTableBytes(const std::vector<SetPieceRow>& rows) {
    TblWriter w({{3, "nID"}, {1, "slot"}, {5, "item"}});
    for (const SetPieceRow& r : rows) w.Row({int64_t{r.row}, int64_t{r.slot}, int64_t{r.item}});
    return w.Bytes();
}

// Cells must follow the column order. The two further texts have no field in SetValueRow and are
// written empty.
std::vector<uint8_t> SetValueTableBytes(const std::vector<SetValueRow>& rows) {
    TblWriter w({{3, "nID"}, {3, "pieces"}, {1, "kind"}, {5, "value"}, {7, "name"}, {7, "text13"}, {7, "text17"}});
    for (const SetValueRow& r : rows)
        w.Row({int64_t{r.set}, int64_t{r.pieces}, int64_t{r.kind}, int64_t{r.value}, r.name, std::string(), std::string()});
    return w.Bytes();
}

std::vector<uint8_t> GiftPocketTableBytes(const std::vector<GiftRow>& rows) {
    TblWriter w({{5, "nID"}, {5, "pocket"}, {5, "item"}, {1, "count"}, {5, "duration"}, {5, "extra"}, {5, "e1"},
                 {5, "e2"}, {5, "e3"}, {7, "text"}});
    // The row's cells end with three zeros and an empty text for e1, e2, e3 and text, which
    // GiftRow does not carry.
    for (const GiftRow& r : rows)
        w.Row({int64_t{r.row}, int64_t{r.pocket}, int64_t{r.item}, int64_t{r.count}, int64_t{r.duration},
               int64_t{r.extra}, int64_t{0}, int64_t{0}, int64_t{0}, std::string()});
    return w.Bytes();
}

// Pairs of text id and text. The %s and %d marks are filled in later, so their number, order and
// types must stay as the formatting code expects.
std::vector<std::pair<int32_t, std::string>> TooltipSampleTexts() {
    return {
        {110032, "{0xB1A7FF}Hold Ctrl to compare{END}"}, {1074150, "Worn now"}, {1074309, "Sells for %s"},
        {1015530, "Time left: "}, {100053, "%d days "}, {100052, "%d hours "}, {100051, "%d minutes"},
        {1074183, "Cannot be traded"}, {1074577, "Made by %s"}, {1015264, "Set items"},
        {1015267, "2 pieces: %s +%d%s"}, {1015268, "3 pieces: %s +%d%s"}, {1015269, "4 pieces: %s +%d%s"},
        {1180001, "Strength"}, {1180002, "Dexterity"}, {1180011, " points"}, {1074016, "Until %d/%d %02d:%02d"},
        {1074314, "Shops do not buy this"}, {1015340, "Cannot be dropped"}, {1015341, "Locked"},
        {1075013, "Locked until %d/%d %02d:00"}, {1015538, "Socket"}, {1074610, "Goes with"},
        {1015038, "%s cash"}, {100055, "%d points"},
    };
}

std::vector<SetPieceRow> SampleSetPieces() { return {{1, 0, 8010001}, {1, 1, 8110001}}; }
// Set 1 has a name row with pieces 0, then a bonus row for two pieces: kind 1, value 3, no name.
std::vector<SetValueRow> SampleSetValues() { return {{1, 0, 0, 0, "Training set"}, {1, 2, 1, 3, ""}}; }
std::vector<GiftRow> SampleGiftRows() {
    // Both rows share pocket 8800005. The second item's duration is 86400 * 7 = 604800, seven days
    // in seconds; the first has 0.
    return {{1, 8800005, 8800001, 5, 0, 0}, {2, 8800005, 8880011, 50, 86400 * 7, 0}};
}

ScopedTooltipTables::ScopedTooltipTables(const std::vector<SetPieceRow>& pieces, const std::vector<SetValueRow>& values,
                                         const std::vector<GiftRow>& gifts)
    : m_pPrevPieces(g_pSetequipitemTbl), m_pPrevValues(g_pSetequipitemTblValue), m_pPrevGifts(g_pGiftPocketTbl) {
    try {
        m_dir.Write("zKorea/Chart/tb_SetEquipItem.tbl", SetPieceTableBytes(pieces));
        m_dir.Write("zKorea/Chart/tb_SetEquipItemValue.tbl", SetValueTableBytes(values));
        m_dir.Write("zKorea/Chart/tb_GiftPocket.tbl", GiftPocketTableBytes(gifts));
    } catch (...) {
        // If one file cannot be written, nothing is loaded and all three globals keep their
        // earlier tables.
        return;
    }
    LoadFromFixtureFolder(m_dir.Path(), [this] {
        // Taking the pointer by reference lets a failed load null the member itself, so the
        // destructor cannot delete the table twice.
        auto load = [](auto*& table) {
            if (!table->Load()) {
                delete table;
                table = nullptr;
            }
        };
        m_pPieces = new SetequipitemTbl;
        load(m_pPieces);
        m_pValues = new SetequipitemTblValue;
        load(m_pValues);
        m_pGifts = new GiftPocketTbl;
        load(m_pGifts);
    });
    // A table that failed to load makes its global null for the scope, even when the other two
    // work; Loaded() needs all three.
    g_pSetequipitemTbl = m_pPieces;
    g_pSetequipitemTblValue = m_pValues;
    g_pGiftPocketTbl = m_pGifts;
}

ScopedTooltipTables::~ScopedTooltipTables() {
    // Each global is checked separately, so one that other code has replaced meanwhile is left
    // alone. Deleting a null member does nothing.
    if (g_pSetequipitemTbl == m_pPieces) g_pSetequipitemTbl = m_pPrevPieces;
    if (g_pSetequipitemTblValue == m_pValues) g_pSetequipitemTblValue = m_pPrevValues;
    if (g_pGiftPocketTbl == m_pGifts) g_pGiftPocketTbl = m_pPrevGifts;
    delete m_pPieces;
    delete m_pValues;
    delete m_pGifts;
}

}  // namespace fixture
