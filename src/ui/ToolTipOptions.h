#pragma once
// Display texts of item options: a socket option's name, the item kinds a socket fits and the
// kinds a weapon accessory serves, from the string table on every call; the forms that fill a
// fixed text allocate nothing.
#include <cstdint>
#include <string>

#include "media/device/FormatFixed.h"

// The option's name, with its row's "+" or "%" when withSuffix; "NonData" for an unknown id.
std::u16string GetSocketOptionName(int32_t optionId, bool withSuffix);
// The kinds the socket fits joined by ","; empty for an unknown id.
std::u16string GetSocketKindList(int32_t optionId);
// The kinds the weapon accessory serves joined by ","; empty for an unknown id.
std::u16string GetWeaponAccKindList(int32_t itemId);
// The same into a fixed text.
void GetSocketOptionName(int32_t optionId, bool withSuffix, FixedText& out);
void GetSocketKindList(int32_t optionId, FixedText& out);
void GetWeaponAccKindList(int32_t itemId, FixedText& out);
