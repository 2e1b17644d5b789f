/*
 * Draws the texts of one dialog in a layout chosen by the active window mode.
 * DrawInteractionWindowText first decides whether the static belongs to it, then turns the mode
 * into a group and finds the row for that group and static id in kRows. Groups P and R each
 * replace one text with a computed one, and group O adds a help box after its row. A static with
 * neither a row nor a computed text draws nothing but still counts as handled.
 */
#include "ui/StaticRenderWindowTexts.h"

#include "core/MousePosition.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "tables/StringTbl.h"
#include "ui/GuiUtilities.h"
#include "ui/ItemUseState.h"

namespace window_texts {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u;
constexpr uint32_t kCentred = kTextDraw | kTextCentre, kCentredOutlined = kTextDraw | kTextCentre | kTextOutline;

// The modes that lay the window's texts out alike.
enum Group : char { kNone = 0, A = 'A', B, C, D, E, F, H = 'H', I, K = 'K', L, M, N, O, P, Q, R };
struct ModeGroup {
    int mode;
    Group group;
};
// GroupOf scans this from the start, so order matters only if a mode were listed twice, when the
// first entry would win. A mode without an entry, such as 500034, gets kNone and matches no row.
constexpr ModeGroup kModeGroups[] = {
    {500001, A}, {500025, A}, {500026, A}, {500028, A}, {500029, A}, {500030, A}, {500031, A}, {500032, A},
    {500033, A}, {500035, A}, {500036, A}, {500037, A}, {500038, A}, {500051, A}, {500059, A}, {500060, A},
    {500063, A}, {500064, A}, {500066, A}, {500073, A}, {500003, B}, {500018, B}, {500019, B}, {500023, B},
    {500045, B}, {500046, B}, {500047, B}, {500052, B}, {500053, B}, {500054, B}, {500055, B}, {500056, B},
    {500070, B}, {500022, B}, {500004, C}, {500017, C}, {500020, C}, {500024, C}, {500039, C}, {500041, C},
    {500042, C}, {500048, C}, {500049, C}, {500050, C}, {500058, C}, {500067, C}, {500068, C}, {500071, C},
    {500074, C}, {500075, C}, {500076, C}, {500077, C}, {500079, C}, {500080, C}, {500081, C}, {500082, C},
    {500083, C}, {500084, C}, {500085, C}, {500086, C}, {500005, D}, {500006, D}, {500007, D}, {500009, E},
    {500010, E}, {500011, E}, {500012, E}, {500057, E}, {500061, E}, {500027, E}, {500008, F},
    {500078, F}, {500044, O}, {500013, H}, {500014, I}, {500021, I}, {500016, I}, {500015, L}, {500040, M}, {500043, N},
    {500069, P}, {500072, Q}, {500002, R},
};

// How one text of a group is drawn: wrapped at `width` with rows `line` apart, or (width 0)
// on one line; `redWhenIncomplete` marks the text that turns red while the middle slot waits.
struct TextRow {
    Group group;
    // `dy` is added to the static's top edge, so a negative value lifts the text: group H draws
    // 800011 15 pixels higher.
    int id, dy, width, line;
    float scale;
    uint32_t style;
    bool redWhenIncomplete;
};
// Rows are matched on group and id together and the first match is drawn, so a second row for the
// same pair would never be reached. P has no row for 800010 and R none for 800013, because those
// two texts are computed.
constexpr TextRow kRows[] = {
    {A, 800009, 2, 220, 14, 1.0f, kCentred, false},
    {B, 800009, 2, 220, 14, 1.0f, kCentred, false},
    {B, 800013, 0, 190, 16, 1.0f, kCentred, false},
    {C, 800009, 3, 220, 14, 0.9f, kCentred, false},
    {C, 800013, 0, 190, 16, 1.0f, kCentred, false},
    {D, 800009, 5, 220, 14, 1.0f, kCentred, false},
    {D, 800010, 5, 220, 14, 1.0f, kCentred, false},
    {E, 800009, 5, 220, 14, 1.0f, kCentred, false},
    {E, 800010, 5, 220, 14, 1.0f, kCentred, false},
    {E, 800013, 0, 190, 16, 1.0f, kCentred, false},
    {F, 800009, 5, 220, 14, 1.0f, kCentred, false},
    {F, 800010, 5, 220, 14, 1.0f, kCentred, false},
    {F, 800013, 0, 220, 16, 1.0f, kCentred, false},
    {H, 800009, 5, 220, 14, 1.0f, kCentred, false},
    {H, 800010, 5, 220, 14, 1.0f, kCentred, false},
    {H, 800011, -15, 220, 14, 1.0f, kCentred, false},
    {H, 800013, 3, 220, 16, 1.0f, kCentred, false},
    {I, 800009, 2, 0, 0, 1.0f, kCentred, false},
    {I, 800013, 0, 0, 0, 1.0f, kCentredOutlined, false},
    {L, 800009, 0, 220, 14, 1.0f, kCentred, false},
    {L, 800010, 0, 220, 14, 1.0f, kCentred, true},
    {L, 800011, 0, 220, 14, 1.0f, kCentred, false},
    {M, 800009, 0, 220, 14, 1.0f, kCentred, false},
    {M, 800013, 0, 220, 16, 1.0f, kCentred, false},
    {N, 800009, 0, 220, 14, 1.0f, kCentred, false},
    {N, 800010, 0, 220, 14, 1.0f, kCentred, false},
    {N, 800011, 0, 220, 14, 1.0f, kCentred, false},
    {N, 800012, 0, 220, 14, 1.0f, kCentred, false},
    {N, 800013, 0, 220, 14, 1.0f, kCentred, false},
    {P, 800009, 2, 220, 14, 1.0f, kCentred, false},
    {P, 800013, 0, 250, 16, 1.0f, kCentred, false},
    {Q, 800009, 2, 220, 14, 1.0f, kCentred, false},
    {Q, 800013, 0, 220, 16, 1.0f, kCentred, false},
    {O, 800009, 5, 220, 14, 1.0f, kCentred, false},
    {O, 800010, 5, 220, 14, 1.0f, kCentred, false},
    {O, 800013, 0, 190, 16, 1.0f, kCentred, false},
    {R, 800009, 2, 220, 14, 1.0f, kCentred, false},
};

// The GUI sprite, and the frame within it, that WindowTextTotal draws below its text.
enum : int { kSlotDialogNumber = 512, kResultFrame = 8 };

Group GroupOf(int mode) {
    for (const ModeGroup& m : kModeGroups)
        if (m.mode == mode) return m.group;
    return kNone;
}

bool Filled(CGUIDialog& d, int slotId) {
    // A slot the dialog does not have counts as empty, just like one whose source index is -1.
    const CGUISlot* s = d.GetSlot(slotId);
    return s && s->m_nSourceIndex > -1;
}

// One text of a group's layout, red in the transfer window while its middle slot waits.
void WindowTextRow(CGUIStatic& s, Group group, int ox, int oy) {
    // Dereferenced without a test, because DrawInteractionWindowText has already returned for a
    // static without a dialog.
    CGUIDialog& d = *s.m_pDialog;
    for (const TextRow& r : kRows) {
        if (r.group != group || r.id != s.m_nID) continue;
        uint32_t colour = kWhite;
        // Both outer slots must be filled and the middle one empty. With only 800001 filled the
        // text stays white; filling 800003 as well turns it red until 800002 is filled.
        if (r.redWhenIncomplete && Filled(d, 800001) && Filled(d, 800003) && !Filled(d, 800002)) colour = kRed;
        if (r.width == 0)
            g_pFontManager->DrawText(ox, oy + r.dy, s.m_szText, r.style, r.scale, colour, 255, 0xFF000000u);
        else
            g_pFontManager->DrawTextEx(ox, oy + r.dy, static_cast<float>(r.width), static_cast<float>(r.line),
                                       s.m_szText, r.style, r.scale, colour, true, false, false);
        return;
    }
}

void WindowTextWrapped(const char16_t* text, int x, int y, float width, float line) {
    g_pFontManager->DrawTextEx(x, y, width, line, text, kCentred, 1.0f, kWhite, true, false, false);
}

// Mode 500069: the running total against the limit of 500, then the gauge frame.
void WindowTextTotal(CGUIDialog& d, int ox, int oy) {
    char16_t text[256];
    // The total comes first and the limit second, the order in which the table text receives them.
    // The count passed below must match the array's size.
    const int args[2] = {g_nExchangeTotal, 500};
    FormatWithInts(text, 256, GetStringText(1140376), args, 2);
    WindowTextWrapped(text, ox, oy, 220.0f, 14.0f);
    // Placed from the dialog's corner and not from the static, so moving the static leaves the
    // frame where it is. Without the sprite the total is still shown.
    if (jSprite* frame = GetGUISprite(kSlotDialogNumber)) frame->Draw(kResultFrame, d.m_x + 20, d.m_y + 159);
}

// Mode 500002: the exchange state's line, the price filled in once a stack is priced.
void WindowTextState(int ox, int oy) {
    // Zeroed so that a state outside 0 to 3 draws an empty string and not whatever the stack held.
    char16_t text[256] = {};
    switch (g_nExchangeState) {
    case 0: CGUIStatic::CopyCut(text, 256, GetStringText(1010016)); break;
    case 1: CGUIStatic::CopyCut(text, 256, GetStringText(1010017)); break;
    // The braces give `args` its own scope; without them the jump to case 3 would cross its
    // initialisation, which C++ rejects.
    case 2: {
        const int args[1] = {g_nExchangeCost};
        FormatWithInts(text, 256, GetStringText(1072001), args, 1);
        break;
    }
    case 3: CGUIStatic::CopyCut(text, 256, GetStringText(1010018)); break;
    default: break;
    }
    WindowTextWrapped(text, ox, oy, 250.0f, 16.0f);
}

// Mode 500044: the help box of the rectangle under the mouse (left and top edges inside).
void WindowTextHelp(CGUIDialog& d) {
    g_pFontManager->Flush();
    struct Help {
        int left, right, text;
    };
    // Left and right are offsets from the dialog's left edge, while both rectangles share the same
    // top and bottom.
    for (const Help& h : {Help{19, 106, 1074408}, Help{149, 236, 1074409}}) {
        const int x0 = d.m_x + h.left, x1 = d.m_x + h.right, y0 = d.m_y + 168, y1 = d.m_y + 190;
        // Right and bottom edges are outside. With the dialog at x 100 the rectangles cover 119 to
        // 205 and 249 to 335, so they never overlap and at most one box is drawn per call.
        if (g_nMouseX < x0 || g_nMouseX >= x1 || g_nMouseY < y0 || g_nMouseY >= y1) continue;
        g_pFontManager->AddBoxText(GetStringText(h.text), 0x10000u, 1.0f, kWhite, false);
        g_pFontManager->DrawTextBox(g_nMouseX, g_nMouseY + 50, false, false, false);
        // Selects slot 0 again once the box is drawn, the slot this window's texts are drawn with.
        SelectFontSlot(0);
    }
}

}  // namespace window_texts

