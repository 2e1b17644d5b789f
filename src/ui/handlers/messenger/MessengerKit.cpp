/*
 * Gives the messenger handlers null-tolerant access to dialogs, lists and row texts, common
 * message boxes, focus and visibility changes, and the conversion of names for requests. A missing
 * dialog, control or row comes back as null, false or empty text, so handlers can chain these
 * calls and test once. Opening goes through OpenOnTop, which shows a dialog, moves the focus to it
 * and then updates its rectangles.
 */
#include "ui/handlers/messenger/MessengerKit.h"

#include <vector>

#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "protocol/CMessengerServer.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"

namespace msgrkit {

CGUIListControl* ListOf(int dialogId, int listId) {
    CGUIDialog* d = FindGameDialog(dialogId);
    // The cast rests on asking GetControl for the list control type.
    return d ? static_cast<CGUIListControl*>(d->GetControl(listId, GUI_CONTROL_LISTCONTROL)) : nullptr;
}

bool DialogShown(int dialogId) {
    const CGUIDialog* d = FindGameDialog(dialogId);
    return d && d->IsVisible();
}

// Tests the control's visibility only; whether the dialog is open is DialogShown's question.
bool ControlShown(int dialogId, int controlId) {
    CGUIDialog* d = FindGameDialog(dialogId);
    const CGUIControl* c = d ? d->FindControl(controlId) : nullptr;
    return c && c->GetVisible();
}

std::u16string ColumnText(const ListCtrlItem* row, size_t column) {
    if (!row || column >= row->vecText.size()) return {};
    const std::u16string& t = row->vecText[column];
    // Stops at the first null character, so "Ann" followed by a null and leftovers gives "Ann".
    // Without a null, find returns npos and substr keeps the whole text.
    return t.substr(0, t.find(u'\0'));
}

namespace {
std::u16string MsgKitText(int textId) {
    const char16_t* t = GetStringText(textId);
    // Building a u16string from a null pointer is undefined, so a missing text becomes an empty
    // one.
    return t ? t : u"";
}
}  // namespace

void NoticeBox(int textId) { ShowMessageBox(MsgKitText(textId), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }
void NoticeBoxUnplaced(int textId) { ShowMessageBox(MsgKitText(textId), 31102, 0, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

void AskWithName(int textId, const std::u16string& name, int kind) {
    ShowMessageBox(FormatFilled(MsgKitText(textId), {name}), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

void BringToFront(CGUIDialog* dialog) {
    if (!dialog) return;
    // The dialog is left alone if it is already topmost, so it does not lose the focus it is about
    // to be given.
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != dialog) top->OnFocusOut();
    dialog->m_bFocus = true;
}

void OpenOnTop(CGUIDialog* dialog) {
    if (!dialog) return;
    dialog->SetVisible(true);
    BringToFront(dialog);
    dialog->UpdateRects();
}

bool ToggleDialog(CGUIDialog* dialog) {
    if (!dialog) return false;
    if (dialog->IsVisible()) {
        // Cleared before hiding, so that a control in a hidden dialog does not go on holding the
        // keyboard focus.
        CGUIDialog::ClearFocus();
        dialog->SetVisible(false);
        return false;
    }
    OpenOnTop(dialog);
    return true;
}

void FocusBox(CGUIDialog* dialog, int boxId) {
    if (CGUIControl* box = dialog ? dialog->FindControl(boxId) : nullptr) {
        dialog->RequestFocus(box);
        box->OnFocusIn();
    }
}

void PrepareNamePrompt(CGUIDialog* prompt, int captionTextId, bool roomInvitation) {
    if (!prompt) return;
    // Caption and buttons are set at each use, as the prompt may still carry those of its other
    // purpose.
    if (CGUIStatic* s = prompt->GetStatic(71334)) s->SetText(GetStringText(captionTextId));
    FocusBox(prompt, kNamePromptBox);
    if (CGUIControl* room = prompt->FindControl(71332)) room->SetVisible(roomInvitation);
    if (CGUIControl* party = prompt->FindControl(29515)) party->SetVisible(!roomInvitation);
}

size_t CodePageBytes(const std::u16string& name) {
    // Room for the whole name: at most four bytes a character in any code page used.
    std::vector<char> buf(name.size() * 4 + 1, '\0');
    WideToAnsi(buf.data(), name.c_str(), g_nCodePage, static_cast<int>(buf.size()));
    return std::char_traits<char>::length(buf.data());
}

void SendNameRecord(uint16_t opcode, const std::u16string& name) {
    // Starts zeroed, so the bytes behind a short name go out as zeros. The size is 2 + 20 = 22.
    uint8_t r[2 + kNameFieldBytes] = {};
    // Low byte first: opcode 0x0F4F is stored as 4F, 0F.
    r[0] = static_cast<uint8_t>(opcode);
    r[1] = static_cast<uint8_t>(opcode >> 8);
    WideToAnsi(reinterpret_cast<char*>(r + 2), name.c_str(), g_nCodePage, kNameFieldBytes);
    g_MessengerServer.SendRecord(r, sizeof r);
}

}  // namespace msgrkit
