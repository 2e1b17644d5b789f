#pragma once
// The three per-dialog steps of closing a dialog, run in this order.
class CGUIControl;
class CGUIDialog;

namespace closing {

// The dialog's own step of the first chain (at most one applies).
void RunFirstChain(CGUIDialog& dialog);
// The dialog's step of the second chain; false when the close ends there (the dialog stays or
// its step hid it already).
bool RunSecondChain(CGUIDialog& dialog, CGUIControl*& control, int controlId);
// Every clean-up row that applies to the dialog.
void RunCleanupRows(CGUIDialog& dialog);

// Small helpers the steps share.
void HideDialog(int id);
void EmptySlots(CGUIDialog& dialog, int first, int last);
void ClearEdit(CGUIDialog& dialog, int id);
void EmptyCombo(CGUIDialog& dialog, int id);
void SetStaticText(CGUIDialog& dialog, int id, const char16_t* text);
void HideControls(CGUIDialog& dialog, int first, int last);

}  // namespace closing
