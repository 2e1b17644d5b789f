#pragma once
// The stage's values that the world's drawing reads. The stage's messages and windows set none
// of these globals: no message of the field, messenger or channel server names one, so each
// keeps the value the world shows before anything is set (no floating number, no team match,
// no war sides, names and markers shown, no pair or duel partner, no countdown, no GM display).

#include "platform/WinRect.h"
#include "stage/StageWorldSprites.h"

class jObject;
class jSprite;

// The floating number over the world: position, life (frames) and value. The stage's damage
// numbers are digit effects of their own; nothing sets this one.
struct FloatingNumber {
    float x = 0.0f, y = 0.0f;
    int nLife = 0;
    int nValue = 0;
};
extern FloatingNumber g_FloatingNumber;

// The whole screen as a view.
extern RECT g_rcScreenView;
// The caption of the running countdown (client code page).
extern char g_szEventCaption[256];

extern int g_nTeamMatchState;
extern int g_nWarSideMode, g_nWarSideA, g_nWarSideB;
extern bool g_bHideMyName;
extern bool g_bPairPlateStyle;
extern int g_nPairPlateMark;
extern int g_nNameBoxStyle;
extern bool g_bHideMyMarker;
extern int32_t g_nPairPartnerIndex;
extern int32_t g_nDuelTargetIndex;
// The countdown's time left in 1/40 s (a cell of the local player state).
extern int g_nEventCountdown;
// The GM display switch of a GM viewer.
extern bool g_bGMDisplay;
bool IsGMDisplayOn();

// Two configured words and the rectangle of the local player's marker.
struct MyPlayerMarker {
    int16_t wFirst = 0, wSecond = 0;
    RECT rc = {0, 0, 0, 0};
};

// The stage members the world's drawing reads and writes.
struct RenderStageState {
    uint8_t m_bEventScene = 0;
    jObject* m_apEventFigure[3] = {};
    jSprite* m_pEventFigureBack = nullptr;
    int m_nPlateMode = 0;
    jSprite* m_pTimerDigits = nullptr;
    int m_nSealStateA = 0, m_nSealStateB = 0;
    uint8_t m_bEffectFilter = 0, m_bEffectFilterArmed = 0;
    int m_nEffectFilterMode = 0;
    MyPlayerMarker m_rcMyPlayerMarker;
    // The configured words the marker record takes.
    int16_t m_awMarkerWords[2] = {560, 30};
    // No message or window of the client sets the next three; they keep their start values.
    // The watch mode that shows only marked players (and objects of marked owners).
    bool m_bWatchMarkedOnly = false;
    // The theme-99 event switch (stages 1 and 2 hide players and shadows while it is on).
    bool m_bTheme99Event = false;
    // The duel field's two match indexes (theme 102, stages 1-32): players test the first (the
    // match opponent, alone on the minimap there), pets and Seances the second.
    int32_t m_anDuelMatchIndex[2] = {-1, -1};
    // False on themes 10 and 15 stages 21-99, theme 23 stages 16-18, theme 35 stages 1-4 and
    // themes above 100.
    static bool IsMonsterPlateMap();
};

// Puts every value above (and the stage's members) back to its start.
void ResetRenderStage();

// The stage's switches that the world's per-kind drawing reads. As above, no message or window
// of the client sets them, so each keeps what the world shows before one is set.
#include <cstdint>

// Set from a field-server message on the special maps where balloons take their short form.
extern bool g_bSpecialMap;
// The stage's hide-names switch (the local kind-3 pet's plate).
extern bool g_bHideNames;
// The name-hiding mode (1 and 3 hide names) and the display mode (2 = guild-war names; 2 also
// hides the pets' plates).
extern int g_nNameHideMode;
extern int g_nDisplayMode;
// A guild-war display is shown (pets' plates are left out meanwhile).
extern bool g_bGuildWarDisplay;
// The local pet's gauge switch (0 shows the gauge), the pet mode byte and the plate block byte.
extern int g_nPetGaugeSwitch;
extern uint8_t g_byPetMode;
extern uint8_t g_byPetPlateBlock;
// The switch that hides the object index 99999999 from graded accounts.
extern int g_nHideOperatorSwitch;
// The names-off switch.
extern uint8_t g_byNamesOff;
// The two match pairs: a count (pair 1) or flag (pair 2) and two player indices each.
struct MatchPair {
    int32_t nCount = 0;
    int16_t anIndex[2] = {-1, -1};
};
extern MatchPair g_MatchPair1, g_MatchPair2;
// The overhead icon's two switches (either hides the icon) and the two values copied into the
// icon table's point.
extern bool g_abIconHide[2];
extern int16_t g_awIconPoint[2];

// The icon rectangle table: rectangle 0 for the local player, 1-250 for the remote-player slots.
struct IconRectTable {
    int32_t x = 0, y = 0;
    struct Rect {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
    } rc[251];
};
extern IconRectTable g_IconRects;

// Puts every value above back to its start.
void ResetWorldDrawStage();
