// The trade offer grid and the viewer grids: an item held onto the own offer is offered to
// the trade partner; the viewers name and choose their entries.
#include "ui/ItemUseTrade.h"

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "ui/InvenGridCommon.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseState.h"
#include "ui/ItemUseStorage.h"
#include "ui/RegistrationLocks.h"
#include "ui/events/features/EventWindows.h"
#include "ui/handlers/growth/AppearanceWindow.h"
#include "data/ItemServiceRecords.h"

using namespace itemuse;

int g_an70564Entries[80] = {};
int g_anPreviewGridIds[64] = {};
int g_nPreviewGridCount = 0;
_ITEM_INFO g_a71605List[72];
int g_n71605Count = 0;

namespace {

// Decides which offers ask for a count first. The ids 7830031 and 7849011 are cut out of their
// range and are offered whole.
bool StackClass(int32_t id) {
    return In(id, 8800001, 8909998) || In(id, 8910001, 8999998) ||
           (In(id, 7810001, 7909998) && id != 7830031 && id != 7849011) || In(id, 1100001, 1199998) ||
           In(id, 1200001, 1299998);
}

void Refuse() {
    inven::Sound(400);
    g_HeldItem.Reset();
}

// Used for whole items only; stacks go through the count dialog instead.
void SendOffer(int page, int slot) {
    PKT_CS_153 r;
    r.Init();
    r.Set<int16_t>(12, static_cast<int16_t>(page));
    r.Set<int16_t>(14, static_cast<int16_t>(slot));
    r.Set<int32_t>(16, 1);
    g_FieldServer.Send(r.Data(), PKT_CS_153::kSize);
}

}  // namespace

// The checks run in a fixed order and the first that fits gives the message. Most refusals empty
// the hand; a marked item stays held.
bool TradeOfferGridPress(CGUIInvenListBox& grid) {
    const ItemRef held = g_HeldItem;
    if (held.nItemID < 0 || held.nPage == 255) return false;
    if (held.nPage == 0) {
        if (held.nItemID >= 1) MyStage::AddTradeNotice(1074273);
        return Refuse(), false;
    }
    // Pages 6-9 are storage items, which have to be withdrawn before they can be offered.
    if (held.nPage > 5) return Refuse(), false;
    const _ITEM_INFO rec = Rec(held.nPage, held.nSlot);
    const int32_t id = held.nItemID;
    if (ItemStateFlag(rec) == 1) return Line(1130093, 255, 50, 50, 1600), Refuse(), false;
    if (In(id, 8843801, 8843804) || In(id, 8843901, 8843904)) return Line(1074433, 255, 50, 50, 1600), Refuse(), false;
    // NoTransfer refuses in any case. Otherwise one of the other two is enough: an item that isn't
    // tradable still passes when ItemNoMove holds for its record.
    if (NoTransfer(id) || !(g_ItemManager.IsTradable(id) || ItemNoMove(rec)))
        return Line(1042028, 255, 50, 50, 1600), Refuse(), false;
    if (ItemLockState(rec) >= 1) {
        inven::Notice(1075007);
        g_HeldItem.Reset();
        return false;
    }
    if (In(id, 6800000, 6999998) && (GetStorageMark(id) == 1 || GetStorageMark(id) == 2)) {
        Line(1034022, 255, 0, 0, 1600);
        inven::Sound(400);
        return false;
    }
    MyInfoState& st = g_MyInfoState;
    // From trade state 2 on no offer is added; the hand is emptied without a message.
    if (st.GetTradeState() >= 2) {
        g_HeldItem.Reset();
        return false;
    }
    // A stack for which ItemNoMove holds skips the dialog and is offered whole by the loop below.
    if (StackClass(id) && !ItemNoMove(rec)) {
        if (IsItemRegisteredInOpenDialog(grid.m_nSelected, -1, 0)) return true;
        OpenCountDialog(1110003, 3, -1, grid.m_nSelected);
        g_bCountForTrade = ItemNoMove(rec) ? 1 : 0;
        return false;
    }
    // An entry is free only when page and slot are both negative. With entries 0 and 1 taken, the
    // offer goes to entry 2, and that index is kept in m_byField152. The entry is filled before
    // the request leaves, so it is already in place for the next press.
    for (int i = 0; i < 12; ++i) {
        REC_CELL16& e = st.m_aswSlotPairA[i];
        if (e.sPage < 0 && e.sSlot < 0) {
            e.sPage = held.nPage;
            e.sSlot = held.nSlot;
            st.m_byField152 = static_cast<uint8_t>(i);
            g_HeldItem.Reset();
            SendOffer(held.nPage, held.nSlot);
            return false;
        }
    }
    // Every entry is in use: a thirteenth offer would leave the item untracked.
    Refuse();
    return false;
}

