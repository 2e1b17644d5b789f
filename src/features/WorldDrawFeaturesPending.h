#pragma once
// TODO(features): the TraGr, FateWar and chaos-war features replace these; the world's
// per-kind drawing only reads them.
#include <cstdint>

#include "features/FateWarPending.h"

// The TraGr event: its map (theme 106), whether the event object exists and its state.
bool IsTraGrMap(int theme, int stage);
extern bool g_bTraGrEventExists;
extern int g_nTraGrState;


void ResetWorldDrawFeatures();
