#pragma once
// The game's single-column list box: skill lists of the skill window and the soul panel, the
// item rows of the cash-shop windows and the limited-sale rewards. What a row shows and how a
// press acts on it follows the control id; a click is reported through the item's flag.
#include <cstdint>

#include "gui/CGUIRowList.h"

struct SColItem {
    static constexpr int kTextUnits = 50;
    int32_t nID = 0;
    uint8_t bClicked = 0;
    char16_t szText[kTextUnits] = {};
    int32_t nPrice = 0;
    int32_t nListPrice = 0;
    int16_t sBadge = 0;
    int32_t nCount = 0;
    int32_t nAltCount = 0;
    int32_t nInfo4 = 0;
    int32_t nInfo1 = -1;
    int32_t nInfo2 = -1;
    int32_t nInfo3 = -1;
};

class CGUIListBoxSCol : public CGUIRowList<SColItem> {
public:
    explicit CGUIListBoxSCol(CGUIDialog* dialog = nullptr);
    ~CGUIListBoxSCol() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void Render() override;

    int32_t AddItemId(int id);
    // The text keeps at most 49 units; a longer one is cut.
    int32_t AddItem(int id, const char16_t* text, int price, int listPrice, int16_t badge, int count, int altCount,
                    int info4, int info1, int info2, int info3);
    int32_t InsertItemId(int index, int id);

    // Skills that never go to a quick slot (the album skills 90000..99999 neither).
    static bool IsNoQuickSlotSkill(int32_t id);
    // The list kind of the checked skill tab (last of the order wins), -1 when none is checked.
    int CheckedTabKind() const;
    // The level text of a 12012 row and the bonus ("" when none) for these values.
    static void FormatLevelText(int level, int learned, int cap, int max, char16_t* text, size_t textCap,
                                char16_t* bonus, size_t bonusCap);

private:
    bool RowMove(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    bool RowPress(uint32_t msg, int x, int y) override;
    bool PressSoulSlots(uint32_t msg, int x, int y);
    bool DrawRow(int index, const RECT& r);
    void DrawSkillLevel(int index, int32_t skillId, int x, int y);
    void DrawItemRow(int index, const SColItem& item, const RECT& r);
    void UpdateShopHover();
};

// The page size of every single-column list box was fitted once (one flag for the class).
extern bool g_bSColPageFitted;
