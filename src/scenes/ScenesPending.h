#pragma once
// TODO(scenes): the scene framework and scenes replace this with their own classes.
#include <cstdint>
#include <string>

#include "platform/Window.h"

// Base class of every scene; all slots are empty here.
class CMyChapter {
public:
    virtual ~CMyChapter() = default;
    virtual void Init() {}
    virtual void FadeIn() {}
    virtual void Render() {}
    virtual void Update() {}
    virtual void Return() {}
    virtual void FadeOut() {}
    virtual void Quit() {}
    virtual void OnKeyDown(plat::win::Wnd, uint32_t, uintptr_t, intptr_t) {}
    virtual void OnKeyUp(plat::win::Wnd, uint32_t, uintptr_t, intptr_t) {}
    virtual void OnLButtonDown(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
    virtual void OnLButtonUp(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
    virtual void OnLButtonDblClk(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
    virtual void OnRButtonDown(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
    virtual void OnRButtonUp(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
    virtual void OnMouseMove(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) {}
};

class MyIntro : public CMyChapter {};
class MyLogin : public CMyChapter {
public:
    // The one-time-password state, the pending login request and the submit the dialogs use.
    bool IsOTPPending() const { return m_bOTPPending; }
    void SubmitLogin() { ++m_nSubmitCount; }
    bool m_bOTPPending = false;
    bool m_bOTPDialogVisible = false;
    bool m_bLoginRequestPending = false;
    bool m_bWait = false;  // the scene waits for the server (buttons 30001, 30003 look pressed)
    int m_nSubmitCount = 0;
};
class MyResource : public CMyChapter {};
class MyCharSelect : public CMyChapter {
public:
    // Empties the channel list and reads the channel sheet into it.
    void LoadChannelExp(const std::u16string& path) { m_lastChannelExpPath = path; }
    std::u16string m_lastChannelExpPath;
    // Empties the character list (shutdown).
    void ClearCharacterList() {}
    // Index of the selected server (5 is the ORX server).
    int GetServerIndex() const { return m_nServerIndex; }
    int m_nServerIndex = 0;
};

extern MyIntro g_MyIntro;
extern MyLogin g_MyLogin;
extern MyCharSelect g_MyCharSelect;
extern MyResource g_MyResource;

class CGUIDialog;
// The login scene's dialog and the character-creation dialog, for keyboard routing.
CGUIDialog* GetLoginDialog();
CGUIDialog* GetCharCreateDialog();
// The four sprite holders and the motion holder that the loading scene fills.
void DeleteLoadingSceneHolders();
// TODO(scenes): whether the loading scene's overlay object exists (button 29001 hides its hint then).
bool IsOverlayObjectPending();
