#pragma once
// TODO(stage): the stage's sprites, switches and values that the world's drawing by layer
// reads, until the in-game stage owns them. Sprites are null until the stage loads them (every
// draw of a missing sprite is skipped); the values start at what the game shows before the
// stage sets them.
#include <cstdint>

#include "platform/WinRect.h"

class jObject;
class jSprite;

// The floating number over the world: position, life (frames) and value.
struct FloatingNumber {
    float x = 0.0f, y = 0.0f;
    int nLife = 0;
    int nValue = 0;
};
extern FloatingNumber g_FloatingNumber;

extern jSprite* g_sprNamePlate;      // plate boxes (frame 0 stretched)
extern jSprite* g_sprGauge;          // gauge bars (frames 0 and 1 stretched)
extern jSprite* g_sprFloatDigits;    // digits 0-9, plus 10, minus 11
extern jSprite* g_pStatusIconSprite;
extern jSprite* g_pTitleSprite;
extern jSprite* g_pTitleSprite2;
extern jSprite* g_pMarkSprite;       // the shadow under a carried object
extern jSprite* g_pSignSprite;
extern jSprite* g_pSignIdleSprite;
extern jSprite* g_pMyMarkerSprite;
extern jObject* g_pWorkIconObject;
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
extern int g_nEventCountdownPending;
// The GM display switch of a GM viewer.
extern bool g_bGMDisplayPending;
bool IsGMDisplayOn();
// The team mark sprite of a team (null for none).
jSprite* GetTeamMarkSprite(int team);
// Team mark sprites by team 0-7 until the stage loads them.
extern jSprite* g_apTeamMarkPending[8];

// Two configured words and the rectangle of the local player's marker.
struct MyPlayerMarker {
    int16_t wFirst = 0, wSecond = 0;
    RECT rc = {0, 0, 0, 0};
};

// The stage members the world's drawing reads and writes.
struct RenderStageStatePending {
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
    // False on themes 10 and 15 stages 21-99, theme 23 stages 16-18, theme 35 stages 1-4 and
    // themes above 100.
    static bool IsMonsterPlateMap();
};

// Puts every value above (and the stage's members) back to its start.
void ResetRenderStage();
