/*
 * Draws the single-column list box, choosing the layout of a row by the control id: skill icons
 * with level text, soul slots, or item rows with prices. Skill rows take their level from the
 * player's skill list of the checked tab, or from preview values while the preview flag is on.
 * Blinking parts are timed by the global frame counter, so they keep step across rows. Drawing
 * also has a side effect: the last item row refreshes the global record of the hovered shop item.
 * Texts are flushed wherever something must be painted over them.
 */
#include <string>

#include "core/MousePosition.h"
#include "media/text/FontSlots.h"
#include "core/FrameCounter.h"
#include "core/NumberText.h"
#include "media/SkillList.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "features/CVLMSoulPanel.h"
#include "features/CSeanceAlbum.h"
#include "objects/WorldObjects.h"
#include "game/MyInfoState.h"
#include "ui/CGUIListBoxSCol.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "ui/GameListRecords.h"
#include "media/PackLookup.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "gui/GuiEvents.h"

namespace {
constexpr uint32_t kLeftListBoxSColRender = 0x10001u, kCentredListBoxSColRender = 0x11001u, kOutlineListBoxSColRender = 0xFF000000u, kWhiteListBoxSColRender = 0xFFFFFFFFu;
constexpr uint32_t kRedListBoxSColRender = 0xFFFF3232u;

std::u16string NumListBoxSColRender(long long v) {
    const std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

void TextListBoxSColRender(int x, int y, const std::u16string& t, uint32_t flags, float scale, uint32_t colour,
          uint32_t outline = kOutlineListBoxSColRender) {
    if (g_pFontManager) g_pFontManager->DrawText(x, y, t.c_str(), flags, scale, colour, 255, outline);
}
// Gives 0 without a font manager, so right-aligned positions can still be computed.
int WidthListBoxSColRender(const std::u16string& t) { return g_pFontManager ? g_pFontManager->GetTextWidth(t.c_str()) : 0; }
void FlushListBoxSColRender() {
    if (g_pFontManager) g_pFontManager->Flush();
}

// The seven tabs of the skill window and their list kinds, in the order they are read.
constexpr int kLevelTabs[][2] = {{12001, 0}, {12002, 1}, {12003, 2}, {12004, 3}, {12014, 4}, {12017, 11}, {12018, 12}};
}  // namespace

// The colour compares the learned level with the cap and looks for extra levels. With cap 10 and
// max 20, level 12 of which 10 learned is red with "+2", and level 10 all learned is orange
// without a bonus. Level 8 of which 6 learned is yellow with "+2", and level 6 all learned is
// plain.
void CGUIListBoxSCol::FormatLevelText(int level, int learned, int cap, int max, char16_t* text, size_t textCap,
                                      char16_t* bonus, size_t bonusCap) {
    const int extra = level - learned;
    std::u16string t;
    // The test for both conditions has to come first, or the two single ones would take its case.
    // The colour markup counts towards the buffer: "12 / 20" is 7 units, but 24 with its tags.
    if (extra >= 1 && learned == cap) t = u"{0xFFFF3232}" + NumListBoxSColRender(level) + u"{END} / " + NumListBoxSColRender(max);
    else if (extra >= 1) t = u"{0xFFFFFF00}" + NumListBoxSColRender(level) + u"{END} / " + NumListBoxSColRender(max);
    else if (learned == cap) t = u"{0xFFFF8040}" + NumListBoxSColRender(level) + u"{END} / " + NumListBoxSColRender(max);
    else t = NumListBoxSColRender(level) + u" / " + NumListBoxSColRender(max);
    plat::WcsCopy(text, textCap, t.c_str());
    // The temporary string lives until the end of this statement, which is long enough for the
    // copy.
    plat::WcsCopy(bonus, bonusCap, extra > 0 ? (u"+" + NumListBoxSColRender(extra)).c_str() : u"");
}

void CGUIListBoxSCol::Render() {
    if (!m_bVisible) return;
    // Drawn before the rows, so the skill icons come on top, and also when the list has no rows.
    if (m_nID == 18040) g_VLMSoulPanel.RenderSteps();
    if (m_Items.GetSize() > 0) {
        FitPageOnce(g_bSColPageFitted);
        VisitRows([this](int i, const RECT& r) { return DrawRow(i, r); });
        FlushListBoxSColRender();
    }
    RenderScrollBar();
}

bool CGUIListBoxSCol::DrawRow(int index, const RECT& r) {
    const SColItem& item = *m_Items.GetAt(index);
    const int x = r.left, y = r.top, P = m_cRowInset;
    switch (m_nID) {
    case 12012:
    case 100102: {
        jSpriteFrame* icon = item.nID >= 1 ? GetSkillIcon(item.nID) : nullptr;
        if (!icon) return false;
        icon->Draw(x, y);
        if (m_nID == 12012) {
            // The name is left out for a player with m_bSoul set; the level text is still drawn.
            if (!(g_pMyPlayer && g_pMyPlayer->m_bSoul))
                TextListBoxSColRender(x + 42, y + P - 2, GetSkillName(item.nID), kLeftListBoxSColRender, 0.66f, 0xFFFFFF9Bu);
            DrawSkillLevel(index, item.nID, x, y);
        }
        return true;
    }
    case 18040: {
        jSpriteFrame* icon = item.nID >= 1 ? GetSkillIcon(item.nID) : nullptr;
        const CVLMSoulPanel& soul = g_VLMSoulPanel;
        if (soul.m_nSelected < 0 || !icon) return false;
        CGUIDialog* panel = FindGameDialog(18029);
        // Rows past the eighth share the last step position, which keeps the index within 0 to 7:
        // row 9 uses step 7.
        const int slot = index < 8 ? index : 7;
        const int sx = (panel ? panel->m_x : 0) + soul.m_aptStep[slot].x + 3;
        const int sy = (panel ? panel->m_y : 0) + soul.m_aptStep[slot].y + 3;
        icon->Draw(sx, sy);
        // Any answer but 1 lays a dark, partly transparent square over the icon, so this has to
        // follow the icon.
        if (soul.CheckSkillUse(false, index) != 1 && g_GameListSprites.pWhite)
            g_GameListSprites.pWhite->DrawStretch(0, sx, sy, 34, 34, 1, 0xC81E1E1Eu);
        return true;
    }
    case 70001:
    case 70101:
        if (item.nID < 1 || !GetItemIconSprite(item.nID)) return false;
        DrawItemRow(index, item, r);
        return true;
    case 70141: {
        // Placed by absolute index whatever the scroll position; the rectangle never moves.
        if (jSprite* icon = GetItemIconSprite(item.nID)) icon->DrawCenter(0, x + 23, y + 54 * index + 26);
        SelectGuiFontSlot(1);
        const char16_t* name = g_ItemManager.GetName(item.nID);
        // Both offsets grow by 54 per row: with y at 100, row 2 has its text at 100 + 108 + 20 =
        // 228.
        TextListBoxSColRender(x + 132, y + 54 * index + 20, std::u16string(name ? name : u"") + u" \u00D7 " + NumListBoxSColRender(item.nCount),
             0x11011u, 1.0f, kWhiteListBoxSColRender);
        return false;
    }
    default:
        return false;
    }
}

void CGUIListBoxSCol::DrawSkillLevel(int index, int32_t skillId, int x, int y) {
    const int P = m_cRowInset;
    CGUIDialog* skills = FindGameDialog(12000);
    // The preview replaces the real level altogether: the player's skill list is not consulted and
    // no bonus or gauge is drawn.
    if (g_bySkillPreview) {
        for (int t = 0; t < 7; ++t) {
            if (!IsRadioChecked(skills, kLevelTabs[t][0])) continue;
            // The position in kLevelTabs is also the first index of the preview table, so
            // reordering the tabs would show another tab's levels. Rows from 64 on lie outside the
            // guarded range and show 0.
            const int preview = index < 64 ? g_acSkillPreviewLevel[t][index] : 0;
            TextListBoxSColRender(x + 42, y + P + 16, NumListBoxSColRender(preview) + u" / " + NumListBoxSColRender(GetSkillMaxLevel(skillId)), kLeftListBoxSColRender, 0.66f, kWhiteListBoxSColRender);
        }
        return;
    }
    // Here the first checked tab wins, while CheckedTabKind takes the last. Tabs 12015 and 12016
    // are not in this table, so with only those checked no level is drawn.
    int tab = -1;
    for (int t = 0; t < 7 && tab < 0; ++t)
        if (IsRadioChecked(skills, kLevelTabs[t][0])) tab = t;
    if (tab < 0) return;
    const int kind = kLevelTabs[tab][1];
    const _SKILL_INFO* rec = g_MyInfoState.FindListedSkill(kind, skillId);
    if (!rec) return;
    // For these ids on the first tab the line shows the album's step and maximum step for slot 2
    // in place of a skill level, and no gauge follows.
    if (kLevelTabs[tab][0] == 12001 && rec->nSkillID >= 90000 && rec->nSkillID <= 99999) {
        const char16_t* label = GetStringText(1015022);
        TextListBoxSColRender(x + 42, y + P + 16,
             std::u16string(label ? label : u"") + u" " + NumListBoxSColRender(g_SeanceAlbum.GetSlotStep(2)) + u" / " +
                 NumListBoxSColRender(g_SeanceAlbum.GetSlotMaxStep(2)),
             kLeftListBoxSColRender, 0.66f, kWhiteListBoxSColRender);
        return;
    }
    const SkillDataRec* data = g_M000011Tbl.Find(rec->nSkillID);
    if (!data) return;
    char16_t text[64], bonus[16];
    // The level cap byte is kept beside the maximum level in the skill list.
    FormatLevelText(rec->cLevel, rec->cValue2, GetSkillSecondLevel(rec->nSkillID),
                    GetSkillMaxLevel(rec->nSkillID), text, 64, bonus, 16);
    TextListBoxSColRender(x + 42, y + P + 16, text, kLeftListBoxSColRender, 0.66f, kWhiteListBoxSColRender);
    if (bonus[0]) TextListBoxSColRender(x + 87, y + P + 16, bonus, kLeftListBoxSColRender, 0.66f, kRedListBoxSColRender);

    // The growth gauge of the second tab.
    CGUIStatic* gauge = skills ? skills->GetStatic(12119) : nullptr;
    // Each of these must hold before a gauge is drawn: a visible template control in the skill
    // window, list kind 1, a growth flag on the skill, a skill that is not itself a growth result,
    // and a player who can grow it.
    if (!gauge || !gauge->m_bVisible || kind != 1 || !(data && data->bGrowthFlag) ||
        g_MyInfoState.IsGrowthResult(rec->nSkillID) || !g_MyInfoState.CanGrow(1, rec->nSkillID))
        return;
    const int max = g_MyInfoState.GetGrowthMax(rec->nSkillID);
    // Without a maximum there is nothing to measure against: no gauge.
    if (max <= 0) return;
    // Multiplied in 64 bits before dividing: 30000000 * 100 would not fit in 32. The division
    // rounds down, so 150 of 400 gives 37.
    int percent = static_cast<int>(static_cast<int64_t>(rec->nValue8) * 100 / max);
    // Values below zero or above the maximum are held to the ends of the gauge.
    percent = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    const bool lit = g_cGrowthRow == index;
    if (lit && g_GameListSprites.pGaugeHighlight) {
        const int m = g_nFrameCount % 30;
        // Three pictures of ten frames each: frame count 45 gives 15 and so picture 1.
        const int k = m < 10 ? 0 : (m < 20 ? 1 : 2);
        jSprite* s = g_GameListSprites.pGaugeHighlight;
        RECT fr{0, 0, 0, 0};
        // The highlight is stretched from the picture's own size, so it is skipped when the frame
        // or its size cannot be had. It is drawn before the gauge, which lies over it.
        if (jSpriteFrame* f = s->GetFrame(k); f && f->GetSizeRect(&fr))
            s->DrawStretch(k, x - 3, y + P - 6, RectWidth(fr) + 20, RectHeight(fr), 1, kWhiteListBoxSColRender);
    }
    if (gauge->m_pSprite)
        gauge->m_pSprite->DrawPercent(lit ? 0 : 1, x + 38, y + P - 3, 0.0f, 0.0f, static_cast<float>(percent), 100.0f,
                                      kWhiteListBoxSColRender);
}

void CGUIListBoxSCol::DrawItemRow(int index, const SColItem& item, const RECT& r) {
    const int x = r.left, y = r.top, P = m_cRowInset;
    const bool gift = m_nID == 70101;
    if (g_GameListSprites.pRowBack) g_GameListSprites.pRowBack->Draw(2, x, y + P);
    if (jSprite* icon = GetItemIconSprite(item.nID)) {
        // Filter 1 applies only while the icon is drawn at twice its size; 2 is set again right
        // after, so later sprites are not drawn with it.
        if (g_pD3DDevice) g_pD3DDevice->SetTextureFilter(1);
        icon->DrawCenterEx(0, x + 41, y + P + 40, 1, 2.0f, 0.0f, kWhiteListBoxSColRender, 0.0f, 0.0f);
        if (g_pD3DDevice) g_pD3DDevice->SetTextureFilter(2);
    }
    SelectGuiFontSlot(1);
    const std::u16string name = item.szText;
    const uint32_t nameColour = 0xFFA5FB29u;
    // Right-aligned to x + 60, or x + 70 in list 70101. Slot 6 is selected before the width is
    // taken, so measuring and drawing use the same font, and slot 1 is selected again for the
    // caller.
    auto quantity = [&](int n) {
        SelectGuiFontSlot(6);
        const std::u16string t = u"x " + NumListBoxSColRender(n);
        TextListBoxSColRender((gift ? x + 70 : x + 60) - WidthListBoxSColRender(t), y + 53, t, kLeftListBoxSColRender, 1.0f, 0xFF00FF18u, 0xFF001EFFu);
        SelectGuiFontSlot(1);
    };
    // nCount from 2 up takes precedence. With nCount 1 and nAltCount 30 the row shows "x 30"; with
    // nCount 1 and nAltCount 0, or above 100, it shows no quantity.
    if (item.nCount >= 2) {
        TextListBoxSColRender(x + 146, y + P + 11, name, kCentredListBoxSColRender, 1.0f, gift ? 0xFF9BFF64u : nameColour);
        quantity(item.nCount);
    } else if (item.nAltCount >= 1 && item.nAltCount <= 100) {
        TextListBoxSColRender(x + 142, y + P + 11, name, kCentredListBoxSColRender, 1.0f, nameColour);
        quantity(item.nAltCount);
    } else {
        TextListBoxSColRender(x + 152, y + P + 11, name, kCentredListBoxSColRender, 1.0f, gift ? kWhiteListBoxSColRender : nameColour);
    }
    SelectGuiFontSlot(4);
    char16_t price[32];
    FormatThousands(item.nPrice, price);
    // The price ends at x + 210 whatever its length: a width of 40 starts it at x + 170.
    TextListBoxSColRender(x + 210 - WidthListBoxSColRender(price), y + P + 32, price, 0x1u, 1.0f, 0xFFACFFDFu);
    jSprite* fx = g_GameListSprites.pUIEffect;
    // The second price, struck through, appears only when it differs from the price asked.
    if (item.nListPrice != item.nPrice) {
        char16_t list[32];
        FormatThousands(item.nListPrice, list);
        const int w = WidthListBoxSColRender(list);
        // Four dark copies, each one pixel off diagonally from the text drawn next, form its
        // outline. They must come first or they would cover it.
        for (const int d : {0, 1})
            for (const int e : {0, 1}) TextListBoxSColRender(x - w + 156 - 2 * e, y + 33 - 2 * d, list, 0x1u, 1.0f, 0xFF212839u);
        TextListBoxSColRender(x - w + 155, y + 32, list, 0x1u, 1.0f, nameColour);
        // Without this flush the queued digits would come out over the strike line. The line
        // reaches two pixels past the text on both sides.
        FlushListBoxSColRender();
        if (g_GameListSprites.pWhite)
            g_GameListSprites.pWhite->DrawStretch(0, x - w + 153, y + 40, w + 4, 2, 1, 0x96FF0000u);
        if (fx) {
            // A cycle of 35 frames: picture 18 for the first 20, then 19, 20 and 21 for five each.
            // Frame count 62 gives 27 and so picture 20.
            const int m = g_nFrameCount % 35;
            if (m < 20) fx->DrawCenter(18, x + 41, y + 15);
            else fx->DrawCenter(m < 25 ? 19 : (m < 30 ? 20 : 21), x + 41, y + 13);
        }
    }
    if (fx && (item.sBadge == 1 || item.sBadge == 2)) {
        // Each badge has two pictures that change every 30 frames: 22 and 23 for badge 1, 24 and
        // 25 for badge 2.
        const int base = item.sBadge == 1 ? 22 : 24;
        fx->DrawCenter(base + (g_nFrameCount % 60 < 30 ? 0 : 1), x + 21, y + 13);
    }
    FlushListBoxSColRender();
    SelectGuiFontSlot(2);
    // Tied to the last item, so the hover record is refreshed at most once in a pass over the rows
    // and not once for each row.
    if (index == m_Items.GetSize() - 1) UpdateShopHover();
}

// Completes what RowMove began. It works from the current mouse position and not from an event, so
// the hovered row is found anew even when the rows move under a resting mouse. If there is no
// hovered item, or the pointer has left the picture square, both the hovered row and the global
// record are cleared.
void CGUIListBoxSCol::UpdateShopHover() {
    const SColItem* over = GetItem(m_nMouseOver);
    if (over && over->nID > 0) {
        RECT r;
        const int row = RowAt(g_nMouseX, g_nMouseY, r);
        // The same 68 by 68 square as in RowMove and RowPress; the three have to agree, or a row
        // could be hovered where it cannot be pressed.
        if (row >= 0 && g_nMouseX >= r.left + 7 && g_nMouseX < r.left + 75 && g_nMouseY >= r.top + 6 &&
            g_nMouseY < r.top + 74) {
            const SColItem& it = *m_Items.GetAt(row);
            m_nMouseOver = row;
            // The values are listed in the order of the record's fields, with nInfo4 last, after
            // nInfo1 to nInfo3.
            g_HoverShopItem = {it.nID, it.nPrice, it.nInfo1, it.nInfo2, it.nInfo3, it.nInfo4};
            return;
        }
    }
    m_nMouseOver = -1;
    g_HoverShopItem.Reset();
}
