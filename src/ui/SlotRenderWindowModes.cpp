// The interaction window's slots by window mode (800001-800007, 800025-800027) and the item
// slots of the feature windows (70206-75048). Each draws the inventory record its slot refers to,
// read every frame, so an item that left its place is no longer drawn.
#include <cstdio>

#include "core/ItemRef.h"
#include "core/MousePosition.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "tables/StringTbl.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseState.h"
#include "ui/SlotMouse.h"
#include "ui/SlotRender.h"
#include "ui/SlotRenderWindowModes.h"
#include "ui/events/items/ItemProcess.h"

namespace mode_slots {

using itemuse::In;
using itemuse::OneOf;

constexpr uint32_t kOpaque = 0xFFFFFFFFu;

using Drawn = SlotRecordView;
Drawn Read(const CGUISlot& s) { return ReadSlotRecord(s); }

// The pet look a page-5 place shows instead of its record's id, when it has one.
int32_t PetLook(const CGUISlot& s, int32_t id) {
    // The index is bounded before use because m_anPageValue is stepped three values a place: index
    // 4 reads element 12. A value of 0 or less means no other look, and the id handed in comes
    // back unchanged.
    const int i = s.m_nSourceIndex;
    if (s.m_nSourcePage == 5 && i >= 0 && i < MyInfoState::kInvenSlots && g_MyInfoState.m_anPageValue[i * 3] > 0)
        return g_MyInfoState.m_anPageValue[i * 3];
    return id;
}

void Icon(int32_t id, int cx, int cy) { slotdraw::DrawItemIconCentred(id, cx, cy); }

void Number(const Drawn& d, int value) { slotdraw::DrawNumber(d.p.x + 1, d.p.y + 1, value, 1.0f); }

void LookMark(const Drawn& d, int x, int y) {
    if (d.rec.LookID() <= 0) return;
    if (jSprite* look = GetGUISprite(886)) look->Draw(0, x, y);
}

void IconWithMarks(const Drawn& d, int32_t id) { DrawIconWithMarks(d, id); }

// The refusal under window 500051 is told once for each placing; drawing itself changes nothing.
struct WarnedPlace {
    // These starting values match no placing, since WornOut is reached with a present item, whose
    // index is 0 or more.
    int32_t id = 0, page = -1, index = -1;
};
WarnedPlace g_Warned;

// Drawing runs each frame, so without this comparison the message would be added again on every
// one. All three values must match for silence: the same item at another place is told anew.
void WornOut(const CGUISlot& s) {
    if (g_Warned.id == s.m_nShownId && g_Warned.page == s.m_nSourcePage && g_Warned.index == s.m_nSourceIndex) return;
    g_Warned = {s.m_nShownId, s.m_nSourcePage, s.m_nSourceIndex};
    g_SystemMsg.AddMsg(GetStringText(1073101), 255, 50, 50, 2000);
}

// Picks the drawing by mode from two sources: the record gives the id and the stack count, while
// d.tab comes from the slot's own m_nShownId. Where a mode tests d.present, an emptied place draws
// nothing; where it tests the tab, items of other tabs stay out.
void MainItem(CGUISlot& s, int mode) {
    const Drawn d = Read(s);
    const int32_t id = d.rec.nItemID;
    const int cx = d.p.cx, cy = d.p.cy;
    switch (mode) {
    case 500001:
        if (!d.present) return;
        Icon(id, cx, cy);
        if (ItemCount(d.rec) > 0) Number(d, ItemCount(d.rec));
        return;
    case 500002:
    case 500069:
        if (!d.present || (d.tab != 3 && d.tab != 4)) return;
        Icon(id, cx, cy);
        Number(d, g_nExchangeAmount);
        return;
    case 500005: case 500006: case 500007: case 500008: case 500009: case 500061: case 500010: case 500011:
    case 500012: case 500057: case 500078: case 500013: case 500014: case 500015: case 500019: case 500021:
    case 500023: case 500030: case 500036: case 500047: case 500063: case 500064: case 500066:
        if (d.present) Icon(mode == 500005 ? PetLook(s, id) : id, cx, cy);
        if (d.present && mode == 500019) LookMark(d, d.p.x + 23, d.p.y + 23);
        return;
    case 500016:
        if (d.present && In(id, 6800000, 6910000)) Icon(id, cx, cy);
        return;
    case 500018:
        if (d.present && d.tab == 1) Icon(id, cx, cy), LookMark(d, d.p.x + 23, d.p.y + 23);
        return;
    case 500022: case 500059: if (d.present && d.tab == 1) Icon(id, cx, cy); return;
    case 500060: if (d.present && d.tab == 2) Icon(id, cx, cy); return;
    case 500062: if (d.present && d.tab == 4) Icon(id, d.p.x + 18, d.p.y + 20); return;
    case 500025: case 500033:
        if (d.present) Icon(mode == 500025 ? PetLook(s, id) : id, cx, cy - 1);
        return;
    case 500026:
    case 500028:
    case 500029: {
        const bool tabOk = mode == 500026 ? d.tab == 3 || d.tab == 4 : mode == 500028 ? d.tab == 4 : d.tab == 2;
        if (!d.present || !tabOk) return;
        Icon(id, cx, cy);
        Number(d, 1);
        return;
    }
    case 500027:
        // No record is needed: the picture is worked out from the slot's own id, ten picture ids
        // for each step, so 8844035 gives 8510011 + 10 * 2 = 8510031.
        if (In(s.m_nShownId, 8844033, 8844042)) Icon(8510011 + 10 * (s.m_nShownId - 8844033), cx, cy);
        return;
    case 500031: case 500032:
        if (d.present && (d.tab == 1 || (mode == 500031 && d.tab == 2))) IconWithMarks(d, id);
        return;
    // This mode needs its own empty case, as the default would draw a tab-4 item with its count.
    case 500034: return;
    case 500035: case 500037: case 500073: {
        if (!d.present || d.tab != 4) return;
        Icon(id, cx, cy);
        Icon(id, cx, cy);
        int n = 0;
        // The number is fixed by mode and item, not read from the stack: 8980107 shows 3 under
        // 500035 but none under 500037, since an n left at 0 draws no number.
        if (mode == 500035) n = id == 8980105 || id == 8980106 ? 10 : id == 8980107 ? 3 : 0;
        if (mode == 500037) n = id == 8980113 ? 50 : 0;
        if (mode == 500073) n = id == 8980261 || id == 8980262 ? 10 : id == 8980263 ? 5 : 0;
        if (n) Number(d, n);
        return;
    }
    case 500038: if (d.present && d.tab == 5) Icon(id, cx, cy), Number(d, ItemCount(d.rec)); return;
    case 500040: case 500043: if (d.present) IconWithMarks(d, id); return;
    case 500044: if (d.present) IconWithMarks(d, PetLook(s, id)); return;
    case 500045: case 500046: if (d.tab == 4) Icon(id, cx, cy), Number(d, 5); return;
    case 500051:
        if (!d.present || d.tab != 1) return;
        // 100 points are refused and 101 pass. A refused item is not drawn at all; the message
        // stands in its place.
        if (ItemPoints(d.rec) < 101) return WornOut(s);
        IconWithMarks(d, id);
        return;
    case 500052: case 500053: case 500054: case 500055: case 500056:
        if (d.present && (d.tab == 1 || d.tab == 2)) Icon(id, cx, cy), LookMark(d, d.p.x + 23, d.p.y + 23);
        return;
    case 500065:
        if (d.present) Icon(PetLook(s, id), cx, cy), LookMark(d, cx + 5, cy + 5);
        return;
    case 500070: case 500079:
        if (d.present && d.tab == 2) Icon(id, cx, cy), Number(d, ItemCount(d.rec));
        return;
    case 500077:
        if (d.present && d.tab == 4) Icon(id, cx, cy), slotdraw::DrawLabel(d.p.x + 1, d.p.y + 1, u"100", 1.0f, kOpaque);
        return;
    default:
        // The counted modes (500003, 500004, 500017 ...) and every mode not named show a tab-4
        // item with its count.
        if (d.present && d.tab == 4) Icon(id, cx, cy), Number(d, ItemCount(d.rec));
        return;
    }
}

// Slots 800002-800004: the record's icon under the modes that show one.
void OtherItem(CGUISlot& s, int mode) {
    const Drawn d = Read(s);
    const int32_t id = d.rec.nItemID;
    // This mode comes before the record is tested, because it draws the slot's own id and works
    // without an inventory source.
    if (mode == 500040) return Icon(s.m_nShownId, d.p.cx, d.p.cy);
    if (mode == 500062) {
        if (d.present && d.tab == 4) Icon(id, d.p.x + (s.m_nID == 800002 ? 19 : 18), d.p.y + 20);
        return;
    }
    if (!d.present) return;
    // The marked drawing is tested before the plain lists below, and the same mode can fall
    // differently by slot: 500012 draws marks on 800003 but a plain icon on 800002.
    if (mode == 500043 || mode == 500044 || (s.m_nID == 800002 && OneOf(mode, {500009, 500027, 500061})) ||
        (s.m_nID == 800003 && OneOf(mode, {500009, 500012, 500027, 500061})))
        return IconWithMarks(d, mode == 500044 && s.m_nID == 800002 ? PetLook(s, id) : id);
    const bool icon = s.m_nID == 800002 ? OneOf(mode, {500005, 500006, 500007, 500008, 500011, 500013, 500010, 500012,
                                                      500015, 500057, 500078})
                                        : s.m_nID == 800003 ? OneOf(mode, {500007, 500008, 500010, 500011, 500013, 500015,
                                                                           500057, 500078})
                                                            : OneOf(mode, {500013, 500015});
    if (!icon) return;
    Icon(mode == 500005 ? PetLook(s, id) : id, d.p.cx, d.p.cy);
    if (s.m_nID == 800002 && mode == 500078) Number(d, 10);
}

// Slots 800005-800007 under the option window 500040 and the exchange window 500062.
void OptionItem(CGUISlot& s, int mode) {
    const Drawn d = Read(s);
    if (mode == 500062) {
        if (s.m_nID == 800005 && d.present && d.tab == 4) Icon(d.rec.nItemID, d.p.cx, d.p.y + 20);
        if (s.m_nID == 800006) Icon(s.m_nShownId, d.p.cx, d.p.y + 27);
        return;
    }
    if (mode != 500040) return;
    // The option number counts from 800001, so 800005 is option 4 and 800007 option 6. The
    // selection frame is drawn first, so that the icon of 800005 or 800006 lands over it.
    const int option = s.m_nID - 800001;
    if (g_ProductSelection.nOptionNumber == option)
        if (jSprite* select = slotdraw::SelectSprite()) select->DrawCenter(0, d.p.cx, d.p.cy);
    if (s.m_nID != 800007) return Icon(s.m_nShownId, d.p.cx, d.p.cy);
    // The last option explains itself in a box under the mouse while the mouse is on it.
    const bool over = g_nMouseX >= d.p.x && g_nMouseX < d.p.x + s.m_width && g_nMouseY >= d.p.y &&
                      g_nMouseY < d.p.y + s.m_height;
    if (!over || !g_pFontManager) return;
    SelectFontSlot(5);
    g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
    g_pFontManager->AddBoxTitle(GetStringText(1074402), 0x11000u, 0.8f, 0xFFA5FB29u);
    SelectFontSlot(6);
    g_pFontManager->AddBoxText(GetStringText(1074094), 0, 1.0f, 0xFF39CEFFu, false);
    g_pFontManager->DrawTextBox(g_nMouseX, g_nMouseY + 30, false, false, false);
    SelectFontSlot(0);
}

// Sorts the slots by id. The mode range is tested first because MainItem's default case would
// otherwise draw for any value GetActiveWindowMode gives, and the <= 800004 test relies on 800001
// having returned already.
void WindowModeSlot(CGUISlot& s) {
    const int mode = GetActiveWindowMode();
    if (mode < 500001 || mode > 500086) return;
    if (s.m_nID == 800001) return MainItem(s, mode);
    if (s.m_nID <= 800004) return OtherItem(s, mode);
    OptionItem(s, mode);
}

}  // namespace mode_slots

