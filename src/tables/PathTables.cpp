/*
 * Creates and loads three tables at start-up, setting each global pointer before its table's load
 * begins.
 */
#include "tables/PathTables.h"

#include "tables/TblClasses.h"

namespace {
template <class T>
void CreateOnce(T*& global) {
    if (global) return;
    global = new T;
    global->Load();
}
}  // namespace

void LoadPathTables() {
    CreateOnce(g_pResourcePathTbl);
    CreateOnce(g_pFortuneBaseTbl);
    CreateOnce(g_pFortuneTextTbl);
}
