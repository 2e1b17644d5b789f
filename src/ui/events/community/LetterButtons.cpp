/*
 * Runs the letter pages of dialog 71300 and the item dialog 71356. OnLetterEvent picks the action
 * from the control id alone. The page functions share one order: store the page number in
 * m_nUserValue, show at most one list, drop the temporary controls of the page before, then add
 * their own. Sending a letter and taking its item only send a request, so neither changes the
 * inventory or the letter lists here. Functions that need the window look it up on each call and
 * return quietly when it is absent.
 */
#include "ui/events/community/LetterButtons.h"

#include <cstring>
#include <string>

#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerRecords.h"
#include "protocol/RequestResults.h"
#include "tables/NameCheck.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameLookups.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/community/CommunityKit.h"
#include "ui/handlers/messenger/LetterActions.h"
#include "ui/handlers/messenger/MessengerPageControls.h"
#include "ui/handlers/messenger/MessengerPopups.h"
#include "ui/handlers/messenger/MessengerShortcuts.h"

LetterBuffers g_LetterBuffers = {};
uint32_t g_dwLetterTextColour = kLetterTextColour;
int16_t g_nOpenLetterIndex = 0;

namespace {

constexpr int kLetterWindow = 71300, kLetterItemDialog = 71356;
constexpr int kLetterRecipientBox = 71345, kLetterTextBox = 71346;
// Used both when the boxes are created and when their text is read back, so the two limits cannot
// drift apart.
constexpr size_t kLetterRecipientChars = 13, kLetterTextChars = 180;
constexpr int kLetterNameList = 71402, kFirstNameMark = 71403;
// The lists of the window's pages; a letter page shows at most one of them.
constexpr int kLetterPageLists[] = {71312, 71338, 71349, 71355, 71402, 71483};

void ShowLetterList(CGUIDialog* d, int id, bool shown) {
    if (CGUIControl* c = d->FindControl(id)) c->SetVisible(shown);
}

// An id that is not in kLetterPageLists hides all of them; the write page passes 0 for that.
void ShowOnlyLetterList(CGUIDialog* d, int shown) {
    for (int id : kLetterPageLists) ShowLetterList(d, id, id == shown);
}

// The box that takes an item of each tab when it has no free slot.
int LetterFullTabText(int tab) {
    // Indexed by tab minus one, so tab 1 gives 110024 and tab 5 gives 110023. A tab outside 1 to 5
    // gives 0 instead of reading past the table.
    static constexpr int kTexts[] = {110024, 110025, 110022, 110026, 110023};
    return tab >= 1 && tab <= 5 ? kTexts[tab - 1] : 0;
}

// Counts the cells of a tab whose item id is below 1. With three empty cells in tab 5 and a pet
// summoned the result is 2; the count never drops below 0, which matters because TakeLetterItem
// compares it with exactly 0.
int LetterTabFreeSlots(int tab) {
    const int n = GetInvenSlotCount(tab);
    int free = 0;
    for (int s = 0; s < n; ++s) {
        _ITEM_INFO item;
        g_MyInfoState.GetItem(&item, static_cast<unsigned>(tab), static_cast<unsigned>(s));
        if (item.nItemID < 1) ++free;
    }
    // The summoned pet holds its cell of tab 5 even while the cell looks empty.
    if (tab == 5 && g_MyInfoState.m_nSummonedPetCell >= 0 && free > 0) --free;
    return free;
}

// The slot of the letter-item dialog that shows the open letter's item (received or sent).
const CGUISlot* OpenLetterSlot() {
    CGUIDialog* d = FindGameDialog(kLetterItemDialog);
    if (!d) return nullptr;
    // 71357 is tried first. A slot counts only while it is visible and shows an item, so a hidden
    // slot that still holds an id is passed over.
    for (int id : {71357, 71360}) {
        const CGUISlot* s = d->GetSlot(id);
        if (s && s->GetVisible() && s->m_nShownId > 0) return s;
    }
    return nullptr;
}

}  // namespace

void ClearLetterBuffers() { std::memset(&g_LetterBuffers, 0, sizeof g_LetterBuffers); }

