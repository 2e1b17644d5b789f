#pragma once
// TODO(tables): stands in for the string table until the table subsystem lands; every text id
// is unknown here except the few the display code uses.
#include <string>

class StringTbl {
public:
    // The display text of a numeric text id; "NonData" for an id the table lacks.
    const char16_t* String(int id) const;
};

extern StringTbl* g_pStringTbl;

// The text of id, or "NonData" while no string table exists.
const char16_t* GetStringText(int id);

// Working texts for the ids the display code uses, "NonData" for the rest.
std::u16string StringTblPending(int id);
