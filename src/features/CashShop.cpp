/*
 * Keeps the cash shop's data and buttons in step with the chosen category, sub-tab and page. The
 * message handlers copy a record only when its length is exact. LoadLists takes new item lists and
 * selects the current category again; from there SelectTab leads to SelectSubTab, which counts the
 * pages and calls FillPage to copy one page of rows and decide which buy and gift buttons show.
 * The category minus the first category indexes the sub-tab remembered for it, so code checks
 * IsCategory before using that index.
 */
#include "features/CashShop.h"

#include <algorithm>
#include <cstring>

#include "core/CLog.h"
#include "core/LocalePath.h"
#include "data/CItemManager.h"
#include "features/CashShopLastTab.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/sound/EffectSound.h"
#include "stage/MyStage.h"

namespace {

constexpr int kFirstCategory = 1101, kLastCategory = 1108;
// A button's kind is one of these plus its cell: cell 2 has buy button 1032 and gift button 1042.
// The bases are ten apart, so more than ten cells would make the two ranges collide.
constexpr int kBuyKind = 1030, kGiftKind = 1040;

bool IsCategory(int c) { return c >= kFirstCategory && c <= kLastCategory; }

// Item kind codes: the first range that holds the id wins.
struct ItemKindRange {
    // Both ends belong to the range.
    int32_t lo, hi;
    int kind;
};
// Order matters where ranges overlap: 9231011-9239999 stands before 9230000-9299999, so item
// 9235000 is kind 17 and item 9230500 is kind 7.
constexpr ItemKindRange kItemKindRanges[] = {
    {8010000, 8099999, 0},   {7930001, 7939998, 0},   {7940001, 7949998, 0},   {7991011, 7992255, 0},
    {8000001, 8009999, 0},   {18010000, 18089999, 0}, {17930000, 17949999, 0}, {17991011, 17992255, 0},
    {7910000, 7929999, 0},   {17950000, 17959999, 0}, {8110000, 8209999, 1},   {18110000, 18209999, 1},
    {8410000, 8509999, 2},   {8610000, 8689999, 3},   {8710000, 8799999, 4},   {9010000, 9109999, 5},
    {9110000, 9209999, 6},   {9231011, 9239999, 17},  {9210000, 9220010, 7},   {9230000, 9299999, 7},
    {7850001, 7859999, 7},   {9410000, 9509999, 8},   {9510000, 9609999, 9},   {7810000, 7909999, 10},
    {8210000, 8309999, 11},  {8310000, 8409999, 12},  {8510000, 8609999, 13},  {8800000, 8909999, 14},
    {8910000, 8999999, 15},  {9220011, 9229999, 16},  {8699001, 8699999, 18},  {7300001, 7399999, 19},
    {7410000, 7419999, 20},  {1200000, 1299999, 24},
};

}  // namespace

CashShop* GetCashShop() { return g_MyStage.m_pCashShop; }

// --- messages ---

namespace {
// A record taken whole: false (a log line, nothing copied) for another length.
bool TakeCashRecord(uint8_t* to, size_t size, const uint8_t* packet, size_t length, const char* what) {
    // The copy below reads exactly size bytes, so a shorter packet would be read past its end.
    if (!packet || length != size) {
        g_Log.Write("cash %s of %zu bytes dropped: expected %zu", what, length, size);
        return false;
    }
    std::memcpy(to, packet, size);
    return true;
}
}  // namespace

void CashShop::OnStorage(const uint8_t* packet, size_t length) {
    if (!TakeCashRecord(m_Storage.abBytes, CashShopStorage::kBytes, packet, length, "storage")) return;
    // The old selection pointed at a row of the storage just replaced.
    m_nStorageSel = -1;
    // The timer's start value depends on the nation: 2400 for 1 and 12000 for 0. For another
    // nation the timer keeps its present value while the action is still set to 1.
    if (m_Storage.InUse() == 1) {
        g_nCashButtonAction = 1;
        if (g_nNation == 1) g_nCashButtonTimer = 2400;
        else if (g_nNation == 0) g_nCashButtonTimer = 12000;
    } else {
        g_nCashButtonTimer = -1;
        g_nCashButtonAction = 0;
    }
}

void CashShop::OnGiftList(const uint8_t* packet, size_t length) {
    // The selection is dropped only when a new list was really taken; after a refused packet the
    // old list and its selection stay together.
    if (TakeCashRecord(m_GiftList.abBytes, CashShopGiftList::kBytes, packet, length, "gift list")) m_nGiftSel = -1;
}

void CashShop::OnMileage(const uint8_t* record, size_t length) {
    TakeCashRecord(m_Mileage.abBytes, CashShopMileage::kBytes, record, length, "mileage");
}

void CashShop::OnBalance(const uint8_t* record, size_t length) {
    TakeCashRecord(m_Balance.abBytes, CashShopBalance::kBytes, record, length, "balance");
}

