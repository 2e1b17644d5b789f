#pragma once
// TODO(stage): what the result messages ask of a stage part not built yet: the learnable-skill
// list (MyStage::FillLearnSkillList). The calls are kept for the stage to carry out.

// The learnable-skill list refilled (MyStage::FillLearnSkillList), counted; the entries it
// reports.
int FillLearnSkillListPending();
extern int g_nLearnSkillFillsPending, g_nLearnSkillEntriesPending;
