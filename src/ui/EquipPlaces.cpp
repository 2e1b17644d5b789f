/*
 * Handles a left press on a worn-item place, ending in a pick-up, a refusal, a question box or a
 * move request. EquipPlaceLeftDown finds the place in kPlaces, runs the checks that forbid a
 * change, then goes by the held item: an empty hand or a page-0 item leads to PickUp, page 3 to
 * DropJewel, the rest to Drop and from there to Move and Send. The steps share g_HeldItem, whose
 * page and slot name the source cell, so these must be read before Cancel empties it.
 */
#include "ui/EquipPlaces.h"

#include <algorithm>
#include <iterator>

#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "features/CKBQuiz.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/CTraGrEvent.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "stage/MyStage.h"
#include "ui/CWindowMode.h"
#include "ui/GameLookups.h"
#include "ui/InvenDragDrop.h"
#include "ui/InvenGridCommon.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "data/StartupDataSets.h"
#include "data/CItemManager.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/ItemUseCommon.h"
#include "ui/RegistrationLocks.h"
#include "ui/ToolTipAccessory.h"

// The source page and slot and the target page and slot of a move that waits while box 38059 asks.
EquipSlot16Move g_EquipSlot16Move;

namespace equip_places {

struct Span {
    int32_t lo, hi;
};
// The item ids a place takes, both ends of a span included. Spans not given are zero-filled, which
// EquipPlaceAccepts skips; place 11012 uses all six.
struct PlaceRanges {
    int id;
    Span spans[6];
};

// The same five ranges stand in kRanges for places 11012 and 11026, so a new weapon range has to
// be added in all three spots.
constexpr Span kWeapons[] = {{8010000, 8099998}, {7930000, 7949999}, {18010000, 18089999},
                             {17930000, 17959999}, {7910000, 7929999}};

// Sorted by id; 11081 takes part in the refusals only.
constexpr EquipPlace kPlaces[] = {
    {11008, 36042, 0, 6},  {11009, 36041, 0, 3},  {11010, 36040, 0, 9},  {11011, 36045, 0, 2},
    {11012, 36047, 0, 0},  {11013, 36048, 0, 1},  {11014, 36050, 0, 4},  {11015, 36051, 0, 5},
    {11016, 36052, 0, 10}, {11018, 36049, 0, 11}, {11019, 36044, 0, 12}, {11022, 36043, 0, 14},
    {11023, 36046, 0, 13}, {11024, 36053, 0, 15}, {11025, 36054, 0, 16}, {11026, 36060, 0, 21},
    {11046, 0, 0, 17},     {11047, 0, 0, 18},     {11054, 36055, 0, 19}, {11055, 36056, 0, 22},
    {11056, 36057, 0, 20}, {11074, 0, 13, 0},     {11075, 0, 13, 1},     {11076, 0, 13, 2},
    {11077, 0, 13, 3},     {11078, 0, 13, 4},     {11079, 0, 13, 5},     {11080, 0, 13, 6},
    {11082, 0, 0, 24},     {11089, 0, 15, 0},
};

constexpr PlaceRanges kRanges[] = {
    {11008, {{9010000, 9109998}, {8610000, 8689998}}},
    {11009, {{8310000, 8409998}}},
    {11010, {{8710000, 8799998}}},
    {11011, {{8210000, 8309998}}},
    {11012, {{8010000, 8099998}, {7930000, 7949999}, {18010000, 18089999}, {17930000, 17959999}, {7910000, 7929999},
             {9300000, 9399998}}},
    {11013, {{8110000, 8209998}, {18110000, 18209999}}},
    {11014, {{8410000, 8509998}}},
    {11015, {{8510000, 8609998}}},
    {11016, {{9210000, 9229999}, {9239999, 9299998}}},
    {11018, {{9510000, 9609998}}},
    {11019, {{9410000, 9509998}}},
    {11022, {{7300001, 7399999}}},
    {11023, {{7510000, 7519998}}},
    {11024, {{9230000, 9239998}}},
    {11025, {{8100000, 8109998}}},
    {11026, {{8010000, 8099998}, {7930000, 7949999}, {18010000, 18089999}, {17930000, 17959999}, {7910000, 7929999}}},
    {11046, {{8000001, 8004998}}},
    {11047, {{8699001, 8699999}}},
    {11054, {{7520000, 7529998}}},
    {11055, {{7200000, 7299998}}},
    {11056, {{7410000, 7419998}}},
    {11074, {{8610000, 8689999}}},
    {11075, {{7300001, 7399999}}},
    {11076, {{8110000, 8209998}, {18110000, 18209999}, {9510000, 9609998}}},
    {11077, {{8710000, 8799998}}},
    {11078, {{8410000, 8509998}}},
    {11079, {{9410000, 9509998}}},
    {11080, {{7410000, 7419998}}},
    {11082, {{8005000, 8009998}}},
    {11089, {{7530001, 7530998}}},
};

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

void Line(int textId, int r, int g, int b, int life) { itemuse::Line(textId, r, g, b, life); }
void Cancel() { g_HeldItem.Reset(); }

// The id worn at a place; below 1 when it is empty.
int32_t WornId(const EquipPlace& p) {
    // Page 13 has seven preview cells, hence the bound; page 15 has a single cell, so its slot is
    // not used.
    if (p.page == 13) return p.slot >= 0 && p.slot < 7 ? g_MyInfoState.m_anPreviewItem[p.slot] : 0;
    if (p.page == 15) return g_MyInfoState.m_aItemExtra4[0].nItemID;
    return inven::Item(0, p.slot).nItemID;
}

// The record of the held item's own place; an empty one for the pages the records don't hold.
_ITEM_INFO HeldRecord() { return inven::Item(g_HeldItem.nPage, g_HeldItem.nSlot); }

// Step 1: what forbids any change of the worn items; true when refused (the drag is gone).
bool RefusedAtAll(int id) {
    // A text of 0 means no objection. The chain gives the first reason that applies, and dialog
    // 800000 open in a mode not named here refuses nothing.
    int text = 0, r = 255, g = 50, b = 50, life = 1000;
    if (inven::Visible(24321)) text = 1131010, g = 0, b = 0;
    else if (g_nTheme == 100 && g_nStage == 42) text = 1010195;
    else if (g_pMyPlayer && g_pMyPlayer->m_nStateCounter > 0) text = 1022017;
    else if (inven::Visible(800000)) {
        if (IsWindowModeOpen(500040)) text = 1074244;
        else if (IsWindowModeOpen(500052) || IsWindowModeOpen(500053) || IsWindowModeOpen(500054) ||
                 IsWindowModeOpen(500055) || IsWindowModeOpen(500056))
            text = 1074403;
        else if (IsWindowModeOpen(500043)) text = 1080077;
    }
    if (!text) return false;
    (void)id;
    Line(text, r, g, b, life);
    Cancel();
    return true;
}

// A fully charged stone of page 2 stays off the worn places while a movable charge keeper
// (8950601 or 8950608) lies on page 4; true when refused (the drag is gone).
bool ChargeKeeperRefuses() {
    const int32_t id = g_HeldItem.nItemID;
    if (g_HeldItem.nPage != 2 || !In(id, 8510000, 8609999)) return false;
    bool keeper = false;
    for (int s = 0; s < MyInfoState::kInvenSlots && !keeper; ++s) {
        const _ITEM_INFO it = inven::Item(4, s);
        // A keeper that may not be moved does not count, and the first movable one ends the
        // search.
        keeper = (it.nItemID == 8950601 || it.nItemID == 8950608) && !ItemNoMove(it);
    }
    if (!keeper) return false;
    // A record without a maximum counts as not full rather than dividing by zero.
    const uint32_t maximum = g_ItemManager.GetMaxDurability(id);
    // Whole-number division lets only a complete charge refuse: with a maximum of 3000, 2999 gives
    // 99 and passes, 3000 gives 100 and is refused. The product is taken in 64 bits so that it
    // cannot overflow.
    if (maximum == 0 || static_cast<int64_t>(HeldRecord().sPercent) * 100 / maximum < 100) return false;
    Line(1074188, 50, 250, 50, 1000);
    Cancel();
    return true;
}

// Step 3: the hand is empty or holds a worn item of page 0.
void PickUp(const EquipPlace& p) {
    const int32_t worn = WornId(p);
    if (p.page == 15) {
        g_HeldItem.Set(worn, 15, 0);
        return;
    }
    if (p.page == 13) {
        if (worn > 0) g_HeldItem.Set(worn, 13, static_cast<uint8_t>(p.slot));
        return;
    }
    // Place 11025 gives nothing up by a press. A page-0 item already in hand is kept, so pressing
    // a second worn place does not swap the two.
    if (p.id == 11025 || worn <= 0 || g_HeldItem.nItemID >= 1) return;
    g_HeldItem.Set(worn, 0, static_cast<uint8_t>(p.slot));
    inven::Sound(403);
}

// The window modes whose offer slots of dialog 800000 keep their registered items in place.
struct OfferRow {
    // Zero fills the unused entries and is skipped. One open mode activates the row, and either
    // slot can then block.
    int modes[5];
    int slots[2];
};
constexpr OfferRow kOfferRows[] = {
    {{500008, 500009, 500011, 500012, 500061}, {800003}}, {{500009, 500061}, {800001, 800003}},
    {{500014, 500021}, {800001}},                         {{500018}, {800001}},
    {{500044}, {800001, 800002}},                         {{500057}, {800001, 800002}},
    {{500022}, {800001}},                                 {{500019}, {800001}},
    {{500015}, {800001, 800003}},                         {{500007}, {800001, 800002}},
    {{500013}, {800004}},
};

// Compares the source cell and not the item id, so another item of the same kind in a different
// cell stays free to move.
bool HeldRegisteredIn(CGUIDialog* d, int slotId) {
    if (!d) return false;
    const CGUISlot* s = d->GetSlot(slotId);
    return s && s->m_nSourcePage == g_HeldItem.nPage && s->m_nSourceIndex == g_HeldItem.nSlot;
}

// The held item's registration in an offer slot of dialog 800000 while one of the rows' modes
// is open: notice, drag cancelled, true.
bool Blocked(int slot) {
    Line(slot == 800004 ? 1074406 : 1074335, 255, 50, 50, 1600);
    Cancel();
    return true;
}

bool OfferRowsBlock(const OfferRow* first, const OfferRow* last) {
    if (!inven::Visible(800000)) return false;
    CGUIDialog* d = FindGameDialog(800000);
    for (const OfferRow* row = first; row != last; ++row) {
        bool open = false;
        for (int m : row->modes) open = open || (m && IsWindowModeOpen(m));
        // An open row without a match does not end the search, as a mode can stand in several
        // rows: with 500009 open, an item in 800001 is missed by the first row and found by the
        // second.
        if (!open) continue;
        for (int slot : row->slots)
            if (slot && HeldRegisteredIn(d, slot)) return Blocked(slot);
    }
    return false;
}

// Every row, then the slots of the other offering windows.
bool OfferBlocked() {
    if (OfferRowsBlock(std::begin(kOfferRows), std::end(kOfferRows))) return true;
    const struct {
        int dialog, slot;
    } others[] = {{70409, 70412}, {70385, 70393}, {70385, 70395}, {24305, 24309}};
    for (const auto& o : others)
        if (inven::Visible(o.dialog) && HeldRegisteredIn(FindGameDialog(o.dialog), o.slot)) return Blocked(o.slot);
    return false;
}

// The pet places' own rows: the pet (11016) and the pet's equipment (11024).
constexpr OfferRow kPetOffers[] = {{{500005, 500044, 500057}, {800001, 800002}}};
constexpr OfferRow kPetItemOffers[] = {{{500006}, {800001, 800002}}};

bool WeaponGroup(int32_t id) {
    if (In(id, 9300000, 9399998) || In(id, 7930000, 7939998)) return true;
    for (const Span& s : kWeapons)
        if (In(id, s.lo, s.hi)) return true;
    return false;
}

// Step 8: the weapon pair rule; true when refused (the drag stays).
bool PairRefused(const EquipPlace& p, int32_t id) {
    // An empty counterpart leaves ok true, so either of the pair can be put on first. Slot 0 is
    // the weapon of place 11012, slot 20 the accessory of 11056, and FitsWeaponAccessory gets the
    // weapon first in both calls.
    bool ok = true;
    if (In(id, 7410000, 7419999)) {
        const int32_t weapon = inven::Item(0, 0).nItemID;
        if (weapon > 0) ok = FitsWeaponAccessory(weapon, id);
    } else if (p.id != 11026 && WeaponGroup(id)) {
        const int32_t second = inven::Item(0, 20).nItemID;
        if (second > 0) ok = FitsWeaponAccessory(id, second);
    }
    if (ok) return false;
    Line(1090090, 255, 50, 50, 1000);
    return true;
}

// Steps 9 and 10: the pet places; true when the handling ends (`used` tells the result).
bool PetPlaceRefused(const EquipPlace& p, int32_t id, bool* used) {
    // The return value ends the handling, while used is a separate answer: offer and quiz refusals
    // set it, the map, use-count and riding refusals do not. The map and riding refusals keep the
    // drag; the others cancel it.
    const bool pet = p.id == 11016;
    if (IsTraGrMap()) return Line(1065264, 255, 0, 0, 1600), true;
    const bool blocked = pet ? OfferRowsBlock(std::begin(kPetOffers), std::end(kPetOffers))
                             : OfferRowsBlock(std::begin(kPetItemOffers), std::end(kPetItemOffers));
    if (blocked) return *used = true, true;
    int text = 0;
    // States 0 and 10 of either quiz leave pet equipment free. The pet itself is freed by them
    // only on the first quiz's map; on the other it is refused in any state.
    if (COXQuiz::IsQuizMap() && g_pOXQuiz && g_pOXQuiz->GetState() != 0 && g_pOXQuiz->GetState() != 10)
        text = pet ? 1140207 : 1074405;
    else if (IsKBQuizMap() && (pet || (g_pKBQuiz && g_pKBQuiz->GetState() != 0 && g_pKBQuiz->GetState() != 10))) text = pet ? 1032255 : 1032254;
    if (text) {
        Line(text, 255, 50, 50, 1600);
        Cancel();
        return *used = true, true;
    }
    if (!pet) return false;
    if (In(id, 9211000, 9211999)) {
        // Cells take three values each, the use count first: slot 5 reads index 15, and slot 71,
        // the last one allowed, reads 213.
        const int slot = g_HeldItem.nSlot;
        // The use count of the source cell; a cell outside the record is refused as empty.
        const bool counted = slot < 72 && g_MyInfoState.m_anPageValue[slot * 3] > 0;
        if (!counted) return Cancel(), true;
    }
    if (inven::Item(0, 10).nItemID > 0 && g_MyStage.IsRidingPet())
        return Line(1113078, 255, 255, 255, 1000), true;
    return false;
}

void Send(const PKT_ITEM_MOVE& r) {
    if (CGUIDialog* window = FindGameDialog(11000); window && window->IsVisible()) {
        CGUIDialog::ClearFocus();
        window->m_bFocus = true;
        window->UpdateRects();
    }
    // The items are not moved here: only the request goes out, and the drag ends at once.
    g_FieldServer.SendReq108(r.Data());
    inven::Sound(404);
    Cancel();
}

// Steps 11 and 12 and the request.
void Move(const EquipPlace& p, int32_t id, bool* used) {
    const PKT_ITEM_MOVE r = MakeItemMoveRequest(g_HeldItem.nPage, g_HeldItem.nSlot, p.page, p.slot);
    // Only place 11025 takes this range. Its move is not sent: the cells are stored in
    // g_EquipSlot16Move, as the hand is emptied while the box asks, and the question depends on
    // whether something is worn there.
    if (In(id, 8100000, 8109998)) {
        if (!g_MyInfoState.CanMoveItems(r)) {
            Line(1074238, 255, 50, 50, 1600);
        } else {
            g_EquipSlot16Move = {g_HeldItem.nPage, g_HeldItem.nSlot, p.page, p.slot};
            itemuse::Ask(38059, WornId(p) > 0 ? 1073074 : 1072016);
        }
        return Cancel();
    }
    if (!g_MyInfoState.CanMoveItems(r)) {
        Line(In(id, 8520000, 8529999) || In(id, 8530011, 8530101) ? 1074255 : 1074238, 255, 50, 50, 1600);
        inven::Sound(404);
        return Cancel();
    }
    // The target is tested only on page 0; places of pages 13 and 15 get a blank record.
    const _ITEM_INFO target = p.page == 0 ? inven::Item(0, p.slot) : _ITEM_INFO();
    // The cells go to g_PendingSealedMove before Cancel clears the hand, and no request is sent.
    if (ItemNoMove(HeldRecord()) || ItemNoMove(target)) {
        g_PendingSealedMove = {g_HeldItem.nPage, g_HeldItem.nSlot, p.page, p.slot, 0};
        Line(1073012, 255, 100, 100, 1000);
        inven::Sound(404);
        return Cancel();
    }
    if (g_MyInfoState.GetTradeState() > 0) {
        Line(1010062, 255, 50, 50, 2000);
        return Cancel();
    }
    if (IsItemRegisteredInOpenDialog(-2, -1, 0) || OfferBlocked()) {
        *used = true;
        return;
    }
    Send(r);
}

// A jewel of page 3: the table must let it into the place, then the box asks; any other
// page-3 item only leaves the hand.
void DropJewel(const EquipPlace& p, int screenX, int screenY) {
    const int32_t id = g_HeldItem.nItemID;
    if (!In(id, 1200000, 1299998)) return Cancel();
    constexpr int kJewelPlaces[] = {11008, 11009, 11010, 11011, 11012, 11013, 11014, 11015, 11018,
                                    11019, 11022, 11023, 11025, 11026, 11054, 11055, 11056};
    const bool listed = std::find(std::begin(kJewelPlaces), std::end(kJewelPlaces), p.id) != std::end(kJewelPlaces);
    // Slot numbers repeat across pages: 11074 has slot 0 on page 13, the number weapon place 11012
    // has on page 0. A place outside the list therefore gets -1.
    const int slot = listed ? p.slot : -1;
    g_AppliedItem = {slot, screenX, screenY, g_HeldItem.nSlot};
    // This refusal keeps the jewel in hand, while an empty place in the next step cancels the
    // drag.
    if (!IsItemFamilySlot(id, JewelFamilySlot(slot))) return;
    if (WornId(p) <= 0) return Cancel();
    const WornJewelCounters c = JewelCountersOf(inven::Item(0, p.slot));
    if (c.nFirst > 0) itemuse::Ask(31102, 1074404);
    else if (c.nSecond > 0) itemuse::Ask(31102, 1075006);
    else itemuse::Ask(70622, c.nThird == 0 ? 1080070 : 1080071);
    Cancel();
}

void Drop(const EquipPlace& p, bool* used) {
    const int32_t id = g_HeldItem.nItemID;
    const int page = g_HeldItem.nPage;
    if (page != 1 && page != 2 && page != 5 && page != 12 && page != 13) return Cancel();
    if (!EquipPlaceAccepts(p, id)) return Cancel();
    // The ids of pet equipment, 9230000 to 9239999, are left out, so the two rules below hold back
    // pets but not what they wear.
    const bool petRange = In(id, 9210000, 9299999) && !In(id, 9230000, 9239999);
    if (g_bPetFlag == 1 && petRange) return Line(1020054, 255, 50, 50, 2000), Cancel();
    if (g_nTheme == 102 && petRange && id <= 9299998) return Line(1065028, 255, 50, 50, 2000), Cancel();
    if (g_pMyPlayer && g_pMyPlayer->m_nStateCounter2 > 0) return Line(1090040, 255, 50, 50, 2000), Cancel();
    // This refusal and the pair rule keep the item in hand, unlike the ones above.
    if (g_MyInfoState.m_byMoveBlock > 0) return Line(1073083, 255, 50, 50, 1000);
    if (PairRefused(p, id)) return;
    if ((p.id == 11016 || p.id == 11024) && PetPlaceRefused(p, id, used)) return;
    Move(p, id, used);
}

}  // namespace equip_places

