/*
 * Turns a left press on the inventory grid into a pick-up, a drop or a refusal. InvenGridLeftPress
 * checks the pressed cell and branches on the page of g_HeldItem, the item on the mouse: page 0 is
 * the equipment, 1-5 are the inventory tabs, higher pages belong to other windows. PickUp fills
 * g_HeldItem and a later press reads it, so each path must decide whether the hand is emptied or
 * keeps the item. Accepted moves go to the field server as requests; the item cells themselves are
 * not changed here.
 */
#include "ui/InvenDragDrop.h"

#include <initializer_list>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "protocol/PersonalShopMessages.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "ui/CWindowMode.h"
#include "ui/GameLookups.h"
#include "ui/InvenGridCommon.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemClasses.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseStorage.h"
#include "ui/QuickSlotEntry.h"
#include "ui/RegistrationLocks.h"
#include "stage/MyStage.h"
#include "ui/ToolTipAccessory.h"

// Bytes 12-15 carry source page, source slot, target page and target slot. Each number is cut to
// one byte, so -1 would go out as 255 and 256 as 0; callers must check their ranges first.
PKT_ITEM_MOVE MakeItemMoveRequest(int srcPage, int srcSlot, int dstPage, int dstSlot) {
    PKT_ITEM_MOVE r;
    r.Init();
    r.Set<uint8_t>(12, static_cast<uint8_t>(srcPage));
    r.Set<uint8_t>(13, static_cast<uint8_t>(srcSlot));
    r.Set<uint8_t>(14, static_cast<uint8_t>(dstPage));
    r.Set<uint8_t>(15, static_cast<uint8_t>(dstSlot));
    return r;
}

