#pragma once
// The shared sprites and marker objects of the world's per-kind drawing. The loading scene
// points them at what its preload loaded ("pshop.spr", "eballoon.spr", "omok_signboard.spr",
// "omok_badukboard.spr", "BloodGate_Mark.spr", "nameboard3/5/7/9.spr", the marker animations)
// and at the interface's chat balloon sheet, and nulls them when it releases its holders.
// Null until then; every draw of a missing sprite is skipped. The overhead icon, the NPC icon
// and the pet gauge have no file of their own and stay null.
class jSprite;
class jObject;

extern jSprite* g_pBalloonSprite;      // frames 5-34: the player, pet and NPC balloon pieces
extern jSprite* g_pPShopSprite;        // "pshop.spr"
extern jSprite* g_pEBalloonSprite;     // "eballoon.spr"
extern jSprite* g_pSignBoardSprite;    // "omok_signboard.spr"
extern jSprite* g_pBadukBoardSprite;   // "omok_badukboard.spr"
extern jSprite* g_pBloodGateSprite;    // "BloodGate_Mark.spr"
extern jSprite* g_apNameBoardSprite[4];  // "nameboard3.spr" … "nameboard9.spr"
extern jSprite* g_pOverheadIconSprite;   // may be null
extern jSprite* g_pPetGaugeSprite;       // the local pet's gauge bar
extern jSprite* g_pNpcIconSprite;        // frame 27 above the clicked-marker NPCs; may be null
extern jObject* g_pWorkMarker;           // "other_work.spr" / "other_work.mot"
extern jObject* g_pEventMarker;          // "GM_Event.spr" / "GM_Event.mot"
extern jObject* g_pClickMarker;          // "mouseclick.spr" / "mouseclick.mot"

void ResetWorldDrawSprites();