int32_t ExtraPlaceItemId(int staticId) {
    // The places table gives each extra place its page and slot; the worn id reads the player state.
    const EquipPlace* p = FindEquipPlace(staticId);
    return p && (p->page == 13 || p->page == 15) ? equip_places::WornId(*p) : 0;
}

const EquipPlace* FindEquipPlace(int id) {
    const EquipPlace* e = std::end(equip_places::kPlaces);
    // A binary search, so kPlaces must stay sorted by id. For 11081, which has no row, it lands on
    // 11082 and the id test turns that into null.
    const EquipPlace* r = std::lower_bound(std::begin(equip_places::kPlaces), e, id, [](const EquipPlace& p, int v) { return p.id < v; });
    return r != e && r->id == id ? r : nullptr;
}

const EquipPlace* FindEquipPlaceOfSecondView(int id) {
    // The range test also keeps id 0 from matching the rows whose secondView is 0. The scan is
    // linear because that column is not sorted.
    if (id < 36040 || id > 36060) return nullptr;
    for (const EquipPlace& p : equip_places::kPlaces)
        if (p.secondView == id) return &p;
    return nullptr;
}

bool EquipPlaceAccepts(const EquipPlace& place, int32_t itemId) {
    for (const equip_places::PlaceRanges& r : equip_places::kRanges) {
        if (r.id != place.id) continue;
        // An unused span is 0 to 0 and would accept item id 0 without the test of hi.
        for (const equip_places::Span& s : r.spans)
            if (s.hi && equip_places::In(itemId, s.lo, s.hi)) return true;
    }
    return false;
}

