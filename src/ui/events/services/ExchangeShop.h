#pragma once
// The exchange shops: a counted token item traded for the reward of the selected cell of the
// shop's list. Each shop's exchange button counts the tokens, checks a free slot, brings the
// inventory to the reward's tab and sends the exchange request (376); its exit button puts the
// shop away.
#include <cstdint>

class CGUIControl;

// The NPC of the shop whose exchange the question of kind 70383 asks about (-1 none).
extern int32_t g_nSuyohwaShopNpc;

// Each takes the clicked exchange button (or null for the answers, which find it themselves).
void Exchange10JungsuItem(CGUIControl* button);
void ExchangeProtectItem(CGUIControl* button);
void ExchangeEventShopItem(CGUIControl* button);
void ExchangePvpPointItem(CGUIControl* button);
void ExchangeEventCoinItem(CGUIControl* button);
void ExchangePvpPointItem2(CGUIControl* button);
void ExchangeEventShopItem2(CGUIControl* button);
void ExchangeBloodSeed();
void ExchangeHellItem();
void ExchangeSuyohwaItem();
// The sum of the 16-bit counts of an item over the usable slots of an inventory page.
int CountTokens(int page, int32_t tokenItem);

void OnExchangeShopEvent(int event, int controlId, CGUIControl*& control);
