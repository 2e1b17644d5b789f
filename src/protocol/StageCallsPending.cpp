// TODO(stage): replaced by the stage's notices and special mode.
#include "protocol/StageCallsPending.h"

int g_nSpecialModeEndsPending = 0;
std::u16string g_strCountdownBanner;
int g_nCountdownBannerMode = 0;

void ClearSpecialModePending() { ++g_nSpecialModeEndsPending; }

int g_nLearnSkillFillsPending = 0, g_nLearnSkillEntriesPending = 0;
int FillLearnSkillListPending() {
    ++g_nLearnSkillFillsPending;
    return g_nLearnSkillEntriesPending;
}