// Returns false only for a control that is no worn place; true means the press was handled, even
// when refused. Some refusals set used, so a caller must not read it as success.
bool EquipPlaceLeftDown(CGUIStatic& s, bool* used) {
    *used = false;
    const EquipPlace* p = FindEquipPlace(s.m_nID);
    if (!p && s.m_nID != 11081) return false;
    // The third job value is m_cField04.
    if (s.m_nID == 11026 && !(g_MyInfoState.m_cField04 >= 1 || g_MyInfoState.m_cJob1 == 11)) return *used = true, true;
    // This check runs before the hand is looked at, so it stops pick-ups as well as drops, and
    // 11081 gets it too although it has no row.
    if (equip_places::RefusedAtAll(s.m_nID)) return *used = true, true;
    if (equip_places::ChargeKeeperRefuses()) return *used = true, true;
    if (!p) {
        // 11081 shows nothing to pick up and takes nothing.
        if (g_HeldItem.nItemID >= 1) equip_places::Cancel();
        return true;
    }
    // An item held from page 0 is already worn, so it is not dropped on another place.
    if (g_HeldItem.nItemID < 1 || g_HeldItem.nPage == 0) {
        equip_places::PickUp(*p);
        return true;
    }
    if (g_HeldItem.nPage == 3) {
        StaticOrigin o{};
        GetStaticOrigin(s, o);
        equip_places::DropJewel(*p, o.x, o.y);
        return true;
    }
    equip_places::Drop(*p, used);
    return true;
}

AppliedItem g_AppliedItem;

// Translates a worn slot into the numbering IsItemFamilySlot is asked with: slot 2 becomes 3 and
// slot 3 becomes 2, while 0 stays 0. A slot without a case, -1 included, gives -1.
int JewelFamilySlot(int wornSlot) {
    switch (wornSlot) {
    case 0: case 1: case 6: case 19: case 20: case 22: return wornSlot;
    case 2: return 3;
    case 3: return 2;
    case 4: return 7;
    case 9: return 8;
    case 11: return 5;
    case 12: return 9;
    case 13: return 4;
    case 14: return 10;
    case 21: return 11;
    default: return -1;
    }
}

WornJewelCounters JewelCountersOf(const _ITEM_INFO&) { return {}; }
