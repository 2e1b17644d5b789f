/*
 * Carries out a left click on the feature dialogs' slots, with FeatureSlotDrop choosing the
 * handler by slot id. A handler runs its refusals in order, the first match ending the click, and
 * then places the held item, sends a move to the server or opens the count dialog 33000. The hand,
 * g_HeldItem, is the shared input of nearly every step: Held, Show, SendMove and the count dialog
 * depend on it, so it is emptied last, and not at all while a count is being asked. Slots 18511
 * and 18670 also work the other way and let the hand pick up what they show.
 */
#include "ui/SlotMouseFeatureDrops.h"

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/GameChecks.h"
#include "ui/InvenDragDrop.h"
#include "ui/InvenItemFields.h"
#include "ui/InventoryHooks.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseState.h"
#include "ui/SideWindowItems.h"
#include "data/ItemServiceRecords.h"

int16_t g_nDialog15302Amount = 0;
uint8_t g_bPetSlotMovePending = 0;

namespace feature_drop {

using itemuse::Box;

// Marks a hand without a page or slot. PickUp stops at 254 so that a real place never takes this
// value.
constexpr uint8_t kNone = 0xFF;

bool HandHolds() { return g_HeldItem.nItemID > 0 && g_HeldItem.nPage != kNone && g_HeldItem.nSlot != kNone; }
_ITEM_INFO Held() { return itemuse::Rec(g_HeldItem.nPage, g_HeldItem.nSlot); }
void Empty() { g_HeldItem.Reset(); }
// Unlike Empty, this leaves the hand at page 0, slot 0. HandHolds still reports nothing held,
// because the id is not above 0.
void Zero() { g_HeldItem.Set(0, 0, 0); }
void Show(CGUISlot& s) { s.SetSlot(g_HeldItem.nItemID, g_HeldItem.nPage, g_HeldItem.nSlot); }
void Notice(int text, int r, int g, int b, int life) { itemuse::Line(text, r, g, b, life); }

bool Shown(int dialogId) {
    const CGUIDialog* d = FindGameDialog(dialogId);
    return d && d->IsVisible();
}

// The source of the move is the hand's page and slot, so callers empty the hand after this call.
void SendMove(int dstPage, int dstSlot) {
    g_FieldServer.SendReq108(MakeItemMoveRequest(g_HeldItem.nPage, g_HeldItem.nSlot, dstPage, dstSlot).Data());
}

// The count dialog 33000 for a counted placement: the kind its OK button completes, the prompt
// and the count the edit box starts with. The held item stays until the dialog answers.
CGUIDialog* OpenCount(int kind, int prompt, int count) {
    _ITEM_INFO rec;
    rec.nItemID = 1;
    // The count is narrowed to 16 bits here, before the box reads it.
    rec.sCount = static_cast<int16_t>(count);
    CGUIDialog* d = OpenQuantityBox(rec, kind, prompt);
    if (!d) return nullptr;
    d->m_bFocus = true;
    d->UpdateRects();
    return d;
}

void ParcelItem(CGUISlot& s) {
    // While the count dialog is open the held item belongs to its pending question, so a second
    // press is ignored.
    if (!HandHolds() || Shown(33000)) return;
    const int32_t id = g_HeldItem.nItemID;
    const int page = g_HeldItem.nPage, slot = g_HeldItem.nSlot;
    const _ITEM_INFO r = Held();
    const int c = g_ItemManager.GetClassValueKind(id);
    // The one way a class 2 item gets in: an id in these two ranges whose record has ItemNoMove
    // set. Item 9510005 with it set passes the next class test, and without it the item is
    // refused.
    const bool f = c == 2 && (itemuse::In(id, 9510000, 9609999) || itemuse::In(id, 8610000, 8689999)) && ItemNoMove(r);
    if (itemuse::NoTransfer(id)) return Box(1074262);
    if (c == 2 && !f) return Box(1130033);
    if (itemuse::NotRenamable(id)) return Box(1073058);
    if (itemuse::NotStorable(id)) return Box(1045017);
    if (ItemStateFlag(r) == 1) return Box(1130095);
    // The only refusal here that also empties the hand; after the others the player still holds
    // the item.
    if (ItemLockState(r) > 0) return Box(1075006), Empty();
    // An item that is not tradable passes when its record has ItemNoMove set; 8990078 is refused
    // either way.
    if (id == 8990078 || (!ItemNoMove(r) && !g_ItemManager.IsTradable(id))) return Box(1074331);
    if (page == 0) return Box(1073084);
    if (page > 5) return Box(1016077);
    // Pages 1 to 5 are left at this point. Pages 1 and 2 and the two listed ids go in at once with
    // an amount of 1, while the rest ask for a count.
    if (page == 1 || page == 2 || id == 7830031 || id == 7849011) {
        const bool fixedFee = ItemStateFlag(r) == 2 || c == 1 || (c == 2 && f);
        g_MyStage.ShowOperationFee(page, slot, fixedFee, 1);
        g_nDialog15302Amount = 1;
        Show(s);
        return Empty();
    }
    OpenCount(11, 1045018, ItemCount(r));
}

void ParcelPet(CGUISlot& s) {
    if (g_HeldItem.nItemID <= 0) return;
    const int32_t id = g_HeldItem.nItemID;
    const _ITEM_INFO r = Held();
    if (g_HeldItem.nPage == 0) return Box(1073084), Empty();
    if (ItemLockState(r) > 0) return Box(1075006), Empty();
    if (itemuse::NoTransfer(id)) return Box(1074262), Empty();
    if (ItemStateFlag(r) == 1) return Box(1130095), Empty();
    if (!itemuse::In(id, 9210000, 9299999)) return Box(1074331), Empty();
    // Lies inside the range accepted above, so it needs its own refusal, and this one keeps the
    // item in the hand.
    if (itemuse::In(id, 9220011, 9229999)) return Box(1074331);
    // A pet of another class kind is not shown, yet the hand is emptied without a message.
    if (g_ItemManager.GetClassValueKind(id) == 1) Show(s);
    Empty();
}

// A pick-up from a slot: the hand refers to the slot's source, when it has one.
void PickUp(int32_t id, const CGUISlot& s) {
    // The hand stores page and slot in one byte each. A negative source means the slot has none,
    // and 255 would read as kNone.
    if (s.m_nSourcePage < 0 || s.m_nSourcePage > 254 || s.m_nSourceIndex < 0 || s.m_nSourceIndex > 254) return;
    g_HeldItem.Set(id, static_cast<uint8_t>(s.m_nSourcePage), static_cast<uint8_t>(s.m_nSourceIndex));
}

void PetItem(CGUISlot& s) {
    const int32_t id = g_HeldItem.nItemID;
    if (g_HeldItem.nPage == 5 && itemuse::In(id, 9220011, 9229999)) {
        if (ItemNoMove(Held())) return Notice(1073012, 255, 100, 100, 1000), Zero();
        // The item stays in the hand here and in the riding case, so the player can try again.
        if (!CanEquipPetItem(id)) return;
        if (g_MyStage.IsRidingPet()) return Notice(1113078, 255, 255, 255, 1000);
        SendMove(88, 0);
        g_bPetSlotMovePending = 1;
        return Zero();
    }
    // With an empty hand the click picks up instead. The id is taken from the page 5 record rather
    // than the slot's shown id, so the index has to lie within 0-71 first.
    if (id <= 0 && s.m_nShownId > 0 && s.m_nSourceIndex >= 0 && s.m_nSourceIndex < 72)
        PickUp(itemuse::Rec(5, s.m_nSourceIndex).nItemID, s);
}

void ChargedItem(CGUISlot& s) {
    if (g_HeldItem.nPage == 3) {
        if (ItemNoMove(Held())) return Notice(1073012, 255, 100, 100, 1000), Empty();
        const ItemRec8800000* data = g_ItemManager.FindItem8800000(g_HeldItem.nItemID);
        // A page 3 item of another kind is neither moved nor dropped from the hand.
        if (data && data->d1 == 59) {
            SendMove(12, 0);
            Empty();
        }
        return;
    }
    if (s.m_nShownId > 0) PickUp(s.m_nShownId, s);
}

void StorageItem(CGUISlot& s) {
    const int32_t id = g_HeldItem.nItemID;
    const int page = g_HeldItem.nPage;
    // Worn items (page 0) and pages 6 to 10 are let go without a message, unlike the two refusals
    // that follow.
    if (id <= 0 || page == 0 || itemuse::In(page, 6, 10)) return Empty();
    if (itemuse::NoTransfer(id)) return itemuse::RedNotice(1074262), Empty();
    if (itemuse::NotRenamable(id)) return itemuse::RedNotice(1073058), Empty();
    Show(s);
    Empty();
}

void Ticket(CGUISlot& s) {
    const int32_t id = g_HeldItem.nItemID;
    if (id <= 0) return;
    if (g_ItemManager.GetInvenTab(id, g_HeldItem.nPage) == 4 && id == 8980118) s.SetSlot(8980118, g_HeldItem.nPage, g_HeldItem.nSlot);
    else Notice(1074251, 255, 0, 0, 1600);
    Empty();
}

bool StorageMarked(int32_t id) {
    if (!itemuse::In(id, 6800000, 6999998)) return false;
    const int mark = GetStorageMark(id);
    return mark == 1 || mark == 2;
}

void ExchangeItem(CGUISlot& s) {
    const int32_t id = g_HeldItem.nItemID;
    if (id <= 0) return;
    const int page = g_HeldItem.nPage;
    const _ITEM_INFO r = Held();
    if (page == 0) return Box(1074273), Empty();
    if (ItemStateFlag(r) == 1 || itemuse::In(id, 8843801, 8843804) || itemuse::In(id, 8843901, 8843904) ||
        (!g_ItemManager.IsTradable(id) && !ItemNoMove(r)) || itemuse::NoTransfer(id))
        return Box(1074145), Empty();
    if (ItemLockState(r) > 0) return Box(1075007), Empty();
    if (StorageMarked(id)) return Box(1034022), Empty();
    // Off pages 1 to 5 the count is 0, so the item is neither placed nor asked about and stays in
    // the hand.
    const int count = itemuse::In(page, 1, 5) ? ItemCount(r) : 0;
    if (count == 1) {
        s.SetSlotWithCount(id, page, g_HeldItem.nSlot, 1);
        return Empty();
    }
    if (count < 1) return;
    // Pages 3 and 4 offer the whole stack as the starting count, the others offer 1. A stack of 40
    // on page 3 starts at 40, on page 5 at 1.
    CGUIDialog* d = OpenCount(14, 1074308, page == 3 || page == 4 ? count : 1);
    if (!d) return;
    if (CGUIIMEEditBox* edit = d->GetIMEEditBox(33002)) {
        edit->m_nByteLimit = 11;
        edit->m_nWidthLimit = 88;
    }
    // The slot's position is relative to its dialog. A dialog at x 200 with a slot at 40 puts the
    // count box at 340.
    const int x = (s.m_pDialog ? s.m_pDialog->m_x : 0) + s.m_x, y = (s.m_pDialog ? s.m_pDialog->m_y : 0) + s.m_y;
    d->SetLocation(x + 100, y);
    d->UpdateRects();
    g_bCountForTrade = 0;
}

void LookItem(CGUISlot& s) {
    const int32_t id = g_HeldItem.nItemID;
    if (id <= 0 || g_ItemManager.GetInvenTab(id, g_HeldItem.nPage) != 1) return;
    const _ITEM_INFO r = Held();
    _ITEM_INFO listed;
    if (g_ItemManager.GetClassValueKind(id) > 0 || ItemStateFlag(r) > 0 ||
        ItemStateFlag(*g_MyInfoState.FindShopItem(&listed, id)) > 0)
        return Empty();
    const int32_t group = g_ItemManager.GetGroupId(id);
    if (group == 0) return Box(1074331), Empty();
    Show(s);
    if (s.m_pDialog)
        if (CGUIStatic* text = s.m_pDialog->GetStatic(70934)) text->SetText(GetStringText(1074608));
    Empty();
    if (s.m_nShownId <= 0) return;
    // The hand is already empty, so the record is found through the source the slot has stored.
    const int32_t base = itemuse::Rec(s.m_nSourcePage, s.m_nSourceIndex).LookID();
    sidewin::RebuildSimilarList(s.m_pDialog, id, base, group);
}

}  // namespace feature_drop

// True means the slot belongs here, even when its handler refused the item.
bool FeatureSlotDrop(CGUISlot& s) {
    using namespace feature_drop;
    switch (s.m_nID) {
    case 15305: ParcelItem(s); return true;
    case 15331: ParcelPet(s); return true;
    case 18511: PetItem(s); return true;
    case 18670: ChargedItem(s); return true;
    case 24309: StorageItem(s); return true;
    case 70661: Ticket(s); return true;
    case 70721: ExchangeItem(s); return true;
    case 70933: LookItem(s); return true;
    default: return false;
    }
}
