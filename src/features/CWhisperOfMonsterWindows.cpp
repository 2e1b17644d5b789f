// The event's five windows, their one event callback and the entry icon at the top right of
// ordinary maps while the event takes entries.
#include "features/CWhisperOfMonster.h"

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"
#include "scenes/MyCharSelect.h"
#include "stage/Encyclopedia.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/events/SpecialServer.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// OnIconClick opens this inventory dialog beside the join window and sends event 257 for the tab,
// so that the player can pick the entry item.
constexpr int kInventoryDialog = 11000, kInventoryTab = 11004;
// Button 70665 of the channel window passes its press on to this button in another dialog.
constexpr int kChannelMoveButton = 70639;

// The window sprites the event owns, loaded with the windows.
jSprite* g_apWindowSprites[9] = {};
// The order must match the enum below, because its values index the sprites loaded from these
// names: kOkBtn is 6 and picks BTN_Whisper_Channel_OK.spr.
const char16_t* const kWindowSpriteFiles[9] = {
    u"Dialog_Whisper_ItemJoin.spr",   u"Dialog_Whisper_Channel.spr",    u"Dialog_Whisper_hostResult.spr",
    u"Dialog_Whisper_Result.spr",     u"Dialog_Whisper_Explane.spr",    u"BTN_Whisper_Join.spr",
    u"BTN_Whisper_Channel_OK.spr",    u"BTN_Whisper_Channel_CANCEL.spr", u"BTN_Whisper_Explane_Close.spr"};
enum { kJoinBack, kChannelBack, kHostBack, kResultBack, kExplaneBack, kJoinBtn, kOkBtn, kCancelBtn, kCloseBtn };

// The window takes its size from the sprite, so the sprite has to be loaded before this call. All
// five windows get the same callback and start hidden.
void WhisperOfMonsterWindowsBackground(CGUIDialog& d, jSprite* sprite, int caption) {
    d.m_pBackgroundSprite = sprite;
    d.SetSize(SpriteFrameW(sprite), SpriteFrameH(sprite));
    d.m_nCaptionHeight = caption;
    d.SetCallback(CWhisperOfMonster::OnGUIEvent);
    d.SetVisible(false);
}

// Registers a window with the GUI manager unless its pointer is already listed, so building the
// windows a second time adds no duplicates.
void Append(CGUIDialog& d) {
    if (d.GetControlCount() > 0) d.UpdateRects();
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs[i] == &d) return;
    g_GUIManager.m_Dialogs.Add(&d);
}

// Without a map the whole screen, starting at 0, 0, serves as the view for the icon's hit test.
RECT CurrentView() {
    if (g_pProject && g_pProject->GetMap()) return g_pProject->GetMap()->GetViewRect();
    return RECT{0, 0, GetScreenWidth(), GetScreenHeight()};
}

// The entry icon reacts only outside the event's lobby and field maps.
bool OffEventMaps() { return !IsWhisperOfMonsterLobby(g_nTheme, g_nStage) && !IsWhisperOfMonsterField(g_nTheme, g_nStage); }

}  // namespace

