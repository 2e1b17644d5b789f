#pragma once
// The close button (id 1) of every dialog, and the cancel buttons that close their dialog the
// same way: the dialog's pending state undone, then the dialog hidden.
class CGUIControl;

// Closes the dialog of the clicked control; nothing without a control or a dialog. A dialog
// that refuses to close (the shop while its lock runs, a locked preview) stays open.
void OnCloseButtonEvent(int event, int controlId, CGUIControl*& control);
