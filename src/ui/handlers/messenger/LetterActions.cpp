/*
 * Deletes letters from the messenger window and turns that window into a page for answering the
 * sender of a received letter. The list that is shown decides both the control worked on and the
 * code sent with the request: 0 for received, 1 for sent. Where a letter's record marks it as
 * protected, the deletion stops at a question box, and g_nLetterSel carries the chosen row over to
 * the handler of the confirmed deletion. Rows leave the list as the request goes out, without
 * waiting for an answer.
 */
#include "ui/handlers/messenger/LetterActions.h"

#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerRecords.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/community/LetterButtons.h"
#include "ui/handlers/messenger/MessengerKit.h"

int8_t g_nLetterSel = 0;

namespace letteracts {

using namespace msgrkit;

constexpr int kReceivedList = 71349, kSentList = 71355;
constexpr int kLetterRecords = 40;
constexpr uint8_t kConfirmedListCode = 255;

struct ShownLetterList {
    CGUIListControl* list = nullptr;
    uint8_t code = 0;
};
// The received list wins if both controls are shown. With neither shown the list is null, and the
// callers return on that.
ShownLetterList ShownList() {
    if (ControlShown(kMessengerWindow, kReceivedList)) return {ListOf(kMessengerWindow, kReceivedList), 0};
    if (ControlShown(kMessengerWindow, kSentList)) return {ListOf(kMessengerWindow, kSentList), 1};
    return {};
}

bool AnyProtectedLetter() {
    for (int i = 0; i < kLetterRecords; ++i)
        if (IsProtectedLetter(i)) return true;
    return false;
}

void SendDeleteAll(uint8_t code) {
    MSG_REQ_3908 r;
    r.Init();
    r.Set<uint8_t>(2, code);
    g_MessengerServer.SendReq3908(r);
}

// Every row marked, walked in order: a row with a name is removed and the request goes out
// once; rows without a name stay. The letter being written is emptied when one went out.
void DeleteEveryRow(CGUIListControl* list, uint8_t code) {
    // Works on rows only and does not look at protection, so the caller has to ask first where
    // that matters. A null list sends nothing.
    if (!list) return;
    std::vector<bool> marked(static_cast<size_t>(list->GetSize()), true);
    bool sent = false;
    for (int i = 0; i < static_cast<int>(marked.size()); ++i) {
        const ListCtrlItem* row = list->GetItem(i);
        // A null row gives empty text through ColumnText, so it is skipped like a row without a
        // name.
        if (!marked[static_cast<size_t>(i)] || ColumnText(row, 0).substr(0, kNameFieldBytes).empty()) continue;
        list->RemoveItem(i);
        marked.erase(marked.begin() + i);
        // The rows behind a removed one move up, so the index steps back to meet the next one.
        // With rows A and B, removing A at 0 puts B at 0, and the loop comes back to 0.
        --i;
        // One request covers the whole list, so further removals only change the control.
        if (!sent) {
            SendDeleteAll(code);
            sent = true;
        }
    }
    if (sent) ClearLetterBuffers();
}

}  // namespace letteracts

using namespace letteracts;

bool IsProtectedLetter(int index) {
    if (index < 0 || index >= kLetterRecords) return false;
    return reinterpret_cast<const uint8_t*>(&g_MyStage.m_aItemListA[index])[0] != 0;
}

void DeleteAllReceivedLetters() {
    // Takes the received list directly instead of asking ShownList, and sends code 255 where the
    // unasked deletion sends 0 or 1.
    g_MyStage.ClearItemListA();
    DeleteEveryRow(ListOf(kMessengerWindow, kReceivedList), kConfirmedListCode);
}

void DeleteAllLetters() {
    const ShownLetterList shown = ShownList();
    if (!shown.list) return;
    // Asked before anything changes: on this return the records and rows are still whole.
    if (AnyProtectedLetter()) return AskBox(1045005, 71363);
    g_MyStage.ClearItemListA();
    DeleteEveryRow(shown.list, shown.code);
}

void DeleteSelectedLetter() {
    const ShownLetterList shown = ShownList();
    if (!shown.list) return;
    const int index = shown.list->m_nSelected;
    const ListCtrlItem* row = shown.list->GetItem(index);
    if (!row) return;
    if (IsProtectedLetter(index)) {
        // The cast loses nothing, because IsProtectedLetter is true only for indexes 0 to 39.
        g_nLetterSel = static_cast<int8_t>(index);
        return AskBox(1044027, 71361);
    }
    // Copied out before RemoveItem, as the row pointer must not be used once its row is gone.
    const int32_t id = row->nKey;
    if (ColumnText(row, 0).substr(0, kNameFieldBytes).empty() || id < 0) return;
    shown.list->RemoveItem(index);
    MSG_REQ_3906 r;
    r.Init();
    r.Set<int32_t>(4, id);
    r.Set<uint8_t>(8, shown.code);
    g_MessengerServer.SendReq3906(r);
    ClearLetterBuffers();
}

void AnswerSelectedLetter() {
    CGUIListControl* received = ListOf(kMessengerWindow, kReceivedList);
    const ListCtrlItem* row = received ? received->GetItem(received->GetSelectedIndex(-1)) : nullptr;
    if (!row) return;
    const std::u16string name = ColumnText(row, 0).substr(0, 63);
    CGUIDialog* d = FindGameDialog(kMessengerWindow);
    if (!d) return;
    d->m_nUserValue = 2;
    for (int id : {71312, 71338, 71349, 71355, 71402, 71483})
        if (CGUIControl* c = d->FindControl(id)) c->SetVisible(false);
    // 71341 and 71354 have to survive this removal, since the next two lines look them up.
    d->RemoveTempControlsExcept(71341, 71342, 71353, 71354, 0);
    if (CGUIControl* answer = d->FindControl(71354)) answer->SetVisible(false);
    if (CGUIRadioButton* write = d->GetRadioButton(71341)) write->SetCheckedInternal(true, true, false);
    // Both pointers start null and are tested before use, so a box that could not be added is
    // passed over.
    CGUIIMEEditBox *to = nullptr, *text = nullptr;
    d->AddIMEEditBox(71345, name.c_str(), 13, 117, 99, 94, 191, 81, false, &to);
    d->AddIMEEditBox(71346, u"", 180, 1620, 39, 115, 368, 165, false, &text);
    g_dwLetterTextColour = kLetterTextColour;
    if (text) {
        text->m_bMultiLine = true;
        text->m_cLineStep = 15;
        d->RequestFocus(text);
        text->OnFocusIn();
    }
    for (CGUIIMEEditBox* e : {to, text})
        if (e) e->m_dwTextColor = g_dwLetterTextColour;
    d->AddButton(71343, 163, 346, DialogSprite(u"btn_msg_Send.spr"), 0, false);
    d->AddButton(71344, 236, 346, DialogSprite(u"btn_msg_Cancel.spr"), 0, false);
    ClearLetterBuffers();
    d->UpdateRects();
}