namespace {

using inven::Item;
using inven::Notice;
using inven::Sound;
using inven::SwitchToTab;
using inven::SystemMessage;
using inven::Visible;

// Both bounds are included.
bool InInvenDragDrop(int32_t id, int32_t lo, int32_t hi) { return id >= lo && id <= hi; }
bool OneOfInvenDragDrop(int32_t id, std::initializer_list<int32_t> ids) {
    for (int32_t v : ids)
        if (v == id) return true;
    return false;
}

PKT_ITEM_MOVE MoveRequest(int srcPage, int srcSlot, int dstPage, int dstSlot) {
    return MakeItemMoveRequest(srcPage, srcSlot, dstPage, dstSlot);
}

void SendMove(const PKT_ITEM_MOVE& r) { g_FieldServer.SendReq108(r.Data()); }

// Sent and released: the sound of a move and the hand emptied.
void Released() {
    Sound(404);
    g_HeldItem.Reset();
}

void SendQuickSlot(int row, int column, const QuickSlotEntry& e) {
    g_MyInfoState.SendQuickSlotSet(row, column, e.nID, e.nPage, e.nIndex, g_MyInfoState.m_bAltSkillSet);
}

// Tells DropFromEquipment when the item leaving the equipment is a weapon, whose replacement must
// fit the accessory in slot 20.
bool IsWeaponGroup(int32_t id) {
    return InInvenDragDrop(id, 8010000, 8099998) || InInvenDragDrop(id, 9300000, 9399998) || InInvenDragDrop(id, 7930000, 7939998) ||
           InInvenDragDrop(id, 7940000, 7949999) || InInvenDragDrop(id, 18010000, 18089999) || InInvenDragDrop(id, 17930000, 17949999) ||
           InInvenDragDrop(id, 7910000, 7929999) || InInvenDragDrop(id, 17950000, 17959999);
}

// The worn pet's cell as a drop target: only a real cell of the page goes out.
bool WornPetCellUsable(int32_t cell) { return cell >= 0 && cell < 72; }

// An equipped item (held from page 0) dropped onto cell of the active tab.
void DropFromEquipment(CGUIInvenListBox& grid, int cell) {
    const ItemRef held = g_HeldItem;
    const int32_t id = held.nItemID;
    const int tab = GetItemClassTab(id, InvenDropSource::Equipment);
    // This range lies inside the pet range tested next, so it must come first: 9231005 would
    // otherwise be handled as the pet of slot 10.
    if (InInvenDragDrop(id, 9230001, 9239998)) {  // pet equipment, slot 15
        if (!SwitchToTab(grid, 5)) return;
        const int32_t target = Item(5, cell).nItemID;
        // The target must be empty or hold an item of 9231011-9239999, and must not be the worn
        // pet's cell. Otherwise the drop ends silently with the item still on the mouse.
        if (!(target <= 0 || InInvenDragDrop(target, 9231011, 9239999)) || cell == g_MyInfoState.m_nWornPetCell) return;
        if (g_MyInfoState.m_byMoveBlock > 0) return SystemMessage(1073083, 255, 50, 50, 1000);
        const PKT_ITEM_MOVE r = MoveRequest(0, 15, 5, cell);
        if (g_MyInfoState.CanMoveItems(r) && InInvenDragDrop(id, 9230000, 9239999)) SendMove(r);
        else SystemMessage(1074238, 255, 50, 50, 1600);
        // Reached after a refusal too, so the sound plays and the hand is emptied whether or not a
        // request went out.
        return Released();
    }
    if (InInvenDragDrop(id, 9210000, 9299999)) {  // the pet, slot 10
        if (g_bPetFlag == 1) {
            SystemMessage(1020054, 255, 0, 0, 1600);
            return;
        }
        if (!SwitchToTab(grid, 5)) return;
        if (g_MyInfoState.m_byMoveBlock > 0) return SystemMessage(1073083, 255, 50, 50, 1000);
        const PKT_ITEM_MOVE r = MoveRequest(0, 10, 5, cell);
        if (g_MyInfoState.CanMoveItems(r)) {
            if (g_MyStage.IsRidingPet()) return SystemMessage(1113078, 255, 255, 255, 1000);
            const int32_t target = Item(5, cell).nItemID;
            // The page values are read in steps of three per cell, so cell 5 looks at index 15. A
            // target pet of this range whose value is below 1 cancels the drop without a request.
            if (InInvenDragDrop(target, 9211000, 9211999) && g_MyInfoState.m_anPageValue[cell * 3] < 1) {
                g_HeldItem.Reset();
                return;
            }
            // An occupied target is sent as pressed. For an empty one the pet goes back to its
            // remembered cell instead: with worn cell 7, a press on empty cell 12 sends page 0,
            // slot 10 to page 5, cell 7.
            if (target > 0) {
                SendMove(r);
            } else if (WornPetCellUsable(g_MyInfoState.m_nWornPetCell)) {
                SendMove(MoveRequest(0, 10, 5, g_MyInfoState.m_nWornPetCell));
            } else {
                // Without a usable remembered cell nothing is sent and the pet stays in the hand.
                return;
            }
        } else {
            SystemMessage(1074238, 255, 50, 50, 1600);
        }
        return Released();
    }
    if (tab == 3 || tab == 4) {
        if (!SwitchToTab(grid, tab)) return;
        const PKT_ITEM_MOVE r = MoveRequest(0, held.nSlot, tab, cell);
        if (g_MyInfoState.CanMoveItems(r)) {
            // The pair is recorded for tab 3 alone, with the target's id as it is before the move.
            if (tab == 3) {
                g_MoveSource = held;
                g_MoveTarget.Set(Item(3, cell).nItemID, 3, static_cast<uint8_t>(cell));
            }
            SendMove(r);
        } else {
            SystemMessage(1074238, 255, 50, 50, 1600);
        }
        return Released();
    }
    if (tab != 1 && tab != 2) return;
    if (!SwitchToTab(grid, tab)) return;
    const _ITEM_INFO target = Item(tab, cell);
    // What lies in the target cell has to be a valid exchange for the worn slot; if not, the drop
    // ends without a message and the item stays held.
    if (!IsExchangePair(tab, target.nItemID, held.nSlot)) return;
    if (g_pMyPlayer && g_pMyPlayer->m_nStateCounter2 > 0) {
        SystemMessage(1090040, 255, 50, 50, 2000);
        g_HeldItem.Reset();
        return;
    }
    if (g_MyInfoState.m_byMoveBlock > 0) return SystemMessage(1073083, 255, 50, 50, 1000);
    if (tab == 1) {
        // Slot 0 of the equipment holds the weapon and slot 20 its accessory; the checks below
        // keep the two fitting each other.
        const int32_t weapon = Item(0, 0).nItemID, slot20 = Item(0, 20).nItemID;
        bool ok = true;
        // A held accessory is tested against the worn weapon, and passes when none is worn.
        if (InInvenDragDrop(id, 7410000, 7419999)) {
            if (weapon > 0) ok = FitsWeaponAccessory(weapon, id);
        } else if (IsWeaponGroup(id) && target.nItemID > 0) {
            if (InInvenDragDrop(target.nItemID, 7410000, 7419999)) return;
            if (slot20 > 0) ok = FitsWeaponAccessory(target.nItemID, slot20);
        }
        if (!ok) return SystemMessage(1090090, 255, 50, 50, 1000);
    }
    const PKT_ITEM_MOVE r = MoveRequest(0, held.nSlot, tab, cell);
    // Played before the remaining checks, so it is heard for a refused move as well; the success
    // path below therefore resets the hand directly instead of calling Released, which would play
    // it twice.
    Sound(404);
    const int32_t source = Item(0, held.nSlot).nItemID;
    if (!g_MyInfoState.CanMoveItems(r)) {
        const bool special = tab == 2 && (InInvenDragDrop(source, 8520000, 8529999) || InInvenDragDrop(source, 8530011, 8530101));
        SystemMessage(special ? 1074255 : 1074238, 255, 50, 50, 1600);
        g_HeldItem.Reset();
        return;
    }
    // If either item is marked as not movable, the move is stored in g_PendingSealedMove instead
    // of being sent. The hand can be emptied because the stored pages and cells describe the whole
    // move.
    if (ItemNoMove(Item(0, held.nSlot)) || ItemNoMove(target)) {
        g_PendingSealedMove = {0, held.nSlot, tab, cell, 0};
        SystemMessage(1073012, 255, 100, 100, 1000);
        g_HeldItem.Reset();
        return;
    }
    // The last check before sending; any result but Free ends the drop here.
    if (CheckEquipmentDropLocks(tab, cell) != LockResult::Free) return;
    SendMove(r);
    g_HeldItem.Reset();
}

// An item of a quick-slot bar follows a move of page 3 unless the pair loads ammunition.
bool IsAmmunitionPair(int32_t held, int32_t target) {
    // These two targets pair with whatever is held. The other targets accept a fixed list each:
    // held 8820011 forms a pair with 8843013 but not with 8843014.
    if (OneOfInvenDragDrop(target, {8843271, 8843272})) return true;
    if (OneOfInvenDragDrop(target, {8843013, 8843015, 8843017}))
        return OneOfInvenDragDrop(held, {8820011, 8820021, 8820031, 8820041, 8820051, 8820091, 8820101, 8820111, 8820121, 8820131,
                            8820141, 8820151, 8820161});
    if (OneOfInvenDragDrop(target, {8843014, 8843016, 8843018}))
        return OneOfInvenDragDrop(held, {8810011, 8810021, 8810031, 8810071, 8810081, 8810091, 8810101, 8810111, 8810121, 8810131,
                            8810141});
    return false;
}

// Goes over all bars before the move is sent and swaps the cell numbers. If item A moves from slot
// 4 to cell 9, where B lies, A's entry changes from 4 to 9 and B's from 9 to 4. Each changed entry
// is also sent to the server.
void FollowQuickSlots(const ItemRef& held, int cell, const _ITEM_INFO& target) {
    for (int row = 0; row < kQuickSlotRows; ++row)
        for (int column = 0; column < kQuickSlotsPerRow; ++column) {
            QuickSlotEntry& e = g_QuickSlots[row][column];
            bool changed = false;
            if (e.nID == held.nItemID && e.nIndex == held.nSlot) {
                e.nIndex = static_cast<int16_t>(cell);
                // The entry may hold a skill, whose id shares the nID field, so ids of learned
                // skills are left out.
                changed = true;
            } else if (e.nPage == 3 && e.nIndex == cell && e.nID > 0 && !g_MyInfoState.HasLearnedSkill(e.nID)) {
                // With the same item id at both ends, an entry that already points at the target
                // cell stays there.
                if (target.nItemID != held.nItemID) {
                    e.nIndex = held.nSlot;
                    changed = true;
                }
            }
            if (!changed) continue;
            e.nPage = 3;
            SendQuickSlot(row, column, e);
        }
}

// A move inside the held page's own tab.
bool MoveWithinTab(CGUIInvenListBox& grid, int tab, int cell) {
    // The result is true when the move was sent, and also when a registered item, a Refused lock
    // or the stall check stopped it. The other refusals give false.
    const ItemRef held = g_HeldItem;
    const int page = held.nPage;
    // A press on the item's own cell, or with another tab open, just puts the item down where it
    // was.
    if (page != tab || cell == held.nSlot) {
        g_HeldItem.Reset();
        return false;
    }
    if (IsItemRegisteredInOpenDialog(cell, -1, 0)) return true;
    if (LockResult l = CheckHeldItemLocks(page); l != LockResult::Free) return l == LockResult::Refused;
    // Keeps a cell on sale in the player's open stall from being a target; PickUp makes the same
    // test for the source, so neither end of a move touches an offered cell.
    if (Visible(15000) && IsOwnStallOpen() && g_MyInfoState.IsShopSourceCell(page, cell)) {
        Sound(400);
        g_HeldItem.Reset();
        return true;
    }
    if (IsItemRegisteredInOpenDialog(cell, -1, 0)) return true;
    // The held item's locks were tested above and the target's follow here, because a move onto an
    // occupied cell concerns both items. Refused gives true, other locks give false.
    if (LockResult l = CheckTargetCellLocks(page, cell); l != LockResult::Free) return l == LockResult::Refused;
    if ((page == 1 || page == 2) && g_MyInfoState.m_byMoveBlock > 0) {
        SystemMessage(1073083, 255, 50, 50, 1000);
        g_HeldItem.Reset();
        return false;
    }
    const _ITEM_INFO target = Item(page, cell);
    if (page == 3) {
        if (Visible(50526) && InInvenDragDrop(target.nItemID, 8856001, 8856020)) {
            SystemMessage(1010062, 255, 50, 50, 1600);
            g_HeldItem.Reset();
            return false;
        }
        const bool ammunition = IsAmmunitionPair(held.nItemID, target.nItemID);
        // The largest accepted count is 999999; from 1000000 on the load is refused.
        if (ammunition && target.nState4 > 999999) {
            Notice(1074297);
            g_HeldItem.Reset();
            return false;
        }
        // Both ends are tested, since the listed item is affected whether it is the one moved or
        // the one moved onto.
        const bool charm = OneOfInvenDragDrop(held.nItemID, {8842001, 8842002}) || OneOfInvenDragDrop(target.nItemID, {8842001, 8842002});
        const bool charm2 = OneOfInvenDragDrop(held.nItemID, {8842011, 8842012}) || OneOfInvenDragDrop(target.nItemID, {8842011, 8842012});
        if ((Visible(24301) && charm) || (Visible(24305) && charm2)) {
            Notice(1010198);
            g_HeldItem.Reset();
            return false;
        }
        if (Visible(24321)) {
            SystemMessage(1131010, 255, 0, 0, 1000);
            g_HeldItem.Reset();
            return false;
        }
        // Changes the quick slots at once without waiting for an answer, so any new refusal for
        // page 3 belongs above this line.
        if (!ammunition) FollowQuickSlots(held, cell, target);
        g_MoveSource = held;
        g_MoveTarget.Set(target.nItemID, 3, static_cast<uint8_t>(cell));
    } else if (page == 4 && Visible(71490)) {
        SystemMessage(1010194, 255, 50, 50, 1000);
        g_HeldItem.Reset();
        return false;
    } else if (page == 5 && Item(0, 10).nItemID > 0 && cell == g_MyInfoState.m_nWornPetCell) {
        SystemMessage(1074328, 255, 50, 50, 1600);
        g_HeldItem.Reset();
        return false;
    }
    SendMove(MoveRequest(page, held.nSlot, page, cell));
    if (page == 5) {
        // For page 5 the entry in row 3, column 2 follows the move. With a move from 2 to 6, an
        // entry at 2 becomes 6 and one at 6 becomes 2.
        QuickSlotEntry& e = g_QuickSlots[3][2];
        if (e.nPage == 5) {
            if (e.nIndex == held.nSlot) e.nIndex = static_cast<int16_t>(cell);
            else if (e.nIndex == cell) e.nIndex = held.nSlot;
        }
    }
    Released();
    return true;
}

// Items that slot controls of other windows put on the mouse.
void DropFromContainer(CGUIInvenListBox& grid, int cell) {
    const ItemRef held = g_HeldItem;
    const int32_t id = held.nItemID;
    switch (held.nPage) {
    case 11: {
        if (InInvenDragDrop(id, 9220011, 9229999)) SwitchToTab(grid, 5);
        if (Item(0, 10).nItemID > 0 && cell == g_MyInfoState.m_nWornPetCell) return SystemMessage(1074328, 255, 50, 50, 1600);
        // The request below uses the summoned pet's own cell, not the pressed one, so that number
        // must lie in 0-71 before it is cut to a byte.
        if (g_MyInfoState.m_nSummonedPetCell < 0 || g_MyInfoState.m_nSummonedPetCell > 71) return;
        if (g_MyStage.IsRidingPet()) return SystemMessage(1113078, 255, 255, 255, 1000);
        // The source goes out as page 88, slot 0, although the item is held as page 11.
        SendMove(MoveRequest(88, 0, 5, g_MyInfoState.m_nSummonedPetCell));
        return Released();
    }
    case 12: {
        const bool kind59 = g_ItemManager.GetItemKind(id) == 59;
        if (kind59) SwitchToTab(grid, 3);
        // An item of kind 59 may go to an empty cell of page 3; in other cases nothing is sent and
        // the item stays in the hand.
        if (Item(3, cell).nItemID <= 0 && kind59) {
            SendMove(MoveRequest(12, 0, 3, cell));
            return Released();
        }
        return;
    }
    case 13: {
        // For page 13 the source slot is a code chosen by the item's id range, and the row also
        // names the tab that takes the item.
        struct Row {
            int32_t lo, hi;
            int code, tab;
        };
        constexpr Row kRows[] = {{8610000, 8689999, 0, 2}, {7300001, 7399999, 1, 2}, {8110000, 8209998, 2, 1},
                                 {18110000, 18209999, 2, 1}, {9510000, 9609998, 2, 1}, {8710000, 8799998, 3, 2},
                                 {8410000, 8509998, 4, 2}, {9410000, 9509998, 5, 2}, {7410000, 7419998, 6, 1}};
        // The first matching range decides: id 8120000 lies in 8110000-8209998, so tab 1 is opened
        // and the request reads page 13, slot 2, page 1, cell. An id outside the ranges sends
        // nothing and stays held.
        for (const Row& r : kRows) {
            if (!InInvenDragDrop(id, r.lo, r.hi)) continue;
            if (!SwitchToTab(grid, r.tab)) return;
            SendMove(MoveRequest(13, r.code, r.tab, cell));
            g_HeldItem.Reset();
            return;
        }
        return;
    }
    case 15:
        if (!SwitchToTab(grid, 2)) return;
        SendMove(MoveRequest(15, 0, 2, cell));
        g_HeldItem.Reset();
        return;
    default: return;
    }
}

// A normal pick-up returns false; true is returned when the item is registered in an open dialog.
// The refusals stand before g_HeldItem is set, so a refused press leaves the hand as it was.
bool PickUp(CGUIInvenListBox& grid, int tab, int cell) {
    if (tab >= 2 && Visible(800000) && IsWindowModeOpen(500057)) {
        Notice(1074431);
        return false;
    }
    if (tab == 4 && Visible(71490)) {
        SystemMessage(1010194, 255, 50, 50, 1000);
        return false;
    }
    // During a trade the one test is whether the cell is already offered; the stall, window and
    // summoned pet tests apply outside a trade.
    if (g_MyInfoState.GetTradeState() >= 1) {
        if (g_MyInfoState.IsTradeOffered(tab, cell)) {
            Sound(400);
            return false;
        }
    } else {
        if (Visible(15000) && IsOwnStallOpen() && g_MyInfoState.IsShopSourceCell(tab, cell)) {
            Sound(400);
            return false;
        }
        if (Visible(24321)) {
            SystemMessage(1131010, 255, 0, 0, 1000);
            return false;
        }
        if (tab == 3 && Visible(50301)) {
            SystemMessage(1074128, 255, 0, 0, 1000);
            return false;
        }
        if (tab == 3 && Visible(24301)) {
            SystemMessage(1074432, 255, 0, 0, 1000);
            return false;
        }
        if (tab == 5 && cell == g_MyInfoState.m_nSummonedPetCell) return false;
    }
    (void)grid;
    // Also runs for an empty cell. An id of 0 or less then counts as nothing held, so the next
    // press is a pick-up again and no sound plays.
    g_HeldItem.Set(Item(tab, cell).nItemID, static_cast<uint8_t>(tab), static_cast<uint8_t>(cell));
    if (IsItemRegisteredInOpenDialog(cell, -1, 0)) return true;
    if (g_HeldItem.nItemID > 0) Sound(403);
    return false;
}

// A stall item taken from the personal stall's list, dropped onto the inventory.
bool DropStallSelection(CGUIInvenListBox& grid, int cell) {
    const int page = g_HeldSelection.nPage;
    if (page >= 1 && page <= 5) {
        // Sends the tab's radio button a click, as if the player had pressed it, so that the page
        // the item belongs to is shown; page 2 gives control 11002.
        CGUIDialog* d = grid.GetDialog();
        if (CGUIControl* tabButton = d ? d->GetControl(11000 + page, GUI_CONTROL_RADIOBUTTON) : nullptr)
            d->SendEvent(EVENT_BUTTON_CLICKED, true, tabButton);
    }
    int target = cell;
    // The pressed cell is used if it exists on the item's page. Otherwise the first free slot is
    // taken: with 0-4 occupied and 5 empty, the target is 5.
    if (page < 1 || page > 5 || cell >= GetInvenSlotCount(page)) {
        target = -1;
        // A page outside 1-5 gives no slots to search, so the target stays -1 and the drop ends
        // with the notice and an emptied selection.
        const int n = page >= 1 && page <= 5 ? GetInvenSlotCount(page) : 0;
        for (int s = 0; s < n && target < 0; ++s)
            if (Item(page, s).nItemID == 0) target = s;
        if (target < 0) {
            Notice(110021);
            g_HeldSelection.Reset();
            return false;
        }
    }
    PKT_CS_422 r;
    r.Init();
    // The fields are 16 bits wide, two bytes apart: the stall slot, the page and the target slot.
    r.Set<int16_t>(12, g_HeldSelection.nSlot);
    r.Set<int16_t>(14, static_cast<int16_t>(page));
    r.Set<int16_t>(16, static_cast<int16_t>(target));
    g_FieldServer.SendReq422(r.Data());
    g_HeldSelection.Reset();
    return true;
}

}  // namespace

