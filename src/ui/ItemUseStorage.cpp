// Storage transfers: deposits and withdrawals by right click, drops between the inventory and
// the storage grids, moves inside the storage, and the count dialog they open.
#include "ui/ItemUseStorage.h"

#include <string>

#include "core/CLog.h"
#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "protocol/PersonalShopMessages.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CWindowMode.h"
#include "ui/GameLookups.h"
#include "ui/InvenGridCommon.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemClasses.h"
#include "ui/InvenItemFields.h"
#include "ui/InventoryHooks.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseRightClick.h"
#include "ui/ItemUseState.h"
#include "ui/RegistrationLocks.h"
#include "ui/events/SharedHandlerOps.h"
#include "data/ItemServiceRecords.h"

using namespace itemuse;

namespace {

constexpr int kStorage = 24000, kStorageSlots = 40;

// Null for a tab outside 0-3, which covers the 255 of ActiveStorageTab, and for a slot outside
// 0-39. g_bSecondStorage is read on each call, so the same tab and slot can name a record of
// either storage.
const _ITEM_INFO* StorageRecord(int tab, int slot) {
    if (tab < 0 || tab > 3 || slot < 0 || slot >= kStorageSlots) return nullptr;
    // The window's second mode shows, and moves, the second storage's records.
    return g_bSecondStorage ? &g_aSecondStorage[tab][slot] : &g_MyInfoState.m_aStorage[tab][slot];
}

// Tab 0 has no lock. The value 255 also counts as not locked, so callers handle the missing tab on
// their own.
bool TabLocked(int tab) { return tab >= 1 && tab <= 3 && !g_MyInfoState.m_anStorageUnlocked[tab]; }

// Returns -1 for a full tab and also for tab 255, where each lookup is null; a caller that wants
// different notices for the two must test for 255 first.
int FirstEmptyStorageSlot(int tab) {
    for (int s = 0; s < kStorageSlots; ++s)
        if (const _ITEM_INFO* r = StorageRecord(tab, s); r && r->nItemID == 0) return s;
    return -1;
}

// The limit of 72 holds whatever slot count the page reports; -1 means that no slot is free.
int FirstEmptyInvenSlot(int page) {
    const int slots = GetInvenSlotCount(page);
    for (int s = 0; s < slots && s < 72; ++s)
        if (Rec(page, s).nItemID == 0) return s;
    return -1;
}

bool StorageMarked(int32_t id) {
    if (!In(id, 6800000, 6999998)) return false;
    const int mark = GetStorageMark(id);
    return mark == 1 || mark == 2;
}

// Only sends the request: the local inventory and storage records stay as they are. Source page
// and slot come first, then storage tab and slot.
void SendDeposit(int page, int slot, int tab, int target) {
    PKT_CS_172 r;
    r.Init();
    r.Set<int16_t>(12, static_cast<int16_t>(page));
    r.Set<int16_t>(14, static_cast<int16_t>(slot));
    r.Set<int16_t>(16, static_cast<int16_t>(tab));
    r.Set<int16_t>(18, static_cast<int16_t>(target));
    r.Set<int32_t>(20, 1);
    g_FieldServer.Send(r.Data(), PKT_CS_172::kSize);
}

// The target slot goes before the page here, the reverse of the page and slot order in
// SendDeposit. A page of -1 is a legal argument and stays -1 in the 16-bit field.
void SendWithdrawal(int tab, int slot, int target, int page) {
    PKT_CS_173 r;
    r.Init();
    r.Set<int16_t>(12, static_cast<int16_t>(tab));
    r.Set<int16_t>(14, static_cast<int16_t>(slot));
    r.Set<int16_t>(16, static_cast<int16_t>(target));
    r.Set<int16_t>(18, static_cast<int16_t>(page));
    r.Set<int32_t>(20, 1);
    g_FieldServer.Send(r.Data(), PKT_CS_173::kSize);
}

// Both tab bytes get the same value, so a move can't leave its tab.
void SendStorageMove(int tab, int from, int to, int count) {
    PKT_CS_176 r;
    r.Init();
    r.Set<uint8_t>(12, static_cast<uint8_t>(tab));
    r.Set<uint8_t>(13, static_cast<uint8_t>(from));
    r.Set<uint8_t>(14, static_cast<uint8_t>(tab));
    r.Set<uint8_t>(15, static_cast<uint8_t>(to));
    r.Set<int32_t>(16, count);
    g_FieldServer.Send(r.Data(), PKT_CS_176::kSize);
}

// The refusal of a counted item in a transfer, 0 when it passes.
int CountedRefusal(int32_t id, bool checkStateFlag, const _ITEM_INFO& rec) {
    // The class's own 1074434 is not final: it is decided again by the next test. A class answer
    // of 1074434 for a storable stack whose state flag is 0 therefore passes with 0, while any
    // other nonzero answer is returned at once. Deposits check the state flag, withdrawals by
    // right click don't.
    const int own = GetCountedClassRefusal(id);
    if (own && own != 1074434) return own;
    if (NotStorableStack(id) || (checkStateFlag && ItemStateFlag(rec) == 1)) return 1074434;
    return 0;
}

// The common refusals of an inventory item going into the storage; 0 when it passes.
int DepositRefusal(int32_t id, const _ITEM_INFO& rec) {
    // The order picks the notice: an item that is both not storable and locked reports 1016011.
    if (NotStorable(id)) return 1016011;
    if (ItemLockState(rec) > 0) return 1075006;
    if (NoTransfer(id)) return 1074434;
    return 0;
}

// A whole item put into the storage at target (or the first empty slot for -1). True when the
// click ends with true.
bool DepositWhole(ItemRef& ref, int cell, int tab, int target) {
    if (IsItemRegisteredInOpenDialog(cell, -1, 0)) return true;
    // The lock check takes no argument, so the item sits in g_HeldItem for the length of the call.
    // The previous value must come back before any return, as on a right click ref is g_ChosenItem
    // and the hand may hold something else.
    const ItemRef held = g_HeldItem;
    g_HeldItem = ref;
    const LockResult lock = CheckStorageDepositLocks();
    g_HeldItem = held;
    if (lock == LockResult::Refused) {
        Line(1016067, 255, 50, 50, 1600);
        ref.Reset();
        return true;
    }
    // Must come before the slot is chosen: a drop brings its own target, so without this test tab
    // 255 would go out in the request.
    if (tab == 255) {
        ref.Reset();
        Line(1016013, 255, 50, 50, 1600);
        inven::Sound(400);
        return false;
    }
    // From here on a refusal leaves ref set, so the item stays chosen or held; the refusals for
    // locks and for a missing tab clear it.
    if (StorageMarked(ref.nItemID)) {
        Line(1034022, 255, 0, 0, 1600);
        return false;
    }
    // A right click passes -1 and gets the lowest empty slot: with slots 0-2 filled it is 3. A
    // drop keeps the cell it was made on.
    const int slot = target >= 0 ? target : FirstEmptyStorageSlot(tab);
    if (slot < 0) {
        inven::Notice(1016034);
        return false;
    }
    SendDeposit(ref.nPage, ref.nSlot, tab, slot);
    ref.Reset();
    return false;
}

bool OwnStallHolds(int page, int cell) {
    return inven::Visible(15000) && IsOwnStallOpen() && g_MyInfoState.IsShopSourceCell(page, cell);
}

}  // namespace

