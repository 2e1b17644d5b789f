/*
 * Runs the master tab of the messenger window and its two dialogs, one for the fee and one for
 * information. Entering the tab hides its controls, asks the server for the list, then shows the
 * buttons that fit the page state. The fee dialog gets its controls the first time it opens. The
 * information dialog depends on a record kept by the messenger server object: while that holds no
 * name, the data is requested and a notice appears instead. Its two tabs swap a pair of lists,
 * emptying and hiding the one being left.
 */
#include "ui/handlers/messenger/MasterPanel.h"

#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/events/AnswerKit.h"
#include "ui/handlers/messenger/MessengerKit.h"

namespace masterpanel {

using namespace msgrkit;

constexpr int kMasterList = 71560, kSecondList = 71567, kFeeDialog = 71580, kInfoDialog = 71585;
constexpr int kMasterRows = 5;

// Accepts a null dialog or an id that is not there, so callers can switch optional controls
// without testing first.
void ShowIn(CGUIDialog* d, int id, bool shown) {
    if (CGUIControl* c = d ? d->FindControl(id) : nullptr) c->SetVisible(shown);
}

void SendListKind(int32_t kind) {
    MSG_REQ_3923 r;
    r.Init();
    r.Set<int32_t>(2, kind);
    g_MessengerServer.SendReq3923(r);
}

// One byte of the kept page record decides: zero means no name has been kept yet.
bool KeptMasterName() { return g_MessengerServer.Community().m_PageRecord[2] != 0; }

// Meant to run once per dialog. OnChangeFee looks for 71583, the first control added here, to tell
// whether it has run.
void BuildFeeDialog(CGUIDialog* d) {
    d->AddButton(71583, 50, 116, DialogSprite(u"btn_ok.spr"), 0, true);
    d->AddButton(1, 106, 116, DialogSprite(u"btn_Cancel.spr"), 0, true);
    CGUIComboBox* combo = nullptr;
    if (d->AddComboBox(71582, 10, 79, 184, 21, nullptr, 0, 0, &combo) && combo) {
        static constexpr const char16_t* kFees[] = {u"0%", u"1%", u"2%", u"3%", u"4%", u"5%"};
        // The number passed with each entry equals its percentage, so 3 goes with "3%".
        for (int i = 0; i < 6; ++i) combo->AddItem(i, kFees[i]);
        combo->SetSelectedByIndex(0);
    }
    CGUIStatic* caption = nullptr;
    if (d->AddStatic(71581, 32, 30, nullptr, 0, true, &caption) && caption) {
        caption->SetSize(140, caption->m_height);
        caption->SetText(GetStringText(1050965));
    }
}

}  // namespace masterpanel

using namespace masterpanel;

void OnMasterListTab() {
    CGUIDialog* d = FindGameDialog(kMessengerWindow);
    if (!d) return;
    ShowIn(d, kMasterList, false);
    ShowIn(d, kSecondList, false);
    // Hiding comes first so that a page state outside 0 to 2, which the switch passes over, leaves
    // 71568, 71573 and 71576 hidden.
    for (int id = 71561; id <= 71565; ++id) ShowIn(d, id, false);
    for (int id : {71568, 71573, 71576}) ShowIn(d, id, false);
    if (CGUIListControl* second = ListOf(kMessengerWindow, kSecondList)) second->RemoveAllItems();
    SendListKind(1);
    const CGUIListControl* list = ListOf(kMessengerWindow, kMasterList);
    // Button 71568 depends on this in states 0 and 1: four rows leave room, five do not. A missing
    // list counts as having room.
    const bool room = !list || list->GetSize() < kMasterRows;
    switch (g_CommunityValues.nPageState) {
    case 0:
        ShowIn(d, 71568, room);
        ShowIn(d, 71573, false);
        ShowIn(d, 71576, false);
        break;
    case 1:
        // Added only when absent, since coming back to the tab would otherwise put a second button
        // on the first.
        if (!d->FindControl(71579)) d->AddButton(71579, 357, 153, DialogSprite(u"btn_ChangeFee.spr"), 0, false);
        ShowIn(d, 71568, room);
        ShowIn(d, 71573, true);
        ShowIn(d, 71576, false);
        break;
    case 2:
        ShowIn(d, 71568, false);
        ShowIn(d, 71573, false);
        ShowIn(d, 71576, true);
        break;
    default: break;
    }
    g_MessengerServer.FillMasterList();
    ShowIn(d, kMasterList, true);
}

void OnChangeFee() {
    CGUIDialog* d = FindGameDialog(kFeeDialog);
    // False both for a missing dialog and for one that was just hidden, so past this line the
    // dialog exists and is open.
    if (!ToggleDialog(d)) return;
    if (!d->FindControl(71583)) BuildFeeDialog(d);
    if (CGUIComboBox* combo = d->GetComboBox(71582)) combo->m_bKeep = true;
    ShowIn(FindGameDialog(kMessengerWindow), kMasterList, true);
    BringToFront(d);
    d->UpdateRects();
}

void OnMasterInfo() {
    if (DialogShown(kInfoDialog)) return;
    // Without a kept name both kinds are requested and the dialog stays closed; the player has to
    // ask again once the record is there.
    if (!KeptMasterName()) {
        g_MessengerServer.SendReq3933(1);
        g_MessengerServer.SendReq3933(2);
        return NoticeLine(1050982, 255, 50, 50, 1600);
    }
    CGUIDialog* d = FindGameDialog(kInfoDialog);
    if (!d) return;
    if (!d->FindControl(71590)) d->AddRadioButton(71590, 1, 26, 134, nullptr, 0, true, true);
    if (!d->FindControl(71592)) d->AddRadioButton(71592, 1, 80, 134, nullptr, 0, true, false);
    // Set on each opening, because the dialog may have been closed with its second tab checked.
    if (CGUIRadioButton* first = d->GetRadioButton(71590)) first->SetCheckedInternal(true, true, false);
    g_MessengerServer.FillMasterInfo();
    // The counterpart of OnMasterInfoListTab: here 71593 is emptied and hidden and 71591 shown,
    // there the other way round.
    if (CGUIListControl* names = ListOf(kInfoDialog, 71593)) {
        names->RemoveAllItems();
        names->SetVisible(false);
    }
    ShowIn(d, 71591, true);
    d->SetVisible(true);
    BringToFront(d);
    d->UpdateRects();
}

void OnMasterInfoListTab() {
    // Sent before the name test, so the request goes out even when there is nothing to show yet.
    g_MessengerServer.SendReq3933(2);
    if (!KeptMasterName()) return;
    CGUIDialog* d = FindGameDialog(kInfoDialog);
    if (!d) return;
    g_MessengerServer.FillMasterNameList();
    if (CGUIListControl* masters = ListOf(kInfoDialog, 71591)) {
        masters->RemoveAllItems();
        masters->SetVisible(false);
    }
    ShowIn(d, 71593, true);
    BringToFront(d);
    d->UpdateRects();
}
