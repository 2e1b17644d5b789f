#pragma once
// The timed quest map's ten-minute countdown at the top centre of the screen: it starts when
// the player arrives at (100, 500) of theme 100 stage 41 and tells the field server when the
// time is up.
#include <cstdint>

#include "gui/CGUIDialog.h"

class jSprite;

class CQuestRuntimePanel {
public:
    static constexpr int kDialogId = 29241;
    static constexpr int kTicks = 24000;

    CQuestRuntimePanel();
    ~CQuestRuntimePanel();
    CQuestRuntimePanel(const CQuestRuntimePanel&) = delete;
    CQuestRuntimePanel& operator=(const CQuestRuntimePanel&) = delete;

    void Init();
    void Create();
    void LoadSprites();
    void Show(bool show);
    void Start();
    void Stop();
    void SetState(int state);
    void OnEnterQuestMap();
    void Update();
    void Render();
    void Release();
    // Counting down: shown, not stopped and in state 0.
    bool IsRunning() const { return m_bShown == 1 && m_bStopped == 0 && m_nState == 0; }

    int m_nState = 1;
    jSprite* m_pBackSprite = nullptr;
    jSprite* m_pDigitSprite = nullptr;
    int m_nTicks = 0;
    uint8_t m_bShown = 0;
    uint8_t m_bStopped = 1;
    CGUIDialog m_Dialog{kDialogId};

private:
    void Centre();
};
extern CQuestRuntimePanel* g_pQuestRuntimePanel;

// The loading scene's preload: the old panel released and deleted, a new one made and set up.
void RecreateQuestRuntimePanel();
void DeleteQuestRuntimePanel();
