/*
 * Refills one category of the journal tree whenever its tab is shown and sets the dialog's
 * controls to match. JtRefill empties the category, builds its group nodes, inserts the quests
 * that pass the filters and lays the tree out again. The progress and done tabs then lay saved row
 * states over the result, while the letter tab opens the group and the row of the current letter
 * quest. The group nodes must exist before a fill, because the fills look up their parents among
 * them.
 */
#include "ui/handlers/quests/JournalTabs.h"

#include "core/ListTables.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/handlers/quests/JournalGroups.h"
#include "ui/handlers/quests/JournalTreeState.h"
#include "ui/handlers/quests/QuestGiveUp.h"
#include "ui/handlers/quests/QuestTreeFill.h"
#include "ui/handlers/quests/QuestWindowKit.h"
#include "ui/handlers/quests/QuestWindowLevel.h"

QuestListTabState g_QuestListTabStates[4];
uint8_t g_bJournalLevelFilter = 0;
int32_t g_nLetterQuestMode = 0;

namespace {

constexpr int kJtCaptionChars = 64;
// Saved states follow the order of the radios and not the tree categories: the progress tab has
// state 0 but category 1, the done tab state 1 but category 2.
constexpr int kJtProgressTabState = 0, kJtDoneTabState = 1;

int JtPlayerLevel() { return g_MyInfoState.m_byLevel; }

bool JtPassesLevelFilter(const TextEntry& e) {
    if (!g_bJournalLevelFilter) return true;
    // At player level 50 a quest needs 30 or more in aby[1] to stay in the list; group 102 stays
    // at every level.
    return e.aby[1] >= JtPlayerLevel() - 20 || questkit::TableField(e, 4) == 102;
}

// JtFillProgress adds 1474 under the header itself, so without this test it could get a second row
// from the quest data.
bool JtInProgressSkipped(int q) { return (q >= 194 && q <= 196) || q == 1474; }

// Category 1's record of a quest: the first whose number matches, else the last whose second
// number does.
const TextEntry* JtProgressRecord(int q) {
    const TextEntry* second = nullptr;
    for (int i = 0; i < questkit::TableQuestCount(); ++i) {
        const TextEntry& e = *questkit::TableQuest(i);
        // The table stores quest numbers less one: quest 500 is found by a stored 499. A hit here
        // ends the search, whereas a hit on the second number is only kept in case no first number
        // matches.
        if (questkit::TableField(e, 0) + 1 == q) return &e;
        if (questkit::TableField(e, 1) + 1 == q) second = &e;
    }
    return second;
}

void JtInsert(CGUIListBoxTree& tree, int category, int32_t parent, int itemId, const TextEntry& e) {
    // A parent of -1 would make AddItem put the quest beside the groups at the top level, as
    // BuildJournalGroups does for the groups themselves, so a quest without a group node is left
    // out.
    if (parent < 0) return;
    // The array is zeroed and has one element more than can be copied, so a title of 64 characters
    // still ends in a zero.
    char16_t name[64 + 1] = {};
    for (int i = 0; i < 64 && e.szTitle[i]; ++i) name[i] = e.szTitle[i];
    tree.AddItem(category, parent, itemId, name);
}

void JtFillAvailable(CGUIListBoxTree& tree) {
    for (int i = 0; i < questkit::TableQuestCount(); ++i) {
        const TextEntry& e = *questkit::TableQuest(i);
        if (!PassesAvailabilityFilter(i, QuestConditions::Of(e))) continue;
        if (!JtPassesLevelFilter(e)) continue;
        const int group = questkit::TableField(e, 4);
        // Without this test 103 would become region index 102, get -1 from JournalGroupNode and be
        // dropped in JtInsert.
        if (group == 103) continue;
        // Rows of this category carry the table index i, whereas the progress and done rows carry
        // the quest number. Code reading nQuestId has to know which category the row belongs to.
        JtInsert(tree, 0, JournalTableGroup(0, group), i, e);
    }
}

void JtFillProgress(CGUIListBoxTree& tree) {
    const char16_t* header = GetStringText(1120100);
    // This row appears whatever the state of quest 1474 and whatever the level filter says, since
    // neither is asked here. It takes the header's own text as its title.
    tree.AddItem(1, g_nJournalHeaderGroup, 1474, header ? header : u"");
    for (const auto& [q, data] : g_MyInfoState.m_QuestData) {
        // State 1 marks a quest in progress, state 2 a finished one, which JtFillDone asks for.
        if (data.state != 1 || JtInProgressSkipped(q)) continue;
        const TextEntry* e = JtProgressRecord(q);
        if (!e || !JtPassesLevelFilter(*e)) continue;
        const int group = questkit::TableField(*e, 4);
        if (group == 103) continue;
        JtInsert(tree, 1, JournalTableGroup(1, group), q, *e);
    }
}

void JtFillDone(CGUIListBoxTree& tree) {
    for (int i = 0; i < questkit::TableQuestCount(); ++i) {
        const TextEntry& e = *questkit::TableQuest(i);
        const int q = questkit::TableField(e, 0) + 1;
        if (e.aby[0] == 0 || !JtPassesLevelFilter(e) || q == 1474 || questkit::QuestState(q) != 2) continue;
        const int group = questkit::TableField(e, 4);
        // 103 here is an ordinary group value, out of the region range.
        JtInsert(tree, 2, JournalTableGroup(2, group), q, e);
    }
}

std::u16string JtLetterText(TblText t) {
    // A missing table or text gives an empty string, so callers can use the result without a null
    // check.
    const char16_t* s = g_pLetterQuestTbl ? g_pLetterQuestTbl->Text(t) : nullptr;
    return s ? std::u16string(s) : std::u16string();
}

void JtFillLetters(CGUIListBoxTree& tree) {
    if (!g_pLetterQuestTbl) return;
    g_pLetterQuestTbl->Walk([&](const TB_LETTERQUEST& r) {
        // Every path of this callback returns false so that the walk goes on through the table;
        // the search in ShowJournalLetterTab returns true to stop at its match.
        if (r.by4 != 1) return false;
        // The limit works from above here: at player level 40 a record with 39 is left out and one
        // with 40 stays.
        if (g_bJournalLevelFilter && r.by10 < JtPlayerLevel()) return false;
        // The record's by11 is the region index itself, without the minus one that
        // JournalTableGroup applies to quest table groups.
        const int32_t parent = JournalGroupNode(3, r.by11);
        if (parent < 0) return false;
        tree.AddItem(3, parent, r.nGroupID, JtLetterText(r.szQuestName).c_str());
        return false;
    });
}

void JtEmptyDetails(CGUIDialog& d) {
    questkit::EmptyStatic(d, 15341);
    for (int id = 15344; id <= 15348; ++id) questkit::EmptyStatic(d, id);
}

void JtCommonTabStart(CGUIDialog& d) {
    questkit::ShowControl(d, 24231, false);
    g_bThreeSlotPanelOpen = false;
}

void JtMoveRewardSlots(CGUIDialog& d) {
    if (CGUIControl* c = d.FindControl(15354)) c->SetLocation(481, 350);
    if (CGUIControl* c = d.FindControl(15355)) c->SetLocation(523, 350);
}

void JtHideCheckBox15359(CGUIDialog& d) {
    if (questkit::ControlShown(d, 15359)) questkit::ShowControl(d, 15359, false);
}

// The order matters. Building groups does not empty the category, so without the removal the
// groups would stand twice; the fill needs the node ids just built; and the layout comes last so
// that it covers the new nodes.
CGUIListBoxTree* JtRefill(int category) {
    CGUIListBoxTree* tree = questkit::JournalTree();
    if (!tree) return nullptr;
    questkit::RemoveCategory(*tree, category);
    BuildJournalGroups(category);
    FillJournalCategory(category);
    questkit::RelayoutTree(*tree, true);
    return tree;
}

// The saved entries of a tab laid over its first rows: group rows open or close as they were,
// the other rows take their second state back.
void JtRestoreTreeState(CGUIListBoxTree& tree, const QuestListTabState& saved, int rows) {
    const int category = GetQuestListWindowTab();
    int lastOpen = -1;
    // Entries are matched by row position, not by quest, so a saved state goes to whatever row now
    // stands at that place. The loop ends at the row limit or at the last saved entry, whichever
    // comes first.
    for (int i = 0; i < rows && i < static_cast<int>(saved.rows.size()); ++i) {
        const QuestTreeRow* row = tree.GetItem(i);
        QuestTreeNode* node = row ? tree.FindNodeByKey(category, row->nKey) : nullptr;
        if (!node) continue;
        const QuestTreeRowState& s = saved.rows[static_cast<size_t>(i)];
        if (s.nQuestId == 0) {
            node->bOpen = s.bOpen;
            if (s.bOpen) lastOpen = i;
        } else {
            node->bShownOpen = s.bSelected;
        }
        // Refreshed inside the loop because opening or closing a group moves the rows below it,
        // and the next GetItem(i) has to see the rows as they now stand.
        tree.RefreshRowsOpen();
    }
    // The selection goes to the last group that was reopened; when none was, it is left alone.
    if (lastOpen >= 0) tree.m_nSelected = lastOpen;
}

}  // namespace

