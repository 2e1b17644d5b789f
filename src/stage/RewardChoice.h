#pragma once
// The reward that the two take-into-inventory questions (kinds 37703 and 37570) check for room
// before their OK or Enter sends the kept 16-byte request.

// The item id of the chosen entry: in the cash shop the gift entry (37703) or the storage slot
// (37570) of `shop` that its double click or to-inventory button chose; elsewhere the gift window's
// cell of question 37703. 0 when no list holds a chosen entry: the request then goes at once.
class CashShop;
int ChosenRewardItem(int kind, const CashShop* shop);
