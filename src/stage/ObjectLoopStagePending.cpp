// Stand-ins of the world object loop's callees: the cursor picture (TODO(media)) and the
// lottery test (TODO(features)), each with the least behaviour.
#include "stage/ObjectLoopStagePending.h"

int g_nCursorShape = 0;
void SetCursorShape(int shape) { g_nCursorShape = shape; }
