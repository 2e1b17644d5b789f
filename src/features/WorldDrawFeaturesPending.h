#pragma once
// TODO(features): the FateWar and chaos-war features replace these; the world's per-kind
// drawing only reads them.
#include <cstdint>

#include "features/fatewar/CFateWar.h"

void ResetWorldDrawFeatures();
