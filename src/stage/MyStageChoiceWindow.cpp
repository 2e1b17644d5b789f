/*
 * Builds dialog 50501 inside a CChoiceWindow and keeps the GUI's global pointers in step with its
 * lifetime. The constructor runs Init, which fills the dialog, enters it in g_GUIManager.m_Dialogs
 * and gives it the focus; the destructor takes it out again. The manager's list holds the bare
 * address of a member, so the window must not be moved while listed. ReplaceChoiceWindow deletes
 * the old window at once, while RetireChoiceWindow keeps it hidden for one more round.
 */
#include "stage/MyStageChoiceWindow.h"

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "tables/StringTbl.h"
#include "ui/GuiEventWindows.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

// The background and the radio buttons are global interface pictures whose numbers are not
// given, so -1 leaves them undrawn; the buttons take the common OK and cancel pictures.
constexpr int kChoiceBackgroundSprite = -1, kChoiceRadioSprite = -1;

// Adding a listed dialog changes nothing, so a repeated Init makes no second entry. The loop
// returns right after Remove and never walks on over shifted indices.
void RegisterChoiceDialog(CGUIDialog* d, bool add) {
    CGrowableArray<CGUIDialog*>& list = g_GUIManager.m_Dialogs;
    for (int i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i) == d) {
            if (!add) list.Remove(i);
            return;
        }
    if (add) list.Add(d);
}

}  // namespace

CChoiceWindow::CChoiceWindow() { Init(); }

CChoiceWindow::~CChoiceWindow() {
    // Nothing of the GUI may point into the window once it is gone.
    if (g_pDialogActive == &m_Dialog) g_pDialogActive = nullptr;
    if (g_pControlMouseOver && g_pControlMouseOver->m_pDialog == &m_Dialog) g_pControlMouseOver = nullptr;
    if (g_pControlFocus && g_pControlFocus->m_pDialog == &m_Dialog) g_pControlFocus = nullptr;
    RegisterChoiceDialog(&m_Dialog, false);
}

void CChoiceWindow::Init() {
    m_nValue = 0;
    for (int i = 0; i < 4; ++i) m_aszTexts[i] = GetStringText(1112080 + i);
    CGUIDialog& d = m_Dialog;
    d.SetCallback(OnGUIEvent);
    d.m_nID = 50501;
    d.m_pBackgroundSprite = GetGUISprite(kChoiceBackgroundSprite);
    // The size comes from the picture's first frame and must be set before CenterOnScreen. Without
    // a picture the dialog keeps the size it had.
    if (jSpriteFrame* f = d.m_pBackgroundSprite ? d.m_pBackgroundSprite->GetFrame(0) : nullptr; f && f->m_pImage)
        d.SetSize(f->m_pImage->m_nWidth, f->m_pImage->m_nHeight);
    d.m_nCaptionHeight = 20;
    d.CenterOnScreen(0, 0);
    // Rows are 23 apart: labels at y 39, 62, 85 and 108, each radio button 3 lower. The labels
    // start without text.
    for (int i = 0; i < 4; ++i) d.AddStatic(50508 + i, 40, 39 + 23 * i, nullptr, 0, true);
    d.AddButton(50502, 50, 143, GetGUISprite(GUI_SPRITE_BTN_OK), 0, true);
    d.AddButton(50503, 106, 143, GetGUISprite(GUI_SPRITE_BTN_CANCEL), 0, true);
    for (int i = 0; i < 4; ++i)
        d.AddRadioButton(50504 + i, 1, 17, 42 + 23 * i, GetGUISprite(kChoiceRadioSprite), 0, false, i == 0);
    RegisterChoiceDialog(&d, true);
    // The new dialog is already listed and may itself be topmost, hence the second test.
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != &d) top->OnFocusOut();
    d.SetVisible(true);
    d.UpdateRects();
    d.OnFocusIn();
}

void RetireChoiceWindow(CChoiceWindow*& slot, CChoiceWindow*& retired) {
    if (!slot) return;
    slot->m_Dialog.SetVisible(false);
    // Closing window A parks it in retired; closing B later deletes A and parks B. On the first
    // call retired may be null, which delete accepts.
    delete retired;
    retired = slot;
    slot = nullptr;
}

CChoiceWindow* ReplaceChoiceWindow(CChoiceWindow*& slot) {
    delete slot;
    // Cleared before the new window is built, so the slot does not dangle if construction throws.
    slot = nullptr;
    slot = new CChoiceWindow();
    return slot;
}
