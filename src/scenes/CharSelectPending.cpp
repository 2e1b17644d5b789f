// TODO(scenes): replaced by the character-select scene.
#include "scenes/CharSelectPending.h"

char16_t g_szCharacterName[kCharacterNameChars + 1] = {};
