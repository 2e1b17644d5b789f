// The slot drawing's dispatch by control id and the conventions its drawings share.
#include "ui/SlotRender.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "core/IdRanges.h"
#include "core/ItemMarkIndex.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "gui/GUISprites.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "scenes/MyResource.h"
#include "ui/InvenItemFields.h"
#include "ui/IconBar.h"
#include "ui/SlotRenderWindowModes.h"

// Draws a slot by finding its control id in a sorted range table and calling that row's function.
// DrawGameSlot first clears the buff pair declared here, so a value left by an earlier slot does
// not survive into the next one. The slotdraw helpers below give the drawing functions a common
// screen position, number text, shared sprites and item marks. They tolerate a missing font
// manager or sprite by drawing nothing.
int32_t g_nLastBuffItemId = 0, g_nLastBuffItemValue = 0;

namespace {

using SlotDrawFn = void (*)(CGUISlot&);
// Both ends are inclusive; a single control has the same id in first and last.
struct SlotRange {
    int32_t first, last;
    SlotDrawFn draw;
};

// Sorted by id and never overlapping: a binary search finds the drawing of an id.
constexpr SlotRange kSlotRanges[] = {
    {432, 435, DrawRewardSlot},
    {14101, 14107, DrawEmoticonSlot},
    {15305, 15305, DrawParcelItemSlot},
    {15313, 15324, DrawParcelListSlot},
    {15331, 15331, DrawParcelPetSlot},
    {15354, 15357, DrawRewardSlot},
    {16032, 16035, DrawRewardSlot},
    {18013, 18013, DrawSeanceCardSlot},
    {18409, 18409, DrawQuickSlot},
    {18511, 18511, DrawPetItemSlot},
    {18611, 18616, DrawToggleIcon},
    {18622, 18648, DrawBuffIcon},
    {18670, 18670, DrawChargedItemSlot},
    {19001, 19018, DrawQuickSlot},
    {24309, 24309, DrawStorageSlot},
    {32001, 32020, DrawItemEffectIcon},
    {32101, 32110, DrawSkillStateIcon},
    // The feature windows' item slots around the trade-guild bar.
    {70206, 71900, DrawFeatureItemSlot},
    {71901, 71905, DrawTradeGuildSlot},
    {71906, 75048, DrawFeatureItemSlot},
    // The interaction window's slots by window mode.
    {800001, 800007, DrawWindowModeSlot},
    {800025, 800027, DrawWindowModeMarkSlot},
};
// The binary search relies on this order, so a misplaced or overlapping row stops the build
// instead of hiding a drawing at run time.
static_assert(IdRangesSortedApart(kSlotRanges), "the rows must be sorted by id and must not overlap");

constexpr uint32_t kSlotWhite = 0xFFFFFFFFu, kSlotOutline = 0xFF000000u;
constexpr uint32_t kSlotNumberStyle = 0x10001u;

// The resource holders live as long as the resource object and never move (only the sprite in
// a holder changes), so each name is searched once rather than at every icon.
const MyResource::Holder* CooltimeHolder() {
    // The search runs on the first call and its result is kept, null included, so the holder must
    // exist before the first slot that needs it is drawn.
    static const MyResource::Holder* const h = g_MyResource.FindHolder(u"cooltime.spr");
    return h;
}
const MyResource::Holder* MiniIconHolder() {
    static const MyResource::Holder* const h = g_MyResource.FindHolder(u"miniicon.spr");
    return h;
}

enum : int { kSelectNumber = 279, kSItemNumber = 281, kSlotCloseNumber = 374, kSocketNumber = 673, kWhiteNumber = 812 };
constexpr int kSealedMarkFrame = 16;

}  // namespace

bool DrawGameSlot(CGUISlot& slot) {
    g_nLastBuffItemId = 0;
    g_nLastBuffItemValue = 0;
    const int32_t id = slot.m_nID;
    const SlotRange* r = FindIdRange(kSlotRanges, id);
    // An id between two ranges, such as 18649, finds no row. A slot without an owner dialog is
    // skipped as well, yet the answer stays true.
    if (r && slot.m_pDialog) r->draw(slot);
    return true;
}

