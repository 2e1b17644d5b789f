#pragma once
// TODO(features): the league waiting maps and the event of g_GtEvent, as the chat commands
// read them.
#include <cstdint>

#include "features/FeatureCallsPending.h"

struct CGtEvent {
    int m_nState = 0;
    int GetState() const { return m_nState; }
    // The event's field messages (recorded). FillRanking shows notice 1065225 and nothing more
    // when the first row's two ints are both 0; otherwise its thirty rows are kept as shown.
    VD_FEATURE_CALL(CGtEvent, OnJoin)
    VD_FEATURE_CALL(CGtEvent, OnResult)
    VD_FEATURE_CALL(CGtEvent, SetScoreBoard)
    VD_FEATURE_CALL(CGtEvent, SetJoinFlag)
    VD_FEATURE_CALL(CGtEvent, SetValues)
    VD_FEATURE_CALL(CGtEvent, SetValue)
    void FillRanking(const uint8_t* record, int size);
    int m_nRankingRows = 0;
    bool m_bRankingShown = false;
};
extern CGtEvent g_GtEvent;
extern bool g_bLeagueWaitMapPending;
bool IsLeagueWaitMap();
