// The map of the event windows' statics: most ids draw their own text in a fixed font, place,
// style and colour, given here as rows; the others name the family that draws them.
#include "ui/StaticRenderEvent.h"

#include <cstdint>

#include "core/IdRanges.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderInven.h"

namespace event_texts {

using Drawing = void (*)(CGUIStatic&);

// kStyleCentred with the bit 0x10 added.
constexpr uint32_t kBoldCentred = 0x1011u;
constexpr uint32_t kPale = 0xFFA5FEE0u, kGold = 0xFFFFC000u, kBlue = 0xFF0096FFu, kCoupleWord = 0xFFC8D0E0u;

// How a text row wraps: not at all, at a fixed width, at the control's width, at the control's
// width less 30, or at the dialog's width less 40.
enum Wrap : uint8_t { kNoWrap, kFixed, kAtWidth, kWidthLess30, kDialogLess40 };
// Rows that draw only a text that is not empty, or only a number above 0; rows in the control's
// own text colour; 70742's colour rule; 71009-71017's counters afterwards.
// kFontFirst: the font is chosen even when an empty text then draws nothing.
enum Flag : uint8_t {
    // Each flag is its own bit, so a row can join several: kNotEmpty | kFontFirst is 33. A new
    // flag needs a free bit, and the uint8_t has only 64 and 128 left.
    kAlways = 0, kNotEmpty = 1, kPositive = 2, kOwnColour = 4, kPriceWord = 8, kCounters = 16, kFontFirst = 32
};

// One range of control ids and how it is drawn. When draw is set, the function gets the control
// and the fields after it are ignored; otherwise DrawTextRow reads them.
struct Row {
    // Both ends belong to the range, so a row for a single id has first equal to last.
    int first, last;
    Drawing draw;  // null: the text row below
    int8_t font;   // -1 keeps the current font
    // Offsets from the control's origin, except that a kPriceWord row adds the control's width to
    // dx.
    int16_t dx, dy;
    uint32_t style, colour;
    Wrap wrap;
    // w counts only for kFixed; the other wraps take their width from the control or the dialog. h
    // is the line height and is not read for kNoWrap.
    int16_t w, h;
    float scale;
    uint8_t flags;
};

// A row for text on a single line. w and h stay 0 because DrawTextRow returns before it would use
// them.
constexpr Row Text(int first, int last, int font, int dx, int dy, uint32_t style, uint32_t colour = kWhiteText,
                   uint8_t flags = kAlways, float scale = 1.0f) {
    // The casts are needed because braces refuse to narrow an int parameter. They also hide a
    // value that does not fit, so offsets must stay within 16 bits and the font within 8.
    return {first, last, nullptr, static_cast<int8_t>(font), static_cast<int16_t>(dx), static_cast<int16_t>(dy),
            style, colour, kNoWrap, 0, 0, scale, flags};
}
// A row for wrapped text. It is white unless kOwnColour is given, since there is no colour
// parameter, and w is passed as 0 when the wrap does not use it.
constexpr Row Wrapped(int first, int last, int font, int dx, int dy, Wrap wrap, int w, int h, uint32_t style,
                      uint8_t flags = kAlways, float scale = 1.0f) {
    return {first, last, nullptr, static_cast<int8_t>(font), static_cast<int16_t>(dx), static_cast<int16_t>(dy),
            style, kWhiteText, wrap, static_cast<int16_t>(w), static_cast<int16_t>(h), scale, flags};
}
// Everything after draw is filler here, because a row with a function does not reach DrawTextRow.
constexpr Row Family(int first, int last, Drawing draw) {
    return {first, last, draw, -1, 0, 0, 0, 0, kNoWrap, 0, 0, 1.0f, 0};
}
// The caption a wrapped text row of the 70981-71062 block draws when its text is not empty.
constexpr Row Block(int first, int last, int dx, int dy, uint8_t more = 0) {
    // An empty text is skipped in the whole block, and `more` adds to that flag instead of
    // replacing it: the row of 71009 to 71017 ends up with kNotEmpty and kCounters, 17 together.
    return Wrapped(first, last, 0, dx, dy, kAtWidth, 0, 15, kStyleCentredOutlined, kNotEmpty | more);
}

// Id 70647 falls in the row 70644 to 70649 and is drawn centred at (3, 5) from its origin in font
// 0. Ids in the gaps, such as 70639, have no row and are left to the caller. Keep a new row in id
// order, and split an existing range when one id inside it needs a different look.
constexpr Row kRows[] = {
    Family(70594, 70594, DrawEventHelpStatic),
    Family(70599, 70601, DrawEventHelpStatic),
    Family(70603, 70603, DrawEventAmountStatic),
    Family(70636, 70636, DrawEventPictureStatic),
    Text(70638, 70638, 0, 1, 4, kBoldCentred),
    Family(70643, 70643, DrawEventPictureStatic),
    Text(70644, 70649, 0, 3, 5, kStyleCentred),
    Text(70650, 70653, 0, 3, 4, kStyleCentred, kGold),
    Family(70655, 70655, DrawEventAmountStatic),
    Family(70668, 70668, DrawEventAmountStatic),
    Family(70675, 70675, DrawEventAmountStatic),
    // The auctions' money line draws as the bag's: the money, or the inspected character's.
    Family(70693, 70693, DrawInvenMoneyStatic),
    Family(70710, 70710, DrawEventPageStatic),
    Family(70723, 70723, DrawEventAmountStatic),
    Family(70738, 70738, DrawEventPageStatic),
    Text(70742, 70746, 0, 90, 16, kStyleCentredOutlined, kWhiteText, kPriceWord, 0.88f),
    Family(70747, 70750, DrawEventAmountStatic),
    Family(70758, 70758, DrawEventHelpStatic),
    Wrapped(70761, 70761, 0, -55, 180, kAtWidth, 0, 15, kStyleCentred),
    Family(70782, 70782, DrawEventPageStatic),
    Wrapped(70800, 70800, 0, 0, 0, kFixed, 280, 15, kStylePlain),
    Text(70804, 70804, 0, 0, 0, kStyleCentred, kBlue),
    Text(70805, 70805, 0, 0, 0, kStyleCentred),
    Family(70806, 70806, DrawEventPictureStatic),
    Family(70813, 70816, DrawEventPictureStatic),
    Family(70821, 70825, DrawEventPictureStatic),
    Family(70830, 70830, DrawEventHelpStatic),
    Wrapped(70839, 70850, 6, 0, 0, kWidthLess30, 0, 15, kStyleCentredOutlined),
    Family(70853, 70853, DrawEventHelpStatic),
    Wrapped(70854, 70854, 6, 0, 0, kDialogLess40, 0, 15, kStyleOutlined),
    Text(70855, 70856, 6, 0, 0, kStyleRightOutlined),
    Wrapped(70857, 70857, 6, 0, 0, kDialogLess40, 0, 15, kStyleOutlined),
    Wrapped(70865, 70874, 6, 0, 0, kFixed, 60, 10, kStyleOutlined),
    Family(70878, 70878, DrawEventPictureStatic),
    Family(70910, 70910, DrawEventPictureStatic),
    Text(70911, 70911, 0, -30, -95, kStyleCentred),
    Text(70912, 70912, 0, -10, -95, kStyleCentred),
    Text(70913, 70913, 0, -35, -75, kStyleCentred),
    Text(70915, 70915, 0, 0, -95, kStyleCentred),
    Family(70917, 70917, DrawEventAmountStatic),
    Text(70918, 70918, 0, -20, -75, kStyleCentred),
    Family(70932, 70932, DrawEventPictureStatic),
    Text(70934, 70934, 0, 0, 0, kStyleOutlined),
    Family(70947, 70947, DrawEventPictureStatic),
    Text(70950, 70951, 0, 0, -8, kStyleCentred),
    Text(70953, 70975, 0, 0, 0, kStyleCentred),
    Block(70981, 70981, 0, -2),
    Block(70982, 70990, -6, 1),
    Block(70991, 71008, 0, 1),
    Block(71009, 71017, -3, 1, kCounters),
    Block(71021, 71030, 0, -15),
    Block(71031, 71040, 0, -2),
    Block(71041, 71050, 3, -15),
    Block(71051, 71062, 0, -2),
    Text(71072, 71072, 0, -20, -2, kStyleCentred),
    Family(71073, 71073, DrawEventHelpStatic),
    Text(71086, 71086, -1, 20, 2, kStyleCentredOutlined, kWhiteText, kAlways, 0.8f),
    Family(71122, 71123, DrawEventPictureStatic),
    Wrapped(71124, 71124, 0, 10, -8, kAtWidth, 0, 15, kStyleOutlined, kNotEmpty | kFontFirst),
    Text(71126, 71130, 0, 110, 10, kStyleCentredOutlined, kYellowText, kNotEmpty),
    Text(71133, 71137, 0, 10, 10, kStyleOutlined, kYellowText, kNotEmpty),
    Text(71138, 71142, 0, 110, 155, kStyleCentredOutlined, kYellowText, kNotEmpty),
    Text(71149, 71149, 6, 0, 0, kStyleCentredOutlined),
    Text(71153, 71154, 6, 0, 0, kStyleRightOutlined),
    Wrapped(71165, 71165, 6, 0, 0, kFixed, 270, 14, kStyleOutlined),
    Text(71179, 71179, 6, 0, 0, kStyleRightOutlined),
    Wrapped(71208, 71208, 6, 0, 0, kFixed, 270, 14, kStyleOutlined),
    Wrapped(71217, 71217, 6, 0, 0, kFixed, 270, 14, kStyleOutlined),
    Wrapped(71230, 71230, 6, 0, 0, kFixed, 270, 14, kStyleOutlined),
    Family(71329, 71329, DrawGuildEventStatic),
    Family(71351, 71351, DrawGuildEventStatic),
    // The couple page's words over its values, paler than the values.
    Text(71428, 71429, 0, 0, 0, kStyleCentred, kCoupleWord),
    Family(71431, 71431, DrawCoupleBannerStatic),
    Text(71432, 71432, 0, 100, 30, kStyleCentred),
    Text(71433, 71433, 0, -18, -63, kStyleCentred),
    Text(71434, 71434, 0, 49, -63, kStyleCentred),
    Text(71435, 71435, 0, -18, -66, kStyleCentred),
    Text(71436, 71436, 0, 49, -66, kStyleCentred),
    Text(71437, 71437, 0, 0, -46, kStyleCentred),
    Text(71438, 71438, 0, 110, -46, kStyleCentred),
    Text(71439, 71439, 0, 122, -92, kStyleCentred),
    Text(71441, 71441, 0, 0, 0, kStyleCentred, kCoupleWord),
    Text(71443, 71443, 0, 120, 30, kStyleCentred),
    Text(71444, 71445, 0, 0, 0, kStyleCentred, kCoupleWord),
    Family(71465, 71466, DrawGuildEventStatic),
    Text(71467, 71467, 0, 0, 0, kStylePlain, kPale),
    Family(71478, 71478, DrawGuildEventStatic),
    Text(71479, 71479, 0, -25, 50, kStylePlain, kPale),
    Text(71492, 71492, 0, 0, 0, kStylePlain),
    Family(71500, 71500, DrawGuildEventStatic),
    Family(71502, 71502, DrawGuildEventStatic),
    Family(71505, 71505, DrawGuildEventStatic),
    Family(71547, 71547, DrawGuildEventStatic),
    Wrapped(71551, 71551, 6, 0, 0, kFixed, 270, 14, kStyleCentredOutlined),
    Text(71552, 71554, 6, 0, 0, kStyleCentredOutlined, kWhiteText, kOwnColour),
    Wrapped(71606, 71606, 0, 100, 15, kFixed, 130, 15, kStyleCentredOutlined, kAlways, 0.9f),
    Family(71635, 71635, DrawGuildEventStatic),
    Text(71636, 71636, 0, -20, 0, kStyleCentredOutlined, kWhiteText, kPositive | kFontFirst),
    Text(71646, 71646, 0, 30, -3, kStyleCentred),
    Text(71647, 71647, 0, 30, -4, kStyleCentred),
    Text(71648, 71648, 0, 80, -96, kStyleCentred),
    Text(71649, 71649, 0, 100, -86, kStyleCentred),
    Text(71676, 71676, 0, 80, 8, kStyleCentredOutlined, kWhiteText, kPositive | kFontFirst),
    Text(71677, 71677, 0, 80, 17, kStyleCentredOutlined, kWhiteText, kPositive | kFontFirst),
    Wrapped(71688, 71688, 0, 5, 0, kFixed, 210, 16, kStylePlain),
    Text(71702, 71709, 0, 20, 2, kStyleCentredOutlined),
    Text(71714, 71721, 0, 20, 2, kStyleCentredOutlined),
    Text(71732, 71732, -1, 20, 2, kStyleCentredOutlined, kWhiteText, kAlways, 0.8f),
    Text(71906, 71911, 0, 0, 0, kStyleRightOutlined),
    Text(71915, 71917, 0, 0, 0, kStyleCentredOutlined),
    Family(73921, 73921, DrawGuildEventStatic),
    Family(73938, 73938, DrawGuildEventStatic),
    Wrapped(75022, 75022, 0, 0, 0, kFixed, 180, 15, kStyleCentredOutlined),
    Wrapped(75043, 75043, 0, 5, 0, kFixed, 210, 16, kStylePlain),
    Wrapped(75044, 75044, 0, 5, 0, kFixed, 210, 16, kStyleCentred),
    Wrapped(75049, 75049, 0, 5, 0, kFixed, 210, 16, kStyleCentred),
};

// The lookup in DrawEventWindowStatic depends on this order. Checking it at compile time makes a
// misplaced or overlapping row stop the build instead of sending an id to the wrong drawing.
static_assert(IdRangesSortedApart(kRows), "the rows must be sorted by id and must not overlap");

// A null on either side counts as different, so a missing string 1046007 makes the price word
// orange, not white.
bool SameText(const char16_t* a, const char16_t* b) {
    if (!a || !b) return false;
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// Draws the control's own text as its row says. The order matters: the checks that can end the
// drawing come before or after the font selection depending on kFontFirst, and the position and
// colour are settled before the wrap decides which draw call is used.
void DrawTextRow(CGUIStatic& s, const Row& r) {
    StaticOrigin o;
    // Past this point both the font manager and the control's dialog exist, which the draw calls
    // and the kDialogLess40 case below rely on.
    if (!StaticTextReady(s, o)) return;
    // The selected font outlasts this call, and rows with font -1 take it over. So a row such as
    // 71124 still switches to font 0 when its text is empty, while an empty row without this flag
    // leaves the font as it was.
    if ((r.flags & kFontFirst) && r.font >= 0) SelectFontSlot(r.font);
    if ((r.flags & kNotEmpty) && !s.m_szText[0]) return;
    // The text is read as a number, so "0" and "-5" are not drawn and "12" is.
    if ((r.flags & kPositive) && plat::Wtoi(s.m_szText) <= 0) return;
    // For kFontFirst rows this selects the same slot again; for the others it is the first
    // selection, made only once the text is known to be drawn.
    if (r.font >= 0) SelectFontSlot(r.font);
    int x = o.x + r.dx, y = o.y + r.dy;
    // The control's own colour replaces the one in the row, as for 71552 to 71554.
    uint32_t colour = (r.flags & kOwnColour) ? s.m_dwTextColor : r.colour;
    // The sale word of the list rows: white when the row says text 1046007, orange otherwise.
    if (r.flags & kPriceWord) {
        // Makes dx count from the control's right edge: with the origin at 200, dx 90 and a width
        // of 60, the word is centred on 350.
        x += s.m_width;
        colour = SameText(s.m_szText, GetStringText(1046007)) ? kWhiteText : 0xFFFF6400u;
    }
    // Each wrapping case below has to set this. A new Wrap value without a case would reach
    // DrawTextEx with a width of 0.
    int width = 0;
    switch (r.wrap) {
    // Text on one line needs no width, so it is drawn and finished here; the other cases only work
    // out a width for the shared call below.
    case kNoWrap:
        g_pFontManager->DrawText(x, y, s.m_szText, r.style, r.scale, colour, 255, 0xFF000000u);
        return;
    case kFixed: width = r.w; break;
    case kAtWidth: width = s.m_width; break;
    // A control 200 wide wraps its text at 170.
    case kWidthLess30: width = s.m_width - 30; break;
    // Uses the dialog's width, not the control's: in a dialog 400 wide the text wraps at 360.
    case kDialogLess40: width = s.m_pDialog->m_width - 40; break;
    }
    g_pFontManager->DrawTextEx(x, y, static_cast<float>(width), static_cast<float>(r.h), s.m_szText, r.style, r.scale,
                               colour, true, false, false);
}

}  // namespace event_texts

bool DrawEventWindowStatic(CGUIStatic& s) {
    using namespace event_texts;
    // Finds the row whose range holds the control's id; null means that no row covers it.
    const Row* r = FindIdRange(kRows, s.m_nID);
    if (!r) return false;
    if (r->draw) {
        // A family serves several rows and gets only the control, so it has to tell its ids apart
        // by m_nID. An id added to the table also needs its case there.
        r->draw(s);
    } else {
        DrawTextRow(s, *r);
        // The counters come after the row's text and do not depend on it: DrawTextRow may have
        // drawn nothing for an empty caption, and they are still called.
        if (r->flags & kCounters) DrawEventCounterStatic(s);
    }
    // True means that the id belongs to the table, even if an empty text or a missing font manager
    // left nothing on screen.
    return true;
}
