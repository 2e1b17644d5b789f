#pragma once
// TODO(game): the player display mode value of the local player state (2 while a flag of the
// player-information record is set, else 0); while it is 1 or more no skill or item tooltip
// is drawn.
// TODO(app): the row chosen in the two-choice event dialog 29297 (-1 none), waiting for the
// next screenshot key; while it is 0 or more no skill or item tooltip is drawn.
#include <cstdint>

extern int32_t g_nPlayerDisplayMode;
extern int8_t g_nScreenshotChoice;

// TODO(ui): the quest window 15335's map-marker list (the entries the map tab draws, each with
// its screen rectangle and name) and its blocking flag, until the quest window keeps them.
#include "platform/WinRect.h"

struct QuestMapMarkerPending {
    RECT rc{0, 0, 0, 0};
    char16_t szName[32] = {};
    bool bHovered = false;
};
constexpr int kQuestMapMarkersPending = 16;
extern bool g_bQuestMarkerBlockPending;
extern QuestMapMarkerPending g_aQuestMapMarkersPending[kQuestMapMarkersPending];
extern int g_nQuestMapMarkerCountPending;
