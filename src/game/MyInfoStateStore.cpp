// The portable store (store 10045 of NPC 4210002, opened from an item) and the fame discount
// that store items may grant on their prices.
#include "game/MyInfoState.h"

#include <cstring>
#include <set>
#include <utility>

#include "core/MapNumbers.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/ControlState.h"
#include "gui/GuiEvents.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

// Opens the portable store window and lowers prices by fame. OpenPortableStore sets the store
// globals, lets SetUpPortableTabs decide from the store table whether the store may open, then
// fills the goods list and places the store and inventory windows. ApplyFameDiscount looks up the
// pair of g_nStoreNpcId and item in FameSaleIndex, so that global must hold the current store
// number before prices are asked for. In the table walks a callback returning true ends the walk,
// and false goes on to the next record.
constexpr int32_t kPortableStore = 10045;
constexpr int32_t kPortableStoreNpc = 4210002;
constexpr int kStoreWindow = 27000, kFirstTabStore = 27011, kTabs = 5, kTitle = 27003, kGoods = 27004, kBuy = 27001;
constexpr int kInventory = 11000;

int FameDiscountPercent(int32_t fame) {
    // The steps must stay in falling order, because the first one reached wins: fame 2600 misses
    // 6000 and 4000 and takes 7 percent at 2500.
    static constexpr struct {
        int32_t from;
        int percent;
    } kSteps[] = {{6000, 10}, {4000, 8}, {2500, 7}, {1800, 6}, {1200, 5}, {800, 4}, {500, 3}, {300, 2}, {150, 1}};
    for (const auto& s : kSteps)
        if (fame >= s.from) return s.percent;
    return 0;
}

// The (store, item) pairs that grant the discount, built once per loaded table: a price is
// asked for every entry each store list draws, and the table holds thousands of records.
class FameSaleIndex {
public:
    bool Has(NpcStoreItemTbl& table, int32_t shop, int32_t item) {
        table.Walk([](const TB_NPCSTOREITEM&) { return true; });  // loads on first use
        const void* data = table.Count() > 0 ? static_cast<const void*>(table.Record(0)) : nullptr;
        // The index is keyed on the table, the address of its first record and the record count,
        // not on contents: a reload that changes one of these rebuilds it, while a record edited
        // in place does not.
        if (!m_bBuilt || m_pTable != &table || m_pData != data || m_nCount != table.Count()) Build(table, data);
        return m_Pairs.count({shop, item}) != 0;
    }

private:
    void Build(NpcStoreItemTbl& table, const void* data) {
        m_Pairs.clear();
        table.Walk([this](const TB_NPCSTOREITEM& r) {
            // Both flags are required. The set drops duplicate records, and the pair order (store,
            // item) must match the lookup in Has.
            if (r.byOnSale != 0 && r.byFameSale != 0) m_Pairs.insert({int32_t{r.nStoreNumber}, int32_t{r.nItemID}});
            return false;
        });
        m_bBuilt = true, m_pTable = &table, m_pData = data, m_nCount = table.Count();
    }
    std::set<std::pair<int32_t, int32_t>> m_Pairs;
    bool m_bBuilt = false;
    const void* m_pTable = nullptr;
    const void* m_pData = nullptr;
    int m_nCount = 0;
};
FameSaleIndex g_FameSaleIndex;

