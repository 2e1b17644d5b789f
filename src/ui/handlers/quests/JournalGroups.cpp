/*
 * Builds the top rows of a journal category and remembers their node ids, so that quests can later
 * be put under a region by its index. A build overwrites the ids of its category and the shared
 * header id, so it has to run before the fill that reads them.
 */
#include "ui/handlers/quests/JournalGroups.h"

#include <algorithm>

#include "features/CWorldMap.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/handlers/quests/QuestWindowKit.h"

int32_t g_nJournalHeaderGroup = -1;
int32_t g_anJournalGroups[4][kJournalRegionGroups] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};

void BuildJournalGroups(int category) {
    if (category < 0 || category >= CGUIListBoxTree::kCategories) return;
    CGUIListBoxTree* tree = questkit::JournalTree();
    if (!tree) return;
    const char16_t* header = GetStringText(1120100);
    g_nJournalHeaderGroup = tree->AddItem(category, -1, 0, header ? header : u"");
    // With 20 region names, indexes 0-19 get nodes and 20-22 are set to -1, which also wipes ids
    // from an earlier build.
    const int names = std::min<int>(static_cast<int>(g_WorldMapRegionNames.size()), kJournalRegionGroups);
    for (int i = 0; i < kJournalRegionGroups; ++i)
        g_anJournalGroups[category][i] =
            i < names ? tree->AddItem(category, -1, 0, g_WorldMapRegionNames[static_cast<size_t>(i)].c_str()) : -1;
}

int32_t JournalGroupNode(int category, int index) {
    // Callers may pass a table value minus one unchecked: group 0 arrives as index -1 and gets -1
    // back.
    if (category < 0 || category >= CGUIListBoxTree::kCategories || index < 0 || index >= kJournalRegionGroups)
        return -1;
    return g_anJournalGroups[category][index];
}
