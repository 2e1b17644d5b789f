/*
 * Owns the controls of one window: it creates, finds and deletes them, moves the focus between
 * them and passes their events to the window's callback. Each Add function allocates a control,
 * hands it to AddControl and then fills in its id, place and flags. The focus and hover pointers
 * are shared by all dialogs, so a removal clears them before it deletes the control they may point
 * to. Moving the dialog does not move its controls' rectangles until UpdateRects runs.
 */
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"

#include <new>

#include "core/ScreenSize.h"
#include "core/FramePacing.h"
#include "core/FrameRate.h"
#include "core/ItemMarkIndex.h"
#include "core/ScreenSize.h"
#include "media/device/DisplayFrame.h"
#include "media/text/FontSlots.h"
#include "media/sound/EffectSound.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"

namespace {
constexpr int kMessageBoxId = 31000;

// The message box puts its buttons on a fixed row per style frame.
struct MessageBoxButtonRow {
    int frame;
    int y;
};
constexpr MessageBoxButtonRow kMessageBoxButtonRows[] = {{4, 100}, {7, 100}, {6, 407}, {8, 59}, {9, 369}, {10, 410}};

// Removing one of these ids leaves another control's focus alone; for other ids RemoveControl
// clears the focus whoever holds it.
bool KeepsFocusOnRemove(int id) { return (id >= 18622 && id <= 18648) || (id >= 32101 && id <= 32110); }

// Has to run before a control is deleted, as the two globals are bare pointers and would otherwise
// dangle.
void ForgetControl(CGUIControl* c) {
    if (g_pControlFocus == c) g_pControlFocus = nullptr;
    if (g_pControlMouseOver == c) g_pControlMouseOver = nullptr;
}
}  // namespace

CGUIDialog::CGUIDialog(int id) : m_nID(id) {}

// Takes the size of the first frame's image. The sprite is assigned only together with that size,
// so without a usable frame the control keeps its size and its former sprite.
void CGUIDialog::SizeToSprite(CGUIControl* c, jSprite* sprite) {
    if (!sprite || sprite->GetFrameCount() < 1) return;
    jSpriteFrame* f = sprite->GetFrame(0);
    if (!f || !f->m_pImage) return;
    c->SetSize(f->m_pImage->m_nWidth, f->m_pImage->m_nHeight);
    c->m_pSprite = sprite;
}

CGUIDialog::~CGUIDialog() {
    RemoveAllControls();
    m_Controls.RemoveAll();
}

void CGUIDialog::OnFocusIn() { m_bFocus = true; }

void CGUIDialog::OnFocusOut() {
    m_bFocus = false;
    // Only the controls' own flags fall here; g_pControlFocus still points to its control, which
    // RequestFocus relies on.
    for (int i = 0; i < m_Controls.GetSize(); ++i)
        if (CGUIControl* c = m_Controls[i]) c->OnFocusOut();
}

bool CGUIDialog::InitControl(CGUIControl* control) {
    if (!control) return false;
    // The count before adding is the place the control will take: the third one gets 2. Embedded
    // controls get a number this way without joining the list, and removals do not renumber the
    // rest.
    control->m_nIndex = m_Controls.GetSize();
    return true;
}

// From here on the dialog owns the control and deletes it. The only refusal is a null pointer, so
// a failed Add leaves nothing to free.
bool CGUIDialog::AddControl(CGUIControl* control) {
    const bool ok = InitControl(control);
    if (ok) m_Controls.Add(control);
    return ok;
}

bool CGUIDialog::AddSlot(int id, int x, int y, int slotValue, int width, int height, bool keep, CGUISlot** out) {
    CGUISlot* c = new (std::nothrow) CGUISlot(this);
    // Written before the test, so the caller receives null when the allocation fails. The pointer
    // is only lent, as the dialog keeps ownership.
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    c->m_nID = id;
    c->SetLocation(x, y);
    c->m_nShownId = slotValue;
    c->SetSize(width, height);
    c->m_bKeep = keep;
    c->m_bVisible = true;
    return true;
}

