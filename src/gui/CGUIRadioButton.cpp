/*
 * Implements buttons that are exclusive within a numbered group of their dialog. A press clears
 * the group through the dialog, checks the button, then sends the change event, so a receiver
 * already sees the new state. Buttons in kHoverChecked are also checked temporarily while hovered;
 * two file-level variables remember which one and whether it was checked before, and
 * ReleaseHoveredRadio uses them to undo it on the next move.
 */
#include "gui/CGUIRadioButton.h"

#include <new>

#include "core/ItemRef.h"
#include "media/sound/EffectSound.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiGameHooks.h"
#include "gui/GuiIdSets.h"
#include "platform/WinCodes.h"
#include "gui/ControlState.h"
#include "gui/GuiEvents.h"

using namespace plat;

int g_nHoveredRadioId = -1;

namespace {
// The hovered button was checked before the mouse entered it (it is the selected tab).
bool g_bHoveredRadioSelected = false;

constexpr int kHoverWindow = 71300;
constexpr GuiIdRange kHoverChecked[] = {{71316, 71321}};
constexpr GuiIdRange kAlbumButtons[] = {{70523, 70524}, {70526, 70531}};
constexpr GuiIdRange kDropsPickedItem[] = {{24001, 24020}};
constexpr GuiIdRange kSilent[] = {{50202, 50209}, {50215, 50215}};
constexpr int kSelectSlot = 401;
constexpr const char16_t* kSelectSound = u"sound/Ui_Effect/UI_buttonselect.wav";

CGUIRadioButton* HoverWindowButton(int id) {
    CGUIDialog* w = FindGameDialog(kHoverWindow);
    return w ? w->GetRadioButton(id) : nullptr;
}
}  // namespace

CGUIRadioButton::CGUIRadioButton(CGUIDialog* dialog) : CGUICheckBox(nullptr) {
    m_pDialog = dialog;
    m_nType = GUI_CONTROL_RADIOBUTTON;
    m_nState = 0;
}
CGUIRadioButton::~CGUIRadioButton() = default;

void CGUIRadioButton::SetCheckedInternal(bool checked, bool clearGroup, bool) {
    // Clearing needs both flags, so unchecking a button or checking it for a hover leaves its
    // neighbours alone. No event is sent from here.
    if (checked && clearGroup && m_pDialog) m_pDialog->ClearRadioButtonGroup(m_nButtonGroup);
    m_bChecked = checked;
}

bool CGUIRadioButton::ContainsPoint(int x, int y) { return PtInRect(m_rcBoundingBox, x, y); }

bool CGUIRadioButton::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    if (!m_bVisible) return false;
    const bool inside = ContainsPoint(x, y);
    switch (msg) {
    case WM_MOUSEMOVE:
        if ((m_nButtonGroup == 100 || m_nButtonGroup == 200) && inside) {
            if (m_pDialog) m_pDialog->ClearRadioButtonGroup(m_nButtonGroup);
            OnMouseEnter();
        }
        if (inside && InIdSet(m_nID, kHoverChecked)) {
            OnMouseEnter();
            g_nHoveredRadioId = m_nID;
            if (CGUIRadioButton* r = HoverWindowButton(m_nID)) {
                // Read the old state before the next line overwrites it; otherwise every hovered
                // button would look selected and stay checked.
                g_bHoveredRadioSelected = r->m_bChecked;
                r->SetCheckedInternal(true, false, false);
            }
        }
        return false;
    case WM_LBUTTONDOWN:
        if (!inside) return false;
        // A hook that returns false swallows the press before focus, group, event or sound are
        // touched.
        if (InIdSet(m_nID, kAlbumButtons) && g_GuiGameHooks.albumButtonMouse &&
            !g_GuiGameHooks.albumButtonMouse(m_nID, msg, wp, lp))
            return false;
        if (!m_bHasFocus && m_pDialog) m_pDialog->RequestFocus(this);
        if (InIdSet(m_nID, kDropsPickedItem)) g_HeldItem.Reset();
        if (m_pDialog) m_pDialog->ClearRadioButtonGroup(m_nButtonGroup);
        // The group was just cleared, so flipping turns this button on even if it was already
        // checked: true, cleared to false, flipped to true.
        m_bChecked = !m_bChecked;
        // A press makes the hovered tab the selected one: the next move keeps it checked.
        if (m_nID == g_nHoveredRadioId) g_bHoveredRadioSelected = true;
        if (m_pDialog) m_pDialog->SendEvent(EVENT_RADIOBUTTON_CHANGED, true, this);
        if (!InIdSet(m_nID, kSilent)) PlayEffectSound(kSelectSlot, kSelectSound, 0, 0);
        return true;
    case WM_RBUTTONDOWN:
        if (InIdSet(m_nID, kAlbumButtons) && g_GuiGameHooks.albumButtonMouse)
            g_GuiGameHooks.albumButtonMouse(m_nID, msg, wp, lp);
        return false;
    default:
        return false;
    }
}

void ReleaseHoveredRadio() {
    if (g_nHoveredRadioId == -1) return;
    // A button that was selected, or pressed while hovered, keeps its check; only the mark is
    // dropped.
    if (!g_bHoveredRadioSelected)
        if (CGUIRadioButton* r = HoverWindowButton(g_nHoveredRadioId)) r->SetCheckedInternal(false, false, false);
    g_nHoveredRadioId = -1;
}

void CGUIDialog::ClearRadioButtonGroup(int group) {
    for (int i = 0; i < m_Controls.GetSize(); ++i) {
        CGUIControl* c = m_Controls[i];
        if (!c || c->m_nType != GUI_CONTROL_RADIOBUTTON) continue;
        auto* r = static_cast<CGUIRadioButton*>(c);
        if (r->m_nButtonGroup != group) continue;
        r->SetCheckedInternal(false, false, false);
        // The state is reset with the check, matching AddRadioButton, which sets 1 for a checked
        // button.
        r->m_nState = 0;
    }
}

bool CGUIDialog::AddRadioButton(int id, int group, int x, int y, jSprite* sprite, int, bool keep, bool checked,
                                CGUIRadioButton** out) {
    CGUIRadioButton* c = new (std::nothrow) CGUIRadioButton(this);
    // The caller's pointer is written before the failure test, so it is set to null when
    // allocation fails.
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    c->m_nID = id;
    c->SetLocation(x, y);
    c->m_bKeep = keep;
    c->m_nButtonGroup = group;
    SizeToSprite(c, sprite);
    // The group number must be set by now, because a checked button clears its group by that
    // number. An unchecked one leaves the group as it is.
    c->SetCheckedInternal(checked, true, false);
    if (checked) c->m_nState = 1;
    c->m_bVisible = true;
    return true;
}

bool IsRadioChecked(const CGUIDialog* dialog, int id) {
    // The lookup changes nothing; GetControl is simply not const.
    const CGUIRadioButton* r = dialog ? const_cast<CGUIDialog*>(dialog)->GetRadioButton(id) : nullptr;
    return r && r->m_bChecked;
}

CGUIRadioButton* CGUIDialog::GetRadioButton(int id) {
    // The cast relies on GetControl returning only a control of the requested type, or null.
    return static_cast<CGUIRadioButton*>(GetControl(id, GUI_CONTROL_RADIOBUTTON));
}
