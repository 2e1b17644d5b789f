// The store's tabs and its Buy button: the selected article is checked against the inventory
// page, the money, the PvP points or the exchange items it costs, then bought with request
// 965 (755 from the buy-back view), or through the quantity dialog for stackable classes.
#include "ui/handlers/npc/NpcStorePurchase.h"

#include <string>

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/ItemUseCommon.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

// Fills the store's tabs and carries out a click on Buy. BuyNpcStoreItem reads the selected half
// row into a BuySelection, checks the NPC number, the inventory page and its free room, then takes
// one of two paths: BuyStoreDirect matches a listing and sends at once, while BuyStoreInQuantity
// may open the quantity box instead. Both use the store number and store key left by the opening.
// The buy-back view also waits for the request-ready flag, which each buy-back request clears.
constexpr int kBuyInventory = 11000;
constexpr int kBuyArticles = 27004, kBuyBuyBackList = 27008, kBuyFirstTab = 27011, kBuyTabs = 5;
constexpr int32_t kBuySingleCharge = 8860121;
constexpr int kBuyBuySound = 401;

CGUIListBoxMCol* BuyListOf(CGUIDialog& d, int id) {
    return dynamic_cast<CGUIListBoxMCol*>(d.GetControl(id, GUI_CONTROL_LISTBOX_MCOL));
}

void BuyRefusalLine(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 50, 50, 1600); }

// The third value is the count: this path buys one article per request. The store key must belong
// to the open store.
void SendStoreArticleReq(int32_t articleKey) {
    PKT_965 r;
    r.Init();
    r.Set<int32_t>(12, g_sStoreKey);
    r.Set<int32_t>(16, articleKey);
    r.Set<int32_t>(20, 1);
    g_FieldServer.SendReq965(r.Data());
}

void SendBuyBackReq(int32_t entry, int32_t itemId) {
    PKT_CS_755 r;
    r.Init();
    r.Set<int32_t>(12, entry);
    r.Set<int32_t>(16, itemId);
    g_FieldServer.Send(r.Data(), PKT_CS_755::kSize);
    // Cleared right after sending, so a second click sends no further buy-back request until the
    // flag is raised again.
    g_bShopReqReady = 0;
}

// The count of an item held on the inventory page its id belongs to.
int64_t HeldExchangeCount(int32_t itemId) {
    const int page = g_ItemManager.GetInvenTab(itemId, -1);
    // Items without a page from 1 to 5 count as none held, which makes any price above 0 in them
    // too high.
    if (page < 1 || page > 5) return 0;
    int64_t sum = 0;
    for (int k = 0; k < GetInvenSlotCount(page); ++k) {
        _ITEM_INFO rec;
        g_MyInfoState.GetItem(&rec, page, k);
        // Stacks are added up over the whole page: slots holding 30 and 12 of the item give 42.
        if (rec.nItemID == itemId) sum += rec.sCount;
    }
    return sum;
}

// What the click is buying: the article of the selected half and where it was chosen.
struct BuySelection {
    bool shopView = true;
    int32_t itemId = 0;
    // Both start from the list's price. Discounts change only price, which is compared with what
    // the player has; listedPrice stays as shown, to find the listing again.
    int64_t listedPrice = 0, price = 0;
    int32_t exchange = 0;
    int32_t entry = 0;  // the buy-back list's entry index
};

bool TakeSelectedHalf(CGUIDialog& d, int listId, BuySelection& s) {
    CGUIListBoxMCol* list = BuyListOf(d, listId);
    // Each row holds two articles, half 0 and half 1; any other value means nothing is selected.
    if (!list || list->m_cSelHalf < 0 || list->m_cSelHalf > 1) return false;
    const MColPairRow* row = list->GetItem(list->m_nSelected);
    if (!row) return false;
    s.itemId = row->nItemID[list->m_cSelHalf];
    s.listedPrice = s.price = row->nPrice[list->m_cSelHalf];
    // Entries count two to a row: row 3, half 1 is entry 7.
    s.entry = list->m_cSelHalf + 2 * list->m_nSelected;
    return true;
}

bool SelectBuyHalf(BuySelection& s) {
    s.shopView = g_bShopView != 0;
    if (!s.shopView) return TakeSelectedHalf(g_Dialog27006, kBuyBuyBackList, s);
    if (g_Dialog27000.IsVisible()) {
        if (!TakeSelectedHalf(g_Dialog27000, kBuyArticles, s)) return false;
        CGUIListBoxMCol* list = BuyListOf(g_Dialog27000, kBuyArticles);
        // The row needs no null test here, since TakeSelectedHalf has just read the same one.
        s.exchange = list->GetItem(list->m_nSelected)->nCurrencyKey[list->m_cSelHalf];
        g_nSelExchangeItem = s.exchange;
        if (TerritoryDiscountApplies(true)) s.price = ApplyTerritoryDiscount(s.price);
        // The fame discount takes a 32-bit price, so a larger one skips it rather than being cut.
        // It works on the price already lowered by the territory discount.
        if (s.price >= INT32_MIN && s.price <= INT32_MAX)
            s.price = g_MyInfoState.ApplyFameDiscount(static_cast<int32_t>(s.price), s.itemId);
        return true;
    }
    // Here the price stays as listed, with neither discount applied.
    if (g_Dialog27010.IsVisible()) return TakeSelectedHalf(g_Dialog27010, kBuyArticles, s);
    return true;  // neither window: item 0, price 0
}

