/*
 * Builds and lays out the chat window, its filter bar and the target pop-up, and keeps a bounded
 * history of chat lines beside the visible log. A new line goes into the history first and reaches
 * the log only if its filter box is checked, so the log can be rebuilt from the history when
 * filters change. The log's height drives the layout: it is set first, then the strip, window and
 * filter bar are placed around it, then the log scrolls to its end and the rectangles are
 * refreshed. BuildDialogs has to run before the rest, which finds controls by id.
 */
#include "ui/CChatWindow.h"

#include <algorithm>
#include <cstring>

#include "core/ScreenSize.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/ChatLine.h"
#include "ui/handlers/session/GameUISettingSave.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/windows/UISetting.h"

CGUIDialog g_ChatDialog;
CGUIDialog g_ChatFilterDialog;
CGUIDialog g_ChatTargetDialog;
// Indexed as [tab][filter]; a nonzero entry means the tab shows lines of that filter.
uint8_t g_ChatTabTable[7][7] = {};
int8_t g_nChatTab = 0;
CChatWindow* g_pChatWindow = nullptr;

namespace {
constexpr int kLogId = 20002, kLogTopId = 20010, kStripId = 20009, kTargetButtonId = 22001, kTargetLabelId = 22009,
              kHandleId = 20012, kInputId = 20001;
// Filter f belongs to box 22101 + f, so filter 3 is box 22104, whatever its place on the bar.
constexpr int kFirstFilterBox = 22101;
// Fade slots in the order of the filter bar's boxes.
constexpr int kFadeOrder[7] = {22101, 22104, 22103, 22102, 22105, 22106, 22107};
// The filter bar's boxes: id, x, sprite slot.
constexpr struct {
    int id, x, slot;
} kFilterBoxes[] = {{22101, 3, 447},   {22104, 53, 448},  {22103, 103, 449}, {22102, 153, 450},
                    {22105, 203, 451}, {22106, 253, 113}, {22107, 303, 1084}};
// The target pop-up's radios: id, y, sprite slot.
constexpr struct {
    int id, y, slot;
} kTargets[] = {{22008, 3, 453}, {22006, 19, 111}, {22005, 35, 12}, {22002, 52, 8},
                {22003, 67, 9},  {22004, 83, 10},  {22007, 99, 11}};

constexpr int kChatBackSlot = 2, kLogSlot = 3, kHandleSlot = 4, kTargetBackSlot = 7, kTargetButtonSlot = 15;

// A missing frame or image counts as size 0, so the layout still works when a sprite failed to
// load.
int FrameW(int slot, int frame) {
    jSpriteFrame* f = g_GUISprites[slot].GetFrame(frame);
    return f && f->m_pImage ? f->m_pImage->m_nWidth : 0;
}
int FrameH(int slot, int frame) {
    jSpriteFrame* f = g_GUISprites[slot].GetFrame(frame);
    return f && f->m_pImage ? f->m_pImage->m_nHeight : 0;
}
int HandleH() { return FrameH(kHandleSlot, 1); }
int StripH() { return FrameH(kChatBackSlot, 0); }

// Counts whole rows only; a partly visible row is dropped by the division.
int VisibleLines(const CGUIListBox* log) { return log ? log->m_height / kChatRowHeight : 0; }

void Move(CGUIControl* c, int x, int y) {
    if (c) c->SetLocation(x, y);
}

// Accepts null, which lets ApplyLayout call it even when the log could not be found.
void ScrollToEnd(CGUIListBox* log) {
    if (!log) return;
    log->UpdateRects();
    log->m_ScrollBar.ScrollToEnd();
}

// The input line sits in the strip.
void PlaceInput() {
    // The position is derived from the strip, so this has to run after the strip was moved;
    // UpdateAll does so after PlaceBottom.
    CGUIControl* strip = g_ChatDialog.FindControl(kStripId);
    if (CGUIControl* input = g_ChatDialog.FindControl(kInputId); input && strip)
        input->SetLocation(strip->m_x + 85, strip->m_y + 6);
}

// The strip under the log, the window's height, the target button and label, the window on
// the bottom edge with the filter bar at its top.
void PlaceBottom() {
    // The height must be known before the target controls and the window are placed, as both are
    // measured from the bottom. With a handle of 20, a log of 45 and a strip of 30, the strip lies
    // at y 74, the height is 105, the button lies at 82, and on a screen 768 high the window
    // starts at 663.
    CGUIListBox* log = CChatWindow::Log();
    const int logH = log ? log->m_height : 0;
    Move(g_ChatDialog.FindControl(kStripId), 0, HandleH() + logH + 9);
    g_ChatDialog.m_height = StripH() + HandleH() + logH + 10;
    Move(g_ChatDialog.FindControl(kTargetButtonId), 6, g_ChatDialog.m_height - 23);
    Move(g_ChatDialog.FindControl(kTargetLabelId), 42, g_ChatDialog.m_height - 20);
    g_ChatDialog.SetLocation(0, GetScreenHeight() - g_ChatDialog.m_height);
    g_ChatFilterDialog.SetLocation(g_ChatDialog.m_x, g_ChatDialog.m_y);
}

void UpdateAll() {
    PlaceInput();
    for (CGUIDialog* d : {&g_ChatDialog, &g_ChatFilterDialog, &g_ChatTargetDialog}) d->UpdateRects();
}

// A missing box counts as unchecked, so such lines stay in the history without being shown.
bool FilterChecked(int filter) {
    CGUICheckBox* box = g_ChatFilterDialog.GetCheckBox(kFirstFilterBox + filter);
    return box && box->GetChecked();
}

// Alpha is fixed at opaque; 255, 109, 39 becomes 0xFFFF6D27.
uint32_t Argb(const CChatWindow::ChatLine& l) {
    return 0xFF000000u | (static_cast<uint32_t>(l.red) << 16) | (static_cast<uint32_t>(l.green) << 8) |
           static_cast<uint32_t>(l.blue);
}

void PrepareChatWindow(CGUIDialog& d, int id) {
    d.RemoveAllControls();
    d.m_nID = id;
    d.SetCallback(OnGUIEvent);
}
}  // namespace

