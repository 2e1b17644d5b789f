// TODO(game): replaced by the local player state.
#include "game/ControlsGamePending.h"

int16_t g_anQuestRadioFrame[5] = {};
bool g_bAreaComboLock = false;
