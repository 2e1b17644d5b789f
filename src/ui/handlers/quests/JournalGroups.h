#pragma once
// The group nodes of one category of the quest journal's tree (15352): a header and one group
// per world-map region, whose node ids the journal's fills insert their quests under.
#include <cstdint>

constexpr int kJournalRegionGroups = 23;

// The header group of the category built last (one value for every category).
extern int32_t g_nJournalHeaderGroup;
// Per category (0-3) the node of region group i; -1 where none was built.
extern int32_t g_anJournalGroups[4][kJournalRegionGroups];

// Adds the header (text 1120100) and the region groups to category 0-3; neither empties the
// category nor rebuilds the rows. Fewer region names than groups give as many groups as names.
void BuildJournalGroups(int category);
// The node of a category's region group (-1 for an index or category out of range).
int32_t JournalGroupNode(int category, int index);
