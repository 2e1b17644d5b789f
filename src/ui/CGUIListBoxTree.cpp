/*
 * Holds the quest tree and flattens it into the rows that are shown. AddItem and AddItemEx put
 * nodes into one of four categories and give each a key; BuildRows then walks the category of the
 * checked tab and copies the nodes to be shown into m_Rows. Because rows are copies, a change to a
 * node's flags, order or children shows only after RefreshRows or RefreshRowsOpen. The key leads
 * from a row back to its node. Adding nodes, clearing rows and removing items each take a new fill
 * stamp.
 */
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIRadioButton.h"

#include <algorithm>
#include <unordered_set>
#include <new>

#include "core/ListTables.h"
#include "core/CLog.h"
#include "gui/CGUIDialog.h"
#include "game/LuaDispatcher.h"
#include "gui/ListLayout.h"
#include "gui/GuiGameHooks.h"
#include "gui/GuiEvents.h"

namespace {
constexpr int kQuestWindowListBoxTree = 16000, kQuestListWindowListBoxTree = 15335;

// The radios of each window in category order 0..3.
constexpr int kQuestWindowTabs[CGUIListBoxTree::kCategories] = {16006, 16002, 16003, 16044};
constexpr int kQuestListWindowTabs[CGUIListBoxTree::kCategories] = {15339, 15337, 15338, 15340};

// Turns the checked radio into a category by its place in the table: with 16002 checked in the
// quest window the answer is 1. The first checked radio wins.
int CheckedCategory(const CGUIDialog* d, const int (&tabs)[CGUIListBoxTree::kCategories]) {
    for (int c = 0; c < CGUIListBoxTree::kCategories; ++c)
        if (IsRadioChecked(d, tabs[c])) return c;
    return -1;
}

bool ValidCategory(int category) { return category >= 0 && category < CGUIListBoxTree::kCategories; }

// One source for every tree: a tree made where another was never takes its stamps.
uint32_t NextFillStamp() {
    // The first stamp handed out is 1, so a tree still at its initial stamp of 0 differs from one
    // that has been filled.
    static uint32_t s_nStamp = 0;
    return ++s_nStamp;
}

// Calls f on the nodes of a category down to the grandchildren, in order, until it answers true.
template <typename F>
QuestTreeNode* FindNode(std::vector<std::unique_ptr<QuestTreeNode>>& top, F f) {
    // The walk goes parent first, then its children, and stops at the third level, so a node
    // placed deeper is not found. The pointer returned stays good while the vectors grow or are
    // sorted, because they hold the nodes through unique_ptr.
    for (auto& a : top) {
        if (f(*a)) return a.get();
        for (auto& b : a->vChildren) {
            if (f(*b)) return b.get();
            for (auto& c : b->vChildren)
                if (f(*c)) return c.get();
        }
    }
    return nullptr;
}

// Compares addresses, not quest ids, since headers share the id 0. A top node has no parent here
// and gives null.
QuestTreeNode* FindParent(std::vector<std::unique_ptr<QuestTreeNode>>& top, const QuestTreeNode* child) {
    return FindNode(top, [child](const QuestTreeNode& n) {
        for (const auto& c : n.vChildren)
            if (c.get() == child) return true;
        return false;
    });
}

// The level byte of the quest-list record a script registered for the quest.
int QuestListLevel(int questId) {
    if (questId < 0 || questId >= kListTableEntries) return 0;
    return g_QuestListDialog.entries[questId].abySetting[0];
}

// Column C of the quest data record of that index.
int QuestDataLevel(int questId) {
    // The bound is the smaller of the filled count and the array's capacity; an id outside it
    // counts as level 0.
    if (questId < 0 || questId >= std::min(g_TextEntryTable.nCount, kListTableEntries)) return 0;
    return g_TextEntryTable.entries[questId].aby[1];
}
}  // namespace

// Leaves nLevel, the open flags and the children alone; AddNode sets the level itself.
void QuestTreeNode::Init(int questId, int depth, int key, const char16_t* text) {
    nQuestId = questId;
    nDepth = depth;
    nKey = key;
    size_t n = 0;
    if (text)
        while (n < kTextChars - 1 && text[n]) ++n;
    std::copy(text, text + n, strText);
    strText[n] = 0;
}

