// The answer of the limited-sale announcement (kind 37617): a sale that is over is marked
// ended; a running sale with stock opens its window on an item picked at random.
#include "features/CashShop.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "platform/Crt.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"

namespace {

constexpr int kLimitedSaleWindow = 70138;
constexpr int kSaleItemCombo = 70142;

}  // namespace

void OnLimitedSaleAnswer(int, int, CGUIControl*& control) {
    CashShop* shop = GetCashShop();
    if (!shop) {
        CloseControlDialog(control);
        return;
    }
    CLimitedEdition& sale = shop->m_LimitedEdition;
    // The sale's ended flag is the one Escape reads before it offers the window again.
    if (CLimitedEdition::HasTimePassed(sale.m_szEndTime)) {
        sale.m_bEnded = 1;
        CloseControlDialog(control);
        return;
    }
    const int count = sale.CountSaleItems();
    CGUIDialog* window = FindGameDialog(kLimitedSaleWindow);
    CGUIComboBox* combo = window ? window->GetComboBox(kSaleItemCombo) : nullptr;
    if (count >= 1 && !sale.IsSoldOut() && combo) {
        const int index = plat::Rand() % count;
        combo->SetSelectedByIndex(index);
        window->SendEvent(EVENT_COMBOBOX_SELECTION_CHANGED, index != 0, combo);
        window->SetVisible(true);
        sale.m_bEnded = 0;
    }
    // The box's only button always takes it away, also when there is nothing to offer.
    CloseControlDialog(control);
}
