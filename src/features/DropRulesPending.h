#pragma once
// TODO(features): the event, war and quest features answer these for the drop rules.
#include <cstdint>

// The TraGr event map.
#include "features/WorldDrawFeaturesPending.h"