// --- pages, item kinds and buttons ---

int CashShop::GetItemKind(int32_t itemId) {
    for (const ItemKindRange& r : kItemKindRanges)
        if (itemId >= r.lo && itemId <= r.hi) return r.kind;
    return -1;
}

// Each call also plays the select sound, and SelectSubTab calls this, so loading new lists with a
// valid category is heard too.
int CashShop::GetPageCount() {
    PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
    if (!IsCategory(m_nCategory)) return 0;
    const int subTab = m_anSubTab[m_nCategory - kFirstCategory];
    // A remembered sub-tab that belongs to another category counts as having no pages.
    if (CashShopCategoryOf(subTab) != m_nCategory) return 0;
    const int n = m_Lists.RowCount(subTab);
    // Rounds up so that a partly filled last page counts: one row gives one page, and no rows give
    // 0.
    return (n + kPageRows - 1) / kPageRows;
}

// Says whether this button is the buy or gift button of the cell and may be shown for the item
// there. It reads m_Page, so the page has to be filled first.
bool CashShop::IsButtonShownFor(const jObject& button, int cell) const {
    const int buy = kBuyKind + cell, gift = kGiftKind + cell;
    const int kind = button.m_nKind;
    if (kind != buy && kind != gift) return false;
    const int subTab = IsCategory(m_nCategory) ? m_anSubTab[m_nCategory - kFirstCategory] : 0;
    const int32_t item = m_Page.nItemID[cell];
    // This category offers buying only.
    if (m_nCategory == 1107) return kind == buy;
    if (m_nCategory == 1108 && subTab >= 1181 && subTab <= 1183) {
        // Gifts are not limited by job, since the item need not suit the player. The buy button
        // needs an item for every job (0), for the player's own job, or of one of the listed
        // kinds.
        if (kind == gift) return true;
        const int job = GetItemJob(item), itemKind = GetItemKind(item);
        return job == 0 || job == g_MyInfoState.m_cJob1 || itemKind == 3 || itemKind == 4 || itemKind == 5 ||
               itemKind == 6 || itemKind == 9;
    }
    if (m_nCategory == 1105 && subTab >= 1153 && subTab <= 1156) {
        if (kind == gift) return true;
        // Row i of the packages describes row i of the items, so the item's position in the list
        // finds its package. An item that is not in the list gets no buy button.
        const _CASHSHOP_ITEM* list = m_Lists.List(subTab);
        const _CASHSHOP_PACKAGE* packages = m_Lists.Packages(subTab);
        const int n = m_Lists.RowCount(subTab);
        for (int i = 0; i < n; ++i)
            if (list[i].nItemID == item) return CanUsePackage(packages[i]) == 1;
        return false;
    }
    return true;
}

void CashShop::FillPage() {
    // Cleared first, so a cell without a row keeps item 0 and is skipped when the buttons are
    // shown.
    std::memset(&m_Page, 0, sizeof m_Page);
    const int subTab = IsCategory(m_nCategory) ? m_anSubTab[m_nCategory - kFirstCategory] : 0;
    const _CASHSHOP_ITEM* list = m_Lists.List(subTab);
    if (m_nPage >= 0 && list && m_nPage < CashShopItemLists::kRows / kPageRows) {
        const int n = m_Lists.RowCount(subTab);
        for (int k = 0; k < kPageRows; ++k) {
            const int r = kPageRows * m_nPage + k;
            // A row without an item leaves its cell empty; later rows do not move up, so a cell's
            // position still tells its row.
            if (r >= n || list[r].nItemID < 1) continue;
            const _CASHSHOP_ITEM& row = list[r];
            m_Page.nItemID[k] = row.nItemID;
            m_Page.nPrice[k] = row.nPrice;
            m_Page.nListPrice[k] = row.nListPrice;
            m_Page.nCount[k] = row.nCount;
            m_Page.nAmount[k] = row.nAmount;
            m_Page.nPeriod[k] = row.nPeriod;
            m_Page.nMark[k] = row.nMark;
            m_Page.chSeanceBonus[k] = row.chSeanceBonus;
            m_Page.bySeanceEvent[k] = row.bySeanceEvent;
        }
    }
    // Buy and gift buttons are all hidden first, because the loop after this only turns buttons
    // on.
    for (jObject& b : m_pButtons)
        if (b.m_bActive && b.m_nKind >= kBuyKind && b.m_nKind < kGiftKind + kPageRows) b.m_bShow = false;
    for (int k = 0; k < kPageRows; ++k) {
        if (m_Page.nItemID[k] < 1) continue;
        for (jObject& b : m_pButtons)
            if (b.m_bActive && IsButtonShownFor(b, k)) b.m_bShow = true;
    }
}