std::u16string LetterGroupCaption(const char16_t* caption) {
    std::u16string s = caption ? caption : u"";
    // The cut comes before the brackets are removed, so a "]" beyond the 63rd character is cut off
    // with the rest. "[Forest] 1" becomes "Forest 1", and a caption of 70 characters with both
    // brackets in its first 63 ends up with 61. A null caption gives an empty string.
    if (s.size() > kJtCaptionChars - 1) s.resize(kJtCaptionChars - 1);
    if (const size_t open = s.find(u'['); open != std::u16string::npos) s.erase(open, 1);
    if (const size_t close = s.find(u']'); close != std::u16string::npos) s.erase(close, 1);
    return s;
}

void FillJournalCategory(int category) {
    CGUIListBoxTree* tree = questkit::JournalTree();
    if (!tree) return;
    switch (category) {
    case 0: JtFillAvailable(*tree); return;
    case 1: JtFillProgress(*tree); return;
    case 2: JtFillDone(*tree); return;
    case 3: JtFillLetters(*tree); return;
    default: return;
    }
}

void FillJournalAvailableQuests() {
    if (CGUIListBoxTree* tree = questkit::JournalTree()) FillAvailableQuestsInto(*tree, 1);
}

void ShowJournalProgressTab() {
    CGUIDialog& d = questkit::Journal();
    JtCommonTabStart(d);
    JtMoveRewardSlots(d);
    g_nShownQuestIndex = -1;
    JtEmptyDetails(d);
    if (CGUIListBoxTree* tree = JtRefill(1)) JtRestoreTreeState(*tree, g_QuestListTabStates[kJtProgressTabState], 13);
    for (int id : {15349, 15350, 15351}) questkit::ShowControl(d, id, false);
    questkit::ShowControl(d, 15353, true);
    d.UpdateRects();
    JtHideCheckBox15359(d);
}

