// A quick slot whose stack was used up: its entries move to another stack of the same item in
// the same page, or are cleared, and the field server is told (request 168).
#include "core/CLog.h"
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"
#include "ui/QuickSlotEntry.h"

namespace {

constexpr int kStackPages = 5, kStackSlots = 72;

void StackSend168(int row, int column, int32_t id, int page, int index, bool riding) {
    PKT_CS_168 r;
    r.Init();
    r.Set<int16_t>(12, static_cast<int16_t>(row));
    r.Set<int16_t>(14, static_cast<int16_t>(column));
    r.Set<int32_t>(16, id);
    r.Set<int16_t>(20, static_cast<int16_t>(page));
    r.Set<int16_t>(22, static_cast<int16_t>(index));
    r.Set<uint8_t>(24, riding ? 1 : 0);
    for (int k = 25; k < 28; ++k) r.Set<uint8_t>(k, 0);
    g_FieldServer.Send(r.Data(), PKT_CS_168::kSize);
}

}  // namespace

void MyStage::RepointQuickSlots(int row, int column) {
    if (row < 0 || row >= kQuickSlotRows || column < 0 || column >= kQuickSlotsPerRow) return;
    QuickSlotEntry& used = g_QuickSlots[row][column];
    const int32_t id = used.nID;
    const int page = used.nPage, oldIndex = used.nIndex;
    if (page < 1 || page > kStackPages || oldIndex < 0 || oldIndex >= kStackSlots) {
        g_Log.Write("quick slot %d/%d not moved: page %d slot %d", row, column, page, oldIndex);
        return;
    }
    int next = -1;
    for (int s = 0; s < kStackSlots && next < 0; ++s)
        if (s != oldIndex && g_MyInfoState.m_aInven[page - 1][s].nItemID == id) next = s;
    const bool riding = g_MyStage.IsRidingPet();
    for (auto& bar : g_QuickSlots)
        for (QuickSlotEntry& e : bar) {
            if (&e == &used || e.nID != id || e.nPage != page || e.nIndex != oldIndex) continue;
            if (next >= 0) e.nIndex = static_cast<int16_t>(next);
            else e.Reset();
        }
    if (next >= 0) {
        StackSend168(row, column, id, page, next, riding);
        used.nIndex = static_cast<int16_t>(next);
    } else {
        used.Reset();
        StackSend168(row, column, -1, -1, -1, riding);
    }
}
