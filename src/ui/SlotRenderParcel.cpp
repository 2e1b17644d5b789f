// The parcel service window's slots (dialog 15302): the item being sent (15305), the two rows
// of received items (15313-15324) and the pet being sent (15331).
#include <cstring>

#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "ui/InvenItemFields.h"
#include "ui/ParcelList.h"
#include "ui/SlotRender.h"

namespace {

// Draws the parcel window's slots in layers: the icon first, then the sealed mark, class mark,
// count and socket mark where they apply. The sent item and the pet are read from the player's
// inventory through the slot's source page and index, while a received item comes from the raw
// parcel entry for its slot. An icon that cannot be drawn ends the drawing, so no marks appear
// alone.
constexpr int32_t kParcelImageItem = 9800006;
enum : int { kParcelImageNumber = 724, kPetMark = 29 };

bool InParcelRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Decides by id whether a received item shows its count; the sent item's slot goes by inventory
// page 3 to 5 instead.
bool IsCountedItem(int32_t id) {
    return InParcelRange(id, 8800000, 8999999) || InParcelRange(id, 9210000, 9299999) ||
           InParcelRange(id, 7810000, 7909999) || InParcelRange(id, 1100000, 1299999);
}

// The short list of class marks at (23, 23).
void DrawKindMark(const _ITEM_INFO& it, int x, int y) {
    // A frame of -1 means no mark, so 0 and above are drawn.
    if (const int frame = slotdraw::ClassMarkFrame(it, true); frame >= 0) slotdraw::DrawMark(frame, x + 23, y + 23);
}

}  // namespace

void DrawParcelItemSlot(CGUISlot& s) {
    const int page = s.m_nSourcePage, index = s.m_nSourceIndex;
    if (s.m_nShownId < 1) return;
    _ITEM_INFO it;
    g_MyInfoState.GetItem(&it, static_cast<unsigned>(page), static_cast<unsigned>(index));
    // The slot may still show an id after its inventory record has emptied; then nothing is drawn.
    // The icon follows the record's id, not the slot's.
    if (it.nItemID < 1) return;
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    if (!slotdraw::DrawItemIconCentred(it.nItemID, p.cx, p.cy)) return;
    if (it.byFlag) slotdraw::DrawSealedMark(p.cx, p.cy, 1.0f);
    DrawKindMark(it, p.x, p.y);
    // The window keeps the count it sends on the slot.
    if (page >= 3 && page <= 5) {
        // DrawNumber uses the current font, so the font is selected right before it.
        SelectFontSlot(1);
        slotdraw::DrawNumber(p.x + 1, p.y + 1, s.m_nCount, 1.0f);
    }
    slotdraw::DrawSocketMark(it.anState10[0], p.x + 18, p.y + 18);
}

void DrawParcelListSlot(CGUISlot& s) {
    // Slots 15313 to 15324 become entries 0 to 11; the check keeps the index inside the list.
    const int n = s.m_nID - 15313;
    if (n < 0 || n >= kParcelEntries || s.m_nShownId < 1) return;
    _ITEM_INFO entry;
    const uint8_t* rec = ParcelEntry(n);
    // Copied as bytes because the entry is a plain byte array, which cannot be assumed to be
    // aligned for the record's fields.
    std::memcpy(&entry, rec, sizeof entry);
    int32_t look = 0;
    std::memcpy(&look, rec + kParcelLookOffset, sizeof look);
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    // This item has its own picture, frame 1 of a GUI sprite, and returns before any mark or
    // count.
    if (s.m_nShownId == kParcelImageItem) {
        if (jSprite* image = GetGUISprite(kParcelImageNumber)) image->DrawCenter(1, p.cx - 2, p.cy - 1);
        return;
    }
    // Each entry sits a pixel further left per column and higher per row.
    const int cx = p.cx - n % 6, cy = p.cy - n / 6;
    // A look id above 0 changes only the icon; the count rule still goes by the shown id.
    if (!slotdraw::DrawItemIconCentred(look > 0 ? look : s.m_nShownId, cx, cy)) return;
    if (entry.byFlag) slotdraw::DrawSealedMark(cx, cy, 1.0f);
    DrawKindMark(entry, p.x, p.y);
    if (IsCountedItem(s.m_nShownId)) {
        SelectFontSlot(1);
        slotdraw::DrawNumber(p.x + 1, p.y + 1, entry.sCount, 0.54f);
    }
    slotdraw::DrawSocketMark(entry.anState10[0], p.x + 18, p.y + 18);
}

void DrawParcelPetSlot(CGUISlot& s) {
    const int index = s.m_nSourceIndex;
    if (s.m_nShownId < 1) return;
    int32_t shown = s.m_nShownId;
    // Each inventory slot has three values here, so slot 4 starts at element 12. A first value
    // above 0 replaces the shown id, and the index is checked before the array is read.
    if (index >= 0 && index < MyInfoState::kInvenSlots && g_MyInfoState.m_anPageValue[index * 3] > 0)
        shown = g_MyInfoState.m_anPageValue[index * 3];
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    if (!slotdraw::DrawItemIconCentred(shown, p.cx, p.cy)) return;
    _ITEM_INFO it;
    g_MyInfoState.GetItem(&it, static_cast<unsigned>(s.m_nSourcePage), static_cast<unsigned>(index));
    if (it.byFlag) slotdraw::DrawSealedMark(p.x + 16, p.y + 16, 1.0f);
    // The pet slot tests only this one class value and uses frame 29 for it, where ClassMarkFrame
    // would give 14.
    if (g_ItemManager.GetClassValueKind(it.nItemID) == 1) slotdraw::DrawMark(kPetMark, p.x + 23, p.y + 23);
}
