/*
 * Ties button ids to game actions through press, release and drag tables plus a click hook, all
 * handed to the GUI toolkit in one registration call. Some buttons work across tables: 20012
 * raises the resize flags on press and then resizes the chat log row by row while dragged, and
 * 71645 starts a gauge on press and stops it on release. Release handlers also decide whether the
 * button's normal event still follows. The window-switch buttons align the two windows first and
 * then send request 791.
 */
#include "ui/ButtonGameRules.h"

#include <iterator>
#include <string>

#include "core/jWinApp.h"
#include "features/CChaosServerWar.h"
#include "media/misc/CSystemMsg.h"
#include "features/CVLMSoulPanel.h"
#include "features/yut/CYutNori.h"
#include "features/CSeanceAlbum.h"
#include "gui/ButtonRules.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIListBox.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketSeq.h"
#include "platform/WinCodes.h"
#include "protocol/CGembleSystem.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "gui/CGUIInvenListBox.h"
#include "ui/GuiEventWindows.h"
#include "ui/InvenGridState.h"

using namespace plat;

// The check field is the 16-bit sum of the three fields before it, so they must be set first: 261
// + 791 + 16 = 1068. The sequence is copied from g_PacketSeq and is not advanced here.
void PKT_REQ_791::Init(int v) {
    magic = 0x0105;
    id = 791;
    length = 16;
    check = static_cast<uint16_t>(magic + id + length);
    sequence = g_PacketSeq;
    value = v;
}

void SendReq791(int value) {
    PKT_REQ_791 req;
    req.Init(value);
    g_FieldServer.Send(&req, sizeof(req));
}

