// The input box's shop purchase: how many of the NPC shop's item the player buys, paid with
// money, points or an exchange item, with room for it in its inventory tab.
#include <cstdint>
#include <string>

#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameLookups.h"
#include "ui/GuiUtilities.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/events/items/InputBoxAnswers.h"
#include "tables/TblClasses.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

constexpr int32_t kPointShop = 4200001, kExchangeShop = 4200004, kExchangeItem = 8990150;

struct InputBoxPurchaseIdRange {
    int32_t lo, hi;
};
// Items sold one at a time: the typed count is not read for them.
constexpr InputBoxPurchaseIdRange kSingles[] = {
    {8010000, 8099998},   {8110000, 8209998},   {18110000, 18209999}, {9510000, 9609998}, {7510000, 7519998},
    {8210000, 8309998},   {8310000, 8409998},   {8410000, 8509998},   {8510000, 8609998}, {8610000, 8689998},
    {8710000, 8799998},   {9300000, 9399998},   {7930000, 7939998},   {7940000, 7949998}, {7991011, 7992255},
    {8000001, 8004999},   {8005000, 8009999},   {8100000, 8109999},   {8699001, 8699999}, {18010000, 18089999},
    {17930000, 17949999}, {17991011, 17992255}, {7910000, 7929999},   {17950000, 17959999}, {8860121, 8860121},
};
// Packs of a hundred: each bought unit adds 100 to the stack.
constexpr InputBoxPurchaseIdRange kHundredPacks[] = {
    {8880011, 8880201}, {8880311, 8880441}, {8880511, 8880551}, {8890102, 8890102}, {8980060, 8980060},
};

template <size_t N>
bool InputBoxPurchaseInRanges(const InputBoxPurchaseIdRange (&ranges)[N], int32_t id) {
    for (const InputBoxPurchaseIdRange& r : ranges)
        if (id >= r.lo && id <= r.hi) return true;
    return false;
}

void PurchaseRefusal(int textId) { NoticeLine(textId, 255, 50, 50, 1600); }

// The listed price with the shop's faction discount (10 percent, rounded) and the fame discount.
int64_t UnitPrice(int32_t item, int32_t shop) {
    int64_t unit = g_nStoreListedPrice;
    const CGUIDialog* second = FindGameDialog(27010);
    const bool secondWindow = second && second->IsVisible();
    if (!g_bShopView || shop == kExchangeShop || secondWindow) return unit;
    if (TerritoryDiscountApplies(true) && unit > 0) unit -= (unit + 5) / 10;
    if (unit >= INT32_MIN && unit <= INT32_MAX) unit = g_MyInfoState.ApplyFameDiscount(static_cast<int32_t>(unit), item);
    return unit;
}

// Whether the payment covers the total; a refusal names its text.
bool CanPay(int32_t shop, int64_t total) {
    if (shop == kPointShop) {
        if (total > g_MyInfoState.m_nPvpPoint) return PurchaseRefusal(1074364), false;
    } else if (shop == kExchangeShop) {
        if (total > CountItemInPage(kExchangeItem, 4)) return PurchaseRefusal(1064132), false;
    } else if (total > g_MyInfoState.m_i64Money) {
        return PurchaseRefusal(1071016), false;
    }
    return true;
}

// Room in the item's tab: an empty slot, or a stack of the same item that takes the quantity.
bool HasRoom(int32_t item, int tab, int32_t quantity) {
    if (HasFreeTabSlot(tab)) return true;
    const bool hundred = InputBoxPurchaseInRanges(kHundredPacks, item);
    const int64_t adds = static_cast<int64_t>(quantity) * (hundred ? 100 : 1);
    const int64_t limit = hundred ? 1000 : 100;
    bool stack = false;
    const int slots = GetInvenSlotCount(tab);
    for (int k = 0; k < slots; ++k) {
        _ITEM_INFO rec;
        g_MyInfoState.GetItem(&rec, tab, k);
        if (rec.nItemID != item) continue;
        stack = true;
        if (rec.sCount + adds <= limit) return true;
    }
    if (stack) ShowMessageBox(GetStringText(1074231), 11052, true, 0, 0, 0, -1);
    else ShowMessageBox(GetStringText(110899 + tab), 11051, true, 0, 0, 0, -1);
    return false;
}

// The same store purchase the Buy button sends: the open store's record key, not its number.
void SendPurchase(int16_t entry, int32_t quantity) {
    PKT_965 r;
    r.Init();
    r.Set<int32_t>(12, g_sStoreKey);
    r.Set<int32_t>(16, entry);
    r.Set<int32_t>(20, quantity);
    g_FieldServer.SendReq965(r.Data());
}

}  // namespace

bool BuyFromNpcShop(const std::u16string& text) {
    const int32_t item = g_PendingPurchase.nItemId;
    if (item < 1) return false;
    int32_t quantity = 1;
    if (!InputBoxPurchaseInRanges(kSingles, item)) {
        const int64_t typed = ParseInputNumber(text);
        if (typed < 1) return true;
        quantity = typed > INT32_MAX ? INT32_MAX : static_cast<int32_t>(typed);
    }
    const int32_t shop = g_PendingPurchase.nNpcId;
    const int64_t unit = UnitPrice(item, shop);
    // The total in 64 bits; one past what any purse holds when even that would overflow.
    const int64_t total = unit > 0 && quantity > INT64_MAX / unit ? INT64_MAX : unit * quantity;
    if (!CanPay(shop, total)) return false;
    const int tab = g_ItemManager.GetInvenTab(item, -1);
    if (tab < 1 || tab > 5) return false;
    if (!HasRoom(item, tab, quantity)) return false;
    if (!g_bShopView) {
        ShowMessageBox(u"[GM]Error: OnGUIEvent [Code:3000]", 31102, true, 0, 0, 0, -1);
        return false;
    }
    if (g_pNpcStoreItemTbl)
        g_pNpcStoreItemTbl->Walk([&](const TB_NPCSTOREITEM& r) {
            if (!r.byOnSale || r.nStoreNumber != g_nStoreNpcId || r.nItemID != item || r.byPayKind != g_sSelItemKind)
                return false;
            const int16_t key = static_cast<int16_t>(r.nID);
            if (r.byPayKind == 0) {
                SendPurchase(key, quantity);
            } else if (r.byPayKind == 1) {
                if (g_MyInfoState.m_nPvpPoint < 0) PurchaseRefusal(1074364);
                else SendPurchase(key, quantity);
            } else if (r.byPayKind == 2 && r.nExchangeItem == g_nSelExchangeItem) {
                SendPurchase(key, quantity);
            }
            return true;
        });
    return false;
}
