#pragma once
// The local player's character name, written when the character is chosen and read from any
// thread (the screenshot file name among others).
#include <string>

std::u16string GetCharacterName();
void SetCharacterName(const std::u16string& name);
