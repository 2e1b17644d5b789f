#pragma once
// TODO(gui): the IME edit box replaces these: the two touches of an edit box the message box
// makes (emptying the text-input box's field, the name entry of kind 37620).
class CGUIDialog;

// Empties the text of edit box `id` of the dialog; nothing while there is no edit box class.
void EmptyEditBoxTextPending(CGUIDialog* dialog, int id);
// Kind 37620: the edit box 37065 (limits 12 and 108, at (20, 62), 110 x 20, temporary, line
// advance 10, empty) with the keyboard focus. Nothing is added until the edit box exists.
void AddNameEntryEditBoxPending(CGUIDialog& box);
