// TODO(stage): stand-in for the in-game stage global.
#include "stage/MyStagePending.h"

MyStage g_MyStage;
