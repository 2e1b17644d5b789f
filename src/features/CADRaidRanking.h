#pragma once
// The ancient dragon raid's ranking window: the result tab (the dragon's health, the player's own
// line and the top 100), the reward tab (by rank and by points, from the reward table) and the
// help tab; the server sends the ranking on request.
#include <cstdint>

#include "gui/CGUIDialog.h"

class CGUIControl;
class CGUIStatic;

class CADRaidRanking {
public:
    static constexpr int kWindow = 71965;
    static constexpr int kRankingBytes = 4864, kCutLineBytes = 544;
    static constexpr int kNameBytes = 20;
    // The caller waits this long after a request, so the reply can come before the page shows.
    static constexpr uint32_t kRequestWaitMs = 100;

    CADRaidRanking();
    ~CADRaidRanking();
    CADRaidRanking(const CADRaidRanking&) = delete;
    CADRaidRanking& operator=(const CADRaidRanking&) = delete;

    void LoadSprites();
    void Build();
    // Sends 1843 (1 the top 100, 2 the cut line), marks the data not ready and waits 100 ms;
    // false when the record could not be built.
    bool RequestRanking(int kind);
    void Open(bool show);
    void ShowResultTab();
    void ShowRewardTab();
    void ShowHelpTab();
    void ShowTopRank();
    void ShowCutLine();
    void ShowRankReward();
    void ShowPointReward();
    void OnRanking(const uint8_t* record, int size);
    void OnCutLine(const uint8_t* record, int size);
    int GetHealthPercent() const { return m_nHealthPercent; }
    int GetOwnRank() const { return m_nOwnRank; }
    // The statics the window draws itself: 71974 the health bar, 71975 the own line.
    void DrawHealthBar(const CGUIStatic& s) const;
    void DrawOwnLine(const CGUIStatic& s) const;

    CGUIDialog m_Window{kWindow};
    int m_nHealthPercent = 0;
    int m_nOwnRank = 0;
    char16_t m_szOwnName[kNameBytes] = {};
    int32_t m_nOwnValueA = 0, m_nOwnValueB = 0;
    int64_t m_nOwnValueC = 0, m_nOwnValueD = 0;
    // Cleared by a request, set by the ranking reply.
    bool m_bDataReady = false;

private:
    // The shared tail of 1844 and 1845: own rank and value D in the statics, the percentage.
    void ShowOwnValues(int32_t rank, int64_t valueD, int32_t percent);
};
// Created by the engine start; null until then and after the shutdown.
extern CADRaidRanking* g_pADRaidRanking;

void RecreateADRaidRanking();
void DeleteADRaidRanking();
// The window's tabs and the NPC button: 71966-71972 and 71985 (its close button is the close
// handler's).
void OnADRaidRankingEvent(int event, int controlId, CGUIControl*& control);
// Statics 71974 and 71975 of the window.
void DrawADRaidRankingStatic(CGUIStatic& s);
