/*
 * Fits the game to a new screen size: ApplyResolution resizes the device, sets the screen
 * rectangles and then has the dialogs laid out again. RelayoutDialogs works in passes, first the
 * id tables and the edge-anchored dialogs, then the saved user layout, then the windows that
 * depend on it. Order matters, because several rules read the position or size of a dialog placed
 * earlier, and a later pass overrides an earlier one for the same id.
 */
#include "app/Resolution.h"

#include "app/ScreenGeometry.h"
#include "app/WinMain.h"
#include "features/CEventCeremonyPanel.h"
#include "features/CGiftDoll.h"
#include "features/CNoticeBox.h"
#include "features/CWhisperOfMonster.h"
#include "features/oxquiz/COXQuiz.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "media/device/jD3DDevice.h"
#include "objects/jObject.h"
#include "stage/MyStage.h"
#include "stage/StageHudValues.h"
#include "ui/CChatWindow.h"
#include "ui/GuiEventWindows.h"
#include "ui/events/windows/UISetting.h"

namespace {
// Centred with no offset. Order within the table does not matter, but an id that also appears in a
// later pass ends up where that pass puts it.
constexpr int kCentred[] = {29223, 50301, 50201, 35400, 30016, 29508, 29510, 29521, 30032, 16024, 18053,
                            31000, 37000, 71173, 24337, 24317, 71490, 37780, 37792, 37801, 37770, 71569,
                            71580, 71585, 14714, 71322, 14464, 29297, 30012, 70909, 50005, 29501, 29201,
                            24211, 14961, 14966, 14969, 14976, 14981, 15300, 14989, 19019, 37899, 70692,
                            70712, 71642, 71652, 800100, 71687, 71102};

// Absolute pixels, the same at each resolution; nothing here scales with the screen.
struct FixedPoint {
    int id, x, y;
};
constexpr FixedPoint kFixed[] = {
    {18000, 0, 0},     {14435, 58, 68},   {14454, 58, 68},   {14461, 58, 68},   {10000, 100, 40},
    {11000, 120, 60},  {70773, 120, 100}, {12000, 140, 80},  {100101, 140, 80}, {100001, 150, 80},
    {24201, 150, 90},  {36018, 150, 90},  {14000, 200, 120}, {15000, 220, 140}, {71542, 224, 100},
    {24100, 224, 100}, {16000, 240, 100}, {15335, 240, 100}, {70200, 250, 150}, {70210, 250, 150},
    {70327, 250, 150}, {49079, 250, 150}, {70434, 250, 150}, {70476, 250, 150}, {70575, 250, 150},
    {70576, 250, 150}, {71081, 250, 150}, {71088, 250, 150}, {71624, 250, 150}, {70385, 270, 150},
    {35200, 270, 150}, {25000, 300, 100}, {37579, 300, 100}, {27000, 300, 150}, {800000, 300, 150},
    {27006, 300, 150}, {27010, 300, 150}, {70300, 300, 150}, {70409, 300, 150}, {70344, 300, 150},
    {70366, 300, 150}, {70373, 300, 150}, {70415, 300, 150}, {70420, 300, 150}, {70425, 300, 150},
    {71663, 300, 150}, {71063, 300, 150}, {71076, 300, 150}, {70378, 300, 150}, {70919, 300, 150},
    {70755, 300, 150}, {71091, 300, 150}, {71600, 300, 150}, {71637, 300, 150}, {71670, 300, 150},
    {70928, 300, 150}, {15100, 320, 140}, {18600, 350, 300}, {33000, 350, 300}, {71164, 350, 300},
    {15200, 350, 300}, {24010, 350, 300}, {70593, 350, 300}, {30043, 360, 60},  {30059, 360, 60},
    {30052, 360, 60},  {14486, 400, 100}, {71327, 400, 200}, {36000, 400, 200}, {71418, 568, 396},
};

// Centred by the dialog's own size, then moved.
struct CentredOffset {
    int id, dx, dy;
};
constexpr CentredOffset kCentredOffset[] = {{17000, 0, -50}, {17051, 0, -50}, {40000, 0, -50},
                                            {17026, 0, -50}, {71605, 0, -50}, {60000, 0, 10}};

// Has to follow each move: the location is changed first, then the bounds and rectangles are
// brought up to date. Each SetLocation and CenterOnScreen on a dialog in this file is paired with
// it.
void Done(CGUIDialog* d) {
    d->UpdateBoundingBox();
    d->UpdateRects();
}

// A dialog that does not exist counts as 0 wide, so rules built on it still give a position:
// without 28000, dialog 50400 goes to x = W - 100.
int Width(int id) {
    const CGUIDialog* d = FindGameDialog(id);
    return d ? d->m_width : 0;
}
int Height(int id) {
    const CGUIDialog* d = FindGameDialog(id);
    return d ? d->m_height : 0;
}

// A rule only moves its dialog; place looks it up, skips it when absent and calls Done. Dialogs
// 28000 and 32000 must be placed before the lines that read their position back.
void PlaceAnchored(int W, int H) {
    auto place = [](int id, auto rule) {
        if (CGUIDialog* d = FindGameDialog(id)) {
            rule(*d);
            Done(d);
        }
    };
    place(28000, [&](CGUIDialog& d) { d.SetLocation(W - d.m_width, 0); });
    const CGUIDialog* panel = FindGameDialog(28000);
    // The bottom edge of 28000, or 0 without it. The three dialogs below share this top edge, each
    // flush with the right side by its own width.
    const int below = panel ? panel->m_y + panel->m_height : 0;
    for (int id : {28013, 28015, 28017}) place(id, [&](CGUIDialog& d) { d.SetLocation(W - d.m_width, below); });
    place(50400, [&](CGUIDialog& d) { d.SetLocation(W - 100 - Width(28000), 55); });
    place(29000, [&](CGUIDialog& d) { d.SetLocation(W - 235, H - 43); });
    place(32100, [&](CGUIDialog& d) { d.SetLocation(W - 60, H - 73); });
    place(32000, [&](CGUIDialog& d) { d.SetLocation(W - 63, H - 107); });
    // The toggle bar stands at the right edge over the strip above the skill-state bar, which
    // it keeps 35 pixels below it; the buff bar and the helper character line up on it.
    const CGUIDialog* strip = FindGameDialog(32000);
    // The fallback repeats the rule for 32000, so the toggle bar lands at the same height with or
    // without it: for H = 768 the strip is at 661 and the bar at 626. Change both 107s together.
    const int stripY = strip ? strip->m_y : H - 107;
    place(18609, [&](CGUIDialog& d) { d.SetLocation(W - 35, stripY - 35); });
    place(29100, [&](CGUIDialog& d) { d.SetLocation(W / 2 - d.m_width / 2, H - 350); });
    place(70563, [&](CGUIDialog& d) { d.SetLocation(W - 50 - d.m_width, H - 100 - d.m_height); });
    place(70624, [&](CGUIDialog& d) { d.SetLocation(W / 2 - 360, H / 2 - 220); });
    // Uses the size of 29201, not its own, so its top-left corner sits where a centred box of that
    // size begins. On 1024x768 with 29201 at 400x300 that is (312, 234).
    place(29206, [&](CGUIDialog& d) { d.SetLocation(W / 2 - Width(29201) / 2, H / 2 - Height(29201) / 2); });
    // Centred by its own size, then shifted 265 right and 26 down: a width of 200 on a 1024 screen
    // gives x = 512 - 100 + 265 = 677.
    place(10050, [&](CGUIDialog& d) { d.SetLocation(W / 2 - d.m_width / 2 + 265, H / 2 - d.m_height / 2 + 26); });
    // The league's match dialog and score list.
    place(70802, [&](CGUIDialog& d) { d.SetLocation(W / 3, H / 3); });
    place(70811, [](CGUIDialog& d) { d.SetLocation(0, 50); });
}
}  // namespace

