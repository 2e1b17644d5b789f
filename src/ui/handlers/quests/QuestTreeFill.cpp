/*
 * Puts quests under the group nodes of the quest trees, by script kind and level for the quest
 * window and by table group through the journal's node ids. A tab refill collects the quests of
 * one state and hands them to AddQuestsToQuestWindow, which keeps a lookup index alive while the
 * tree adds them. TfFindScriptQuest uses that index when there is one and searches the list when
 * there is none, with the same result.
 */
#include "ui/handlers/quests/QuestTreeFill.h"

#include <vector>

#include "core/ListTables.h"
#include "core/CLog.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/events/windows/QuestTree.h"
#include "ui/handlers/quests/JournalGroups.h"
#include "ui/handlers/quests/QuestWindowKit.h"

namespace {

constexpr int kTfAllGroup = 0, kTfBandsGroup = 2;
// The top node that holds each kind 1-5 (groups B, C, D, A, E in the adding order).
constexpr int kTfKindTopNode[6] = {-1, 3, 4, 5, 1, 6};
// Covers quest numbers 0 to 32768; as the list stores them less one, the highest stored value that
// fits is 32767.
constexpr int kTfIndexedQuests = 32769;

bool TfNeverInQuestWindow(int q) { return (q >= 1600 && q <= 1799) || q == 1474 || q == 1538; }

// While a tab adds its quests, the script list's entries by quest id (the first of each), so
// that each quest is not searched for through the whole list.
const std::vector<int16_t>* g_pTfScriptIndex = nullptr;

struct TfScriptIndex {
    TfScriptIndex() {
        // Running backwards lets the first entry win: if entries 4 and 9 both hold quest 300, 9 is
        // written first and then replaced by 4.
        for (int i = questkit::ScriptQuestCount() - 1; i >= 0; --i) {
            const int q = questkit::ScriptField(*questkit::ScriptQuest(i), 0) + 1;
            if (q >= 0 && q < kTfIndexedQuests) entries[static_cast<size_t>(q)] = static_cast<int16_t>(i);
        }
        g_pTfScriptIndex = &entries;
    }
    ~TfScriptIndex() { g_pTfScriptIndex = nullptr; }
    // The global pointer refers to this object's own vector, and the destructor clears it. A copy
    // going out of scope would take the index away while the first object is still in use.
    TfScriptIndex(const TfScriptIndex&) = delete;
    TfScriptIndex& operator=(const TfScriptIndex&) = delete;
    std::vector<int16_t> entries = std::vector<int16_t>(kTfIndexedQuests, -1);
};

const QuestListEntry* TfFindScriptQuest(int q) {
    // Numbers outside the index, and calls made while no index exists, fall through to the search
    // below.
    if (g_pTfScriptIndex && q >= 0 && q < kTfIndexedQuests) {
        const int16_t i = (*g_pTfScriptIndex)[static_cast<size_t>(q)];
        return i < 0 ? nullptr : questkit::ScriptQuest(i);
    }
    for (int i = 0; i < questkit::ScriptQuestCount(); ++i)
        if (questkit::ScriptField(*questkit::ScriptQuest(i), 0) + 1 == q) return questkit::ScriptQuest(i);
    return nullptr;
}

const TextEntry* TfFindTableQuest(int q) {
    for (int i = 0; i < questkit::TableQuestCount(); ++i)
        if (questkit::TableField(*questkit::TableQuest(i), 0) + 1 == q) return questkit::TableQuest(i);
    return nullptr;
}

void TfRefillQuestWindowTab(int state, int category, bool giveUpButton) {
    CGUIDialog& w = questkit::QuestWindow();
    w.RemoveTempControls();
    if (giveUpButton) questkit::AddBottomButton(w, 16001, 228);
    questkit::EmptyStatic(w, 16008);
    for (int id = 16045; id <= 16049; ++id) questkit::EmptyStatic(w, id);
    CGUIListBoxTree* tree = questkit::QuestWindowTree();
    if (!tree) return;
    std::vector<int32_t> quests;
    for (const auto& [q, data] : g_MyInfoState.m_QuestData) {
        if (data.state != state) continue;
        // The journal's progress tab leaves these three out as well, in JtInProgressSkipped.
        if (state == 1 && q >= 194 && q <= 196) continue;
        quests.push_back(q);
    }
    AddQuestsToQuestWindow(*tree, category, quests);
    questkit::RelayoutTree(*tree, false);
}

}  // namespace

