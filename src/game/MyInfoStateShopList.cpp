// The personal shop: the permit and row items of inventory page 4, the items put up for sale
// with the cells they came from, and the rows of the shop the field server sends.
#include "game/MyInfoState.h"

#include <cstring>

#include "core/CLog.h"
#include "protocol/ConsignmentShopMessages.h"
#include "ui/GameLookups.h"

namespace {

constexpr int kShopPage = 4;

// The first usable slot among those page 4 offers now whose item lies in [lo, hi]; its id,
// or -1.
int32_t FindPageFourItem(const MyInfoState& s, int32_t lo, int32_t hi) {
    int slots = GetInvenSlotCount(kShopPage);
    if (slots > MyInfoState::kInvenSlots) slots = MyInfoState::kInvenSlots;
    const _ITEM_INFO* page = s.m_aInven[kShopPage - 1];
    for (int i = 0; i < slots; ++i)
        if (page[i].byFlag == 0 && page[i].nItemID >= lo && page[i].nItemID <= hi) return page[i].nItemID;
    return -1;
}

}  // namespace

int32_t MyInfoState::GetShopPermitItem() const { return FindPageFourItem(*this, 8996001, 8996999); }
bool MyInfoState::HasShopRowsItem12() const { return FindPageFourItem(*this, 8950201, 8950303) >= 0; }
bool MyInfoState::HasShopRowsItem15() const { return FindPageFourItem(*this, 8950231, 8950233) >= 0; }

void MyInfoState::AddShopItem(const _ITEM_INFO& item) {
    for (_ITEM_INFO& e : m_aShopItem) {
        if (e.nItemID > 0) continue;
        e = item;
        return;
    }
}

int32_t MyInfoState::AddShopSourceCell(int16_t page, int16_t slot) {
    if (!m_bLoaded) return kShopItems;
    for (int i = 0; i < kShopItems; ++i) {
        REC_CELL16& c = m_aShopSourceCell[i];
        if (c.sPage != -1 || c.sSlot != -1) continue;
        c.sPage = page, c.sSlot = slot;
        return i;
    }
    return kShopItems;
}

void MyInfoState::ClearShopItems() {
    for (_ITEM_INFO& e : m_aShopItem) std::memset(static_cast<void*>(&e), 0, sizeof e);
}

void MyInfoState::ClearShopSourceCells() {
    if (!m_bLoaded) return;
    for (REC_CELL16& c : m_aShopSourceCell) c.Init();
}

void MyInfoState::SetShopRow(int32_t row, const int32_t* values) {
    if (!values) return;
    if (row < 0 || row >= kShopRows) {
        g_Log.Write("shop row %d refused: expected 0..%d", row, kShopRows - 1);
        return;
    }
    static_assert(sizeof(REC_128) == 32 * sizeof(int32_t));
    std::memcpy(static_cast<void*>(&m_aRecord128[row]), values, sizeof(REC_128));
    RebuildPShopWindow();
}