// Loads the sprites, empties all five windows, fills them again and registers them. Emptying first
// keeps a repeated build from adding controls with the same ids on top of the old ones.
void CWhisperOfMonster::BuildWindows() {
    for (int i = 0; i < 9; ++i) LoadSpriteByName(g_apWindowSprites[i], kWindowSpriteFiles[i]);
    // These three sprites come from DialogSprite and are not kept in g_apWindowSprites, so
    // ReleaseWindows does not delete them.
    jSprite* cancel = DialogSprite(u"btn_Cancel.spr");
    jSprite* check = DialogSprite(u"check_1.spr");
    jSprite* close = DialogSprite(u"btn_CloseDialog.spr");
    for (CGUIDialog* d : {&m_JoinDialog, &m_ChannelDialog, &m_HostResultDialog, &m_ResultDialog, &m_ExplanationDialog})
        d->RemoveAllControls();

    WhisperOfMonsterWindowsBackground(m_JoinDialog, g_apWindowSprites[kJoinBack], 20);
    // This slot holds the entry item. OnGUIEvent reads its source page and index when the player
    // presses button 70662.
    m_JoinDialog.AddSlot(70661, 117, 130, 0, 34, 34, true);
    m_JoinDialog.AddButton(70662, 75, 237, g_apWindowSprites[kJoinBtn], 0, true);
    m_JoinDialog.AddButton(70663, 140, 237, cancel, 0, true);
    m_JoinDialog.CenterOnScreen(0, 0);

    WhisperOfMonsterWindowsBackground(m_ChannelDialog, g_apWindowSprites[kChannelBack], 20);
    m_ChannelDialog.AddButton(70665, 75, 137, g_apWindowSprites[kOkBtn], 0, true);
    m_ChannelDialog.AddButton(70666, 140, 137, g_apWindowSprites[kCancelBtn], 0, true);
    m_ChannelDialog.CenterOnScreen(0, -70);

    WhisperOfMonsterWindowsBackground(m_HostResultDialog, g_apWindowSprites[kHostBack], 20);
    m_HostResultDialog.AddStatic(70668, 34, 93, nullptr, 0, true);
    m_HostResultDialog.AddCheckBox(70672, 225, 88, check, 0, true, true);
    m_HostResultDialog.AddButton(70669, 107, 289, g_apWindowSprites[kOkBtn], 0, true);
    m_HostResultDialog.CenterOnScreen(0, 0);

    WhisperOfMonsterWindowsBackground(m_ResultDialog, g_apWindowSprites[kResultBack], 20);
    m_ResultDialog.AddStatic(70675, 34, 93, nullptr, 0, true);
    m_ResultDialog.AddCheckBox(70674, 225, 88, check, 0, true, true);
    // The pointer stays null if no list is handed back, which is why the column widths are set
    // only after a test.
    CGUIListControl* list = nullptr;
    m_ResultDialog.AddListControl(70676, 27, 116, 211, 105, 3, nullptr, 0, 0, &list);
    if (list) {
        list->SetColumnWidth(0, 63);
        list->SetColumnWidth(1, 83);
    }
    m_ResultDialog.AddButton(70677, 107, 230, g_apWindowSprites[kOkBtn], 0, true);
    m_ResultDialog.CenterOnScreen(0, 0);

    WhisperOfMonsterWindowsBackground(m_ExplanationDialog, g_apWindowSprites[kExplaneBack], 0);
    const int w = m_ExplanationDialog.m_width;
    // Places the button 10 pixels from the right edge: with a window 400 wide and a sprite 20
    // wide, x is 370.
    m_ExplanationDialog.AddButton(70681, w - SpriteFrameW(close) - 10, 7, close, 0, true);
    jSprite* bottom = g_apWindowSprites[kCloseBtn];
    // The second close button shares id 70681 with the one at the top, so one case in OnGUIEvent
    // serves both. It is centred: a window 400 wide and a sprite 80 wide give x 160.
    m_ExplanationDialog.AddButton(70681, w / 2 - SpriteFrameW(bottom) / 2, 466, bottom, 0, true);
    m_ExplanationDialog.CenterOnScreen(0, 30);

    // Registration comes last, because Append updates the rectangles only of a window that already
    // has controls.
    for (CGUIDialog* d : {&m_JoinDialog, &m_ChannelDialog, &m_HostResultDialog, &m_ResultDialog, &m_ExplanationDialog})
        Append(*d);
}

// Controls and background pointers are dropped before the sprites are deleted, since both refer to
// them. The windows themselves are not taken out of the manager's list here.
void CWhisperOfMonster::ReleaseWindows() {
    for (CGUIDialog* d : {&m_JoinDialog, &m_ChannelDialog, &m_HostResultDialog, &m_ResultDialog, &m_ExplanationDialog}) {
        d->RemoveAllControls();
        d->m_pBackgroundSprite = nullptr;
    }
    for (jSprite*& s : g_apWindowSprites) {
        delete s;
        // Clearing the pointer makes a second call harmless, as deleting null does nothing.
        s = nullptr;
    }
}