int GetQuestListTab() {
    int tab = -1;
    // The quest window is asked first and the quest list window second, so the later answer
    // replaces the earlier one only when a tab is really checked there.
    if (CGUIDialog* d = FindGameDialog(kQuestWindowListBoxTree); d && d->IsVisible()) tab = CheckedCategory(d, kQuestWindowTabs);
    if (CGUIDialog* d = FindGameDialog(kQuestListWindowListBoxTree); d && d->IsVisible())
        if (const int c = CheckedCategory(d, kQuestListWindowTabs); c >= 0) tab = c;
    return tab;
}

int GetQuestListWindowTab() {
    CGUIDialog* d = FindGameDialog(kQuestListWindowListBoxTree);
    if (!d || !d->IsVisible()) return -1;
    return CheckedCategory(d, kQuestListWindowTabs);
}

CGUIListBoxTree::CGUIListBoxTree(CGUIDialog* dialog) : CGUIControl(dialog), m_ScrollBar(dialog) {
    m_nType = GUI_CONTROL_LISTBOX_TREE;
}

CGUIListBoxTree::~CGUIListBoxTree() = default;

bool CGUIListBoxTree::OnInit() {
    // The scroll bar is a member of the tree and not a control added through AddControl, so its
    // initialisation is passed on here.
    if (m_pDialog) m_pDialog->InitControl(&m_ScrollBar);
    return true;
}

void CGUIListBoxTree::UpdateRects() {
    // The base class goes first because the layout below starts from m_rcBoundingBox. The
    // selection and text rects it fills are what mouse presses are tested against.
    CGUIControl::UpdateRects();
    LayoutInsetList({m_rcBoundingBox, m_nSBWidth, m_nBorder, m_nMargin, m_cRowInset, m_height, m_nItemHeight},
                    m_rcSelection, m_rcText, m_ScrollBar);
}

void CGUIListBoxTree::OnMouseLeave() {
    m_bMouseOver = false;
    g_pControlMouseOver = nullptr;
    m_ScrollBar.OnMouseLeave();
}

// Expects a category already checked by the caller, as it indexes m_aCategory directly. A parent
// key that matches no node gives a top node, just as -1 does. The key counter moves on only after
// the node is stored, so a failed allocation uses up no key. The rows are not rebuilt here.
int32_t CGUIListBoxTree::AddNode(int category, int parentKey, int questId, int level, const char16_t* text) {
    QuestTreeNode* parent = FindNodeByKey(category, parentKey);
    auto node = std::unique_ptr<QuestTreeNode>(new (std::nothrow) QuestTreeNode());
    if (!node) return -1;
    node->nLevel = level;
    // Depth follows the parent: a child of a depth 1 node gets 2, a top node 0.
    node->Init(questId, parent ? parent->nDepth + 1 : 0, m_nNextKey, text);
    const int32_t key = node->nKey;
    (parent ? parent->vChildren : m_aCategory[category]).push_back(std::move(node));
    ++m_nNextKey;
    m_nFillStamp = NextFillStamp();
    return key;
}

int32_t CGUIListBoxTree::AddItem(int category, int parentKey, int questId, const char16_t* text) {
    if (!ValidCategory(category) || !text) return -1;
    int level = 0;
    // Headers keep level 0, and so do quests of category 3. Category 0 reads the registered
    // quest-list record, categories 1 and 2 ask the script. SortNode orders by this value.
    if (questId != 0) {
        if (category == 0) level = QuestListLevel(questId);
        else if (category <= 2) level = QuestScriptInt("getNeedLevel", questId);
    }
    return AddNode(category, parentKey, questId, level, text);
}

int32_t CGUIListBoxTree::AddItemEx(int category, int parentKey, int questId, const char16_t* text) {
    if (!ValidCategory(category)) return -1;
    int level = 0;
    if (questId != 0) {
        if (category == 0) level = QuestDataLevel(questId);
        else if (category <= 2) level = QuestScriptInt("getNeedLevel", questId);
    }
    return AddNode(category, parentKey, questId, level, text);
}

QuestTreeNode* CGUIListBoxTree::FindNodeByKey(int category, int key) {
    // -1 stands for no parent and must not match a node, so it is refused before the search.
    if (!ValidCategory(category) || key == -1) return nullptr;
    return FindNode(m_aCategory[category], [key](const QuestTreeNode& n) { return n.nKey == key; });
}

QuestTreeNode* CGUIListBoxTree::FindNodeByQuest(int category, int questId) {
    if (!ValidCategory(category)) return nullptr;
    return FindNode(m_aCategory[category], [questId](const QuestTreeNode& n) { return n.nQuestId == questId; });
}

