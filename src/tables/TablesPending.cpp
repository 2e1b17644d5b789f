// TODO(tables): replaced by the tables.
#include "tables/TablesPending.h"

StringTbl* g_pStringTbl = nullptr;
ChatBuffTbl* g_pChatBuffTbl = nullptr;
YangYakTextTbl* g_pYangYakTextTbl = nullptr;

const char16_t* StringTbl::String(int) { return u"NonData"; }

void DeleteGameTables() {
    delete g_pChatBuffTbl;
    g_pChatBuffTbl = nullptr;
    delete g_pYangYakTextTbl;
    g_pYangYakTextTbl = nullptr;
}
