#pragma once
// TODO(features): the FateWar replaces this; monsters' touches and the world's drawing read
// its state, kill counts and marks.
#include <cstdint>

// The FateWar display: its state, the kill counts it keeps by object index and what it draws.
class CFateWar {
public:
    int GetState() const { return m_nState; }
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
};
extern CFateWar g_FateWar;