CChatWindow::CChatWindow() { std::fill(std::begin(m_anFade), std::end(m_anFade), 229); }

// The first value is the filter, then red, green and blue. Kind and filter are different
// numberings: kind 1 belongs to filter 3 and kind 3 to filter 1. Kinds without a case of their own
// fall to filter 0 in white.
CChatWindow::KindStyle CChatWindow::StyleOf(int kind) {
    switch (kind) {
    case 1: return {3, 255, 0, 255};
    case 2: return {2, 255, 109, 39};
    case 3: return {1, 0, 255, 255};
    case 4: return {4, 255, 174, 201};
    case 5: return {5, 221, 128, 255};
    case 6: return {6, 255, 255, 0};
    case 7:
    case 12: return {0, 0, 255, 0};
    case 16: return {0, 255, 255, 204};
    case 17: return {0, 197, 234, 181};
    default: return {0, 255, 255, 255};
    }
}

CGUIListBox* CChatWindow::Log() {
    return static_cast<CGUIListBox*>(g_ChatDialog.GetControl(kLogId, GUI_CONTROL_LISTBOX));
}

void CChatWindow::Init() {
    std::fill(std::begin(m_anFade), std::end(m_anFade), 229);
    m_nFadeTarget = 229;
    DropEmptyFirstLine();
}

// Removes at most one blank row from the top, and only when the log has a page of two or more
// rows.
void CChatWindow::DropEmptyFirstLine() {
    CGUIListBox* log = Log();
    if (!log || log->m_ScrollBar.GetPageSize() < 2 || log->GetSize() < 1) return;
    if (ListBoxItem* first = log->GetItem(0); first && first->strText[0] == 0) log->RemoveItem(0);
}

