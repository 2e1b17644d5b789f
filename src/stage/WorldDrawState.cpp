/*
 * Holds values that the world's drawing reads, with two separate resets. ResetRenderStage covers
 * the shared sprites, the name-plate, war-side and countdown values and the whole RenderStageState
 * part of g_MyStage. ResetWorldDrawStage covers the per-kind switches, the match pairs and the
 * icon table, plus three members of that same part. Neither calls the other, so the switches keep
 * their values after ResetRenderStage alone.
 */
#include "stage/WorldDrawState.h"

#include "core/MapNumbers.h"
#include "stage/MyStage.h"

FloatingNumber g_FloatingNumber;
RECT g_rcScreenView = {0, 0, 1024, 768};
char g_szEventCaption[256] = {};
int g_nTeamMatchState = 0;
int g_nWarSideMode = 0, g_nWarSideA = -1, g_nWarSideB = -1;
bool g_bHideMyName = false;
bool g_bPairPlateStyle = false;
int g_nPairPlateMark = 0;
int g_nNameBoxStyle = 0;
bool g_bHideMyMarker = false;
int32_t g_nPairPartnerIndex = -1;
int32_t g_nDuelTargetIndex = -1;
int g_nEventCountdown = 0;
bool g_bGMDisplay = false;

bool IsGMDisplayOn() { return g_bGMDisplay; }

// The excluded stage ranges are tested first, and what is left depends on the theme alone. Theme
// 10 gives true on stage 20, false on stage 21 and true again on stage 100; theme 101 gives false
// on every stage.
bool RenderStageState::IsMonsterPlateMap() {
    const int t = g_nTheme, s = g_nStage;
    if ((t == 10 || t == 15) && s >= 21 && s <= 99) return false;
    if (t == 23 && s >= 16 && s <= 18) return false;
    if (t == 35 && s >= 1 && s <= 4) return false;
    return t <= 100;
}

void ResetRenderStage() {
    g_FloatingNumber = FloatingNumber{};
    ResetStageWorldSprites();
    // Only the first byte is cleared: the caption reads as empty while the later bytes stay.
    g_szEventCaption[0] = 0;
    g_nTeamMatchState = 0;
    g_nWarSideMode = 0, g_nWarSideA = g_nWarSideB = -1;
    g_bHideMyName = g_bPairPlateStyle = g_bHideMyMarker = false;
    g_nPairPlateMark = g_nNameBoxStyle = 0;
    g_nPairPartnerIndex = g_nDuelTargetIndex = -1;
    g_nEventCountdown = 0;
    g_bGMDisplay = false;
    // The cast limits the assignment to the RenderStageState part, so the rest of g_MyStage is
    // untouched. The figure and sprite pointers in it become null without being deleted.
    static_cast<RenderStageState&>(g_MyStage) = RenderStageState{};
}


bool g_bSpecialMap = false;
bool g_bHideNames = false;
int g_nNameHideMode = 0;
int g_nDisplayMode = 0;
bool g_bGuildWarDisplay = false;
int g_nPetGaugeSwitch = 0;
uint8_t g_byPetMode = 0;
uint8_t g_byPetPlateBlock = 0;
int g_nHideOperatorSwitch = 0;
uint8_t g_byNamesOff = 0;
MatchPair g_MatchPair1, g_MatchPair2;
bool g_abIconHide[2] = {};
int16_t g_awIconPoint[2] = {};
IconRectTable g_IconRects;

void ResetWorldDrawStage() {
    g_MyStage.m_bWatchMarkedOnly = g_MyStage.m_bTheme99Event = false;
    g_MyStage.m_anDuelMatchIndex[0] = g_MyStage.m_anDuelMatchIndex[1] = -1;
    g_bSpecialMap = g_bHideNames = g_bGuildWarDisplay = false;
    g_nNameHideMode = g_nDisplayMode = g_nPetGaugeSwitch = g_nHideOperatorSwitch = 0;
    g_byPetMode = g_byPetPlateBlock = g_byNamesOff = 0;
    g_MatchPair1 = g_MatchPair2 = MatchPair{};
    g_abIconHide[0] = g_abIconHide[1] = false;
    g_awIconPoint[0] = g_awIconPoint[1] = 0;
    g_IconRects = IconRectTable{};
}