// Takes no items: a press with something held clears the selection and the hand, while an empty
// hand changes nothing.
bool Grid70564Press(CGUIInvenListBox& grid) {
    if (g_HeldItem.nItemID == -1 || g_HeldItem.nItemID == 0) return false;
    grid.m_nSelected = -1;
    g_HeldItem.Reset();
    inven::Notice(1130055);
    return false;
}

bool Grid70564DoubleClick(CGUIInvenListBox& grid) {
    const int cell = grid.m_nSelected;
    if (cell < 0 || cell >= 80 || !g_an70564Entries[cell]) return true;
    // Kind and cell are stored before the question is asked, so that its answer finds them.
    g_ItemUseRemembered.nKind = 37703;
    g_ItemUseRemembered.nCell = cell;
    Ask(37703, 1016082);
    return true;
}

// The save loop below writes kWornItems values into anValue, so a smaller array would be overrun.
static_assert(MyStage::kWornItems <= LookChangeSaved::kValues, "the kept look holds every worn part");

bool PreviewGridPress(CGUIInvenListBox& grid) {
    const int cell = grid.m_nSelected;
    if (cell < 0) return false;
    // The count limits the press to filled entries, and the 64 keeps it inside the array whatever
    // the count says.
    if (cell >= g_nPreviewGridCount || cell >= 64) {
        grid.m_nSelected = -1;
        return false;
    }
    const int32_t id = g_anPreviewGridIds[cell];
    if (id <= 0) return false;
    CGUIDialog* d = FindGameDialog(70928);
    if (CGUIStatic* s = d ? d->GetStatic(70934) : nullptr) {
        const char16_t* name = g_ItemManager.GetName(id);
        s->SetText(name ? name : u"");
    }
    // An equipment id dresses the preview, the local player: the look it wore when the first
    // entry was shown, with the id in its part's place (the 8010000 family is worn as the
    // weapon, the 8110000 family as the dress). The window's closing dresses that look again.
    const bool weapon = g_ItemManager.FindItem(id) != nullptr;
    // An id found in neither table has its name shown but dresses nothing.
    if ((!weapon && !g_ItemManager.FindItem8110000(id)) || !g_pMyPlayer) return false;
    LookChangeSaved& saved = g_LookChangeSaved;
    // Saved once only; otherwise the second entry would save the first one's preview as the
    // player's own look.
    if (!saved.bSaved) {
        for (int i = 0; i < MyStage::kWornItems; ++i) saved.anValue[i] = g_pMyPlayer->m_anWorn[i];
        saved.bSaved = true;
    }
    MyStage::WornItemSet look{};
    // Built from the saved look, not the current one: after a weapon and then a dress, the player
    // shows the dress with the own weapon back.
    for (int i = 0; i < MyStage::kWornItems; ++i) look[static_cast<size_t>(i)] = saved.anValue[i];
    look[weapon ? MyStage::kWornWeapon : MyStage::kWornDress] = id;
    g_MyStage.DressMyPlayer(g_pMyPlayer, look);
    return false;
}

bool ListGrid71612Press(CGUIInvenListBox& grid) {
    const int cell = grid.m_nSelected;
    _ITEM_INFO* rec = cell >= 0 && cell < g_n71605Count && cell < 64 ? &g_a71605List[cell] : nullptr;
    // An empty or unlisted cell loses its selection, and the texts in the window stay unchanged.
    if (!rec || rec->nItemID <= 0) {
        grid.m_nSelected = -1;
        return false;
    }
    CGUIDialog* d = FindGameDialog(71605);
    if (!d) return false;
    if (CGUIStatic* s = d->GetStatic(71607)) {
        const char16_t* name = g_ItemManager.GetName(rec->nItemID);
        s->SetText(name ? name : u"");
    }
    if (CGUIStatic* s = d->GetStatic(71608)) {
        const std::string n = std::to_string(rec->sCount);
        // Decimal digits and the minus sign are plain ASCII, so widening byte by byte gives
        // correct UTF-16.
        s->SetText(std::u16string(n.begin(), n.end()).c_str());
    }
    // The grid marks the entry whose value is its own place as the chosen one.
    rec->nState4 = cell;
    // Reached only with the window present and after the entry is marked.
    TryAppearanceChoice(rec->nItemID);
    return false;
}
