// Stand-ins of the quest trees; see the header for who replaces each.
#include "ui/CGUIListBoxTreePending.h"

#include <map>
#include <utility>

#include "gui/CGUIDialog.h"

bool g_bThreeSlotPanelOpen = false;
void DrawThreeSlotPanelPending() {}

LetterQuestProgressPending g_LetterQuestProgress;
int32_t g_nShownLetterQuest = 0;
