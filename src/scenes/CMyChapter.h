#pragma once
// The scene contract: every full-screen mode of the client is one global object of a class
// derived from CMyChapter, driven through these fifteen operations by the shell's scene
// driver. The scene table lives here; the current scene index and its phase live in core/,
// because the connections, the connect thread and the toolkit read them too.
#include <atomic>
#include <cstdint>

#include "core/SceneIndex.h"
#include "platform/Window.h"

class CMyChapter {
public:
    virtual ~CMyChapter() = default;
    virtual void Init() {}
    virtual void FadeIn() {}
    // Called in every phase before the dialogs are drawn; callers ignore the value.
    virtual int Render() { return 0; }
    virtual void Update() {}
    virtual void Return() {}
    virtual void FadeOut() {}
    virtual void Quit() {}
    // window, message, wParam, lParam
    virtual void OnKeyDown(plat::win::Wnd, uint32_t, uintptr_t, intptr_t) {}
    virtual void OnKeyUp(plat::win::Wnd, uint32_t, uintptr_t, intptr_t) {}
    // ... and the client point of the last mouse move
    virtual void OnLButtonDown(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
    virtual void OnLButtonUp(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
    virtual void OnLButtonDblClk(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
    virtual void OnRButtonDown(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
    virtual void OnRButtonUp(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
    virtual void OnMouseMove(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
};

constexpr int kSceneCount = 7;
extern CMyChapter* g_apScene[kSceneCount];

// The whole-screen fade of the scenes' fade-in and fade-out steps: FadeScreenIn lowers it by
// step and moves to the running phase at 0; FadeScreenOut raises it by step while it is below
// 255 and is true (the screen held at 255) once it is black.
void FadeScreenIn(int step);
bool FadeScreenOut(int step);
