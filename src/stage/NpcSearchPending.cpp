// TODO(stage): replaced by the stage's NPC search.
#include "stage/NpcSearchPending.h"

NpcSearchPending g_NpcSearchPending;

void SearchNpcByName(const char16_t* text) {
    ++g_NpcSearchPending.nSearches;
    g_NpcSearchPending.strLastText = text ? text : u"";
}
