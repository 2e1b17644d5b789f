#pragma once
// The scene contract: every full-screen mode of the client is one global object of a class
// derived from CMyChapter, driven through these fifteen operations by the shell's scene
// driver. The scene table, the current scene index and its phase live here, low, because the
// connections and the connect thread hand scenes over too.
#include <atomic>
#include <cstdint>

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

// Scene indices: 2 and 3 are one object (its server and channel stage, its character stage).
enum SceneIndex : int {
    kSceneIntro = 0,
    kSceneLogin = 1,
    kSceneServerSelect = 2,
    kSceneCharSelect = 3,
    kSceneResource = 4,
    kSceneStage = 5,
};

// What the driver does with the current scene at each update step.
enum ScenePhase : int {
    kPhaseChange = 0,     // enter g_nScene at the next step
    kPhaseWaitData = 1,   // entered, waiting for its first data
    kPhaseWaitReply = 2,  // waiting for the reply to a request of the scene
    kPhaseFadeIn = 3,
    kPhaseRun = 4,        // the only phase that takes input
    kPhaseReturn = 5,
    kPhaseFadeOut = 6,
    kPhaseQuit = 7,
};

constexpr int kSceneCount = 7;
extern CMyChapter* g_apScene[kSceneCount];
// Written by the connect thread and the connections as well as by the main thread.
extern std::atomic<int> g_nScene;
extern std::atomic<int> g_nScenePhase;

// Hands over to a scene: the index is stored before the phase, so a reader that sees the new
// phase (the main thread reads the phase first) also sees the new index.
void SwitchScene(int scene, int phase);
void SetScenePhase(int phase);

// The whole-screen fade of the scenes' fade-in and fade-out steps: FadeScreenIn lowers it by
// step and moves to the running phase at 0; FadeScreenOut raises it by step while it is below
// 255 and is true (the screen held at 255) once it is black.
void FadeScreenIn(int step);
bool FadeScreenOut(int step);