// The inventory page shown for the item's page, with the button sound.
void ShowBuyItemPage(int tab) {
    CGUIDialog& inv = g_Dialog11000;
    if (!inv.IsVisible()) return;
    // Page radios are numbered from the inventory's id, so page 3 is 11003.
    CGUIRadioButton* radio = inv.GetRadioButton(kBuyInventory + tab);
    if (!radio || radio->GetChecked()) return;
    // Sent as a click, so the inventory changes page as if the player had pressed the radio. A
    // page already checked gets neither event nor sound.
    inv.SendEvent(EVENT_BUTTON_CLICKED, true, radio);
    PlayEffectSound(kBuyBuySound, u"sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
}

bool HasBuyPageRoom(int tab) {
    if (HasFreeTabSlot(tab)) return true;
    char16_t text[256];
    // Page names follow each other in the string table: page 1 is text 110900 and page 5 is
    // 110904.
    const char16_t* name = GetStringText(110899 + tab);
    itemuse::FormatText(text, 256, 110020, name ? name : u"");
    ShowMessageBox(text, 11051, true, 0, 0, 0, 0);
    return false;
}

// The one article the click buys on the direct path: the first listing in table order whose
// kind, listed price and exchange value match the selected half.
const TB_NPCSTOREITEM* DirectStoreArticle(const BuySelection& s) {
    if (!g_pNpcStoreItemTbl) return nullptr;
    // Walk hands back the record at which the callback returned true, or null when none did.
    return g_pNpcStoreItemTbl->Walk([&](const TB_NPCSTOREITEM& r) {
        if (!r.byOnSale || r.nStoreNumber != g_nStoreNpcId || r.nItemID != s.itemId) return false;
        switch (r.byPayKind) {
        // Matching uses the listed price: an article listed at 1000 and discounted to 900 is still
        // found by 1000, while 900 is what the money check sees.
        case 0: return s.exchange == -1 && r.nExchangeItem == -1 && r.nPrice == s.listedPrice;
        case 1: return !s.shopView || (r.nPrice == s.listedPrice && r.nExchangeItem == s.exchange);
        case 2: return r.nExchangeItem == s.exchange && (!s.shopView || r.nPrice == s.listedPrice);
        default: return false;
        }
    });
}

// False when the click ends here.
bool BuyStoreDirect(const BuySelection& s) {
    if (const TB_NPCSTOREITEM* r = DirectStoreArticle(s)) {
        if (r->byPayKind == 0) {
            // Having exactly the price is enough; only a price above the money is refused.
            if (s.price > g_MyInfoState.m_i64Money) return BuyRefusalLine(1071016), false;
            SendStoreArticleReq(r->nID);
        } else if (r->byPayKind == 1) {
            if (s.price > g_MyInfoState.m_nPvpPoint) return BuyRefusalLine(1074364), false;
            if (s.shopView) SendStoreArticleReq(r->nID);
            else if (!g_bShopReqReady) return false;
            else SendBuyBackReq(s.entry, s.itemId);
        } else {
            // For this kind the price is a number of exchange items, compared with all of them
            // held on their page.
            if (s.price > HeldExchangeCount(r->nExchangeItem)) return BuyRefusalLine(1140414), false;
            if (s.shopView) SendStoreArticleReq(r->nID);
        }
    }
    if (s.shopView) return true;
    if (!g_bShopReqReady) return false;
    SendBuyBackReq(s.entry, s.itemId);
    return true;
}

bool BuyStoreInQuantity(const BuySelection& s, CGUIControl* button) {
    // Takes the item's first listing on sale in this store with pay kind 0 to 2; unlike the direct
    // path it does not compare prices.
    const TB_NPCSTOREITEM* found = g_pNpcStoreItemTbl ? g_pNpcStoreItemTbl->Walk([&](const TB_NPCSTOREITEM& r) {
        return r.byOnSale && r.nStoreNumber == g_nStoreNpcId && r.nItemID == s.itemId && r.byPayKind <= 2;
    }) : nullptr;
    if (!found) {
        // Without its own listing the key of an earlier article would be bought.
        g_Log.Write("Store %d lists no article of item %d; nothing is bought", g_nStoreNpcId, s.itemId);
        return false;
    }
    g_sSelItemKey = static_cast<int16_t>(found->nID);
    g_sSelItemKind = found->byPayKind;
    // This item skips the quantity box: one is bought at once if the money covers it.
    if (s.itemId == kBuySingleCharge) {
        if (s.price > g_MyInfoState.m_i64Money) return BuyRefusalLine(1071016), false;
        SendStoreArticleReq(g_sSelItemKey);
        return true;
    }
    CGUIDialog& view = s.shopView ? g_Dialog27000 : g_Dialog27006;
    if (view.IsVisible()) {
        // The hovered control is told the mouse has left and the focus is dropped before a box may
        // open over the window.
        if (g_pControlMouseOver) g_pControlMouseOver->OnMouseLeave();
        CGUIDialog::ClearFocus();
        button->m_bMouseOver = false;
    }
    // The cast relies on the caller passing a CGUIButton. The record has to be written before the
    // box opens or the buy-back request below reads it.
    g_PendingPurchase = {static_cast<int32_t>(static_cast<const CGUIButton*>(button)->m_nKeptValue), s.itemId, s.price};
    const int limit = g_ItemManager.GetStackLimit(s.itemId);
    // A stack limit of 100 gives 0, a limit of 1 gives 1.
    g_bSinglePurchase = limit > 1 && g_sSelItemKind >= 0 ? 0 : 1;
    if (s.shopView && g_sSelItemKind >= 0 && limit > 1) {
        OpenQuantityBox(1110006, 4, 32, u"1", 1);
        return true;
    }
    if (g_sSelItemKind == 1 || g_sSelItemKind == 2 || limit == 1) {
        SendStoreArticleReq(g_sSelItemKey);
        return true;
    }
    CGUIListBoxMCol* back = BuyListOf(g_Dialog27006, kBuyBuyBackList);
    // A missing first row means the buy-back list is empty, so there is no entry to ask for.
    if (!g_bShopReqReady || !back || back->GetItem(0) == nullptr || back->m_cSelHalf < 0) return false;
    SendBuyBackReq(back->m_cSelHalf + 2 * back->m_nSelected, g_PendingPurchase.nItemId);
    return true;
}

}  // namespace