int QuestLevelBand(int level) {
    if (level < 1 || level > 200) return -1;
    // A multiple of ten belongs to the band it ends: levels 1-10 give 0, 11-20 give 1 and 200
    // gives 19.
    const int band = level / 10 - (level % 10 == 0 ? 1 : 0);
    return band < 0 ? 0 : band;
}

int32_t QuestKindGroup(int list, int category, int kind) {
    if (kind < 1 || kind > 5) return -1;
    return QuestTreeTopNode(list, category, kTfKindTopNode[kind]);
}

int32_t JournalTableGroup(int category, int group) {
    if (category < 0 || category >= CGUIListBoxTree::kCategories) return -1;
    // The header id is that of the category built last, so it fits only if this category was that
    // one. Other groups count from 1: group 1 is region index 0, and group 0 or one beyond the
    // regions gives -1.
    if (group == 101 || group == 102) return g_nJournalHeaderGroup;
    return JournalGroupNode(category, group - 1);
}

void InsertQuestWindowNode(CGUIListBoxTree* tree, int category, int questId) {
    if (!tree || TfNeverInQuestWindow(questId) || category < 0 || category >= CGUIListBoxTree::kCategories) return;
    const QuestListEntry* e = TfFindScriptQuest(questId);
    if (!e) return;
    const int kind = questkit::ScriptField(*e, 3);
    if (kind == -1) return;
    // The quest goes into the all group before its kind is looked at, so it normally gets two
    // nodes, and a quest with an unknown kind keeps just this one.
    tree->AddItem(category, QuestTreeTopNode(0, category, kTfAllGroup), questId, u"");
    int32_t parent = -1;
    if (kind == 0) {
        const int band = QuestLevelBand(QuestScriptInt("getNeedLevel", questId));
        // A need level with no band leaves the quest in the all group only.
        if (band < 0) return;
        parent = QuestTreeLevelNode(0, category, band);
    } else if (kind >= 1 && kind <= 5) {
        parent = QuestKindGroup(0, category, kind);
    } else {
        return;
    }
    // A parent of -1 would put the quest at the top level of the tree, so it is logged and left
    // out.
    if (parent < 0) {
        g_Log.Write("quest %d: kind %d has no group in category %d", questId, kind, category);
        return;
    }
    if (tree->AddItem(category, parent, questId, u"") == -1) questkit::ShowInsertFailure(questId);
}

void InsertTableQuestNode(CGUIListBoxTree* tree, int category, int questId) {
    if (!tree || (questId >= 1600 && questId <= 1799)) return;
    const TextEntry* e = TfFindTableQuest(questId);
    if (!e) return;
    const int group = questkit::TableField(*e, 4);
    // Group 0 is passed over silently, while any other group without a node leaves a line in the
    // log.
    if (group == 0) return;
    const int32_t parent = JournalTableGroup(category, group);
    if (parent < 0) {
        g_Log.Write("quest %d: table group %d has no node in category %d", questId, group, category);
        return;
    }
    if (tree->AddItem(category, parent, questId, u"") == -1) questkit::ShowInsertFailure(questId);
}

void AddQuestsToQuestWindow(CGUIListBoxTree& tree, int category, const std::vector<int32_t>& questIds) {
    // This local has to live until EnsureQuestNodes returns; its destructor then switches lookups
    // back to the plain search.
    const TfScriptIndex index;
    tree.EnsureQuestNodes(category, questIds);
}

// The first number is the quest state to collect, the second the tree category to fill. Only
// quests in progress can be given up, so only this tab asks for the button.
void ShowQuestWindowProgressTab() { TfRefillQuestWindowTab(1, 1, true); }
void ShowQuestWindowDoneTab() { TfRefillQuestWindowTab(2, 2, false); }
