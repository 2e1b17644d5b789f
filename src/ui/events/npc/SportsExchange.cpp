/*
 * Counts an exchange item over its stacks and builds one of two pages in the shared exchange count
 * dialog, depending on whether ten pieces are held. The NPC dialog is put away first, then the
 * count dialog is shown, emptied and refilled. The id of the OK button carries the result to its
 * handler, as it differs by item and by whether the pieces suffice.
 */
#include "ui/events/npc/SportsExchange.h"

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameLookups.h"
#include "ui/NpcDialog.h"
#include "ui/events/npc/ExchangeCount.h"

namespace {

constexpr int kSportsExchangeList = 24122;
constexpr int kSportsPiecesNeeded = 10;
// The second exchange item's page answers with its own OK buttons (exchange, shortage).
constexpr int32_t kSportsSecondItem = 8980049;

void SportsExchangeStatic(CGUIDialog& d, int id, int x, int y, bool shown = true) {
    CGUIStatic* s = nullptr;
    if (d.AddStatic(id, x, y, nullptr, 0, false, &s) && s) s->SetVisible(shown);
}

}  // namespace

// Adds up stack sizes, so stacks of 6 and 4 count as ten. The second loop bound keeps the index
// inside the array whatever the usable slot count is.
int SportsExchangeItemCount(int32_t itemId) {
    const int usable = GetInvenSlotCount(4);
    int count = 0;
    for (int i = 0; i < usable && i < MyInfoState::kInvenSlots; ++i)
        if (g_MyInfoState.m_aInven[3][i].nItemID == itemId) count += g_MyInfoState.m_aInven[3][i].sCount;
    return count;
}

void OpenSportsExchange(int firstRowText, int rows, int32_t itemId, CGUIControl* control) {
    g_NpcDialog.OnFocusOut();
    if (control) control->m_bMouseOver = false;
    g_NpcDialog.SetVisible(false);
    CGUIDialog* d = &ExchangeCountDialog();
    d->OnFocusOut();
    d->SetVisible(true);
    d->RemoveAllControls();
    SportsExchangeStatic(*d, 24101, 30, 49);
    const bool second = itemId == kSportsSecondItem;
    // Starts as the shortage answer, 49075 or 49072, and becomes 49074 or 49071 once enough pieces
    // are found.
    int ok = second ? 49075 : 49072;
    if (SportsExchangeItemCount(itemId) >= kSportsPiecesNeeded) {
        CGUIListControl* list = nullptr;
        if (d->AddListControl(kSportsExchangeList, 54, 73, 192, 104, 1, nullptr, 0, 0, &list) && list) {
            list->SetColumnWidth(0, 200);
            for (int i = 0; i < rows; ++i) list->AddItem(GetStringText(firstRowText + i), 0xFFFFFFFFu, 0, 1);
            if (rows > 0) list->SelectItem(0);
            list->UpdateRects();
        }
        // Five buttons, 24116 to 24120, are added whatever rows says, with the first one
        // preselected like the first list row.
        for (int i = 0; i < 5; ++i)
            d->AddRadioButton(24116 + i, 1, 30, 81 + 26 * i, DialogSprite(u"Radio_Setting.spr"), 0, false, i == 0);
        SportsExchangeStatic(*d, 24197, 22, 180);
        SportsExchangeStatic(*d, 24198, 30, 186, false);
        ok = second ? 49074 : 49071;
    } else {
        SportsExchangeStatic(*d, 24199, 30, 186);
    }
    d->AddButton(ok, 92, 282, DialogSprite(u"btn_ok.spr"), 0, false);
    d->AddButton(24103, 137, 282, DialogSprite(u"btn_Cancel.spr"), 0, false);
    d->AddButton(1, d->m_width - 30, 7, DialogSprite(u"btn_CloseDialog.spr"), 0, false);
    d->UpdateRects();
}