int ActiveStorageTab() {
    CGUIDialog* d = FindGameDialog(kStorage);
    for (int i = 0; i < 4 && d; ++i)
        if (CGUIRadioButton* r = d->GetRadioButton(24001 + i); r && r->m_bChecked) return i;
    return 255;
}

void OpenCountDialog(int promptId, int action, int count, int cell) {
    _ITEM_INFO rec;
    rec.nItemID = 1;
    rec.sCount = static_cast<int16_t>(count < 0 ? 0 : count);
    CGUIDialog* d = OpenQuantityBox(rec, action, promptId);
    if (!d) return;
    // The trade offer's count starts empty.
    if (CGUIIMEEditBox* edit = d->GetIMEEditBox(33002); edit && count < 0) {
        edit->m_Buffer.Clear();
        edit->SetText(u"");
    }
    d->m_bFocus = true;
    d->UpdateRects();
    // Written only once the box is open, so a failed opening keeps the earlier target. The trade
    // flag is cleared on each opening; a caller that wants it set must do so after this call.
    g_nCountTarget = cell;
    g_bCountForTrade = 0;
}

bool DepositByRightClick(CGUIInvenListBox& grid, bool& goOn) {
    goOn = false;
    // Grid tabs count from 0 and inventory pages from 1, so grid tab 0 is page 1.
    const int t = grid.GetTabIndex() + 1;
    const int cell = grid.m_nSelected;
    if (cell >= 0 && t >= 1 && t <= 5) {
        if (t >= 2 && inven::Visible(800000) && IsWindowModeOpen(500057)) {
            inven::Notice(1074431);
        } else if (g_MyInfoState.GetTradeState() > 0 && g_MyInfoState.IsTradeOffered(t, cell)) {
            MyStage::AddTradeNotice(1042014);
            inven::Sound(400);
        } else if (OwnStallHolds(t, cell)) {
            inven::Sound(400);
        } else if (inven::Visible(24321)) {
            Line(1131010, 255, 0, 0, 1000);
        } else if (t == 3 && inven::Visible(50301)) {
            Line(1074128, 255, 0, 0, 1000);
        } else if (t == 3 && inven::Visible(24301)) {
            Line(1074432, 255, 0, 0, 1000);
        } else if (t == 4 && inven::Visible(71490)) {
            Line(1010194, 255, 50, 50, 1000);
            g_ChosenItem.Reset();
            return false;
        } else if (!(t == 5 && cell == g_MyInfoState.m_nSummonedPetCell)) {
            // An empty cell is stored with id 0. If the storage tab isn't locked, the test below
            // then ends with goOn set and the ordinary right click follows.
            g_ChosenItem.Set(Rec(t, cell).nItemID, static_cast<uint8_t>(t), static_cast<uint8_t>(cell));
        }
    }
    if (IsItemRegisteredInOpenDialog(cell, -1, 0)) return true;
    if (g_ChosenItem.nItemID > 0) inven::Sound(403);
    const int tab = ActiveStorageTab();
    if (TabLocked(tab)) {
        if (g_ChosenItem.nItemID > 0) inven::Notice(1017001);
        return false;
    }
    // A copy, because DepositWhole gets g_ChosenItem by reference and may reset it while the page
    // and slot are still needed here.
    const ItemRef chosen = g_ChosenItem;
    if (chosen.nItemID <= 0 || chosen.nPage < 1 || chosen.nPage > 5) {
        goOn = true;
        return false;
    }
    // With the count dialog already open a new deposit is not started, as OpenCountDialog would
    // replace the cell in g_nCountTarget.
    if (inven::Visible(33000)) return true;
    const int32_t id = chosen.nItemID;
    const _ITEM_INFO rec = Rec(chosen.nPage, chosen.nSlot);
    int refusal = DepositRefusal(id, rec);
    if (!refusal && id == 8864002) refusal = 1074434;
    if (refusal) {
        inven::Notice(refusal);
        g_ChosenItem.Reset();
        return false;
    }
    if (!IsCountedClass(id)) {
        // Unlike the refusals above, this one shows its notice and still lets the ordinary right
        // click follow.
        if (id == 8210011) {
            inven::Notice(1074248);
            g_ChosenItem.Reset();
            goOn = true;
            return false;
        }
        return DepositWhole(g_ChosenItem, chosen.nSlot, tab, -1);
    }
    if (const int counted = CountedRefusal(id, true, rec)) {
        inven::Notice(counted);
        g_ChosenItem.Reset();
        return true;
    }
    // Asked before the dialog opens, so that no count is typed for a tab without an empty slot.
    // Tab 255 gives the same notice, as it has no records.
    if (FirstEmptyStorageSlot(tab) < 0) {
        inven::Notice(1016034);
        return false;
    }
    // Page 1 items start the count at 0, the other pages at the full stack: a stack of 30 on page
    // 3 offers 30.
    OpenCountDialog(1016010, 6, chosen.nPage == 1 ? 0 : ItemCount(rec), cell);
    return false;
}