// The first in-use record of the portable store bound to no map fixes its tabs; a record
// closed, or bound to another map, keeps the store shut. False when it stays shut.
bool SetUpPortableTabs(CGUIDialog* store) {
    if (!g_pNpcStorelTbl) return false;
    bool open = true;
    g_pNpcStorelTbl->Walk([&](const TB_NPCSTOREL& r) {
                if (r.nNpcID != kPortableStoreNpc || r.nStoreNumber != kPortableStore) return false;
        // The assignment yields false, so the negation returns true: this one expression marks the
        // store shut and ends the walk.
        if (r.byEnabled == 0) return !(open = false);
        // A record bound to the current map only lets the walk go on; the tabs come from an
        // unbound record. Bound records count only if they stand before it, since it ends the
        // walk.
        if (r.wTheme != 0 || r.byStage != 0) {
            if (r.wTheme != g_nTheme || r.byStage != g_nStage) return !(open = false);
            return false;
        }
        // The tab pictures and store key are set before the window is looked at, so they are
        // filled even when store is null.
        for (int i = 0; i < kTabs; ++i) g_asStoreTabPicture[i] = r.abyTabPicture[i];
        g_sStoreKey = static_cast<int16_t>(r.nID);
        if (!store || !store->GetRadioButton(kFirstTabStore)) return false;
        // All five tabs are hidden first, so tabs left from another store do not stay visible when
        // this one has fewer pictures.
        for (int i = 0; i < kTabs; ++i)
            if (CGUIRadioButton* b = store->GetRadioButton(kFirstTabStore + i)) b->SetVisible(false);
        for (int i = 0; i < kTabs; ++i) {
            CGUIRadioButton* b = r.abyTabPicture[i] > 0 ? store->GetRadioButton(kFirstTabStore + i) : nullptr;
            if (!b) continue;
            b->SetVisible(true);
            b->m_nExtraValue = r.abyTabPicture[i];
            // Only the first tab is checked, matching the byTab == 1 goods that OpenPortableStore
            // lists.
            b->SetCheckedInternal(i == 0, false, false);
        }
        if (CGUIStatic* title = store->GetStatic(kTitle)) {
            const char16_t* name = g_pNpcStorelTbl->Text(r.szText);
            title->SetText(name ? name : u"");
        }
        return true;
    });
    // If no record matched, open is still true and the tabs and title are left as they were.
    return open;
}

}  // namespace

int32_t MyInfoState::ApplyFameDiscount(int32_t amount, int32_t itemId) const {
    // 150 is the lowest step of FameDiscountPercent, so lower fame skips the index lookup
    // altogether.
    if (m_nFame < 150 || !g_pNpcStoreItemTbl) return amount;
    if (!g_FameSaleIndex.Has(*g_pNpcStoreItemTbl, g_nStoreNpcId, itemId)) return amount;
    // Widened because amount times 10 passes the 32-bit range above 214,748,364. The discount is
    // cut to whole units: 199 at 10 percent takes off 19 and leaves 180.
    const int64_t off = static_cast<int64_t>(amount) * FameDiscountPercent(m_nFame) / 100;
    return static_cast<int32_t>(amount - off);
}

void MyInfoState::OpenPortableStore() {
    g_bNpcStoreDialog = false;
    g_bPortableStore = true;
    g_nStoreNpcId = kPortableStore;
    CGUIDialog* store = FindGameDialog(kStoreWindow);
    // SetUpPortableTabs is called before store is tested, so the tab globals are set up even
    // without a window.
    if (!SetUpPortableTabs(store) || !store) return;
    if (auto* goods = static_cast<CGUIListBoxMCol*>(store->GetControl(kGoods, GUI_CONTROL_LISTBOX_MCOL))) {
        goods->RemoveAllItems();
        if (g_pNpcStoreItemTbl)
            g_pNpcStoreItemTbl->Walk([&](const TB_NPCSTOREITEM& r) {
                if (r.byOnSale != 0 && r.nStoreNumber == kPortableStore && r.byTab == 1)
                    goods->AddItemPairEx(r.nItemID, r.nPrice, r.byMarkFrame, r.nExchangeItem);
                return false;
            });
        goods->UpdateRects();
    }
    if (CGUIButton* buy = store->GetButton(kBuy)) buy->m_nExtraValue = kPortableStoreNpc;
    store->SetVisible(true);
    store->SetLocation(300, 150);
    store->UpdateRects();
    if (CGUIDialog* inven = FindGameDialog(kInventory)) {
        inven->SetVisible(true);
        // Puts the right edge of the inventory at x 316 whatever its width, 16 pixels past the
        // left edge of the store: a width of 250 gives x 66.
        inven->SetLocation(316 - inven->m_width, 150);
        inven->UpdateRects();
    }
    const int n = g_GUIManager.m_Dialogs.GetSize();
    // Focus is taken from the last dialog in the list before the store gets it. The order matters
    // when that dialog is the store itself, which must end up focused.
    if (n > 0)
        if (CGUIDialog* top = g_GUIManager.m_Dialogs.GetAt(n - 1)) top->OnFocusOut();
    store->m_bFocus = true;
}
