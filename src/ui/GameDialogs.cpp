/*
 * Builds the in-game dialogs table by table and takes them down again, all at once or singly. The
 * list from BuiltGameDialogs is the shared record: while it holds any dialog, both build functions
 * refuse, and emptying it is what allows a new build.
 */
#include "ui/GameDialogs.h"

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "ui/CWindowMode.h"
#include "ui/DialogBuild.h"
#include "ui/DialogSprites.h"

namespace {
// Runs from the end because removing an entry shifts those after it; going forward would skip the
// neighbour of a removed one.
void RemoveFromList(CGrowableArray<CGUIDialog*>& list, const CGUIDialog* d) {
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (list[i] == d) list.Remove(i);
}
}  // namespace

bool GameDialogsBuilt() { return !BuiltGameDialogs().empty(); }

namespace {
bool RefusedWhileBuilt() {
    if (!GameDialogsBuilt()) return false;
    g_Log.WriteW(u"BuildGameDialogs refused: the dialogs exist already");
    return true;
}
}  // namespace

void BuildGameDialogs() {
    // Tested here as well as in BuildGameDialogTables, so that a refused call does not load the
    // sprites again.
    if (RefusedWhileBuilt()) return;
    LoadDialogSprites();
    BuildGameDialogTables();
}

void BuildGameDialogTables() {
    if (RefusedWhileBuilt()) return;
    PumpMessages();
    BuildMailDialogs();
    BuildNoticeDialogs();
    BuildHudDialogs();
    BuildMiniGameDialogs();
    PumpMessages();
    BuildCharacterDialogs();
    PumpMessages();
    BuildCommunityDialogs();
    BuildMessengerDialogs();
    BuildMinimapDialogs();
    PumpMessages();
    BuildQuestDialogs();
    PumpMessages();
    BuildPartyTradeDialogs();
    PumpMessages();
    BuildResetExchangeDialogs();
    BuildExchangeWarDialogs();
    BuildWindowModeDialogs();
    BuildLearningBattleDialogs();
    BuildAuctionDialogs();
    BuildRankingDialogs();
}

namespace {
// Out of the manager's lists and back to an empty dialog.
void ClearGameDialog(CGUIDialog* d) {
    // Nothing may keep pointing at a control that goes.
    if (g_pControlFocus && g_pControlFocus->m_pDialog == d) CGUIDialog::ClearFocus();
    if (g_pControlMouseOver && g_pControlMouseOver->m_pDialog == d) g_pControlMouseOver = nullptr;
    RemoveFromList(g_GUIManager.m_Dialogs, d);
    RemoveFromList(g_GUIManager.m_BackgroundDialogs, d);
    if (g_pDialogActive == d) g_pDialogActive = nullptr;
    // The focus, hover and active pointers are dropped before this, as the focus and hover tests
    // read the control's own dialog.
    d->RemoveAllControls();
    d->SetCallback(nullptr);
    d->m_nID = 0;
    d->m_bVisible = false;
    d->m_bFocus = false;
    d->m_x = d->m_y = 0;
    d->SetSize(0, 0);
    d->m_nBackgroundFrame = 0;
    d->m_nCaptionHeight = 0;
    d->m_pBackgroundSprite = nullptr;
    d->m_rcBoundingBox = {0, 0, 0, 0};
}
}  // namespace

void DestroyGameDialogs() {
    auto& built = BuiltGameDialogs();
    for (CGUIDialog* d : built) ClearGameDialog(d);
    built.clear();
    // Only the full teardown empties the window-mode list; destroying a single dialog leaves it
    // alone.
    g_WindowModeList.clear();
}

// Building stays refused afterwards as long as other built dialogs remain.
void DestroyGameDialog(CGUIDialog& dialog) {
    auto& built = BuiltGameDialogs();
    for (auto it = built.begin(); it != built.end();)
        if (*it == &dialog) {
            ClearGameDialog(&dialog);
            // erase already returns the next entry, so the iterator advances by itself only when
            // nothing was removed.
            it = built.erase(it);
        } else {
            ++it;
        }
}