namespace {

// The notice of a full inventory page.
int FullPageText(int page) {
    switch (page) {
    case 1: return 110024;
    case 2: return 110025;
    case 3: return 110022;
    case 4: return 110026;
    case 5: return 110023;
    default: return 110021;
    }
}

bool CurrentDialogIs(int id) {
    const CGUIDialog* top = g_GUIManager.Topmost();
    return top && top->m_nID == id;
}

int ActiveInvenTab() {
    CGUIInvenListBox* inv = FindInvenGrid(11000);
    return inv ? inv->GetTabIndex() + 1 : -1;
}

// The right-click part on grid 24005. True when the click ends there (result in `result`).
bool WithdrawByRightClick(int tab, int cell, bool& result) {
    // No path changes result again, so a press that ends here returns false. Returning false
    // instead hands the click on to the held-item part of StorageGridPress.
    result = false;
    if (g_ChosenItem.nItemID == 8864002) {
        inven::Notice(1074434);
        g_ChosenItem.Reset();
        return true;
    }
    g_nCountTarget = cell;
    const _ITEM_INFO* rec = StorageRecord(tab, cell);
    const int32_t id = rec ? rec->nItemID : 0;
    const int page = Tab(id, 1);
    // The chosen reference mixes both grids: the page is the inventory page the item belongs to,
    // the slot is its storage cell. An item of page 2 in storage cell 7 becomes page 2, slot 7.
    // Both fields are bytes, so a -1 is written as 255.
    g_ChosenItem.Set(id, static_cast<uint8_t>(page < 0 ? 255 : page), static_cast<uint8_t>(cell < 0 ? 255 : cell));
    if (TabLocked(tab)) {
        if (id >= 1) inven::Notice(1017001);
        return true;
    }
    if (id <= 0) return false;
    if (!IsCountedClass(id)) {
        if (tab == 255) {
            g_ChosenItem.Reset();
            Line(1016060, 255, 50, 50, 1600);
            inven::Sound(400);
            return false;
        }
        // Keeps Rec and the tab ids 11001-11005 within the five inventory pages.
        if (page < 1 || page > 5) {
            g_Log.Write("storage item %d has no inventory page", id);
            g_ChosenItem.Reset();
            return true;
        }
        const int target = FirstEmptyInvenSlot(page);
        // The full page is brought to the front along with its notice, and nothing is sent.
        if (target < 0) {
            inven::Notice(FullPageText(page));
            SelectInventoryTab(11000 + page);
            return false;
        }
        // The target slot lies on the item's own page, while the last value is the inventory page
        // now shown, or -1 if the storage window isn't topmost. It has to be read before
        // SelectInventoryTab below changes the shown page.
        SendWithdrawal(tab, cell, target, CurrentDialogIs(kStorage) ? ActiveInvenTab() : -1);
        inven::Sound(404);
        g_ChosenItem.Reset();
        SelectInventoryTab(11000 + page);
        return false;
    }
    if (const int refusal = CountedRefusal(id, false, *rec)) {
        inven::Notice(refusal);
        g_ChosenItem.Reset();
        return false;
    }
    OpenCountDialog(1016063, 7, ItemCount(*rec), cell);
    return false;
}

// An inventory item held, dropped onto storage cell.
bool DropIntoStorage(int tab, int cell) {
    if (inven::Visible(33000)) return true;
    const ItemRef held = g_HeldItem;
    const _ITEM_INFO rec = Rec(held.nPage, held.nSlot);
    if (const int refusal = DepositRefusal(held.nItemID, rec)) {
        inven::Notice(refusal);
        g_HeldItem.Reset();
        return true;
    }
    if (!IsCountedClass(held.nItemID)) {
        // The notice runs first and the comma then yields false; the item stays in the hand.
        if (held.nItemID == 8210011) return inven::Notice(1074248), false;
        if (tab != 255 && cell >= 0 && StorageRecord(tab, cell) == nullptr) return false;
        // DepositWhole swaps g_HeldItem itself, so it works on a copy that is written back
        // afterwards: empty after a sent request, still held after a full tab. A cell of -1 goes
        // through as the request for the first empty slot.
        ItemRef ref = held;
        const bool r = DepositWhole(ref, held.nSlot, tab, cell);
        g_HeldItem = ref;
        return r;
    }
    if (const int refusal = CountedRefusal(held.nItemID, true, rec)) {
        inven::Notice(refusal);
        g_HeldItem.Reset();
        return true;
    }
    OpenCountDialog(1016010, 6, held.nPage >= 2 && held.nPage <= 5 ? ItemCount(rec) : 0, cell);
    return false;
}

}  // namespace

