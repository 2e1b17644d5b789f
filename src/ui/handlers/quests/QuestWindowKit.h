#pragma once
// What the quest handlers share: the two windows and their trees, the detail statics, the
// tree's relayout after a fill, the notice of a failed insertion and the player's quest states.
#include <cstdint>

class CGUIDialog;
class CGUIListBoxTree;
struct QuestListEntry;
struct TextEntry;

namespace questkit {

constexpr int kQuestWindow = 16000, kJournal = 15335, kNpcDialog = 40000, kTimerWindow = 16011;

CGUIDialog& QuestWindow();
CGUIDialog& Journal();
// The trees 16007 and 15352; null while their window lacks them.
CGUIListBoxTree* QuestWindowTree();
CGUIListBoxTree* JournalTree();

void EmptyStatic(CGUIDialog& d, int id);
void SetStatic(CGUIDialog& d, int id, const char16_t* text);
void ShowControl(CGUIDialog& d, int id, bool show);
bool ControlShown(CGUIDialog& d, int id);
// Adds a button again at (95, 347), not kept, with a GUI sprite by number.
void AddBottomButton(CGUIDialog& d, int id, int guiSprite);

// Every node of one category gone (a category out of range: nothing).
void RemoveCategory(CGUIListBoxTree& tree, int category);
// The checked tab's category made current: scroll bar clamped and its thumb recomputed, the
// rows rebuilt (open groups sorted when `open`) and the tree laid out again.
void RelayoutTree(CGUIListBoxTree& tree, bool open);

// The state of a quest (0 when the player has no record of it), without inserting a record.
int QuestState(int questId);
int32_t QuestTimeLimit(int questId);

// The registered entries of the script quest list and of the quest table, bounded by their
// arrays; null past the count.
int ScriptQuestCount();
const QuestListEntry* ScriptQuest(int index);
int TableQuestCount();
const TextEntry* TableQuest(int index);
// Signed views of the 16-bit fields.
int16_t ScriptField(const QuestListEntry& e, int word);
int16_t TableField(const TextEntry& e, int word);

// "Fail Insert QuestData %s" with the quest's script name, kind 31102.
void ShowInsertFailure(int questId);

}  // namespace questkit