void ShowJournalAvailableTab() {
    CGUIDialog& d = questkit::Journal();
    JtCommonTabStart(d);
    g_nShownQuestIndex = -1;
    JtEmptyDetails(d);
    // No saved states are laid over this tab, so its groups stay as the refill leaves them.
    JtRefill(0);
    JtHideCheckBox15359(d);
    for (int id : {15349, 15350, 15351, 15353}) questkit::ShowControl(d, id, false);
    d.UpdateRects();
}

void ShowJournalDoneTab() {
    CGUIDialog& d = questkit::Journal();
    JtCommonTabStart(d);
    JtMoveRewardSlots(d);
    // Rewards of a quest shown earlier are wiped, since the array is shared and OnQuestComplete
    // reads the chosen reward from it.
    for (QuestRewardEntry& r : g_QuestReward) r = {-1, -1, -1};
    g_nShownQuestIndex = -1;
    questkit::EmptyStatic(d, 15342);
    JtEmptyDetails(d);
    if (CGUIListBoxTree* tree = JtRefill(2)) JtRestoreTreeState(*tree, g_QuestListTabStates[kJtDoneTabState], 12);
    for (int id : {15349, 15350, 15351, 15353}) questkit::ShowControl(d, id, false);
    d.UpdateRects();
    JtHideCheckBox15359(d);
}

