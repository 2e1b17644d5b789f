#pragma once
// TODO(stage): the stage's NPC search by name, which fills list 24342 with the matching NPCs and
// their maps; until it exists the searched text is kept and the searches counted.
#include <string>

struct NpcSearchPending {
    int nSearches = 0;
    std::u16string strLastText;
};
extern NpcSearchPending g_NpcSearchPending;
void SearchNpcByName(const char16_t* text);
