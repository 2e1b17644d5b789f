// The status icon bars' drawing, hover reports and tooltips.
#include "ui/IconBar.h"

#include <cstring>
#include <string>

#include "core/jWinApp.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/PackLookup.h"
#include "media/SkillList.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/device/SafeFormat.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/WinCodes.h"
#include "protocol/TimedEffectMessages.h"
#include "stage/ItemEffectBar.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CooldownOverlay.h"
#include "ui/InvenGridState.h"
#include "ui/SlotRender.h"
#include "ui/CToolTip.h"

namespace {

// Control ids the bars start from. For toggles, buffs and skill states, a slot's id minus its base
// is its index in that bar's data: 18625 is buff 3.
constexpr int kToggleBase = 18610;
constexpr int kBuffFirst = 18622, kBuffDialog = 18621;
constexpr int kEffectFirst = 32001;
constexpr int kStateFirst = 32101;
constexpr float kIconScale = 0.8f;
constexpr uint32_t kIconWhite = 0xFFFFFFFFu;
// The effect group whose time the buff bar reports beside the last buff item.
constexpr int32_t kReportedEffectItem = 8843231;

bool InIconBarRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Alpha goes in the top byte over white, so an icon fades without a change of tint: 55 gives
// 0x37FFFFFF. The mask keeps only the low eight bits of the alpha.
uint32_t IconColour(int alpha) { return static_cast<uint32_t>(alpha & 0xFF) << 24 | 0x00FFFFFFu; }

int IconBarMouseX() { return g_pWinApp ? g_pWinApp->m_nMouseX : 0; }
int IconBarMouseY() { return g_pWinApp ? g_pWinApp->m_nMouseY : 0; }

// The item record of an effect item: 7810511-7810525 are in the 7810000 table.
const ItemRec8800000* EffectItemRecord(int32_t id) {
    // Any id outside the small range is looked up in the 8800000 table, and the result can be
    // null, so callers must test it.
    return InIconBarRange(id, 7810511, 7810525) ? g_ItemManager.FindItem7810000(id) : g_ItemManager.FindItem8800000(id);
}

// The effect's whole length in update steps: the record's duration (seconds, a float, after the
// value) x 40, the same field the item's tooltip shows.
float EffectTotalSteps(const ItemRec8800000& rec) {
    float seconds;
    static_assert(sizeof rec.d2 == sizeof seconds);
    // The field's bytes are those of a float, so they are copied as they are; an ordinary cast
    // would convert the number instead. A duration of 60 seconds gives 2400 steps.
    std::memcpy(&seconds, &rec.d2, sizeof seconds);
    return seconds * 40.0f;
}

void DrawEffectCooldown(int32_t id, int x, int y) {
    if (!slotdraw::CooltimeSprite()) return;
    const ItemRec8800000* rec = EffectItemRecord(id);
    if (!rec) return;
    // Total and remaining are both in update steps, so an effect of 2400 steps with 1200 left is
    // drawn as half over.
    DrawCooldownScaled(x, y, kIconScale, EffectTotalSteps(*rec), static_cast<float>(g_ToolTip.GetBuffTime(id)));
}

bool IconBarMouseIn(int left, int top, int right, int bottom) {
    const int mx = IconBarMouseX(), my = IconBarMouseY();
    // The right and bottom edges are outside, so rectangles that share an edge never both contain
    // the mouse.
    return mx >= left && mx < right && my >= top && my < bottom;
}

// The tooltip's text of an id in the table's text, "%d" filled.
std::u16string IconBarText(int textId, int64_t n) {
    const char16_t* t = GetStringText(textId);
    return FormatFilled(t ? t : u"", {n});
}

// The boxed tooltip of an item-effect icon, 30 pixels below the mouse.
void DrawEffectToolTip(int32_t id) {
    if (!g_pFontManager) return;
    const int32_t remaining = g_ToolTip.GetBuffTime(id);
    const ItemRec8800000* rec = nullptr;
    // Unlike EffectItemRecord, this asks no table for an id outside the two ranges; the box then
    // gets no name, description or time.
    if (InIconBarRange(id, 7810511, 7810525)) rec = g_ItemManager.FindItem7810000(id);
    else if (InIconBarRange(id, 8800000, 8909999)) rec = g_ItemManager.FindItem8800000(id);
    SelectFontSlot(5);
    g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
    if (rec) {
        const std::u16string name = rec->name.s;
        g_pFontManager->AddBoxTitle(name.c_str(), 0x11000u, kIconScale, 0xFF54B1FFu);
        SelectFontSlot(6);
        // This one item shows a text filled with g_szTimed647Name and a second fixed text in place
        // of its record's description.
        if (id == 8871611) {
            const char16_t* t = GetStringText(1074038);
            const std::u16string line = FormatFilled(t ? t : u"", {g_szTimed647Name});
            g_pFontManager->AddBoxText(line.c_str(), 0, 1.0f, 0xFF64FF64u, false);
            const char16_t* more = GetStringText(1074156);
            g_pFontManager->AddBoxText(more ? more : u"", 0, 1.0f, 0xFF64FF64u, false);
        } else {
            const std::u16string desc = rec->description.s;
            g_pFontManager->AddBoxText(desc.c_str(), 0, 1.0f, 0xFF64FF64u, false);
        }
        const std::u16string time = ItemEffectTimeText(id, remaining);
        g_pFontManager->AddBoxText(time.c_str(), 0, 1.0f, 0xFFFF6464u, false);
    }
    g_pFontManager->DrawTextBox(IconBarMouseX(), IconBarMouseY() + 30, false, false, false);
    // Selects slot 0 again so that slots 5 and 6, used for the box, don't stay in force for what
    // is drawn next.
    SelectFontSlot(0);
}

}  // namespace

