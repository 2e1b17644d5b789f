#pragma once
// The rows of the dispatcher: a block of control ids and the handler that answers them. A
// handler that closes or destroys its control's dialog nulls the reference it is given.
#include <cstdint>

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
// The settings menu's buttons and the confirmations of leaving the game.
void OnSettingsMenuEvent(int event, int controlId, CGUIControl*& control);
// The generic answer and cancel buttons of the message box.
void OnMessageBoxAnswer(int event, int controlId, CGUIControl*& control);
// The special-server dialogs, their answers and the server move.
void OnSpecialServerEvent(int event, int controlId, CGUIControl*& control);
// The answers that go to the messenger server.
void OnMessengerAnswer(int event, int controlId, CGUIControl*& control);
// The OK buttons of the NPC warp offers; a fee warp closes its box only when it was sent.
void OnFeeWarpAnswer(int event, int controlId, CGUIControl*& control);
// The warp point dialog's save, delete and go answers.
void OnWarpPointAnswer(int event, int controlId, CGUIControl*& control);
// The answers that use an item or send a request their question kept.
void OnItemAnswer(int event, int controlId, CGUIControl*& control);
// The answers that name the player their question kept (the duel's challenger, kept names).
void OnKeptNameAnswer(int event, int controlId, CGUIControl*& control);
// The answers that put a window back to its empty state.
void OnWindowResetAnswer(int event, int controlId, CGUIControl*& control);
// The OK buttons of the two activity offers (kinds 37508 and 37552).
void OnOfferAnswer(int event, int controlId, CGUIControl*& control);
// The rest-map question's OK (37026): the trip to theme 77 with the way back kept.
void OnRestMapAnswer(int event, int controlId, CGUIControl*& control);
// The limited-sale announcement's OK (37618): the sale window on a random item, or the sale
// marked ended.
void OnLimitedSaleAnswer(int event, int controlId, CGUIControl*& control);
// How long each activity offer waits after its answer went out (0: not waiting).
extern int32_t g_anOfferWait[2];
// Set when the teleport question used one of its items.
extern uint8_t g_bTeleportItemUsed;
