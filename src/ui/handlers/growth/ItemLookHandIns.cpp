/*
 * Builds the requests that hand inventory items to the server, and fills the appearance window's
 * table with skins. Each sender checks the local inventory first, then writes its values at fixed
 * byte offsets of a packet and sends it; the inventory itself is not changed here. Inventory pages
 * are numbered from 1, and slot loops run up to UsableSlots, which keeps them inside the stored
 * array. The skins pass through the same clear, add and spread steps as the eye choices.
 */
#include "ui/handlers/growth/ItemLookHandIns.h"

#include <cstring>

#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "data/ItemRecords.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/PlayerRecordFields.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/ItemUseTrade.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/items/ItemProcess.h"
#include "ui/handlers/growth/AppearanceWindow.h"

namespace {

constexpr int kOfferList = 70001, kPanelSlot = 800001;
constexpr int32_t kPanelOfferA = 8849041, kPanelOfferB = 8849042;
constexpr int kPanelWait = 9999;
constexpr int kItemLookHandInsLookWindow = 70928, kLookSlot = 70933, kLookGrid = 70931;
constexpr int32_t kLookTicket = 8844118;
constexpr int kTicketPage = 3;
constexpr int kItemLookHandInsNameBytes = 20;

// Page 3 is row 2 of the array. Nothing is checked here, so callers must have verified the page
// and slot.
const _ITEM_INFO& SlotOf(int page, int slot) { return g_MyInfoState.m_aInven[page - 1][slot]; }

int UsableSlots(int page) {
    // A negative count becomes 0 and one above the array's size is cut to it, so a loop or bound
    // based on the result cannot run past the array.
    const int n = GetInvenSlotCount(page);
    return n < 0 ? 0 : n > MyInfoState::kInvenSlots ? MyInfoState::kInvenSlots : n;
}

// The panel waits for the server: busy, its counter from 0 and its wait value, its three
// buttons hidden.
void PanelAwaitsAnswer() {
    BeginCommonItemProcess(kPanelWait);
    for (int id = 800014; id <= 800016; ++id)
        if (CGUIButton* b = g_Dialog800000.GetButton(id)) b->SetVisible(false);
}

bool SendPanelPurchase(const SColItem& entry, const CGUISlot& slot) {
    const int page = slot.m_nSourcePage, index = slot.m_nSourceIndex;
    // The page is tested first because the slot count and the lookup below both depend on it.
    if (page < 1 || page > MyInfoState::kInvenPages || index < 0 || index >= UsableSlots(page)) return false;
    if (SlotOf(page, index).nItemID != slot.m_nShownId) return false;  // moved since it was put in
    PKT_907 r;
    r.Init();
    // The two panel offers are sent as 1 and 2, any other entry as 0.
    r.Set<int32_t>(12, entry.nID == kPanelOfferA ? 1 : entry.nID == kPanelOfferB ? 2 : 0);
    // Zeroed beforehand, so a name shorter than 20 bytes is followed by zeros in the packet.
    char name[kItemLookHandInsNameBytes] = {};
    WideToAnsi(name, entry.szText, g_nCodePage, kItemLookHandInsNameBytes);
    std::memcpy(r.Data() + 16, name, kItemLookHandInsNameBytes);
    // The name fills bytes 16 to 35; the 12 bytes between it and the page are sent as zero.
    std::memset(r.Data() + 36, 0, 12);
    r.Set<uint8_t>(48, static_cast<uint8_t>(page));
    r.Set<uint8_t>(49, static_cast<uint8_t>(index));
    r.Set<int32_t>(52, slot.m_nShownId);
    g_FieldServer.Send(r.Data(), PKT_907::kSize);
    return true;
}

}  // namespace

void BuyItemForPanel() {
    CGUIDialog* d = nullptr;
    for (CGUIDialog* w : {&g_Dialog70000, &g_Dialog70000b, &g_Dialog70000c})
        if (w->IsVisible() && w->GetControl(kOfferList, GUI_CONTROL_LISTBOX_SCOL)) d = w;
    auto* list = d ? static_cast<CGUIListBoxSCol*>(d->GetControl(kOfferList, GUI_CONTROL_LISTBOX_SCOL)) : nullptr;
    const CGUISlot* slot = g_Dialog800000.GetSlot(kPanelSlot);
    if (!list || !slot) return;
    for (int i = 0; i < list->GetSize(); ++i) {
        const SColItem* entry = list->GetItem(i);
        if (!entry || entry->nID <= 0) continue;
        // The panel starts waiting only after a purchase was really sent; a slot that fails the
        // checks leaves its buttons in place.
        if (SendPanelPurchase(*entry, *slot)) PanelAwaitsAnswer();
    }
}

