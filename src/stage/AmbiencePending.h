#pragma once
// TODO(stage): the stage replaces this: the current map's ambience value (0-8), which picks
// the looping ambience the effect-volume slider restarts and the walking sounds.
extern int g_nStageAmbience;
