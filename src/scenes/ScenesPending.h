#pragma once
// TODO(scenes): the scene framework and scenes replace this with their own classes.
#include <cstdint>
#include <string>

#include "scenes/CMyChapter.h"

class MyIntro : public CMyChapter {};
class MyLogin : public CMyChapter {
public:
    // The one-time-password state, the pending login request and the submit the dialogs use.
    bool IsOTPPending() const { return m_bOTPPending; }
    void SubmitLogin() { ++m_nSubmitCount; }
    void SetButtonsPressed(bool pressed) { m_bWait = pressed; }
    void FocusPasswordBox() {}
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
