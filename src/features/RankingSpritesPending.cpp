// TODO(features): replaced by the ranking windows.
#include "features/RankingSpritesPending.h"

CADRaidRanking* g_pADRaidRanking = nullptr;
CVadedEzoRanking* g_pVadedEzoRanking = nullptr;
