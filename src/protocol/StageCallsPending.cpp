// TODO(stage): replaced by the stage's learnable-skill list.
#include "protocol/StageCallsPending.h"

int g_nLearnSkillFillsPending = 0, g_nLearnSkillEntriesPending = 0;
int FillLearnSkillListPending() {
    ++g_nLearnSkillFillsPending;
    return g_nLearnSkillEntriesPending;
}
