#pragma once
// TODO(features): the monster dictionary replaces this.
#include <string>

// The monster's name from the dictionary; its number as text until the dictionary exists.
std::u16string GetMonsterNamePending(int id);
