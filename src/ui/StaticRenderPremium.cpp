/*
 * Draws the two side panels of the inventory window from the premium values in g_MyInfoState. Both
 * draw functions first let PanelOf work out the panel's corner, then draw the background sprite
 * and put the lines over it. The text helpers use g_pFontManager unchecked, so PanelOf, which
 * refuses when it is null, has to succeed before them. Font slot 0 is selected for the panel's
 * text, and slot 1 is selected again on each way out after that. The package panel has two forms,
 * one listing the slot-16 item's bonuses when there is no package, the other listing the package's
 * own.
 */
#include "ui/StaticRenderPremium.h"

#include <ctime>
#include <string>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "scenes/MyResource.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderCaptions.h"

uint8_t g_bInvenPanelsLeft = 0;
uint8_t g_bPackagePanelOpen = 0;
uint8_t g_abySlot16BonusCount[8] = {};

namespace premium_panels {

constexpr uint32_t kRate[3] = {0xFF5089EAu, 0xFF72BB46u, 0xFFFD3D0Bu};
constexpr uint32_t kPass = 0xFFDE7B0Au, kSpecial = 0xFFFB5EFDu, kSpecialDate = 0xFFFB5EDFu, kFooter = 0xFF015001u;
constexpr uint32_t kGreen = 0xFF72BB46u, kBlue = 0xFF5089EAu, kRed = 0xFFFF0000u;

// Gives null when no resource is held under the name, so each caller tests the sprite before
// drawing.
jSprite* Resource(const char16_t* name) {
    const MyResource::Holder* h = g_MyResource.FindHolder(name);
    return h ? h->pSprite : nullptr;
}

// A missing table text counts as an empty pattern, so the result can be drawn without a null
// check.
std::u16string Formatted(int textId, const std::vector<FormatArg>& args) {
    const char16_t* pattern = GetStringText(textId);
    return FormatFilled(pattern ? pattern : u"", args);
}

// Hands back DrawText's result, which PackageLines uses as the width of the text to place the next
// piece behind it.
int Put(int x, int y, const std::u16string& text, uint32_t style, uint32_t colour) {
    return g_pFontManager->DrawText(x, y, text.c_str(), style, 1.0f, colour, 255, 0xFF000000u);
}

void Date(int x, int y, int32_t when, bool zeroAsNumbers, uint32_t style, uint32_t colour) {
    char16_t text[128];
    FormatExpiryDate(when, zeroAsNumbers, text, 128);
    Put(x, y, text, style, colour);
}

std::u16string Percent(int value) { return FormatFilled(u"%d %%", {int64_t{value}}); }

struct Panel {
    int x, y;
    const CGUIDialog* d;
};

bool PanelOf(const CGUIStatic& s, Panel& p) {
    if (!s.m_pDialog || !g_pFontManager) return false;
    const CGUIDialog* d = s.m_pDialog;
    p.d = d;
    // For a window at x 400 and 300 wide, the panel starts at 142 on the left side and at 683 on
    // the right.
    p.x = g_bInvenPanelsLeft ? d->m_x - d->m_width + 42 : d->m_x + d->m_width - 17;
    p.y = d->m_y;
    return true;
}

// The slot-16 item's bonus lines: count x the table value of the item's column.
void Slot16Lines(const Panel& p) {
    // One row for each bonus count, one column for each of the items 8100001 to 8100006. Item
    // 8100003 is column 2, so a count of 3 in the first row shows 90. Another item number uses
    // column 0.
    static constexpr int kTable[8][6] = {{10, 20, 30, 40, 50, 60}, {10, 20, 30, 40, 50, 60}, {10, 20, 30, 40, 50, 60},
                                         {2, 2, 3, 4, 5, 6},       {2, 2, 3, 4, 5, 6},       {2, 2, 3, 4, 5, 6},
                                         {2, 2, 3, 4, 5, 6},       {5, 10, 15, 20, 25, 30}};
    const int32_t id = g_MyInfoState.m_aEquip[16].nItemID;
    const int column = id >= 8100001 && id <= 8100006 ? id - 8100001 : 0;
    int k = 0;
    for (int i = 0; i < 8; ++i) {
        const int n = g_abySlot16BonusCount[i];
        if (!n) continue;
        // k grows only for lines that are drawn, so skipped bonuses leave no gaps, while the text
        // number still follows i.
        Put(p.x + 20, p.y + 65 + 15 * k++, Formatted(1015159 + i, {int64_t{n * kTable[i][column]}}), kStyleOutlined,
            kWhiteText);
    }
}

void PackageLines(const Panel& p) {
    static constexpr int kTexts[8] = {1015007, 1015075, 1015035, 1015014, 1022059, 1022083, 1022079, 1015002};
    const PremiumValues& v = g_MyInfoState.m_Premium;
    int k = 0;
    for (int i = 0; i < 8; ++i) {
        // The bonus alone decides whether a line shows; a row with a value but a bonus of 0 is
        // left out.
        if (v.asPackageBonus[i] == 0) continue;
        const int y = p.y + 65 + 15 * k++;
        // The red bonus text starts where the white value text ends, so the value has to be drawn
        // first to learn its width.
        const int w = Put(p.x + 20, y, Formatted(kTexts[i], {int64_t{v.asPackageValue[i]}}), kStyleOutlined, kWhiteText);
        Put(p.x + 20 + w, y, Formatted(220036, {int64_t{v.asPackageBonus[i]}}), kStyleOutlined, kRed);
    }
}

// Gives 0 for an item outside the seven packages, which the caller turns into an empty name.
// Package 8863903 gives 8990113.
int32_t RewardOf(int32_t package) {
    static constexpr int32_t kRewards[7] = {8990111, 8990112, 8990113, 8990114, 8990158, 8990159, 8990160};
    return package >= 8863901 && package <= 8863907 ? kRewards[package - 8863901] : 0;
}

void Wrapped(int x, int y, float width, const std::u16string& text) {
    g_pFontManager->DrawTextEx(x, y, width, 16.0f, text.c_str(), kStylePlain, 1.0f, kWhiteText, true, false, false);
}

}  // namespace premium_panels

