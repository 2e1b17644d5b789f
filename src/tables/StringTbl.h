#pragma once
// The string table: display texts by numeric text id.
#include <cstddef>

#include "tables/TblClasses.h"

class StringTbl : public CTblTable<TB_STRING, TblMap<TB_STRING>, 5, 9> {
public:
    // Loads itself on construction.
    StringTbl();

    // The display text of id, or "NonData" (the same constant each time); shows nothing.
    const char16_t* String(int id);
    // The display text in the client code page into buffer (cap bytes, at most 256);
    // for a missing id a box and the narrow "NonData", buffer untouched.
    const char* StringA(int id, char* buffer, size_t cap = 256);
    // The display text of the first record (key order) whose text key equals key exactly.
    const char16_t* FindByKey(const char16_t* key);
};

extern StringTbl* g_pStringTbl;