void CChatWindow::BuildDialogs() {
    const int backW = FrameW(kChatBackSlot, 0);
    PrepareChatWindow(g_ChatDialog, 20000);
    // The height stays 0 until PlaceBottom computes it from the log, strip and handle.
    g_ChatDialog.SetSize(backW, 0);
    g_ChatDialog.AddStatic(kLogTopId, 0, 20, &g_GUISprites[kLogSlot], 0, false);
    CGUIListBox* log = nullptr;
    // Without its background (a failed load) the log is simply narrow, never of negative width.
    if (g_ChatDialog.AddListBox(kLogId, 3, 0, std::max(0, backW - 8), 21, nullptr, 0, &log) && log)
        log->m_nItemHeight = kChatRowHeight;
    g_ChatDialog.AddStatic(kStripId, 0, 0, &g_GUISprites[kChatBackSlot], 0, false);
    g_ChatDialog.AddButton(kTargetButtonId, 6, 0, &g_GUISprites[kTargetButtonSlot], 0, false);
    g_ChatDialog.AddStatic(kTargetLabelId, 42, 0, nullptr, 0, false);
    CGUIButton* handle = nullptr;
    if (g_ChatDialog.AddButton(kHandleId, 0, 17, &g_GUISprites[kHandleSlot], 0, false, &handle) && handle)
        handle->SetSize(402, 26);
    g_ChatDialog.AddIMEEditBox(kInputId, nullptr, 100, 360, 0, 0, 350, 50, false);

    PrepareChatWindow(g_ChatFilterDialog, 22100);
    g_ChatFilterDialog.SetSize(380, 35);
    for (const auto& b : kFilterBoxes) g_ChatFilterDialog.AddCheckBox(b.id, b.x, 20, &g_GUISprites[b.slot], 0, false, true);
    g_ChatFilterDialog.AddCheckBox(22108, 365, 27, &g_GUISprites[kHandleSlot], 0, false, false);

    PrepareChatWindow(g_ChatTargetDialog, 22000);
    g_ChatTargetDialog.m_pBackgroundSprite = &g_GUISprites[kTargetBackSlot];
    g_ChatTargetDialog.SetSize(FrameW(kTargetBackSlot, 0), FrameH(kTargetBackSlot, 0) + 13);
    for (const auto& t : kTargets)
        g_ChatTargetDialog.AddRadioButton(t.id, 200, 3, t.y, &g_GUISprites[t.slot], 0, false, t.id == 22007);

    // Both calls look controls up by id, so they come after all three dialogs are filled.
    ApplyLayout();
    Reposition();
    for (CGUIDialog* d : {&g_ChatDialog, &g_ChatFilterDialog, &g_ChatTargetDialog}) g_GUIManager.m_BackgroundDialogs.Add(d);
}

void CChatWindow::ApplyLayout() {
    CGUIListBox* log = Log();
    // The full layout sets the log back to a height of 45. Skipping it when nothing requires it
    // preserves the height the player has dragged to.
    const bool needed = !log || log->m_ScrollBar.GetPageSize() < 2 || GetScreenWidth() != g_nChatLayoutScreenWidth;
    if (!needed) {
        ScrollToEnd(log);
        UpdateAll();
        return;
    }
    CGUIControl* handle = g_ChatDialog.FindControl(kHandleId);
    if (!handle) {
        CGUIButton* b = nullptr;
        g_ChatDialog.AddButton(kHandleId, 0, 17, &g_GUISprites[kHandleSlot], 0, false, &b);
        handle = b;
    }
    if (handle) handle->SetSize(402, 26);
    Move(g_ChatDialog.FindControl(kLogTopId), 0, HandleH() + 23);
    // Blank rows are inserted at the top until the log is full, so the first real lines appear at
    // its bottom edge.
    if (log) {
        log->SetLocation(log->m_x, HandleH() + 21);
        log->SetSize(log->m_width, 45);
        log->UpdateRects();
        while (log->GetSize() < VisibleLines(log)) log->InsertItem(0, u"", 0xFFFFFFFFu, 0);
    }
    PlaceBottom();
    for (const auto& b : kFilterBoxes)
        if (CGUIControl* c = g_ChatFilterDialog.FindControl(b.id)) c->SetVisible(true);
    ScrollToEnd(log);
    UpdateAll();
}