void ShowJournalLetterTab() {
    CGUIDialog& d = questkit::Journal();
    JtCommonTabStart(d);
    // Modes 0-2 show exactly one of the three buttons; with another value all three keep the
    // visibility they had.
    if (g_nLetterQuestMode >= 0 && g_nLetterQuestMode <= 2) {
        questkit::ShowControl(d, 15349, g_nLetterQuestMode == 0);
        questkit::ShowControl(d, 15350, g_nLetterQuestMode == 1);
        questkit::ShowControl(d, 15351, g_nLetterQuestMode == 2);
    }
    for (int id = 15345; id <= 15348; ++id) questkit::EmptyStatic(d, id);
    questkit::EmptyStatic(d, 15341);
    questkit::EmptyStatic(d, 15342);
    CGUIListBoxTree* tree = JtRefill(3);
    if (tree) {
        const int32_t current = g_LetterQuestProgress.nQuestId;
        std::u16string caption;
        if (g_pLetterQuestTbl)
            g_pLetterQuestTbl->Walk([&](const TB_LETTERQUEST& r) {
                if (r.nGroupID != current) return false;
                // The caption passes through LetterGroupCaption because it is compared with the
                // text of the group nodes, which are plain region names: "[Forest]" can only match
                // the node "Forest" without its brackets.
                caption = LetterGroupCaption(JtLetterText(r.szText12).c_str());
                return true;
            });
        int selected = -1, children = 0;
        for (int i = 0; i < tree->GetRowCount(); ++i) {
            const QuestTreeRow* row = tree->GetItem(i);
            QuestTreeNode* node = row ? tree->FindNodeByKey(3, row->nKey) : nullptr;
            // An empty caption means that no record belongs to the current letter quest, and then
            // no group is opened.
            if (!node || caption.empty() || caption != node->strText) continue;
            node->bShownOpen = true;
            node->bOpen = true;
            selected = i;
            // The number of quests below the group limits the second search to the rows right
            // under it.
            children = CGUIListBoxTree::CountQuestChildren(node);
            tree->RefreshRowsOpen();
        }
        if (selected >= 0) {
            const int group = selected;
            // With the group at row 5 and 3 children, rows 6 to 8 are searched. A match moves the
            // selection from the group to the quest; otherwise the group stays selected.
            for (int i = group + 1; i <= group + children && i < tree->GetRowCount(); ++i) {
                const QuestTreeRow* row = tree->GetItem(i);
                QuestTreeNode* node = row ? tree->FindNodeByKey(3, row->nKey) : nullptr;
                // A current id of 0 means there is no letter quest to look for, so it must not
                // match a row that carries 0.
                if (!node || current == 0 || node->nQuestId != current) continue;
                node->bShownOpen = true;
                node->bOpen = true;
                selected = i;
            }
        }
        tree->RefreshRowsOpen();
        if (selected >= 0) tree->m_nSelected = selected;
    }
    questkit::ShowControl(d, 15353, false);
    d.UpdateRects();
    g_nShownLetterQuest = 0;
    questkit::ShowControl(d, 15359, true);
}

void GiveUpQuestInJournal() {
    // False leaves out the rebuilding of temporary controls, which only the quest window needs.
    GiveUpQuest(questkit::Journal(), questkit::JournalTree(), false);
    questkit::Journal().UpdateRects();
}
