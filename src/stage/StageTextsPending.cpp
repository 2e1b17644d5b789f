// TODO(stage): replaced by the in-game stage's text loaders.
#include "stage/StageTextsPending.h"

#include "data/CEtbTable.h"

bool LoadDungeonTexts(const char16_t* path) {
    CEtbTable t;
    return path && t.Load(path);
}

bool LoadNpcTexts(const char16_t* path) {
    CEtbTable t;
    return path && t.Load(path);
}
