// TODO(stage): replaced by the stage's own members.
#include "stage/WorldDrawStagePending.h"

bool g_bWatchMarkedOnly = false;
bool g_bSpecialMap = false;
bool g_bHideNames = false;
bool g_bTheme99Event = false;
// Both elements are written out, as {-1} alone would start the second at 0.
int32_t g_anDuelMatchIndex[2] = {-1, -1};
int g_nNameHideMode = 0;
int g_nDisplayMode = 0;
bool g_bGuildWarDisplay = false;
int g_nPetGaugeSwitch = 0;
uint8_t g_byPetMode = 0;
uint8_t g_byPetPlateBlock = 0;
int g_nHideOperatorSwitch = 0;
uint8_t g_byNamesOff = 0;
int32_t g_anWarGuildId[2] = {-1, -1};
MatchPair g_MatchPair1, g_MatchPair2;
bool g_abIconHide[2] = {};
int16_t g_awIconPoint[2] = {};
IconRectTable g_IconRects;

// Repeats the start values of the definitions above by hand, so a value added there needs a line
// here too or it survives the reset.
void ResetWorldDrawStage() {
    g_bWatchMarkedOnly = g_bSpecialMap = g_bHideNames = g_bTheme99Event = g_bGuildWarDisplay = false;
    g_anDuelMatchIndex[0] = g_anDuelMatchIndex[1] = -1;
    g_nNameHideMode = g_nDisplayMode = g_nPetGaugeSwitch = g_nHideOperatorSwitch = 0;
    g_byPetMode = g_byPetPlateBlock = g_byNamesOff = 0;
    g_anWarGuildId[0] = g_anWarGuildId[1] = -1;
    // A fresh MatchPair brings back the -1 player indices as well as the zero count; filling with
    // zeros would not.
    g_MatchPair1 = g_MatchPair2 = MatchPair{};
    g_abIconHide[0] = g_abIconHide[1] = false;
    g_awIconPoint[0] = g_awIconPoint[1] = 0;
    g_IconRects = IconRectTable{};
}
