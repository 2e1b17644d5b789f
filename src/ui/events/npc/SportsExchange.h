#pragma once
// The sports exchange page of the quantity exchange window 24100: the row texts beside five
// radio buttons while the player holds ten pieces of the exchange item on inventory page 4,
// the shortage line otherwise; the OK button is the one of that item's exchange.
#include <cstdint>

class CGUIControl;

// The pieces of an item on the usable slots of inventory page 4.
int SportsExchangeItemCount(int32_t itemId);
// Builds the page for rows of texts firstRowText.. (rows of them) and the item 8980041 or
// 8980049; the NPC dialog is put away.
void OpenSportsExchange(int firstRowText, int rows, int32_t itemId, CGUIControl* control);
