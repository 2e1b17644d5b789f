/*
 * Defines three shared globals; tree rendering and link layout do nothing.
 */
#include "gui/CGUIListBoxTree.h"

int32_t g_nShownQuestIndex = -1;
QuestRewardEntry g_QuestReward[4];
std::vector<QuestTextLink> g_QuestTextLinks;

void CGUIListBoxTree::Render() {}
void LayoutQuestTextLinks(const char16_t*, int, int, int) {}
