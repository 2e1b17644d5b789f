#pragma once
// The game's drawing of a slot control by its control id: one sorted table of id ranges, each
// with its drawing, and the conventions every drawing shares (where the slot is on screen, the
// number text, the icon sprites). An id the table does not hold draws nothing.
#include <cstdint>

class CGUISlot;
class jSprite;
struct _ITEM_INFO;

// The item display switch: at 1 a quick slot shows nothing of an entry of inventory page 5. No
// Part names what sets it, so it keeps its start value 0.
extern uint8_t g_bItemDisplaySwitch;

// The slot seam's answer: the drawing of the slot's id ran (whatever it drew). Every id is the
// game's, so the answer is always true.
bool DrawGameSlot(CGUISlot& slot);

// The pair (last buff item id, its value) the buff bar's drawing sets and other code reads;
// every slot's drawing clears it to (0, 0) first.
extern int32_t g_nLastBuffItemId, g_nLastBuffItemValue;

namespace slotdraw {

// The slot's top-left corner on screen (owner dialog plus control position) and its centre.
struct Place {
    int x = 0, y = 0;
    int cx = 0, cy = 0;
};
Place PlaceOf(const CGUISlot& s);

// "%d" of the value through the text queue, outlined (style 0x10001), white, opaque, with a
// black outline, at (x, y), in the current font.
void DrawNumber(int x, int y, int value, float scale);
// Text through the same queue and style, in a colour.
void DrawLabel(int x, int y, const char16_t* text, float scale, uint32_t colour);

// The sprites the drawings share (null while not loaded): the cooldown frames, the small marks,
// and the GUI sprites by file.
jSprite* CooltimeSprite();
jSprite* MiniIconSprite();
jSprite* SItemSprite();
jSprite* SlotCloseSprite();
jSprite* WhiteSprite();
jSprite* SelectSprite();

// Frame 0 of the item's icon centred on (cx, y) at scale 1; false when the id has no icon.
bool DrawItemIconCentred(int32_t itemId, int cx, int cy);
// The small marks over an item: the sealed mark (frame 16 of the marks, centred, at a scale),
// a mark frame by its top-left corner, and the socket mark of a socketed stone (its frame of
// Socket_Equip.spr centred; nothing for a value that names no stone).
void DrawSealedMark(int cx, int cy, float scale);
void DrawMark(int frame, int x, int y);
void DrawSocketMark(int32_t socket, int cx, int cy);
// The frame of the class mark an inventory record shows at (23, 23), the first that applies:
// kind 1, stack class 2, no-transfer classes 3 and 5, not renamable, not storable, kind 2,
// stack class 1 (the short list: kind 1, stack class 2, kind 2, stack class 1); -1 for none.
int ClassMarkFrame(const _ITEM_INFO& it, bool shortList);

}  // namespace slotdraw

// The drawings of the families, by control id (SlotRenderQuick.cpp, SlotRenderRewards.cpp,
// SlotRenderSingles.cpp, SlotRenderParcel.cpp, IconBar.h).
void DrawQuickSlot(CGUISlot& s);
// Whether a quick slot's skill is covered dark as not usable now (the first rule that applies:
// the player's special state, the quiz hall and action lock skills, the alternate set's soul
// skills, the two-item equipment, the alternate set's own skills).
bool SkillEntryCovered(int32_t skillId);
void DrawTradeGuildSlot(CGUISlot& s);
void DrawRewardSlot(CGUISlot& s);
void DrawEmoticonSlot(CGUISlot& s);
void DrawSeanceCardSlot(CGUISlot& s);
void DrawPetItemSlot(CGUISlot& s);
void DrawChargedItemSlot(CGUISlot& s);
void DrawStorageSlot(CGUISlot& s);
void DrawParcelItemSlot(CGUISlot& s);
void DrawParcelListSlot(CGUISlot& s);
void DrawParcelPetSlot(CGUISlot& s);
