#pragma once
// The trade window's buttons (dialog 25000): ready, confirm within the money limit, cancel.
class CGUIControl;

namespace tradewin {

// 25007: request 148, and the player's own state ready (2).
void SetTradeReady();
// 25008 once both sides are ready: request 149, or the trade cancelled when the carried money
// with the partner's sum less the own would reach the limit.
void ConfirmTrade();
// 25009: request 150, the trade lists emptied, no partner.
void CancelTrade();

}  // namespace tradewin

void OnTradeWindowEvent(int event, int controlId, CGUIControl*& control);
