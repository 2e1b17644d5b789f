/*
 * Turns a double click on an inventory cell into a move request or a question.
 * InvenGridDoubleClick filters the click by place, open windows and offered items, then splits by
 * page. Pages 3 and 4 end in at most a message or a confirmation box, while pages 1, 2 and 5 go to
 * Equip, whose refusals all come before SendEquip builds on their result. g_ItemUseRemembered
 * keeps the cell and kind of a question, and the pending move records keep a move that must wait.
 * g_HeldItem is emptied when a request is sent and on many of the refusals.
 */
#include "ui/ItemUseDoubleClick.h"

#include "core/CLog.h"
#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "protocol/GatheringMessages.h"
#include "protocol/PersonalShopMessages.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/WinRect.h"
#include "stage/MyStage.h"
#include "stage/MyStageQuickSlotState.h"
#include "tables/StringTbl.h"
#include "ui/CWindowMode.h"
#include "ui/InvenDragDrop.h"
#include "ui/InvenGridCommon.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemClasses.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseState.h"
#include "ui/ItemUseTrade.h"
#include "ui/RegistrationLocks.h"
#include "ui/ToolTipAccessory.h"
#include "ui/WindowModeItems.h"
#include "data/ItemServiceRecords.h"

using namespace itemuse;

namespace {

// The input-lock byte of the GUI event code's object: no step of the interface is named that
// sets it, so the double click is never held back by it.
constexpr bool kGuiInputLock = false;

// A marked cell counts only while its window is shown: 15000 for the own stall, 25000 for a trade.
// A cell that fails the stall test still gets the trade test.
bool OfferedOrOnStall(int page, int cell) {
    if (inven::Visible(15000) && IsOwnStallOpen() && g_MyInfoState.IsShopSourceCell(page, cell)) return true;
    return inven::Visible(25000) && g_MyInfoState.IsTradeOffered(page, cell);
}

PKT_ITEM_MOVE EquipRequest(int page, int slot, int dstPage, int dstSlot) { return MakeItemMoveRequest(page, slot, dstPage, dstSlot); }

void SendEquip(const PKT_ITEM_MOVE& r) {
    g_FieldServer.SendReq108(r.Data());
    inven::Sound(404);
    g_HeldItem.Reset();
}

void Dropped(int text, int r, int g, int b, int life) {
    g_HeldItem.Reset();
    Line(text, r, g, b, life);
}

// Pets worn by double click: the refusals of war fields, then the request. False when refused.
bool PetWarFieldsAllow() {
    // Only state 1 of either war refuses. In any other state the same map lets the pet through.
    if (CChaosWar::IsWarMap(g_nTheme, g_nStage) && (g_ChaosWar.GetState() == 1))
        return Line(1065196, 255, 50, 50, 1600), false;
    if (OnServerWarLobbyOrField() && (g_ChaosServerWar.GetState() == 1))
        return Line(1065206, 255, 50, 50, 1600), false;
    return true;
}

bool RegisteredInPetWindow(int cell) {
    if (!IsWindowModeOpen(500005)) return false;
    // The page handed to Holds is the slot's own source page, not the clicked one, and -1 when the
    // slot does not exist.
    return Holds(kSlot1, itemuse::Slot(kSlot1) ? itemuse::Slot(kSlot1)->m_nSourcePage : -1, cell) ||
           Holds(kSlot2, itemuse::Slot(kSlot2) ? itemuse::Slot(kSlot2)->m_nSourcePage : -1, cell);
}

// A skill book on the consumables page (not locked): refused while an equal or better type-47
// book is learned, held back below its level, else it asks to be learned.
void UseBookByDoubleClick(int32_t id, int cell) {
    const ItemRec8800000* rec = g_ItemManager.FindItem8800000(id);
    // An id without a record, a record with another mark and a locked book all end without a
    // message.
    if (!rec || rec->d3 != kSkillBookMark || ItemNoMove(Rec(3, cell))) return;
    if (g_MyInfoState.m_nBookValueCell > 0 && UseKind(*rec) == kLearnedBookType && LearnedBookAtLeast(rec->baseValue))
        return inven::Notice(1074093);
    g_ItemUseRemembered.nCell = cell;
    struct Gate {
        int32_t id;
        int atMost, text;
    };
    // atMost is the highest level still refused, so it is inclusive: for 8846412 level 9 gets
    // notice 1022097 and level 10 does not.
    static constexpr Gate kGates[] = {{8846412, 9, 1022097}, {8846413, 19, 1022004}, {8846414, 39, 1022200},
                                      {8846415, 59, 1022008}, {8846416, 79, 1140278}};
    const int level = g_MyInfoState.m_byLevel;
    for (const Gate& g : kGates)
        if (g.id == id) {
            if (level <= g.atMost) inven::Notice(g.text);
            return;
        }
    if (id == 8846417 || id == 8846418) {
        // Here the number is the level needed, not the last one refused: for 8846417 level 99 gets
        // the box with 100 in its text, and level 100 gets none.
        const int need = id == 8846417 ? 100 : 110;
        if (level < need) {
            char16_t text[256];
            FormatWithInts(text, 256, GetStringText(1140372), &need, 1);
            ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        }
        return;
    }
    if (id == 8890150) return g_MyStage.ShowItemAgeNotice(g_MyStage.GetItemDaysElapsed(cell));
    if (id == 8847020) return g_MyStage.ShowItemAgeNotice2(g_MyStage.GetItemDaysElapsed(cell));
    // With no page in use (-1) the question is not asked. The stored kind must equal the kind of
    // the box.
    if (g_nUsePage != -1) {
        g_ItemUseRemembered.nKind = 37616;
        Ask(37616, 1074100);
    }
}

// Works from refusals to the request. The general target comes from the item's class, and some id
// ranges then replace it with a page and slot of their own. The result is passed on unchanged by
// InvenGridDoubleClick, so it does not tell whether a request was sent.
bool Equip(int t, int cell) {
    const _ITEM_INFO e = Rec(t, cell);
    const int32_t id = e.nItemID;
    if (g_byCollectState > 0) return g_HeldItem.Reset(), true;
    if (IsItemRegisteredInOpenDialog(cell, t, 1)) return true;
    if (CheckEquipByDoubleClickLocks(t, cell) != LockResult::Free) return true;
    // The charging item (8950601 or 8950608 usable in page 4) keeps a full catalyst where it is.
    if (t == 2 && g_MyInfoState.HasItem8950601() && In(id, 8510000, 8609999)) {
        // A maximum of 0 or less counts as not full: there is nothing to divide by.
        const std::optional<int32_t> max = GetCatalystMaxPoints(id);
        // Integer division cuts the percentage down: with a maximum of 500, 499 points give 99 and
        // go on, 500 points give 100 and stop here.
        if (max && *max > 0 && ItemPoints(e) * 100 / *max > 99) return Dropped(1074188, 50, 250, 50, 1000), true;
    }
    // Items without an equip place end here quietly, so the place looked up further down belongs
    // to a class that has one.
    if (!HasItemClassEquipPlace(id)) return g_HeldItem.Reset(), true;
    if (g_bPetFlag == 1 && In(id, 9210000, 9299999) && !In(id, 9230000, 9239999))
        return Dropped(1020054, 255, 50, 50, 2000), false;
    if (g_nTheme == 102 && In(id, 9210000, 9299998) && !In(id, 9230000, 9239999))
        return Dropped(1065028, 255, 50, 50, 2000), false;
    // Nothing is equipped while the player fishes or gathers.
    if (g_byFishingStage > 0 || g_byCollectState > 0) return Dropped(1010062, 255, 50, 50, 2000), false;
    if (g_pMyPlayer && g_pMyPlayer->m_nStateCounter2 > 0) return Dropped(1090040, 255, 50, 50, 2000), false;
    if (g_MyInfoState.m_byMoveBlock > 0) return Line(1073083, 255, 50, 50, 1000), false;
    const ItemClassEquipPlace place = GetItemClassEquipPlace(id);
    // Slot-20 items must suit the weapon in slot 0, and a weapon the item in slot 20.
    const int32_t weapon = Rec(0, 0).nItemID, slot20 = Rec(0, 20).nItemID;
    const bool toWeapon = place.nPage == 0 && place.nSlot == 0, toSlot20 = place.nPage == 0 && place.nSlot == 20;
    // Both calls pass the weapon first and the slot-20 item second. An empty opposite slot skips
    // the test.
    if ((toSlot20 && weapon > 0 && !FitsWeaponAccessory(weapon, id)) ||
        (toWeapon && slot20 > 0 && !FitsWeaponAccessory(id, slot20)))
        return Line(1090090, 255, 50, 50, 1000), false;
    PKT_ITEM_MOVE r = EquipRequest(t, cell, place.nPage, place.nSlot);
    if (In(id, 7530001, 7530998)) {
        r = EquipRequest(t, cell, 15, 0);
        // These ids go to page 15 and only while g_nRewardState is 2; otherwise nothing is sent.
        if (g_nRewardState != 2) return g_HeldItem.Reset(), false;
    }
    if (In(id, 8100000, 8109999)) {
        if (!g_MyInfoState.CanMoveItems(r)) return Line(1074238, 255, 50, 50, 1600), false;
        // No request is sent yet: the move waits in g_PendingCostumeMove. The values stand cell
        // before page, the reverse of g_PendingSealedMove below. The question's text depends on
        // whether worn slot 16 is taken.
        g_PendingCostumeMove = {cell, t, place.nSlot, place.nPage};
        Ask(38059, Rec(0, 16).nItemID > 0 ? 1073074 : 1072016);
        g_HeldItem.Reset();
        return false;
    }
    if (!g_MyInfoState.CanMoveItems(r)) {
        // This only picks the refusal's text; the move is refused either way.
        const bool catalyst = (id > 8519999 && id < 8530000) || In(id, 8530011, 8530100) || id == 8530101;
        Line(catalyst ? 1074255 : 1074238, 255, 50, 50, 1600);
        inven::Sound(404);
        g_HeldItem.Reset();
        return false;
    }
    const _ITEM_INFO target = Rec(place.nPage, place.nSlot);
    // A locked item blocks the move from both ends: the clicked one, and on page 0 also the worn
    // one it would replace. The move is kept in g_PendingSealedMove instead of being sent.
    if (ItemNoMove(e) || (place.nPage == 0 && ItemNoMove(target))) {
        g_PendingSealedMove = {t, cell, place.nPage, place.nSlot, 0};
        Line(1073012, 255, 100, 100, 1000);
        inven::Sound(404);
        g_HeldItem.Reset();
        return false;
    }
    if (In(id, 9220011, 9229999)) {
        if (g_MyStage.IsRidingPet()) return Line(1113078, 255, 255, 255, 1000), false;
        SendEquip(EquipRequest(t, cell, 88, 0));
        return false;
    }
    // Everything outside the pet range leaves here with the general request. Below this line only
    // pet ids remain, and they go to worn slot 15 or 10.
    if (!In(id, 9210000, 9299998)) return SendEquip(r), true;
    if (!PetWarFieldsAllow()) return false;
    if (In(id, 9231011, 9239998)) return SendEquip(EquipRequest(t, cell, 0, 15)), false;
    // Each cell owns three values and the first is tested, so cell 4 reads index 12.
    if (In(id, 9211000, 9211999) && g_MyInfoState.m_anPageValue[cell * 3] < 1) return g_HeldItem.Reset(), true;
    if (IsItemRegisteredInOpenDialog(cell, -1, 0)) return true;
    if (RegisteredInPetWindow(cell)) return Dropped(1074335, 255, 50, 50, 1600), false;
    SendEquip(EquipRequest(t, cell, 0, 10));
    return false;
}

}  // namespace

