#pragma once
// TODO(features): the attribute panel, the event and war windows, the tutorial and the quiz
// map test that the local player reads; the feature windows replace these.
#include <cstdint>

class CPropertyInven {
public:
    // True when the hit triggers a reaction; it then stores the reaction (kind + 5) and level.
    bool TestReaction(int ownKind, int ownLevel, int attackerKind, int attackerLevel);
    int16_t GetReactionCode() const { return static_cast<int16_t>(0x100 | (m_nReaction & 7)); }
    void ShowReaction(int kind, int) { m_nLastShown = kind; }
    int32_t m_nReaction = 0, m_nReactionLevel = 0;
    uint8_t m_byShownReaction = 0, m_byShownLevel = 0;
    int32_t m_nLastShown = -1;
    bool m_bReacts = false;  // what TestReaction answers until the panel decides it
    // The window's two open flags (its first and ninth bytes), read by the busy check.
    uint8_t m_byOpenA = 0, m_byOpenB = 0;
    // The window's per-frame steps that the player state's clock runs; counted until the
    // window's timers, effects and glow are built.
    void UpdateTimers() { ++m_nTimerSteps; }
    void UpdateEffects() { ++m_nEffectSteps; }
    void UpdateGlow() { ++m_nGlowSteps; }
    int32_t m_nTimerSteps = 0, m_nEffectSteps = 0, m_nGlowSteps = 0;
};
extern CPropertyInven* g_pPropertyInven;

struct CTraGrEvent {
    int nState = 0;
    uint8_t bBlocking = 0;
    int GetState() const { return nState; }
};
extern CTraGrEvent* g_pTraGrEvent;

struct CTutorialPending {
    uint8_t bHold = 0;
};
extern CTutorialPending* g_pTutorial;

// War and event states (1 running) and the league flags.
extern int g_nFateWarState, g_nChaosWarState, g_nChaosServerWarState;
extern uint8_t g_bLeagueFlag, g_bLeagueObjectFlag;

bool IsLeagueArenaMap();   // theme 105, stages 11-20
bool IsLeagueArenaMap2();  // the same arenas
bool IsTraGrGameMap();     // theme 106, stages 3-11
bool IsQuizMapPending();   // theme 100, stage 40 (COXQuiz::IsQuizMap)
