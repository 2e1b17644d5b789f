#pragma once
// TODO(stage): values and calls of the in-game scene that the player state uses: the
// experience rate in percent (MyStage::m_nExpRate, 100 = normal; no message sets it yet), the
// second preview character created at start-up for the character windows (none yet), the
// item-hint check (MyStage::CheckItemHints, counted until the hints are built) and the
// selected page-5 item (item id, page, slot; -1, 255, -1 for none).
#include <cstdint>

class jObject_Player;

extern int32_t g_nExpRatePending;
extern jObject_Player* g_pPreviewPlayer2;

void CheckItemHints();
extern int g_nItemHintChecks;

struct SelectedItemPending {
    int32_t nItemID = -1;
    int32_t nPage = 255;
    int32_t nSlot = -1;
};
extern SelectedItemPending g_SelectedPage5Item;
