#pragma once
// TODO(stage): the stage keeps this HUD object (drawn at the bottom of the screen); none until
// the stage is built, so the re-layout has nothing to move.
class jObject;
extern jObject* g_pStageHudObject;
