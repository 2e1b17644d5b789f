// The small HUD icons beside the minimap and in the top HUD: each grows by 0.1 a frame while
// the mouse rests on it and shrinks back after, and shows a titled tooltip box at the mouse.
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

// The event timer the two timer tooltips count down, shared by both.
float g_fHudEventTimer = 120000.0f;
// The whole-number copy of the float above. The float keeps the fractions that a step of 1.4 would
// otherwise lose.
int g_nHudEventTimer = 120000;

namespace {

constexpr uint32_t kTipTitle = 0xFFA5FB29, kTipBlue = 0xFF39CEFF, kTipYellow = 0xFFFFFF00, kTipGrey = 0xFF7F7F7F,
                   kTipWhite = 0xFFFFFFFF, kTipEvent = 0xFFEAEA00;
constexpr int kTitleFontSlot = 5, kTextFontSlot = 6;

// One tooltip of the family: the title line (none for 0), then the lines, at the mouse + (0, 30).
struct TipLine {
    std::u16string text;
    uint32_t colour;
    // Picks the wrapping call of the font manager for this line.
    bool wrapped = false;
};

// The queue is cleared first so that lines of an earlier box do not appear in this one. A font
// slot is chosen before the texts that use it, and slot 0 is selected again at the end so that
// later drawing does not inherit the tooltip's font.
void DrawTip(int title, const std::vector<TipLine>& lines) {
    if (!g_pFontManager) return;
    SelectFontSlot(kTitleFontSlot);
    g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
    if (title) g_pFontManager->AddBoxTitle(GetStringText(title), 0x11000, 0.8f, kTipTitle);
    SelectFontSlot(kTextFontSlot);
    for (const TipLine& l : lines) {
        if (l.wrapped)
            g_pFontManager->AddBoxTextWrapped(l.text.c_str(), 0, 1.0f, l.colour);
        else
            g_pFontManager->AddBoxText(l.text.c_str(), 0, 1.0f, l.colour, false);
    }
    g_pFontManager->DrawTextBox(g_nMouseX, g_nMouseY + 30, false, false, false);
    SelectFontSlot(0);
}

TipLine Text(int id, uint32_t colour) { return {GetStringText(id), colour}; }

// Both timer tooltips lower the timer once a call, drawn or not; below 0 it starts again.
void LowerEventTimer() {
    // Both timer tooltips call this in one pass of DrawHudIconFamily, so the timer falls by 2.8 a
    // pass and lasts about 42,857 passes. Calling either one elsewhere as well would speed it up.
    g_fHudEventTimer -= 1.4f;
    g_nHudEventTimer = static_cast<int>(g_fHudEventTimer);
    if (g_nHudEventTimer < 0) {
        g_nHudEventTimer = 120000;
        g_fHudEventTimer = 120000.0f;
    }
}

// The icon and its tooltip both ask this, so they disappear together on these four maps.
bool DoBuffHiddenMap() {
    return (g_nTheme == 23 && (g_nStage == 16 || g_nStage == 17)) || (g_nTheme == 35 && (g_nStage == 2 || g_nStage == 3));
}

}  // namespace

// Both scales stand still while a blocking dialog is open. The first icon shrinks only while its
// panel's state is 0, so it keeps its size once DrawPanelIconA has moved that state on.
void MyStage::AnimIconA() {
    if (!NoBlockingDialog()) return;
    if (m_IconA.nHover)
        StepHudIconScale(m_IconA.fScale, true, 0.5f, 1.0f);
    else if (m_nIconAPanelState == 0)
        StepHudIconScale(m_IconA.fScale, false, 0.5f, 1.0f);
    StepHudIconScale(m_IconA2.fScale, m_IconA2.nHover != 0, 1.0f, 1.2f);
}

void MyStage::AnimMapIcon1() { StepHudIconScale(m_MapIcon1.fScale, m_MapIcon1.nHover != 0, 0.8f, 1.0f); }
void MyStage::AnimMapIcon2() { StepHudIconScale(m_MapIcon2.fScale, m_MapIcon2.nHover != 0, 0.8f, 1.0f); }
void MyStage::AnimStateIcon() { StepHudIconScale(m_StateIcon.fScale, m_StateIcon.nHover != 0, 0.5f, 1.0f); }
void MyStage::AnimTimerIcon1() { StepHudIconScale(m_TimerIcon1.fScale, m_TimerIcon1.nHover != 0, 0.5f, 1.0f); }
void MyStage::AnimTimerIcon2() { StepHudIconScale(m_TimerIcon2.fScale, m_TimerIcon2.nHover != 0, 0.5f, 1.0f); }

namespace {

// A minimap icon: its hover rectangle from the minimap panel's place, its frame 0 scaled.
void PlaceMapIcon(HudAnimIcon& icon, jSprite* sprite, bool hidden) {
    CGUIDialog* panel = FindGameDialog(28000);
    if (!panel) return;
    const int x = panel->m_x + icon.dx, y = panel->m_y + icon.dy;
    // Set even when the icon is hidden; only the drawing is skipped. With the panel at (600, 20)
    // and no offset, the area runs from (750, 100) to (780, 140), and the sprite is drawn at (740,
    // 90).
    icon.rc = RECT{x + 150, y + 80, x + 180, y + 120};
    if (!hidden && sprite) sprite->DrawEx(0, x + 140, y + 70, 1, icon.fScale, 0.0f, kTipWhite, 0.0f, 0.0f);
}

}  // namespace

