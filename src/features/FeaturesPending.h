#pragma once
// TODO(features): the feature windows, panels and mini-games replace this.
#include <cstdint>
#include <string>
#include <vector>

#include "features/FeatureCallsPending.h"

// Panels, dialogs and collections the game created (shutdown).
void DeleteFeaturePanels();
void ReleaseCollections();
void ReleaseGlobalDialogs();