// The page of g_HeldItem tells where the item came from: 1-5 are inventory pages, 6-9 are storage
// tabs 0-3. Inventory items end in DropIntoStorage; storage items are moved or let go here.
bool StorageGridPress(CGUIInvenListBox& grid, bool right) {
    const int tab = ActiveStorageTab();
    const int cell = grid.m_nSelected;
    // Only the upper end is refused; a negative cell passes and is handled further down.
    if (cell >= kStorageSlots) {
        g_Log.Write("storage press refused: cell %d", cell);
        return false;
    }
    if (right) {
        bool result = false;
        if (WithdrawByRightClick(tab, cell, result)) return result;
    }
    if (g_MyInfoState.GetTradeState() > 0) {
        g_HeldItem.Reset();
        return false;
    }
    const ItemRef held = g_HeldItem;
    if (held.nItemID < 1 || held.nPage > 5) {
        if ((held.nPage >= 6 && held.nPage <= 9) || cell < 0) {
            if (right) return false;
            // Moves work only within the active tab. An item taken from tab 2 carries page 8:
            // pressed on a cell with tab 2 active it is moved, with tab 1 active (page 7) it is
            // just let go.
            if (held.nPage == tab + 6 && cell >= 0) {
                const _ITEM_INFO* r = StorageRecord(tab, held.nSlot);
                SendStorageMove(tab, held.nSlot, cell, r ? ItemCount(*r) : 0);
            }
            g_HeldItem.Reset();
            return false;
        }
        if (tab == 255) {
            Line(1016060, 255, 50, 50, 1600);
            inven::Sound(400);
            return false;
        }
        const _ITEM_INFO* r = StorageRecord(tab, cell);
        // An empty cell leaves the hand as it is. The added 6 is what later presses and
        // WithdrawByDrag take off again to find the tab.
        if (r && r->nItemID > 0) g_HeldItem.Set(r->nItemID, static_cast<uint8_t>(tab + 6), static_cast<uint8_t>(cell));
        return false;
    }
    return DropIntoStorage(tab, cell);
}