bool CGUIDialog::AddStatic(int id, int x, int y, jSprite* sprite, int, bool keep, CGUIStatic** out) {
    CGUIStatic* c = new (std::nothrow) CGUIStatic(this);
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    c->m_nID = id;
    c->SetText(nullptr);
    c->SetLocation(x, y);
    SizeToSprite(c, sprite);
    c->m_bKeep = keep;
    c->m_bVisible = true;
    return true;
}

bool CGUIDialog::AddButton(int id, int x, int y, jSprite* sprite, int extraValue, bool keep, CGUIButton** out) {
    CGUIButton* c = new (std::nothrow) CGUIButton(this);
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    c->m_nID = id;
    // In the message box the style frame decides the height: with frame 4 a button goes to y 100
    // whatever was asked, while a frame outside the table keeps the caller's y. SetBackgroundFrame
    // must therefore run before the buttons are added.
    if (m_nID == kMessageBoxId)
        for (const MessageBoxButtonRow& r : kMessageBoxButtonRows)
            if (r.frame == m_nBackgroundFrame) y = r.y;
    c->SetLocation(x, y);
    // A zero keeps the value the constructor gave.
    if (extraValue) c->m_nExtraValue = extraValue;
    SizeToSprite(c, sprite);
    c->m_bKeep = keep;
    c->m_bVisible = true;
    return true;
}

bool CGUIDialog::AddListBox(int id, int x, int y, int width, int height, jSprite* sprite, int style,
                            CGUIListBox** out) {
    CGUIListBox* c = new (std::nothrow) CGUIListBox(this);
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    c->m_nID = id;
    c->m_pSprite = sprite;
    c->m_dwStyle = style;
    c->SetLocation(x, y);
    c->SetSize(width, height);
    c->m_bKeep = true;
    c->m_bVisible = true;
    // When this answers false the list box is already in the dialog's list, so the caller must not
    // delete it.
    return c->OnInit();
}

bool CGUIDialog::AddTextButton(int id, int x, int y, const char16_t* text, bool keep, CGUIButton** out) {
    CGUIButton* c = new (std::nothrow) CGUIButton(this);
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    c->m_nID = id;
    c->SetLocation(x, y);
    c->SetTextAutoSize(text);
    // Measures the button's stored text, so it has to follow SetTextAutoSize; the height is fixed
    // at 15.
    if (g_pFontManager) c->SetSize(g_pFontManager->GetTextWidth(c->m_szText), 15);
    c->m_bKeep = keep;
    c->m_bVisible = true;
    return true;
}

bool CGUIDialog::AddIMEEditBox(int id, const char16_t* text, int byteLimit, int widthLimit, int x, int y, int width,
                               int height, bool keep, CGUIIMEEditBox** out) {
    CGUIIMEEditBox* c = new (std::nothrow) CGUIIMEEditBox(this);
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    c->m_nID = id;
    if (text) c->SetText(text);
    c->m_nByteLimit = byteLimit;
    c->m_nWidthLimit = widthLimit;
    c->SetLocation(x, y);
    c->SetSize(width, height);
    c->m_bKeep = keep;
    c->m_bVisible = true;
    // The buffer has its own copies of the id and limits; a later change has to be made in both
    // places.
    c->m_Buffer.m_nOwnerID = id;
    c->m_Buffer.m_nByteLimit = byteLimit;
    c->m_Buffer.m_nWidthLimit = widthLimit;
    return true;
}

