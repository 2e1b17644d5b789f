#pragma once
// TODO(scenes): the character-select scene owns the selected character's name.
#include <cstddef>

constexpr size_t kCharacterNameChars = 20;
extern char16_t g_szCharacterName[kCharacterNameChars + 1];
