#pragma once
// TODO(stage): what the result messages ask of stage parts not built yet: the end of the
// stage's special mode
// (MyStage::ClearSpecialMode), the learnable-skill list (MyStage::FillLearnSkillList) and the
// countdown banner's text and mode that the special mode
// draws. The calls are kept for the stage to carry out.
#include <string>

// The learnable-skill list refilled (MyStage::FillLearnSkillList), counted; the entries it
// reports.
int FillLearnSkillListPending();
extern int g_nLearnSkillFillsPending, g_nLearnSkillEntriesPending;

// The special mode's end, counted; the countdown banner's text and mode (2 shown).
void ClearSpecialModePending();
extern int g_nSpecialModeEndsPending;
extern std::u16string g_strCountdownBanner;
extern int g_nCountdownBannerMode;
