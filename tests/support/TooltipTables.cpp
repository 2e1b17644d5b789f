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

std::vector<uint8_t> SetValueTableBytes(const std::vector<SetValueRow>& rows) {
    TblWriter w({{3, "nID"}, {3, "pieces"}, {1, "kind"}, {5, "value"}, {7, "name"}, {7, "text13"}, {7, "text17"}});
    for (const SetValueRow& r : rows)
        w.Row({int64_t{r.set}, int64_t{r.pieces}, int64_t{r.kind}, int64_t{r.value}, r.name, std::string(), std::string()});
    return w.Bytes();
}

std::vector<uint8_t> GiftPocketTableBytes(const std::vector<GiftRow>& rows) {
    TblWriter w({{5, "nID"}, {5, "pocket"}, {5, "item"}, {1, "count"}, {5, "duration"}, {5, "extra"}, {5, "e1"},
                 {5, "e2"}, {5, "e3"}, {7, "text"}});
    for (const GiftRow& r : rows)
        w.Row({int64_t{r.row}, int64_t{r.pocket}, int64_t{r.item}, int64_t{r.count}, int64_t{r.duration},
               int64_t{r.extra}, int64_t{0}, int64_t{0}, int64_t{0}, std::string()});
    return w.Bytes();
}

ScopedTooltipTables::ScopedTooltipTables(const std::vector<SetPieceRow>& pieces, const std::vector<SetValueRow>& values,
                                         const std::vector<GiftRow>& gifts)
    : m_pPrevPieces(g_pSetequipitemTbl), m_pPrevValues(g_pSetequipitemTblValue), m_pPrevGifts(g_pGiftPocketTbl) {
    try {
        m_dir.Write("zKorea/Chart/tb_SetEquipItem.tbl", SetPieceTableBytes(pieces));
        m_dir.Write("zKorea/Chart/tb_SetEquipItemValue.tbl", SetValueTableBytes(values));
        m_dir.Write("zKorea/Chart/tb_GiftPocket.tbl", GiftPocketTableBytes(gifts));
    } catch (...) {
        return;
    }
    LoadFromFixtureFolder(m_dir.Path(), [this] {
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
    g_pSetequipitemTbl = m_pPieces;
    g_pSetequipitemTblValue = m_pValues;
    g_pGiftPocketTbl = m_pGifts;
}

ScopedTooltipTables::~ScopedTooltipTables() {
    if (g_pSetequipitemTbl == m_pPieces) g_pSetequipitemTbl = m_pPrevPieces;
    if (g_pSetequipitemTblValue == m_pValues) g_pSetequipitemTblValue = m_pPrevValues;
    if (g_pGiftPocketTbl == m_pGifts) g_pGiftPocketTbl = m_pPrevGifts;
    delete m_pPieces;
    delete m_pValues;
    delete m_pGifts;
}

}  // namespace fixture
