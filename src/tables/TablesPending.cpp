// TODO(tables): replaced by the tables.
#include "tables/TablesPending.h"

ChatBuffTbl* g_pChatBuffTbl = nullptr;
YangYakTextTbl* g_pYangYakTextTbl = nullptr;

// Deleting a null pointer does nothing, and clearing both lets this run twice.
void DeleteGameTables() {
    delete g_pChatBuffTbl;
    g_pChatBuffTbl = nullptr;
    delete g_pYangYakTextTbl;
    g_pYangYakTextTbl = nullptr;
}
