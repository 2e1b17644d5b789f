#pragma once
// The trade and duel requests of the player menu (36005, 36007) and of the minimap's player
// list (28027): a chain of refusals, then the request with the other player's id.
#include <cstdint>

class CGUIControl;

// The player asked becomes the trade partner (g_nTradePartner) or the pending duel opponent
// (g_nDuelOpponent) that the answers from the field server are compared with.

void RequestTrade(CGUIControl* control, int controlId);
void RequestDuel(CGUIControl* control);
