#pragma once
// TODO(stage): what the NPCs and shop stalls use of the stage until it is built: the worn items
// drawn spinning, the shop-sign sprite and the three quest-mark pictures the resource scene
// loads for it (none until then: the stalls draw no sign, SetQuestMark shows no mark).
class jSprite;
class jMotion;

// The worn items drawn rotating (mantles).
bool IsSpinningItem(int itemId);

extern jSprite* g_pShopSignSprite;  // "cpshop.spr"
// Exclamation, progress and complete marks.
extern jSprite* g_apQuestMarkSprite[3];
extern jMotion* g_apQuestMarkMotion[3];
