#pragma once
// One step of the stage's HUD upkeep and per-step routines, in the order the update runs them,
// for the fuzz target and the benchmark that drive them without the rest of the update.
#include "stage/MyStage.h"

namespace fixture {

inline void StepHudUpkeep(MyStage& s) {
    s.UpdateForcedReturn();
    s.UpdateCooldownTimers();
    s.UpdateWorldMapPanels();
    s.UpdateSidePanels();
    s.UpdateInventoryDrawer();
    s.UpdateNoticeFade();
    s.UpdateShopWalkClose();
    s.UpdateHudStack();
    s.UpdateBlinkMarks();
    s.UpdateMinimapLists();
    s.UpdateChatNotice();
    s.UpdateInputDialog24337();
    s.UpdateBuffBarShift();
    s.UpdateLinkedMonsters();
    s.UpdateQuitCountdowns();
    s.UpdateEmoticonCooldown();
}

}  // namespace fixture
