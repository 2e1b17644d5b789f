#pragma once
// TODO(features): the feature windows, event set-ups and mini-games that the loading scene
// re-creates and sets up; each call is only counted until they are built.

// Deleted, created and initialised again before the loading chain: the world-map table, the
// property-inventory panel, the OX quiz, the TraGr event
// (data, then sprites) and the notice panel's set-up.
void RecreatePreloadFeatures();

struct PreloadFeatureCalls {
    int recreate = 0;
};
extern PreloadFeatureCalls g_PreloadFeatureCalls;
