#pragma once
// The application object: process start values, the game's window class and the one main
// window. Window texts pass through the client code page: the window is an ANSI window.
#include <cstdint>
#include <string>

#include "platform/Window.h"

struct WndClassRecord {
    uint32_t style = 0;
    plat::win::WndProc proc = nullptr;
    int classExtra = 0, windowExtra = 0;
    void* instance = nullptr;
    int iconResource = 0;
    int cursor = 0;       // the standard arrow
    int background = 0;   // the stock black brush
    std::string className;
};

class jWinApp {
public:
    jWinApp();
    virtual ~jWinApp();
    virtual intptr_t MsgProc(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);

    void Init(void* instance, void* prevInstance, const char* cmdLine, int cmdShow);
    void RegisterWndClass(plat::win::WndProc proc, int ignored, const char16_t* className);
    plat::win::Wnd CreateWnd(const char16_t* title, uint32_t style, int x, int y, int width, int height,
                             plat::win::Wnd parent);
    void SetWindowMode(bool windowed, int width, int height);
    void UpdatePosition(int x, int y);

    void* m_hInstance = nullptr;
    void* m_hPrevInstance = nullptr;
    const char* m_lpCmdLine = nullptr;
    int m_nCmdShow = 0;
    WndClassRecord m_WndClass;
    std::u16string m_szClassName;  // at most 79 characters
    plat::win::Wnd m_hWnd = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_nMouseX = 0, m_nMouseY = 0;
    int m_nPrevMouseX = 0, m_nPrevMouseY = 0;
    int m_bRunning = 0;
    int m_nWindowX = 0, m_nWindowY = 0;
    plat::win::Rect m_rcDrag;
    plat::win::Point m_ptDragCursor;
    int m_bDragging = 0;
    int m_nHitTest = 0;
};

extern jWinApp* g_pWinApp;
