/*
 * Runs the choice a dead player makes in menu 70575: revive with an item, pay cash, or answer
 * 70577's question. Both paid ways test a tick box, the map and what the player holds, but in
 * different orders, and a refusal leaves the menu visible or shows it again. The panic text passes
 * through two steps that share g_PanicMessageText: the first stores what was typed and asks about
 * it, the second relies on that stored copy because the edit box is empty by then.
 */
#include "ui/events/features/Revival.h"
#include "ui/handlers/session/ChannelMove.h"

#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "features/CChaosWar.h"
#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "media/device/SafeFormat.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "ui/InvenItemFields.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/npc/NpcScriptButtons.h"
#include "ui/handlers/travel/FeatureEntries.h"
#include "ui/handlers/travel/SmallWindowButtons.h"

int32_t g_nRevivalState = 0;
char16_t g_PanicMessageText[kPanicMessageChars] = {};
PanicSelection g_PanicSelection;

namespace {

constexpr int32_t kRevivalItemIds[] = {8860111, 8860112, 8890182, 8890192, 8890200};
constexpr int kRevivalItemsPage = 3;
constexpr int64_t kCashRevivalCost = 660;
constexpr int kPanicTextBox = 70595;

void ShowRevivalMenu() {
    g_Dialog70575.SetVisible(true);
    if (IsRevivalCompanionMap()) g_Dialog71070.SetVisible(true);
}

void HideRevivalMenu() {
    g_Dialog70575.SetVisible(false);
    // The companion is hidden by its own visibility rather than by the map test, so it goes away
    // whatever map is current now.
    if (g_Dialog71070.IsVisible()) g_Dialog71070.SetVisible(false);
}

bool RevivalBoxTicked(int id) {
    const CGUICheckBox* c = g_Dialog70575.GetCheckBox(id);
    return c && c->GetChecked();
}

bool IsArenaRevivalMap() { return (g_nTheme == 10 || g_nTheme == 15) && g_nStage >= 21 && g_nStage <= 28; }
bool IsServerWarRevivalMap() { return g_nTheme >= 301 && g_nTheme <= 310 && g_nStage >= 0 && g_nStage <= 3; }

// The text of the first map where no revival may happen, 0 elsewhere.
int RevivalMapRefusal() {
    // The tests run in this order and the first that holds names the text; a map that meets two of
    // them gets the earlier one.
    if (IsArenaRevivalMap()) return 1063020;
    if (CChaosWar::IsWarMap(g_nTheme, g_nStage)) return 1065197;
    if (IsServerWarRevivalMap()) return 1065207;
    if (MyInfoState::IsListedMap()) return 1100045;
    return 0;
}

void RevivalRedLine(int textId) { NoticeLine(textId, 255, 0, 0, 1000); }

int64_t RevivalCashAndBonus() {
    const CashShop* shop = GetCashShop();
    // Each part is widened before the addition, so the sum is made in 64 bits. Without a shop the
    // result is 0, which the cost check refuses.
    return shop ? int64_t{shop->m_Balance.Cash()} + int64_t{shop->m_Balance.Second()} : 0;
}

CGUIIMEEditBox* PanicTextBox() { return g_Dialog70593.GetIMEEditBox(kPanicTextBox); }

void EmptyPanicTextBox() {
    if (CGUIIMEEditBox* e = PanicTextBox()) e->SetText(u"");
}

}  // namespace

int FindRevivalItemSlot() {
    const auto& page = g_MyInfoState.m_aInven[kRevivalItemsPage - 1];
    // Slots are the outer loop, so the lowest slot wins whichever id it holds; the order of the id
    // list has no effect. An item flagged as not movable is passed over and the search goes on.
    for (int slot = 0; slot < MyInfoState::kInvenSlots; ++slot)
        for (int32_t id : kRevivalItemIds)
            if (page[slot].nItemID == id && !ItemNoMove(page[slot])) return slot;
    return -1;
}

