// TODO(features): replaced by the raid ranking window.
#include "features/RankingSpritesPending.h"

CADRaidRanking* g_pADRaidRanking = nullptr;
