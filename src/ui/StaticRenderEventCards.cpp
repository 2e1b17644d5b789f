// The help box, name lines, star row, profile card, input hint and progress bars of the guild,
// league, community and donation windows (dialogs 71300-73001).
#include <cstdint>
#include <cstring>
#include <string>

#include "core/MousePosition.h"
#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "core/Truncate.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "stage/MyStageMethods.h"
#include "ui/CGUIListControl.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderEvent.h"
#include "ui/StaticRenderEventState.h"

namespace event_cards {

constexpr uint32_t kPale = 0xFFA5FEE0u, kHelpGreen = 0xFF32FF32u, kMagenta = 0xFFFF00FFu, kHint = 0xFFC8C8C8u;
constexpr uint32_t kOutline = 0xFF000000u;
constexpr int kChatRoomSprite = 95, kWhiteSprite = 812, kDonateBarSprite = 1107;
constexpr int kCardMinWidth = 666, kCardNameWidth = 70;

// A missing string becomes an empty one, so callers can compare, format or draw the result without
// a null check.
const char16_t* TextOf(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// Both texts must be terminated and not null. The loop stops at the first difference or at the end
// of a, so "ab" against "abc" ends on a terminator and a 'c' and is unequal.
bool SameText(const char16_t* a, const char16_t* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// A fixed buffer of the windows' state read up to its end when it is not terminated.
template <size_t N>
std::u16string Terminated(const char16_t (&text)[N]) {
    // The bound is tested before the element, so a full buffer without a terminator gives all N
    // characters and nothing past the end is read.
    size_t n = 0;
    while (n < N && text[n]) ++n;
    return std::u16string(text, n);
}
// The same bounded read for narrow text in the client code page; the bytes are copied as they are
// and not converted.
template <size_t N>
std::string Terminated(const char (&text)[N]) {
    size_t n = 0;
    while (n < N && text[n]) ++n;
    return std::string(text, n);
}

// A missing or hidden button counts as not checked, so a note tied to it disappears together with
// it.
bool RadioShownAndChecked(CGUIDialog& d, int id) {
    CGUIRadioButton* r = d.GetRadioButton(id);
    return r && r->GetVisible() && r->GetChecked();
}

void Centred(int x, int y, const char16_t* text, uint32_t colour, uint32_t style = kStyleCentred) {
    g_pFontManager->DrawText(x, y, text, style, 1.0f, colour, 255, kOutline);
}

// Shows three help lines beside the mouse while it is over button 71328. The static only triggers
// the check: neither its place nor its text is used, and a closed dialog 71300 or a missing button
// ends it at once.
void DrawHelpBox() {
    CGUIDialog* d = FindGameDialog(71300);
    CGUIButton* b = d ? d->GetButton(71328) : nullptr;
    if (!b || !b->ContainsPoint(g_nMouseX, g_nMouseY)) return;
    SelectFontSlot(6);
    g_pFontManager->MoveBoxPenY(4);
    // The lines are collected in the font manager's box first and appear with the DrawTextBox call
    // below, so font 6 and the pen offset have to be set before this loop.
    for (int id : {1043047, 1015127, 1015128}) g_pFontManager->AddBoxText(TextOf(id), 0x10000u, 1.0f, kHelpGreen, false);
    g_pFontManager->DrawTextBox(g_nMouseX + 30, g_nMouseY, false, false, false);
    // Puts font 0 back for later drawings that keep the current font.
    SelectFontSlot(0);
}

// Two separate texts take part: szCompared71327 only decides the colour, magenta when it equals
// string 100010 and white otherwise, while szShown71327 is what gets drawn, wrapped at 170 pixels
// and 40 above the origin.
void DrawComparedName(const StaticOrigin& o) {
    SelectFontSlot(0);
    const GuildEventValues& v = g_GuildEventValues;
    const std::u16string compared = Terminated(v.szCompared71327), shown = Terminated(v.szShown71327);
    const uint32_t colour = SameText(compared.c_str(), TextOf(100010)) ? kMagenta : kWhiteText;
    g_pFontManager->DrawTextEx(o.x, o.y - 40, 170.0f, 16.0f, shown.c_str(), kStyleOutlined, 1.0f, colour, true, false,
                               false);
}

// Each radio button has its own pair of notes, and the other button's flag silences it. With
// bFirst71418 set only 71446 can show a note (1050914); with bSecond71418 set only 71447 can, and
// its text 1050944 is filled with the name. With neither set the notes are 1050915 and 1050945.
void DrawSearchNote(CGUIStatic& s, const StaticOrigin& o) {
    SelectFontSlot(0);
    const GuildEventValues& v = g_GuildEventValues;
    CGUIDialog& d = *s.m_pDialog;
    if (RadioShownAndChecked(d, 71446) && !v.bSecond71418)
        Centred(o.x, o.y, TextOf(v.bFirst71418 ? 1050914 : 1050915), kPale);
    if (RadioShownAndChecked(d, 71447) && !v.bFirst71418) {
        const std::u16string text = v.bSecond71418 ? FormatFilled(TextOf(1050944), {Terminated(v.szName71418)})
                                                   : std::u16string(TextOf(1050945));
        Centred(o.x, o.y, text.c_str(), kPale);
    }
}

// How many of the six stars are filled, or -1 for no stars at all.
int FilledStars(CGUIDialog& d) {
    const GuildEventValues& v = g_GuildEventValues;
    auto* list = static_cast<CGUIListControl*>(d.GetControl(71455, GUI_CONTROL_LISTCONTROL));
    // A visible list takes precedence over the radio button. No selected row gives 0, which draws
    // six empty stars, whereas a selected row without a positive count gives -1, which draws none.
    if (list && list->GetVisible()) {
        const int row = list->GetSelectedIndex(-1);
        if (row < 0) return 0;
        // Taken from the array itself, so the bound follows when the array is resized; a row past
        // it counts as having no stars.
        constexpr int kRows = static_cast<int>(sizeof v.anRowStars71455 / sizeof v.anRowStars71455[0]);
        const int n = row < kRows ? v.anRowStars71455[row] : 0;
        return n > 0 ? n : -1;
    }
    // Without a visible list the button only has to be visible, not checked. While bFirst71418 is
    // off the result is 0, so the empty stars still show.
    CGUIRadioButton* r = d.GetRadioButton(71446);
    if (!r || !r->GetVisible()) return -1;
    return v.bFirst71418 ? v.nStars71446 : 0;
}

void DrawStars(CGUIStatic& s, const StaticOrigin& o) {
    jSprite* stars = g_GuildEventValues.pStars;
    // Frame 0 is the empty star and frame 1 the filled one, so a sprite with fewer than two frames
    // cannot draw the row.
    if (!stars || stars->GetFrameCount() < 2) return;
    const int filled = FilledStars(*s.m_pDialog);
    if (filled < 0) return;
    int x = o.x + 1;
    for (int k = 0; k < 6; ++k) {
        // A count of 2 gives frames 1, 1, 0, 0, 0, 0; a count above 6 simply fills all six.
        jSpriteFrame* f = stars->GetFrame(k < filled ? 1 : 0);
        if (!f) return;
        f->Draw(x, o.y);
        RECT r{};
        f->GetSizeRect(&r);
        // Steps by the width of the star just drawn plus one pixel, so the two frames may differ
        // in width. With stars 14 wide and the origin at 100 they start at 101, 116, 131 and so
        // on.
        x += RectWidth(r) + 1;
    }
}

void DrawResultLine(CGUIStatic& s, const StaticOrigin& o) {
    SelectFontSlot(0);
    int dx = 0;
    // The window state only shifts the line sideways; a state outside 0 to 3 draws nothing.
    switch (g_nGuildWindowState) {
    case 0: dx = 0; break;
    case 1: dx = -70; break;
    case 2:
    case 3: dx = 15; break;
    default: return;
    }
    g_pFontManager->DrawText(o.x + dx, o.y + 50, s.m_szText, kStylePlain, 1.0f, kPale, 255, kOutline);
}

// The name cut to `width` pixels with "..." after it when it is wider.
std::u16string FittedName(const std::u16string& name, int width) {
    // Measured in the current font, so the font used for drawing must be selected before the call.
    if (g_pFontManager->GetTextWidth(name.c_str()) <= width) return name;
    std::u16string cut = name;
    while (!cut.empty() && g_pFontManager->GetTextWidth((cut + u"...").c_str()) > width) cut.pop_back();
    // Characters go from the end until the rest and the dots fit together. With letters 8 wide,
    // dots 12 in all and a limit of 70, ten letters are cut to seven (56 + 12 = 68). When the dots
    // alone are too wide, they are still returned.
    return cut + u"...";
}

void DrawProfileCard(CGUIStatic& s, const StaticOrigin& o) {
    // A dialog narrower than 666 pixels shows no card.
    if (s.m_pDialog->m_width < kCardMinWidth) return;
    // Selected before anything else because FittedName below measures with it.
    SelectFontSlot(0);
    const ProfileCard& c = g_ProfileCard;
    const int x = o.x + 79;
    // The number is stored from zero, so 0 is shown as 1. Widening it before adding lets 255
    // become 256 instead of wrapping to 0.
    Centred(x, o.y, FormatSafe(u"%d", {int64_t{c.byNumber} + 1}).c_str(), kWhiteText);
    const std::string narrow = Terminated(c.szName);
    char16_t wide[80] = {};
    AnsiToWide(wide, narrow.c_str(), g_nCodePage, 80);
    // Ends the text whatever the conversion wrote, since FittedName reads up to a terminator.
    wide[79] = 0;
    Centred(x, o.y + 21, FittedName(wide, kCardNameWidth).c_str(), kWhiteText);
    const std::string second = Terminated(c.szSecond);
    // The second text is handed over as narrow characters, unlike the name, which has to be wide
    // for FittedName.
    g_pFontManager->DrawTextA(x, o.y + 44, second.c_str(), kStyleCentred, 1.0f, kWhiteText, 255, kOutline);
    const std::u16string last = FormatSafe(u"%d%s", {int64_t{c.bySecondNumber}, std::u16string(TextOf(1140334))});
    Centred(x, o.y + 65, last.c_str(), kWhiteText);
}

void DrawInputHint(CGUIStatic& s, const StaticOrigin& o) {
    CGUIIMEEditBox* e = s.m_pDialog->GetIMEEditBox(71493);
    // The hint gives way as soon as the edit box has the focus or holds any text.
    if (!e || e->m_bHasFocus || e->m_Buffer.GetLength() > 0) return;
    if (jSprite* white = GetGUISprite(kWhiteSprite)) white->DrawStretch(0, o.x, o.y, 119, 16, 1, kHint);
}

void DrawOwnName(const StaticOrigin& o) {
    if (!g_MyInfoState.m_bLoaded) return;
    SelectFontSlot(1);
    char16_t name[41] = {};
    // Copies the whole source array by its own size. The local array must stay at least one
    // element longer than m_szName, because the zeroed tail is what ends a name that fills its
    // array.
    std::memcpy(name, g_MyInfoState.m_szName, sizeof g_MyInfoState.m_szName);
    g_pFontManager->DrawText(o.x, o.y - 2, name, kStyleOutlined, 0.66f, kWhiteText, 255, kOutline);
    SelectFontSlot(0);
}

void DrawGroupedNumber(CGUIStatic& s, const StaticOrigin& o) {
    SelectFontSlot(0);
    // The static's own text carries the number: "1234567" is drawn as 1,234,567, centred 20 pixels
    // left of the origin. Zero and negative values draw nothing.
    const int n = plat::Wtoi(s.m_szText);
    if (n <= 0) return;
    char16_t text[32] = {};
    FormatThousands(n, text);
    Centred(o.x - 20, o.y, text, kWhiteText, kStyleCentredOutlined);
}

// The bar is placed from dialog 73001 and the caption from the static, so the caption is drawn
// even when the dialog, the sprite or a positive length is missing.
void DrawDonationBar(CGUIStatic& s, const StaticOrigin& o) {
    CGUIDialog* d = FindGameDialog(73001);
    jSprite* bar = GetGUISprite(kDonateBarSprite);
    const int w = TruncToInt32(g_GuildEventValues.fGaugeLength73001);
    if (d && bar && w > 0) bar->DrawStretch(0, d->m_x + 237, d->m_y + 480, w, 18, 1, kWhiteText);
    SelectFontSlot(6);
    Centred(o.x, o.y, s.m_szText, kWhiteText, kStyleCentredOutlined);
}

void DrawFilledBar(CGUIStatic& s, const StaticOrigin& o) {
    int half = 0;
    if (s.m_pSprite && s.m_pSprite->GetFrameCount() > 0) {
        // The fill is a share of the control's width: 0.25 of 200 pixels gives a bar 50 wide. A
        // width of 0 or less skips the bar but not the caption.
        const int w = TruncToInt32(s.m_width * static_cast<double>(g_GuildEventValues.fFill73001));
        if (s.m_nButtonState >= 0 && s.m_nButtonState < s.m_pSprite->GetFrameCount() && w > 0)
            s.m_pSprite->DrawStretch(s.m_nButtonState, o.x, o.y, w, s.m_height, 1, kWhiteText);
        RECT r{};
        // Half of the width of frame 0, not of the filled part, so the caption keeps its place
        // while the bar grows. Without a usable frame it stays 0 and the caption is centred on the
        // origin.
        if (jSpriteFrame* f = s.m_pSprite->GetFrame(0); f && f->GetSizeRect(&r)) half = RectWidth(r) / 2;
    }
    SelectFontSlot(4);
    g_pFontManager->DrawTextEx(o.x + half, o.y + 2, 180.0f, 15.0f, s.m_szText, kStyleCentredOutlined, 1.0f,
                               kWhiteText, true, false, false);
}

}  // namespace event_cards

// Hands each id to its drawing with the origin already resolved, so the helpers can use
// s.m_pDialog without checking it.
void DrawGuildEventStatic(CGUIStatic& s) {
    using namespace event_cards;
    StaticOrigin o;
    if (!GetStaticOrigin(s, o)) return;
    // This id and the next two draw only sprites and are handled before the font manager check, so
    // they appear without one.
    if (s.m_nID == 71500) {
        if (jSprite* room = GetGUISprite(kChatRoomSprite); room && room->GetFrameCount() > 1) room->Draw(1, o.x, o.y);
        return;
    }
    if (s.m_nID == 71466) return DrawStars(s, o);
    if (s.m_nID == 71505) return DrawInputHint(s, o);
    // Every case below queues text and uses g_pFontManager unchecked; a new text drawing belongs
    // after this line.
    if (!g_pFontManager) return;
    switch (s.m_nID) {
    case 71329: DrawHelpBox(); return;
    case 71351: DrawComparedName(o); return;
    case 71465: DrawSearchNote(s, o); return;
    case 71478: DrawResultLine(s, o); return;
    case 71502: DrawProfileCard(s, o); return;
    case 71547: DrawOwnName(o); return;
    case 71635: DrawGroupedNumber(s, o); return;
    case 73921: DrawDonationBar(s, o); return;
    case 73938: DrawFilledBar(s, o); return;
    default: return;
    }
}
