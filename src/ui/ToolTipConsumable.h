#pragma once
// The lines of consumables (8800000-8909999) and of the 7810000-7909999 items (charged items
// and pet holders), with the charge gauge both show.
#include <cstdint>

struct ItemTipCall;

void AddConsumableLines(ItemTipCall& call);
void AddChargedLines(ItemTipCall& call);

// The consumables' sell price: fixed for the ammunition of the table, else the record's price
// times 0.2.
int32_t ConsumableSellPrice(int32_t id, uint32_t price);
// The gauge's fill in percent: 100 * charge / capacity, kept to 0-100; 0 for no capacity.
int ChargePercent(int32_t charge, int32_t capacity);
// The two gauge pieces over (0, 0, percent, 100): the first keeps the line, the second ends it.
void AddChargeGauge(int firstSprite, int secondSprite, int percent);
// The charge to show: the item record's, re-read from the inventory record at the hovered
// position for pages 1-5 when the hovered slot is at least minSlot (from readPage instead of
// the hovered page when it is not 0).
int32_t HoveredCharge(const ItemTipCall& call, int minSlot, int readPage = 0);
// Label "%s " of a text, then the charge with thousands separators as a white value.
void ChargeValueLine(int labelText, int64_t charge);
