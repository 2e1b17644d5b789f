#pragma once
// The toolkit's multi-column list: rows of one height, one text per column, a colour, a
// caller's value and a few flags per row, an embedded vertical scroll bar, single or
// multi-selection, and two arrays of ranking entries that the ranking windows show in the same
// control. Drawing and mouse handling carry per-list rules chosen by the control id.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/CGUIControl.h"
#include "gui/CGUIScrollBar.h"
#include "gui/CGrowableArray.h"

struct ListCtrlItem {
    std::vector<std::u16string> vecText;     // one text per column
    std::vector<std::u16string> vecSubText;  // the letter lists keep the subject in entry 0
    int32_t nKey = 0;
    int32_t nState = 0;
    uint32_t pData = 0;
    uint32_t dwColor = 0;
    bool bSelected = false;
    int32_t nFlag = 0;
};

struct ListCtrlRankEntry {
    static constexpr int kNames = 6, kNameBytes = 20;
    int32_t nRank = 0;
    char szName[kNames][kNameBytes] = {};
    int32_t nValue1 = 0;
    int32_t nValue2 = 0;
    int32_t nSeconds = 0;
};

// The subject of the letter last clicked in the letter lists.
extern char16_t g_szLetterSubject[512];

class CGUIListControl : public CGUIControl {
public:
    static constexpr uint32_t kMultiSelection = 1;
    // The messenger's two contact lists scroll as one, on the second one's bar.
    static constexpr int kMessengerDialog = 14714, kContactsA = 14100, kContactsB = 14102;

    explicit CGUIListControl(CGUIDialog* dialog = nullptr);
    ~CGUIListControl() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;  // CGUIListControlMouse.cpp
    void UpdateRects() override;
    void OnMouseLeave() override;
    void Render() override;  // CGUIListControlRender.cpp
    CGUIScrollBar* GetScrollBar() override { return &m_ScrollBar; }
    bool OnInit();

    bool SetColumnCount(int n);
    bool SetColumnWidth(int column, int width);
    int32_t AddItem(const char16_t* text, uint32_t colour, uint32_t data, uint8_t flag);
    int32_t AddItemEx(const char16_t* text, const char16_t* subText, int32_t key, int32_t state, int32_t flag,
                      uint32_t colour, uint32_t data);
    int32_t InsertItem(int index, const char16_t* text, uint32_t colour, uint32_t data);
    int32_t SetItemText(int row, int column, const char16_t* text);
    void RemoveItem(int index);
    void RemoveAllItems();
    ListCtrlItem* GetItem(int index);
    int GetSize() const { return m_Items.GetSize(); }
    void SelectItem(int index);
    int GetSelectedIndex(int previous) const;
    // The row GetSelectedIndex names (the next selected one after `previous` with the
    // multi-selection style); null when no row qualifies.
    ListCtrlItem* GetSelectedItem(int previous) { return GetItem(GetSelectedIndex(previous)); }

    int32_t AddRankEntryA(const ListCtrlRankEntry& entry) { return AddRank(m_RankA, entry); }
    int32_t AddRankEntryB(const ListCtrlRankEntry& entry) { return AddRank(m_RankB, entry); }
    ListCtrlRankEntry* GetRankEntryA(int index) { return RankAt(m_RankA, index); }
    ListCtrlRankEntry* GetRankEntryB(int index) { return RankAt(m_RankB, index); }
    void ClearRankA() { ClearRank(m_RankA); }
    void ClearRankB() { ClearRank(m_RankB); }

    // The x of column k relative to the row's text start.
    int ColumnX(int column) const;
    // The bar rows are drawn and hit from: list 14102's for the messenger pair, else its own.
    CGUIScrollBar& RowBar();
    // The other list of the messenger pair, or null.
    CGUIListControl* PairedList();

    int32_t m_nClickedRow = -1;
    RECT m_rcText{0, 0, 0, 0};
    RECT m_rcSelection{0, 0, 0, 0};
    CGUIScrollBar m_ScrollBar;
    int32_t m_nSBWidth = 0;
    int32_t m_nBorder = 0;
    int32_t m_nMargin = 0;
    int32_t m_nItemHeight = 0;
    uint32_t m_dwStyle = 0;
    int32_t m_nSelected = -1;
    int32_t m_nSelStart = 0;
    int32_t m_nMarkedRow = -1;
    bool m_bDrag = false;
    int8_t m_cTextOffsetX = 0;
    int8_t m_cTextOffsetY = 0;
    int32_t m_nColumns = 2;
    std::vector<int32_t> m_ColumnWidths;
    CGrowableArray<ListCtrlItem*> m_Items;
    CGrowableArray<ListCtrlRankEntry*> m_RankA;
    CGrowableArray<ListCtrlRankEntry*> m_RankB;

private:
    // The ranking names as drawn (converted and fitted to 115 pixels), six per entry, built again
    // only after the entries changed.
    struct FittedNames {
        unsigned change = 0, built = ~0u;
        std::vector<std::u16string> names;
    };
    FittedNames m_FittedA, m_FittedB;
    const std::vector<std::u16string>& Fitted(bool a);
    int32_t Append(ListCtrlItem* item);
    int32_t AddRank(CGrowableArray<ListCtrlRankEntry*>& list, const ListCtrlRankEntry& entry);
    static ListCtrlRankEntry* RankAt(CGrowableArray<ListCtrlRankEntry*>& list, int index);
    void ClearRank(CGrowableArray<ListCtrlRankEntry*>& list);
    // The drawing's and the mouse handling's per-list parts.
    void RenderLetters();
    void RenderRanks();
    void RenderGeneric();
    void RenderEnd();
    bool Press(uint32_t msg, int x, int y, uintptr_t wp);
    bool LeftUp();
    bool RightUp();
    void Move(int x, int y, uintptr_t wp, intptr_t lp);
    void ChangeChannel(int row);
    int RowAtPoint(int y);
};

// A release over a scroll bar's arrows or track clears the selection of the member lists
// 28014 (window 28013), 28016 (28015) and 28018 (28017).
void DeselectMinimapLists();

// A ranking time "hh:mm:ss"; the hours are taken mod 60, as the ranking windows show them.
std::u16string FormatRankTime(int32_t seconds);
