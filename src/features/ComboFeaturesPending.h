#pragma once
// TODO(features): the cash shop's limited-sale window replaces this: it draws its empty reward
// slots under combo box 70142.
void DrawLimitedSaleEmptySlots();
