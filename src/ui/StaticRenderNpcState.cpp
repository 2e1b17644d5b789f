/*
 * Defines the windows' shared values, which start out with nothing to show.
 */
#include "ui/StaticRenderNpcState.h"

DateLine g_DateLine;
int32_t g_nCountdownTicks = -1;
jSprite* g_pCountdownDigits = nullptr;
int32_t g_nTimeLineQuestId = -1;
NameList g_NameList;
const TextList* g_pTextList = nullptr;
