/*
 * Handles the messenger's shortcuts: inviting to a party by name, asking for a name to block,
 * opening a letter to a player picked elsewhere, and carrying out a confirmed letter deletion. The
 * party invitation takes two steps through the shared name prompt, one handler opening it and the
 * other reading the typed name. Both letter shortcuts first have the stage store the picked name,
 * then pass that stored string to OpenLetterTo. The deletion relies on the row left in
 * g_nLetterSel when the question was asked.
 */
#include "ui/handlers/messenger/MessengerShortcuts.h"

#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/CharacterName.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "game/PartyInviteRequest.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerRecords.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/community/CommunityKit.h"
#include "ui/events/community/LetterButtons.h"
#include "ui/handlers/messenger/LetterActions.h"
#include "ui/handlers/messenger/MessengerKit.h"

namespace msgrshort {

using namespace msgrkit;

constexpr int kBlockPrompt = 71418, kBlockFull = 10;


// The messenger window opened on its letter-writing tab for a recipient.
void OpenLetterTo(const std::u16string& recipient) {
    CGUIDialog* d = FindGameDialog(kMessengerWindow);
    g_MyStage.ShowCommunityPage(d, 2, false, recipient.c_str());
    if (d) {
        d->UpdateRects();
        BringToFront(d);
    }
    // Cleared after the page is up, so the new letter does not start with what was kept from an
    // earlier one.
    ClearLetterBuffers();
}

}  // namespace msgrshort

using namespace msgrshort;

void OnPartyInviteAsk() {
    // In league state 1 or on an arena map nothing opens and no notice appears.
    if (g_PvpLeague.GetState() == 1 || IsLeagueArenaMap2() || IsLeagueArenaMap()) return;
    // A player without a party may invite, but inside a party only its leader may.
    if (PartyTable::InParty() && !g_PartyTable.LeaderIsMe()) return RedNotice(1050047);
    CGUIDialog* d = FindGameDialog(kNamePrompt);
    if (!d) return;
    const bool shown = ToggleDialog(d);
    // Both coordinates come from the screen width, as the prompt has always been placed.
    d->SetLocation(GetScreenWidth() / 2, GetScreenWidth() / 2);
    d->UpdateRects();
    // The prompt was just closed by this press, so there is nothing to prepare.
    if (!shown) return;
    BringToFront(d);
    PrepareNamePrompt(d, 1050048, false);
}

void OnPartyInviteByName() {
    CGUIDialog* d = FindGameDialog(kNamePrompt);
    const std::u16string name = TypedText(d, kNamePromptBox, kNamePromptChars);
    // Leaves the prompt open with the text in it, so the name can be corrected.
    if (name == GetCharacterName()) return NoticeBox(1050044);
    SendPartyInvite(name);
    if (!d) return;
    if (CGUIIMEEditBox* box = d->GetIMEEditBox(kNamePromptBox)) box->Clear();
    CGUIDialog::ClearFocus();
    // Closes the prompt only because it is visible at this point; ToggleDialog would open a hidden
    // one.
    ToggleDialog(d);
}

void OnBlockNameAsk() {
    CGUIListControl* a = ListOf(kMessengerWindow, 71416);
    CGUIListControl* b = ListOf(kMessengerWindow, 71423);
    // Refused only when both lists are full: with 10 and 9 rows the prompt still opens. A missing
    // list counts as not full.
    if (a && b && a->GetSize() >= kBlockFull && b->GetSize() >= kBlockFull) return NoticeBox(1090128);
    CGUIDialog* d = FindGameDialog(kBlockPrompt);
    if (!d) return;
    if (ToggleDialog(d)) {
        BringToFront(d);
        if (CGUIStatic* s = d->GetStatic(71422)) s->SetText(GetStringText(1044057));
        FocusBox(d, 71420);
        if (CGUIControl* ok = d->FindControl(71421)) ok->SetVisible(true);
    }
    d->UpdateRects();
}

void OnLetterFromMinimap() {
    if (CGUIDialog* popup = FindGameDialog(28019)) popup->SetVisible(false);
    // Has to come before OpenLetterTo, which reads the name this call leaves in m_strTakenName.
    g_MyStage.TakeSelectedName(false);
    OpenLetterTo(g_MyStage.m_strTakenName);
}

void OnLetterFromFriendMenu() {
    if (CGUIDialog* menu = FindGameDialog(71322)) menu->SetVisible(false);
    // Fills m_strSearchName, so it too must run before the letter page opens.
    g_MyStage.TakeSearchRowName();
    OpenLetterTo(g_MyStage.m_strSearchName);
}

void OnLetterDelete() {
    // A copy, because the global is lowered further down while the request and the row removal
    // still need the picked row. For row 3 the request carries 3, the global becomes 2, and row 3
    // is removed.
    const int index = g_nLetterSel;
    // The row was picked before the question; a row that is gone by now names no letter.
    if (index < 0) {
        g_Log.Write("Letter deletion of row %d: no such row, not sent", index);
        return;
    }
    MSG_REQ_3906 r;
    r.Init();
    r.Set<int32_t>(4, index);
    // The confirmed deletion names its letter by the row index, with list code 255.
    r.Set<uint8_t>(8, 255);
    g_MessengerServer.SendReq3906(r);
    --g_nLetterSel;
    if (CGUIListControl* list = ListOf(kMessengerWindow, 71349)) {
        list->RemoveItem(index);
        // Takes the selection mark off the remaining rows, so none of them appears chosen after
        // the removal.
        for (int i = 0; list && i < list->GetSize(); ++i)
            if (ListCtrlItem* row = list->GetItem(i)) row->bSelected = false;
    }
    ClearLetterBuffers();
    // The writing boxes exist only while a letter page has made them, hence the test of each one.
    if (CGUIDialog* d = FindGameDialog(kMessengerWindow))
        for (int id : {71345, 71346})
            if (CGUIIMEEditBox* e = d->GetIMEEditBox(id)) e->Clear();
}