void ReviveWithItem() {
    // This refusal comes before the menu is hidden, so the player can untick the box and press
    // again.
    if (RevivalBoxTicked(70586)) return RevivalRedLine(1073082);
    HideRevivalMenu();
    const bool hasItem = FindRevivalItemSlot() >= 0;
    if (hasItem && g_nRevivalState != 2 && !MyInfoState::IsListedMap()) return AskBox(1073017, 37604);
    int text = RevivalMapRefusal();
    if (!text) {
        if (hasItem) return;
        // The missing item is named only when the map itself gives no refusal; a map text takes
        // precedence.
        text = 1074194;
    }
    RevivalRedLine(text);
    ShowRevivalMenu();
}

void ReviveWithCash() {
    // Cash and bonus count together against 660: 400 + 259 is refused, 400 + 260 passes. The menu
    // has not been hidden yet, so it needs no showing again.
    if (RevivalCashAndBonus() < kCashRevivalCost) return RevivalRedLine(1130025);
    if (const int text = RevivalMapRefusal()) {
        RevivalRedLine(text);
        ShowRevivalMenu();
        return;
    }
    if (RevivalBoxTicked(70587)) return RevivalRedLine(1073082);
    // Nothing is paid here: the effect choice takes the menu's place, and its button 70598 leads
    // back to the menu.
    g_Dialog70576.SetVisible(true);
    HideRevivalMenu();
}

void AskPanicMessage() {
    // Emptied first, so a missing edit box reads as no text instead of leaving the previous
    // message to be asked about.
    g_PanicMessageText[0] = 0;
    if (CGUIIMEEditBox* e = PanicTextBox()) e->GetText(g_PanicMessageText, kPanicMessageChars);
    if (!g_PanicMessageText[0]) {
        RevivalRedLine(1022052);
        EmptyPanicTextBox();
        return;
    }
    const char16_t* pattern = GetStringText(170904);
    ShowMessageBoxText(FormatFilled(pattern ? pattern : u"", {std::u16string(g_PanicMessageText)}), 70596);
    EmptyPanicTextBox();
    CGUIDialog::ClearFocus();
    // The dialog goes away while the cursor is still on its OK, so the button's hover state is
    // cleared by hand.
    if (CGUIButton* ok = g_Dialog70593.GetButton(70592)) ok->m_bMouseOver = false;
    g_Dialog70593.SetVisible(false);
}

void ConfirmPanicMessage(CGUIControl*& control) {
    // Returns before the box is hidden, so with no stored text the question stays up.
    if (!g_PanicMessageText[0]) {
        RevivalRedLine(1022052);
        EmptyPanicTextBox();
        return;
    }
    HideControlDialog(control);
    g_PanicSelection.nCount = 0;
    // Every byte becomes 0xFF, the mark for none; zeros would not say that. The count goes back to
    // 0 along with it.
    std::memset(g_PanicSelection.abChosen, 0xFF, sizeof g_PanicSelection.abChosen);
}

void OnRevivalEvent(int, int id, CGUIControl*& control) {
    switch (id) {
    case 70577:
        AskBox(1062002, 31105);
        HideRevivalMenu();
        return;
    case 70579: return ReviveWithItem();
    case 70580: return ReviveWithCash();
    case 70598:
        ShowRevivalMenu();
        g_Dialog70576.SetVisible(false);
        return;
    case 70581: return OnPanicEffectBuy();
    case 70592: return AskPanicMessage();
    case 70597: return ConfirmPanicMessage(control);
    case 71071:
        SendFieldRequest(925);
        return;
    case 70639:
        CloseControlDialog(control);
        return MoveToFateWarChannel();
    case 70640:
        OnFateWarJoin();
        CloseControlDialog(control);
        return;
    case 70641:
    case 70654:
    case 70916:
    case 70952:
    case 70980: CloseControlDialog(control); return;
    default: return;
    }
}
