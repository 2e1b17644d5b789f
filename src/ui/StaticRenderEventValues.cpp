// The help lines, money and point lines, counts and page counters of the league, lottery and
// war windows (dialogs 70575-71102).
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/NumberText.h"
#include "features/CashShop.h"
#include "features/CashShopMouse.h"
#include "features/fatewar/CFateWar.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "scenes/IdClasses.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderEvent.h"
#include "ui/StaticRenderEventState.h"
#include "ui/handlers/auction/AuctionTabs.h"

namespace event_values {

constexpr uint32_t kPale = 0xFFA5FEE0u, kLime = 0xFFA5FB29u, kAmber = 0xFFFFA601u, kRose = 0xFFFF6464u;
constexpr uint32_t kOutline = 0xFF000000u;
constexpr int kDisplayStandSprite = 847;

// Replaces a null lookup result with an empty string, so callers can pass the result on to drawing
// and formatting without a check of their own.
const char16_t* TextOf(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// The box is placed relative to the static's origin and the offsets may be negative: 70758 passes
// -160 and -50, which puts its line up and to the left of the control. The width and height are
// those of the text box, not of the control.
void Help(const StaticOrigin& o, int dx, int dy, int w, int h, const char16_t* text, uint32_t style = kStylePlain,
          uint32_t colour = kWhiteText, float scale = 1.0f) {
    g_pFontManager->DrawTextEx(o.x + dx, o.y + dy, static_cast<float>(w), static_cast<float>(h), text, style, scale,
                               colour, true, false, false);
}

void Centred(const StaticOrigin& o, int dx, int dy, const char16_t* text, uint32_t colour = kWhiteText,
             uint32_t style = kStyleCentred) {
    g_pFontManager->DrawText(o.x + dx, o.y + dy, text, style, 1.0f, colour, 255, kOutline);
}

// Plain digits without separators, used for counts and rewards; money and point amounts go through
// Thousands instead.
std::u16string Number(int64_t v) { return FormatSafe(u"%d", {v}); }

std::u16string Thousands(int64_t v) {
    // Room for the longest 64-bit amount: 19 digits, six separators and a sign make 26 characters,
    // plus the terminator.
    char16_t text[32] = {};
    FormatThousands(v, text);
    return text;
}

// Under these two service codes DrawShopFigure leaves 70747 and 70750 blank, while 70748 and 70749
// are still drawn.
bool ShopServiceHidesPoints() {
    const int code = cashshop::ServiceCode();
    return code == 1011 || code == 1013;
}

// The buyer's money line of the cash shop's bonus panel.
void DrawShopMoney(CGUIStatic& s, const StaticOrigin& o) {
    SelectFontSlot(0);
    const CashShop* shop = GetCashShop();
    // Without a shop object both amounts become 0, so the two lines are still drawn and read zero.
    const int64_t money = shop ? shop->m_Balance.Cash() : 0, bonus = shop ? shop->m_Balance.Second() : 0;
    // The service picks the sentence and the grouped amount is filled into it. The bonus line
    // below uses one sentence for every service.
    const std::u16string line = FormatFilled(TextOf(IsOrxService() ? 1130101 : 1015012), {Thousands(money)});
    Help(o, 0, 0, 172, 14, line.c_str(), kStylePlain, kLime);
    const std::u16string second = FormatFilled(TextOf(1130050), {Thousands(bonus)});
    Help(o, 0, 16, 172, 14, second.c_str(), kStylePlain, kAmber);
    (void)s;
}

// The shop's point figures, right-aligned 133 pixels into the control and drawn at once. A line
// its window left unwritten (the price line that does not apply, or the balances the
// recommended purchase does not fill) stays empty rather than reading "0".
void DrawShopFigure(CGUIStatic& s, const StaticOrigin& o) {
    // The font must be selected before GetTextWidth is called further down, because the right
    // alignment depends on the width measured in this font.
    SelectFontSlot(3);
    const bool hidden = (s.m_nID == 70747 || s.m_nID == 70750) && ShopServiceHidesPoints();
    if (hidden || s.m_szText[0] == 0) return;
    // The window stores the figure as bare digits; it is parsed and grouped again here, so
    // "1234567" is shown as "1,234,567".
    const std::u16string text = Thousands(plat::Wtoi(s.m_szText));
    // Ids 70747 and 70748 get the yellow tone, 70749 and 70750 the green one.
    const uint32_t colour = s.m_nID <= 70748 ? 0xFFFFFF64u : 0xFF96FF96u;
    // The text ends at o.x + 133: a figure 50 pixels wide starts at o.x + 83, and a wider one
    // grows to the left.
    const int x = o.x + 133 - g_pFontManager->GetTextWidth(text.c_str()), y = o.y + 1;
    g_pFontManager->DrawText(x, y, text.c_str(), kStylePlain, 1.0f, colour, 255, kOutline);
    // Text is queued until a flush. Flushing here puts the figure on the screen before the stand
    // is drawn, so the stand ends up above it and the copy queued afterwards ends up above the
    // stand.
    g_pFontManager->Flush();
    if (s.m_nID != 70748 || !IsOrxService()) return;
    // The display stand covers the first figure, so the figure is queued again over it.
    CGUIDialog* shop = FindGameDialog(70000);
    // If the shop dialog or the sprite is missing, the stand is skipped but the figure is still
    // queued a second time.
    jSprite* stand = GetGUISprite(kDisplayStandSprite);
    if (shop && stand) stand->Draw(0, shop->m_x + 12, shop->m_y + 298);
    g_pFontManager->DrawText(x, y, text.c_str(), kStylePlain, 1.0f, colour, 255, kOutline);
}

// `right` is an absolute screen x, while `dy` counts from the static's origin. Callers must
// therefore add o.x themselves and select the font first, as the width is measured here.
void DrawRightAligned(const StaticOrigin& o, int right, int dy, int64_t amount) {
    const std::u16string text = Thousands(amount);
    g_pFontManager->DrawText(right - g_pFontManager->GetTextWidth(text.c_str()), o.y + dy, text.c_str(),
                             kStyleOutlined, 1.0f, kYellowText, 255, kOutline);
}

// Shared by statics 70668 and 70675, which show the same four values and differ just in the x
// offset of the first number.
void DrawNameAndValues(const StaticOrigin& o, int firstDx) {
    const EventWindowValues& v = g_EventWindowValues;
    // At most 20 characters are copied into a zeroed buffer of 21, so the name stays terminated
    // even when the source fills all 20 places without a zero.
    char16_t name[21] = {};
    for (int i = 0; i < 20 && v.szName70663[i]; ++i) name[i] = v.szName70663[i];
    Centred(o, 50, 0, name, kPale);
    Centred(o, firstDx, 0, Number(v.nFirst70663).c_str(), kPale);
    Centred(o, 75, 55, Number(v.nSecond70663).c_str(), kPale);
    Centred(o, 184, 55, Number(v.sThird70663).c_str(), kPale);
}

}  // namespace event_values

// Picks the help lines by control id; an id without a case draws nothing. Lines stacked in one
// control are 14 pixels apart, which matches the height of their boxes.
void DrawEventHelpStatic(CGUIStatic& s) {
    using namespace event_values;
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    switch (s.m_nID) {
    case 70594: Help(o, 23, 7, 168, 14, TextOf(170903)); return;
    case 70599:
        SelectFontSlot(0);
        Help(o, 0, 0, 116, 14, TextOf(1015129));
        // The middle line is chosen anew at each draw, so a change of the flag shows without the
        // window being rebuilt.
        Help(o, 0, 14, 116, 14, TextOf(g_EventWindowValues.bFirstLine70575 ? 1015130 : 1015131));
        Help(o, 0, 28, 116, 14, TextOf(1015132));
        return;
    case 70600:
    case 70601:
        SelectFontSlot(0);
        Help(o, 0, 0, 116, 14, TextOf(1015133));
        Help(o, 0, 14, 116, 14, TextOf(1015134));
        // Both ids share the first two lines. 70601 goes on with two more, the last one in rose.
        if (s.m_nID == 70600) return;
        Help(o, 0, 28, 116, 14, TextOf(1015135));
        Help(o, 0, 42, 116, 14, TextOf(1015136), kStylePlain, kRose);
        return;
    case 71073:
        SelectFontSlot(0);
        Help(o, 0, 0, 116, 14, TextOf(1015129));
        Help(o, 0, 14, 116, 14, TextOf(1015149));
        return;
    case 70758:
        SelectFontSlot(0);
        // The text is stored in the control first and then drawn from there, so whatever the
        // control held before is overwritten at each draw.
        s.SetText(GetStringText(1080115));
        Help(o, -160, -50, 215, 15, s.m_szText);
        return;
    case 70830:
        SelectFontSlot(1);
        // The box follows the dialog's width less 40 pixels, not the control's own width, and the
        // text is scaled to 0.66.
        Help(o, 0, 0, s.m_pDialog->m_width - 40, 15, TextOf(111066), kStyleOutlined, kWhiteText, 0.66f);
        return;
    case 70853:
        SelectFontSlot(6);
        Help(o, 0, 0, s.m_width - 30, 15, TextOf(1120131), kStyleOutlined);
        return;
    default: return;
    }
}

// Picks the amounts by control id and reads them from shared state at each draw, so nothing is
// cached in the control. The exception is the shop figures, which come from the control's text.
void DrawEventAmountStatic(CGUIStatic& s) {
    using namespace event_values;
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    const EventWindowValues& v = g_EventWindowValues;
    switch (s.m_nID) {
    case 70603: DrawShopMoney(s, o); return;
    case 70723:
        // The registration's fee: the sum of the fees of the options chosen in its five lists.
        SelectFontSlot(0);
        // The amount ends 148 pixels beyond the control's right edge: with the origin at x 200 and
        // a width of 60 that is x 408.
        DrawRightAligned(o, o.x + s.m_width + 148, 0, g_nAuctionFeeTotal);
        return;
    case 70655:
        SelectFontSlot(0);
        Centred(o, 0, 0, Number(g_FateWar.m_nRewardA).c_str());
        Centred(o, 135, 0, Number(g_FateWar.m_nRewardB).c_str());
        return;
    case 70668:
    case 70675:
        SelectFontSlot(0);
        DrawNameAndValues(o, s.m_nID == 70668 ? 165 : 160);
        return;
    case 70917:
        SelectFontSlot(0);
        // Both counts appear 75 pixels above the control's origin, side by side.
        Centred(o, 60, -75, Number(v.anCounts70909[0]).c_str());
        Centred(o, 140, -75, Number(v.anCounts70909[1]).c_str());
        return;
    default:
        if (s.m_nID >= 70747 && s.m_nID <= 70750) DrawShopFigure(s, o);
        return;
    }
}

void DrawEventPageStatic(CGUIStatic& s) {
    using namespace event_values;
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    struct Counter {
        // `rows` is the number of list entries on one page; dx and dy move the counter away from
        // the static's origin.
        int id, list, rows, dx, dy;
    };
    static constexpr Counter kCounters[] = {
        {70710, 70703, 10, 10, -2}, {70738, 70720, 5, -110, 288}, {70782, 70786, 10, 10, -10}};
    for (const Counter& c : kCounters) {
        if (c.id != s.m_nID) continue;
        auto* list = static_cast<CGUIListBoxMCol*>(s.m_pDialog->GetControl(c.list, GUI_CONTROL_LISTBOX_MCOL));
        if (!list) return;
        // The counter 70782 takes its total from the list's m_List3, the other two from m_List2. A
        // new row in the table gets m_List2 unless this test is extended.
        const int entries = c.id == 70782 ? list->m_List3.GetSize() : list->m_List2.GetSize();
        // Rounds up: 23 entries at 10 a page give 2 full pages and a remainder, so 3, while 20
        // entries give exactly 2.
        int pages = entries / c.rows + (entries % c.rows ? 1 : 0);
        // An empty list still counts as one page, so the counter never ends in "/ 0".
        if (pages <= 0) pages = 1;
        SelectFontSlot(0);
        // The current page is the control's own text, written by the window; just the total is
        // worked out here.
        const std::u16string text = FormatSafe(u"%s / %d", {std::u16string(s.m_szText), int64_t{pages}});
        Centred(o, c.dx, c.dy, text.c_str(), kWhiteText, kStyleCentredOutlined);
        return;
    }
}

void DrawEventCounterStatic(CGUIStatic& s) {
    using namespace event_values;
    if (!s.m_pDialog) return;
    jSprite* digits = g_EventWindowValues.pCounterDigits;
    // The digits 0-9 are frames 30-39, so a sprite with fewer than 40 frames cannot supply them
    // all and nothing is drawn.
    if (!digits || digits->GetFrameCount() < 40) return;
    const int dx = s.m_pDialog->m_x, dy = s.m_pDialog->m_y;
    // `x` counts from the dialog's left edge and the row is fixed 325 pixels below its top; the
    // static's own position is not used.
    auto digit = [&](int frame, int x) { digits->DrawCenterEx(frame, dx + x, dy + 325, 1, 1.0f, 0.0f, kWhiteText, 0, 0); };
    const int at[2] = {130, 265};
    for (int k = 0; k < 2; ++k) {
        const int n = g_EventWindowValues.anCounters70976[k];
        // A negative counter is left blank, whereas 0 is drawn as a digit.
        if (n < 0) continue;
        // The tens digit appears from 10 on. 47 draws frame 34 at x 130 and frame 37 at x 150; 7
        // draws just frame 37 at x 150. The second % 10 keeps the frame within 30-39, so 123 shows
        // as 23.
        if (n >= 10) digit(30 + (n / 10) % 10, at[k]);
        digit(30 + n % 10, at[k] + 20);
    }
}
