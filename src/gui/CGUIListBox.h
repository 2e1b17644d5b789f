#pragma once
// The toolkit's plain text list: one-line texts with their own colours in rows of a fixed
// height, an embedded vertical scroll bar and mouse selection (single or multiple). The chat
// log is one; it keeps the newest lines by dropping the oldest at the item cap.
#include <cstdint>

#include "gui/CGUIControl.h"
#include "gui/CGUIScrollBar.h"
#include "gui/CGrowableArray.h"
#include "media/device/jD3DDevice.h"  // kE_FAIL, one definition for the engine

struct ListBoxItem {
    char16_t strText[256];
    int32_t nData;
    uint32_t dwColor;
    bool bSelected;
};

struct TB_RECYCLE;

// One recipe row of the recycle window's two further lists.
struct RecipeListEntry {
    uint32_t adwHeader[7];  // the record's first seven 32-bit values; the sixth is the name's text
    uint8_t byHeader8;
    int32_t nMaterialId[9];
    int32_t nMaterialCount[9];
    int32_t nFurther;
    bool bSelected;
    uint32_t dwColor;
    bool bEnough[9];
    const char16_t* pszName;  // the recipe's name as the recipe table keeps it (null without one)
};

// Sets each material's "enough" flag: the player holds at least the needed count of it,
// summed over the usable slots of the material's inventory tab. Always 1.
int UpdateRecipeMaterialFlags(RecipeListEntry& entry);


class CGUIListBox : public CGUIControl {
public:
    // Most items AddItem keeps; longest item text; longest text AddText scans.
    static constexpr int kMaxItems = 101;
    static constexpr int kMaxItemText = 255;
    static constexpr int kMaxScan = 1023;
    static constexpr uint32_t kHighlightColour = 0xFFFFFF00u;

    explicit CGUIListBox(CGUIDialog* dialog = nullptr);
    ~CGUIListBox() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void UpdateRects() override;
    void OnMouseLeave() override;
    void Render() override;
    CGUIScrollBar* GetScrollBar() override { return &m_ScrollBar; }
    bool OnInit();

    int32_t AddItem(const char16_t* text, uint32_t colour, int data);
    int32_t InsertItem(int index, const char16_t* text, uint32_t colour, int data);
    int32_t AddText(const char16_t* text, uint32_t colour, int data);
    int32_t InsertText(int index, const char16_t* text, uint32_t colour, int data);
    void RemoveItem(int index);
    void RemoveAllItems();
    ListBoxItem* GetItem(int index);
    int GetSize() const { return m_Items.GetSize(); }
    void SelectItem(int index);
    int GetSelectedIndex(int previous) const;

    int32_t AddList2Item(const TB_RECYCLE& record, uint32_t colour);
    int32_t AddList3Item(const RecipeListEntry& entry, uint32_t colour);
    RecipeListEntry* GetList2Item(int index);
    RecipeListEntry* GetList3Item(int index);
    void ClearList2();
    void ClearList3();
    int GetSelectedIndex2(int previous);
    int GetSelectedIndex3(int previous);

    RECT m_rcText{0, 0, 0, 0};
    RECT m_rcSelection{0, 0, 0, 0};
    CGUIScrollBar m_ScrollBar;
    int32_t m_nSBWidth = 0;
    int32_t m_nBorder = 0;
    int32_t m_nMargin = 0;
    int32_t m_nItemHeight = 0;
    int32_t m_dwStyle = 0;
    int32_t m_nSelected = -1;
    int32_t m_nSelStart = 0;
    bool m_bDrag = false;
    int8_t m_cTextOffsetX = 0, m_cTextOffsetY = 0;
    CGrowableArray<ListBoxItem*> m_Items;
    CGrowableArray<RecipeListEntry*> m_Items2;
    CGrowableArray<RecipeListEntry*> m_Items3;

private:
    bool MultiSelect() const { return (m_dwStyle & 1) != 0; }
    int RowAt(int y) const;
    void SetRange() { m_ScrollBar.SetTrackRange(0, m_Items.GetSize()); }
    bool PressMainList(uint32_t msg, int x, int y, uintptr_t wp);
    void WhisperToSender(int row);
    bool PressEntryList(int x, int y, uintptr_t wp);
    CGrowableArray<RecipeListEntry*>* ShownEntryList();
    void FitPageOnce(int list);
    // Draws rows from the track position; text(i), colour(i), lit(i) give a row, onLit(i) runs
    // for a highlighted one.
    template <typename Text, typename Colour, typename Lit, typename OnLit>
    void DrawRows(int count, uint32_t style, Text text, Colour colour, Lit lit, OnLit onLit);
    int32_t AddEntry(CGrowableArray<RecipeListEntry*>& list, const RecipeListEntry& entry);
    void ClearEntries(CGrowableArray<RecipeListEntry*>& list);
    int SelectedEntry(const CGrowableArray<RecipeListEntry*>& list, int previous);
};

// Whether the main, second and third list were once fitted to their page (shared by every
// text list box, once per run).
extern bool g_abListBoxPageFitted[3];

// A list box losing the focus to a press elsewhere drops its drag.
bool IsListBoxControl(const CGUIControl* c);
void ResetListBoxDrag(CGUIControl* c);
