#pragma once
// The client's own login scene (scene 1): a full-screen picture and dialog 30000 with the
// account and password boxes, the start and end buttons; it sends the login request on the
// channel connection. The reply handler of the channel connection moves it on.
#include <cstdint>

#include "gui/CGUIDialog.h"
#include "scenes/CMyChapter.h"
#include "protocol/LoginState.h"

class jSprite;

class MyLogin : public CMyChapter {
public:
    // Ids of the login dialog and its controls.
    static constexpr int kDialogId = 30000;
    static constexpr int kStartButtonId = 30001;
    static constexpr int kEndButtonId = 30003;
    static constexpr int kAccountBoxId = 30004;
    static constexpr int kPasswordBoxId = 30005;

    MyLogin();
    ~MyLogin() override;
    MyLogin(const MyLogin&) = delete;
    MyLogin& operator=(const MyLogin&) = delete;

    void Init() override;
    void FadeIn() override;
    int Render() override;
    void Update() override;
    void FadeOut() override;
    void Quit() override;
    void OnKeyDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) override;
    void OnLButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    void OnLButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    void OnMouseMove(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;

    // Reads the two boxes and sends the login request; nothing while a request is out.
    void SubmitLogin();
    // Deletes the scene's own sprite holders (the intro calls it when it starts).
    void ReleaseResources();
    // The pressed look of the start and end buttons: set while a request is out; the reply
    // handler releases them on a refusal.
    void SetButtonsPressed(bool pressed);
    // The launcher fallback puts the keyboard focus on the password box.
    void FocusPasswordBox();

    bool IsInitialised() const { return m_bInitialised != 0; }
    // 1 while a one-time code sent waits for the server's answer.
    int IsOTPPending() const { return m_nOTPState; }

    CGUIDialog m_LoginDialog;
    CGUIDialog m_OtpDialog;  // the one-time code entry: box 71686, OK 71684, cancel 71685
    int m_nOTPState = 0;     // 1: a code was sent, the answer is awaited
    int m_bInitialised = 0;
    jSprite* m_pBackground = nullptr;

    // The dialogs read these as flags: both follow the scene's own state, not a copy of it.
    struct PendingFlag {
        operator bool() const { return g_bLoginPending.load() != 0; }
    };
    struct OtpShownFlag {
        const MyLogin* self;
        operator bool() const { return self->m_OtpDialog.m_bVisible; }
    };
    PendingFlag m_bLoginRequestPending;  // a login request is out
    PendingFlag m_bWait;                 // the buttons 30001 and 30003 look pressed meanwhile
    OtpShownFlag m_bOTPDialogVisible{this};
};

extern MyLogin g_MyLogin;

// The login dialog, for the window procedure's keyboard routing.
CGUIDialog* GetLoginDialog();
