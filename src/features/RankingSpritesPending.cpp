// TODO(features): replaced by the Vaded Ezo ranking window.
#include "features/RankingSpritesPending.h"

CVadedEzoRanking* g_pVadedEzoRanking = nullptr;