std::u16string ItemEffectTimeText(int32_t itemId, int32_t remaining) {
    // These items count whole minutes down; the others show the minute under way.
    const bool roundDown = itemId == 8843261 || itemId == 8843262 || InIconBarRange(itemId, 8855001, 8855005);
    // A minute is 2400 steps, 40 a second. With 3000 left, the items that round down show 1 and
    // the others 2; with 1000 left they show 0 and 1.
    return roundDown ? IconBarText(1090089, remaining / 2400) : IconBarText(1090088, remaining / 2400 + 1);
}

bool ItemEffectIconHit(int controlId, int x, int y) {
    // 32001 and 32002 share an edge, which belongs to 32002: rectangles leave out their right
    // and bottom edges.
    int left = 0, right = 0;
    // The position is relative to the bar's corner. From 32003 on, icons are 29 wide and 33 apart:
    // 32004 covers x 96 to 124, and the 4 pixels before the next icon hit nothing.
    if (controlId == kEffectFirst) left = 0, right = 29;
    else if (controlId == kEffectFirst + 1) left = 29, right = 59;
    else left = 63 + 33 * (controlId - 32003), right = left + 29;
    return x >= left && x < right && y >= 0 && y < 26;
}

int IconBlinkAlpha(int32_t t) {
    // 200 steps are five seconds, so an icon is solid until its last five seconds.
    if (t >= 200) return 255;
    // A time below 0 (outside data) blinks as the last steps do, never as a wrapped alpha.
    if (t < 0) t = 0;
    // Switches between 255 and 55 every 20 steps, half a second: 150 gives 7, odd, so 255; 130
    // gives 6, even, so 55. The low value stays above 0, so the icon dims but never vanishes.
    return 200 * ((t / 20) % 2) + 55;
}

void DrawToggleIcon(CGUISlot& s) {
    const int32_t id = s.m_nShownId;
    if (id < 1) return;
    // A reference into the shared array, so the alpha chosen for id 6 below stays stored after
    // this call. The slot's id must lie in the toggle range, as the index isn't checked.
    int& alpha = g_anToggleIconAlpha[s.m_nID - kToggleBase];
    // Id 6 follows the current skill, full when bValue3 is set and dimmed to 100 otherwise.
    // Without a current skill it keeps its last alpha, as the other toggles do.
    if (id == 6)
        if (const _SKILL_INFO* cur = g_MyInfoState.GetCurrentSkill(g_MyInfoState.m_bAltSkillSet != 0))
            alpha = cur->bValue3 ? 255 : 100;
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    if (jSprite* frame = slotdraw::SItemSprite())
        frame->DrawEx(0, p.x - 3, p.y - 3, 1, kIconScale, 0.0f, kIconWhite, 0.0f, 0.0f);
    if (jSpriteFrame* icon = GetSkillIcon(id)) icon->DrawEx(p.x, p.y, 1, kIconScale, 0.0f, IconColour(alpha), 0.0f, 0.0f);
}

