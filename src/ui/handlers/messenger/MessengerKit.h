#pragma once
// What the messenger window's action handlers share: its dialogs and lists by id, the boxes
// and lines they answer with, opening and toggling a dialog on top, and the name fields of
// the messenger requests.
#include <cstddef>
#include <cstdint>
#include <string>

class CGUIDialog;
class CGUIListControl;
struct ListCtrlItem;

namespace msgrkit {

constexpr int kMessengerWindow = 71300;
constexpr int kNameFieldBytes = 20;

// A list control of a dialog (null when either is missing).
CGUIListControl* ListOf(int dialogId, int listId);
// Whether the dialog exists and is shown.
bool DialogShown(int dialogId);
// Whether the control exists in the dialog and is shown.
bool ControlShown(int dialogId, int controlId);
// A column's text of a row (empty for a null row or a missing column).
std::u16string ColumnText(const ListCtrlItem* row, size_t column);
// The box of kind 31102 with a text id; the second at placement 0.
void NoticeBox(int textId);
void NoticeBoxUnplaced(int textId);
// The box of a kind with the text of an id formatted with a name.
void AskWithName(int textId, const std::u16string& name, int kind);
// The topmost dialog loses the focus and the dialog is marked focused (drawn on top next).
void BringToFront(CGUIDialog* dialog);
// Shown and brought to the front, its rectangles updated.
void OpenOnTop(CGUIDialog* dialog);
// Shown when hidden and hidden when shown (its focused control cleared); true when it is
// now shown.
bool ToggleDialog(CGUIDialog* dialog);
// The edit box of that id gets the keyboard focus (and its focus-in runs).
void FocusBox(CGUIDialog* dialog, int boxId);
// The shared name prompt (71543) as it is shown: its caption text, the name box focused and
// only one of its two OK buttons shown (71332 for a room invitation, 29515 for the party).
constexpr int kNamePrompt = 71543, kNamePromptBox = 71335, kNamePromptChars = 40;
void PrepareNamePrompt(CGUIDialog* prompt, int captionTextId, bool roomInvitation);
// The name in the client code page as the 20-byte field carries it (cut on a character
// boundary, terminated); the byte length the whole name takes in the code page.
size_t CodePageBytes(const std::u16string& name);
// A 22-byte messenger record of an opcode with a name field at 2, sent whole.
void SendNameRecord(uint16_t opcode, const std::u16string& name);

}  // namespace msgrkit
