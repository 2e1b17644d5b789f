// Drawing of one dialog: its font, the background frame, the visible controls in array order,
// one flush of the texts they queued, and the windows that draw in their own way (by id).
#include "core/ScreenSize.h"
#include "media/text/FontSlots.h"
#include "core/FrameCounter.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiGameHooks.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "gui/GuiEvents.h"

namespace {
// Draws a visible dialog by looking its id up in two tables: kRoutineRows for windows with a
// routine of their own, then kDrawRows for those described by data, with a plain background and
// all visible controls as the fallback. Both kinds of row end up in the same background and
// control methods, and vary mainly in what is drawn before, after or not at all. OnRender
// surrounds this with the font choice, which is shared state, and a text flush. Some routines also
// move their window to follow another one.
constexpr uint32_t kDim = 0x7F000000u;
constexpr uint32_t kDialogWhite = 0xFFFFFFFFu;

// Each id here must also stand in kFontReset, or slot 2 would stay selected for whatever is drawn
// next. A dialog in neither font list uses the slot that is current.
constexpr int kFontSlot2[] = {11000, 12000, 14000, 14500, 15200, 18000, 18600, 23000, 24000, 28000, 33000, 38000};
constexpr int kDialogFontSlot1[] = {10000, 14461, 15335, 16000, 18500, 24100, 25000, 27000, 31000, 40000, 50005, 50201,
                              71542};
constexpr int kFontReset[] = {10000, 11000, 12000, 14000, 14461, 14500, 15200, 15335, 16000, 18000,
                              18400, 18500, 18600, 23000, 24000, 24100, 25000, 27000, 28000, 31000,
                              33000, 38000, 40000, 50005, 50201, 50512, 71542};

template <size_t N>
bool Listed(int id, const int (&ids)[N]) {
    for (int v : ids)
        if (v == id) return true;
    return false;
}

// Alpha tints white with the dialog's m_cAlpha, White is the same at full alpha, Fixed takes the
// row's colour, and Opaque calls Draw without any colour.
enum class Bg { Alpha, Opaque, White, Fixed };

// A window drawn from the common pieces: dim, first controls, background, the rest, last controls.
struct DrawRow {
    int id;
    bool dim;
    Bg bg;
    uint32_t colour;  // Bg::Fixed only
    int first[2];
    int last[5];
    int skip[3];  // skipped without being drawn again
    void (*after)(CGUIDialog&);
};

void DrawById(CGUIDialog& d, int id) {
    // m_bVisible is not tested here, unlike in RenderControls, so a control named in first or last
    // has Render called even when hidden.
    if (CGUIControl* c = d.FindControl(id)) c->Render();
}

// Window 70891 sits 373 pixels below the window-mode panel, 800018 to the right of it.
void FollowPanel(CGUIDialog& d, int dx, int dy) {
    CGUIDialog* panel = FindGameDialog(800000);
    // Without the panel the window keeps its place; with it, the position is overwritten on every
    // draw, so a drag of the window does not last.
    if (!panel) return;
    d.m_x = panel->m_x + dx;
    d.m_y = panel->m_y + dy;
    d.UpdateBoundingBox();
    d.UpdateRects();
}

void Highlight71504(CGUIDialog& d) {
    CGUIControl* b = d.FindControl(71504);
    if (!b || !b->m_bVisible || !b->m_pSprite) return;
    // Three pictures of 10 frames each, while the blink runs on its own cycle of 40. At count 47
    // the phase is 17, picture 1, and 47 % 40 = 7 draws it; at 65 the phase is 5, but 65 % 40 = 25
    // leaves it out during an alert.
    const int phase = g_nFrameCount % 30;
    const int frame = phase < 10 ? 0 : (phase < 20 ? 1 : 2);
    const bool alert = g_GuiGameHooks.minimapAlert && g_GuiGameHooks.minimapAlert();
    if (alert && g_nFrameCount % 40 >= 20) return;  // blinking: absent for 20 of every 40 frames
    b->m_pSprite->DrawEx(frame, d.m_x + b->m_x, d.m_y + b->m_y, 1, 1.0f, 0.0f, alert ? 0xFFFAFA00u : kDialogWhite, 0, 0);
}

// The appearance window's preview figure stands 110 pixels right of and 300 below its corner.
void PreviewFigure71605(CGUIDialog& d) {
    if (g_GuiGameHooks.drawAppearancePreview) g_GuiGameHooks.drawAppearancePreview(d.m_x + 110, d.m_y + 300);
}

const DrawRow kDrawRows[] = {
    {10000, false, Bg::Opaque, 0, {10030}, {}, {10030}, nullptr},
    {11000, false, Bg::Opaque, 0, {11058}, {}, {11006, 11058, 11072}, nullptr},
    {15302, false, Bg::Opaque, 0, {}, {15333}, {}, nullptr},
    {16053, false, Bg::Fixed, 0xB4FFFFFFu, {}, {}, {}, nullptr},
    {18020, false, Bg::Opaque, 0, {}, {18021}, {}, nullptr},
    {18044, false, Bg::Opaque, 0, {}, {}, {18044}, nullptr},
    {18669, false, Bg::Opaque, 0, {}, {18670}, {}, nullptr},
    {24100, false, Bg::White, 0, {}, {}, {}, nullptr},
    {28000, false, Bg::Opaque, 0, {28003}, {}, {28003, 71504}, Highlight71504},
    {30032, false, Bg::White, 0, {}, {}, {}, nullptr},
    {37899, false, Bg::White, 0, {}, {}, {}, nullptr},
    {70000, false, Bg::Alpha, 0, {}, {70035}, {}, nullptr},
    {70100, false, Bg::Alpha, 0, {}, {70036}, {}, nullptr},
    {71654, false, Bg::Alpha, 0, {}, {}, {70035}, nullptr},
    {70692, true, Bg::Opaque, 0, {}, {70699, 70700}, {}, nullptr},
    {70712, true, Bg::Opaque, 0, {}, {70724, 70726, 70728, 70730, 70732}, {}, nullptr},
    {70755, false, Bg::Opaque, 0, {}, {70760}, {}, nullptr},
    {70773, true, Bg::Opaque, 0, {}, {70779}, {}, nullptr},
    {70811, false, Bg::Fixed, 0xB4FFFFFFu, {}, {}, {}, nullptr},
    {70978, false, Bg::White, 0, {}, {}, {}, nullptr},
    {71018, false, Bg::White, 0, {}, {}, {}, nullptr},
    {71490, false, Bg::Opaque, 0, {}, {71491}, {}, nullptr},
    {71542, false, Bg::Opaque, 0, {71500}, {}, {71500}, nullptr},
    {71605, false, Bg::Opaque, 0, {}, {}, {}, PreviewFigure71605},
    {71642, false, Bg::White, 0, {}, {}, {}, nullptr},
    {71668, false, Bg::White, 0, {}, {}, {}, nullptr},
    {800000, false, Bg::Opaque, 0, {}, {}, {}, nullptr},
};

// Windows whose drawing moves them first.
void Render70891(CGUIDialog& d) {
    // The move comes first so that background and controls appear at the new place in the same
    // frame.
    FollowPanel(d, 0, 373);
    d.DrawBackgroundOpaque();
    d.RenderControls();
}
void Render800018(CGUIDialog& d) {
    CGUIDialog* panel = FindGameDialog(800000);
    FollowPanel(d, panel ? panel->m_width : 0, 0);
    d.DrawBackgroundOpaque();
    d.RenderControls();
}
void Render71070(CGUIDialog& d) {
    d.DrawBackground(kDialogWhite);
    if (CGUIDialog* anchor = FindGameDialog(70575)) {
        d.m_x = anchor->m_x + 422;
        d.m_y = anchor->m_y;
        d.UpdateBoundingBox();
    }
    d.RenderControls();
}
// The inventory twin: its fixed pictures of the inventory sprite around static 100024.
void Render100001(CGUIDialog& d) {
    d.DrawBackgroundOpaque();
    // Frame 8 goes under control 100024 at about 30 percent alpha (0x4D of 255) and frame 6 over
    // it. The control is then skipped below, since a second drawing would cover frame 6.
    if (jSprite* s = d.m_pBackgroundSprite) s->DrawEx(8, d.m_x + 28, d.m_y + 165, 1, 1.0f, 0.0f, 0x4DFFFFFFu, 0, 0);
    DrawById(d, 100024);
    if (jSprite* s = d.m_pBackgroundSprite) s->Draw(6, d.m_x + 93, d.m_y + 26);
    static constexpr int kSkip[] = {100024};
    d.RenderControls(kSkip, 1);
}
// The soul skills: their controls need the local player, which the stage brings.
void Render18029(CGUIDialog& d) {
    d.DrawBackgroundOpaque();
    if (g_GuiGameHooks.drawSoulPanelOverlay) g_GuiGameHooks.drawSoulPanelOverlay();
}
struct RoutineRow {
    int id;
    void (*render)(CGUIDialog&);
};
const RoutineRow kRoutineRows[] = {{70891, Render70891}, {800018, Render800018}, {71070, Render71070},
                                   {100001, Render100001}, {18029, Render18029}};

void RenderRow(CGUIDialog& d, const DrawRow& r) {
    // Half-transparent black over the whole screen, drawn before any part of the window so that
    // only what is already there gets darker.
    if (r.dim && g_sprFill.GetFrameCount() > 0)
        g_sprFill.DrawStretch(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 1, kDim);
    for (int id : r.first)
        if (id) DrawById(d, id);
    switch (r.bg) {
    case Bg::Alpha: d.DrawBackground((static_cast<uint32_t>(d.m_cAlpha) << 24) | 0xFFFFFFu); break;
    case Bg::Opaque: d.DrawBackgroundOpaque(); break;
    case Bg::White: d.DrawBackground(kDialogWhite); break;
    case Bg::Fixed: d.DrawBackground(r.colour); break;
    }
    // Holds 2 + 5 + 3 ids, the full size of the three arrays in DrawRow; it has to grow with them.
    int skip[10];
    int n = 0;
    for (int id : r.first)
        if (id) skip[n++] = id;
    for (int id : r.last)
        if (id) skip[n++] = id;
    for (int id : r.skip)
        if (id) skip[n++] = id;
    d.RenderControls(skip, n);
    for (int id : r.last)
        if (id) DrawById(d, id);
    if (r.after) r.after(d);
}
}  // namespace

