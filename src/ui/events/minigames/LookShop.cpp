/*
 * Fills the candidate grid of dialog 71605 with the eye or hair looks the player may change to,
 * and sends the purchase of the selected one. A radio click runs ListLooks, which rewrites
 * g_a71605List and g_n71605Count from one record table. BuyLook later takes the grid's selected
 * cell as an index into that same list, so list and selection have to change together. Buying
 * takes two clicks: 71615 asks the question and 71618 closes it and calls BuyLook.
 */
#include "ui/events/minigames/LookShop.h"

#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "data/ItemRecords.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "objects/PlayerRecordFields.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/GameLookups.h"
#include "ui/ItemUseTrade.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/handlers/growth/AppearanceWindow.h"
#include "ui/handlers/growth/ItemLookHandIns.h"

namespace {

constexpr int kLookWindow = 71605, kLookShopGrid = 71612, kNameStatic = 71607, kPriceStatic = 71608;
constexpr int kLookShopEyeRadio = 71609, kLookShopHairRadio = 71610, kLookShopSkinRadio = 71611;
constexpr int kGridColumns = 4;
constexpr int32_t kCoupon = 8990168;
constexpr int kCouponPage = 4;
// Taken from the array itself, so the bound in ListLooks and BuyLook follows its size.
constexpr int kCandidates = static_cast<int>(sizeof g_a71605List / sizeof g_a71605List[0]);

// What differs between the eye list and the hair list; ListLooks does the rest alike. Both ends of
// the id range belong to it.
struct LookKind {
    int radio;
    int32_t first, last;
    int wornField;
    bool eitherSexFits;  // a record of sex 0 fits every player
    // Ids never offered. A 0 fills an unused place: it lies below both ranges, so it matches no
    // record that gets this far.
    int32_t skipped[2];
};
constexpr LookKind kEyes{kLookShopEyeRadio, 9110000, 9209999, PlayerRecordFields::kWornEye, false, {9150971, 9150972}};
constexpr LookKind kHair{kLookShopHairRadio, 9010000, 9109999, PlayerRecordFields::kWornHair, true, {0, 0}};

// Without a player the answer is 0, which is outside both ranges, so no look is then left out as
// already worn.
int32_t WornLook(int field) {
    return g_pMyPlayer ? g_pMyPlayer->m_anWorn[field] : 0;
}

// The radios are set one by one through the base class's setter, named explicitly so that no
// override in the radio class runs. The two others are therefore unchecked here as well.
void SelectOnly(CGUIDialog* d, int radio) {
    for (int id : {kLookShopEyeRadio, kLookShopHairRadio, kLookShopSkinRadio})
        if (CGUIRadioButton* r = d->GetRadioButton(id)) r->CGUICheckBox::SetCheckedInternal(id == radio, false);
}

void ClearText(CGUIDialog* d, int id) {
    if (CGUIStatic* s = d->GetStatic(id)) s->SetText(u"");
}

void ListLooks(const LookKind& kind, const CGrowArray<ItemRec9010000>& records) {
    CGUIDialog* d = FindGameDialog(kLookWindow);
    if (!d) return;
    // Emptied before the walk, so a kind without a fitting record leaves nothing of the previous
    // list to buy.
    g_n71605Count = 0;
    SelectOnly(d, kind.radio);
    CGUIInvenListBox* grid = d->GetInvenListBox(kLookShopGrid);
    // The old index would now point at another look. With -1 BuyLook refuses until a new cell is
    // picked.
    if (grid) grid->m_nSelected = -1;
    ClearText(d, kNameStatic);
    ClearText(d, kPriceStatic);
    const int32_t worn = WornLook(kind.wornField);
    const int sex = g_MyInfoState.m_cSex;
    // The records of the kind's table, not every id of its range: the walk is as long as the
    // table, and the grid holds no more than its candidate table.
    for (const ItemRec9010000& r : records) {
        if (g_n71605Count >= kCandidates) break;
        if (r.id < kind.first || r.id > kind.last || !IsChangeableLook(r)) continue;
        const int recordSex = LookSex(r);
        // A record made for sex 0 passes for a player of sex 1 in the hair list, but not in the
        // eye list.
        if (recordSex != sex && !(kind.eitherSexFits && recordSex == 0)) continue;
        if (r.id == worn || r.id == kind.skipped[0] || r.id == kind.skipped[1]) continue;
        // The whole entry is cleared first because it may still hold a look of the previous list.
        // The price travels in sCount, where BuyLook reads it back.
        _ITEM_INFO& c = g_a71605List[g_n71605Count++];
        c = {};
        c.nItemID = r.id;
        c.sCount = LookPrice(r);
        c.nState4 = -1;
    }
    if (g_n71605Count == 0 || !grid) return;
    // Rounded up to whole rows: 9 looks in 4 columns give 2 + 1 = 3 rows, 8 looks give 2.
    const int rows = g_n71605Count / kGridColumns + (g_n71605Count % kGridColumns ? 1 : 0);
    grid->m_ScrollBar.SetTrackRange(0, rows);
    grid->m_ScrollBar.SetTrackPos(0);
    grid->UpdateRects();
}

int CouponsHeld() {
    const int usable = GetInvenSlotCount(kCouponPage);
    int total = 0;
    // Bounded by the usable slots and by the array, whichever ends first.
    for (int s = 0; s < usable && s < MyInfoState::kInvenSlots; ++s) {
        const auto& slot = g_MyInfoState.m_aInven[kCouponPage - 1][s];
        // Read as unsigned, so a stack above 32767 adds to the total instead of lowering it.
        if (slot.nItemID == kCoupon) total += static_cast<uint16_t>(slot.sCount);
    }
    return total;
}

}  // namespace

