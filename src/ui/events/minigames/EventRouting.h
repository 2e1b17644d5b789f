#pragma once
// The feature windows that report their buttons to the dispatcher: the Vaded Ezo attendance
// window, the trade guild board's confirm, the list confirmation, the one-time-code entry of
// the login scene and the NPC dialog's proposal button. Buttons of an absent object do nothing.
class CGUIControl;

// Puts the code entry away and gives the login dialog back, emptied, with 30004 focused.
void CancelOtpEntry(CGUIControl* control);
// The answer of kind 72010: request 965 with the two values the list kept, then the list's
// confirmation is no longer pending.
void SendListConfirm();

void OnEventRoutingEvent(int event, int controlId, CGUIControl*& control);