void CGUIDialog::DrawBackground(uint32_t colour) {
    // A dialog without a background sprite draws nothing here and still shows its controls.
    if (m_pBackgroundSprite) m_pBackgroundSprite->DrawEx(m_nBackgroundFrame, m_x, m_y, 1, 1.0f, 0.0f, colour, 0, 0);
}
void CGUIDialog::DrawBackgroundOpaque() {
    if (m_pBackgroundSprite) m_pBackgroundSprite->Draw(m_nBackgroundFrame, m_x, m_y);
}

// Only skipCount bounds the list. A 0 inside it would match controls whose id is 0, so RenderRow
// copies just the nonzero entries.
void CGUIDialog::RenderControls(const int* skip, int skipCount) {
    for (int i = 0; i < m_Controls.GetSize(); ++i) {
        CGUIControl* c = m_Controls[i];
        if (!c || !c->m_bVisible) continue;
        bool skipped = false;
        for (int k = 0; k < skipCount && !skipped; ++k) skipped = skip[k] == c->m_nID;
        if (!skipped) c->Render();
    }
}

void CGUIDialog::OnRender() {
    if (!m_bVisible) return;
    if (Listed(m_nID, kFontSlot2)) SelectGuiFontSlot(2);
    else if (Listed(m_nID, kDialogFontSlot1)) SelectGuiFontSlot(1);

    bool drawn = false;
    for (const RoutineRow& r : kRoutineRows) {
        // A routine takes precedence: once one has run, the drawn flag makes the loop over
        // kDrawRows pass over every row.
        if (r.id != m_nID) continue;
        r.render(*this);
        drawn = true;
        break;
    }
    for (const DrawRow& r : kDrawRows) {
        if (drawn || r.id != m_nID) continue;
        RenderRow(*this, r);
        drawn = true;
    }
    if (!drawn) {
        // The alpha goes into the top byte: m_cAlpha 128 gives 0x80FFFFFF.
        DrawBackground((static_cast<uint32_t>(m_cAlpha) << 24) | 0xFFFFFFu);
        RenderControls();
    }
    // Flushing once per dialog, after its last control, puts its texts above its own pictures but
    // below dialogs drawn later.
    if (g_pFontManager) g_pFontManager->Flush();
    // Comes after the flush, so the dialog's own slot is still selected while its texts are drawn.
    if (Listed(m_nID, kFontReset)) SelectGuiFontSlot(1);
}
