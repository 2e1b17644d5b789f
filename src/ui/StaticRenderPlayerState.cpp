#include "ui/StaticRenderPlayerState.h"

jObject_Player* g_pViewedPlayer = nullptr;
ViewedEquip g_ViewedEquip, g_ViewedEquip2;
jObject_Player* g_pCharPreviewC = nullptr;
