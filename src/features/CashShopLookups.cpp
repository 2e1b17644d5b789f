// What the tooltip, the dialogs and the click handling ask of the shop's lists, storage and
// the player's coupons.
#include <algorithm>

#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "ui/GameLookups.h"

namespace {

constexpr int kPriceLists[] = {1111, 1112, 1113, 1114, 1115, 1116, 1121, 1122, 1123, 1171, 1181, 1182, 1183};
// Differs from the price lists: 1117 and 1152-1156 are searched too, 1181-1183 are not. The order
// settles which list wins when two hold the id on the same row.
constexpr int kListPriceLists[] = {1111, 1112, 1113, 1114, 1115, 1116, 1117, 1121,
                                   1122, 1123, 1171, 1152, 1153, 1154, 1155, 1156};
constexpr int32_t kNoListPrice[] = {8950101, 8950102, 8950103, 8950104, 8950105, 8950106, 8950117,
                                    8950602, 8844018, 8844019, 8844103, 7820501, 7830011};
constexpr int32_t kSpecialAmount[] = {8090141, 8090151, 8090161, 8090171, 8090181, 8090182,
                                      8090183, 8090191, 8090192, 8860111, 8890192};
constexpr int32_t kGiftBlocked[] = {7410023, 8843162, 8990084, 9231101, 9232151, 9610611, 9610621};

template <size_t N>
bool OneOf(const int32_t (&ids)[N], int32_t id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The first row of an id, row index first and then the lists in their order; a list ends at
// its first row with an id of 0 or less. Each list is walked on its own (its rows lie together)
// and only above the best row found so far. Null when none.
template <size_t N, typename Match>
const _CASHSHOP_ITEM* FindLookupRow(const CashShopItemLists& lists, const int (&order)[N], int32_t itemId,
                                    Match match) {
    const _CASHSHOP_ITEM* best = nullptr;
    // Shrinks with each find: after a hit on row 7 of one list, later lists are read on rows 0-6
    // only, so an equal row stays with the earlier list. After a hit on row 0 no further row is
    // read.
    int limit = CashShopItemLists::kRows;
    for (int subTab : order) {
        const _CASHSHOP_ITEM* rows = lists.List(subTab);
        for (int r = 0; r < limit; ++r) {
            const int32_t id = rows[r].nItemID;
            if (id <= 0) break;
            // A row with the right id that fails the match does not end the scan; a later row of
            // the same list may still answer.
            if (id == itemId && match(rows[r])) {
                best = &rows[r];
                limit = r;  // a later list wins only on a lower row
                break;
            }
        }
    }
    return best;
}

bool InStorageDoubleRange(int32_t id) {
    return (id >= 8110000 && id <= 8209999) || (id >= 9510000 && id <= 9609999) ||
           (id >= 18110000 && id <= 18209999);
}

// One coupon and the inclusive id range it applies to. The ranges do not overlap, so an item fits
// one rule at most.
struct CouponRule {
    int32_t coupon, lo, hi;
    int answer;
};
constexpr CouponRule kCoupons[] = {{8990125, 9510000, 9609999, 1},
                                   {8990126, 8410000, 8509999, 2},
                                   {8990127, 9010000, 9109999, 3},
                                   {8990128, 9110000, 9209999, 4},
                                   {8990129, 8610000, 8689999, 5}};

}  // namespace

const _CASHSHOP_ITEM* CashShop::FindPriceRow(const CashShopItemLists& lists, int32_t itemId) {
    return FindLookupRow(lists, kPriceLists, itemId, [](const _CASHSHOP_ITEM&) { return true; });
}

// Gives 0 both for an item in none of the lists and for a row priced 0; a caller cannot tell the
// two apart.
int32_t CashShop::GetPrice(int32_t itemId) const {
    const _CASHSHOP_ITEM* row = FindPriceRow(m_LookupLists, itemId);
    return row ? row->nPrice : 0;
}

int32_t CashShop::GetListPrice(int32_t itemId) const {
    if (OneOf(kNoListPrice, itemId)) return 0;
    const _CASHSHOP_ITEM* row =
        FindLookupRow(m_LookupLists, kListPriceLists, itemId, [](const _CASHSHOP_ITEM& r) { return r.bySale == 1; });
    return row ? row->nListPrice : 0;
}

bool CashShop::IsSpecialAmountItem(int32_t itemId) { return OneOf(kSpecialAmount, itemId); }

// The first ten record bytes are read as signed: 200 becomes -56 and adds nothing. With 3 in byte
// 0, 2 in byte 1 and zeros after, the score is 3 * 20 + 2 * 15 = 90, or 180 for an id in the
// double ranges.
int CashShop::GetStorageScore(int slot) const {
    if (slot < 0 || slot >= CashShopStorage::kSlots) return 0;
    static constexpr int kWeights[10] = {20, 15, 12, 9, 7, 5, 4, 3, 2, 1};
    const uint8_t* record = m_Storage.Record(slot);
    int score = 0;
    for (int i = 0; i < 10; ++i) {
        const int v = static_cast<int8_t>(record[i]);
        if (v > 0) score += v * kWeights[i];
    }
    return InStorageDoubleRange(m_Storage.ItemId(slot)) ? 2 * score : score;
}

// Item 9515000 with coupon 8990125 on the page gives 1; without that coupon, or for an item in no
// range, the answer is -1.
int CashShop::FindCouponFor(int32_t itemId) {
    constexpr int kPage = 4;
    // Held to the array's size, so a negative or too large count cannot lead the loop out of the
    // page.
    const int slots = std::clamp(GetInvenSlotCount(kPage), 0, MyInfoState::kInvenSlots);
    for (int s = 0; s < slots; ++s) {
        const int32_t held = g_MyInfoState.m_aInven[kPage - 1][s].nItemID;
        for (const CouponRule& c : kCoupons)
            if (held == c.coupon && itemId >= c.lo && itemId <= c.hi) return c.answer;
    }
    return -1;
}

bool CashShop::IsGiftBlockedItem(int32_t itemId) { return OneOf(kGiftBlocked, itemId); }

// Right and bottom edges count as inside, so a rectangle from 10 to 20 covers 11 pixels across.
bool CashShop::PointInBoth(const RECT& a, const RECT& b, int x, int y) {
    const auto in = [x, y](const RECT& r) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; };
    return in(a) && in(b);
}
