#pragma once
// The item quantity exchange window (dialog 24100): how many units of a page-4 item the player
// hands in; the confirm buttons check the stacks and send the exchange request.
#include <cstdint>

class CGUIControl;
class CGUIDialog;

// The item the window works on.
extern int32_t g_nExchangeItemId;
// The window mode the event windows E, F and G set on the window (0 none).
extern int32_t g_nExchangeWindowMode;
CGUIDialog& ExchangeCountDialog();

// One confirm button's quantities: by its radio group or by the selected row of its list.
void ConfirmExchangeCount(int buttonId);
// Button 24150: the chosen item of list 24145 when 100 or more of it are held.
void ConfirmExchangeItemChoice();
// Button 24312: request 605 with the first selected of rows 0-4 of list 24122.
void ConfirmListChoice();
// Buttons 24350 and 24353: request 473 with 1 or 2 when page 3 has a free slot.
void ConfirmPageThreeRequest(int buttonId);
// Shows the shortage static (24198, added at 30, 186 when missing) and hides 24199.
void ShowExchangeShortage(int shortageId = 24198, int promptId = -1);
// A fixed-quantity exchange of the NPC pages: the row of its list picks the quantity.
struct FixedExchange {
    int list;
    int32_t item;
    int kind;
    int prompt;
    const int* quantities;
    int rows;
};
void ConfirmFixedExchange(const FixedExchange& exchange, int32_t item);
// The row a list control selected first (-1 none) among its first `rows` rows.
int FirstSelectedRow(CGUIDialog& dialog, int listId, int rows);
// Sends the exchange request 216: kind, page (255 when no stack was found), slot, quantity.
void SendExchangeRequest(int kind, int page, int slot, int32_t quantity);

// The dispatcher's handler of the window's buttons; false for an id it does not own.
bool OnExchangeCountEvent(int controlId, CGUIControl*& control);
