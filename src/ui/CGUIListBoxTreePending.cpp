// Stand-ins of the quest trees; see the header for who replaces each.
#include "ui/CGUIListBoxTreePending.h"

#include <map>
#include <utility>

#include "gui/CGUIDialog.h"

QuestScriptsPending* g_pQuestScriptsPending = nullptr;
int QuestScriptInt(const char* function, int questId, int index) {
    return g_pQuestScriptsPending ? g_pQuestScriptsPending->Int(function, questId, index) : 0;
}
std::u16string QuestScriptText(const char* function, int questId) {
    return g_pQuestScriptsPending ? g_pQuestScriptsPending->Text(function, questId) : std::u16string();
}
std::vector<std::u16string> QuestScriptList(const char* function, int questId) {
    return g_pQuestScriptsPending ? g_pQuestScriptsPending->List(function, questId) : std::vector<std::u16string>();
}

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
