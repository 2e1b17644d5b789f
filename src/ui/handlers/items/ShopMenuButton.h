#pragma once
// The main menu's shop button: a long chain of refusals, then one of two questions: the trip to
// the mall with an empty hand, or handing the held inventory item to the shop. The yes of the
// second sends the kept request.
#include <cstdint>

// Request 244 (16 bytes, sequence word 0): the held item's page and slot (signed 16-bit at 12
// and 14, both -1 until a question keeps them).
struct ShopItemRequest {
    uint8_t abRecord[16] = {};
    int16_t Page() const;
    int16_t Slot() const;
    void Keep(int16_t page, int16_t slot);
    bool Send() const;
};
extern ShopItemRequest g_ShopItemRequest;
// Set when the kept page is 3: its quick slots are emptied before the request leaves.
extern uint8_t g_bShopItemFromPage3;

void OnShopMenuButton();
// The yes of the held-item question (37573).
void ConfirmShopItem();
