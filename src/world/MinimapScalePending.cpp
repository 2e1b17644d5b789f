// TODO(world): moves to the minimap builder.
#include "world/MinimapScalePending.h"

float g_fMinimapScale = 0.09375f;
