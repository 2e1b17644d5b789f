// A quick slot whose stack was used up: its entries move to another stack of the same item in
// the same page, or are cleared, and the field server is told (request 168).
#include "core/CLog.h"
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "stage/MyStage.h"
#include "ui/QuickSlotEntry.h"

namespace {

constexpr int kStackPages = 5, kStackSlots = 72;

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
        g_MyInfoState.SendQuickSlotSet(row, column, id, page, next, riding);
        used.nIndex = static_cast<int16_t>(next);
    } else {
        used.Reset();
        g_MyInfoState.SendQuickSlotSet(row, column, -1, -1, -1, riding);
    }
}