// Counts quests one and two levels below the node, not the node itself. Children with ids 5 and 0,
// where the second holds 7 and 0, give 1 + 1 = 2. Null gives -1, which differs from an empty
// header's 0.
int CGUIListBoxTree::CountQuestChildren(const QuestTreeNode* node) {
    if (!node) return -1;
    int count = 0;
    for (const auto& child : node->vChildren) {
        if (child->nQuestId > 0) ++count;
        else if (child->nQuestId == 0)
            count += static_cast<int>(std::count_if(child->vChildren.begin(), child->vChildren.end(),
                                                    [](const auto& g) { return g->nQuestId != 0; }));
    }
    return count;
}

void CGUIListBoxTree::EnsureQuestNode(int category, int questId) {
    // Quests 1600 to 1799 get no node from here, and a quest already in the category is not
    // inserted twice.
    if (!ValidCategory(category) || (questId >= 1600 && questId <= 1799) || FindNodeByQuest(category, questId))
        return;
    if (g_GuiGameHooks.insertQuestWindowNode) g_GuiGameHooks.insertQuestWindowNode(this, category, questId);
    // Searched again because the hook returns nothing to go by and may have added no node. The new
    // node takes over its parent's open state, as ToggleHeader does for children that are already
    // there.
    if (QuestTreeNode* node = FindNodeByQuest(category, questId))
        if (QuestTreeNode* parent = FindParent(m_aCategory[category], node)) node->bShownOpen = parent->bOpen;
}

void CGUIListBoxTree::EnsureQuestNodes(int category, const std::vector<int32_t>& questIds) {
    if (!ValidCategory(category)) return;
    std::unordered_set<int32_t> present;
    // The callback answers false each time, so the search never stops early and collects every id
    // down to the third level.
    FindNode(m_aCategory[category], [&present](const QuestTreeNode& n) {
        present.insert(n.nQuestId);
        return false;
    });
    std::unordered_set<int32_t> added;
    for (const int32_t q : questIds) {
        // The insert fails both for a quest already in the tree and for a repeated id in the list:
        // 7, 7 calls the hook once.
        if ((q >= 1600 && q <= 1799) || !present.insert(q).second) continue;
        if (g_GuiGameHooks.insertQuestWindowNode) g_GuiGameHooks.insertQuestWindowNode(this, category, q);
        added.insert(q);
    }
    // The first node of each quest added shows as its parent's open flag says.
    for (auto& a : m_aCategory[category]) {
        added.erase(a->nQuestId);  // a top node has no parent to follow
        for (auto& b : a->vChildren) {
            // erase answers 1 only the first time an id is met, so later nodes of the same quest
            // keep their flag. The walk has the same order as FindNode, which makes this the node
            // EnsureQuestNode would pick.
            if (added.erase(b->nQuestId)) b->bShownOpen = a->bOpen;
            for (auto& c : b->vChildren)
                if (added.erase(c->nQuestId)) c->bShownOpen = b->bOpen;
        }
    }
}

void CGUIListBoxTree::ResetAndEnsureQuestNode(int category, int questId) {
    // The rows are cleared even when the checks below end the call, so the caller has to rebuild
    // them in any case.
    ClearRows();
    if (!ValidCategory(category) || (questId >= 1600 && questId <= 1799) || FindNodeByQuest(category, questId))
        return;
    if (g_GuiGameHooks.insertTableQuestNode) g_GuiGameHooks.insertTableQuestNode(this, category, questId);
    if (QuestTreeNode* node = FindNodeByQuest(category, questId))
        if (QuestTreeNode* parent = FindParent(m_aCategory[category], node)) node->bShownOpen = parent->bOpen;
}

