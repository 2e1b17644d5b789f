#pragma once
// The quest windows' tree list: four categories of headers with quests and sub-headers below
// them, shown as scrolled rows that open and close. The category shown is the one of the tab
// its window has checked. Drawing fills the windows' detail texts and the reward panel.
#include <cstdint>
#include <memory>
#include <vector>

#include "gui/CGUIControl.h"
#include "gui/CGUIScrollBar.h"

// One node of a category: a header (quest id 0) or a quest.
// The open flag of the event windows' three-slot timed panel, toggled by the special first row of
// the quest list window's first tab.
extern bool g_bThreeSlotPanelOpen;

// The letter quest in progress: its id, its state (1 running, 2 goal met) and its count. No
// field-server message is known to carry it, so no letter quest is ever in progress.
struct LetterQuestProgress {
    int32_t nQuestId = 0;
    int32_t nState = 0;
    int32_t nCount = 0;
};
extern LetterQuestProgress g_LetterQuestProgress;
// The letter quest last shown in the quest list window.
extern int32_t g_nShownLetterQuest;

struct QuestTreeNode {
    static constexpr int kTextChars = 256;

    int32_t nQuestId = 0;
    int32_t nLevel = 0;
    char16_t strText[kTextChars] = {};
    int32_t nDepth = 0;
    int32_t nKey = 0;
    bool bOpen = false;
    bool bShownOpen = false;
    std::vector<std::unique_ptr<QuestTreeNode>> vChildren;

    // Copies at most kTextChars - 1 units of the text; null leaves it empty.
    void Init(int questId, int depth, int key, const char16_t* text);
};

// One shown row: a copy of its node at the time the rows were built.
struct QuestTreeRow {
    int32_t nQuestId = 0;
    char16_t strText[QuestTreeNode::kTextChars] = {};
    int32_t nDepth = 0;
    int32_t nKey = 0;
    bool bOpen = false;
    bool bShownOpen = false;
    int32_t nData = 0;  // what a handler keeps with the row
};

// A bracketed name in the quest list window's detail text, with the area it covers.
struct QuestTextLink {
    static constexpr int kNameChars = 64;
    char16_t szName[kNameChars] = {};
    bool bHover = false;
    RECT rc{0, 0, 0, 0};
};

// One entry of the reward record the reward slots 15354 and 15355 read.
struct QuestRewardEntry {
    int32_t nId = 0;
    int32_t nValue = 0;
    int32_t nCount = 0;
};
static_assert(sizeof(QuestRewardEntry) * 4 == 48);

class CGUIListBoxTree : public CGUIControl {
public:
    static constexpr int kCategories = 4;
    static constexpr int kQuestWindowTree = 16007;
    static constexpr int kQuestListTree = 15352;

    explicit CGUIListBoxTree(CGUIDialog* dialog = nullptr);
    ~CGUIListBoxTree() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void UpdateRects() override;
    void OnMouseLeave() override;
    void Render() override;
    CGUIScrollBar* GetScrollBar() override { return &m_ScrollBar; }
    bool OnInit();

    // Adds a node under the node with the parent key (-1: a top node) and returns its key;
    // -1 for a category above 3 or a null text. AddItemEx takes a null text as empty and
    // reads the category-0 level from the quest data records.
    int32_t AddItem(int category, int parentKey, int questId, const char16_t* text);
    int32_t AddItemEx(int category, int parentKey, int questId, const char16_t* text);
    QuestTreeNode* FindNodeByKey(int category, int key);
    QuestTreeNode* FindNodeByQuest(int category, int questId);
    static int CountQuestChildren(const QuestTreeNode* node);
    void EnsureQuestNode(int category, int questId);
    // EnsureQuestNode for each quest in turn, with the category walked once before and once
    // after instead of for every quest.
    void EnsureQuestNodes(int category, const std::vector<int32_t>& questIds);
    void ResetAndEnsureQuestNode(int category, int questId);
    // Rebuild the rows of the category of GetQuestListTab / GetQuestListWindowTab.
    void RefreshRows();
    void RefreshRowsOpen();
    void SortChildren(int key, bool ascending);
    void SortChildrenListWindow(int key, bool ascending);
    void ClearRows();
    void RemoveAllItems();
    QuestTreeRow* GetItem(int row);
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    int GetSelectedIndex(int previous) const;
    // The bar scrolls to the current row; with no current row it stays where it is.
    void SyncScroll();
    // Keeps a value with the current row and returns the row (-1 and nothing kept without one).
    int SetCurrentData(int32_t value);

    RECT m_rcText{0, 0, 0, 0};
    RECT m_rcSelection{0, 0, 0, 0};
    CGUIScrollBar m_ScrollBar;
    int32_t m_nBorder = 0;
    int32_t m_nMargin = 0;
    int32_t m_nSBWidth = 0;
    int32_t m_nItemWidth = 0;
    int32_t m_nItemHeight = 0;
    int32_t m_nRows = 0;
    int32_t m_nSelected = -1;
    int8_t m_cRowInset = 0;
    int32_t m_anSavedTrackPos[kCategories] = {0, 0, 0, 0};
    std::vector<std::unique_ptr<QuestTreeNode>> m_aCategory[kCategories];
    std::vector<std::unique_ptr<QuestTreeRow>> m_Rows;
    int32_t m_nNextKey = 1;
    // Changes whenever a node is added or the rows are rebuilt: what the rows asked the
    // scripts is kept until then.
    uint32_t m_nFillStamp = 0;

private:
    int32_t AddNode(int category, int parentKey, int questId, int level, const char16_t* text);
    void BuildRows(int category, bool sortOpen);
    void SortNode(int category, int key, bool ascending);
    int RowAt(int y) const;
    bool PressRow(uint32_t msg, int x, int y);
    void ToggleHeader(QuestTreeNode& node, uint32_t msg, bool listWindow);
    void PressQuestWindowRow(uint32_t msg, int row, int key);
    bool PressQuestListRow(uint32_t msg, int row, int key);
    void FitPageOnce();
    void DrawEmptyMessage();
    bool DrawQuestRow(const QuestTreeRow& row, bool lit, const RECT& rc);
    void DrawHeaderRow(const QuestTreeRow& row, int index, const RECT& rc);
    void DrawRewardPanel();
    void DrawScrollBar();
};

// The category of the checked tab of the quest windows (-1 none): the quest list window's
// tabs decide whenever that window is visible with a tab checked.
int GetQuestListTab();
// The category of the quest list window's checked tab; -1 unless that window is visible.
int GetQuestListWindowTab();

// The quest whose details and rewards are shown (-1 none): set while the highlighted row is
// drawn, reset by every click on a tree.
extern int32_t g_nShownQuestIndex;
// What the reward slots show.
extern QuestRewardEntry g_QuestReward[4];
// The bracketed names of the quest list window's detail text: its detail static's clicks and
// tooltips find them by their areas.
extern std::vector<QuestTextLink> g_QuestTextLinks;
// Hides the quest list window's goal lines and ends the tooltip pass over its detail text. No
// Part names the handler that sets it, so it stays clear.
extern bool g_bQuestGoalHide;
// Lays out the links of a detail text set into a static at (x, y) of the given width.
void LayoutQuestTextLinks(const char16_t* text, int x, int y, int width);
