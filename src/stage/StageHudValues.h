#pragma once
// Values of the stage that the options window, the resolution change and the inventory's drop
// read. None has a writer among the stage's messages or files, so each keeps its start value:
class jObject;

// The current map's ambience (0-8): 1 and 2 pick the drizzle loops that the effect-volume
// slider restarts, and the walking sounds go by it; no map record carries it, so 0.
extern int g_nStageAmbience;
// The HUD object the resolution change moves to the bottom of the screen; the stage makes none.
extern jObject* g_pStageHudObject;
// The stage's pointer object that a dropped item may land on; the loading scene makes none.
extern jObject* g_pStagePointerObject;
