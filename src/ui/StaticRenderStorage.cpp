// The statics of the storage window 24000, the option-choice dialog 24100, the name board
// 24317, the stat-point window 24321 and the trade window 25000.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "media/device/SafeFormat.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderIds.h"
#include "ui/StaticRenderState.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kTradeName = 0xFFFFC800u;

void QueueStaticText(int x, int y, const char16_t* text, uint32_t style, uint32_t colour, float scale = 1.0f) {
    g_pFontManager->DrawText(x, y, text, style, scale, colour, 255, 0xFF000000u);
}

// Binary search that returns the row with exactly this id, or null. The rows must be in ascending
// id order, otherwise ids that are present can be missed.
template <typename T>
const T* FindIdRow(const T* first, const T* last, int id) {
    const T* r = std::lower_bound(first, last, id, [](const T& row, int v) { return row.id < v; });
    return r != last && r->id == id ? r : nullptr;
}

// Option-choice captions: a text by id, outlined, in the current font.
struct CaptionRow {
    int id, textId, dx;
    uint32_t colour;
};
// Keep the ids ascending when adding a row, because FindIdRow relies on it. dx shifts the text
// sideways from the static's origin.
constexpr CaptionRow kCaptions[] = {
    {24101, 1010076, -2, kGreenText},     {24110, 1012001, 0, kGreenText},      {24111, 1012005, 0, kGreenText},
    {24112, 1012007, 0, kGreenText},      {24113, 1012009, 0, kGreenText},      {24114, 1012013, 0, kGreenText},
    {24126, 1012002, 0, kGreenText},      {24127, 1012011, 0, kGreenText},      {24128, 1012018, 0, kGreenText},
    {24129, 1012017, 0, kGreenText},      {24130, 1012008, 0, kGreenText},      {24131, 1012016, 0, kGreenText},
    {24132, 1012012, 0, kGreenText},      {24133, 1012006, 0, kGreenText},      {24134, 1012010, 0, kGreenText},
    {24144, 1120033, -2, kGreenText},     {24156, 1012004, 0, kGreenText},      {24157, 1012015, 0, kGreenText},
    {24158, 1012003, 0, kGreenText},      {24159, 1012014, 0, kGreenText},      {24200, 1042012, -2, kGreenText},
    {24313, 1140269, -2, kGreenText},     {24348, 1140270, -2, kWhiteText}, {24351, 1140271, -2, kWhiteText},
};

// Option-choice notices: a text by id wrapped in a box of its own, plain.
struct NoticeRow {
    int id, textId, dy, width, line;
    uint32_t colour;
};
// The ids must ascend here too. Each row has its own wrap width, and a negative dy moves the box
// up from the static's origin.
constexpr NoticeRow kNotices[] = {
    {24160, 1032018, 2, 168, 14, kWhiteText}, {24194, 1110001, 2, 148, 16, kRed},
    {24195, 1120004, 2, 168, 14, kWhiteText}, {24196, 1010216, 2, 168, 14, kWhiteText},
    {24197, 1010075, 2, 168, 14, kWhiteText}, {24198, 1042011, 2, 148, 16, kRed},
    {24199, 1042011, 2, 148, 16, kRed},       {24314, 1140264, 2, 216, 14, kWhiteText},
    {24349, 1140262, -4, 200, 16, kWhiteText}, {24352, 1140263, -4, 200, 16, kWhiteText},
};

}  // namespace

void DrawStorageMoneyStatic(CGUIStatic& s) {
    if (!g_pFontManager) return;
    SelectFontSlot(0);
    // The second storage has its money in a global of its own, the normal storage in the player's
    // record; the flag decides between them on each draw.
    DrawMoneyText(s, g_bSecondStorage ? g_nSecondStorageMoney : g_MyInfoState.m_i64StoreMoney);
    SelectFontSlot(1);
}

void DrawStorageExpiryStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    int tab = -1;
    // The first checked button of 24001 to 24004 gives tab 0 to 3, and the test on tab ends the
    // loop after a hit.
    for (int t = 0; t < 4 && tab < 0; ++t)
        if (IsRadioChecked(s.m_pDialog, 24001 + t)) tab = t;
    // The window keeps one tab checked; without one there is no line to show.
    if (tab < 0) return;
    std::u16string line;
    const int32_t v = g_anStorageTabExpiry[tab];
    if (v == -1) {
        line = GetStringText(1017003);
    } else if (v == 0) {
        line = GetStringText(1017004);
    } else if (v > 0) {
        const std::time_t when = v;
        std::tm local{};
        // A time the C library cannot place shows an empty date.
        if (localtime_r(&when, &local))
            line = FormatFilled(GetStringText(1074013), {int64_t{local.tm_year + 1900}, int64_t{local.tm_mon + 1},
                                                         int64_t{local.tm_mday}, int64_t{local.tm_hour}});
        // The grid's veil reads the tab as closed from the next frame on, and so do the
        // transfers.
        if (std::time(nullptr) > when) {
            // Done after the line is built, so this draw still shows the date and the next one
            // takes the branch for 0. The comparison is strict: in the very second of the expiry
            // the tab still counts as open.
            g_anStorageTabExpiry[tab] = 0;
            // Tab 0 keeps its unlock entry even when its expiry has passed.
            if (tab >= 1) g_MyInfoState.m_anStorageUnlocked[tab] = 0;
        }
    }
    SelectFontSlot(0);
    QueueStaticText(o.x, o.y, line.c_str(), kStyleCentred, kYellowText);
    SelectFontSlot(1);
}