bool IsChangeableLook(const ItemRec9010000& r) { return r.classFlag == 1; }
int LookSex(const ItemRec9010000& r) { return r.sexLimit; }
// Narrowed to 16 bits signed, so a record's value has to stay within 32767 to remain the same
// price.
int16_t LookPrice(const ItemRec9010000& r) { return static_cast<int16_t>(r.indexValue); }

void ListEyeLooks() { ListLooks(kEyes, g_ItemManager.Items().cat16); }
void ListHairLooks() { ListLooks(kHair, g_ItemManager.Items().cat17); }

void BuyLook() {
    CGUIDialog* d = FindGameDialog(kLookWindow);
    CGUIInvenListBox* grid = d ? d->GetInvenListBox(kLookShopGrid) : nullptr;
    const int cell = grid ? grid->m_nSelected : -1;
    // Covers a missing window or grid, no selection, and a cell beyond the looks listed.
    if (cell < 0 || cell >= g_n71605Count || cell >= kCandidates) return RefuseBox(1074608);
    const _ITEM_INFO& look = g_a71605List[cell];
    const int held = CouponsHeld();
    // Stays 0 when the coupons fall short or no table knows the id; both cases end in the same
    // refusal. Otherwise the first table that finds the id decides the kind sent with it.
    int kind = 0;
    if (held >= look.sCount) {
        const int32_t id = look.nItemID;
        if (g_ItemManager.FindItem9110000(id)) kind = 1;
        else if (g_ItemManager.FindItem9010000(id)) kind = 2;
        else if (g_ItemManager.FindItem9000001(id)) kind = 3;
    }
    // At least one coupon is needed even for a price of 0: with none held the first test passes (0
    // >= 0), but this one refuses. The coupons are not taken off here.
    if (held > 0 && kind) return void(SendFieldRequest(950, {{16, 4, look.nItemID}, {20, 4, kind}}));
    RefuseBox(1074617);
}

void OnLookShopEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 71609: ListEyeLooks(); break;
    case 71610: ListHairLooks(); break;
    case 71611: ShowSkinChoices(); break;
    case 71613: ResetAppearancePreview(); break;
    case 71614: ClearAppearanceEquipment(); break;
    case 71615: AskBox(1074618, 71617); break;
    case 71616:
        // The NPC's button: the window opens unless it is busy.
        if (CGUIDialog* d = FindGameDialog(kLookWindow); d && d->m_nUserValue) return RefuseBox(1020037);
        HideDialogIfShown(40000);
        OpenAppearanceWindow();
        break;
    case 71618:
        CloseControlDialog(control);
        BuyLook();
        break;
    default: break;
    }
}