bool DrawInteractionWindowText(CGUIStatic& s) {
    using namespace window_texts;
    CGUIDialog* d = s.m_pDialog;
    if (!d || d->m_nID != 800000 || s.m_nID < 800008 || s.m_nID > 800013) return false;
    // From here on the static belongs to this window, so the answer is true even when nothing can
    // be drawn.
    if (!g_pFontManager) return true;
    SelectFontSlot(0);
    // The static's position is relative to its dialog, so the sum gives the point to draw at.
    const int ox = d->m_x + s.m_x, oy = d->m_y + s.m_y;
    // Handled before the mode is read, so this text looks the same in every mode; it also lacks
    // the centring style of the others.
    if (s.m_nID == 800008) {
        g_pFontManager->DrawTextEx(ox, oy + 2, 220.0f, 14.0f, s.m_szText, kTextDraw, 1.0f, kWhite, true, false, false);
        return true;
    }
    const int mode = GetActiveWindowMode();
    // Every entry of kModeGroups lies within this range, so leaving early only saves a search that
    // would end in kNone.
    if (mode < 500001 || mode > 500086) return true;
    const Group group = GroupOf(mode);
    // Only this one static of group P is computed; its 800009 and 800013 still come from kRows.
    if (group == P && s.m_nID == 800010) WindowTextTotal(*d, ox, oy);
    else if (group == R && s.m_nID == 800013) WindowTextState(ox, oy);
    else WindowTextRow(s, group, ox, oy);
    // Runs after the row, and also for a static of group O that has no row of its own.
    if (group == O) WindowTextHelp(*d);
    return true;
}
