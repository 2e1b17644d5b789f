#pragma once
// Base of every control a dialog owns: id, flags, place, screen rectangle, sprite, owner,
// and the virtual operations through which the dialog routes input and draws.
#include <cstdint>

#include "platform/WinRect.h"

class CGUIDialog;
class jSprite;

// Control type codes (the second argument of CGUIDialog::GetControl); 7 is not used.
enum : int32_t {
    GUI_CONTROL_BUTTON = 0,
    GUI_CONTROL_SLOT = 1,
    GUI_CONTROL_STATIC = 2,
    GUI_CONTROL_CHECKBOX = 3,
    GUI_CONTROL_RADIOBUTTON = 4,
    GUI_CONTROL_COMBOBOX = 5,
    GUI_CONTROL_SLIDER = 6,
    GUI_CONTROL_EDITBOX = 8,
    GUI_CONTROL_LISTBOX = 9,
    GUI_CONTROL_LISTBOX_PSHOP = 10,
    GUI_CONTROL_LISTCONTROL = 11,
    GUI_CONTROL_INVENLISTBOX = 12,
    GUI_CONTROL_LISTBOX_SCOL = 13,
    GUI_CONTROL_LISTBOX_MCOL = 14,
    GUI_CONTROL_SCROLLBAR = 15,
    GUI_CONTROL_LISTBOX_TREE = 16,
};

// GUI event codes (SendEvent and the dialogs' callback).
enum : int32_t {
    EVENT_BUTTON_CLICKED = 257,
    EVENT_COMBOBOX_SELECTION_CHANGED = 513,
    EVENT_RADIOBUTTON_CHANGED = 769,
    EVENT_CHECKBOX_CHANGED = 1025,
    EVENT_SLIDER_VALUE_CHANGED = 1281,
    EVENT_INVENLIST_CONFIRMED = 1793,
    EVENT_EDITBOX_STRING = 4096,
};

class CGUIScrollBar;

class CGUIControl {
public:
    explicit CGUIControl(CGUIDialog* dialog = nullptr);
    virtual ~CGUIControl();
    CGUIControl(const CGUIControl&) = delete;
    CGUIControl& operator=(const CGUIControl&) = delete;

    virtual bool MsgProc(uint32_t msg, uintptr_t wp, intptr_t lp);
    virtual bool HandleKeyboard(uint32_t msg, uintptr_t wp, intptr_t lp);
    virtual bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp);
    virtual void UpdateRects();
    virtual void OnMouseEnter();
    virtual void OnMouseLeave();
    virtual void OnFocusIn();
    virtual void OnFocusOut();
    virtual void SetX(int x);
    virtual int GetX() const { return m_x; }
    virtual void SetY(int y);
    virtual int GetY() const { return m_y; }
    virtual void SetLocation(int x, int y);
    virtual void SetSize(int width, int height);
    virtual bool ContainsPoint(int x, int y);
    virtual void Render();
    // The embedded scroll bar of the list families and the combo box; null for the others.
    virtual CGUIScrollBar* GetScrollBar() { return nullptr; }

    int GetID() const { return m_nID; }
    int GetType() const { return m_nType; }
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool v) { m_bVisible = v; }
    CGUIDialog* GetDialog() const { return m_pDialog; }

    int32_t m_nID = 0;
    bool m_bHasFocus = false;
    bool m_bKeep = false;
    bool m_bVisible = false;
    bool m_bMouseOver = false;
    int32_t m_x = 0, m_y = 0;
    int32_t m_width = 0, m_height = 0;
    int32_t m_nType = 0;
    RECT m_rcBoundingBox{0, 0, 0, 0};
    int32_t m_nState = 0;
    jSprite* m_pSprite = nullptr;
    int32_t m_nExtraValue = 0;
    CGUIDialog* m_pDialog = nullptr;
    int32_t m_nIndex = 0;
};

// Keyboard focus and the control under the mouse; neither owns its control.
extern CGUIControl* g_pControlFocus;
extern CGUIControl* g_pControlMouseOver;

inline int RectWidth(const RECT& r) { return r.right - r.left; }
inline int RectHeight(const RECT& r) { return r.bottom - r.top; }
// Left and top inclusive, right and bottom exclusive.
inline bool PtInRect(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
