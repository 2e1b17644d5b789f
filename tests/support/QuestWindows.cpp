/*
 * Lays out the controls of both quest windows on a caller's dialog and returns the quest globals
 * to their starting values. The two builders share the tree settings and give up at the first
 * control that cannot be added. Tabs are created on demand when one is first checked. The reset
 * also closes the script state, so scripts are opened after it, or the variant that keeps them is
 * used.
 */
#include "support/QuestWindows.h"

#include <algorithm>
#include <vector>

#include "core/ItemRef.h"
#include "game/AboveHeadPicture.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "stage/MyStage.h"
#include "ui/QuestRecords.h"
#include "ui/events/npc/QuestConversation.h"
#include "ui/handlers/quests/JournalGroups.h"
#include "ui/handlers/quests/JournalTabs.h"
#include "ui/handlers/quests/JournalTreeState.h"
#include "ui/handlers/quests/QuestWindowLevel.h"
#include "ui/GuiEventWindows.h"

namespace fixture {
namespace {
// The tree settings the game gives both trees.
void SetUpTree(CGUIListBoxTree* t) {
    t->m_nSBWidth = 16;
    t->m_nBorder = 1;
    t->m_cRowInset = 2;
    t->m_nMargin = 5;
    // Rows and items are both emptied, so the tree starts with no content.
    t->ClearRows();
    t->RemoveAllItems();
}
}  // namespace

CGUIListBoxTree* AddQuestListWindowControls(CGUIDialog* d) {
    CGUIListBoxTree* t = nullptr;
    // On failure, controls added before the failing one stay on the dialog; null does not mean it
    // is unchanged.
    if (!d || !d->AddListBoxTree(15352, 17, 69, 319, 22, 15, &t)) return nullptr;
    SetUpTree(t);
    t->UpdateRects();
    CGUIStatic* s = nullptr;
    if (!d->AddStatic(15341, 20, 410, nullptr, 0, true, &s)) return nullptr;
    s->SetSize(300, 60);
    for (int id : {15342, 15344}) {
        // The offset from the id sets the height: 15342 lands at y = 20 and 15344 at y = 40.
        if (!d->AddStatic(id, 360, 20 + (id - 15342) * 10, nullptr, 0, true, &s)) return nullptr;
        s->SetSize(100, 15);
    }
    if (!d->AddSlot(15354, 0, 0, 0, 32, 32, true) || !d->AddSlot(15355, 0, 0, 0, 32, 32, true)) return nullptr;
    d->UpdateRects();
    return t;
}

CGUIListBoxTree* AddQuestWindowControls(CGUIDialog* d) {
    CGUIListBoxTree* t = nullptr;
    if (!d || !d->AddListBoxTree(16007, 14, 70, 216, 22, 6, &t)) return nullptr;
    SetUpTree(t);
    CGUIStatic* s = nullptr;
    if (!d->AddStatic(16008, 10, 220, nullptr, 0, true, &s)) return nullptr;
    s->SetSize(200, 60);
    d->UpdateRects();
    return t;
}

bool CheckQuestTab(CGUIDialog* d, int radio) {
    if (!d) return false;
    // Any dialog other than 16000 gets the tabs of the quest list window.
    const std::vector<int> tabs = d->m_nID == 16000 ? std::vector<int>{16006, 16002, 16003, 16044}
                                                    : std::vector<int>{15339, 15337, 15338, 15340};
    for (int t : tabs) {
        CGUIRadioButton* r = d->GetRadioButton(t);
        // Added only when missing, so repeated calls reuse the same buttons.
        if (!r && !d->AddRadioButton(t, 1, 0, 0, nullptr, 0, true, false, &r)) return false;
        // Every tab is set, not just the wanted one; a radio id outside the list leaves all of
        // them unchecked and still returns true.
        r->SetChecked(t == radio);
    }
    return true;
}

// A quest global newly used by the trees or handlers has to be reset here too, or its value
// carries over from one test or fuzz input to the next.
void ResetQuestState() {
    g_MyInfoState.m_QuestData.clear();
    g_QuestReadFlags.clear();
    g_nUnreadQuestCount = 0;
    for (QuestListTabState& s : g_QuestListTabStates) s = QuestListTabState{};
    g_nShownQuestIndex = -1;
    std::fill(std::begin(g_QuestReward), std::end(g_QuestReward), QuestRewardEntry{});
    g_QuestTextLinks.clear();
    g_bThreeSlotPanelOpen = false;
    g_LetterQuestProgress = LetterQuestProgress{};
    g_nShownLetterQuest = 0;
    g_MyStage.ResetRoute();
    g_HeldItem = ItemRef{};
    for (int slot : {0, 3, 6}) g_QuestUISprites[slot].Clear();  // the trees' icons and marks
    g_MyInfoState.m_byLevel = 1;
    // The quest handlers' own values.
    g_nJournalHeaderGroup = -1;
    // Each row is filled with -1, not 0, the same starting value as the header group above.
    for (auto& row : g_anJournalGroups) std::fill(std::begin(row), std::end(row), -1);
    g_nLevelQuestId = 0;
    g_nLevelQuestLevel = 0;
    g_bLevelQuestGoalDone = 0;
    g_nQuestWindowRewardSel = -1;
    g_nQuest1100State = 0;
    g_bJournalLevelFilter = 0;
    g_nLetterQuestMode = 0;
    g_AboveHeadPicture.Clear();
    g_nTalkNpcId = 0;
    g_MyInfoState.m_bQuest861Active = 0;
    g_MyInfoState.m_nQuest861Count = 0;
    CloseScriptState();
}

void ResetQuestStateKeepingScripts() {
    // The reset closes the state: it is held aside meanwhile.
    lua_State* const scripts = g_pLuaState;
    // With the global null, the close at the end of the reset cannot reach the held state.
    g_pLuaState = nullptr;
    ResetQuestState();
    g_pLuaState = scripts;
}

void CopyRecordText(char16_t* out, size_t cap, const std::u16string& text) {
    // cap counts char16_t units, not bytes, and must be at least 1, since cap - 1 would wrap at 0.
    // With a cap of 8, a text of 10 units is cut to 7 plus the terminator.
    const size_t n = std::min(text.size(), cap - 1);
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), out);
    out[n] = 0;
}

}  // namespace fixture
