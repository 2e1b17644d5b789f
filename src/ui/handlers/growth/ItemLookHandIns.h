#pragma once
// Four handlers that act on items in the inventory: the item-use panel's purchase of its
// offered item, the look change with a ticket, the appearance window's skin choices, and the
// hand-in of event items for a reward.
#include <cstdint>

// Button 70010 of the purchase confirmation holding list 70001: request 907 for the panel's item.
void BuyItemForPanel();
// Button 70929 of the look-change window: request 921, or the first refusal that applies.
void ApplyLookChange();
// Radio 71611 of the appearance window: the skins of the player's gender, the worn one left out.
void ShowSkinChoices();
// Buttons 30121 and 30122: request 216 when the page holds count of the item, else box 1080101.
void ExchangeEventItems(int page, int32_t itemId, int count, int value);
