/*
 * Switches the event window 73001 between its pages and sends the requests of the buttons on them.
 * A page function takes the window from OpenPage, shows its own controls and ends with Finish,
 * which sets the page's asked flag. Which page is up is not stored; the visibility of its image
 * tells. Actions that need a confirmation go through AskBox, and the OK comes back to
 * OnAttendanceEvent under the id one above the kind passed, such as 71738 for 71737.
 */
#include "ui/events/minigames/Attendance.h"

#include <initializer_list>
#include <iterator>

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "stage/MyStage.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/handlers/items/EventDonation.h"

bool g_bAttendPageAsked = false, g_bComebackPageAsked = false, g_bSPAttendPageAsked = false,
     g_bDonatePageAsked = false, g_bBingoPageAsked = false, g_bLevelUpPageAsked = false, g_bTagPageAsked = false;

namespace {

constexpr int kEventWindow = 73001;
// PageAskedFlag pairs these ids with its flags by position, so a change of order or length here
// has to be made there too.
constexpr int kPageButtons[] = {73003, 73004, 73005, 73008, 73012, 73014, 73015};
constexpr int kTagPoints = 73938, kTagStage = 73942, kAttendConfirm = 71736;
constexpr int kTagControls[] = {73938, 73942, 73939, 73940, 73941, 73943, 73946, 73949};
constexpr int kFirstRewardButton = 73925, kLastRewardButton = 73934;
// One level for each button from 73925 to 73934, in button order.
constexpr int kRewardLevels[] = {19, 39, 59, 79, 99, 119, 129, 139, 149, 159};

CGUIDialog* Window() { return FindGameDialog(kEventWindow); }

bool IsShown(CGUIDialog* d, int id) {
    CGUIControl* c = d ? d->FindControl(id) : nullptr;
    return c && c->GetVisible();
}

// Ids the window lacks are skipped, but d itself is used unchecked, so callers pass a window they
// have already found.
void ShowControls(CGUIDialog* d, std::initializer_list<int> ids, bool shown) {
    for (int id : ids)
        if (CGUIControl* c = d->FindControl(id)) c->SetVisible(shown);
}

void HideTagControls(CGUIDialog* d) {
    for (int id : kTagControls)
        if (CGUIControl* c = d->FindControl(id)) c->SetVisible(false);
}

// Shows a page image at its x (or the given one) and y 47.
void ShowImage(CGUIDialog* d, int id, int x = -1) {
    CGUIControl* c = d->FindControl(id);
    if (!c) return;
    c->SetLocation(x < 0 ? c->m_x : x, 47);
    c->SetVisible(true);
}

// The second state byte of a page button draws it as the page shown.
void MarkPage(CGUIDialog* d, int id, bool marked) {
    if (CGUIButton* b = d->GetButton(id)) b->m_bMouseOver = marked;
}
void MarkOnly(CGUIDialog* d, int id) {
    for (int b : kPageButtons) MarkPage(d, b, b == id);
}

// The common start of a page: nothing when its image is up already; else every page's
// controls hidden and the window laid out again. Returns the window to fill, or null.
CGUIDialog* OpenPage(int image, uint16_t sentFirst = 0) {
    CGUIDialog* d = Window();
    // A visible image means the page is already open, so a repeated click neither lays the window
    // out again nor sends another request.
    if (!d || IsShown(d, image)) return nullptr;
    g_MyStage.HideEventPages();
    // Used by the attendance page alone, which sends 956 here and passes 0 to Finish. The other
    // pages send theirs in Finish, after their controls are set.
    if (sentFirst) SendFieldRequest(sentFirst);
    g_MyStage.LayoutAttendanceWindow();
    return d;
}

// The flag is raised before the request goes out, so it is already set when a reply is handled.
void Finish(CGUIDialog* d, bool& asked, uint16_t request) {
    asked = true;
    if (request) SendFieldRequest(request);
    d->UpdateRects();
}

}  // namespace

bool* PageAskedFlag(int pageButton) {
    // Same order as kPageButtons: 73008 is the fourth id there and g_bLevelUpPageAsked the fourth
    // flag here.
    bool* const flags[] = {&g_bAttendPageAsked, &g_bComebackPageAsked, &g_bSPAttendPageAsked, &g_bLevelUpPageAsked,
                           &g_bBingoPageAsked,  &g_bDonatePageAsked,   &g_bTagPageAsked};
    for (size_t i = 0; i < std::size(kPageButtons); ++i)
        if (kPageButtons[i] == pageButton) return flags[i];
    return nullptr;
}

void ClearPageAskedFlags() {
    // The ids come from kPageButtons itself, so the lookup cannot return null and is dereferenced
    // directly.
    for (int id : kPageButtons) *PageAskedFlag(id) = false;
}

void ShowAttendancePage() {
    CGUIDialog* d = OpenPage(73901, 956);
    if (!d) return;
    // This page gives its image a fixed x of 161; the others that call ShowImage keep the x the
    // control has.
    ShowImage(d, 73901, 161);
    Finish(d, g_bAttendPageAsked, 0);
}

