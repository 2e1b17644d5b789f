#pragma once
// TODO(features): the FateWar, as far as monsters' touches read it.
#include "features/fatewar/CFateWar.h"
#include "features/FeaturesPending.h"
