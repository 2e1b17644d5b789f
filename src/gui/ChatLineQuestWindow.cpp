// "//nq": the quest window 15335 toggled from the chat line and its tree 15352 filled with the
// local player's quests of the checked tab.
#include "core/CSystemMsg.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/ChatLinePending.h"
#include "gui/ChatLineSteps.h"
#include "ui/GuiEventsPending.h"

namespace {
constexpr int kQuestNotice = 29100;
constexpr int kQuestWindow = 15335;
constexpr int kQuestTree = 15352;

void EmptyStatic(CGUIDialog* d, int id) {
    if (CGUIStatic* s = d->GetStatic(id)) s->SetText(u"");
}

void EmptyDetailStatics(CGUIDialog* d) {
    for (int id = 15344; id <= 15348; ++id) EmptyStatic(d, id);
}

// TODO(gui): the tree list's rows, until the tree control is merged in.
void FillQuestTree(CGUIDialog* window) {
    (void)kQuestTree;
    for (const auto& q : g_ChatLineWorld.Quests) {
        (void)q;
        EmptyDetailStatics(window);
    }
}
}  // namespace

bool ToggleQuestWindowCommand() {
    ChatLineWorldPending& w = g_ChatLineWorld;
    if (w.bInPreview) {
        g_SystemMsg.AddGMMsg(u"Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)", 255, 255, 255, 1000);
        return false;
    }
    if (w.bQuestNoticeSkip) {
        w.bQuestNoticeSkip = false;
    } else if (CGUIDialog* notice = FindGameDialog(kQuestNotice)) {
        notice->SetVisible(!notice->IsVisible());
    }
    CGUIDialog* window = FindGameDialog(kQuestWindow);
    if (!window) return true;
    window->SetVisible(!window->IsVisible());
    EmptyStatic(window, 15341);
    EmptyStatic(window, 15342);
    if (!window->IsVisible()) return true;
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    FillQuestTree(window);
    ++w.nQuestCategoryRebuilds;
    window->UpdateRects();
    return true;
}