jObject* CashShop::AddButton(jSprite* sprite, jMotion* motion, int kind, int action, float x, float y, bool visible) {
    // The buttons sit in a fixed array and are filled in order. When it is full the caller gets
    // null, so the result needs a check before use.
    if (m_nButtonCount < 0 || m_nButtonCount >= kButtons) {
        g_Log.Write("cash shop button %d refused: all %d buttons are made", kind, kButtons);
        return nullptr;
    }
    jObject& b = m_pButtons[m_nButtonCount];
    b.SetSprite(sprite);
    b.m_pMotion = motion;
    b.m_nKind = kind;
    b.SetAction(action);
    b.SetFrame(0);
    b.m_bActive = true;
    b.m_bShow = visible;
    b.SetPos(RoundTenth(static_cast<double>(x)), RoundTenth(static_cast<double>(y)));
    ++m_nButtonCount;
    return &b;
}

// The file is tried first and then the folder. The new object is deleted if both fail; on success
// it is handed to the caller, and the shop keeps no pointer to it here.
jMotion* CashShop::LoadMotion(const char16_t* file, int argument) {
    if (!file) return nullptr;
    auto* motion = new jMotion;
    if (motion->Load(file) || motion->LoadFromFolder(file, argument != 0)) return motion;
    delete motion;
    return nullptr;
}

jSprite* CashShop::LoadSprite(const char16_t* file, int argument) {
    if (!file) return nullptr;
    auto* sprite = new jSprite;
    if (sprite->Load(file) || sprite->LoadFromFolder(file, argument != 0)) return sprite;
    delete sprite;
    return nullptr;
}

// The answer is 1 or -1, and both would count as true, so callers must compare with 1. A single
// item for another job rules out the whole package, and an empty package passes.
int CashShop::CanUsePackage(const _CASHSHOP_PACKAGE& package) const {
    // At most five entries are examined, whatever count the record carries.
    const int count = std::min<int>(package.wCount, 5);
    for (int i = 0; i < count; ++i) {
        const int job = GetItemJob(package.aItem[i].nItemID);
        if (job != 0 && job != g_MyInfoState.m_cJob1) return -1;
    }
    return 1;
}

// --- tabs and lists ---

void CashShop::SelectTab(int32_t category) {
    m_nCategory = category;
    const auto showSubTabs = [this](int c, bool show) {
        for (jObject& b : m_pButtons)
            if (b.m_bActive && CashShopCategoryOf(b.m_nKind) == c) b.m_bShow = show;
    };
    for (int i = 0; i < m_nButtonCount && i < kButtons; ++i) {
        jObject& b = m_pButtons[i];
        if (!b.m_bActive) continue;
        if (b.m_nKind == m_nCategory) {
            b.ChangeAction(1);
            showSubTabs(b.m_nKind, true);
        } else if (IsCategory(b.m_nKind)) {
            b.ChangeAction(0);
            showSubTabs(b.m_nKind, false);
        }
    }
    // Opens the sub-tab last used in this category, which also refills the page.
    if (IsCategory(m_nCategory)) SelectSubTab(m_anSubTab[m_nCategory - kFirstCategory]);
}

void CashShop::SelectSubTab(int32_t subTab) {
    // Stored before the page count is taken, because GetPageCount and FillPage read the sub-tab
    // from here and not from the argument.
    if (IsCategory(m_nCategory)) m_anSubTab[m_nCategory - kFirstCategory] = subTab;
    for (int i = 0; i < m_nButtonCount && i < kButtons; ++i) {
        jObject& b = m_pButtons[i];
        if (b.m_bActive && CashShopSubTabIndex(b.m_nKind) >= 0) b.ChangeAction(b.m_nKind == subTab ? 1 : 0);
    }
    m_nPageCount = GetPageCount();
    // With no pages the page becomes -1, which makes FillPage leave the cells empty and the buy
    // and gift buttons hidden.
    m_nPage = m_nPageCount > 0 ? 0 : -1;
    FillPage();
}

void CashShop::LoadLists(const CashShopItemLists* source) {
    if (!source) return;
    // Both copies take the same bytes, so they agree after each load. A null source changes
    // nothing.
    std::memcpy(m_Lists.abBytes, source->abBytes, CashShopItemLists::kBytes);
    std::memcpy(m_LookupLists.abBytes, source->abBytes, CashShopItemLists::kBytes);
    // Selecting the current category again rebuilds the page from the new lists and returns to the
    // first page.
    SelectTab(m_nCategory);
}

int32_t CashShop::Selected(int subTab) const {
    const int i = CashShopSubTabIndex(subTab);
    // The result is -1 for a sub-tab that has no index.
    return i >= 0 ? m_anSelected[i] : -1;
}

void CashShop::SetSelected(int subTab, int32_t position) {
    const int i = CashShopSubTabIndex(subTab);
    // A sub-tab without an index is ignored, which keeps the write inside the array.
    if (i >= 0) m_anSelected[i] = position;
}