void ApplyLookChange() {
    CGUIDialog* d = FindGameDialog(kItemLookHandInsLookWindow);
    if (!d || !d->IsVisible()) return;
    const CGUISlot* slot = d->GetSlot(kLookSlot);
    if (!slot || slot->m_nShownId <= 0) return RefuseBox(210001);
    const CGUIInvenListBox* grid = d->GetInvenListBox(kLookGrid);
    const int picked = grid ? grid->m_nSelected : -1;
    if (picked < 0) return RefuseBox(1074608);
    int ticket = -1;
    // Stops at the first slot with a ticket in it; ticket stays -1 when the page has none, and 0
    // is a valid slot.
    for (int s = 0; s < UsableSlots(kTicketPage) && ticket < 0; ++s)
        if (SlotOf(kTicketPage, s).nItemID == kLookTicket && SlotOf(kTicketPage, s).sCount > 0) ticket = s;
    if (ticket < 0) return RefuseBox(1074611);
    // The look values are the grid's, position by position; a position past them has none.
    const int32_t look = picked < g_nPreviewGridCount && picked < 64 ? g_anPreviewGridIds[picked] : -1;
    if (look < 0) return RefuseBox(210001);
    PKT_921 r;
    r.Init();
    // The ticket's slot is sent without a page, because the search covered just one page.
    r.Set<uint8_t>(12, static_cast<uint8_t>(ticket));
    r.Set<uint8_t>(13, static_cast<uint8_t>(slot->m_nSourceIndex & 0xFF));
    r.Set<int32_t>(16, slot->m_nShownId);
    r.Set<int32_t>(20, look);
    g_FieldServer.Send(r.Data(), PKT_921::kSize);
}

void ShowSkinChoices() {
    CGUIDialog* d = FindGameDialog(kAppearanceWindow);
    if (!d) return;
    ClearAppearanceChoices();
    SelectAppearanceRadio(*d, kSkinRadio);
    // The old selection pointed into the choices that were just cleared.
    if (CGUIInvenListBox* grid = d->GetInvenListBox(kChoiceGrid)) grid->m_nSelected = -1;
    for (int id : {71607, 71608})
        if (CGUIStatic* s = d->GetStatic(id)) s->SetText(u"");
    // Without a player object this is 0, which matches no id in the loop, so no skin is left out
    // as already worn.
    const int32_t skin = g_pMyPlayer ? g_pMyPlayer->m_anWorn[PlayerRecordFields::kWornBody] : 0;
    for (int32_t id = 9000001; id <= 9000099; ++id) {
        const ItemRec9010000* rec = g_ItemManager.FindItem9000001(id);
        // Ids in the range without a record are passed over and do not end the loop.
        if (!rec || !FitsAppearanceChoice(*rec) || id == skin) continue;
        if (!AddAppearanceChoice(id, *rec)) break;
    }
    SpreadAppearanceChoices(*d);
}

void ExchangeEventItems(int page, int32_t itemId, int count, int value) {
    // Checked before any slot is read, because the page becomes an array index.
    if (page < 1 || page > MyInfoState::kInvenPages) return;
    int held = 0, first = -1;
    for (int s = 0; s < UsableSlots(page); ++s) {
        const _ITEM_INFO& slot = SlotOf(page, s);
        if (slot.nItemID != itemId) continue;
        // Read as unsigned, so a stack above 32767 adds its full size and not a negative number.
        held += static_cast<uint16_t>(slot.sCount);
        if (first < 0) first = s;
    }
    // The total over all slots decides, while the request names the first slot alone: 3 pieces in
    // slot 2 and 4 in slot 7 meet a count of 7 and send slot 2.
    if (held < count) return RefuseBox(1080101);
    PKT_216 r;
    r.Init();
    // Has to come before the fields are set, as it would wipe them afterwards.
    r.ClearBody();
    r.Set<uint16_t>(12, static_cast<uint16_t>(value));
    r.Set<uint8_t>(14, static_cast<uint8_t>(page));
    r.Set<uint8_t>(19, static_cast<uint8_t>(first));
    r.Set<int32_t>(24, count);
    g_FieldServer.Send(r.Data(), PKT_216::kSize);
}
