#pragma once
// Entry buttons that check the player's state and the map before they open a feature: the
// FateWar join (70640), the character option dialogs (37800, 37809) and the couple button (71430).
#include <cstdint>

// The item the open character option dialog works with (9010011/12 or 9110011/12 by character kind).
extern int32_t g_nCharOptionItem;

void OnFateWarJoin();
void OnCharacterOptionOpen(int controlId);
void OnCoupleRequest();
