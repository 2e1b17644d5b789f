#pragma once
// The game's multi-purpose list box: NPC stores and exchange shops (two items per row), the
// auction pages, rankings, the event calendar and level rewards, the raid ranking and the
// emoticon shortcuts. It keeps twelve typed lists; the control id picks the one it shows,
// how it draws and how the mouse acts on it. A selection is a (row, half) pair.
#include <cstdint>
#include <string>

#include "gui/CGUIControl.h"
#include "ui/CGUIListBoxMColRecords.h"
#include "gui/CGUIScrollBar.h"
#include "gui/CGrowableArray.h"

class CGUIListBoxMCol : public CGUIControl {
public:
    explicit CGUIListBoxMCol(CGUIDialog* dialog = nullptr);
    ~CGUIListBoxMCol() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;  // CGUIListBoxMColMouse.cpp
    void UpdateRects() override;
    void OnMouseLeave() override;
    void Render() override;  // CGUIListBoxMColRender.cpp
    CGUIScrollBar* GetScrollBar() override { return &m_ScrollBar; }
    bool OnInit();

    // List 1: item pairs.
    int32_t AddItemPair(int itemId, int64_t price);
    int32_t AddItemPairEx(int itemId, int64_t price, int currencyIcon, int currencyKey);
    int32_t AddItemFromRecord(int index, const StoreItemsRecord& record);
    int32_t InsertItemHalf(int index, int itemId, int half);
    MColPairRow* GetItem(int index);
    void RemoveItem(int index);
    void ClearItemHalf(int row, int half);
    int SetSelectedIndex(int index);
    int GetSelectedIndex(int previous) const { return previous < -1 ? -1 : m_nSelected; }
    void RemoveAllItems();

    // Lists 2-11 (the index argument is not used).
    int32_t AddList2Item(int index, const AuctionSaleEntry& record);
    int32_t AddList3Item(int index, const AuctionSearchEntry& record);
    int32_t AddList4Item(int index, const RankRewardEntry& record);
    int32_t AddList5Item(int index, const RankEntry& record);
    int32_t AddList6Item(int index, const RankEntryShort& record);
    int32_t AddList7Item(int index, const CalendarDayEntry& record);
    int32_t AddList8Item(int index, const LevelRewardEntry& record);
    int32_t AddList9Item(int index, const LevelRewardEntry& record);
    int32_t AddList10Item(int index, const RaidRankEntry& record);
    int32_t AddList11Item(int index, const RewardItemEntry& record);
    AuctionSaleEntry* GetList2Item(int index) { return At(m_List2, index); }
    AuctionSearchEntry* GetList3Item(int index) { return At(m_List3, index); }
    RankRewardEntry* GetList4Item(int index) { return At(m_List4, index); }
    CalendarDayEntry* GetList7Item(int index) { return At(m_List7, index); }
    LevelRewardEntry* GetList8Item(int index) { return At(m_List8, index); }
    LevelRewardEntry* GetList9Item(int index) { return At(m_List9, index); }
    RaidRankEntry* GetList10Item(int index) { return At(m_List10, index); }
    RewardItemEntry* GetList11Item(int index) { return At(m_List11, index); }
    void ClearList2();
    void ClearList3();
    void ClearList4();
    void ClearList5() { ClearList(m_List5); }
    void ClearList6() { ClearList(m_List6); }
    void ClearList7() { ClearList(m_List7); }
    void ClearList8() { ClearList(m_List8); }
    void ClearList9() { ClearList(m_List9); }
    void ClearList10() { ClearList(m_List10); }
    void ClearList11() { ClearList(m_List11); }
    // Column 1-4; the direction alternates per column; other columns do nothing.
    void SortList2(int column);
    void SortList3(int column);

    // The emoticon name list.
    int32_t AddName(int id, const char16_t* name, const char16_t* shortcut);
    int32_t AddNamePair(int id0, const char16_t* name0, const char16_t* shortcut0, int id1, const char16_t* name1,
                        const char16_t* shortcut1);
    int32_t InsertNameHalf(int index, int id, int half);
    EmoticonPairRow* GetNameItem(int index) { return At(m_NameList, index); }
    int IsNameFree(const char16_t* shortcut) const;
    void RemoveNameItem(int index);
    void ClearNameHalf(int row, int half);
    int SetSelectedName(int index);
    void ClearNameList();

