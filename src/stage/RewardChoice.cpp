// The chosen reward of the take-into-inventory questions, read from the lists that chose it.
#include "stage/RewardChoice.h"

#include "features/CashShop.h"
#include "features/CashShopClicks.h"
#include "features/CTenEntryWindow.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "ui/ItemUseState.h"

int ChosenRewardItem(int kind, const CashShop* shop) {
    if (g_bInCashShopMap) {
        if (!shop) return 0;
        if (kind == 37570) return shop->m_Storage.ItemId(g_nCashStorageTakeSlot);
        if (kind == 37703) return shop->m_GiftList.ItemId(g_nCashGiftTakeSlot);
        return 0;
    }
    // Outside the shop only the gift window (dialog 70563) asks 37703, for the cell it remembered.
    CGUIDialog* gifts = FindGameDialog(70563);
    const int cell = g_ItemUseRemembered.nCell;
    if (kind != 37703 || !gifts || !gifts->IsVisible() || g_ItemUseRemembered.nKind != 37703) return 0;
    return cell >= 0 && cell < CTenEntryWindow::kEntries ? g_TenEntryWindow.anItemID[cell] : 0;
}
