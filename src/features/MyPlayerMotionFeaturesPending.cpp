// TODO(features): replaced by the event and mini-game features.
#include "features/MyPlayerMotionFeaturesPending.h"

int g_nYutGameState = 0;
uint8_t g_bYutGame = 0;