void DrawBuffIcon(CGUISlot& s) {
    const int32_t id = s.m_nShownId;
    if (id < 1) return;
    const int n = s.m_nID - kBuffFirst;
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    jSprite* frame = slotdraw::SItemSprite();
    // The id may name an item or a skill. The two lookups are independent, and each block draws
    // only when its own icon is found.
    if (jSprite* icon = GetItemIconSprite(id)) {
        g_nLastBuffItemId = id;
        // This is the time left of the fixed effect 8843231, not of the item being drawn.
        g_nLastBuffItemValue = g_ToolTip.GetBuffTime(kReportedEffectItem);
        const uint32_t c = IconColour(IconBlinkAlpha(g_ToolTip.GetBuffTime(id)));
        if (frame) frame->DrawCenterEx(0, p.x + 14, p.y - 18, 1, kIconScale, 0.0f, c, 0.0f, 0.0f);
        icon->DrawCenterEx(0, p.x + 14, p.y - 18, 1, kIconScale, 0.0f, c, 0.0f, 0.0f);
    }
    // Row 0 holds the steps left and row 1 the whole length, both by the slot's index in the bar.
    const int32_t remaining = g_MyInfoState.m_anBuffIcon[0][n], total = g_MyInfoState.m_anBuffIcon[1][n];
    if (jSpriteFrame* skill = GetSkillIcon(id)) {
        const uint32_t c = IconColour(IconBlinkAlpha(remaining));
        if (frame) frame->DrawCenterEx(0, p.x + 14, p.y - 18, 1, kIconScale, 0.0f, c, 0.0f, 0.0f);
        skill->DrawEx(p.x + 1, p.y - 32, 1, kIconScale, 0.0f, c, 0.0f, 0.0f);
        if (slotdraw::CooltimeSprite())
            DrawCooldownScaled(p.x, p.y - 32, kIconScale, static_cast<float>(total), static_cast<float>(remaining));
    }
    // Draws nothing for an id without an effect item record; a skill's cooldown is drawn in the
    // block above from the player's own times.
    DrawEffectCooldown(id, p.x, p.y - 31);
    // The hover rectangles stand on the bar's own position.
    const CGUIDialog* bar = s.m_pDialog;
    if (!bar || bar->m_nID != kBuffDialog) return;
    // Twelve icons make a row, and the rectangles run left and up from the bar's position. Index
    // 14 is row 1, column 2, which gives x -61 to -33 and y -32 to -4 relative to the bar.
    const int r = n / 12, c = n % 12;
    const int left = c == 0 ? 3 : 3 - 32 * c, right = c == 0 ? 33 : 31 - 32 * c;
    const int top = r == 0 ? 0 : -32 * r, bottom = r == 0 ? 30 : 28 - 32 * r;
    if (IconBarMouseIn(bar->m_x + left, bar->m_y + top, bar->m_x + right, bar->m_y + bottom)) {
        // The hover is only reported here, with its rectangle in the same coordinates as the
        // mouse; the box that DrawEffectToolTip makes isn't used for buffs.
        g_ToolTip.m_nBuffIconId = id;
        g_ToolTip.m_rcBuffIcon = RECT{bar->m_x + left, bar->m_y + top, bar->m_x + right, bar->m_y + bottom};
        // Slots past 18648, the 27th, report 0 instead of their id.
        g_ToolTip.m_nBuffSlotId = s.m_nID >= 18622 && s.m_nID <= 18648 ? s.m_nID : 0;
    }
}

void DrawItemEffectIcon(CGUISlot& s) {
    const int32_t id = s.m_nShownId;
    if (id < 1) return;
    jSprite* icon = GetItemIconSprite(id);
    // Without an icon the whole slot is skipped, its cooldown and tooltip included.
    if (!icon) return;
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    const uint32_t c = IconColour(IconBlinkAlpha(g_ToolTip.GetBuffTime(id)));
    if (jSprite* frame = slotdraw::SItemSprite())
        frame->DrawCenterEx(0, p.x + 14, p.y + 14, 1, kIconScale, 0.0f, c, 0.0f, 0.0f);
    icon->DrawCenterEx(0, p.x + 14, p.y + 14, 1, kIconScale, 0.0f, c, 0.0f, 0.0f);
    DrawEffectCooldown(id, p.x, p.y);
    // The bar's origin is taken off the mouse position because ItemEffectIconHit works from the
    // bar's corner.
    if (ItemEffectIconHit(s.m_nID, IconBarMouseX() - g_nItemEffectBarX, IconBarMouseY() - g_nItemEffectBarY)) DrawEffectToolTip(id);
}

void DrawSkillStateIcon(CGUISlot& s) {
    const int32_t id = s.m_nShownId;
    const int n = s.m_nID - kStateFirst;
    // Both times are read before the id is tested, so even an empty slot must have a control id
    // within the skill state range.
    const int32_t remaining = g_MyInfoState.m_anSkillStateIcon[0][n], total = g_MyInfoState.m_anSkillStateIcon[1][n];
    // Only the last 200 steps are shown, so an icon drawn here is always in its blinking phase.
    if (id < 1 || remaining >= 200) return;
    // Icon, frame and cooldown all stand on the dialog's x plus the slot's, where its hit
    // rectangle is.
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    const uint32_t c = IconColour(IconBlinkAlpha(remaining));
    if (jSprite* frame = slotdraw::SItemSprite()) frame->DrawEx(0, p.x - 3, p.y - 3, 1, kIconScale, 0.0f, c, 0.0f, 0.0f);
    if (jSpriteFrame* icon = GetSkillIcon(id)) icon->DrawEx(p.x, p.y, 1, kIconScale, 0.0f, c, 0.0f, 0.0f);
    if (slotdraw::CooltimeSprite())
        DrawCooldownScaled(p.x, p.y, kIconScale, static_cast<float>(total), static_cast<float>(remaining));
}

