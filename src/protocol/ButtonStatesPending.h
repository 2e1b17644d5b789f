#pragma once
// TODO(protocol): the field handlers replace these values the toolkit reads.
#include "gui/GuiEvents.h"

// Server-set states the button drawing reads: the pet feature (18402 greyed at 1), the state of
// buttons 11085-11088 (frame 4 at 2) and the number of button 29001's hint.
extern int g_nPetFeatureState;
extern int g_nSealButtonState;
extern int g_nHint29001Number;