// The shared way to close an event window: the focus is cleared while the window is still visible,
// then it is hidden and its temporary controls are removed.
void CWhisperOfMonster::CloseWindow(CGUIDialog& d) {
    CGUIDialog::ClearFocus();
    d.SetVisible(false);
    d.RemoveTempControls();
}

void CWhisperOfMonster::HideResultWindow() {
    // The mouse may still be over a control of this window, so the global pointer is cleared
    // before the window disappears.
    g_pControlMouseOver = nullptr;
    CloseWindow(m_ResultDialog);
}

void CWhisperOfMonster::HideHostResultWindow() {
    g_pControlMouseOver = nullptr;
    CloseWindow(m_HostResultDialog);
}

// A check box that cannot be found counts as not checked.
bool CWhisperOfMonster::IsHostResultCheckBoxChecked() {
    auto* c = static_cast<CGUICheckBox*>(m_HostResultDialog.GetControl(70672, GUI_CONTROL_CHECKBOX));
    return c && c->GetChecked();
}

bool CWhisperOfMonster::IsResultCheckBoxChecked() {
    auto* c = static_cast<CGUICheckBox*>(m_ResultDialog.GetControl(70674, GUI_CONTROL_CHECKBOX));
    return c && c->GetChecked();
}

// Moves all five windows, hidden ones too. The offsets repeat those in BuildWindows, such as -70
// for the channel window, and both places must be changed together.
void CWhisperOfMonster::CenterWindows() {
    m_JoinDialog.CenterOnScreen(0, 0);
    m_ChannelDialog.CenterOnScreen(0, -70);
    m_HostResultDialog.CenterOnScreen(0, 0);
    m_ResultDialog.CenterOnScreen(0, 0);
    m_ExplanationDialog.CenterOnScreen(0, 30);
    for (CGUIDialog* d : {&m_JoinDialog, &m_ChannelDialog, &m_HostResultDialog, &m_ResultDialog, &m_ExplanationDialog})
        d->UpdateRects();
}

// Keeps the icon's hover state, which OnIconClick relies on. Leaving the icon resets its action
// and frame on each move outside it, while entering it acts only once, so the sound does not
// repeat as the mouse moves over the icon.
void CWhisperOfMonster::OnMouseMove(int x, int y) {
    if (m_nPhase != 1 || g_bOnTheme77 || !OffEventMaps() || IsWhisperIconHiddenMap() || !m_pIconObj) return;
    if (!m_pIconObj->HitTestPoint(CurrentView(), x, y)) {
        m_pIconObj->SetLoop(false);
        m_pIconObj->SetAction(0);
        m_bIconHover = 0;
        m_nIconFrame = 0;
    } else if (!m_bIconHover) {
        m_pIconObj->SetLoop(true);
        m_pIconObj->SetAction(1);
        m_bIconHover = 1;
        m_nIconFrame = 1;
        PlayEffectSound(538, u"sound/ETC/WhisperOfMonsterIconOver.wav");
    }
}

// Takes no coordinates and trusts the hover flag from the last mouse move. The other conditions
// are tested again, because the phase or the map may have changed since then.
void CWhisperOfMonster::OnIconClick() {
    if (!m_bIconHover || m_nPhase != 1 || g_bOnTheme77 || !OffEventMaps() || IsWhisperIconHiddenMap()) return;
    // Only channel index 5 leads to the join window. On other channels the player gets the channel
    // window instead.
    if (g_MyCharSelect.GetChannelIndex() == 5) {
        CGUIDialog& j = m_JoinDialog;
        CGUIDialog::ClearFocus();
        j.SetVisible(true);
        j.CenterOnScreen(0, 0);
        j.UpdateRects();
        if (CGUIDialog* inv = FindGameDialog(kInventoryDialog)) {
            inv->SetVisible(true);
            if (CGUIControl* tab = inv->FindControl(kInventoryTab)) inv->SendEvent(257, true, tab);
            // The join window must be centred first, as its position is used here. With it at 400,
            // 300 and 240 by 280 in size, the inventory goes to 150, 125.
            inv->SetLocation(j.m_x - j.m_width - 10, j.m_y - j.m_height + 105);
            inv->UpdateRects();
        }
        if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
        j.OnFocusIn();
        return;
    }
    m_ChannelDialog.CenterOnScreen(0, -70);
    m_ChannelDialog.UpdateRects();
    m_ChannelDialog.SetVisible(true);
}

