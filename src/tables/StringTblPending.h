#pragma once
// TODO(tables): stand-in for StringTbl::String until the string table lands. Returns a
// working text for the ids the display code uses and "NonData" for the rest.
#include <string>

std::u16string StringTblPending(int id);
