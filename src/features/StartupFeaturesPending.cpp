// TODO(features): replaced by the panels and event windows.
#include "features/StartupFeaturesPending.h"

#include "data/CEtbTable.h"

bool LoadMonsterDictionary(const char16_t* path) {
    CEtbTable t;
    return path && t.Load(path);
}

void InitPocketItemTable() {}