// Compares the type as well because the typed getters cast the result down without a further
// check. The first match in adding order wins.
CGUIControl* CGUIDialog::GetControl(int id, int type) {
    for (int i = 0; i < m_Controls.GetSize(); ++i) {
        CGUIControl* c = m_Controls[i];
        if (c && c->m_nID == id && c->m_nType == type) return c;
    }
    return nullptr;
}
CGUIButton* CGUIDialog::GetButton(int id) { return static_cast<CGUIButton*>(GetControl(id, GUI_CONTROL_BUTTON)); }
CGUISlot* CGUIDialog::GetSlot(int id) { return static_cast<CGUISlot*>(GetControl(id, GUI_CONTROL_SLOT)); }
CGUIStatic* CGUIDialog::GetStatic(int id) { return static_cast<CGUIStatic*>(GetControl(id, GUI_CONTROL_STATIC)); }
CGUIIMEEditBox* CGUIDialog::GetIMEEditBox(int id) {
    return static_cast<CGUIIMEEditBox*>(GetControl(id, GUI_CONTROL_EDITBOX));
}

CGUIControl* CGUIDialog::FindControl(int id) {
    for (int i = 0; i < m_Controls.GetSize(); ++i)
        if (CGUIControl* c = m_Controls[i]; c && c->m_nID == id) return c;
    return nullptr;
}

// Searches from the end, so where controls overlap the one added last gets the point; hidden ones
// let it through to those below.
CGUIControl* CGUIDialog::GetControlAtPoint(int x, int y) {
    if (!m_bVisible) return nullptr;
    for (int i = m_Controls.GetSize() - 1; i >= 0; --i) {
        CGUIControl* c = m_Controls[i];
        if (c && c->ContainsPoint(x, y) && c->m_bVisible) return c;
    }
    return nullptr;
}

void CGUIDialog::RemoveControl(int id) {
    for (int i = 0; i < m_Controls.GetSize(); ++i) {
        CGUIControl* c = m_Controls[i];
        if (!c || c->m_nID != id) continue;
        // Comes before the delete because ClearFocus calls OnFocusOut on the focused control,
        // which may be the very one being removed.
        if (!KeepsFocusOnRemove(id)) ClearFocus();
        ForgetControl(c);
        delete c;
        m_Controls.Remove(i);
        // Only the first control with this id goes.
        return;
    }
}

void CGUIDialog::RemoveTempControls() { RemoveTempControlsExcept(0, 0, 0, 0, 0); }

void CGUIDialog::RemoveTempControlsExcept(int id1, int id2, int id3, int id4, int id5) {
    // Five zeros mean no exceptions; without this flag they would spare every control whose id is
    // 0.
    const bool except = id1 || id2 || id3 || id4 || id5;
    for (int i = 0; i < m_Controls.GetSize();) {
        CGUIControl* c = m_Controls[i];
        const bool kept = !c || c->m_bKeep ||
                          (except && (c->m_nID == id1 || c->m_nID == id2 || c->m_nID == id3 || c->m_nID == id4 ||
                                      c->m_nID == id5));
        if (kept) {
            ++i;
            continue;
        }
        ClearFocus();
        ForgetControl(c);
        delete c;
        m_Controls.Remove(i);  // the next control moved into index i
    }
}

void CGUIDialog::RemoveAllControls() {
    // Compares owners rather than list entries, so it also covers a control embedded in another,
    // such as a combo box's scroll bar, which the loop below never visits.
    if (g_pControlFocus && g_pControlFocus->m_pDialog == this) g_pControlFocus = nullptr;
    if (g_pControlMouseOver && g_pControlMouseOver->m_pDialog == this) g_pControlMouseOver = nullptr;
    for (int i = 0; i < m_Controls.GetSize(); ++i) {
        ForgetControl(m_Controls[i]);
        delete m_Controls[i];
    }
    // The entries now point to deleted controls, so they are dropped at once; the destructor can
    // then run this a second time without harm.
    m_Controls.RemoveAll();
}

void CGUIDialog::RequestFocus(CGUIControl* control) {
    m_bFocus = true;
    // A null control gives the focus to the dialog alone and leaves the focused control as it is.
    if (!control) return;
    if (g_pControlFocus == control) {
        // A dialog's focus-out takes its controls' focus but leaves the focus control in place
        // (the manager's draw does so whenever another window comes forward): asked again, that
        // control takes the keys back instead of staying deaf until another one is focused.
        if (!control->m_bHasFocus) control->OnFocusIn();
        return;
    }
    // The old control gives up the focus before the new one takes it. The new one becomes the
    // focus control even if its OnFocusIn refused to set the flag.
    if (g_pControlFocus) g_pControlFocus->OnFocusOut();
    control->OnFocusIn();
    g_pControlFocus = control;
}