// With no valid category, such as -1 for no checked tab, the list is left empty. sortOpen puts the
// children of each top node in ascending level order before they are copied; deeper levels keep
// their order.
void CGUIListBoxTree::BuildRows(int category, bool sortOpen) {
    ClearRows();
    if (!ValidCategory(category)) return;
    // A header without any quest below it is left out, and its whole branch with it. Quests are
    // shown whatever they hold.
    auto shown = [](const QuestTreeNode& n) { return n.nQuestId != 0 || CountQuestChildren(&n) != 0; };
    // Takes a snapshot of the node, so pressing and drawing need not touch the tree. A false
    // answer ends the build with the rows made so far.
    auto addRow = [this](const QuestTreeNode& n) {
        auto row = std::unique_ptr<QuestTreeRow>(new (std::nothrow) QuestTreeRow());
        if (!row) return false;
        row->nQuestId = n.nQuestId;
        std::copy(std::begin(n.strText), std::end(n.strText), row->strText);
        row->nDepth = n.nDepth;
        row->nKey = n.nKey;
        row->bOpen = n.bOpen;
        row->bShownOpen = n.bShownOpen;
        m_Rows.push_back(std::move(row));
        return true;
    };
    for (auto& top : m_aCategory[category]) {
        if (sortOpen) SortNode(category, top->nKey, true);
        if (!shown(*top)) continue;
        if (!addRow(*top)) return;
        if (!top->bOpen) continue;
        for (auto& child : top->vChildren) {
            if (!shown(*child)) continue;
            if (!addRow(*child)) return;
            if (!child->bOpen) continue;
            for (auto& grand : child->vChildren) {
                if (!shown(*grand)) continue;
                if (!addRow(*grand)) return;
            }
        }
    }
    // The range must come before the position, since ClearRows has just shrunk it to 0..1.
    m_ScrollBar.SetTrackRange(0, GetRowCount());
    m_ScrollBar.SetTrackPos(m_anSavedTrackPos[category]);
}

void CGUIListBoxTree::RefreshRows() { BuildRows(GetQuestListTab(), false); }
void CGUIListBoxTree::RefreshRowsOpen() { BuildRows(GetQuestListWindowTab(), true); }

void CGUIListBoxTree::SortNode(int category, int key, bool ascending) {
    QuestTreeNode* node = FindNodeByKey(category, key);
    if (!node) return;
    auto& v = node->vChildren;
    // The sort is not stable, so nodes of equal level may change places. Only the unique_ptrs
    // move; references to the nodes remain valid.
    if (ascending) std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a->nLevel < b->nLevel; });
    else std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a->nLevel > b->nLevel; });
}

void CGUIListBoxTree::SortChildren(int key, bool ascending) { SortNode(GetQuestListTab(), key, ascending); }
void CGUIListBoxTree::SortChildrenListWindow(int key, bool ascending) {
    SortNode(GetQuestListWindowTab(), key, ascending);
}

void CGUIListBoxTree::ClearRows() {
    m_nFillStamp = NextFillStamp();
    m_Rows.clear();
    // The selection is an index into the rows just dropped, so it goes too; whoever rebuilds must
    // set it again afterwards.
    m_nSelected = -1;
    m_ScrollBar.SetTrackRange(0, 1);
}

void CGUIListBoxTree::RemoveAllItems() {
    // Only the nodes go. The rows are copies and stay until ClearRows or a rebuild.
    for (auto& category : m_aCategory) category.clear();
    m_nNextKey = 0;
    m_nFillStamp = NextFillStamp();
}

QuestTreeRow* CGUIListBoxTree::GetItem(int row) {
    if (row < 0 || row >= GetRowCount()) return nullptr;
    return m_Rows[static_cast<size_t>(row)].get();
}

// Any previous value from -1 up gives the same single current row, -1 when there is none.
int CGUIListBoxTree::GetSelectedIndex(int previous) const { return previous < -1 ? -1 : m_nSelected; }

void CGUIListBoxTree::SyncScroll() {
    if (!GetItem(m_nSelected)) return;
    m_ScrollBar.SetTrackPos(m_nSelected);
}

int CGUIListBoxTree::SetCurrentData(int32_t value) {
    QuestTreeRow* row = GetItem(m_nSelected);
    if (!row) return -1;
    // The value lives in the row copy and is lost at the next rebuild.
    row->nData = value;
    return m_nSelected;
}

bool CGUIDialog::AddListBoxTree(int id, int x, int y, int rowWidth, int rowHeight, int rows, CGUIListBoxTree** out) {
    CGUIListBoxTree* c = new (std::nothrow) CGUIListBoxTree(this);
    // Written before the checks, so a failed allocation hands null to the caller.
    if (out) *out = c;
    if (!c || !AddControl(c)) return false;
    c->m_nID = id;
    c->m_nItemWidth = rowWidth;
    c->m_nItemHeight = rowHeight;
    c->m_nRows = rows;
    c->SetLocation(x, y);
    // The height covers whole rows: 10 rows of 18 make 180.
    c->SetSize(rowWidth, rowHeight * rows);
    c->m_bKeep = true;
    c->m_bVisible = true;
    return c->OnInit();
}

CGUIListBoxTree* CGUIDialog::GetListBoxTree(int id) {
    // The cast relies on the type asked for here being the one the constructor stores in m_nType.
    return static_cast<CGUIListBoxTree*>(GetControl(id, GUI_CONTROL_LISTBOX_TREE));
}