void MyStage::PlaceMapIcon1() { PlaceMapIcon(m_MapIcon1, m_pSprMapIcon1, m_bCashShopOpen != 0); }
void MyStage::PlaceMapIcon2() { PlaceMapIcon(m_MapIcon2, m_pSprMapIcon2, m_bCashShopOpen != 0); }

void MyStage::DrawPanelIconA() {
    CGUIDialog* d = FindGameDialog(29516);
    if (!d || !d->IsVisible()) return;
    d->OnRender();
    // A drawn frame moves state 0 to 1 and 2 to 3. The odd states stay until something else
    // changes them.
    if (m_nIconAPanelState == 0 || m_nIconAPanelState == 2) ++m_nIconAPanelState;
}

void MyStage::DrawDoBuffIcon() {
    const DoBuffRecord& r = m_DoBuff;
    if (m_bCashShopOpen || !r.bLoaded || !r.bShown || !r.pSprite || DoBuffHiddenMap()) return;
    // Puts the alpha in the top byte over white, so 128 becomes 0x80FFFFFF. The cast comes before
    // the shift because 255 << 24 does not fit a signed int.
    r.pSprite->DrawCenterEx(r.nFrame, r.x, r.y, 1, 1.0f, 0.0f, static_cast<uint32_t>(r.byAlpha) << 24 | 0xFFFFFF,
                            0.0f, 0.0f);
}

void MyStage::TipIconA() {
    if (!m_IconA.nHover || m_bCashShopOpen || IsDialogShown(29516) || !NoBlockingDialog() || m_bHudEventFlag) return;
    std::vector<TipLine> lines{Text(1010136, kTipBlue)};
    // Of the five extra lines only the third is wrapped.
    if (m_bIconAExtraLines)
        for (int i = 0; i < 5; ++i) lines.push_back({m_aszIconALines[i], kTipBlue, i == 2});
    DrawTip(1012073, lines);
}

void MyStage::TipMapIcon1() {
    if (m_MapIcon1.nHover && !m_bCashShopOpen) DrawTip(1065089, {Text(1065021, kTipBlue), Text(1010124, kTipBlue)});
}

void MyStage::TipMapIcon2() {
    if (m_MapIcon2.nHover && !m_bCashShopOpen) DrawTip(1065064, {Text(1065022, kTipBlue), Text(1010124, kTipBlue)});
}

void MyStage::TipStateIcon() {
    if (!m_StateIcon.nHover || m_bCashShopOpen) return;
    static const int kTitles[3] = {1131033, 1131035, 1131034}, kValues[3] = {193010, 193011, 193012};
    std::vector<TipLine> lines;
    for (int i = 0; i < 3; ++i) {
        // A zero byte greys both lines of its pair, so all three pairs are listed whatever their
        // state.
        const bool on = m_abyStateIconBytes[i] != 0;
        lines.push_back(Text(kTitles[i], on ? kTipYellow : kTipGrey));
        lines.push_back(Text(kValues[i], on ? kTipWhite : kTipGrey));
    }
    DrawTip(0, lines);
}

void MyStage::TipTimerIcon1() {
    // Comes before the checks; behind them the timer would run only while the tooltip is showing.
    LowerEventTimer();
    if (!m_TimerIcon1.nHover || m_bCashShopOpen || g_MessageBoxDialog.IsVisible()) return;
    DrawTip(0, {Text(1140501, kTipBlue)});
}

void MyStage::TipTimerIcon2() {
    LowerEventTimer();
    if (!m_TimerIcon2.nHover || m_bCashShopOpen || g_MessageBoxDialog.IsVisible() || m_bHudBusy) return;
    DrawTip(1140177, {{FormatFilled(GetStringText(1150060), {int64_t{m_nTimerEventNumber}}), kTipEvent},
                      Text(1015064, kTipBlue),
                      Text(1140198, kTipBlue)});
}

void MyStage::TipDoBuffIcon() {
    const DoBuffRecord& r = m_DoBuff;
    if (!m_nDoBuffHover || m_bCashShopOpen || !r.bLoaded || !r.bShown || !r.pSprite || DoBuffHiddenMap()) return;
    std::vector<TipLine> lines;
    for (int i = 0; i < kDoBuffServices; ++i) {
        // An expiry of 0 or less means the service has no entry. If none has one, the box shows
        // its title alone.
        if (r.anExpiry[i] <= 0) continue;
        lines.push_back({FormatFilled(u"%s\t \t ", {std::u16string(r.aszNames[i])}), kTipBlue, true});
        const plat::clock::LocalTime t = plat::clock::ToLocal(r.anExpiry[i]);
        lines.push_back({FormatFilled(GetStringText(1074016), {int64_t{t.month}, int64_t{t.day}, int64_t{t.hour},
                                                                  int64_t{t.minute}}),
                         kTipBlue});
    }
    DrawTip(1074175, lines);
}

// The scales are stepped first so that the map icons are drawn at this frame's size. The tooltips
// come last and so lie over the icons drawn here.
void MyStage::DrawHudIconFamily() {
    AnimIconA();
    AnimMapIcon1();
    AnimMapIcon2();
    AnimStateIcon();
    AnimTimerIcon1();
    AnimTimerIcon2();
    PlaceMapIcon1();
    PlaceMapIcon2();
    DrawPanelIconA();
    DrawDoBuffIcon();
    TipIconA();
    TipMapIcon1();
    TipMapIcon2();
    TipStateIcon();
    TipTimerIcon1();
    TipTimerIcon2();
    TipDoBuffIcon();
}
