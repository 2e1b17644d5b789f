#pragma once
// The cash shop's limited-edition window (dialog 70138): a combo box of the offered sale items,
// the chosen item's contents, buy, gift and close buttons, a page selector and a sold-out stamp.
// The offered items are the stage's ten grouped records of the item-group list; an item of
// 9650071..9650161 is a limited item.
#include <cstdint>
#include <string>

#include "features/CLimitedEditionPager.h"
#include "platform/Window.h"

class CashShop;
class CGUIDialog;
class jSprite;
struct GroupedListEntry;

// The login mode of the command line; the window draws its item-count line only in mode 1.
extern int g_nLoginMode;

class CLimitedEdition {
public:
    static constexpr int kRecords = 10;
    static constexpr int kDialog = 70138, kList = 70141, kCombo = 70142;
    static constexpr int32_t kFirstSaleItem = 9650071, kLastSaleItem = 9650161;
    static constexpr int kEndTimeChars = 32;

    // A sale record as the window reads it: stock left, item id, and per content entry an item id
    // with the two values the shop's tooltip is given.
    struct Content {
        int32_t nItemId = 0, nTipA = 0, nTipB = 0;
    };
    static int32_t RecordStock(const GroupedListEntry& record);
    // What the category combo's refresh shows of a record: its first text (at most its 20 bytes,
    // in the client code page), its price (the third header value) and its sold-out flag (the
    // lone value after the header; 1 = sold out).
    static std::string RecordName(const GroupedListEntry& record);
    static int32_t RecordPrice(const GroupedListEntry& record);
    static bool RecordSoldOut(const GroupedListEntry& record);
    static int32_t RecordItem(const GroupedListEntry& record);
    static int RecordContentCount(const GroupedListEntry& record);
    static Content RecordContent(const GroupedListEntry& record, int index);

    explicit CLimitedEdition(CashShop* shop = nullptr);
    ~CLimitedEdition();
    CLimitedEdition(const CLimitedEdition&) = delete;
    CLimitedEdition& operator=(const CLimitedEdition&) = delete;

    void Init();
    // The sprites and the pager; with `dialog` also the controls of dialog 70138.
    void Release(bool dialog = true);
    int OnLButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y);
    void Update();
    void Render();
    void DrawExtras();
    void DrawEmptyRows();

    // Null without the combo box, a selection or a record of the chosen item.
    const GroupedListEntry* GetSelectedEntry() const;
    int CountSaleItems() const;
    bool IsSoldOut() const;
    // "month-day hour:minute" against the local clock, the year not compared; a text that does
    // not read as one counts as passed, so that no sale of unknown end is offered.
    static bool HasTimePassed(const char16_t* text);

    // The ten records read (the stage's by default; a test or the fuzzer may point elsewhere).
    const GroupedListEntry* m_pRecords = nullptr;
    // The sale's end time as the server announced it; asked by the announcement's answer.
    char16_t m_szEndTime[kEndTimeChars] = {};
    // Set by the announcement's answer once the sale's end has passed (cleared when its window
    // opens again): the shop's sale button and Escape's offer of the window then stay away.
    uint8_t m_bEnded = 0;

    uint8_t m_bInit = 0;
    CLimitedEditionPager m_Pager;
    jSprite* m_pSprBuy = nullptr;
    jSprite* m_pSprGift = nullptr;
    jSprite* m_pSprClose = nullptr;
    jSprite* m_pSprMain = nullptr;
    int m_nX = 0, m_nY = 0;

private:
    const GroupedListEntry* Records() const;
    CashShop* m_pShop;
};

// The window's dialog (made on first use and put in the dialog list).
CGUIDialog& LimitedEditionDialog();
