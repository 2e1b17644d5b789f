#pragma once
// TODO(features): the least VLKeeper game object the board statics draw and click: its state,
// the two player records and boards, the skill clocks, the pets and the sprites, with the
// game's own steps (buttons, messages to the other player, timers) only counted.
#include <cstdint>

#include "features/VLKeeperPlayer.h"

class jSprite;

class VLKeeperGame {
public:
    static constexpr int kSide = 8, kCells = kSide * kSide;
    static constexpr int8_t kEmpty = -1;
    struct Cell {
        int8_t nTile = kEmpty;  // 1-14 a tile
        uint8_t bFlag = 0;      // hidden while the record's phase is 9
        uint8_t bySecret = 0;   // shown to game masters only
    };
    struct Skill {
        int32_t nPeriod = 0;   // seconds
        int32_t nElapsed = 0;  // ticks
    };
    struct Pet {
        int32_t nItemId = 0;
        uint16_t wValue = 0;
    };
    // The peer messages and button presses, as last given (-1 before any).
    struct Calls {
        int nPresses = 0, nPressPlayer = -1, nPressButton = -1, nPressKind = -1;
        int nDeselects = 0, nDeselectKind = -1;
        int nSwaps = 0, anSwap[7] = {-1, -1, -1, -1, -1, -1, -1};  // kind, chosen x, y, cell x, y, pieces
        int nChoices = 0, anChoice[3] = {-1, -1, -1};             // kind, x, y
    };

    VLKeeperGame();

    // Cell (x, y) of a side's board; null off the board or for a side other than 0 and 1.
    Cell* At(int side, int x, int y);
    const Cell* At(int side, int x, int y) const;
    int Side(const VLKeeperPlayer& p) const { return &p == &m_aPlayers[1] ? 1 : 0; }

    void PressButton(VLKeeperPlayer& p, int button, int kind);
    void SendDeselect(int kind);
    void SendSwap(int kind, int chosenX, int chosenY, int x, int y, int pieceA, int pieceB);
    void SendChoice(int kind, int x, int y);
    // Timer 2 starts again from its base: the count is the base times 40 ticks.
    void RestartTimer(int timer);

    int32_t m_nState = 0;  // 5 and 6 one board, 12 and 13 two
    uint8_t m_bSideFlag = 0;  // set: the first record is the local player's
    VLKeeperPlayer m_aPlayers[2];
    Cell m_aBoards[2][kCells];
    int32_t m_nCursorX = -1, m_nCursorY = -1;
    int32_t m_nTimer2Base = 0, m_nTimer2Count = 0;
    uint8_t m_bRemoval = 0;
    int32_t m_nRemovalCount = 0;
    Skill m_aSkills[6];
    Pet m_aPets[2];
    uint8_t m_bResultShown = 0;
    int32_t m_nResultPending = 0;
    uint8_t m_abPulseAlpha[2] = {255, 255};

    // Sprites the game loads; null draws nothing.
    jSprite* m_pTiles = nullptr;
    jSprite* m_pScoreDigits = nullptr;
    jSprite* m_pSmallDigits = nullptr;
    jSprite* m_pGauge = nullptr;
    jSprite* m_pGaugeLight = nullptr;
    jSprite* m_pMarker = nullptr;
    jSprite* m_pSkillFrames = nullptr;
    jSprite* m_pCooldown = nullptr;

    Calls m_Calls;

    // The room's state as the buttons read it: 2 and 6 playing alone, 9 waiting in the
    // two-player room between games. The wait counts down in steps of 40 a second.
    int32_t m_nWaitTimer = 0;
    int32_t m_nOpponentId = -1;
    uint8_t m_bCanReady = 0, m_bCanStart = 0, m_bRankingMode = 0;
    // A message in the two-player list (29283 of 29262, wrapped at 187 pixels) and a line in the
    // one-player list (29260 of 29249); both scrolled to their ends.
    void AddLine(const char16_t* text, uint8_t a, uint8_t r, uint8_t g, uint8_t b);
    void AddSystemLine(const char16_t* text, uint32_t colour);
    // TODO(features): the board cleared for a new game and the ranking window shown (today 1,
    // all time 0), counted with the last flag.
    void ResetBoard() { ++m_nBoardResets; }
    void ShowRanking(int today) {
        ++m_nRankingShows;
        m_nRankingFlag = today;
    }
    int m_nBoardResets = 0, m_nRankingShows = 0, m_nRankingFlag = -1;
};

// The running game, null while none is open.
extern VLKeeperGame* g_pVLKeeperGame;
