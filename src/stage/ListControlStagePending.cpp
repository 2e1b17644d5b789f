// TODO(stage): replaced by the in-game stage's fields.
#include "stage/ListControlStagePending.h"

ListControlStagePending g_ListControlStage;