void RelayoutDialogs() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    for (int id : kCentred)
        if (CGUIDialog* d = FindGameDialog(id)) {
            d->CenterOnScreen(0, 0);
            Done(d);
        }
    for (const FixedPoint& f : kFixed)
        if (CGUIDialog* d = FindGameDialog(f.id)) {
            d->SetLocation(f.x, f.y);
            Done(d);
        }
    PlaceAnchored(W, H);
    for (const CentredOffset& c : kCentredOffset)
        if (CGUIDialog* d = FindGameDialog(c.id)) {
            d->CenterOnScreen(c.dx, c.dy);
            Done(d);
        }
    if (CGUIDialog* d = FindGameDialog(16010)) {
        // Shifted further down by the height of 40000, which the table above centres at -50. A
        // height of 200 gives an offset of 150; without 40000 the offset is -50.
        d->CenterOnScreen(0, -50 + Height(40000));
        Done(d);
    }

    g_WhisperOfMonster.CenterWindows();
    if (g_pOXQuiz) g_pOXQuiz->Relayout();
    // Only the height follows the screen; x stays at 706.
    if (g_pStageHudObject) g_pStageHudObject->SetPos(706, H - 22);

    // Must come after the default placement, or the passes above would overwrite the loaded
    // layout, and before the chat, bar and game-info steps below, which build on it.
    LoadGameUISetting();
    if (FindGameDialog(20000)) CChatWindow::Reposition();
    if (CGUIDialog* popup = FindGameDialog(22000)) {
        // Keeps its x and puts its top edge at y = H, so the popup waits just below the visible
        // area.
        popup->SetLocation(popup->m_x, H);
        Done(popup);
    }
    CGUIDialog* bar = FindGameDialog(22100);
    // The bar takes the top edge of the chat window, so this has to run after Reposition. Both
    // dialogs must exist; the bar pointer is used again further down.
    if (const CGUIDialog* chat = FindGameDialog(20000); bar && chat) {
        bar->SetLocation(bar->m_x, chat->m_y);
        Done(bar);
    }
    if (CGUIDialog* hud = FindGameDialog(29000))
        if (CGUIControl* c = hud->FindControl(29001)) c->SetVisible(true);
    if (bar)
        if (CGUIControl* c = bar->FindControl(22108)) c->SetVisible(g_bChatShow);
    // The game-info panel goes where the layout file (or its default) put it.
    if (CGUIDialog* panel = FindGameDialog(19400)) {
        panel->SetLocation(g_nGameInfoPosX, g_nGameInfoPosY);
        Done(panel);
    }
    if (g_NoticeBox.IsActive()) g_NoticeBox.Relayout(W);
    // The ceremony panel spans the new width; the gift doll starts its walk again.
    g_EventCeremonyPanel.Layout();
    if (g_MyStage.m_pGiftDoll) g_MyStage.m_pGiftDoll->Restart();
}

// The size is read after CheckFullDesktopMode, so a change made there is taken into account.
// Without a device the rectangles and dialogs are still updated. RelayoutDialogs reads the screen
// size again itself.
void ApplyResolution() {
    CheckFullDesktopMode();
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (g_pD3DDevice) g_pD3DDevice->Resize(W, H);
    g_rcView = {0, 0, W, H};
    g_rcScreen = {0, 0, W, H};
    RelayoutDialogs();
}
