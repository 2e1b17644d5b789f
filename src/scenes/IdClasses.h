#pragma once
// Map tests, service and server tests and the fixed id classes that many subsystems share.
#include <cstdint>

// Maps are (theme, stage) pairs; ranges are inclusive.
bool IsMapGroupA(int theme, int stage);
bool IsMapGroupB(int theme, int stage);
bool IsMapGroupC(int theme, int stage);
bool IsCharSelectRunning();

bool IsOrxService();
bool IsStandardService();
bool IsOrxServer();

bool IsSpecialMapObjectKind(int32_t kind);
bool IsMonsterAppearKind(int32_t kind);
bool IsFixedMonsterKind(int32_t kind);
bool IsLayerEffectKind(int32_t kind);
bool IsEffectKind401(int32_t kind);
bool IsEffectKind8000s(int32_t kind);
bool IsObjectShownKind(int32_t kind);
bool IsPlayerAttachedKind(int32_t kind);
bool IsSkillMotionItem(int32_t id);
bool IsSpecialShopItem(int32_t id);
bool IsNotQuestMonsterId(int32_t id);
bool IsSetItemA(int32_t id);
bool IsSetItemB(int32_t id);
bool IsEventBoxItem(int32_t id);
bool IsEventQuestId(int32_t id);

// Raised while an item move or use request waits for the inventory update.
bool IsItemRequestPending();
void SetItemRequestPending(bool value);

int GetMaxPlayerLevel();
