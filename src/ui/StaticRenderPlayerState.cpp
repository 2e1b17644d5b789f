/*
 * Defines the state that the player-info and costume preview statics share, initially empty.
 */
#include "ui/StaticRenderPlayerState.h"

jObject_Player* g_pViewedPlayer = nullptr;
ViewedEquip g_ViewedEquip, g_ViewedEquip2;
jObject_Player* g_pCharPreviewC = nullptr;
int32_t g_anCostumePreviewItem[kCostumePreviewItems] = {};
int32_t g_nCostumeTryItem = 0;
int16_t g_nCostumeTryKind = 0;
