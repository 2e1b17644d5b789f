#pragma once
// TODO(tables): the string table's lookup; replaced when the tables land.
class StringTbl {
public:
    // The display text of a text id; "NonData" for an id the table lacks.
    const char16_t* String(int id) const;
};

extern StringTbl* g_pStringTbl;
