#pragma once
// The rows of the stage's three data tables: the dungeon texts ("indun_text.etb", columns A-L),
// the NPC texts ("npc_text.etb", columns A-Q) and the hidden cash items ("Hidden_cash.etb"),
// with the empty values each row starts from; and the state of the NPC text overlay and of the
// dungeon HUD they drive.
#include <cstdint>

constexpr int kStageTextChars = 512;

struct InDunEntry {
    int32_t nId = -1;                        // A
    char16_t szText[kStageTextChars] = {};   // B
    int32_t nDuration = 0;                   // C, seconds
    int32_t anFocus[2] = {-1, -1};           // D, E: map x and y the camera pans to
    int16_t wLayout = -1;                    // F: -1 right-aligned
    int16_t wPortrait = -1;                  // G: -1 none, 20 mirrored and translucent on the left
    int16_t wNamePlate = -1;                 // H
    int16_t wFrame = -1;                     // I
    int16_t awStageChange[3] = {-1, -1, -1};  // J, K, L
    static void Reset(InDunEntry& entry);
};

struct NpcTextEntry {
    uint8_t byKind = 0;                      // A: 1 the portrait fades with the text
    int32_t nKey = -1, nStep = -1;           // B, C
    char16_t szText[kStageTextChars] = {};   // D
    int32_t nDuration = 0;                   // E, seconds
    uint8_t byLayout = 0;                    // F
    int16_t wGroup = -1, wH = -1, wI = -1, wJ = -1;  // G-J
    int16_t wTheme = -1, wStage = -1;        // K, L: -1 and -1 any map
    int32_t nStepDelay = -1;                 // M
    int32_t nN = -1, nO = -1, nP = -1;       // N-P
    int32_t nNext = -1;                      // Q: above 0 continues with the following row
    static void Reset(NpcTextEntry& entry);
};

struct HiddenCashEntry {
    int32_t nItemId = 0;   // C
    int32_t nI = 0;        // I
    int32_t nPrice = 0;    // E
    int32_t nF = 0;        // F
    int32_t nPriceCopy = 0;  // E again: readers take the price from here
    int32_t nG = 0;        // G
    bool bJ = false;       // "j"
    bool bD = false;       // D
    int32_t nZero = 0;
};

// The NPC text overlay: the row it shows and its counters.
struct NpcTextState {
    uint8_t byKind = 0;
    int32_t nKey = -1, nStep = -1;
    char16_t szText[kStageTextChars] = {};
    int32_t nRemaining = 0, nTotal = 0;
    int32_t nTextAlpha = 255, nPortraitAlpha = 255;
    int32_t nStepDelay = 0, nStepCounter = 0;
    uint8_t byLayout = 0;
    int16_t wGroup = -1, wH = -1, wI = -1, wJ = -1, wTheme = -1, wStage = -1;
    int32_t nN = -1, nO = -1, nP = -1;
    int32_t nNext = -1;
};

// The dungeon HUD: the result banner (kind 1-4, its counter and alpha) and the time limit in
// frames, with the further values the stage's dungeon operations keep; -1 when idle.
struct DungeonHudState {
    int32_t nResultKind = -1, nResultCount = -1, nResultAlpha = -1, nTimeLimit = -1;
    int32_t anMore[4] = {-1, -1, -1, -1};
};
