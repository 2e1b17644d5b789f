// TODO(stage): the in-game stage replaces this file.
#include "stage/StagePending.h"

bool g_bNoRotateDraw = false;
int g_nTheme = 0;
int g_nStage = 0;
