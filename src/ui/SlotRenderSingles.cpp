// The single slots of a few windows: the seance card's skill (18013), the pet item of source
// 11 (18511), the charged item (18670) and the storage item (24309).
#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "ui/SlotRender.h"

namespace {

constexpr float kHeldMarkScale = 1.35f;
enum : int { kStackMarkFrame = 14, kLookChangeNumber = 886 };

}  // namespace

void DrawSeanceCardSlot(CGUISlot& s) {
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    // The album reports no card for its slot 1: the slot shows itself closed.
    if (g_SeanceAlbum.GetSlotCardId(1) < 0)
        if (jSprite* close = slotdraw::SlotCloseSprite()) close->Draw(0, p.x, p.y);
    // The key of the summon action over the panel's corner.
    if (CGUIDialog* panel = s.GetDialog()) g_SeanceAlbum.DrawHotkeyLabel(*panel);
}

void DrawPetItemSlot(CGUISlot& s) {
    if (s.m_nSourcePage != 11 || s.m_nSourceIndex < 0 || s.m_nShownId < 1) return;
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    slotdraw::DrawItemIconCentred(s.m_nShownId, p.cx, p.cy);
}

void DrawChargedItemSlot(CGUISlot& s) {
    const int32_t id = s.m_nShownId;
    if (id < 1 || !g_ItemManager.FindItem8800000(id)) return;
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    slotdraw::DrawItemIconCentred(id, p.x + 22, p.y + 22);
}

void DrawStorageSlot(CGUISlot& s) {
    const int page = s.m_nSourcePage, index = s.m_nSourceIndex;
    if (index < 0 || s.m_nShownId < 1 || page < 1) return;
    _ITEM_INFO it;
    g_MyInfoState.GetItem(&it, static_cast<unsigned>(page), static_cast<unsigned>(index));
    int32_t shown = s.m_nShownId;
    // A pet shows its replacement look when it has one.
    if (page == 5 && index < MyInfoState::kInvenSlots && g_MyInfoState.m_anPageValue[index * 3] > 0)
        shown = g_MyInfoState.m_anPageValue[index * 3];
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    if (!slotdraw::DrawItemIconCentred(shown, p.cx + 1, p.cy + 1)) return;
    if (g_ItemManager.GetClassValueKind(it.nItemID) != 0) slotdraw::DrawMark(kStackMarkFrame, p.x + 23, p.y + 23);
    if (it.byFlag) {
        const bool held = g_HeldItem.nItemID > 0 && g_HeldItem.nPage == 1 && g_HeldItem.nSlot == index;
        slotdraw::DrawSealedMark(p.cx, p.cy, held ? kHeldMarkScale : 1.0f);
    }
    if (const int frame = slotdraw::ClassMarkFrame(it, false); frame >= 0) slotdraw::DrawMark(frame, p.x + 23, p.y + 23);
    if (jSprite* look = GetGUISprite(kLookChangeNumber); look && it.LookID() > 0) look->Draw(0, p.x + 23, p.y + 23);
}
