// The item slots of the feature windows (70206-75048): equipment put into enhancement and
// refinement windows, exchange, donation and growth items. Each draws the inventory record it
// refers to or its own content id.
#include <cstdio>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/SlotRender.h"
#include "ui/SlotRenderWindowModes.h"

namespace feature_slots {

using itemuse::In;

constexpr uint32_t kOpaque = 0xFFFFFFFFu, kDisabled = 0xFF646464u;
enum : int { kSealedFrame = 16, kLookChangeNumber = 886 };

using Cell = SlotRecordView;
Cell Read(const CGUISlot& s) { return ReadSlotRecord(s); }

// An id of 0 or less, or one without a sprite, draws nothing and gives no sign of it, so a caller
// that must stop in that case has to test for the sprite itself, as the slots 75045-75048 do.
void IconIn(int32_t id, int cx, int cy, float scale, uint32_t colour) {
    if (jSprite* icon = id > 0 ? GetItemIconSprite(id) : nullptr)
        icon->DrawCenterEx(0, cx, cy, 1, scale, 0.0f, colour, 0.0f, 0.0f);
}

// Formats into a narrow buffer and widens it character by character, which holds for plain ASCII
// like the formats used here. The format must take one int. Stopping at 23 leaves the last element
// of the zeroed array as terminator.
void Text(int x, int y, const char* format, int value, float scale, uint32_t colour) {
    char narrow[24];
    std::snprintf(narrow, sizeof narrow, format, value);
    char16_t wide[24] = {};
    for (int i = 0; narrow[i] && i < 23; ++i) wide[i] = static_cast<char16_t>(narrow[i]);
    slotdraw::DrawLabel(x, y, wide, scale, colour);
}

void Marked(const Cell& c, int32_t id) { DrawIconWithMarks(c, id); }

void CountAt(const CGUISlot& s, const Cell& c) {
    SelectFontSlot(1);
    if (s.m_nCount >= 2) Text(c.p.x + 1, c.p.y + 1, "%d", s.m_nCount, 0.54f, kOpaque);
}

// The "x%d" of the reward slots 71108-71114, moved left by one digit's room for each digit
// past the first up to four.
int DigitShift(int count) {
    // 7 gives 0, 12 gives 1 and 250 gives 2; a count of 10000 or more falls back to 0.
    if (count >= 10 && count <= 99) return 1;
    if (count >= 100 && count <= 999) return 2;
    if (count >= 1000 && count <= 9999) return 3;
    return 0;
}

// Chooses by control id, and the branches differ in their source: some draw the id of the live
// record and test c.present, others draw the slot's own content and test that it is above 0. An id
// that matches no branch draws nothing.
void FeatureSlot(CGUISlot& s) {
    const int id = s.m_nID;
    const int32_t content = s.m_nShownId;
    const Cell c = Read(s);
    if (id == 70206 || id == 70440) {
        if (c.present && (c.tab == 1 || (id == 70206 && c.tab == 2))) Marked(c, c.rec.nItemID);
    } else if (id == 70305) {
        // The icon's second frame once the refinement has begun.
        if (jSprite* icon = c.present ? GetItemIconSprite(c.rec.nItemID) : nullptr)
            icon->DrawCenter(g_nRefinementWindowState == 0 ? 0 : 1, c.p.cx, c.p.cy);
    } else if (id == 70306) {
        if (g_nRefinementWindowState == 1) slotdraw::DrawItemIconCentred(8890042, c.p.cx, c.p.cy);
        if (g_nRefinementWindowState == 2) slotdraw::DrawItemIconCentred(9504321, c.p.cx, c.p.cy);
    } else if (id == 70216) {
        if (c.present && c.tab == 1) slotdraw::DrawItemIconCentred(c.rec.nItemID, c.p.cx, c.p.cy);
    } else if (In(id, 70393, 70396)) {
        if (c.present) Marked(c, c.rec.nItemID);
    } else if (id == 70412) {
        if (content > 0 && (c.tab == 1 || c.tab == 2)) slotdraw::DrawItemIconCentred(c.rec.nItemID, c.p.cx, c.p.cy);
    } else if (id == 70661) {
        // Page 4 and an index are required, yet the icon comes from the slot's own content, not
        // from the record there.
        if (s.m_nSourcePage == 4 && s.m_nSourceIndex >= 0 && content > 0) slotdraw::DrawItemIconCentred(content, c.p.cx, c.p.cy);
    } else if (id == 70721) {
        if (content <= 0) return;
        slotdraw::DrawItemIconCentred(content, c.p.x + 21, c.p.y + 18);
        if (const int frame = slotdraw::ClassMarkFrame(c.rec, true); frame >= 0) slotdraw::DrawMark(frame, c.p.x + 23, c.p.y + 23);
        if (c.rec.byFlag) slotdraw::DrawMark(kSealedFrame, c.p.x + 5, c.p.y + 2);
        if (jSprite* look = GetGUISprite(kLookChangeNumber); look && c.rec.LookID() > 0) look->Draw(0, c.p.x + 25, c.p.y + 23);
        CountAt(s, c);
    } else if (In(id, 70762, 70770)) {
        if (content <= 0) return;
        IconIn(content, c.p.x + 20, c.p.y + 18, 1.0f, s.m_bCountFlag ? kOpaque : kDisabled);
        CountAt(s, c);
    } else if (id == 70933) {
        if (content <= 0) return;
        slotdraw::DrawItemIconCentred(content, c.p.cx, c.p.cy);
        // The look is read from page 1 whatever page the slot names; a negative index gives a
        // fresh record instead of a lookup.
        const _ITEM_INFO look = s.m_nSourceIndex >= 0 ? itemuse::Rec(1, s.m_nSourceIndex) : _ITEM_INFO{};
        if (jSprite* mark = GetGUISprite(kLookChangeNumber); mark && look.LookID() > 0) mark->Draw(0, c.p.cx + 5, c.p.cy + 5);
    } else if (In(id, 71108, 71114)) {
        if (content <= 0) return;
        IconIn(content, c.p.cx, c.p.cy, 2.1f, kOpaque);
        SelectFontSlot(7);
        // Each further digit moves the text 12 to the left: a count of 250 starts at cx - 24 + 11
        // = cx - 13, a single digit at cx + 11.
        Text(c.p.cx - 12 * DigitShift(s.m_nCount) + 11, c.p.cy + 14, "x%d", s.m_nCount, 1.0f, kOpaque);
        if (g_pFontManager) g_pFontManager->Flush();
    } else if (In(id, 71689, 71693) || In(id, 71992, 72001) || id == 75042) {
        if (content > 0) slotdraw::DrawItemIconCentred(content, c.p.x + 20, c.p.y + 18);
        SelectFontSlot(1);
    } else if (In(id, 75045, 75048)) {
        // Testing the sprite here also holds back the number; IconIn alone would skip just the
        // icon.
        if (content <= 0 || !GetItemIconSprite(content)) return;
        // The material's shortage shows as a darker grey: the slot's page is the grey level.
        const uint32_t level = static_cast<uint32_t>(s.m_nSourcePage < 0 ? 0 : s.m_nSourcePage > 255 ? 255 : s.m_nSourcePage);
        // The clamped level fills red, green and blue alike under full alpha: 128 gives
        // 0xFF808080. Without the clamp, 300 would spill into the neighbouring channel.
        const uint32_t colour = 0xFF000000u | level << 16 | level << 8 | level;
        IconIn(content, c.p.x + 22, c.p.y + 19, 1.0f, colour);
        SelectFontSlot(1);
        // Shown from 1 upwards, unlike CountAt, and in the same grey as the icon.
        if (s.m_nCount > 0) Text(c.p.x + 5, c.p.y + 2, "%d", s.m_nCount, 0.6f, colour);
    }
}

}  // namespace feature_slots

void DrawFeatureItemSlot(CGUISlot& s) { feature_slots::FeatureSlot(s); }

int32_t g_nRefinementWindowState = 0;
