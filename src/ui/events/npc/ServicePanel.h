#pragma once
// The NPC item services: the checks every service answer passes, then the service panel
// (dialog 800000) opened in the service's window mode with the inventory beside it.
#include <cstdint>

class CGUIControl;
class jSprite;

// The process kind the panel's start button sends (answers 49275-49279 set 500-504).
extern int32_t g_nPanelProcessKind;
// The second event gauge (tenths of a percent), beside g_nEventGauge.
extern int16_t g_nEventGauge2;
extern jSprite* g_pRareBoxSlotSprite;
// The kept value of the button that opened answer 37829's panel.
extern int32_t g_nServicePanelParam;
// The fourteen player values answer 70574's process reads.
struct PanelStatSnapshot {
    int32_t anValue[14] = {};
};
extern PanelStatSnapshot g_PanelStatSnapshot;

// Refuses with a notice or a box, or goes on to OpenServicePanel.
void CheckServiceAnswer(int controlId, CGUIControl*& control);
void OpenServicePanel(int controlId, CGUIControl*& control);
// Whether the id enters the checks.
bool IsServiceAnswer(int controlId);
// The voice an enchant or soul-move answer plays for the NPC that keeps its button; null for
// other NPCs and answers.
const char* ServiceVoicePath(int controlId, int32_t npcId);
