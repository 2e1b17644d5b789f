/*
 * Answers the trade window's clicks with one field request per step and updates the player's own
 * trade state to match. Both sides' readiness is read from m_abyModeFlag, so the confirm button
 * works only once each entry holds 2. ConfirmTrade can turn into CancelTrade when the money would
 * not fit.
 */
#include "ui/events/items/TradeButtons.h"

#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "protocol/TradeMessages.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/items/WarehouseButtons.h"

namespace {

constexpr int kTradeWindow = 25000, kConfirmButton = 25008;
constexpr uint8_t kReady = 2;

}  // namespace

namespace tradewin {

void SetTradeReady() {
    SendFieldRequest(148);
    g_MyInfoState.m_abyModeFlag[0] = kReady;
}

void ConfirmTrade() {
    const MyInfoState& me = g_MyInfoState;
    // The two offers are 32-bit: their difference is taken in 64 bits.
    const int64_t gain = static_cast<int64_t>(me.m_anField157[1]) - me.m_anField157[0];
    // With 99,999,999,000 carried, 500 given and 1,500 received, gain is 1,000 and the sum is
    // exactly the limit, so the trade is cancelled.
    if (ReachesMoneyLimit(me.m_i64Money, gain)) {
        RefuseBox(1042007);
        CancelTrade();
        return;
    }
    SendFieldRequest(149);
}

void CancelTrade() {
    SendFieldRequest(150);
    g_MyInfoState.ClearItemLists();
    g_nTradePartner = -1;
}

}  // namespace tradewin

void OnTradeWindowEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 25007: tradewin::SetTradeReady(); return;
    case 25008: {
        const MyInfoState& me = g_MyInfoState;
        if (me.m_abyModeFlag[0] != kReady || me.m_abyModeFlag[1] != kReady) return;
        tradewin::ConfirmTrade();
        // The button goes after the first accepted click, so that the same trade is not confirmed
        // twice.
        if (CGUIDialog* trade = FindGameDialog(kTradeWindow))
            if (CGUIControl* ok = trade->FindControl(kConfirmButton)) ok->SetVisible(false);
        return;
    }
    case 25009:
        tradewin::CancelTrade();
        CloseControlDialog(control);
        return;
    default: return;
    }
}