// Being static, the callback reaches the event through g_WhisperOfMonster and finds the window
// through the control. The event code is ignored, so only the control id selects the action.
void CWhisperOfMonster::OnGUIEvent(int, int controlId, CGUIControl* control) {
    CGUIDialog* dialog = control ? control->m_pDialog : nullptr;
    if (!dialog) return;
    CWhisperOfMonster& w = g_WhisperOfMonster;
    auto* slot = static_cast<CGUISlot*>(w.m_JoinDialog.GetControl(70661, GUI_CONTROL_SLOT));
    bool closed = false;
    switch (controlId) {
    case 70662:
        // Two conditions stop the request with a notice. Whether or not it was sent, the slot is
        // then emptied and the join window closed.
        if (g_abMessengerStayFlags[0] || g_abMessengerStayFlags[1]) {
            ShowMessageBox(std::u16string(GetStringText(1050933)), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        } else if (g_MyInfoState.m_nGuildWarState == 1 || g_MyInfoState.m_nGuildWarState == 2) {
            g_SystemMsg.AddMsg(GetStringText(1061027), 255, 0, 0, 1600);
        } else {
            // Only what the slot holds goes out; the server decides whether it is an entry item.
            const bool held = slot && slot->m_nShownId > 0;
            w.SendJoin(held ? static_cast<uint8_t>(slot->m_nSourcePage) : 255,
                       held ? static_cast<uint8_t>(slot->m_nSourceIndex) : 255);
        }
        // The slot is emptied only after SendJoin has taken the page and index from it.
        if (slot) slot->SetSlot(-1, -1, -1);
        w.CloseWindow(w.m_JoinDialog);
        closed = true;
        break;
    case 70663:
        g_pControlMouseOver = nullptr;
        if (slot) slot->SetSlot(-1, -1, -1);
        w.CloseWindow(w.m_JoinDialog);
        closed = true;
        break;
    case 70665:
        for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i) {
            CGUIDialog* d = g_GUIManager.m_Dialogs[i];
            // The target dialog is recognised by its controls: it must contain 70636, 70641 and
            // the move button. The search ends at the first one that has all three, and the
            // channel window is not closed here.
            if (d && d->FindControl(70636) && d->FindControl(70641))
                if (CGUIControl* c = d->FindControl(kChannelMoveButton)) {
                    d->SendEvent(257, true, c);
                    break;
                }
        }
        break;
    case 70666:
    // Cancelling the channel window and closing the explanation share this code, because the
    // window to close is the one that owns the control.
    case 70681:
        g_pControlMouseOver = nullptr;
        w.CloseWindow(*dialog);
        closed = true;
        break;
    case 70669:
        // The window is hidden first and then the result is acknowledged with 0.
        w.HideHostResultWindow();
        w.SendResultAck(0);
        closed = true;
        break;
    case 70677:
        w.HideResultWindow();
        w.SendResultAck(0);
        closed = true;
        break;
    case 70672:
    case 70674:
        if (auto* c = static_cast<CGUICheckBox*>(dialog->GetControl(controlId, GUI_CONTROL_CHECKBOX)))
            c->SetChecked(c->GetChecked());
        break;
    default: break;
    }
    // Refreshes the rectangles only of a window that no case has closed and that is still visible.
    if (!closed && dialog->IsVisible()) dialog->UpdateRects();
}