SlotRecordView ReadSlotRecord(const CGUISlot& s) {
    SlotRecordView d;
    d.p = slotdraw::PlaceOf(s);
    // A negative index means no source: the record is left as constructed, and the index test in
    // d.present below keeps it from counting as an item.
    if (s.m_nSourceIndex >= 0) d.rec = itemuse::Rec(s.m_nSourcePage, s.m_nSourceIndex);
    d.present = s.m_nSourceIndex >= 0 && d.rec.nItemID >= 1;
    // The tab follows the slot's own id, so it can be set while d.present is false; a drawing that
    // needs a live item must test both. An empty slot gets -1, which none of the tab tests accept.
    d.tab = s.m_nShownId > 0 ? g_ItemManager.GetInvenTab(s.m_nShownId, 1) : -1;
    return d;
}

// The marks depend on the record alone, not on itemId, so a pet can show another look and keep its
// own marks. A negative frame means no class mark; the sealed mark comes last and so lies on top.
void DrawIconWithMarks(const SlotRecordView& v, int32_t itemId) {
    slotdraw::DrawItemIconCentred(itemId, v.p.cx, v.p.cy);
    if (const int frame = slotdraw::ClassMarkFrame(v.rec, true); frame >= 0) slotdraw::DrawMark(frame, v.p.x + 23, v.p.y + 23);
    if (v.rec.byFlag) slotdraw::DrawSealedMark(v.p.cx, v.p.cy, 1.0f);
}

void DrawWindowModeSlot(CGUISlot& s) { mode_slots::WindowModeSlot(s); }

void DrawWindowModeMarkSlot(CGUISlot& s) {
    using namespace mode_slots;
    const Drawn d = Read(s);
    // The slot's own id is drawn whether or not a record is present. 13 and 7 place the icon's
    // centre, not its corner, as the call centres on the point given.
    Icon(s.m_nShownId, d.p.x + 13, d.p.y + 7);
    if (const int frame = slotdraw::ClassMarkFrame(d.rec, true); frame >= 0) slotdraw::DrawMark(frame, d.p.x + 23, d.p.y + 23);
    if (d.rec.byFlag) slotdraw::DrawMark(16, d.p.x + 5, d.p.y + 2);
}

// Back at its starting values, g_Warned matches no placing, so a worn-out item still in the slot
// is told again on its next drawing.
void ResetWindowModeSlotWarning() { mode_slots::g_Warned = {}; }