void CChatWindow::Resize(int delta) {
    CGUIListBox* log = Log();
    if (!log) return;
    const int H = GetScreenHeight();
    int height = std::max(log->m_height + delta, kChatMinLogHeight);
    // The screen limit is applied last and therefore wins over the minimum height. With a screen
    // of 768, a strip of 30 and a handle of 20, the log can reach 718.
    height = std::min(height, H - StripH() - HandleH());
    log->SetSize(log->m_width, height);
    log->UpdateRects();
    const int lines = VisibleLines(log);

    // The game-information tab docked above follows the log.
    if (CGUIDialog* docked = FindGameDialog(19400); docked && docked->m_x == 0 && lines > 1) {
        // This has to be measured before PlaceBottom moves the chat window, since it compares
        // against the old position. A gap of 5 to 20 pixels counts as docked: a chat top at 600
        // and a docked bottom at 590 give 10.
        const int gap = g_ChatDialog.m_y - (docked->m_y + docked->m_height);
        if (gap > 4 && gap <= 20) {
            if (lines == 2)
                docked->SetLocation(0, H - 228);
            else if (lines < 38)
                docked->SetLocation(0, docked->m_y - delta);
            docked->UpdateRects();
        }
    }

    // Only blank rows at the top are given up; the loop stops at the first row with text, so no
    // message is lost by shrinking. The selected index moves along with each removal or insertion
    // to stay on the same line.
    while (log->GetSize() > lines) {
        ListBoxItem* first = log->GetItem(0);
        if (!first || first->strText[0] != 0) break;
        log->RemoveItem(0);
        --log->m_nSelected;
    }
    while (log->GetSize() < lines) {
        log->InsertItem(0, u"", 0xFFFFFFFFu, 0);
        ++log->m_nSelected;
    }
    PlaceBottom();
    ScrollToEnd(log);
    UpdateAll();
}

void CChatWindow::Reposition() {
    PlaceBottom();
    const CGUIControl* target = g_ChatDialog.FindControl(kTargetButtonId);
    // The fallback of 6 equals the x that PlaceBottom gives the target button. With a screen of
    // 768, a strip of 30 and a pop-up 110 high, the pop-up lies at y 638 and ends at 748.
    g_ChatTargetDialog.SetLocation(g_ChatDialog.m_x + (target ? target->m_x : 6),
                                   GetScreenHeight() - StripH() - g_ChatTargetDialog.m_height + 10);
    UpdateAll();
}

void CChatWindow::AddLine(int kind, const char16_t* text) {
    if (!text) return;
    const size_t n = std::char_traits<char16_t>::length(text);
    // An overlong line is dropped whole, not shortened; exactly kChatTextChars characters are
    // still accepted.
    if (n > static_cast<size_t>(kChatTextChars)) return;
    const KindStyle s = StyleOf(kind);
    CGUIListBox* log = Log();
    if (!log) return;
    ChatLine line{};
    line.filter = s.filter;
    // Copies the characters without their terminator; the zeroed rest of the line ends the text.
    std::memcpy(line.text, text, n * sizeof(char16_t));
    line.red = s.red;
    line.green = s.green;
    line.blue = s.blue;
    // Stored before the filter is tested, so a line hidden now can appear after a later
    // ReplayHistory. The oldest lines go once the limit is exceeded.
    m_History.push_back(line);
    while (m_History.size() > kChatHistoryLines) m_History.pop_front();
    if (!FilterChecked(s.filter)) return;
    log->AddText(text, Argb(line), 0);
    ScrollToEnd(log);
}

void CChatWindow::AddLineSafe(CChatWindow* window, int kind, const char16_t* text) {
    if (window) window->AddLine(kind, text);
}

// The tab number is passed on as the line's kind, so the text is added once for each tab whose
// column 0 is set, each time with that kind's colour and filter.
void CChatWindow::AddLineToTabs(const char16_t* text) {
    for (int t = 0; t < 7; ++t)
        if (g_ChatTabTable[t][0]) AddLine(t, text);
}

// Both have to be emptied, or the next ReplayHistory would bring the old lines back.
void CChatWindow::Clear() {
    if (CGUIListBox* log = Log()) log->RemoveAllItems();
    m_History.clear();
}

void CChatWindow::ReplayHistory() {
    CGUIListBox* log = Log();
    if (!log) return;
    log->RemoveAllItems();
    for (const ChatLine& l : m_History)
        if (FilterChecked(l.filter)) log->AddText(l.text, Argb(l), 0);
    ScrollToEnd(log);
}

// The two arguments swap places in the call.
void CChatWindow::ToggleFilter(int checkBoxId, int filter) { ToggleChatShowFlag(filter, checkBoxId); }

