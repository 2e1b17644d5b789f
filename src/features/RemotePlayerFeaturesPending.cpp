/*
 * Holds the event phase value that aura code reads, initially 0.
 */
#include "features/RemotePlayerFeaturesPending.h"

int g_nWhisperOfMonsterPhase = 0;
