#include "protocol/QuickSlotLayout.h"

#include <cstring>

#include "core/CLog.h"
#include "features/CVLMSoulPanel.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"

namespace {

constexpr int kEntries = kQuickSlotRows * kQuickSlotsPerRow;
constexpr int kQuickSlotEntryOffset = 12, kQuickSlotEntryBytes = 8, kTargetOffset = 204;
constexpr int32_t kSkillLast = 90000;

using Table = QuickSlotEntry[kQuickSlotRows][kQuickSlotsPerRow];

// The item ids whose entries follow the inventory: the one item of the entry's index on the
// page that holds the range.
bool FollowsInventory(int32_t id) { return (id >= 7810000 && id <= 7909999) || (id >= 8800001 && id <= 8909999); }

void Normalise(QuickSlotEntry& e, int row, int column) {
    if (e.nID >= 1 && e.nID <= kSkillLast) return;
    if (!FollowsInventory(e.nID)) return;
    const int page = MyInfoState::PageOfItemId(e.nID);
    if (page < 1 || page > MyInfoState::kInvenPages || e.nIndex < 0 || e.nIndex >= MyInfoState::kInvenSlots) {
        // A place outside the pages holds no item: the entry is emptied rather than read there.
        g_Log.Write("quick slot %d/%d of message 169 emptied: item %d at page %d index %d", row, column, e.nID, page,
                    e.nIndex);
        e.Reset();
        return;
    }
    const int32_t held = g_MyInfoState.m_aInven[page - 1][e.nIndex].nItemID;
    if (held <= 0)
        e.Reset();
    else
        e.nID = held;
}

void Copy(const uint8_t* p, Table& table) {
    for (int i = 0; i < kEntries; ++i)
        std::memcpy(&table[i / kQuickSlotsPerRow][i % kQuickSlotsPerRow], p + kQuickSlotEntryOffset + kQuickSlotEntryBytes * i,
                    kQuickSlotEntryBytes);
}

}  // namespace

void NormaliseQuickSlots(Table& table) {
    for (int r = 0; r < kQuickSlotRows; ++r)
        for (int c = 0; c < kQuickSlotsPerRow; ++c) Normalise(table[r][c], r, c);
}

void OnQuickSlotLayout(const void* record) {
    const uint8_t* p = static_cast<const uint8_t*>(record);
    if (p[kTargetOffset] == 0) {
        Copy(p, g_QuickSlots);
        NormaliseQuickSlots(g_QuickSlots);
    } else {
        Copy(p, g_QuickSlotsSecond);
        // The active table takes the entries as they came: only the stored one is checked.
        if (g_pMyPlayer && g_MyInfoState.m_bAltSkillSet && g_VLMSoulPanel.m_bPickOpen) Copy(p, g_QuickSlots);
        NormaliseQuickSlots(g_QuickSlotsSecond);
    }
    // The bars draw from the active table each frame: nothing more to refresh.
}
