#pragma once
// What the messenger window's handlers share: the text typed into a box, and the small
// dialogs they close whole.
#include <cstddef>
#include <string>

class CGUIControl;
class CGUIDialog;
class CGUIIMEEditBox;

// The box's text up to its first NUL, at most maxChars characters; empty for a null box.
std::u16string TypedText(const CGUIIMEEditBox* box, size_t maxChars);
// The same for the edit box of that id in a dialog (null dialog or no such box: empty).
std::u16string TypedText(CGUIDialog* dialog, int boxId, size_t maxChars);
// The control's dialog closed whole: focus cleared, hidden, its temporary controls removed;
// the reference is nulled, so the dispatcher skips the re-layout.
void CloseTempDialog(CGUIControl*& control);
// The same for a dialog by id (when it exists).
void CloseTempDialog(int dialogId);
