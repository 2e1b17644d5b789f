// TODO(features): replaced by the FateWar.
#include "features/FateWarPending.h"

CFateWar g_FateWar;
