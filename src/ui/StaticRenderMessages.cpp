// The statics of the list and notice dialogs 29297, 29521, 30032 and 35200, the wedding money
// list 29538, the message texts and the count window's caption.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "features/CWedding.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderIds.h"

namespace {

constexpr int kMessageBytes = 256;  // at most 255 bytes of the text and the end mark

// The page of the money list on show: the last whose flag is 1, or -1 for none.
int ShownPage(const CWedding& w) {
    int page = -1;
    for (int p = 0; p < CWedding::kPages; ++p)
        if (w.m_abTabSelected[p] == 1) page = p;
    return page;
}
// Page 5 is the short one, with 4 rows in use.
int RowsOf(int page) { return page == 5 ? 4 : CWedding::kPageRows; }
// All pages lie in one array with the same stride, so even the short page 5 starts at kPageRows *
// 5. Page and row are not checked here: a page of -1 must be dealt with by the caller.
const CWedding::MoneyEntry& EntryOf(const CWedding& w, int page, int row) {
    return w.m_aMoneyList[CWedding::kPageRows * page + row];
}

// A 20-byte name of a row, terminated and never cut inside a character.
std::string RowName(const char (&name)[20]) {
    // The search is bounded because a full 20-byte name has no end mark. Such a name may also end
    // in the first byte of a two-byte character, which the cut then drops.
    const size_t n = std::find(name, name + 20, '\0') - name;
    return std::string(name, CutOnCharBoundary(name, n, n, g_nCodePage));
}

std::u16string CoupleName(const char16_t (&name)[20]) { return std::u16string(name, std::find(name, name + 20, u'\0')); }

}  // namespace

void DrawListCaptionStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    // Offsets count from the static's origin: the text of 30058 starts 105 pixels left of it and
    // 10 below, in a width of 250.
    auto notice = [&](int textId, int dx, int dy, int width, int line) {
        g_pFontManager->DrawTextEx(o.x + dx, o.y + dy, static_cast<float>(width), static_cast<float>(line),
                                   GetStringText(textId), kStylePlain, 1.0f, kWhiteText, true, false, false);
    };
    switch (s.m_nID) {
        case 29306:
            g_pFontManager->DrawText(o.x - 2, o.y + 2, GetStringText(1015139), kStyleOutlined, 1.0f, kGreenText, 255,
                                     0xFF000000u);
            return;
        case 29307: notice(1140266, 0, 2, 168, 14); return;
        case 30058: notice(1065090, -105, 10, 250, 16); return;
        case 30067: notice(1065014, -105, 10, 250, 16); return;
        default: notice(1140067, 0, 2, 168, 14); return;  // 35201-35203
    }
}

void DrawOwnWrappedTextStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!s.m_szText[0] || !StaticTextReady(s, o)) return;
    // The larger font slot needs the taller line of 18, so both follow from the same test.
    const bool large = s.m_nID == 29522 || s.m_nID == 29524;
    SelectFontSlot(large ? 2 : 0);
    g_pFontManager->DrawTextEx(o.x, o.y, static_cast<float>(s.m_width), large ? 18.0f : 15.0f, s.m_szText,
                               kStyleOutlined, 1.0f, kWhiteText, true, false, false);
    SelectFontSlot(0);
}

void DrawWeddingNameStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!g_pWedding || !StaticTextReady(s, o)) return;
    struct Place {
        int dx, dy, font;
        float scale;
        bool second;
    };
    // Indexed by id from 29539. The same two names appear twice: 29539 and 29540 at full size,
    // 29541 and 29542 lower down in font slot 1 at scale 0.8.
    static constexpr Place kPlaces[4] = {{20, 0, 0, 1.0f, false}, {35, 0, 0, 1.0f, true},
                                         {35, 15, 1, 0.8f, false}, {60, 15, 1, 0.8f, true}};
    // The id must lie in 29539-29542, as it indexes the table directly.
    const Place& p = kPlaces[s.m_nID - 29539];
    SelectFontSlot(p.font);
    const std::u16string name = CoupleName(g_pWedding->m_szCardName[p.second ? 1 : 0]);
    g_pFontManager->DrawTextEx(o.x + p.dx, o.y + p.dy, static_cast<float>(s.m_width), 15.0f, name.c_str(),
                               kStyleCentred, p.scale, kWhiteText, true, false, false);
    SelectFontSlot(0);
}

void DrawWeddingTotalStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!g_pWedding || !StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    char16_t text[32] = {};
    FormatThousands(g_pWedding->GetMoneyTotal(), text);
    // Subtracting the text's width fixes the right edge, so the total grows to the left: in a
    // static 100 wide, a text of 40 runs from 182 to 222 past the origin.
    g_pFontManager->DrawText(o.x + s.m_width + 122 - g_pFontManager->GetTextWidth(text), o.y - 27, text,
                             kStyleOutlined, 1.0f, kYellowText, 255, 0xFF000000u);
    SelectFontSlot(0);
}

void DrawWeddingRowNameStatic(CGUIStatic& s) {
    if (!g_pWedding || !g_pFontManager || !s.m_pDialog) return;
    const bool second = s.m_nID >= 29558;
    // Two runs of ids share the rows: 29550 is the first name of row 2 and 29560 the second name
    // of that row.
    const int r = s.m_nID - (second ? 29558 : 29548);
    // With no page flagged the names fall back to page 0, whereas DrawWeddingRowAmountStatic draws
    // no amount in that case.
    const int page = std::max(ShownPage(*g_pWedding), 0);
    const CWedding::MoneyEntry& row = EntryOf(*g_pWedding, page, r);
    const std::string first = RowName(row.szFirst);
    // The first name and the amount decide for both columns: if the first name is empty or the
    // amount is not above 0, the second name is left out too.
    if (!first.empty() && row.nAmount > 0) {
        const std::string name = second ? RowName(row.szSecond) : first;
        g_pFontManager->DrawTextA(s.m_pDialog->m_x + (second ? 301 : 161), s.m_pDialog->m_y + 98 + 23 * r,
                                  name.c_str(), kStyleCentredOutlined, 1.0f, kWhiteText, 255, 0xFF000000u);
    }
    SelectFontSlot(0);
}

void DrawWeddingRowAmountStatic(CGUIStatic& s) {
    if (!g_pWedding || !g_pFontManager || !s.m_pDialog) return;
    const int r = s.m_nID - 29568, page = ShownPage(*g_pWedding);
    // The order of the tests matters: page -1 and rows beyond the page are ruled out before
    // EntryOf reads the array. On page 5, row 4 and those after it stay blank.
    if (page >= 0 && r < RowsOf(page) && EntryOf(*g_pWedding, page, r).nAmount > 0) {
        char16_t text[32] = {};
        FormatThousands(EntryOf(*g_pWedding, page, r).nAmount, text);
        // Amounts end at 476 pixels from the dialog's left edge whatever their length. Rows are 23
        // apart, as for the names, so row 2 is at 98 + 46 = 144.
        g_pFontManager->DrawText(s.m_pDialog->m_x + 476 - g_pFontManager->GetTextWidth(text),
                                 s.m_pDialog->m_y + 98 + 23 * r, text, kStyleOutlined, 1.0f, kWhiteText, 255,
                                 0xFF000000u);
    }
    SelectFontSlot(0);
}

void DrawMessageTextStatic(CGUIStatic& s) {
    if (!g_pFontManager || !s.m_pDialog) return;
    SelectFontSlot(0);
    char text[kMessageBytes] = {};
    // The text is converted first because both the measuring and the drawing below work on the
    // narrow string in the client's code page.
    WideToAnsi(text, s.m_szText, g_nCodePage, kMessageBytes);
    const CGUIDialog& d = *s.m_pDialog;
    const jTextRect box{d.m_x, d.m_y, d.m_width, d.m_height};
    const float width = static_cast<float>(s.m_width);
    const int x = g_pFontManager->GetRectCentreX(box);
    // The text is centred in the whole dialog, not in the static, which supplies the wrap width
    // and the top and bottom values. Measuring and drawing must use the same text and width, or
    // the wrapped block would sit off centre.
    const int y = g_pFontManager->GetWrappedTextCentreY(text, box, width, s.m_nTextTop, s.m_nTextBottom);
    g_pFontManager->DrawTextExA(x, y, width, static_cast<float>(g_pFontManager->GetFontHeight() + 1), text,
                                kStyleCentredOutlined, 1.0f, s.m_dwTextColor, true, false, false);
}

void DrawCountCaptionStatic(CGUIStatic& s) {
    int dx = 0, dy = 0;
    const CGUIButton* b = s.m_pDialog ? s.m_pDialog->GetButton(33003) : nullptr;
    // A missing dialog or button counts as value 0, which leaves the caption at its origin. Values
    // 12 and 16 move it left and up, 15 only to the right.
    switch (b ? b->m_nKeptValue : 0) {
        case 12:
        case 16: dx = -6, dy = -10; break;
        case 15: dx = 20; break;
        default: break;
    }
    DrawWrappedCaptionAtOrigin(s, dx, dy);
}
