/*
 * Draws the contents of equipment places and the inventory window's gauge, money, tab and frame
 * statics. A control id is looked up in a sorted table that gives the equipment slot and jewel fit
 * code, and DrawSlot then layers icon, mark, jewel place and overlay on that spot. Inspect flags
 * switch the source from the player's own equipment to the other character's sheet, for which
 * jewel places and the held look are left out. Sprites are looked up by name at each draw, and a
 * missing one just leaves its layer out.
 */
#include "ui/StaticRenderInven.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/ItemRef.h"
#include "core/NumberText.h"
#include "core/ScreenSize.h"
#include "objects/jObject.h"
#include "protocol/PartyTable.h"
#include "data/CItemManager.h"
#include "data/StartupDataSets.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/HoverInfo.h"
#include "media/FillSprite.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "scenes/MyResource.h"
#include "tables/TblClasses.h"
#include "ui/EquipPlaces.h"
#include "ui/InvenItemFields.h"
#include "ui/SlotRender.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderHud.h"
#include "ui/StaticRenderPremium.h"
#include "ui/StaticRenderStatus.h"

namespace inven_statics {

constexpr uint32_t kHeldColour = 0xC8FFFFFFu, kGreyed = 0xFF969696u, kGreyedSoft = 0xC8969696u;
constexpr float kHeldScale = 1.35f;

// The places by id, with the fit code a jewel must allow to be set there (-1: no jewel place).
struct SlotRow {
    int id, slot, fit;
};
// Rows must stay in ascending id order, because RowOf searches them by halves; a row out of place
// could make ids impossible to find.
constexpr SlotRow kSlots[] = {
    {11008, 6, 6},   {11009, 3, 2},   {11010, 9, 8},    {11011, 2, 3},   {11012, 0, 0},   {11013, 1, 1},
    {11014, 4, 7},   {11015, 5, -1},  {11016, 10, -1},  {11018, 11, 5},  {11019, 12, 9},  {11022, 14, 10},
    {11023, 13, 4},  {11024, 15, -1}, {11025, 16, -1},  {11026, 21, 11}, {11046, 17, -1}, {11047, 18, -1},
    {11054, 19, -1}, {11055, 22, -1}, {11056, 20, -1},  {11082, 24, -1},
};
constexpr int32_t kJewelFirst = 1200001, kJewelLast = 1299998;
constexpr int kBlankSocketSprite = 672;

const SlotRow* RowOf(int id) {
    const SlotRow* e = std::end(kSlots);
    const SlotRow* r = std::lower_bound(std::begin(kSlots), e, id, [](const SlotRow& row, int v) { return row.id < v; });
    // The search stops at the first id not below the one asked for, so 11017 lands on the row of
    // 11018; the comparison turns such a near miss into null.
    return r != e && r->id == id ? r : nullptr;
}

jSprite* Resource(const char16_t* name) {
    const MyResource::Holder* h = g_MyResource.FindHolder(name);
    return h ? h->pSprite : nullptr;
}

// The mark tests, named by the frame they give.
enum Mark { kM26, kM15, kM30, kM32, kM33, kM28, kM29, kM14, kM14Any, kEnd };

// Tells whether one mark applies to the item. `stateFlag` belongs to the own item: 1 gives frame
// 26 and 2 gives frame 29. Inspected items are passed 0, so neither can match for them.
bool Test(Mark m, int32_t id, int stateFlag) {
    const bool noTransfer = g_ItemManager.IsClassCode3To5(id);
    const int group = g_ItemManager.GetClassGroup(id), stack = g_ItemManager.GetClassValueKind(id);
    switch (m) {
    case kM26: return stateFlag == 1;
    case kM15: return noTransfer && group == 3;
    case kM30: return noTransfer && group == 5;
    case kM32: return g_ItemManager.IsClassCode6(id);
    case kM33: return g_ItemManager.IsClassCode7(id);
    case kM28: return stack == 2;
    case kM29: return stateFlag == 2;
    case kM14: return stack == 1;
    case kM14Any: return stack != 0;
    default: return false;
    }
}

int FrameOf(Mark m) {
    // Indexed by Mark, so it must keep the enum's order. The last two marks are different tests
    // that share frame 14, and kEnd has no entry.
    constexpr int frames[] = {26, 15, 30, 32, 33, 28, 29, 14, 14};
    return frames[m];
}

// The mark chain of a slot, own or inspected; the chains that differ by slot are listed apart.
const Mark* Chain(int slot, bool inspect) {
    static constexpr Mark kOwn[] = {kM26, kM15, kM30, kM32, kM33, kM28, kM29, kM14, kEnd};
    static constexpr Mark kOther[] = {kM14, kM15, kM30, kM32, kM33, kM28, kEnd};
    static constexpr Mark kOwn10[] = {kM26, kM28, kM15, kM30, kM32, kM33, kM29, kM14, kEnd};
    static constexpr Mark kOther6[] = {kM14, kM15, kM30, kM32, kM28, kM33, kEnd};
    static constexpr Mark kOther9[] = {kM14, kM15, kM30, kM28, kM32, kM33, kEnd};
    static constexpr Mark kOwn17[] = {kM26, kM15, kM30, kM32, kM33, kM14Any, kEnd};
    static constexpr Mark kOther17[] = {kM14Any, kM15, kM30, kM32, kM33, kEnd};
    static constexpr Mark kOwn18[] = {kM26, kM15, kM30, kM32, kM33, kM29, kM14, kEnd};
    static constexpr Mark kOwn19[] = {kM15, kM30, kM32, kM33, kM28, kM29, kM14, kEnd};
    static constexpr Mark kNone[] = {kEnd};
    if (inspect) {
        if (slot == 6) return kOther6;
        if (slot == 9) return kOther9;
        if (slot == 17 || slot == 24 || slot == 18) return kOther17;
        // Slot 19 of an inspected character shows no mark.
        if (slot == 19) return kNone;
        return kOther;
    }
    if (slot == 10) return kOwn10;
    if (slot == 17 || slot == 24) return kOwn17;
    if (slot == 18) return kOwn18;
    if (slot == 19) return kOwn19;
    return kOwn;
}

void DrawMark(int slot, bool inspect, int32_t id, int stateFlag, int x, int y) {
    jSprite* mini = Resource(u"miniicon.spr");
    if (!mini) return;
    // An own item in slot 0 with state flag 1 that also passes the kM28 test gets frame 26 alone,
    // as kM26 comes first in the chain.
    for (const Mark* m = Chain(slot, inspect); *m != kEnd; ++m)
        if (Test(*m, id, stateFlag)) return mini->Draw(FrameOf(*m), x, y);
}

bool Overlay(int slot) { return slot == 0 || slot == 1 || slot == 21; }

void DrawOverlay(int slot, bool inspect, const _ITEM_INFO& it, int x, int y) {
    // The own item carries its look id itself; for the inspected character a separate array holds
    // the flag per slot.
    const bool on = inspect ? g_anOtherEquipOverlay[slot] >= 1 : it.LookID() >= 1;
    if (!on) return;
    if (jSprite* mark = Resource(u"img_lookchange_mark.spr")) mark->Draw(0, x, y);
}

// A jewel held from pages 1-5 lights the places it may be set into; the place's own jewel shows
// there, and whenever the mouse is over the place.
void DrawJewelPlace(int slot, int fit, const _ITEM_INFO& it, int cx, int cy) {
    // Drawn first, so the socket marks lie above it, and drawn whether or not a jewel is held.
    if (g_pEquipEffect) g_pEquipEffect->Draw(RECT{0, 0, GetScreenWidth(), GetScreenHeight()}, kWhiteText);
    const int32_t held = g_HeldItem.nItemID;
    const bool lit = held >= kJewelFirst && held <= kJewelLast && g_HeldItem.nPage >= 1 && g_HeldItem.nPage <= 5 &&
                     IsJewelFit(held, fit);
    if (lit) {
        if (jSprite* blank = GetGUISprite(kBlankSocketSprite)) blank->DrawCenter(0, cx, cy);
        slotdraw::DrawSocketMark(it.anState10[0], cx, cy);
    }
    // Hover kind 0 with owner 11000 and this slot index means that the pointer is over this very
    // place in the inventory window.
    if (g_HoverInfo.nKind == 0 && g_HoverInfo.nIndex == slot && g_HoverInfo.nOwnerID == 11000)
        slotdraw::DrawSocketMark(it.anState10[0], cx, cy);
}

// The head-up display's own place of slot 5: the leader's crown of a party the player leads,
// the glow of a fully charged stone, then the player state's pet effect.
void DrawHudSlot5Extras(const CGUIDialog& hud, const StaticOrigin& o) {
    if (g_PartyTable.LeaderIsMe())
        if (jSprite* crown = Resource(u"Party_King_My.spr")) crown->Draw(0, hud.m_x, hud.m_y);
    const _ITEM_INFO& worn = g_MyInfoState.m_aEquip[5];
    // The glow needs an item id within this range and a charge ratio above 99. Its strength
    // follows the low eight bits of the equipment blink alpha.
    if (worn.nItemID >= 8510000 && worn.nItemID <= 8609999 && MyInfoState::ChargeUseRatio(worn) > 99) {
        const uint32_t alpha = static_cast<uint32_t>(g_MyInfoState.m_nEquipBlinkAlpha & 0xFF);
        g_sprFill.DrawStretch(0, o.x, o.y, 34, 34, 1, alpha << 24 | 0xFA32FAu);
    }
    // The player state's pet effect: its first particle emitter, in the interface's view.
    if (CParticleManager* pet = g_MyInfoState.Emitter(0))
        pet->Render(RECT{0, 0, GetScreenWidth(), GetScreenHeight()}, 0, 255, 255, 255, 0, 0);
}

// Steps of one equipment slot: the icon, its mark, the jewel place, the overlay mark (slot 0
// draws that last, after the jewel place).
void DrawSlot(CGUIStatic& s, int slot, int fit) {
    StaticOrigin o;
    if (!GetStaticOrigin(s, o)) return;
    const bool inspect = g_bViewOtherEquip != 0;
    // This is the local player's item even in inspect mode. Inspect branches must therefore use
    // `id` and the g_anOther arrays, not the fields of `it`.
    const _ITEM_INFO it = g_MyInfoState.m_aEquip[slot];
    const int32_t id = inspect ? g_OtherSheet.anEquip[slot] : it.nItemID;
    if (id < 1) return;
    int32_t iconId = id;
    // The look item replaces just the icon; the mark below is still chosen by the real item id.
    if (!inspect && slot == 10 && g_nSlot10LookItemId >= 1) iconId = g_nSlot10LookItemId;
    jSprite* icon = GetItemIconSprite(iconId);
    if (!icon) return;
    const int cx = o.x + 18, cy = o.y + 18;
    // Held page 0 with the same slot number means that the item was picked up from this place.
    // Slot 0 also requires the held id to match the worn one.
    const bool held = !inspect && g_HeldItem.nItemID >= 1 && g_HeldItem.nPage == 0 && g_HeldItem.nSlot == slot &&
                      (slot != 0 || g_HeldItem.nItemID == id);
    if (held) {
        // The picked-up item stays visible in its place, enlarged to 1.35 and with an alpha of
        // 200.
        icon->DrawCenterEx(0, cx, cy, 1, kHeldScale, 0.0f, kHeldColour, 0.0f, 0.0f);
    } else if (slot == 16) {
        // Slot 16 is drawn without the greying applied to the other slots.
        icon->DrawCenter(0, cx, cy);
    } else {
        const bool greyed = inspect ? g_anOtherEquipGreyed[slot] >= 1 : ItemLockState(it) >= 1;
        // The own item in slot 11 is greyed with a lower alpha than the others; the inspected one
        // gets the ordinary grey.
        const uint32_t colour = greyed ? (slot == 11 && !inspect ? kGreyedSoft : kGreyed) : kWhiteText;
        icon->DrawCenterEx(0, cx, cy, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    }
    DrawMark(slot, inspect, id, inspect ? 0 : ItemStateFlag(it), o.x + 23, o.y + 23);
    if (Overlay(slot) && slot != 0) DrawOverlay(slot, inspect, it, o.x + 23, o.y + 23);
    // Slots with a fit code of -1 take no jewel, and an inspected character's places offer none.
    if (!inspect && fit >= 0) DrawJewelPlace(slot, fit, it, cx, cy);
    if (slot == 0) DrawOverlay(slot, inspect, it, o.x + 23, o.y + 23);
    // The same slot is drawn in several windows, so the dialog id limits these extras to the
    // head-up display.
    if (slot == 5 && !inspect && s.m_pDialog->m_nID == 18000) DrawHudSlot5Extras(*s.m_pDialog, o);
}

}  // namespace inven_statics

// Item whose icon stands in for the own item of slot 10; below 1 the worn item's icon is used.
int32_t g_nSlot10LookItemId = 0;
jObject* g_pEquipEffect = nullptr;
TaehwaState g_TaehwaState;

// Stage 5 is the last and is always full. For other stages the target comes from the row of kind 0
// with that stage: a progress of 30 against 120 gives 25 percent. If several rows match, the last
// one counts.
float TaehwaGaugePercent(const TB_TAEHWASLOT* rows, int count, int stage, int32_t progress) {
    if (stage == 5) return 100.0f;
    uint32_t target = 0;
    for (int i = 0; rows && i < count; ++i) {
        // A row: kind, stage and target, 32 bits each after the id.
        int32_t kind = 0, rowStage = 0;
        // The fields are copied out of the raw bytes, which avoids any demand on their alignment.
        std::memcpy(&kind, rows[i].aby4, 4);
        std::memcpy(&rowStage, rows[i].aby4 + 4, 4);
        if (kind == 0 && rowStage == stage) std::memcpy(&target, rows[i].aby4 + 8, 4);
    }
    // Covers a missing table, a stage without a row and a target of 0, and keeps the division
    // below from dividing by zero.
    if (target == 0) return 0.0f;
    return std::clamp(static_cast<float>(static_cast<double>(progress) / target * 100.0), 0.0f, 100.0f);
}

void DrawTaehwaGaugeStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!GetStaticOrigin(s, o) || !s.m_pSprite) return;
    const int stage = g_TaehwaState.nStage;
    const TaehwaSlotTbl* table = g_pTaehwaSlotTbl;
    const int count = table && table->HasRecordArray() ? table->Count() : 0;
    // The first record is requested just when the table has rows; otherwise null and a count of 0
    // are passed, which gives an empty gauge unless the stage is 5.
    const float percent = TaehwaGaugePercent(count > 0 ? table->Record(0) : nullptr, count, stage, g_TaehwaState.nProgress);
    // Frames count from 0 and stages from 1, so stage 1 uses frame 0 and stage 5 uses frame 4.
    s.m_pSprite->DrawPercent(stage - 1, o.x, o.y, 0.0f, 0.0f, percent, 100.0f, kWhiteText);
}

