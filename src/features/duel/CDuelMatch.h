#pragma once
// The arena duels the field server runs: registration notices, the match-up announcement with
// both names, a six-second ready count, the fight start with its sound, the fight clock, the
// result screens and the ranking window. It also marks the two duellists so that player combat
// lets them hit each other, and turns player combat on and off on the arena maps.
#include <cstdint>

class CParticleManager;
class jSprite;

// Player combat's two switches, cleared together (they sit side by side as one 16-bit value),
// the two counters cleared with them and the current combat area (-1 none).
struct PvpSwitches {
    uint8_t bFight = 0;
    uint8_t bAllowed = 0;
};
extern PvpSwitches g_PvpSwitches;
extern uint8_t& g_bPvpFight;
extern uint8_t& g_bPvpAllowed;
extern int32_t g_anPvpCounter[2];
extern int32_t g_nPvpArea;

// The participant indexes of message 669.
extern int32_t g_nDuelMyIndex, g_nDuelOpponentIndex;
// Display timers in update steps.
extern int32_t g_nDuelMatchUpTimer, g_nDuelPassTimer, g_nDuelResultATimer, g_nDuelResultBTimer;
// The announcement's flag and the second registration byte (the first is the switch of 668).
extern uint8_t g_bDuelAnnounced, g_bDuelRegistered2;
// Copies of the announced names for other displays.
extern char g_szDuelNameA[20], g_szDuelNameB[20];
// Set by the step once more than six seconds of the count have passed.
extern uint8_t g_bDuelPastReady;

class CDuelMatch {
public:
    static constexpr int kSteps = 40;
    static constexpr int kRankRows = 64, kRankRowBytes = 96;
    enum Sprite { Match, Result, Pass, State, Start, Number1, Number2, kSprites };

    CDuelMatch() = default;
    ~CDuelMatch();
    CDuelMatch(const CDuelMatch&) = delete;
    CDuelMatch& operator=(const CDuelMatch&) = delete;

    static bool IsArenaMap();
    void LoadSprites();
    void Release();
    void Reset();

    // The dispatcher's side of 669, 673, 674 and 676.
    void OnCountdownMsg(const uint8_t* record, int size);
    void OnRankingList(const uint8_t* record, int size);
    void OnAnnounceMsg(const uint8_t* record, int size);
    void OnResultMsg(const uint8_t* record, int size);

    // The stage's per-step side: the count, the display timers and their ends.
    void UpdateStep();
    void Tick(int remaining, int total);
    void StartFight();
    void Render();
    void DrawCountdown(int remaining, int total);
    void DrawAnnouncements();
    void DrawNumber(int style, int x, int y, int value, int alpha, float scale);

    CParticleManager* m_pParticles = nullptr;
    int m_nRemaining = 0;
    int m_nTotal = 0;
    int m_nResultKind = 0;
    char m_szNameA[20] = {};
    char m_szNameB[20] = {};
    int m_nResultA = 0, m_nResultB = 0;
    int m_nAnnounceA = 0, m_nAnnounceB = 0;
    int m_nMatchValue = 0;
    uint8_t m_byFlag = 0;
    jSprite* m_apSprite[kSprites] = {};

private:
    void EndFight();
};
extern CDuelMatch g_DuelMatch;

// The field server's duel messages.
void OnDuelCountdown(const uint8_t* record, int size);
void OnDuelRankingList(const uint8_t* record, int size);
