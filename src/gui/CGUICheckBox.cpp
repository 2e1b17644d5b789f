/*
 * Toggles a check box on the press rather than on the release, tells its dialog, and picks the
 * frame to draw from its state. HandleMouse flips m_bChecked before it sends the event, so
 * handlers read the new value. The dialog's methods for adding and finding such boxes are here
 * too, along with IsOptionChecked, which reads one in the options dialog.
 */
#include "gui/CGUICheckBox.h"

#include <new>

#include "gui/ControlState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiGameHooks.h"
#include "gui/GuiIdSets.h"
#include "gui/MessageBox.h"
#include "media/device/jSprite.h"
#include "platform/WinCodes.h"
#include "tables/StringTbl.h"
#include "gui/GuiEvents.h"

using namespace plat;

namespace {
// Windows that refuse their check boxes while the player rides its pet.
constexpr GuiIdRange kRidingLocked[] = {{11028, 11034}, {11071, 11071}, {17049, 17050}};
constexpr GuiIdRange kChatFilters[] = {{22101, 22107}};
constexpr int kRidingRefusalText = 1073041;
constexpr int kHudWindow = 22000;

// A box whose state shows or hides a button of window 70575.
struct ButtonToggleRow {
    int box, window, button;
};
constexpr ButtonToggleRow kButtonToggles[] = {{70586, 70575, 70579}, {70587, 70575, 70580}};

bool IsRiding() { return g_GuiGameHooks.localPlayerRiding && g_GuiGameHooks.localPlayerRiding(); }

// The frame a check or radio box shows.
int Frame(const CGUICheckBox& c) {
    const bool lit = c.m_bChecked || c.m_bMouseOver;
    // Only these boxes light up under the mouse; the others show just whether they are checked.
    if ((c.m_pDialog && c.m_pDialog->m_nID == kHudWindow) || (c.m_nID >= 70526 && c.m_nID <= 70531)) return lit ? 1 : 0;
    // A stored picture of 5 draws frame 5 unchecked and 4 checked.
    if (c.m_nID >= 27011 && c.m_nID <= 27015) return g_asStoreTabPicture[c.m_nID - 27011] - (c.m_bChecked ? 1 : 0);
    return c.m_bChecked ? 1 : 0;
}
}  // namespace

CGUICheckBox::CGUICheckBox(CGUIDialog* dialog) : CGUIButton(nullptr) {
    m_pDialog = dialog;
    m_nType = GUI_CONTROL_CHECKBOX;
    m_nState = 0;
}
CGUICheckBox::~CGUICheckBox() = default;

void CGUICheckBox::SetCheckedInternal(bool checked, bool) { m_bChecked = checked; }

void CGUICheckBox::UpdateRects() {
    CGUIControl::UpdateRects();
    m_rcBox = m_rcBoundingBox;
    m_rcBox.right = m_rcBox.left + RectHeight(m_rcBoundingBox);
    m_rcText = m_rcBoundingBox;
    // The text starts a quarter of the box's width after it: a control 16 high has a box 16 wide
    // and text from 20.
    m_rcText.left += static_cast<int>(RectWidth(m_rcBox) * 1.25);
}

// The box is as wide as the control is high, so on a control taller than wide it reaches past the
// bounding box, and both are tested.
bool CGUICheckBox::ContainsPoint(int x, int y) { return PtInRect(m_rcBoundingBox, x, y) || PtInRect(m_rcBox, x, y); }

bool CGUICheckBox::HandleMouse(uint32_t msg, int x, int y, uintptr_t, intptr_t) {
    if (!m_bVisible) return false;
    const bool inside = ContainsPoint(x, y);
    // A locked box answers true to every message while riding and does not toggle; the refusal
    // shows only for button messages inside.
    if (InIdSet(m_nID, kRidingLocked) && IsRiding()) {
        if (inside && (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_LBUTTONDBLCLK))
            ShowMessageBox(GetStringText(kRidingRefusalText), 31102, true, 0, 0, 0, -1);
        return true;
    }
    switch (msg) {
    case WM_LBUTTONDOWN:
    // Windows sends a double-click in place of the second press, so without this case a fast
    // second click would not toggle.
    case WM_LBUTTONDBLCLK:
        if (!inside || g_bMixtureRunning) return false;
        m_bPressed = true;
        if (!m_bHasFocus && m_nID != 18610 && m_pDialog) m_pDialog->RequestFocus(this);
        SetCheckedInternal(!m_bChecked, true);
        if (m_pDialog) m_pDialog->SendEvent(EVENT_CHECKBOX_CHANGED, true, this);
        // Runs after the event, so a check changed by its handler is followed. Checking 70586
        // hides button 70579; unchecking shows it.
        for (const ButtonToggleRow& r : kButtonToggles) {
            if (r.box != m_nID) continue;
            if (CGUIDialog* w = FindGameDialog(r.window))
                if (CGUIButton* b = w->GetButton(r.button)) b->m_bVisible = !m_bChecked;
        }
        if (m_nID >= 22101 && m_nID <= 22105) g_bChatAreaPressed = true;
        return true;
    case WM_LBUTTONUP:
        // No inside test here: the toggle was done on the press, and the release only ends it.
        if (!m_bPressed) return false;
        m_bPressed = false;
        g_bChatAreaPressed = false;
        return true;
    default:
        return false;
    }
}

void CGUICheckBox::Render() {
    if (!m_pSprite || !m_pDialog) return;
    m_nState = Frame(*this);
    // Becomes the top byte of the colour, so 229 gives 0xE5FFFFFF. Only ids 22101-22107 are drawn
    // with it.
    int alpha = m_bChecked ? 229 : 178;
    if (!g_bChatShow && g_GuiGameHooks.chatFilterFade) alpha = g_GuiGameHooks.chatFilterFade(m_nID, alpha);
    const int x = m_pDialog->m_x + m_x, y = m_pDialog->m_y + m_y;
    if (InIdSet(m_nID, kChatFilters))
        m_pSprite->DrawEx(m_nState, x, y, 1, 1.0f, 0.0f, (static_cast<uint32_t>(alpha) << 24) | 0xFFFFFFu, 0.0f, 0.0f);
    else if (m_nID == 22108)
        m_pSprite->DrawEx(3, x, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    else
        m_pSprite->Draw(m_nState, x, y);
}

bool CGUIDialog::AddCheckBox(int id, int x, int y, jSprite* sprite, int, bool keep, bool checked, CGUICheckBox** out) {
    CGUICheckBox* c = new (std::nothrow) CGUICheckBox(this);
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    c->m_nID = id;
    c->SetLocation(x, y);
    c->m_bKeep = keep;
    SizeToSprite(c, sprite);
    c->SetCheckedInternal(checked, false);
    c->m_bVisible = true;
    return true;
}

CGUICheckBox* CGUIDialog::GetCheckBox(int id) { return static_cast<CGUICheckBox*>(GetControl(id, GUI_CONTROL_CHECKBOX)); }

bool IsOptionChecked(int id) {
    CGUIDialog* options = FindGameDialog(kOptionDialogId);
    CGUICheckBox* box = options ? options->GetCheckBox(id) : nullptr;
    // A missing dialog or box counts as checked, so an option is on by default.
    return box ? box->m_bChecked : true;
}
