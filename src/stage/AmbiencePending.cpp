// TODO(stage): replaced by the stage.
#include "stage/AmbiencePending.h"

int g_nStageAmbience = 0;
