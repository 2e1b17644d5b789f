#pragma once
// TODO(features): what the map change and the leave for character select read and call of the
// feature windows and events until they are built: dialog 50400's use, the couple
// window, the trade and mini-game states that refuse a leave. Calls are counted.
#include <cstdint>

#include "features/FeatureCallsPending.h"


class CCoupleUI {
public:
    void Reset() { ++m_nResets; }
    int m_nResets = 0;
    // The couple window's field messages (recorded); an entry of a player list is handed over
    // one at a time.
    VD_FEATURE_CALL(CCoupleUI, ApplyResult)
    VD_FEATURE_CALL(CCoupleUI, ApplyRequestState)
    VD_FEATURE_CALL(CCoupleUI, ApplyAnswer)
    VD_FEATURE_CALL(CCoupleUI, ApplyTime)
    VD_FEATURE_CALL(CCoupleUI, SetCoupleInfo)
    VD_FEATURE_CALL(CCoupleUI, ShowRequest)
    VD_FEATURE_CALL(CCoupleUI, SetValue)
    VD_FEATURE_CALL(CCoupleUI, SetPlayerCoupleValue)
    VD_FEATURE_CALL(CCoupleUI, SetPlayerCoupleEntry)
    VD_FEATURE_CALL(CCoupleUI, ApplyBreak)
    VD_FEATURE_CALL(CCoupleUI, SetPartner)
};
extern CCoupleUI g_CoupleUI;

// Dialog 50400 in use (its handlers fill it).
extern bool g_bDialog50400InUse;
// The trade: an exchange in progress (count) and one waiting to be answered (byte).
extern int g_nExchangeCount;
extern int8_t g_chPendingExchange;
// The two players of a running mini-game (-1: none).
extern int32_t g_anMiniGamePlayers[2];
// The event mode and its sub-state.
extern int g_nEventMode, g_nEventSubState;
