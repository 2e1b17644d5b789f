#pragma once
// The faction team match that the field server runs on stages 21-28 of themes 10 and 15: its
// phase and faction number (message 351), the per-step countdowns the stage and the local
// player state run, and the reset when the match ends or the player leaves the world.
#include <cstdint>

class jSprite;

// The match mode (2 in a match, 0 else) that the local player state sets and the tooltips read.
extern int32_t g_nTeamMatchMode;

class CTeamMatch {
public:
    static constexpr int kNameChars = 128;
    static constexpr int kCountdownSteps = 2400;

    CTeamMatch();
    ~CTeamMatch();
    CTeamMatch(const CTeamMatch&) = delete;
    CTeamMatch& operator=(const CTeamMatch&) = delete;

    // Nothing to load; the preload goes on when it is true.
    bool Load() { return true; }
    // Kinds 0 and 1 both test the current map; any other kind is false.
    static bool IsMatchMap(int kind);
    static bool IsMatchMap(int kind, int theme, int stage);
    void Reset();
    void ClearFades();
    // Message 351: the phase (100 resets), then the faction number, which survives the reset.
    void OnState(int32_t faction, int32_t phase);
    // One fixed update step of the stage.
    void UpdateStep();
    // Leaving the match from a side (-1: the side of the current theme, 10 the first, 15 the
    // second): the match phase is cleared while the player stands on that side's theme.
    // Which of the side's result texts a result shows and where the side's exit points lie is
    // given nowhere the client can read, so the leave only clears the match state.
    void LeaveMatch(int side, int result);
    int m_nLeaves = 0;

    int32_t m_nSide = -1;
    int32_t m_nPhase = -1;
    int32_t m_nBanner = -1;
    int32_t m_nJoinState = -1;
    int32_t m_nFaction = -1;
    char16_t m_szSideName[2][kNameChars] = {};
    uint8_t m_bShown = 0;
    int32_t m_nTimer = -1;
    int32_t m_nTimer2 = 0;
    int32_t m_nCountdownA = -1;
    int32_t m_nCountdownB = -1;
    int32_t m_nNoticeMode = 0;
    int32_t m_nExitTicks = -1;
    jSprite* m_pSprite = nullptr;
    int32_t m_nResult = -1;
    uint8_t m_bBanner = 0;
    int32_t m_nBannerIn = 0;
    int32_t m_nBannerOut = 0;
    int32_t m_anFade[2] = {};
    int32_t m_anPrevScore[2] = {};
    int32_t m_anScore[2] = {};
    int32_t m_anFade2[2] = {};
    int32_t m_anPrevScore2[2] = {};
    int32_t m_anScore2[2] = {};
};
extern CTeamMatch g_TeamMatch;
