/*
 * Gives the quest handlers guarded access to the two windows, their trees, the quest tables and
 * the player's quest records. Missing controls are skipped, and missing records or entries read as
 * 0 or null. Tree changes take two steps: the nodes are removed or added first, then RelayoutTree
 * rebuilds the rows from them.
 */
#include "ui/handlers/quests/QuestWindowKit.h"

#include <algorithm>
#include <string>

#include "core/ListTables.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/events/windows/WindowsKit.h"

namespace questkit {

CGUIDialog& QuestWindow() { return GameWindow(kQuestWindow); }
CGUIDialog& Journal() { return GameWindow(kJournal); }
CGUIListBoxTree* QuestWindowTree() { return QuestWindow().GetListBoxTree(CGUIListBoxTree::kQuestWindowTree); }
CGUIListBoxTree* JournalTree() { return Journal().GetListBoxTree(CGUIListBoxTree::kQuestListTree); }

void EmptyStatic(CGUIDialog& d, int id) { SetStatic(d, id, u""); }
void SetStatic(CGUIDialog& d, int id, const char16_t* text) {
    // A null text clears the static instead of reaching SetText.
    if (CGUIStatic* s = d.GetStatic(id)) s->SetText(text ? text : u"");
}
void ShowControl(CGUIDialog& d, int id, bool show) {
    if (CGUIControl* c = d.FindControl(id)) c->SetVisible(show);
}
bool ControlShown(CGUIDialog& d, int id) {
    CGUIControl* c = d.FindControl(id);
    return c && c->m_bVisible;
}
void AddBottomButton(CGUIDialog& d, int id, int guiSprite) { d.AddButton(id, 95, 347, GetGUISprite(guiSprite), 0, false); }

// Leaves the tree without rows, so RelayoutTree has to follow once the category has been refilled.
void RemoveCategory(CGUIListBoxTree& tree, int category) {
    if (category < 0 || category >= CGUIListBoxTree::kCategories) return;
    tree.ClearRows();
    tree.m_aCategory[category].clear();
}

void RelayoutTree(CGUIListBoxTree& tree, bool open) {
    tree.m_ScrollBar.Cap();
    tree.m_ScrollBar.UpdateThumbRect();
    if (open) tree.RefreshRowsOpen();
    else tree.RefreshRows();
    tree.UpdateRects();
}

// Looks up with find, since operator[] would insert an empty record. No record and a recorded
// state 0 give the same answer.
int QuestState(int questId) {
    const auto& data = g_MyInfoState.m_QuestData;
    const auto it = data.find(questId);
    return it == data.end() ? 0 : it->second.state;
}
int32_t QuestTimeLimit(int questId) {
    const auto& data = g_MyInfoState.m_QuestData;
    const auto it = data.find(questId);
    return it == data.end() ? 0 : it->second.limitTime;
}

// A count from a script or a table is trusted only within the array it counts.
int ScriptQuestCount() { return std::clamp(g_QuestListDialog.nCount, 0, kListTableEntries); }
// The bound is the clamped count, so a count above kListTableEntries cannot lead past the array.
// Callers that dereference the result must stay below ScriptQuestCount().
const QuestListEntry* ScriptQuest(int index) {
    return index >= 0 && index < ScriptQuestCount() ? &g_QuestListDialog.entries[index] : nullptr;
}
int TableQuestCount() { return std::clamp(g_TextEntryTable.nCount, 0, kListTableEntries); }
const TextEntry* TableQuest(int index) {
    return index >= 0 && index < TableQuestCount() ? &g_TextEntryTable.entries[index] : nullptr;
}
// A word out of range reads as -1 here but as 0 in TableField. The cast makes a stored 65535 read
// as -1, which the availability filter takes in word 1 as no earlier quest.
int16_t ScriptField(const QuestListEntry& e, int word) {
    return word >= 0 && word < 4 ? static_cast<int16_t>(e.awValue[word]) : int16_t{-1};
}
int16_t TableField(const TextEntry& e, int word) {
    return word >= 0 && word < 5 ? static_cast<int16_t>(e.awValue[word]) : int16_t{0};
}

void ShowInsertFailure(int questId) {
    const std::u16string name = QuestScriptText("getName", questId);
    const std::u16string text = u"Fail Insert QuestData " + name;
    ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

}  // namespace questkit