void ShowComebackPage() {
    CGUIDialog* d = OpenPage(73902);
    if (!d) return;
    ShowControls(d, {73901}, false);
    HideTagControls(d);
    ShowImage(d, 73902);
    ShowControls(d, {71106, 71107, 71108, 71109, 71110, 71111, 71112, 71113, 71114, 71149}, true);
    // No button is drawn as the current page here, not even this page's own 73004.
    for (int b : kPageButtons) MarkPage(d, b, false);
    Finish(d, g_bComebackPageAsked, 969);
}

void ShowSPAttendancePage() {
    CGUIDialog* d = OpenPage(73903);
    if (!d) return;
    ShowControls(d, {73901, 73906}, false);
    HideTagControls(d);
    ShowImage(d, 73903);
    MarkOnly(d, 73005);
    Finish(d, g_bSPAttendPageAsked, 851);
}

void ShowLevelUpPage() {
    CGUIDialog* d = OpenPage(73906);
    if (!d) return;
    ShowControls(d, {73901, 73903}, false);
    // The image appears where it already stands, without ShowImage's move to y 47. The tag page
    // does the same with 73907.
    ShowControls(d, {73906, 73935}, true);
    MarkPage(d, 73008, true);
    MarkPage(d, 73003, false);
    MarkPage(d, 73005, false);
    Finish(d, g_bLevelUpPageAsked, 977);
}

void ShowBingoPage() {
    CGUIDialog* d = OpenPage(73905);
    if (!d) return;
    ShowControls(d, {73901}, false);
    HideTagControls(d);
    ShowImage(d, 73905);
    ShowControls(d, {73012, 71920, 71922, 71923, 71925, 71926, 71927}, true);
    MarkOnly(d, 73012);
    Finish(d, g_bBingoPageAsked, 847);
}

void ShowDonatePage() {
    CGUIDialog* d = OpenPage(73904);
    if (!d) return;
    ShowControls(d, {73901, 73903}, false);
    HideTagControls(d);
    ShowImage(d, 73904);
    ShowControls(d, {73921, 73923, 73924, 73922}, true);
    MarkOnly(d, 73014);
    Finish(d, g_bDonatePageAsked, 970);
}

void ShowTagPage() {
    CGUIDialog* d = OpenPage(73907);
    if (!d) return;
    ShowControls(d, {73901, 73902, 73903, 73904, 73905, 73906}, false);
    ShowControls(d, {73907, 73939, 73940, 73941}, true);
    MarkOnly(d, 73015);
    Finish(d, g_bTagPageAsked, 866);
}

void ClaimLevelUpReward(int buttonId) {
    if (buttonId < kFirstRewardButton || buttonId > kLastRewardButton) return;
    // Steps count from 1 to 10 and the table from 0: button 73927 is step 3, reads
    // kRewardLevels[2] and so needs level 59. A player below that level gets no message and
    // nothing is sent.
    const int step = buttonId - (kFirstRewardButton - 1);
    if (g_MyInfoState.m_byLevel < kRewardLevels[step - 1]) return;
    SendFieldRequest(978, {{12, 1, step}});
}

// Stage and points are taken from the values of the two statics in the window, so nothing is asked
// while either is absent. At stage 1, 199 points do nothing and 200 bring the question; the
// request itself waits for its OK, 73945.
void AskTagStageUp() {
    CGUIDialog* d = Window();
    auto* stage = d ? d->GetStatic(kTagStage) : nullptr;
    auto* points = d ? d->GetStatic(kTagPoints) : nullptr;
    if (!stage || !points) return;
    int need = 0;
    switch (stage->m_nValue) {
    case 1: need = 200; break;
    case 2: need = 400; break;
    case 3: return;  // the last stage goes no further
    default: break;
    }
    if (points->m_nValue >= need) AskBox(1146373, 73944);
}

void SendTagStageUp() { SendFieldRequest(868); }
void SendTagOpen() { SendFieldRequest(869); }

void SendAttendance() {
    SendFieldRequest(853);
    // The confirm button is hidden as soon as the request is out, without waiting for an answer.
    if (CGUIDialog* d = Window()) ShowControls(d, {kAttendConfirm}, false);
}

void OnAttendanceEvent(int, int controlId, CGUIControl*& control) {
    // The ten reward buttons are handled as a range ahead of the switch, since the id itself gives
    // the step.
    if (controlId >= kFirstRewardButton && controlId <= kLastRewardButton) return ClaimLevelUpReward(controlId);
    switch (controlId) {
    case 71736: AskBox(1146307, 71737); break;
    case 71738:
        SendAttendance();
        CloseControlDialog(control);
        break;
    case 73003: ShowAttendancePage(); break;
    case 73004: ShowComebackPage(); break;
    case 73005: ShowSPAttendancePage(); break;
    case 73008: ShowLevelUpPage(); break;
    case 73012: ShowBingoPage(); break;
    case 73014: ShowDonatePage(); break;
    case 73015: ShowTagPage(); break;
    case 73922: OpenEventDonationCount(); break;
    case 73943: AskTagStageUp(); break;
    case 73945:
        SendTagStageUp();
        CloseControlDialog(control);
        break;
    case 73946: AskBox(1146374, 73947); break;
    case 73948:
        SendTagOpen();
        CloseControlDialog(control);
        break;
    default: break;
    }
}
