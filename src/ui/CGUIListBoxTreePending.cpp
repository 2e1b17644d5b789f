// Stand-ins of the quest trees; see the header for who replaces each.
#include "ui/CGUIListBoxTreePending.h"

#include <map>
#include <utility>

#include "gui/CGUIDialog.h"

RouteGuidePending g_RouteGuidePending;
void StartRouteGuidePending() { ++g_RouteGuidePending.nStarts; }
void GuideToQuestPending(int mode, int questId) {
    g_RouteGuidePending.nGuideMode = mode;
    g_RouteGuidePending.nGuideQuest = questId;
    g_RouteGuidePending.nGuideWindow = 16000;
}
void GuideToQuestListWindowPending(int mode, int questId) {
    g_RouteGuidePending.nGuideMode = mode;
    g_RouteGuidePending.nGuideQuest = questId;
    g_RouteGuidePending.nGuideWindow = 15335;
}
bool FindWorldMapPlacePending(const std::u16string&, int&, int&) { return false; }

bool g_bThreeSlotPanelOpen = false;
void DrawThreeSlotPanelPending() {}

LetterQuestProgressPending g_LetterQuestProgress;
int32_t g_nShownLetterQuest = 0;
