// The join window (70635) and the result window (70642): filled, placed and shown here; their
// buttons are the GUI event handlers'.
#include <string>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/fatewar/CFateWar.h"
#include "features/fatewar/FateWarPlayer.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/ByteReader.h"
#include "scenes/MyCharSelect.h"
#include "stage/Encyclopedia.h"
#include "tables/StringTbl.h"

namespace {

// Like the helpers below, this ignores an id the dialog does not have, so a layout lacking a
// control still opens.
void FateWarShow(CGUIDialog& d, int id, bool shown) {
    if (CGUIControl* c = d.FindControl(id)) c->SetVisible(shown);
}
void FateWarFrame(CGUIDialog& d, int id, int frame) {
    if (CGUIControl* c = d.FindControl(id)) c->m_nState = frame;
}
void FateWarText(CGUIDialog& d, int id, const char16_t* text) {
    if (auto* s = static_cast<CGUIStatic*>(d.GetControl(id, GUI_CONTROL_STATIC))) s->SetText(text ? text : u"");
}
void FateWarNumberText(CGUIDialog& d, int id, int value) {
    // Digits and a minus sign are ASCII, so widening char by char gives valid UTF-16.
    const std::string n = std::to_string(value);
    FateWarText(d, id, std::u16string(n.begin(), n.end()).c_str());
}
// A button centred on x (relative to the dialog) at the window's bottom row.
void FateWarPlaceButton(CGUIDialog& d, int id, int dx) {
    // With a dialog 300 wide, a button 80 wide and dx 35, x is 150 - 40 + 35 = 145.
    if (CGUIControl* c = d.FindControl(id)) c->SetLocation(d.m_width / 2 - c->m_width / 2 + dx, d.m_height - 35);
}

}  // namespace

// Centres the window across the screen and puts its bottom edge 100 pixels below the middle: a
// height of 300 on a 768 screen gives y = 384 - 300 + 100 = 184. The dialog is shown before the
// topmost one is asked for, so that may be this dialog itself, which must not lose the focus it is
// about to get.
void CFateWar::PlaceAndFocus(CGUIDialog& d) {
    d.SetLocation(GetScreenWidth() / 2 - d.m_width / 2, GetScreenHeight() / 2 - d.m_height + 100);
    d.UpdateBoundingBox();
    d.SetVisible(true);
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != &d) top->OnFocusOut();
    d.OnFocusIn();
    d.UpdateRects();
}

// Sets every control for the current state, then shows the window, so it serves both to open it
// and to refresh it. The team matters only for faction 2, whose picture is frame 4 or 5; a full
// band turns that into 6. For any other faction or team the picture keeps its frame.
void CFateWar::FillJoinWindow(CGUIDialog& d, int team, bool fromIcon) {
    const int faction = fatewar::MyFaction();
    int face = -1, fullFace = -1;
    if (faction == 0) face = 0, fullFace = 1;
    else if (faction == 1) face = 2, fullFace = 3;
    else if (faction == 2 && (team == 0 || team == 1)) face = 4 + team, fullFace = 6;
    if (face >= 0) FateWarFrame(d, 70636, face);
    const bool channel5 = g_MyCharSelect.GetChannelIndex() == 5;
    FateWarFrame(d, 70637, 0);
    FateWarShow(d, 70637, true);
    FateWarShow(d, 70638, true);
    FateWarShow(d, 70639, !channel5);
    FateWarShow(d, 70640, channel5);
    FateWarShow(d, 70641, true);
    if (fromIcon) FateWarPlaceButton(d, 70641, 35);
    // Joining is under way in state 1 on channel 5 and in state 10 elsewhere; the count is then
    // hidden and 70637 switches to frame 1.
    if ((!fromIcon || !m_bBandFull) && ((channel5 && m_nState == 1) || (!channel5 && m_nState == 10))) {
        FateWarFrame(d, 70637, 1);
        FateWarShow(d, 70638, false);
    }
    // Comes last because a full band overrides what was set above: both channel-dependent controls
    // disappear and 70641 moves to the centre.
    if (m_bBandFull) {
        if (fullFace >= 0) FateWarFrame(d, 70636, fullFace);
        FateWarFrame(d, 70637, 1);
        FateWarShow(d, 70638, false);
        FateWarShow(d, 70639, false);
        FateWarShow(d, 70640, false);
        FateWarPlaceButton(d, 70641, 0);
    }
    FateWarNumberText(d, 70638, m_nJoinCount);
    PlaceAndFocus(d);
}

void CFateWar::OpenJoinWindow() {
    if (g_nTheme == 64) return;
    CGUIDialog* d = FindGameDialog(kJoinDialog);
    if (!d || !fatewar::Me()) return;
    FillJoinWindow(*d, fatewar::MyTeam(), false);
}