namespace {
// Turns a missing string into an empty one, so callers can build a std::u16string from the result
// without a null check.
const char16_t* TextButtonGameRules(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// Window `to` takes window `from`'s position; true when `to` is hidden afterwards.
bool TakePosition(CGUIDialog* to, const CGUIDialog* from) {
    // The move happens even when `to` is already visible; the result only tells the caller whether
    // a switch still has to be requested.
    if (!to || !from) return false;
    to->m_x = from->m_x;
    to->m_y = from->m_y;
    to->UpdateRects();
    return !to->m_bVisible;
}

void ChatResizeStep(CGUIButton&) {
    int prevY = g_pWinApp ? g_pWinApp->m_nPrevMouseY : 0, curY = g_pWinApp ? g_pWinApp->m_nMouseY : 0;
    // Upward mouse travel counts as positive and makes the log taller. The early return below
    // keeps the accumulated travel, so the pointer has to come back down by that much before the
    // log can shrink.
    g_nChatResizeAccum += prevY - curY;
    CGUIDialog* layout = FindGameDialog(19400);
    CGUIDialog* chat = FindGameDialog(20000);
    if (layout && chat && layout->m_y < 10 && chat->m_y - (layout->m_y + layout->m_height) < 10 &&
        g_nChatResizeAccum > 0)
        return;
    // One step is a whole row of the chat log.
    const CGUIListBox* log = CChatWindow::Log();
    const int h = log ? log->m_nItemHeight : 0;
    int step = 0;
    // Integer division cuts toward zero, so only whole rows are spent and the rest waits for the
    // next move. With rows of 15, a travel of 32 gives a step of 30 and leaves 2; -32 gives -30.
    // Testing h first avoids dividing by zero when there is no log.
    if (h > 0 && (g_nChatResizeAccum > h || g_nChatResizeAccum < -h)) step = g_nChatResizeAccum / h * h;
    if (step) CChatWindow::Resize(step);
    g_nChatResizeAccum -= step;
}

// Press rules: each replaces the pressed look (state 2).
const ButtonPressRule kPressRows[] = {
    {20012, 20012, [](CGUIButton&) { g_bChatResizing = g_bChatAreaPressed = true; }},
    {22001, 22001,
     [](CGUIButton& b) {
         if (CGUIDialog* hud = FindGameDialog(22000)) hud->RequestFocus(&b);
     }},
    {30042, 30042,
     [](CGUIButton&) {
         if (g_MyStage.m_nFusionGuard > 0) g_SystemMsg.AddMsg(TextButtonGameRules(1020032), 255, 0, 0, 1600);
         else ShowMessageBox(TextButtonGameRules(1020059), 70609, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
     }},
    {70979, 70979,
     [](CGUIButton&) {
         if (TakePosition(GetSwitchWindow(1), GetSwitchWindow(0))) SendReq791(0);
     }},
    {71019, 71019,
     [](CGUIButton&) {
         // With a state of zero or less the player gets a message box, and neither the move nor
         // the request happens.
         if (g_ChaosServerWar.GetState() <= 0) {
             ShowMessageBox(TextButtonGameRules(1065215), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
             return;
         }
         if (TakePosition(GetSwitchWindow(0), GetSwitchWindow(1))) SendReq791(1);
     }},
    {71020, 71020,
     [](CGUIButton& b) {
         // Presses are ignored while the countdown runs, which limits how often request 791 goes
         // out.
         if (b.m_nCountdown > 0) return;
         SendReq791(1);
         b.m_nCountdown = CGUIButton::kRequestCooldownFrames;
         b.m_bCountdown = true;
     }},
    {71645, 71645, [](CGUIButton&) { g_YutNori.StartGauge(); }},
};

// Release rules: what a release inside does before the event, and whether the event follows.
using After = ButtonAfter;

After InventoryKindWindow(CGUIButton&, uintptr_t, intptr_t) {
    if (g_nTheme == 102 && g_nStage >= 55 && g_nStage <= 64) {
        g_SystemMsg.AddMsg(TextButtonGameRules(1010141), 255, 0, 0, 1600);
        return After::FalseNoEvent;
    }
    CGUIDialog* w = FindGameDialog(75021);
    if (!w) return After::TrueNoEvent;
    // All thirteen radios are hidden first, so that those shown for the previous tab do not
    // linger.
    for (int id = 75023; id <= 75035; ++id)
        if (CGUIControl* r = w->GetControl(id, GUI_CONTROL_RADIOBUTTON)) r->m_bVisible = false;
    const CGUIInvenListBox* grid = FindInvenGrid();
    const int t = grid ? grid->GetTabIndex() : -1;
    const int k = grid ? grid->GetTabExtraRows(t) : -1;
    auto show = [&](int id) {
        if (CGUIControl* r = w->GetControl(id, GUI_CONTROL_RADIOBUTTON)) r->m_bVisible = true;
    };
    // Values 0 to 4 show a pair and 5 to 7 a single radio: k = 2 shows 75025 and 75030, k = 6
    // shows 75034. Without a grid k is -1 and none is shown.
    if (k >= 0 && k <= 4) {
        show(75023 + k);
        show(75028 + k);
    } else if (k >= 5 && k <= 7) {
        show(75033 + k - 5);
    }
    if (CGUIStatic* title = w->GetStatic(75022)) {
        std::u16string s = TextButtonGameRules(110012);
        // Only the first "%s" is replaced, and a text without the marker is used unchanged.
        const size_t at = s.find(u"%s");
        if (at != std::u16string::npos) s.replace(at, 2, TextButtonGameRules(110900 + t));
        title->SetText(s.c_str());
    }
    if (CGUIStatic* mark = w->GetStatic(75040)) {
        mark->SetY(23 * k + 155);
        mark->m_bVisible = k <= 7;
    }
    w->SetVisible(!w->m_bVisible);
    w->m_bFocus = true;
    w->UpdateRects();
    return After::TrueNoEvent;
}

// The album handles the release itself, so the button's event is suppressed; SoulPanelRelease
// forwards in the same way but lets the event follow.
After AlbumRelease(CGUIButton& b, uintptr_t wp, intptr_t lp) {
    g_SeanceAlbum.HandleMouse(b.m_nID, WM_LBUTTONUP, wp, lp);
    return After::TrueNoEvent;
}
After SoulPanelRelease(CGUIButton& b, uintptr_t wp, intptr_t lp) {
    g_VLMSoulPanel.HandleMouse(b.m_nID, WM_LBUTTONUP, wp, lp);
    return After::Event;
}
After GambleRelease(CGUIButton&, uintptr_t, intptr_t) {
    if (CGUIDialog* second = GetGambleSecondWindow(); second && second->m_bVisible) second->SetVisible(false);
    if (g_pGembleSystem) g_pGembleSystem->Reset();
    return After::Event;
}
After YutRelease(CGUIButton&, uintptr_t, intptr_t) {
    g_YutNori.StopGauge();
    return After::Event;
}

// Each row gives the first and last id of a range, both included, and its handler; a single button
// repeats its id.
const ButtonReleaseRule kReleaseRows[] = {
    {11048, 11048, InventoryKindWindow}, {18015, 18016, AlbumRelease},     {49210, 49216, AlbumRelease},
    {70532, 70532, AlbumRelease},        {70534, 70534, AlbumRelease},     {70551, 70552, AlbumRelease},
    {70554, 70555, AlbumRelease},        {70560, 70562, AlbumRelease},     {18027, 18028, SoulPanelRelease},
    {18041, 18043, SoulPanelRelease},    {70827, 70827, GambleRelease},    {71645, 71645, YutRelease},
};

// Button 20012 resizes the chat window while it is dragged.
const ButtonDragRule kDragRows[] = {
    {20012, 20012, ChatResizeStep},
};

// The companion window hides with window 36000's buttons.
void BeforeClick(CGUIButton& b) {
    if (b.m_pDialog && b.m_pDialog->m_nID == 36000 && b.m_pDialog->m_bVisible)
        if (CGUIDialog* companion = GetCompanionOf36000()) companion->SetVisible(false);
}
}  // namespace

// The tables have static storage, so the pointers passed here stay valid for the whole run. The
// draw rules are registered separately by RegisterButtonGameLooks.
void RegisterButtonGameRules() {
    SetButtonPressRules(kPressRows, std::size(kPressRows));
    SetButtonReleaseRules(kReleaseRows, std::size(kReleaseRows));
    SetButtonDragRules(kDragRows, std::size(kDragRows));
    SetButtonClickHook(BeforeClick);
}
