/*
 * Decides what an equipment-type slot does with the item in g_HeldItem on a left click.
 * EquipSlotDrop picks a handler by slot id, and the handler tests the held id against numeric
 * ranges and, where needed, the item's data and record. An accepted item's id, page and slot go
 * into the slot through SetSlot before the hand is reset, since the hand is the source of all
 * three. The refining slots also share g_bRefineClassA and g_bRefineClassB: 71689 sets them and
 * 71690 reads them, so 71689 has to be filled first.
 */
#include "ui/SlotMouseEquipDrops.h"

#include <iterator>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/SideWindowItems.h"

namespace equip_drop {

struct Span {
    int32_t lo, hi;
};

// The armour-like ranges; the last two are the ones dialog 70434 leaves out.
constexpr Span kArmour[] = {{8010000, 8099999}, {7930000, 7939999}, {7940000, 7949999}, {18010000, 18089999},
                            {17930000, 17949999}, {7910000, 7929999}, {17950000, 17959999}, {8000001, 8004999},
                            {8005000, 8009999}};
// Counts the leading entries of kArmour that apply without the low ranges, so order matters there:
// a new range goes before the last two and raises this number.
constexpr int kArmourWithoutLow = 7;

bool Armour(int32_t id, bool withLow) {
    const int n = withLow ? static_cast<int>(std::size(kArmour)) : kArmourWithoutLow;
    for (int i = 0; i < n; ++i)
        if (itemuse::In(id, kArmour[i].lo, kArmour[i].hi)) return true;
    return false;
}
bool Weapon(int32_t id) { return itemuse::In(id, 8110000, 8209999) || itemuse::In(id, 18110000, 18209999); }
// Differs from Weapon by one id: 8110000 is a weapon there but not here.
bool RefineWeapon(int32_t id) { return itemuse::In(id, 8110001, 8209999) || itemuse::In(id, 18110000, 18209999); }
// Armour other than 8000001-8009999.
bool RefineArmour(int32_t id) { return Armour(id, false); }

bool Excluded(int32_t id) {
    return itemuse::In(id, 8090011, 8090020) || itemuse::In(id, 8090111, 8090141) ||
           itemuse::OneOf(id, {8090151, 8090161, 8090171, 8090172, 8090173, 8090181, 8090182, 8090183, 8090191, 8090192});
}

// Equipment rule E on a tab-1 item.
bool EquipmentRule(int32_t id, bool withLow) {
    // The last digit decides first. 8110017 ends in 7 and is refused as a weapon, while 8010017
    // passes as armour, where just 6 and 8 are refused.
    const int variant = id % 10;
    if (Weapon(id) && variant >= 6) return false;
    if (!Weapon(id) && Armour(id, withLow) && (variant == 6 || variant == 8)) return false;
    if (itemuse::In(id, 8010001, 8099998)) return !Excluded(id);
    if (itemuse::In(id, 8110001, 8209998) || itemuse::In(id, 18110000, 18209999) || itemuse::In(id, 9510001, 9609998)) return true;
    // Of 8010000-8099999 only the two end ids can still arrive here, and both are refused; the
    // other armour ranges pass.
    return Armour(id, withLow) && !itemuse::In(id, 8010000, 8099999);
}

// Both ends of a range belong to it, and the gaps are refused: 8211015 fits, 8211016 does not.
constexpr Span kSecondTab70206[] = {{8211011, 8211015}, {8211021, 8211025}, {8211031, 8211035}, {8211041, 8211045},
                                    {8211051, 8211054}, {8211061, 8211064}, {8211071, 8211074}, {8211081, 8211084},
                                    {8211101, 8211112}, {8311011, 8311015}, {8311021, 8311021}, {8311031, 8311031},
                                    {8311042, 8311043}, {8311101, 8311112}, {7511011, 7519999}, {7520000, 7529999}};

bool SecondTab70206(int32_t id) {
    for (const Span& s : kSecondTab70206)
        if (itemuse::In(id, s.lo, s.hi)) return true;
    return false;
}

int HeldTab() { return g_ItemManager.GetInvenTab(g_HeldItem.nItemID, g_HeldItem.nPage); }
_ITEM_INFO HeldRecord(int page) { return itemuse::Rec(page, g_HeldItem.nSlot); }

// SetSlot reads the hand, so the reset has to come second.
void Accept(CGUISlot& s) {
    s.SetSlot(g_HeldItem.nItemID, g_HeldItem.nPage, g_HeldItem.nSlot);
    g_HeldItem.Reset();
}

// A refused item stays in the hand and no message is shown.
void SingleEquipment(CGUISlot& s) {
    const int32_t id = g_HeldItem.nItemID;
    const int tab = HeldTab();
    bool ok = false;
    switch (s.m_nID) {
    case 70206: ok = (tab == 1 && EquipmentRule(id, true)) || (tab == 2 && SecondTab70206(id)); break;
    case 70216: ok = tab == 1 && EquipmentRule(id, true); break;
    case 70412: ok = id > 0 && (tab == 1 || tab == 2); break;
    // The tab test stands first, so the page 1 record is read only for a tab-1 item. Passing false
    // leaves out 8000001-8009999.
    case 70440: ok = tab == 1 && EquipmentRule(id, false) && ItemAttrKind(HeldRecord(1)) != 0; break;
    default: break;
    }
    if (ok) Accept(s);
}

// An armour piece that may be refined: tradable, storable, transferable, of level 30 and up,
// in its plain state.
bool RefinableArmour(int32_t id) {
    if (itemuse::NotStorable(id) || itemuse::NoTransfer(id) || g_ItemManager.GetClassValueKind(id) > 0 ||
        !g_ItemManager.IsTradable(id))
        return false;
    // An id without a data row is refused here, before its level is read.
    const ItemRec8010000* data = g_ItemManager.FindItem(id);
    if (!data || data->level < 30 || data->baseValue == 0) return false;
    // Reads the record at the hand's place, so id must be the held item and the hand must not be
    // emptied before this call.
    const _ITEM_INFO r = HeldRecord(g_HeldItem.nPage);
    return ItemStateFlag(r) == 0 && ItemAttrKind(r) == 0 && ItemGrade(r) == 0 &&
           inven_fields::At<int32_t>(r, 136) <= 100 && ItemTier(r) == 0;
}

void RefineSlot(CGUISlot& s) {
    CGUIDialog& d = *s.m_pDialog;
    const int32_t id = g_HeldItem.nItemID;
    switch (s.m_nID) {
    case 71689:
        // Armour that fails RefinableArmour is not placed but still leaves the hand. An id that is
        // neither armour nor weapon stays in the hand.
        if (RefineArmour(id)) {
            if (RefinableArmour(id)) {
                s.SetSlot(id, g_HeldItem.nPage, g_HeldItem.nSlot);
                g_bRefineClassA = 1;
            }
            g_HeldItem.Reset();
        } else if (RefineWeapon(id)) {
            s.SetSlot(id, g_HeldItem.nPage, g_HeldItem.nSlot);
            g_bRefineClassB = 1;
            g_HeldItem.Reset();
        }
        // Runs after any press on 71689, even a refused one. The item in 71690 was matched to the
        // level of the first item, so it cannot outlast a change there.
        if (CGUISlot* second = d.GetSlot(71690); second && second->m_nShownId > 0) second->SetSlot(-1, -1, -1);
        return;
    case 71690: {
        // Until 71689 has taken an item, this slot does nothing and the hand keeps what it holds.
        if (!g_bRefineClassA && !g_bRefineClassB) return;
        const bool weapon = !g_bRefineClassA;
        const CGUISlot* first = d.GetSlot(71689);
        if (!(weapon ? RefineWeapon(id) : RefineArmour(id))) {
            itemuse::Box(1083045);
        } else if (sidewin::EquipLevel(id, weapon) == sidewin::EquipLevel(first ? first->m_nShownId : 0, weapon)) {
            s.SetSlot(id, g_HeldItem.nPage, g_HeldItem.nSlot);
        } else {
            itemuse::Box(1083042);
        }
        // Reached after a placing and after both refusals, so the hand ends up empty in each case.
        g_HeldItem.Reset();
        return;
    }
    default:
        // Slots 71691 and 71692 arrive here; the flag tells IsRefineMaterial which of the two is
        // asking. Other items stay in the hand.
        if (sidewin::IsRefineMaterial(id, s.m_nID == 71692)) Accept(s);
        return;
    }
}

// A charge item goes in only when fully charged; a maximum of 0 or less never counts as full.
void ChargeSlot(CGUISlot& s) {
    const int32_t id = g_HeldItem.nItemID;
    if (id <= 0) return;
    const ItemRec8510000* data = g_ItemManager.FindItem8510000(id);
    CGUIDialog* owner = s.m_pDialog;
    if (!data || !owner) {
        itemuse::Box(1060086);
        return g_HeldItem.Reset();
    }
    const int64_t maximum = static_cast<int32_t>(data->d1[0]);
    const int64_t charge = ItemPoints(HeldRecord(2));
    // The test for a positive maximum comes first and so also guards the division. With a maximum
    // of 3000, a charge of 2999 gives 99 and is refused, and 3000 gives 100. The 64-bit values
    // keep the product from overflowing.
    if (maximum > 0 && charge * 100 / maximum == 100) {
        if (CGUISlot* same = owner->GetSlot(s.m_nID)) same->SetSlot(id, g_HeldItem.nPage, g_HeldItem.nSlot);
    } else {
        itemuse::Box(1060087);
    }
    g_HeldItem.Reset();
}

void GrowthSlot(CGUISlot& s) {
    const int32_t id = g_HeldItem.nItemID;
    // A filled slot is not replaced; the hand keeps the new item.
    if (id < 1 || s.m_nShownId > 0) return;
    s.SetSlot(id, g_HeldItem.nPage, g_HeldItem.nSlot);
    CGUIDialog& d = *s.m_pDialog;
    if (CGUIStatic* name = d.GetStatic(75044)) name->SetText(g_ItemManager.GetName(id));
    sidewin::GrowthRow row;
    // The name is set even when no growth row is found; the row's own display is then left as it
    // was.
    if (sidewin::FindGrowthRow(id, true, row)) sidewin::ShowGrowthRow(d, row);
    g_HeldItem.Reset();
}

}  // namespace equip_drop

bool EquipSlotDrop(CGUISlot& s) {
    using namespace equip_drop;
    const int id = s.m_nID;
    const bool single = id == 70206 || id == 70216 || id == 70412 || id == 70440;
    const bool mine = single || itemuse::In(id, 71689, 71692) || itemuse::In(id, 71992, 72001) || id == 75042;
    if (!mine) return false;
    // The refining and growth handlers use the dialog without a test, so a slot without one stops
    // here. It still counts as handled.
    if (!s.m_pDialog) return true;
    if (single) SingleEquipment(s);
    else if (itemuse::In(id, 71689, 71692)) RefineSlot(s);
    else if (itemuse::In(id, 71992, 72001)) ChargeSlot(s);
    else GrowthSlot(s);
    return true;
}