void ShowLetterWritePage() {
    CGUIDialog* d = FindGameDialog(kLetterWindow);
    if (!d) return;
    // The page number: 2 is the write page, 3 the received box and 13 the sent box.
    d->m_nUserValue = 2;
    ShowOnlyLetterList(d, 0);
    // The three page radios 71341, 71342 and 71353 stay; the other temporary controls go before
    // new ones are added, so reopening the page does not pile up boxes and buttons under the same
    // ids.
    d->RemoveTempControlsExcept(71341, 71342, 71353, 0, 0);
    CGUIIMEEditBox *to = nullptr, *text = nullptr;
    d->AddIMEEditBox(kLetterRecipientBox, u"", static_cast<int>(kLetterRecipientChars), 117, 99, 94, 191, 81, false, &to);
    if (to) d->RequestFocus(to);
    d->AddIMEEditBox(kLetterTextBox, u"", static_cast<int>(kLetterTextChars), 1620, 39, 115, 368, 165, false, &text);
    g_dwLetterTextColour = kLetterTextColour;
    // Either pointer can still be null here if its box was not created, hence the test for each.
    for (CGUIIMEEditBox* e : {to, text})
        if (e) e->m_dwTextColor = g_dwLetterTextColour;
    AddMessengerPageButtons(*d, {{71343, 163, 346, u"btn_msg_Send.spr"}, {71344, 236, 346, u"btn_msg_Cancel.spr"}});
    ClearLetterBuffers();
    d->UpdateRects();
}

void ShowLetterBox(int box) {
    if (box != kReceivedLetters && box != kSentLetters) return;
    CGUIDialog* d = FindGameDialog(kLetterWindow);
    if (!d) return;
    const int listId = box == kReceivedLetters ? 71349 : 71355;
    // A box already shown is not asked for again.
    const CGUIControl* list = d->FindControl(listId);
    // This test must come before ShowOnlyLetterList, which makes the list visible; after it the
    // request would never be sent. A window without the list sends nothing either.
    if (list && !list->GetVisible()) {
        MSG_REQ_3900 r;
        r.Init();
        r.Set<uint8_t>(2, static_cast<uint8_t>(box));
        g_MessengerServer.SendReq3900(r);
    }
    CGUIDialog::ClearFocus();
    // Only the text is wiped; the recipient and the title stay until ClearLetterBuffers.
    std::memset(g_LetterBuffers.szText, 0, sizeof g_LetterBuffers.szText);
    d->m_nUserValue = box == kReceivedLetters ? 3 : 13;
    ShowOnlyLetterList(d, listId);
    d->RemoveTempControlsExcept(71341, 71342, 71353, 0, 0);
    d->AddStatic(71351, 30, 150, nullptr, 0, false);
    if (box == kReceivedLetters)
        AddMessengerPageButtons(*d, {{71347, 65, 346, u"btn_SelectAll.spr"},
                                     {71348, 179, 346, u"btn_msg_del.spr"},
                                     {71354, 293, 346, u"btn_msg_answer.spr"}});
    // The rows' item buttons share the letter pages' item picture, which no other control takes.
    const int firstRow = box == kReceivedLetters ? 71378 : 71389;
    jSprite* const itemPicture = DialogSprite(u"btn_msg_checkpost.spr");
    // Ten rows, 22 pixels apart: row 3 of the received box gets id 71381 at height 173. The
    // buttons start hidden, since the rows have no letters yet at this point. OnLetterEvent tells
    // the two boxes apart by these id ranges.
    for (int row = 0; row < 10; ++row) {
        CGUIButton* b = nullptr;
        d->AddButton(firstRow + row, 391, 107 + 22 * row, itemPicture, 0, false, &b);
        if (b) b->SetVisible(false);
    }
    d->UpdateRects();
}