bool InvenGridDoubleClick(CGUIInvenListBox& grid, int x, int y) {
    if (!PtInRect(grid.m_rcSelection, x, y)) return false;
    if (kGuiInputLock) return Line(1010195, 255, 50, 50, 1600), false;
    if (g_nTheme == 100 && g_nStage == 42) return Line(1010195, 255, 50, 50, 1000), false;
    // The selection changes before the later refusals, so a click that does nothing else still
    // selects the cell.
    grid.m_nSelected = grid.GetCellAtPoint(x, y, false);
    const int cell = grid.m_nSelected;
    CGUIDialog* dialog = grid.GetDialog();
    const int tabIndex = grid.GetTabIndex();
    const int t = tabIndex + 1;
    if (dialog && dialog->m_nID == 11000 && tabIndex >= 0 &&
        (inven::Visible(800000) || inven::Visible(70385) || inven::Visible(71687) || inven::Visible(75041)) &&
        IsItemRefusedInWindowMode(Rec(t, cell).nItemID, cell, t))
        return false;
    if (grid.m_nID == 70564) return Grid70564DoubleClick(grid), true;
    if (grid.m_nID != 11007) return true;
    if (dialog && dialog->m_nID == 70712) return false;
    const int over = grid.m_nMouseOver;
    // Cells scrolled off the top or below the usable rows are ignored. With 2 extra rows, 6 rows
    // and 6 columns the limit is 48, so cell 47 passes and 48 does not.
    if (over < grid.m_ScrollBar.GetTrackPos() || over >= (grid.GetUsableExtraRows(tabIndex) + grid.m_nRows) * grid.m_nColumns)
        return true;
    if (cell < 0 || cell >= 72 || t < 1 || t > 5) return true;
    if (inven::Visible(800000)) {
        const int32_t pet = Rec(5, cell).nItemID;
        const bool a = pet > 9230000 && pet < 9239999 && IsWindowModeOpen(500006);
        const bool b = pet > 9210000 && pet < 9299999 && IsWindowModeOpen(500005);
        const CGUISlot* s1 = itemuse::Slot(kSlot1);
        const CGUISlot* s2 = itemuse::Slot(kSlot2);
        const bool registered = (s1 && s1->m_nSourceIndex == cell) || (s2 && s2->m_nSourceIndex == cell);
        if ((a || b) && registered) {
            // Only the grid's selection is cleared. The click goes on with the copy in cell, and
            // the checks in Equip decide about the item.
            grid.m_nSelected = -1;
            Line(a ? 1113016 : 1113054, 0, 200, 0, 1600);
        }
    }
    if (OfferedOrOnStall(t, cell)) {
        inven::Sound(400);
        g_HeldItem.Reset();
        return true;
    }
    // Pages 3 and 4 never reach Equip. Page 3 does nothing while window 24000 is shown.
    if (t == 3 || t == 4) {
        if (t == 3 && inven::Visible(24000)) return true;
        const int32_t id = Rec(t, cell).nItemID;
        if (t == 3) UseBookByDoubleClick(id, cell);
        if (t == 3 && (id == 8849048 || id == 8849049) && g_ItemManager.FindItem8800000(id)) {
            g_ItemUseRemembered.nKind = 70899;
            g_ItemUseRemembered.nCell = cell;
            char16_t text[256];
            FormatText(text, 256, 1073118, g_ItemManager.GetName(id));
            ShowMessageBox(text, 70899, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        }
        g_HeldItem.Reset();
        return true;
    }
    return Equip(t, cell);
}