namespace slotdraw {

// Control positions are relative to the dialog, so both are added. Halves round down: a dialog at
// x 100 with a slot at 10 and width 35 gives x 110 and cx 127.
Place PlaceOf(const CGUISlot& s) {
    Place p;
    p.x = (s.m_pDialog ? s.m_pDialog->m_x : 0) + s.m_x;
    p.y = (s.m_pDialog ? s.m_pDialog->m_y : 0) + s.m_y;
    p.cx = p.x + s.m_width / 2;
    p.cy = p.y + s.m_height / 2;
    return p;
}

void DrawLabel(int x, int y, const char16_t* text, float scale, uint32_t colour) {
    if (!g_pFontManager || !text) return;
    g_pFontManager->DrawText(x, y, text, kSlotNumberStyle, scale, colour, 255, kSlotOutline);
}

void DrawNumber(int x, int y, int value, float scale) {
    char narrow[16];
    std::snprintf(narrow, sizeof narrow, "%d", value);
    char16_t text[16] = {};
    // The text starts zeroed and at most 15 characters are copied, so it stays terminated. The
    // longest 32-bit value, -2147483648, needs 11. Digits and the minus sign keep their codes when
    // widened.
    for (int i = 0; narrow[i] && i < 15; ++i) text[i] = static_cast<char16_t>(narrow[i]);
    DrawLabel(x, y, text, scale, kSlotWhite);
}

// The holder is cached but its sprite is read on every call, so a sprite loaded or replaced later
// is picked up.
jSprite* CooltimeSprite() { return CooltimeHolder() ? CooltimeHolder()->pSprite : nullptr; }
jSprite* MiniIconSprite() { return MiniIconHolder() ? MiniIconHolder()->pSprite : nullptr; }
jSprite* SItemSprite() { return GetGUISprite(kSItemNumber); }
jSprite* SlotCloseSprite() { return GetGUISprite(kSlotCloseNumber); }
jSprite* WhiteSprite() { return GetGUISprite(kWhiteNumber); }
jSprite* SelectSprite() { return GetGUISprite(kSelectNumber); }

// Callers use the false answer to stop before they draw marks or a count over an icon that is not
// there.
bool DrawItemIconCentred(int32_t itemId, int cx, int cy) {
    jSprite* icon = GetItemIconSprite(itemId);
    if (!icon) return false;
    icon->DrawCenter(0, cx, cy);
    return true;
}

void DrawSealedMark(int cx, int cy, float scale) {
    if (jSprite* marks = MiniIconSprite()) marks->DrawCenterEx(kSealedMarkFrame, cx, cy, 1, scale, 0.0f, kSlotWhite, 0.0f, 0.0f);
}

void DrawMark(int frame, int x, int y) {
    if (jSprite* marks = MiniIconSprite()) marks->Draw(frame, x, y);
}

void DrawSocketMark(int32_t socket, int cx, int cy) {
    // A socket value below 1 is not looked up at all; it becomes -1, the same as a value without a
    // mark, and nothing is drawn.
    const int frame = socket > 0 ? GetItemMarkIndex(socket) : -1;
    if (frame < 0) return;
    if (jSprite* s = GetGUISprite(kSocketNumber)) s->DrawCenter(frame, cx, cy);
}

// The order of the tests is the priority, since only one mark fits. A record with kind 2 and stack
// 2 gives 28, not 29. A group 3 item of kind 2 gives 15 on the full list but 29 on the short one,
// which skips the class code tests.
int ClassMarkFrame(const _ITEM_INFO& it, bool shortList) {
    const int kind = ItemStateFlag(it), stack = g_ItemManager.GetClassValueKind(it.nItemID);
    if (kind == 1) return 26;
    if (stack == 2) return 28;
    if (!shortList) {
        if (g_ItemManager.IsClassCode3To5(it.nItemID)) {
            // A group other than 3 or 5 has no frame here and goes on to the later tests.
            const int group = g_ItemManager.GetClassGroup(it.nItemID);
            if (group == 3) return 15;
            if (group == 5) return 30;
        }
        if (g_ItemManager.IsClassCode6(it.nItemID)) return 32;
        if (g_ItemManager.IsClassCode7(it.nItemID)) return 33;
    }
    // Kind 2 outranks stack 1, so a record with both shows 29 and not 14.
    if (kind == 2) return 29;
    if (stack == 1) return 14;
    return -1;
}

}  // namespace slotdraw
