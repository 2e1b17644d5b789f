// Where the item under the mouse comes from: the hovered page first, then the lists that only
// expose a hovered row, then the windows that keep their own records. Every index from a
// window or a message is checked against its array before the read.
#include <cstring>
#include <initializer_list>

#include "core/CLog.h"
#include "core/MousePosition.h"
#include "data/CItemManager.h"
#include "features/CashShopMouse.h"
#include "features/GPorketItemTable.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "protocol/CharacterView.h"
#include "game/QuestRewards.h"
#include "ui/ItemUseOpened.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/GameDialogs.h"
#include "ui/StaticRenderPlayerState.h"
#include "ui/ToolTipItem.h"
#include "ui/StaticMouse.h"
#include "ui/WindowItemRecords.h"
#include "ui/events/features/IndunEntry.h"
#include "ui/handlers/messenger/MessengerPopups.h"
#include "stage/MyStage.h"

namespace {

// Finds the item under the mouse and fills call.item with its whole record, or with an id alone
// where the source has no more. FillHoveredItemRecord asks PageSource first, goes on to
// ListSources when the answer is Lists, and ends with WindowSources unless the answer is Stop.
// Windows means that the search moves on, not that an item was found, so a later source can
// replace the record and an empty one can reach the end. Pages, dialogs and item arrays are shared
// globals; the auction lists also write g_HoverInfo.nKind, which later readers see as page 999.
enum class TipFlow { Windows, Lists, Stop };

// The maker's name lies in the item record as raw bytes 152-171. At most 19 are filled, so the
// last one stays zero and ends the name.
constexpr int kTipMakerOffset = 152, kTipMakerBytes = 20;

void TakeIdOnly(ItemTipCall& call, int32_t id) {
    // Clearing first keeps the count, options or date of an earlier source from showing under the
    // new id.
    call.item.Clear();
    call.item.nItemID = id;
}

void SetTipMaker(_ITEM_INFO& item, const char* name, size_t cap) {
    auto* bytes = reinterpret_cast<uint8_t*>(&item) + kTipMakerOffset;
    // The whole field is zeroed first, so a short or null name leaves nothing of the old one.
    // strnlen stops at cap, so a source array without a terminator is not read past its end; a
    // name of 25 characters is cut to 19.
    std::memset(bytes, 0, kTipMakerBytes);
    if (name) std::memcpy(bytes, name, strnlen(name, cap < kTipMakerBytes - 1 ? cap : kTipMakerBytes - 1));
}

// The cast is unchecked: type has to be the control type that belongs to T, as
// GUI_CONTROL_LISTBOX_MCOL does to CGUIListBoxMCol. The result is null when the dialog is not
// found, so callers test it.
template <class T>
T* TipListIn(int dialogId, int listId, int type) {
    CGUIDialog* d = TipDialog(dialogId);
    return d ? static_cast<T*>(d->GetControl(listId, type)) : nullptr;
}

// A row of the personal-shop lists as an item record.
bool PShopRecord(ItemTipCall& call, int listId, int row) {
    auto* list = TipListIn<CGUIListBoxPShop>(15000, listId, GUI_CONTROL_LISTBOX_PSHOP);
    const PShopItem* it = list ? list->GetItem(row) : nullptr;
    // Without a row the record is left as it was; PageSource ignores the result and goes on with
    // its cleared record.
    if (!it) return false;
    const PShopItemInfo& r = it->Item;
    call.item.Clear();
    call.item.nItemID = r.nItemID;
    // Both option copies are sized by the item record's arrays, so the row's arrays must be at
    // least as long.
    std::memcpy(call.item.abyState2, r.abOption, sizeof call.item.abyState2);
    std::memcpy(call.item.abyState3, r.abOption2, sizeof call.item.abyState3);
    call.item.sCount = r.sQuantity;
    call.item.byFlag = r.byMark;
    SetTipMaker(call.item, r.szName, sizeof r.szName);
    return true;
}

// A pair row of a shop list: the item of the hovered column.
const MColPairRow* ToolTipRecordsPairRow(int dialogId, int listId, int& column) {
    auto* list = TipListIn<CGUIListBoxMCol>(dialogId, listId, GUI_CONTROL_LISTBOX_MCOL);
    if (!list || list->m_nMouseOver < 0) return nullptr;
    // Any half other than 1 counts as the first column. column is written only when a row is
    // hovered, so the caller sets it beforehand.
    column = list->m_cMouseOverHalf == 1 ? 1 : 0;
    return list->GetItem(list->m_nMouseOver);
}

// While dialog 33000 shows, the shop, auction and buy-back lists still count a hovered row as a
// hit but blank its record.
bool MessageShown() { return TipShownDialog(33000) != nullptr; }

// The skill the slot control reports under the mouse; the reward tables are read only without.
int HoveredSkillId() { return g_nHoverSkillId; }

// The reward id tables of pages 27 (NPC dialogue), 28 (item quest) and 29 (quest book).
const QuestRewardEntry* RewardTable(int page) {
    if (page == 28) return g_QuestItemReward;
    // Pages 27 and 29 share one table. Null for any other page makes TakeReward fail before it
    // indexes anything.
    return page == 27 || page == 29 ? g_QuestReward : nullptr;
}
constexpr int kRewardEntries = 4;

bool TakeReward(ItemTipCall& call, int page, int slot) {
    const QuestRewardEntry* t = RewardTable(page);
    // An id below 1 marks an empty entry. On false the record is untouched, so the search can go
    // on.
    if (!t || slot < 0 || slot >= kRewardEntries || t[slot].nId < 1) return false;
    TakeIdOnly(call, t[slot].nId);
    return true;
}

// Answers Windows for the pages it knows, even when the slot is out of range and the record stays
// cleared. Lists is the answer for unknown pages and for reward pages without a usable entry. The
// arguments itemId and value matter only on pages 23 and 24.
TipFlow PageSource(ItemTipCall& call, int32_t itemId, int32_t value) {
    const int page = g_HoverInfo.nKind, slot = g_HoverInfo.nIndex;
    switch (page) {
        case 0: {
            if (slot < 0 || slot >= MyInfoState::kEquipSlots) return TipFlow::Windows;
            CGUIDialog* info = TipShownDialog(71327);
            // The order of these tests decides whose equipment is shown when several views are
            // open: the other character, the set of dialog 71327, the inspected character, then
            // the player.
            if (g_bOtherEquipHover) {
                call.item = g_OtherCharInfo.aItem[slot];
                call.item.nDate = -1;
            } else if (info) {
                // The messenger window's equipment set keeps the item ids it draws; none while
                // its static 36059 shows.
                const CGUIStatic* over = info->GetStatic(36059);
                if (!over || !over->GetVisible()) TakeIdOnly(call, g_ViewedEquip2.aSlot[slot].nItemId);
            } else if (g_bInspectInventory) {
                call.item = g_InspectedItems.aEquip[slot];
                // The inspected equipment has one shared time for slots 10, 11 and 15; the other
                // slots keep the date of their own record.
                if (slot == 10 || slot == 11 || slot == 15) call.item.nDate = g_InspectedItems.nEquipTime;
            } else {
                g_MyInfoState.GetItem(&call.item, 0, static_cast<unsigned>(slot));
            }
            return TipFlow::Windows;
        }
        case 1: case 2: case 3: case 4: case 5:
            if (slot < 0 || slot >= MyInfoState::kInvenSlots) return TipFlow::Windows;
            // The inspected tabs count from 0 while the pages count from 1, so page 3 slot 7 is
            // aInven[2][7]. GetItem takes the page number as it is.
            if (g_bInspectInventory) call.item = g_InspectedItems.aInven[page - 1][slot];
            else g_MyInfoState.GetItem(&call.item, static_cast<unsigned>(page), static_cast<unsigned>(slot));
            return TipFlow::Windows;
        case 6: case 7: case 8: case 9:
            if (slot < 0 || slot >= 40) return TipFlow::Windows;
            // Pages 6-9 are the storage tabs 0-3, of the second storage or the player's own.
            call.item = g_bSecondStorage ? g_aSecondStorage[page - 6][slot] : g_MyInfoState.m_aStorage[page - 6][slot];
            return TipFlow::Windows;
        case 10: case 11:
            // The list that published the page: 15004 hovers as 10, 15003 as 11.
            PShopRecord(call, page == 10 ? 15004 : 15003, slot);
            return TipFlow::Windows;
        case 12:
            if (CGUIDialog* orb = TipDialog(18669))
                if (const CGUISlot* s = orb->GetSlot(18670)) TakeIdOnly(call, s->m_nShownId);
            return TipFlow::Windows;
        case 13: case 15: case 9999:
            TakeIdOnly(call, g_HoverInfo.nItemID);
            return TipFlow::Windows;
        case 23:
            TakeIdOnly(call, itemId);
            call.bCashProduct = true;
            return TipFlow::Windows;
        case 24:
            TakeIdOnly(call, g_Dialog70000.IsVisible() ? g_HoverInfo.nItemID : itemId);
            // Must follow TakeIdOnly, which clears the date.
            call.item.nDate = value;
            // A box entry is not a hovered product: no product bonus values go with it.
            if (!g_Dialog70000.IsVisible()) std::memset(g_abCashTipOption, 0, sizeof g_abCashTipOption);
            return TipFlow::Windows;
        // Nothing is read here: WindowSources takes the entry of page 25 from the item selection
        // of dialog 50526.
        case 25: case 26:
            return TipFlow::Windows;
        case 27: case 28: case 29:
            // A skill under the mouse keeps the reward entry from being taken here, and the lists
            // are searched instead.
            if (HoveredSkillId() <= 0 && TakeReward(call, page, slot)) return TipFlow::Windows;
            return TipFlow::Lists;
        default:
            return TipFlow::Lists;
    }
}

// The numbered sources are tried in order of precedence and the first hit ends the search, except
// in source 3, where the last hit wins. With no hit the record stays cleared and the answer is
// still Windows. Stop comes only from an index beyond the beauty shop's or the trade window's
// array.
TipFlow ListSources(ItemTipCall& call) {
    // 1. The beauty shop's inventory.
    if (auto* grid = TipShownDialog(71605) ? TipListIn<CGUIControl>(71605, 71612, GUI_CONTROL_INVENLISTBOX) : nullptr) {
        const int index = TipHoveredRow(grid);
        // m_aItem200 is read for indexes 0-199 only. A hovered cell without an item is no hit, and
        // the sources below are tried.
        if (index > 199) {
            g_Log.Write("item tooltip: beauty shop index %d out of range", index);
            return TipFlow::Stop;
        }
        if (index >= 0 && g_MyInfoState.m_aItem200[index].nItemID > 0) {
            call.item = g_MyInfoState.m_aItem200[index];
            return TipFlow::Windows;
        }
    }
    // 2, 5. The NPC shop's and the PvP point shop's pair rows.
    auto shopRow = [&](int dialogId) {
        int column = 0;
        const MColPairRow* row = ToolTipRecordsPairRow(dialogId, 27004, column);
        if (!row) return false;
        TakeIdOnly(call, row->nItemID[column]);
        // The rows' 8510000-8609999 ids would take their record's count, but those records
        // carry no count field: the id alone is taken for them too.
        if (MessageShown()) call.item.Clear();
        // A blanked row still counts as a hit, so no list further down supplies an item in its
        // place.
        return true;
    };
    if (shopRow(27000)) return TipFlow::Windows;
    // 3. The ranking event and the event integration window: every hit replaces the one before.
    if (g_HoverInfo.nKind == 1000) {
        auto* rank = TipListIn<CGUIListBoxMCol>(71624, 71632, GUI_CONTROL_LISTBOX_MCOL);
        if (rank && rank->m_nMouseOver >= 0)
            if (const RankRewardEntry* e = rank->GetList4Item(rank->m_nMouseOver)) TakeIdOnly(call, e->nItemID);
        auto* rank2 = TipListIn<CGUIListBoxMCol>(71624, 71633, GUI_CONTROL_LISTBOX_MCOL);
        if (rank2 && rank2->m_nMouseOver >= 0)
            if (const RankRewardEntry* e = rank2->GetList4Item(rank2->m_nMouseOver)) TakeIdOnly(call, e->nItemID);
        auto* days = TipListIn<CGUIListBoxMCol>(73001, 71682, GUI_CONTROL_LISTBOX_MCOL);
        if (days && days->m_nMouseOver >= 0)
            if (const CalendarDayEntry* e = days->GetList7Item(days->m_nMouseOver)) {
                TakeIdOnly(call, days->m_cMouseOverHalf == 1 ? e->nItemB : e->nItemA);
                call.item.sCount = static_cast<int16_t>(e->nCountA);
            }
        for (int id : {73936, 73937}) {
            auto* lv = TipListIn<CGUIListBoxMCol>(73001, id, GUI_CONTROL_LISTBOX_MCOL);
            if (!lv || lv->m_nMouseOver < 0) continue;
            const LevelRewardEntry* e = id == 73936 ? lv->GetList8Item(lv->m_nMouseOver) : lv->GetList9Item(lv->m_nMouseOver);
            if (e) TakeIdOnly(call, e->nItemID);
        }
        CGUIDialog* events = TipDialog(73001);
        const int32_t slotItems[3] = {8890625, 8890626, 8890627};
        // The three slots pair with the ids by position: control 73940 shows 8890626.
        for (int k = 0; k < 3; ++k)
            if (TipSlotOver(events, 73939 + k)) TakeIdOnly(call, slotItems[k]);
        // Page 1000 ends here even without a hit, so the lists below are not searched for it.
        return TipFlow::Windows;
    }
    // 4. The auction lists: the record is shown as page 999.
    if (auto* buy = TipListIn<CGUIListBoxMCol>(70692, 70703, GUI_CONTROL_LISTBOX_MCOL); buy && buy->m_nMouseOver >= 0) {
        if (const AuctionSearchEntry* e = buy->GetList3Item(buy->m_nMouseOver)) {
            TakeIdOnly(call, e->nItemID);
            // The pet lines test for page 999 to take the level from this record. PageSource has
            // no case for 999, so a repeated call with that page searches the lists again.
            g_HoverInfo.nKind = 999;
            if (MessageShown()) call.item.Clear();
            return TipFlow::Windows;
        }
    }
    if (auto* sell = TipListIn<CGUIListBoxMCol>(70712, 70720, GUI_CONTROL_LISTBOX_MCOL); sell && sell->m_nMouseOver >= 0) {
        if (const AuctionSaleEntry* e = sell->GetList2Item(sell->m_nMouseOver)) {
            TakeIdOnly(call, e->nItemID);
            call.item.sCount = e->sCount;
            // The grade has a field of its own in the sale entry but is one byte of abyState3 in
            // the item record.
            call.item.abyState3[8] = static_cast<uint8_t>(e->sGrade);
            std::memcpy(call.item.abyState2, e->ab11, sizeof call.item.abyState2);
            g_HoverInfo.nKind = 999;
            if (MessageShown()) call.item.Clear();
            return TipFlow::Windows;
        }
    }
    if (shopRow(27010)) return TipFlow::Windows;
    // 6. The NPC shop's buy-back list.
    {
        int column = 0;
        if (const MColPairRow* row = ToolTipRecordsPairRow(27006, 27008, column)) {
            TakeIdOnly(call, row->nItemID[column]);
            // Options, count and maker are arrays by column, so each must use the same column as
            // the id.
            std::memcpy(call.item.abyState2, row->abOption[column], sizeof call.item.abyState2);
            call.item.sCount = row->sCount[column];
            SetTipMaker(call.item, row->szName[column], sizeof row->szName[column]);
            if (MessageShown()) call.item.Clear();
            return TipFlow::Windows;
        }
    }
    // 7. The trade window's two record arrays of 12.
    if (CGUIDialog* trade = TipDialog(25000)) {
        // The list 25005 belongs to m_aItemListA and 25006 to m_aItemListB. The first one with a
        // hovered row decides; an index above 11 stops the whole tooltip instead of trying the
        // other.
        for (int k = 0; k < 2; ++k) {
            const int index = TipHoveredRow(trade, k == 0 ? 25005 : 25006);
            if (index < 0) continue;
            if (index > 11) {
                g_Log.Write("item tooltip: trade index %d out of range", index);
                return TipFlow::Stop;
            }
            call.item = k == 0 ? g_MyInfoState.m_aItemListA[index] : g_MyInfoState.m_aItemListB[index];
            return TipFlow::Windows;
        }
    }
    // 8. Exchange and event lists: the row's item id alone.
    for (int id : {70348, 70370, 70382, 70374, 70416, 70421, 70941, 70426, 71664, 71064, 70920, 71077, 71092, 71604,
                   71641, 71674}) {
        CGUIControl* list = TipFindAnyList(id);
        const int row = TipHoveredRow(list);
        if (row < 0) continue;
        // The control's own type decides the cast, because these ids cover both kinds of list.
        if (list->GetType() == GUI_CONTROL_LISTBOX_SCOL) {
            if (const SColItem* it = static_cast<CGUIListBoxSCol*>(list)->GetItem(row)) TakeIdOnly(call, it->nID);
        } else if (list->GetType() == GUI_CONTROL_LISTBOX_MCOL) {
            auto* m = static_cast<CGUIListBoxMCol*>(list);
            if (const MColPairRow* it = m->GetItem(row)) TakeIdOnly(call, it->nItemID[m->m_cMouseOverHalf == 1 ? 1 : 0]);
        }
        // A hovered row ends the search even when it gives no item, so the record may still be
        // empty.
        return TipFlow::Windows;
    }
    // 9. The reward tables again when they hold items (ids from 6800000 on).
    const int slot = g_HoverInfo.nIndex;
    // With no control under the mouse this is -1, which fails every id range below. The range test
    // therefore also keeps g_pControlMouseOver from being read through null in source 10.
    const int over = g_pControlMouseOver ? g_pControlMouseOver->GetID() : -1;
    for (int page : {29, 27, 28}) {
        // Page 29 shares its table with page 27, so it is tried only while the mouse is over one
        // of the controls 15354-15357.
        if (page == 29 && !(over >= 15354 && over <= 15357)) continue;
        // The first entry's id decides for the whole table: below 6800000 the table is passed
        // over, whatever the hovered slot holds.
        if (RewardTable(page)[0].nId >= 6800000 && TakeReward(call, page, slot)) return TipFlow::Windows;
    }
    // 10. The option slots of the window-mode panel: the material's inventory record (page 1 for
    // 8849019, page 2 for the other two) under the option the slot under the mouse shows.
    CGUIDialog* panel = TipShownDialog(800000);
    const int32_t tool = g_nProductToolID;
    if (panel && over >= 800002 && over <= 800006 && g_pControlMouseOver->m_pDialog == panel &&
        (tool == 8849019 || tool == 8849020 || tool == 8849021)) {
        const CGUISlot* material = panel->GetSlot(800001);
        const CGUISlot* option = panel->GetSlot(over);
        // A missing material slot gives -1, which the range check turns down together with an
        // invalid cell.
        const int cell = material ? material->m_nSourceIndex : -1;
        if (option && cell >= 0 && cell < MyInfoState::kInvenSlots) {
            g_MyInfoState.GetItem(&call.item, tool == 8849019 ? 1u : 2u, static_cast<unsigned>(cell));
            // The id is replaced after GetItem has filled the record, so the tooltip shows the
            // option's item with the material's other values. The other way round, GetItem would
            // overwrite it.
            call.item.nItemID = option->m_nShownId;
        }
    }
    return TipFlow::Windows;
}

// The finder rules of the dungeon entry's slot items.
void DungeonSlotItem(ItemTipCall& call, int32_t id) {
    // An id that none of the three finders knows leaves the record as it was, though the caller
    // still counts the slot as taken.
    if (g_ItemManager.FindItem8510000(id)) {
        TakeIdOnly(call, id);
    } else if (g_ItemManager.FindItem8910000(id)) {
        TakeIdOnly(call, id);
    } else if (g_ItemManager.FindItem8800000(id)) {
        TakeIdOnly(call, id);
    }
}

// Runs after the page and list sources and can replace what they found. Sources 2-5 exclude each
// other through taken, while 1, 6 and 7 are checked whatever the others did, so a later one wins.
// Only the delivery list can make the result false.
bool WindowSources(ItemTipCall& call) {
    // 1. The shout item slot.
    if (TipShownDialog(70513) && g_SpecialSlotReportFlags[kReportShoutSlot]) call.item = g_ShoutSlotItem;
    // 2-5: the first that applies.
    bool taken = false;
    if (CGUIDialog* d = TipShownDialog(71356)) {
        for (int k = 0; k < 2 && !taken; ++k) {
            const int report = k == 0 ? kReportSecondShoutFirst : kReportSecondShoutSecond;
            // Both are needed: the mouse over the slot and the slot's own report flag.
            if (!TipSlotOver(d, k == 0 ? 71357 : 71360) || !g_SpecialSlotReportFlags[report]) continue;
            // The popup keeps the entry it shows of the received (first slot) or sent (second)
            // item list; the entry begins with the item record.
            const int i = g_anItemPopupEntry[k];
            const auto& list = k == 0 ? g_MyStage.m_aItemListA : g_MyStage.m_aItemListB;
            if (i < 0 || i >= static_cast<int>(std::size(list))) {
                g_Log.Write("item tooltip: shout entry %d out of range", i);
                // taken stays false, so the second slot and the windows after it still get their
                // turn.
                continue;
            }
            // Copied as bytes from the start of the entry, so abItem has to hold at least one
            // whole item record.
            std::memcpy(&call.item, list[static_cast<size_t>(i)].abItem, sizeof call.item);
            taken = true;
        }
    }
    if (!taken && TipShownDialog(37899)) {
        CGUIDialog* d = TipDialog(37899);
        for (int k = 0; k < 2 && !taken; ++k) {
            const int report = k == 0 ? kReportDungeonFirst : kReportDungeonSecond;
            if (!TipSlotOver(d, 37915 + k) || !g_SpecialSlotReportFlags[report]) continue;
            DungeonSlotItem(call, k == 0 ? g_nIndunItem1 : g_nIndunItem2);
            taken = true;
        }
    }
    if (!taken && TipShownDialog(50526) && g_HoverInfo.nKind == 25) {
        const int slot = g_HoverInfo.nIndex;
        if (slot >= 0 && slot < kItemSelectEntries) {
            // Only the id is set. The other fields keep what the initial clear or the shout slot
            // left in them.
            call.item.nItemID = g_aItemSelectEntries[slot].nItemID;
            taken = true;
        }
    }
    if (!taken) {
        if (CGUIDialog* up = TipShownDialog(75041)) {
            for (int id : {75042, 75045, 75046, 75047, 75048}) {
                const CGUISlot* s = up->GetSlot(id);
                if (s && s->m_bMouseOver && s->m_nShownId > 0) {
                    call.item.nItemID = s->m_nShownId;
                    break;
                }
            }
        }
    }
    // 6. The pocket-item window's nine entries.
    if (g_PocketItemTable.IsVisible()) {
        const PocketInfo* info = g_PocketItemTable.Find(g_PocketItemTable.m_nShownId);
        const CGUIDialog& d = g_PocketItemTable.m_Dialog;
        // info is null when the shown id has no table entry, and the loop then does not run.
        for (int i = 0; info && i < GPorketItemTable::kSlots; ++i) {
            const CGUIControl* c = const_cast<CGUIDialog&>(d).FindControl(GPorketItemTable::kFirstSlot + i);
            if (!c) continue;
            const int x = d.m_x + c->m_x, y = d.m_y + c->m_y;
            // Each entry is a square of 32 pixels with its far edges excluded: a window at 100
            // with a control at 40 takes mouse positions 140-171.
            if (g_nMouseX < x || g_nMouseX >= x + 32 || g_nMouseY < y || g_nMouseY >= y + 32) continue;
            const PocketItemSlot& s = info->aSlots[i];
            call.item.nItemID = s.nItemId;
            call.item.byFlag = s.bMark ? 1 : 0;
            call.item.sCount = static_cast<int16_t>(s.nCount);
            break;
        }
    }
    // 7. The item-delivery list; its gift entry 9800006 is not shown.
    if (g_HoverDeliveryRow >= 0) {
        // The row has to lie within both the entries in use and the array's size, since the count
        // alone does not prove that the index fits the array.
        if (g_HoverDeliveryRow >= g_nDeliveryEntryCount || g_HoverDeliveryRow >= kDeliveryEntries) {
            g_Log.Write("item tooltip: delivery row %d out of range", g_HoverDeliveryRow);
            return false;
        }
        const _ITEM_INFO& r = g_aDeliveryEntries[g_HoverDeliveryRow].item;
        if (r.nItemID != 9800006) call.item = r;
        // Tests the call's record and not the row: for the gift entry nothing was copied, so an
        // item from an earlier source still stands, and without one there is no tooltip.
        if (call.item.nItemID <= 0) return false;
    }
    return true;
}

}  // namespace

bool FillHoveredItemRecord(ItemTipCall& call, int32_t itemId, int32_t value) {
    // PageSource can return without writing anything, so the clear keeps the item of the previous
    // hover from showing again.
    call.item.Clear();
    TipFlow flow = PageSource(call, itemId, value);
    if (flow == TipFlow::Lists) flow = ListSources(call);
    // Stop skips the windows as well, so an out-of-range index gives no tooltip at all.
    if (flow == TipFlow::Stop) return false;
    return WindowSources(call);
}