bool WithdrawByDrag(CGUIInvenListBox& grid, int cell) {
    const ItemRef held = g_HeldItem;
    const int tab = held.nPage - 6;
    if (OwnStallHolds(held.nPage, cell)) {
        inven::Sound(400);
        g_HeldItem.Reset();
        return false;
    }
    // Also catches a held page outside 6-9, since its tab falls outside 0-3; the hand is then
    // cleared.
    const _ITEM_INFO* rec = StorageRecord(tab, held.nSlot);
    if (!rec) {
        g_HeldItem.Reset();
        return false;
    }
    const int invTab = GetItemClassTab(held.nItemID, InvenDropSource::Storage);
    if (invTab < 1 || invTab > 5) return false;
    // If the grid can't be switched to the item's page, nothing is sent and the item stays held.
    if (!inven::SwitchToTab(grid, invTab)) return false;
    // A drag asks for a count only on pages 3-5; counted items of pages 1 and 2 go on as whole
    // items, while a right click asks for each counted class.
    if (IsCountedClass(held.nItemID) && invTab >= 3) {
        // A pet-range stack can't be dropped on the worn pet's cell or on a filled one; the two
        // excepted ids skip this test.
        const bool pet = In(held.nItemID, 7810000, 7909999) && held.nItemID != 7830031 && held.nItemID != 7849011;
        if (invTab == 5 && pet && (cell == g_MyInfoState.m_nWornPetCell || Rec(5, cell).nItemID > 0))
            return inven::Notice(1074328), false;
        OpenCountDialog(1016063, 7, ItemCount(*rec), cell);
        return false;
    }
    if (ActiveStorageTab() == 255) {
        g_HeldItem.Reset();
        Line(1016060, 255, 50, 50, 1600);
        inven::Sound(400);
        return false;
    }
    // The page is sent only when the inventory window is topmost, where the right click wants the
    // storage window there. It is read after SwitchToTab, so it is the page the grid shows now.
    SendWithdrawal(tab, held.nSlot, cell, CurrentDialogIs(11000) ? ActiveInvenTab() : -1);
    inven::Sound(404);
    g_HeldItem.Reset();
    return false;
}
