#pragma once
// The registry of the in-game dialogs: background dialogs (drawn first, hit last) and the
// z-ordered list (last = topmost); draws them every frame and routes the in-game mouse input.
#include <cstdint>

#include "gui/CGrowableArray.h"
#include "platform/Window.h"

class CGUIDialog;

class CGUIManager {
public:
    CGUIManager() = default;
    virtual ~CGUIManager();
    // Set when the program's manager is destroyed at exit: objects destroyed after it leave its
    // lists alone (a plain flag, alive until the very end).
    static inline bool s_bGone = false;

    void OnRender();
    // True only while GUI input is locked (nothing is routed then).
    bool MsgProc(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
    // The last entry of the z-ordered list, or null.
    CGUIDialog* Topmost() { return m_Dialogs.GetSize() ? m_Dialogs[m_Dialogs.GetSize() - 1] : nullptr; }

    CGrowableArray<CGUIDialog*> m_BackgroundDialogs;
    CGrowableArray<CGUIDialog*> m_Dialogs;

private:
    bool MouseMove(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y);
    void Press(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y);
    void BuffIconPress(plat::win::Wnd wnd, uintptr_t wp, intptr_t lp);
};

extern CGUIManager g_GUIManager;
// The dialog that took the last mouse press.
extern CGUIDialog* g_pDialogActive;
