/*
 * Opens and fills the dialogs in which the player types a sum of money, and toggles the guild
 * benefits panel. One warehouse dialog serves both directions: opening it stores a mode number on
 * its buttons, and the fill-all handler later reads that number back from the clicked button to
 * choose the balance. Both fill-all handlers pass the amount through the same length check before
 * the box is touched. Opening a dialog first takes the focus from the topmost one and then marks
 * the new one as focused.
 */
#include "ui/handlers/guild/MoneyPopups.h"

#include <cinttypes>
#include <cstdio>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "protocol/CMessengerServer.h"
#include "tables/StringTbl.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/events/features/GuildBenefits.h"

namespace {

constexpr int kMoneyAmountChars = 15;
constexpr int kWarehouseAllButton = 24013, kWarehouseOkButton = 24014, kWarehouseAmountBox = 24011,
              kWarehouseCaption = 24012;
constexpr int kMoneyPopupsDonationAmountBox = 71166, kDonationCaption = 71165;

// The dialog being opened is passed as except, so that it is not told it lost the focus once it is
// topmost itself; null spares none.
void MoneyTopLosesFocus(const CGUIDialog* except) {
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != except) top->OnFocusOut();
}

void OpenWarehouseMoneyPopup(int32_t mode, int captionText) {
    CGUIDialog& popup = g_MoneyInputDialog;
    MoneyTopLosesFocus(nullptr);
    // Both buttons carry the mode because a click handler is handed only its button;
    // FillWarehouseAmountAll tells a deposit from a withdrawal by this value alone.
    for (int id : {kWarehouseOkButton, kWarehouseAllButton})
        if (CGUIButton* b = popup.GetButton(id)) b->m_nKeptValue = mode;
    if (CGUIStatic* caption = popup.GetStatic(kWarehouseCaption)) {
        const char16_t* text = GetStringText(captionText);
        caption->SetText(text ? text : u"");
    }
    popup.SetVisible(true);
    CGUIIMEEditBox* box = popup.GetIMEEditBox(kWarehouseAmountBox);
    if (box) box->SetText(u"");
    CGUIDialog::ClearFocus();
    if (box) popup.RequestFocus(box);
    popup.m_bFocus = true;
    popup.UpdateRects();
}

// The amount into the box, then the focus steps the "all" buttons share.
void FillMoneyBox(CGUIDialog& popup, int boxId, int64_t amount) {
    CGUIIMEEditBox* box = popup.GetIMEEditBox(boxId);
    if (!box) return;
    std::u16string text;
    // An amount too long for the box stops here, before the box text or the focus has changed.
    if (!MoneyAmountText(amount, text)) return;
    box->SetText(text.c_str());
    MoneyTopLosesFocus(nullptr);
    popup.RequestFocus(box);
    CGUIDialog::ClearFocus();
    popup.m_bFocus = true;
    popup.UpdateRects();
}

}  // namespace

bool MoneyAmountText(int64_t amount, std::u16string& text) {
    char digits[32] = {};
    const int n = std::snprintf(digits, sizeof digits, "%" PRId64, amount);
    // A minus sign counts as a character too. 999999999999999 has 15 characters and passes;
    // 1000000000000000 has 16 and is refused, with text left as it was.
    if (n <= 0 || n > kMoneyAmountChars) {
        g_Log.Write("Money amount %s does not fit the amount box", digits);
        return false;
    }
    text.assign(digits, digits + n);
    return true;
}

void OpenWarehouseDepositPopup() { OpenWarehouseMoneyPopup(8, 1016012); }
void OpenWarehouseWithdrawPopup() { OpenWarehouseMoneyPopup(9, 1016064); }

void FillWarehouseAmountAll(CGUIControl* button) {
    const auto* b = dynamic_cast<const CGUIButton*>(button);
    if (!b) return;  // the mode is the clicked button's
    const int32_t mode = b->m_nKeptValue;
    const int64_t amount = mode == 8 ? g_MyInfoState.m_i64Money : mode == 9 ? g_MyInfoState.m_i64StoreMoney : 0;
    FillMoneyBox(g_MoneyInputDialog, kWarehouseAmountBox, amount);
}

void FillGuildDonationAll() { FillMoneyBox(g_Dialog71164, kMoneyPopupsDonationAmountBox, g_MyInfoState.m_i64Money); }

void ToggleGuildDonationPopup() {
    CGUIDialog& popup = g_Dialog71164;
    if (popup.IsVisible()) {
        popup.SetVisible(false);
        popup.OnFocusOut();
        return;
    }
    MoneyTopLosesFocus(nullptr);
    CGUIIMEEditBox* box = popup.GetIMEEditBox(kMoneyPopupsDonationAmountBox);
    if (box) box->SetText(u"");
    CGUIDialog::ClearFocus();
    if (box) popup.RequestFocus(box);
    if (CGUIStatic* caption = popup.GetStatic(kDonationCaption)) {
        const char16_t* text = GetStringText(1051145);
        caption->SetText(text ? text : u"");
    }
    popup.SetVisible(true);
    popup.UpdateRects();
    MoneyTopLosesFocus(&popup);
    popup.m_bFocus = true;
}

void ToggleGuildBenefitsPanel() {
    CGUIDialog& panel = g_Dialog71151;
    if (panel.IsVisible()) {
        panel.SetVisible(false);
        panel.OnFocusOut();
        return;
    }
    g_MessengerServer.SendReq3914();
    ShowGuildBenefitsTab(71155);
    CGUIDialog& guild = g_Dialog14714;
    // The two windows are centred as one block, the guild window on the left. With a screen 1024
    // wide, a guild window of 400 and a panel of 300, x is 512 - 350 = 162 and the panel starts at
    // 562. The height comes from the guild window alone, so both share their top edge.
    const int x = GetScreenWidth() / 2 - (panel.m_width + guild.m_width) / 2;
    const int y = GetScreenHeight() / 2 - guild.m_height / 2;
    guild.SetLocation(x, y);
    panel.SetLocation(x + guild.m_width, y);
    panel.SetVisible(true);
    MoneyTopLosesFocus(&panel);
    panel.m_bFocus = true;
    panel.UpdateRects();
}
