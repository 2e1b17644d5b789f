#pragma once
// The trade and duel requests of the player menu (36005, 36007) and of the minimap's player
// list (28027): a chain of refusals, then the request with the other player's id.
#include <cstdint>

class CGUIControl;

// The players asked last for a trade and for a duel (-1 none); the answers are compared with them.
extern int32_t g_nTradePartnerId;
extern int32_t g_nDuelPartnerId;

void RequestTrade(CGUIControl* control, int controlId);
void RequestDuel(CGUIControl* control);
