// "//nq": the quest window 15335 toggled from the chat line and its tree 15352 filled with the
// local player's quests of the checked tab.
#include <algorithm>

#include "media/misc/CSystemMsg.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "game/MyInfoState.h"
#include "ui/ChatLineSteps.h"
#include "ui/events/windows/MenuBar.h"
#include "ui/PreviewMap.h"
#include "gui/GuiEvents.h"
#include "ui/handlers/quests/JournalGroups.h"

namespace {
constexpr int kQuestNotice = 29100;
constexpr int kQuestWindowChatLineQuestWindow = 15335;
constexpr int kQuestTree = 15352;

void EmptyStaticChatLineQuestWindow(CGUIDialog* d, int id) {
    if (CGUIStatic* s = d->GetStatic(id)) s->SetText(u"");
}

void EmptyDetailStatics(CGUIDialog* d) {
    for (int id = 15344; id <= 15348; ++id) EmptyStaticChatLineQuestWindow(d, id);
}

// Tab 15337 lists the quests in progress (but 194-196), tab 15338 the finished ones. A quest
// the tree already holds is not added twice when the window is opened again.
void FillQuestTree(CGUIDialog* window, CGUIListBoxTree* tree) {
    const int tab = GetQuestListWindowTab();
    if (tab != 1 && tab != 2) return;
    for (const auto& [id, quest] : g_MyInfoState.m_QuestData) {
        const bool match = tab == 1 ? quest.state == 1 && (id < 194 || id > 196) : quest.state == 2;
        if (!match || tree->FindNodeByQuest(tab, id)) continue;
        tree->AddItem(tab, -1, id, u"");
        EmptyDetailStatics(window);
    }
}
}  // namespace

bool ToggleQuestWindowCommand() {
    if (IsInPreview()) {
        g_SystemMsg.AddGMMsg(u"Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)", 255, 255, 255, 1000);
        return false;
    }
    if (g_bKeepInfoMenu) {
        g_bKeepInfoMenu = 0;
    } else if (CGUIDialog* notice = FindGameDialog(kQuestNotice)) {
        notice->SetVisible(!notice->IsVisible());
    }
    CGUIDialog* window = FindGameDialog(kQuestWindowChatLineQuestWindow);
    if (!window) return true;
    window->SetVisible(!window->IsVisible());
    EmptyStaticChatLineQuestWindow(window, 15341);
    EmptyStaticChatLineQuestWindow(window, 15342);
    if (!window->IsVisible()) return true;
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    CGUIListBoxTree* tree = window->GetListBoxTree(kQuestTree);
    if (tree) FillQuestTree(window, tree);
    // The group nodes of the checked tab, unless the tree still holds them.
    if (const int tab = GetQuestListWindowTab(); tree && tab >= 0 && tab < CGUIListBoxTree::kCategories) {
        const auto& top = tree->m_aCategory[tab];
        if (std::none_of(top.begin(), top.end(), [](const auto& n) { return n->nQuestId == 0; })) BuildJournalGroups(tab);
    }
    if (tree) {
        tree->RefreshRowsOpen();
        tree->UpdateRects();
    }
    window->UpdateRects();
    return true;
}
