#pragma once
// Values of the stage that later work gives their writers: each stays a stand-in until then.
class jObject;

// TODO(stage): the stage replaces this: the current map's ambience value (0-8), which picks
// the looping ambience the effect-volume slider restarts and the walking sounds.
extern int g_nStageAmbience;

// TODO(stage): the stage keeps this HUD object (drawn at the bottom of the screen); none until
// the stage is built, so the re-layout has nothing to move.
extern jObject* g_pStageHudObject;

// TODO(stage): the stage's pointer object that the loading scene creates; null until then.
extern jObject* g_pPointerObjectPending;