void DrawChoiceCaptionStatic(CGUIStatic& s) {
    StaticOrigin o;
    // An id without a row draws nothing.
    const CaptionRow* r = FindIdRow(std::begin(kCaptions), std::end(kCaptions), s.m_nID);
    if (!r || !StaticTextReady(s, o)) return;
    QueueStaticText(o.x + r->dx, o.y + 2, GetStringText(r->textId), kStyleOutlined, r->colour);
}

void DrawChoiceNoticeStatic(CGUIStatic& s) {
    StaticOrigin o;
    const NoticeRow* r = FindIdRow(std::begin(kNotices), std::end(kNotices), s.m_nID);
    if (!r || !StaticTextReady(s, o)) return;
    g_pFontManager->DrawTextEx(o.x, o.y + r->dy, static_cast<float>(r->width), static_cast<float>(r->line),
                               GetStringText(r->textId), kStylePlain, 1.0f, r->colour, true, false, false);
}

void DrawChoiceOwnTextStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    if (s.m_nID == 24233) {
        SelectFontSlot(7);
        QueueStaticText(o.x, o.y, s.m_szText, kStyleOutlined, kWhiteText, 0.54f);
        return;
    }
    SelectFontSlot(0);
    // The id gives the row: 24220 is row 0 and starts at the origin's x, 2 down; 24222 is row 2
    // and lands 25 to the right and 52 down.
    const int row = s.m_nID - 24220;
    QueueStaticText(o.x + (row > 0 ? 25 : 0), o.y + 2 + 25 * row, s.m_szText, kStyleOutlined, kWhiteText);
}

void DrawNameBoardStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    auto name = [](int k) {
        const char16_t* n = g_NameBoard.aszName[k];
        // The search ends at 20 units because a name may fill its row without a terminator; an
        // unbounded one would run on into the next name.
        return std::u16string(n, std::find(n, n + 20, u'\0'));
    };
    for (int k = 0; k < 7; ++k) {
        QueueStaticText(o.x + 152, o.y + 21 * k, name(k).c_str(), kStyleCentred, kWhiteText);
        char16_t count[16] = {};
        const std::u16string c = FormatFilled(u"%d", {int64_t{g_NameBoard.anCount[k]}});
        // At most 15 units are copied, so the zeroed last unit still ends the text. The longest
        // 32-bit value, -2147483648, needs 11.
        std::copy_n(c.begin(), std::min<size_t>(c.size(), 15), count);
        QueueStaticText(o.x + 48, o.y + 21 * k, count, kStyleCentred, kWhiteText);
    }
    constexpr uint32_t kColours[3] = {0xFFFFFF32u, 0xFF32FF32u, 0xFF8282FFu};
    // These rows have no count and start 156 below the origin, apart from row 6 at 126. For k = 8
    // the name lands at 177 in the second colour.
    for (int k = 7; k < 10; ++k) QueueStaticText(o.x + 152, o.y + 156 + 21 * (k - 7), name(k).c_str(), kStyleCentred, kColours[k - 7]);
}

void DrawNameBoardValuesStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    const NameBoard& b = g_NameBoard;
    // A second value below 1 leaves the first number on its own; from 1 on, text 1064154 is filled
    // with both in this order.
    const std::u16string first = b.nSecond < 1 ? FormatFilled(u"%d", {int64_t{b.nFirst}})
                                               : FormatFilled(GetStringText(1064154), {int64_t{b.nFirst}, int64_t{b.nSecond}});
    QueueStaticText(o.x + 66, o.y + 4, first.c_str(), kStyleCentred, kWhiteText);
    QueueStaticText(o.x + 66, o.y + 46, FormatFilled(u"%d", {int64_t{b.nThird}}).c_str(), kStyleCentred, kWhiteText);
}

void DrawFreeStatPointsStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    char16_t text[16] = {};
    const std::u16string n = FormatFilled(u"%d", {int64_t{g_MyInfoState.m_sStatEditFree}});
    std::copy_n(n.begin(), std::min<size_t>(n.size(), 15), text);
    // The number goes into the static's own text first and is drawn from there; drawing before
    // this call would show the text of the previous draw.
    s.SetText(text);
    QueueStaticText(o.x, o.y, s.m_szText, kStylePlain, kWhiteText);
}

void DrawTradeNameStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    // The name comes from the static's own text, so whoever fills the trade window has to set it
    // there.
    QueueStaticText(o.x, o.y, s.m_szText, kStyleCentredOutlined, kTradeName);
}

// 25003 shows entry 0 and every other id entry 1, so a further static routed here would repeat the
// second amount.
void DrawTradeMoneyStatic(CGUIStatic& s) { DrawMoneyText(s, int64_t{g_MyInfoState.m_anField157[s.m_nID == 25003 ? 0 : 1]}); }