    RECT m_rcText{0, 0, 0, 0};
    RECT m_rcSelection{0, 0, 0, 0};
    CGUIScrollBar m_ScrollBar;
    int32_t m_nBorder = 0;
    int32_t m_nMargin = 0;
    int32_t m_nSBWidth = 0;
    int32_t m_nColWidth = 0;
    int32_t m_nItemHeight = 0;
    int32_t m_nRows = 0;
    int32_t m_nSelected = -1;
    int8_t m_cSelHalf = -1;
    int32_t m_nMouseOver = -1;
    int8_t m_cMouseOverHalf = -1;
    int8_t m_cRowInset = 0;
    uint8_t m_abSortAscNext[4] = {};
    CGrowableArray<MColPairRow*> m_Items;
    CGrowableArray<AuctionSaleEntry*> m_List2;
    CGrowableArray<AuctionSearchEntry*> m_List3;
    CGrowableArray<RankRewardEntry*> m_List4;
    CGrowableArray<RankEntry*> m_List5;
    CGrowableArray<RankEntryShort*> m_List6;
    CGrowableArray<CalendarDayEntry*> m_List7;
    CGrowableArray<LevelRewardEntry*> m_List8;
    CGrowableArray<LevelRewardEntry*> m_List9;
    CGrowableArray<RaidRankEntry*> m_List10;
    CGrowableArray<RewardItemEntry*> m_List11;
    CGrowableArray<EmoticonPairRow*> m_NameList;
    int32_t m_nCategory;  // the emoticon category tab; set by the emoticon dialog's code

private:
    template <class T>
    static T* At(CGrowableArray<T*>& list, int index) {
        return index >= 0 && index < list.GetSize() ? list.GetAt(index) : nullptr;
    }
    template <class T>
    int32_t Append(CGrowableArray<T*>& list, T* entry, int rangeEnd);
    template <class T>
    void ClearList(CGrowableArray<T*>& list);
    void ResetSelection(int rangeEnd);
    template <class T>
    void RemoveRow(CGrowableArray<T*>& list, int index);

    // Drawing variants (CGUIListBoxMColRender.cpp).
    void DrawEmoticons();
    void DrawAuction();
    void DrawRankRewards(bool brackets);
    void DrawRanking(bool shortList);
    void DrawCalendar();
    void DrawLevelRewards();
    void DrawRaidRanking();
    void DrawRewardItems();
    void DrawItemPairs();
    bool RowsFit(const RECT& r, int slack) const;

    // Mouse (CGUIListBoxMColMouse.cpp).
    void Hover(int x, int y);
    bool PressEmoticon(int x, int y);
    bool PressAuction(int x, int y);
    bool PressItemPairs(uint32_t msg, int x, int y);
    bool Purchase(int row, int half);
    bool Sale();
};

// The auction page and first entry last drawn (the mouse handling reads them), the emoticon
// list's last scroll position, the ranking rows reached, the claimed calendar days and whether
// the NPC store is in buy mode.
extern int g_nAuctionPage;
extern int g_nAuctionFirst;
extern int g_nEmoticonListLastPos;
// The calendar days already claimed, from the event window's list page (message 957).
extern int g_nCheckedDays;
// The store list's double click asked whether to buy and the answer came back yes.
extern bool g_bStoreBuyConfirmed;
struct ItemRef;
extern ItemRef g_SellCandidate;
extern int32_t g_nEmoticonOnCursor;
// The store group letter of an item id ('A'-'F'), 0 for none.
char StoreGroupOf(int32_t itemId);
// What a collector NPC (4213007 or 4214006) offers for a listed price.
int32_t CollectorOfferFor(int npc, int32_t price);

// The quantity dialog (33000) opened: OK value action, text textId, the edit box's two length
// limits and first text, the focus taken into the edit box and cleared again.
void OpenQuantityBox(int textId, int byteLimit, int widthLimit, const std::u16string& first, int action);

// Whether inventory tab 1-5 has an empty slot; the page-5 cell of the summoned pet is not free.
bool HasFreeTabSlot(int tab);
// The store NPC's listed price of the item the quantity box buys, before any discount.
extern int64_t g_nStoreListedPrice;

// The territory discount of the store NPCs' prices: 0.1 of single precision, widened.
int64_t ApplyTerritoryDiscount(int64_t price);
// Whether it applies: the territory owner is the player's side (and, with checkNpc, the open
// store belongs to one of the discount NPCs).
bool TerritoryDiscountApplies(bool checkNpc);
// An item-pair name fitted to the 130-pixel column.
std::u16string FitItemName(const std::u16string& name);