// Flips one entry of the current tab's row and saves the settings. For tab 2, filter 4 goes from 0
// to 1, while filter 2 is flipped and then forced back to 1 with its box checked again. A negative
// box id is derived from the filter: 4 gives 22105. The log keeps its lines until ReplayHistory
// runs.
void ToggleChatShowFlag(int filter, int checkBoxId) {
    if (checkBoxId < 0) checkBoxId = kFirstFilterBox + filter;
    const int t = g_nChatTab;
    if (t >= 0 && t <= 6 && filter >= 0 && filter <= 6) {
        g_ChatTabTable[t][filter] ^= 1;
        if (filter == t) {
            // A tab always shows its own kind.
            CGUIDialog* bar = FindGameDialog(22100);
            if (CGUICheckBox* box = (bar ? bar : &g_ChatFilterDialog)->GetCheckBox(checkBoxId)) box->SetChecked(true);
            g_ChatTabTable[filter][filter] = 1;
        }
    }
    SaveGameUISetting();
}

bool CChatWindow::GetPlace(int& top, int& width) {
    // The id is set when the dialog is prepared, so a different id means it has not been built;
    // the outputs are then left untouched.
    if (g_ChatDialog.m_nID != 20000) return false;
    top = g_ChatDialog.m_y;
    width = g_ChatDialog.m_width;
    return true;
}

// The interface's drawing pass moves a dialog with the focus flag to the top.
void CChatWindow::BringToFront() { g_ChatDialog.m_bFocus = true; }

const char16_t* CChatWindow::LocalCharacterName() { return g_pMyPlayer ? g_pMyPlayer->m_szName.c_str() : u""; }

uint8_t g_bChatTargetReset = 0;

// A null name clears the target. The label gets only the line GetLine produces, while
// g_szWhisperTarget keeps the full name.
void CChatWindow::BeginWhisper(const char16_t* name, int tabRow) {
    g_szWhisperTarget = name ? name : u"";
    if (CGUIStatic* label = g_ChatDialog.GetStatic(kTargetLabelId)) {
        std::u16string shown;
        if (g_pFontManager) g_pFontManager->GetLine(g_szWhisperTarget, shown, 76.0f, 0, 1.0f, false);
        label->SetText(shown.c_str());
    }
    g_nChatMode = 3;
    SetChatTabChecks(7, 7, tabRow);
    BringToFront();
    if (CGUIControl* input = g_ChatDialog.FindControl(kInputId)) {
        g_ChatDialog.RequestFocus(input);
        input->OnFocusIn();
    }
    g_nChatInputActive = 1;
}

// Copies one row of the tab table into the boxes without altering the table. A mode outside 0 to 6
// unchecks them, as does a filter index at or above count; the second argument is ignored.
void SetChatTabChecks(int count, int, int mode) {
    for (int f = 0; f < 7; ++f) {
        CGUICheckBox* box = g_ChatFilterDialog.GetCheckBox(kFirstFilterBox + f);
        if (!box) continue;
        box->SetChecked(mode >= 0 && mode < 7 && f < count && g_ChatTabTable[mode][f] != 0);
    }
}

bool CChatWindow::IsMouseOver() {
    // When a control is under the mouse, its id alone decides. The resize flag counts only when
    // there is none, which keeps the window lit while a drag leaves its controls.
    if (const CGUIControl* c = g_pControlMouseOver) {
        const int id = c->m_nID;
        return (id >= 20002 && id <= 20008) || id == 20010 || id == 20012 || (id >= 22101 && id <= 22107) ||
               id == 25010;
    }
    return g_bChatResizing;
}

int CChatWindow::FadeStep(int value, int maximum) {
    const bool over = IsMouseOver();
    if (over && value < maximum) return 5;
    if (!over && value > 0) return -5;
    return value;
}

// Moves one box's fade value by a step on each call and keeps it between 0 and the target. From
// 229 it takes 46 calls to reach 0, the last going from 4 to -1 and being raised to 0. An id
// outside the fade order gets the target back at once, so it does not fade.
int CChatWindow::FadeFilterBox(int checkBoxId, int target) {
    m_nFadeTarget = target;
    const int* slot = std::find(std::begin(kFadeOrder), std::end(kFadeOrder), checkBoxId);
    if (slot == std::end(kFadeOrder)) return target;
    int& v = m_anFade[slot - std::begin(kFadeOrder)];
    if (IsMouseOver())
        v += v < target ? 5 : (v > target ? -5 : 0);
    else
        v -= 5;
    if (v > target) v = target;
    if (v < 0) v = 0;
    return v;
}
