#pragma once
// The rows of the dispatcher: a block of control ids and the handler that answers them. A
// handler that closes or destroys its control's dialog nulls the reference it is given.
class CGUIControl;

using GuiEventHandler = void (*)(int event, int controlId, CGUIControl*& control);

struct GuiEventRow {
    int first, last;
    GuiEventHandler handler;
};

// The row of an id, or null.
const GuiEventRow* FindGuiEventRow(int controlId);

// The login dialog, the character-select name box and the game-exit button.
void OnLoginDialogEvent(int event, int controlId, CGUIControl*& control);
// The settings menu's help, quit prompt and map-leave buttons.
void OnSettingsMenuEvent(int event, int controlId, CGUIControl*& control);
// The generic answer and cancel buttons of the message box.
void OnMessageBoxAnswer(int event, int controlId, CGUIControl*& control);
