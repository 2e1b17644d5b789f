// The main menu's shop button: the personal shop is asked for (request 205) where one may
// stand, after the states that keep the player busy have refused.
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "stage/MyStage.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/handlers/session/MainMenuWindows.h"

namespace {

constexpr int kTradingWindows[] = {25000, 24300};

// Stages 51 to 59 pass under any theme; outside them only two exact places do. Theme 64 with stage
// 55 passes the first test, theme 64 with stage 91 the second, and theme 64 with stage 1 fails
// both.
bool ShopPlaceAllowed() {
    if (g_nStage >= 51 && g_nStage <= 59) return true;
    return (g_nTheme == 99 && g_nStage == 1) || (g_nTheme == 64 && g_nStage == 91);
}

bool DialogShown(int id) {
    const CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}

}  // namespace

void RequestPersonalShop() {
    if (MenuPreviewLocked()) return;
    const MyStage& st = g_MyStage;
    if (g_MyInfoState.m_abyModeFlag[0] == 2) return NoticeLine(1040038, 200, 0, 0, 1600);
    if (st.m_KeyGame.nExchangeState > 0) return NoticeLine(1040026, 200, 0, 0, 1600);
    // This refusal shows no message, unlike the ones around it.
    if (st.m_KeyGame.nShopState > 0) return;
    if (st.m_nBusyStateM == 1) return NoticeLine(1061011, 255, 0, 0, 1000);
    if (st.m_nBusyStateM == 2) return NoticeLine(1061020, 255, 0, 0, 1000);
    if (st.m_nBusyCounterT >= 2) return RefuseBox(1060035);
    if (DialogShown(27000)) return RefuseBox(1130042);
    for (int id : kTradingWindows)
        if (DialogShown(id)) return RefuseBox(1010179);
    HideDialogIfShown(30016);
    if (g_MessageBoxDialog.IsVisible() && g_nMessageBoxKind == 30027) {
        CGUIDialog::ClearFocus();
        g_MessageBoxDialog.SetVisible(false);
    }
    // The place is tested after dialog 30016 and message box 30027 have been hidden, so they are
    // gone even when the place is refused.
    if (!ShopPlaceAllowed()) return RefuseBox(1040036);
    // Both shop records are emptied before the request goes out, so entries from an earlier shop
    // do not carry over.
    g_MyInfoState.ClearShopItems();
    g_MyInfoState.ClearShopSourceCells();
    SendFieldRequest(205);
}