// Counts one step per call: a timer of 3 opens the window on the third call. The flag is cleared
// before the checks, so an opening they refuse is given up, not retried.
void CFateWar::UpdateDelayedOpen() {
    if (!m_bDelayedOpen) return;
    if (m_nDelayedOpenTimer > 0) --m_nDelayedOpenTimer;
    if (m_nDelayedOpenTimer > 0) return;
    m_bDelayedOpen = 0;
    CGUIDialog* d = FindGameDialog(kJoinDialog);
    if (!d || d->IsVisible() || g_nTheme == 64 || !fatewar::Me()) return;
    const int faction = fatewar::MyFaction();
    if (faction < 0 || faction > 2) return;
    // Factions 0 and 1 have their own number as the band's second index; faction 2 takes the
    // announced side, with anything but 0 read as 1.
    const int count = BandCount(faction, faction == 2 ? (m_nAnnouncedTeam == 0 ? 0 : 1) : faction);
    if (count >= kFullBand) return;
    FillJoinWindow(*d, m_nAnnouncedTeam, false);
}

void CFateWar::OnIconClick() {
    if (IsExcludedMap(g_nTheme, g_nStage) || IsFateWarMap(g_nTheme, g_nStage)) return;
    // The icon does nothing in states 0, 2 and 9, on theme 77 or without a player.
    if (m_nState == 0 || m_nState == 2 || m_nState == 9 || g_bOnTheme77 || !fatewar::Me()) return;
    const int faction = fatewar::MyFaction();
    if (faction < 0 || faction > 2) return;
    if (g_nTheme == 64) return;
    if (CGUIDialog* d = FindGameDialog(kJoinDialog)) FillJoinWindow(*d, fatewar::MyTeam(), true);
}

// The count is stored even while the window is closed, so a later opening shows the latest one. An
// open window is refilled, which also puts it back in place and gives it the focus.
void CFateWar::ShowJoinCountdown(int n) {
    m_nJoinCount = n;
    CGUIDialog* d = FindGameDialog(kJoinDialog);
    if (d && d->IsVisible() && fatewar::Me()) FillJoinWindow(*d, fatewar::MyTeam(), false);
}

void CFateWar::ShowResultWindow(const uint8_t* record, int size) {
    if (!fatewar::Me()) return;
    CGUIDialog* d = FindGameDialog(kResultDialog);
    // Stored before the dialog is tested, so the two rewards are kept even if the window cannot be
    // shown.
    m_nRewardA = vd::ValueAt<int32_t>(record, size, 28);
    m_nRewardB = vd::ValueAt<int32_t>(record, size, 32);
    if (!d) return;
    const int32_t winner = vd::ValueAt<int32_t>(record, size, 16);
    const int faction = fatewar::MyFaction(), team = fatewar::MyTeam();
    int side = -1;
    // Faction 0 or 1 normally names the side, and faction 2 falls to its war team. Side 0 is
    // tested first, so a team of 0 wins over faction 1.
    if (faction == 0 || team == 0) side = 0;
    else if (faction == 1 || team == 1) side = 1;
    if (side >= 0) {
        const bool won = winner == side;
        // Each side has a won and a lost frame: side 1 losing gives 2 * 1 + 1 = 3.
        FateWarFrame(*d, 70643, 2 * side + (won ? 0 : 1));
        FateWarText(*d, 70650, won ? u"+3" : u"+1");
        FateWarText(*d, 70651, GetStringText(won ? 1063079 : 1063080));
        FateWarText(*d, 70652, u"10%");
        FateWarText(*d, 70653, u"20%");
        FateWarShow(*d, 70652, won);
        FateWarShow(*d, 70653, won);
    }
    FateWarShow(*d, 70655, true);
    // Scores 0 to 3 belong to one side and 4 to 7 to the other. Each is shown as two pair sums and
    // then a total; scores 8 to 15 are not part of it.
    FateWarNumberText(*d, 70644, m_Score[0] + m_Score[1]);
    FateWarNumberText(*d, 70645, m_Score[4] + m_Score[5]);
    FateWarNumberText(*d, 70646, m_Score[2] + m_Score[3]);
    FateWarNumberText(*d, 70647, m_Score[6] + m_Score[7]);
    FateWarNumberText(*d, 70648, m_Score[0] + m_Score[1] + m_Score[2] + m_Score[3]);
    FateWarNumberText(*d, 70649, m_Score[4] + m_Score[5] + m_Score[6] + m_Score[7]);
    PlaceAndFocus(*d);
    ClearPunishTargets();
}
