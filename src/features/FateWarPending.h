#pragma once
// TODO(features): the FateWar replaces this; monsters' touches and the world's drawing read
// its state, kill counts and marks.
#include <cstdint>

#include "features/FeatureCallsPending.h"

// The FateWar display: its state, the kill counts it keeps by object index and what it draws.
class CFateWar {
public:
    int GetState() const { return m_nState; }
    // The int the join refusal's notice is formatted with.
    int GetNotice() const { return m_nNotice; }
    int m_nNotice = 0;
    int GetKillCount(int32_t index) const { return index == m_nKillIndex ? m_nKills : 0; }
    // Each draw is counted with its point until the FateWar display draws them itself.
    void DrawMark(int x, int y, uint8_t faction) { ++m_nMarks, m_nLastX = x, m_nLastY = y, m_byLastFaction = faction; }
    void DrawKillMarks(int x, int y, int count) { ++m_nKillMarks, m_nLastX = x, m_nLastY = y, m_nLastKills = count; }
    void DrawEnemyMark(int x, int y) { ++m_nEnemyMarks, m_nLastX = x, m_nLastY = y; }
    // The local player's side mark and the badge of a side value, centred at the point.
    void DrawSideMark(int x, int y) { ++m_nSideMarks, m_nLastX = x, m_nLastY = y; }
    void DrawSideBadge(int x, int y, int side) { ++m_nSideBadges, m_nBadgeX = x, m_nBadgeY = y, m_nLastSide = side; }
    // The side value the state object gives the badge.
    int GetSide() const { return m_nSide; }
    int m_nSide = 0;
    int m_nSideMarks = 0, m_nSideBadges = 0, m_nBadgeX = 0, m_nBadgeY = 0, m_nLastSide = -1;
    int m_nState = 0;
    int32_t m_nKillIndex = -1;
    int m_nKills = 0;
    int m_nMarks = 0, m_nKillMarks = 0, m_nEnemyMarks = 0, m_nLastX = 0, m_nLastY = 0, m_nLastKills = 0;
    uint8_t m_byLastFaction = 255;

    // The field messages' calls: the war's state, its display, war and running flags, the start
    // banner, the result state with its timer, the notice step and the side are kept; the
    // sixteen scores are kept, each capped at 99,999; the displays are recorded.
    void SetState(int state) { m_nState = state; }
    void SetDisplay(int on) { m_nDisplay = on; }
    void SetWarFlag(int on) { m_nWarFlag = on; }
    void SetSide(int32_t side) { m_nSide = side; }
    void SetNoticeStep(int step) { m_nNoticeStep = step; }
    void RestartDisplay() { ++m_nDisplayRestarts; }
    void StartBanner(int side) { m_nBannerTime = 120, m_nBannerFlag = 1, m_nBannerSide = side; }
    void SetResultState(int state, int timer) { m_nResultState = state, m_nResultTimer = timer; }
    VD_FEATURE_CALL(CFateWar, ShowKill)
    VD_FEATURE_CALL(CFateWar, ShowPunish)
    VD_FEATURE_CALL(CFateWar, SetRoundInfo)
    VD_FEATURE_CALL(CFateWar, SetScoreBoard)
    VD_FEATURE_CALL(CFateWar, SetKillNotice)
    void SetScores(const int32_t (&scores)[16]) {
        for (int i = 0; i < 16; ++i) m_anScores[i] = scores[i] > 99999 ? 99999 : scores[i];
    }
    int m_nDisplay = 0, m_nWarFlag = 0, m_nNoticeStep = 0, m_nDisplayRestarts = 0;
    uint8_t m_bWarRunning = 0;
    int m_nBannerTime = 0, m_nBannerFlag = 0, m_nBannerSide = 0;
    int m_nResultState = -1, m_nResultTimer = 0;
    int32_t m_anScores[16] = {};
    // The round info of the current FateWar field: its int and its pair (-1 none picked).
    int32_t m_nRoundValue = -1, m_anRoundPair[2] = {-1, -1};
};
extern CFateWar g_FateWar;