// Gives -1 for an id that is no equipment place; slot 0 is a real slot, so callers must test for a
// negative result and not for zero.
int InvenEquipSlotOf(int id) {
    const inven_statics::SlotRow* r = inven_statics::RowOf(id);
    return r ? r->slot : -1;
}

void DrawInvenEquipStatic(CGUIStatic& s) {
    if (const inven_statics::SlotRow* r = inven_statics::RowOf(s.m_nID)) inven_statics::DrawSlot(s, r->slot, r->fit);
}

void DrawInvenPackageStatic(CGUIStatic& s) {
    // The package place is slot 16 without a jewel fit. The panel is drawn second, so it comes
    // after the slot's icon.
    inven_statics::DrawSlot(s, 16, -1);
    DrawPackagePanel(s);
}

void DrawInvenMoneyStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    char16_t text[32] = {};
    FormatThousands(g_bViewOtherInfo ? g_OtherSheet.nMoney : g_MyInfoState.m_i64Money, text);
    // Right-aligned with a margin of 5 pixels: a control 120 wide and a text 60 wide start the
    // text at o.x + 55. The width holds for font slot 0, selected above.
    const int x = o.x + s.m_width - g_pFontManager->GetTextWidth(text) - 5;
    g_pFontManager->DrawText(x, o.y + 3, text, kStyleOutlined, 1.0f, kYellowText, 255, 0xFF000000u);
    // Font slot 1 is left selected for whatever is drawn next.
    SelectFontSlot(1);
}

void DrawInvenTabStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!GetStaticOrigin(s, o)) return;
    jSprite* tabs = inven_statics::Resource(u"icon_inven_expert.spr");
    if (!tabs) return;
    // The control's value is the tab's first frame, and three frames follow each other by state: 1
    // adds 0, 2 adds 1, any other state adds 2. A value of 3 in state 2 draws frame 4.
    const int step = s.m_nButtonState == 1 ? 0 : s.m_nButtonState == 2 ? 1 : 2;
    tabs->Draw(s.m_nValue + step, o.x, o.y);
}

void DrawInvenExtraPlaceStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!GetStaticOrigin(s, o)) return;
    const int32_t item = ExtraPlaceItemId(s.m_nID);
    // An id below 1 marks an empty place, and nothing is drawn.
    if (item < 1) return;
    if (jSprite* icon = GetItemIconSprite(item)) icon->DrawCenterEx(0, o.x + 18, o.y + 18, 1, 1.0f, 0.0f, kWhiteText, 0.0f, 0.0f);
}

void DrawInvenFrameStatic(CGUIStatic& s) {
    // The position is added up here from the dialog and the control, so the dialog pointer has to
    // be checked first.
    if (!s.m_pDialog) return;
    if (jSprite* frame = inven_statics::Resource(u"Dialog_inven.spr"))
        frame->Draw(9, s.m_pDialog->m_x + s.GetX(), s.m_pDialog->m_y + s.GetY());
}
