#pragma once
// The event ceremony panel: a dark band across the lower screen with an illustration, a name
// plate and texts that tell an event scene (kinds 4314023, 4300001, 4300113), or the wedding
// ceremony (4314050), whose partners are acted out in large previews while its questions and
// answers fade in, each partner being asked in turn by a message box.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"

class jObject_Player;

// Shared with the wedding: 1 while a partner's character is acted out, the two partners'
// acting steps, the alpha of the partner's name and answer, and of the ceremony frame.
extern int g_bCeremonyActing;
extern int g_nCeremonyStepA;
extern int g_nCeremonyStepB;
extern int g_nCeremonyTextAlpha;
extern int g_nCeremonyFrameAlpha;

class CEventCeremonyPanel {
public:
    static constexpr int kDialogId = 49218;
    static constexpr int kKindMapEntry = 4314023, kKindPickup = 4300001, kKindPickupOther = 4300113;
    static constexpr int kKindCeremony = 4314050;

    CEventCeremonyPanel();
    ~CEventCeremonyPanel();
    CEventCeremonyPanel(const CEventCeremonyPanel&) = delete;
    CEventCeremonyPanel& operator=(const CEventCeremonyPanel&) = delete;

    void LoadSprites();
    void CreateDialog();
    void ResetState();
    void SetResult(int result);
    void Layout();
    void Update();
    void Render();
    void DrawCeremony();
    // Shows the panel with one of the event kinds (the ceremony starts through SetResult).
    void ShowKind(int kind);
    void Hide();

    // One text the panel draws for the ceremony's result: its line y, the text and colour.
    struct Line {
        int y;
        std::u16string text;
        uint32_t colour;
    };
    // The result's texts as drawn now (only those whose alpha is above 0).
    std::vector<Line> ResultLines() const;

    int m_nOffsetX = 0, m_nOffsetY = 0;
    int m_nWidth = 660;
    int m_nKind = 0;
    int m_nResult = 0;
    int m_nPhase = 0;
    int m_nFirstRefusals = 0;
    int m_nSecondRefusals = 0;
    int m_nFirstAnswer = 0;
    int m_nSecondAnswer = 0;
    CGUIDialog m_Dialog;
    int m_nFirstAlpha = 0, m_nSecondAlpha = 0, m_nThirdAlpha = 0;
    int m_nStep = 0;

private:
    void RunTextPhases();
    void EndCeremony();
    // Acts one partner out; returns nothing, moves its step and the shared alphas.
    void ActPartner(jObject_Player* preview, int& step, int& answer, int drawnUpTo, int missingText);
};

extern CEventCeremonyPanel g_EventCeremonyPanel;
// The ceremony partners of the wedding; either may be missing.
jObject_Player* CeremonyFirstPartner();
jObject_Player* CeremonySecondPartner();
