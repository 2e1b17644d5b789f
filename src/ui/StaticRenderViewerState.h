#pragma once
// What the equipment viewer (dialog 100001) shows: the worn records of the character looked at
// and its portrait. Null while the viewer has nothing to show; the message that opens the viewer
// fills it.
#include "data/ItemInfo.h"

class jObject_Player;

constexpr int kEquipViewerWorn = 25;

struct EquipViewer {
    _ITEM_INFO aWorn[kEquipViewerWorn] = {};
    jObject_Player* pPortrait = nullptr;
};
extern EquipViewer* g_pEquipViewer;
