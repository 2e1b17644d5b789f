#pragma once
// The cash shop's price lines (70030-70032 in the purchase dialog 70000, 70130-70132 in dialog
// 70100): each shows its own text as a number with thousands separators, right-aligned in a dark
// rim, the last one as the price the player pays by the price rate.
#include <cstdint>

class CGUIStatic;

void DrawPriceLineStatic(CGUIStatic& s);

// What the buyer can pay with.
struct PriceFunds {
    int64_t money = 0, bonus = 0, points = 0;
    bool bonusBarred = false;
};
// Check mode 1 pays with the money and the bonus money (the money alone while the bonus is
// barred), check mode 2 with the points.
bool PriceAffordable(int64_t price, int checkMode, const PriceFunds& funds);
// A list price at a rate in percent (kept to 0-100), as the player pays it, rounded down.
int64_t PriceAtRate(int64_t listPrice, int rate);
