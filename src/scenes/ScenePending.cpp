// TODO(scenes): replaced by the character-select scene.
#include "scenes/ScenePending.h"

CharSelectHandoff g_CharSelectHandoffPending;