// The tests run in a fixed order: cell range, pets registered in dialog 800000, stall selection,
// held item, and last the pick-up, so a press is handled by one of them.
bool InvenGridLeftPress(CGUIInvenListBox& grid) {
    const int tabIndex = grid.GetTabIndex();
    const int cell = grid.m_nSelected;
    // The first test compares the cell with the first visible row's number.
    if (cell < grid.m_ScrollBar.GetTrackPos() ||
        cell >= (grid.GetUsableExtraRows(tabIndex) + grid.m_nRows) * grid.m_nColumns)
        return false;
    // A pet that slot 800001 or 800002 already refers to must stay in its cell while the matching
    // mode is open, since the slot remembers it by cell number alone.
    if (Visible(800000)) {
        const int32_t pet = Item(5, cell).nItemID;
        struct PetCase {
            bool applies;
            int text;
        };
        const PetCase cases[] = {{pet > 9230000 && pet < 9239999 && IsWindowModeOpen(500006), 1113016},
                                 {pet > 9210000 && pet <= 9211999 && IsWindowModeOpen(500005), 1113054}};
        CGUIDialog* window = FindGameDialog(800000);
        for (const PetCase& c : cases) {
            if (!c.applies || !window) continue;
            for (int id : {800001, 800002})
                if (CGUISlot* s = window->GetSlot(id); s && s->m_nSourceIndex == cell) {
                    // Drops the grid's selection too, so the refused cell does not remain
                    // selected.
                    grid.m_nSelected = -1;
                    SystemMessage(c.text, 0, 200, 0, 1600);
                    return false;
                }
        }
    }
    // The grid counts its tabs from 0, while item pages start at 1 because page 0 is the
    // equipment.
    const int tab = tabIndex + 1;
    const ItemRef held = g_HeldItem;
    const bool holding = held.nItemID > 0;
    const bool trading = g_MyInfoState.GetTradeState() > 0;
    // A stall selection goes before the held item, except in a trade with an item held from
    // another page than 0. A slot or page of 0xFF means that nothing valid is selected.
    if ((!trading || !holding || held.nPage == 0) && g_HeldSelection.nItemID > 0 && g_HeldSelection.nSlot != 0xFF &&
        g_HeldSelection.nPage != 0xFF)
        return DropStallSelection(grid, cell);
    if (holding) {
        switch (held.nPage) {
        case 0: DropFromEquipment(grid, cell); return false;
        case 1: case 2: case 3: case 4: case 5: return MoveWithinTab(grid, tab, cell);
        case 6: case 7: case 8: case 9: return WithdrawByDrag(grid, cell);
        case 11: case 12: case 13: case 15: DropFromContainer(grid, cell); return false;
        default: break;  // any other page counts as nothing held
        }
    }
    if (tab < 1 || tab > 5) return false;
    return PickUp(grid, tab, cell);
}
