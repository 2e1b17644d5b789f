#pragma once
// TODO(game): stand-in for the local player's character name of MyInfoState.
#include <string>

std::u16string GetCharacterNamePending();
void SetCharacterNamePending(const std::u16string& name);