// The checks run in order of text, word filter and name, and the first that fails shows its box
// and ends the call. Only the recipient's name goes into the packet; the letter text is read here
// just to be checked.
void SendLetter() {
    CGUIDialog* d = FindGameDialog(kLetterWindow);
    if (!d) return;
    const std::u16string recipient = TypedText(d, kLetterRecipientBox, kLetterRecipientChars);
    const std::u16string text = TypedText(d, kLetterTextBox, kLetterTextChars);
    if (text.empty()) return RefuseBox(1010057);
    if (ContainsChatFilterWordW(text.c_str())) return RefuseBox(1043030);
    if (const int refusal = NameRefusalText(CheckNameText(recipient.c_str(), 1))) return RefuseBox(refusal);
    // The answer of the check sends the letter, not the block list or a parcel.
    g_bFindNameForBlock = false;
    g_bParcelNameCheck = false;
    PKT_631 r;
    r.Init();
    // The name is converted to the client's code page and written into a field of 20 bytes at
    // offset 12.
    WriteMsgText(r.Data() + 12, 20, recipient.c_str(), g_nCodePage);
    g_FieldServer.Send(r.Data(), PKT_631::kSize);
}

void ClearLetterInput() {
    CGUIDialog* d = FindGameDialog(kLetterWindow);
    if (!d) return;
    // The boxes exist only on the write page, so a missing one is skipped. g_LetterBuffers is left
    // as it is.
    for (int id : {kLetterRecipientBox, kLetterTextBox})
        if (CGUIIMEEditBox* e = d->GetIMEEditBox(id)) e->Clear();
    g_dwLetterTextColour = kLetterTextColour;
}

void TakeLetterItem() {
    const CGUISlot* slot = OpenLetterSlot();
    if (!slot) return;
    // The tab is found from the item shown in the dialog, and an item without a tab from 1 to 5
    // ends the call without a message. A full tab is refused here, before the server is asked.
    const int tab = g_ItemManager.GetInvenTab(slot->m_nShownId, 1);
    if (tab < 1 || tab > 5) return;
    if (LetterTabFreeSlots(tab) == 0) return RefuseBox(LetterFullTabText(tab));
    MSG_REQ_3910 r;
    r.Init();
    r.Set<uint16_t>(2, 0);
    r.Set<int32_t>(4, g_nOpenLetterIndex);
    r.Set<uint16_t>(8, 1);
    r.Set<uint16_t>(10, 0);
    g_MessengerServer.SendReq3910(r);
}

void MarkNameListRow(int controlId, CGUIControl* control) {
    if (!control || controlId < kFirstNameMark || controlId > 71413) return;
    CGUIDialog* d = FindGameDialog(kLetterWindow);
    auto* list = d ? static_cast<CGUIListControl*>(d->GetControl(kLetterNameList, GUI_CONTROL_LISTCONTROL)) : nullptr;
    if (!list) return;
    // The check boxes stand for the visible rows, so the scroll position is added: with the list
    // scrolled to 5, box 71405 marks row 7.
    const int row = list->m_ScrollBar.GetTrackPos() + controlId - kFirstNameMark;
    ListCtrlItem* item = list->GetItem(row);
    if (!item) return;
    // The cast is unchecked, so the caller must pass the check box that belongs to the id.
    item->nFlag = static_cast<const CGUICheckBox*>(control)->GetChecked() ? 1 : 0;
}

void OnLetterEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 71341: ShowLetterWritePage(); return;
    case 71342: ShowLetterBox(kReceivedLetters); return;
    case 71353: ShowLetterBox(kSentLetters); return;
    case 71343: SendLetter(); return;
    case 71344: ClearLetterInput(); return;
    case 71347: DeleteAllLetters(); return;
    case 71348: DeleteSelectedLetter(); return;
    case 71354: AnswerSelectedLetter(); return;
    case 71358:
        // The item is read from the slot of the open dialog, so it is taken before the dialog
        // closes. The dialog closes even when the tab was full.
        TakeLetterItem();
        CloseTempDialog(control);
        return;
    case 71362:
        CloseControlDialog(control);
        OnLetterDelete();
        return;
    case 71364:
        CloseControlDialog(control);
        DeleteAllReceivedLetters();
        return;
    default: break;
    }
    // The id is passed on because it tells which row was pressed; received letters open the
    // receive pop-up, sent ones only the item information.
    if (controlId >= 71378 && controlId <= 71388) return ShowItemReceivePopup(control, controlId);
    if (controlId >= 71389 && controlId <= 71399) return ShowItemInfoPopup(control, controlId);
    if (controlId >= kFirstNameMark && controlId <= 71413) MarkNameListRow(controlId, control);
}