// The grade serves both as a frame number of Munjang.spr and as an offset from text 1072023, so
// callers must test for -1 first. Item 8863906 shares grade 4 with two others but has a percent of
// 120.
PackageGrade PackageGradeOf(int32_t itemId) {
    switch (itemId) {
    case 8863901: return {0, 20};
    case 8863902: return {1, 40};
    case 8863903: return {2, 60};
    case 8863904: return {3, 80};
    case 8863905: case 8863907: return {4, 100};
    case 8863906: return {4, 120};
    default: return {-1, 0};
    }
}

void FormatExpiryDate(int32_t when, bool zeroAsNumbers, char16_t* out, int cap) {
    if (!out || cap < 1) return;
    // Emptied first, so that a failed conversion below still leaves a terminated, empty text.
    out[0] = 0;
    int64_t month = 0, day = 0, hour = 0;
    // With zeroAsNumbers a time of 0 is written as month 0, day 0, hour 0. Without it, 0 is
    // converted like any other time and gives a date around the start of 1970.
    if (!(zeroAsNumbers && when == 0)) {
        const std::time_t t = when;
        std::tm local{};
        if (!localtime_r(&t, &local)) return;
        // tm_mon counts from 0, so January needs the 1 added.
        month = local.tm_mon + 1, day = local.tm_mday, hour = local.tm_hour;
    }
    const std::u16string text = premium_panels::Formatted(1074006, {month, day, hour});
    CGUIStatic::CopyCut(out, static_cast<size_t>(cap), text.c_str());
}

void DrawPremiumPanel(CGUIStatic& s) {
    using premium_panels::Panel;
    Panel p;
    if (!premium_panels::PanelOf(s, p)) return;
    const PremiumValues& v = g_MyInfoState.m_Premium;
    if (jSprite* panel = premium_panels::Resource(u"Inven_tick_windows.spr")) panel->Draw(3, p.x, p.y);
    SelectFontSlot(0);
    jSprite* ticks = premium_panels::Resource(u"premiumTick.spr");
    for (int r = 0; r < 3; ++r) {
        // Bit r of byFlags turns on row r, and nAll 1 turns on all three. Flags of 5 alone show
        // rows 0 and 2.
        if (!(v.byFlags & (1u << r)) && v.nAll != 1) continue;
        const int y = p.y + 15 + 42 * r;
        // Each row is made of two frames, r and r + 3, the second two pixels further right.
        if (ticks) ticks->Draw(r, p.x + 12, y), ticks->Draw(r + 3, p.x + 14, y);
        premium_panels::Put(p.x + 152, y + 1, premium_panels::Percent(v.asRate[r]), 0x11u, premium_panels::kRate[r]);
        const int32_t when = v.nAll == 1 && v.atExpiry[2] == 0 ? v.tAllExpiry : v.atExpiry[r];
        premium_panels::Date(p.x + 122, y + 21, when, false, 0x11u, premium_panels::kRate[r]);
    }
    // The passes carry on the 42-pixel grid of the rate rows: 141 is 15 + 3 * 42. A pass that is
    // not held leaves its place empty.
    for (int i = 0; i < 3; ++i) {
        if (!v.abPass[i]) continue;
        const int y = p.y + 141 + 42 * i;
        if (jSprite* icon = GetItemIconSprite(8990115)) icon->Draw(0, p.x + 11, y);
        premium_panels::Date(p.x + 122, y + 21, v.atPassExpiry[i], false, 0x11u, premium_panels::kPass);
    }
    if (v.bSpecialPass) {
        if (jSprite* icon = GetItemIconSprite(8991001)) icon->Draw(0, p.x + 11, p.y + 265);
        premium_panels::Put(p.x + 152, p.y + 268, u"100%", 0x11u, premium_panels::kSpecial);
        premium_panels::Date(p.x + 122, p.y + 288, v.tSpecialPassExpiry, false, 0x11u, premium_panels::kSpecialDate);
    }
    const char16_t* footer = GetStringText(110007);
    premium_panels::Put(p.x + 21, p.y + 310, footer ? footer : u"", kStylePlain, premium_panels::kFooter);
    SelectFontSlot(1);
}

