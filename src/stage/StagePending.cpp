// TODO(stage): defined by the in-game stage.
#include "stage/StagePending.h"

bool g_bNoRotateDraw = false;
