// TODO(tables): stand-in for the string table; it holds no texts.
#include "tables/StringTblPending.h"

StringTbl* g_pStringTbl = nullptr;

const char16_t* StringTbl::String(int) const { return u"NonData"; }
