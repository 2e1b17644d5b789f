/*
 * Draws the texts 800008-800013 of dialog 800000, whose layout depends on the active window mode.
 * DrawInteractionWindowText turns the mode into a group letter through kModeGroups, then looks in
 * kRows for the row of that group and control id and draws the static's text by it. Control 800008
 * uses neither table, since it looks the same in every mode. A new mode that suits an existing
 * layout needs just an entry in kModeGroups.
 */
#include "ui/InteractionWindowTexts.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "ui/GuiUtilities.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u;
constexpr uint32_t kCentred = kTextDraw | kTextCentre, kCentredOutlined = kTextDraw | kTextCentre | kTextOutline;

// The modes that lay the window's texts out alike.
enum Group : char { kNone = 0, A = 'A', B, C, D, E, F, H = 'H', I, K = 'K', L, M, N, O, P, Q, R };
struct ModeGroup {
    int mode;
    Group group;
};
// Searched from the front, so the first entry of a mode counts; each mode stands here once. The
// order of the entries has no other meaning.
constexpr ModeGroup kModeGroups[] = {
    {500001, A}, {500025, A}, {500026, A}, {500028, A}, {500029, A}, {500030, A}, {500031, A}, {500032, A},
    {500033, A}, {500035, A}, {500036, A}, {500037, A}, {500038, A}, {500051, A}, {500059, A}, {500060, A},
    {500063, A}, {500064, A}, {500066, A}, {500073, A}, {500003, B}, {500018, B}, {500019, B}, {500023, B},
    {500045, B}, {500046, B}, {500047, B}, {500052, B}, {500053, B}, {500054, B}, {500055, B}, {500056, B},
    {500070, B}, {500022, B}, {500004, C}, {500017, C}, {500020, C}, {500024, C}, {500039, C}, {500041, C},
    {500042, C}, {500048, C}, {500049, C}, {500050, C}, {500058, C}, {500067, C}, {500068, C}, {500071, C},
    {500074, C}, {500075, C}, {500076, C}, {500077, C}, {500079, C}, {500080, C}, {500081, C}, {500082, C},
    {500083, C}, {500084, C}, {500085, C}, {500086, C}, {500005, D}, {500006, D}, {500007, D}, {500009, E},
    {500010, E}, {500011, E}, {500012, E}, {500057, E}, {500061, E}, {500027, E}, {500044, E}, {500008, F},
    {500078, F}, {500013, H}, {500014, I}, {500021, I}, {500016, I}, {500015, L}, {500040, M}, {500043, N},
    {500069, P}, {500072, Q}, {500002, R},
};

// How one text of a group is drawn: wrapped at `width` with rows `line` apart, or (width 0)
// on one line; `redWhenIncomplete` marks the text that turns red while the middle slot waits.
struct TextRow {
    Group group;
    // `id` is the static's control id and `dy` moves the text down from the control's own top; a
    // negative value raises it, as -15 does for 800011 in group H.
    int id, dy, width, line;
    float scale;
    uint32_t style;
    bool redWhenIncomplete;
};
// A group and id without a row here leave that text undrawn: group A has a row for 800009 alone,
// so 800010-800013 stay blank in its modes. Keep one row per pair, since drawing stops at the
// first match.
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
    {R, 800009, 2, 220, 14, 1.0f, kCentred, false},
};

// An unlisted mode gives kNone, which no row carries, so 800009-800013 are then not drawn.
Group GroupOf(int mode) {
    for (const ModeGroup& m : kModeGroups)
        if (m.mode == mode) return m.group;
    return kNone;
}

// A source index of 0 is a filled slot; -1 or a missing slot control counts as empty.
bool Filled(CGUIDialog& d, int slotId) {
    const CGUISlot* s = d.GetSlot(slotId);
    return s && s->m_nSourceIndex > -1;
}

}  // namespace

// True means the control belongs to this window and has been dealt with, even when nothing was
// drawn; false means it is some other control.
bool DrawInteractionWindowText(CGUIStatic& s) {
    CGUIDialog* d = s.m_pDialog;
    if (!d || d->m_nID != 800000 || s.m_nID < 800008 || s.m_nID > 800013) return false;
    if (!g_pFontManager) return true;
    SelectFontSlot(0);
    // A control's position is relative to its dialog, so both are added to get screen coordinates.
    const int ox = d->m_x + s.m_x, oy = d->m_y + s.m_y;
    if (s.m_nID == 800008) {
        g_pFontManager->DrawTextEx(ox, oy + 2, 220.0f, 14.0f, s.m_szText, kTextDraw, 1.0f, kWhite, true, false, false);
        return true;
    }
    const Group group = GroupOf(GetActiveWindowMode());
    for (const TextRow& r : kRows) {
        if (r.group != group || r.id != s.m_nID) continue;
        uint32_t colour = kWhite;
        // Both outer slots must be filled and the middle one empty: with 800001 and 800003 filled
        // and 800002 empty the text is red, with 800001 alone filled it stays white.
        if (r.redWhenIncomplete && Filled(*d, 800001) && Filled(*d, 800003) && !Filled(*d, 800002)) colour = kRed;
        // Width 0 marks a row without a wrapping box, as in group I, and selects the single-line
        // call; its `line` value is then not used.
        if (r.width == 0)
            g_pFontManager->DrawText(ox, oy + r.dy, s.m_szText, r.style, r.scale, colour, 255, 0xFF000000u);
        else
            g_pFontManager->DrawTextEx(ox, oy + r.dy, static_cast<float>(r.width), static_cast<float>(r.line),
                                       s.m_szText, r.style, r.scale, colour, true, false, false);
        break;
    }
    return true;
}