void DrawPackagePanel(CGUIStatic& s) {
    using premium_panels::Panel;
    if (!g_bPackagePanelOpen) return;
    Panel p;
    if (!premium_panels::PanelOf(s, p)) return;
    const PremiumValues& v = g_MyInfoState.m_Premium;
    if (jSprite* panel = premium_panels::Resource(u"Inven_tick_windows.spr")) panel->Draw(2, p.x - 2, p.y);
    const float width = static_cast<float>(p.d->m_width);
    SelectFontSlot(0);
    // Without a package the percent is 0 and an expiry of 0 is written as zeros rather than as a
    // 1970 date. This branch ends the drawing itself, so it has to select font slot 1 again before
    // it returns.
    if (v.nPackageItem < 1) {
        premium_panels::Put(p.x + 152, p.y + 16, premium_panels::Percent(0), kStylePlain, premium_panels::kGreen);
        premium_panels::Date(p.x + 122, p.y + 36, v.tPackageExpiry, true, kStylePlain, premium_panels::kBlue);
        premium_panels::Slot16Lines(p);
        const char16_t* note = GetStringText(110006);
        premium_panels::Wrapped(p.x + 20, p.d->m_y + 200, width - 70.0f, note ? note : u"");
        SelectFontSlot(1);
        return;
    }
    const PackageGrade g = PackageGradeOf(v.nPackageItem);
    // A package item that PackageGradeOf does not know has grade -1: no mark is drawn and the
    // percent below is 0.
    if (g.grade >= 0)
        if (jSprite* marks = premium_panels::Resource(u"Munjang.spr")) marks->Draw(g.grade, p.x + 12, p.y + 15);
    premium_panels::Put(p.x + 152, p.y + 16, premium_panels::Percent(g.percent), 0x11u, premium_panels::kGreen);
    premium_panels::Date(p.x + 122, p.y + 36, v.tPackageExpiry, false, 0x11u, premium_panels::kBlue);
    premium_panels::PackageLines(p);
    const int right = p.d->m_x + p.d->m_width;
    // On the right side the text names the reward item and is wrapped beside the window's right
    // edge. On the left side it names the grade, on a single line, so the percent text follows 20
    // pixels lower instead of 32.
    if (!g_bInvenPanelsLeft) {
        const int32_t reward = premium_panels::RewardOf(v.nPackageItem);
        const char16_t* name = reward ? g_ItemManager.GetName(reward) : nullptr;
        premium_panels::Wrapped(right + 3, p.d->m_y + 200, width - 10.0f,
                                premium_panels::Formatted(1072028, {std::u16string(name ? name : u"")}));
        premium_panels::Wrapped(right + 3, p.d->m_y + 232, width - 10.0f,
                                premium_panels::Formatted(1072029, {int64_t{g.percent}}));
    } else {
        // Grades 0 to 4 use the texts 1072023 to 1072027; without a grade the name stays empty.
        const char16_t* grade = g.grade >= 0 ? GetStringText(1072023 + g.grade) : nullptr;
        premium_panels::Put(right - 540, p.d->m_y + 200,
                            premium_panels::Formatted(1072028, {std::u16string(grade ? grade : u"")}), kStylePlain,
                            kWhiteText);
        premium_panels::Wrapped(right - 540, p.d->m_y + 220, width - 10.0f,
                                premium_panels::Formatted(1072029, {int64_t{g.percent}}));
    }
    SelectFontSlot(1);
}
