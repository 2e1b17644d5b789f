#pragma once
// The NPC store window (27000): opened from the NPC dialog's store button (49008) on the store
// record of the current map, and again from the buy-back view's switch button (27009).
#include <cstdint>

class CGUIControl;

// True when the store window was opened.
bool OpenNpcStore(CGUIControl* button);
void SwitchToShopView(CGUIControl* button);
// The voice file of a store NPC for the two random draws (r2 picks among three files where an
// NPC has three); null for an NPC without voice lines.
const char* NpcStoreVoicePath(int32_t npcId, int r2, int r3);
