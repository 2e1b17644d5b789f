// TODO(tables): replaced by the string table of the table subsystem.
#include "tables/StringTblPending.h"

StringTbl* g_pStringTbl = nullptr;

const char16_t* StringTbl::String(int) const { return u"NonData"; }

const char16_t* GetStringText(int id) { return g_pStringTbl ? g_pStringTbl->String(id) : u"NonData"; }