bool IsQuantityStoreItem(int32_t id) {
    // The range ends are excluded: 1100001 is a quantity item, 1100000 and 1199999 are not. The
    // answer decides which of the two buying paths BuyNpcStoreItem takes.
    return (id > 1100000 && id < 1199999) || (id > 1200000 && id < 1299999) || (id > 7810000 && id < 7909999) ||
           (id > 8800000 && id < 8909999) || id == 8990111 || id == 8991003 || id == 8991004 || id == 8991005;
}

void FillStoreTab(CGUIDialog& store, int tab) {
    CGUIListBoxMCol* list = BuyListOf(store, kBuyArticles);
    if (!list) return;
    list->RemoveAllItems();
    // The inner walk stops at the first record, so it only tests that the table has one; the
    // filling walk returns false throughout in order to visit every record.
    if (g_pNpcStoreItemTbl && g_pNpcStoreItemTbl->Walk([](const TB_NPCSTOREITEM&) { return true; }))
        g_pNpcStoreItemTbl->Walk([&](const TB_NPCSTOREITEM& r) {
            if (r.byOnSale && r.nStoreNumber == g_nStoreNpcId && r.byTab == tab)
                list->AddItemPairEx(r.nItemID, r.nPrice, r.byMarkFrame, r.nExchangeItem);
            return false;
        });
    list->UpdateRects();
}

void SelectNpcStoreTab(int tab) {
    CGUIDialog& store = g_Dialog27000;
    if (CGUIListBoxMCol* list = BuyListOf(store, kBuyArticles)) list->RemoveAllItems();
    // Without the first tab button the list stays empty, as it was cleared just above.
    if (!store.GetRadioButton(kBuyFirstTab)) return;
    // Tabs count from 1: tab 1 is button 27011 and tab 5 is 27015. Each button is set, so the tab
    // chosen before is unchecked.
    for (int i = 1; i <= kBuyTabs; ++i)
        if (CGUIRadioButton* b = store.GetRadioButton(kBuyFirstTab - 1 + i)) b->SetCheckedInternal(i == tab, true, false);
    FillStoreTab(store, tab);
}

void BuyNpcStoreItem(CGUIControl* button) {
    BuySelection s;
    if (!button || !SelectBuyHalf(s)) return;
    // The opening stores the NPC number on the button; below 1 there is no NPC to buy from.
    if (static_cast<const CGUIButton*>(button)->m_nKeptValue < 1) return;
    const int tab = g_ItemManager.GetInvenTab(s.itemId, -1);
    // Also stops a click with no item chosen if its id 0 belongs to no page.
    if (tab < 1 || tab > 5) {
        g_Log.Write("Store item %d has no inventory page; nothing is bought", s.itemId);
        return;
    }
    ShowBuyItemPage(tab);
    // Room is checked before either path, so a full page ends the click with a message and no
    // request.
    if (!HasBuyPageRoom(tab)) return;
    const bool done = IsQuantityStoreItem(s.itemId) ? BuyStoreInQuantity(s, button) : BuyStoreDirect(s);
    // The guide's flag is raised only while the guide is active and the chosen path reports
    // success; opening the quantity box already counts as that.
    if (done && g_bMapGuideActive) g_bMapGuideItemBought = 1;
}