// Works on the shared pointer, whichever dialog the control belongs to. The virtual OnFocusOut
// lets a control tidy up; an open combo box shuts its panel this way.
void CGUIDialog::ClearFocus() {
    if (!g_pControlFocus) return;
    g_pControlFocus->OnFocusOut();
    g_pControlFocus = nullptr;
}

// The callback gets the event code, the control's id and the control, for instance 513 and the
// box's id from a combo box. Without a callback the event is dropped, and the bool has no effect.
void CGUIDialog::SendEvent(int event, bool, CGUIControl* control) {
    if (m_pCallbackEvent && control) m_pCallbackEvent(event, control->m_nID, control);
}

void CGUIDialog::SetVisible(bool show) {
    // A drag left over from before must not carry on in a window that has just opened.
    if (show && !m_bVisible) g_bDialogDrag = false;
    // A hidden dialog has no control under the mouse: the control it leaves hovered gets its
    // leave now, or the item or row it reported would go on showing its tooltip over the world
    // (and again when the dialog opens elsewhere) until the mouse next left its rectangle.
    if (!show && m_bVisible && g_pControlMouseOver && g_pControlMouseOver->m_pDialog == this)
        g_pControlMouseOver->OnMouseLeave();
    m_bVisible = show;
    // The background is loaded the first time it is needed, and the flag keeps later openings from
    // loading it again.
    if (show && m_pBackgroundSprite && !m_pBackgroundSprite->m_bLoaded) {
        m_pBackgroundSprite->Load(m_pBackgroundSprite->m_szPath);
        m_pBackgroundSprite->m_bLoaded = true;
    }
    if (show && m_nID == kMessageBoxId) PlayEffectSound(400, u"sound/Ui_Effect/UI_error.wav", 0, 0);
}

void CGUIDialog::SetLocation(int x, int y) {
    m_x = x;
    m_y = y;
    UpdateBoundingBox();
}

void CGUIDialog::CenterOnScreen(int dx, int dy) {
    // Both halves are cut separately: a screen 1024 wide and a dialog 300 wide give 512 - 150 =
    // 362, plus dx.
    m_x = GetScreenWidth() / 2 - m_width / 2 + dx;
    m_y = GetScreenHeight() / 2 - m_height / 2 + dy;
    UpdateBoundingBox();
}

void CGUIDialog::UpdateBoundingBox() { m_rcBoundingBox = {m_x, m_y, m_x + m_width, m_y + m_height}; }

void CGUIDialog::UpdateRects() {
    UpdateBoundingBox();
    for (int i = 0; i < m_Controls.GetSize(); ++i)
        if (CGUIControl* c = m_Controls[i]) c->UpdateRects();
}

void CGUIDialog::SetBackgroundFrame(int frame) {
    // Text higher than 48 swaps frame 0 for 4 and 3 for 7, so m_nTextHeight must be set
    // beforehand. A text height of 60 with frame 0 stores 4, which also puts the message box's
    // buttons at y 100.
    if (m_nTextHeight > 48) {
        if (frame == 0) frame = 4;
        else if (frame == 3) frame = 7;
    }
    m_nBackgroundFrame = frame;
    jSprite* box = GetMessageBoxSprite();
    jSpriteFrame* f = box ? box->GetFrame(frame) : nullptr;
    // Without an image the frame number is stored but the old size stays. The bounding box is not
    // updated here; SetLocation, CenterOnScreen or UpdateRects brings it in line.
    if (f && f->m_pImage) {
        m_width = f->m_pImage->m_nWidth;
        m_height = f->m_pImage->m_nHeight;
    }
}
