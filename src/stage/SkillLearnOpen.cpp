/*
 * Forwards to the stage's own list filling and returns its result unchanged.
 */
#include "stage/SkillLearnOpen.h"

#include "stage/MyStage.h"

int OpenSkillLearn() { return g_MyStage.FillLearnSkillList(); }
