/*
 * Answers, for one inventory item, whether the open service window takes it and whether a press on
 * it is refused. A visible interaction window comes first: its active mode picks a row of the
 * fixed-id table or a case of the switch. Only when it is hidden does the first visible side
 * window decide. The refusal test turns the usable answer round, but only for the pages and
 * windows where presses are blocked. Rules combine the id, the player's record of the slot and
 * what interaction slots 800001 and 800002 hold, so answers change as those slots fill.
 */
#include "ui/WindowModeItems.h"

#include <algorithm>
#include <initializer_list>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "data/ItemServiceRecords.h"
#include "data/UpgradeTableRecords.h"
#include "ui/SideWindowItems.h"
#include "game/MyInfoState.h"
#include "game/QUESTDATA.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "tables/StringTbl.h"
#include "ui/CWindowMode.h"
#include "ui/GameLookups.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseOpened.h"
#include "ui/ItemUseState.h"
#include "ui/ItemUseTransfer.h"
#include "ui/SideWindow.h"

namespace {

constexpr int kInteractionWindowModeItems = 800000;

struct RangeWindowModeItems {
    int32_t lo, hi;
};

// Both bounds belong to the range; rules that must leave out an end id write the bound one lower
// or higher.
bool InWindowModeItems(int32_t id, int32_t lo, int32_t hi) { return id >= lo && id <= hi; }
bool InAnyWindowModeItems(int32_t id, std::initializer_list<RangeWindowModeItems> ranges) {
    for (const RangeWindowModeItems& r : ranges)
        if (InWindowModeItems(id, r.lo, r.hi)) return true;
    return false;
}
bool OneOfWindowModeItems(int32_t id, std::initializer_list<int32_t> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A dialog that cannot be found counts as hidden, so callers need no null test of their own.
bool ShownWindowModeItems(int id) {
    const CGUIDialog* d = FindGameDialog(id);
    return d && d->m_bVisible;
}

_ITEM_INFO Record(int page, int slot) {
    _ITEM_INFO r;
    // Negative positions must stop here: the casts below would turn -1 into 4294967295. The caller
    // then gets a default record, whose fields the rules test like those of a real one.
    if (page < 0 || slot < 0) return r;
    g_MyInfoState.GetItem(&r, static_cast<unsigned>(page), static_cast<unsigned>(slot));
    return r;
}

// Null when the interaction dialog is not found; callers either test the result or pass it to the
// two helpers below, which accept null.
const CGUISlot* InteractionSlot(int id) {
    CGUIDialog* d = FindGameDialog(kInteractionWindowModeItems);
    return d ? d->GetSlot(id) : nullptr;
}
// A missing slot counts as empty, as does one whose shown id is below 1.
bool SlotEmpty(const CGUISlot* s) { return !s || s->m_nShownId < 1; }
// Compares id, slot and page together, so a second item with the same id in another place is not
// mistaken for the one already placed.
bool SlotHolds(const CGUISlot* s, int32_t id, int slot, int page) {
    return s && s->m_nShownId == id && s->m_nSourceIndex == slot && s->m_nSourcePage == page;
}

// A quest without an entry reads as state 0, so the rules' tests for state 1 fail for it just as
// for a quest in another state.
int QuestState(uint32_t quest) {
    const auto it = g_MyInfoState.m_QuestData.find(static_cast<int32_t>(quest));
    return it == g_MyInfoState.m_QuestData.end() ? 0 : it->second.state;
}

int Tab(int32_t id, int page) { return g_ItemManager.GetInvenTab(id, page); }
bool NoTransfer(int32_t id) { return g_ItemManager.IsClassCode3To5(id); }
bool NotRenamable(int32_t id) { return g_ItemManager.IsClassCode6(id); }
bool NotStorable(int32_t id) { return g_ItemManager.IsClassCode7(id); }
// Returns a number, not a yes or no: callers variously ask for exactly 0, above 0 or not 1, so
// these tests cannot be swapped for one another.
int NotStorableStack(int32_t id) { return g_ItemManager.GetClassValueKind(id); }

bool ClassA(int32_t id) {
    return InAnyWindowModeItems(id, {{8010000, 8099999}, {7930000, 7939999}, {7940000, 7949999}, {18010000, 18089999},
                      {17930000, 17949999}, {7910000, 7929999}, {17950000, 17959999}});
}
bool ClassB(int32_t id) { return InAnyWindowModeItems(id, {{8110000, 8209999}, {18110000, 18209999}}); }
// The last digit decides, differently per class. 8010016 ends in 6 and passes as ClassA, 8010017
// does not, while 8110017 passes because ClassB takes every digit from 6 up.
bool TopGrade(int32_t id) {
    const int d = id % 10;
    return (ClassA(id) && (d == 6 || d == 8)) || (ClassB(id) && d >= 6);
}
// Works as an exclusion list for modes 500008, 500031, 500032 and 500064; modes 500012 and 500013
// spell out their own, slightly different ranges.
bool LockedEquipment(int32_t id) {
    return InAnyWindowModeItems(id, {{8090011, 8090020}, {8090111, 8090141}, {8090151, 8090151}, {8090161, 8090161},
                      {8090171, 8090173}, {8090181, 8090183}, {8090191, 8090192}});
}
bool FixedGrade(int32_t id) {
    return OneOfWindowModeItems(id, {8010255, 8020255, 8030255, 8040255, 8050255, 8060255, 8070255, 8080255, 7930255, 7940255,
                      7910255});
}

// The counts of an id summed over the usable slots of a page.
int CountOnPage(int32_t id, int page) {
    int sum = 0;
    // Never looks past 72 slots, even if the page reports more.
    const int slots = std::min(GetInvenSlotCount(page), 72);
    for (int i = 0; i < slots; ++i) {
        const _ITEM_INFO r = Record(page, i);
        // Stacks add up: two slots holding 6 and 5 of the id give 11, which meets a rule asking
        // for 10.
        if (r.nItemID == id) sum += ItemCount(r);
    }
    return sum;
}

// Fixed-item modes: the item ids (or ranges) each accepts.
struct FixedRule {
    int32_t mode;
    // The list only refers to its array. The ranges stay valid because the table below is
    // initialised in place and lives as long as the program.
    std::initializer_list<RangeWindowModeItems> ids;
};
// A mode listed here is settled by the id alone and never reaches the switch, so a case added
// there for the same mode would have no effect. A pair with equal bounds means a single id.
const FixedRule kFixedRules[] = {
    {500003, {{8990097, 8990097}}},
    {500004, {{8990098, 8990098}}},
    {500028, {{8980086, 8980090}, {8980247, 8980247}}},
    {500039, {{8980113, 8980113}}},
    {500082, {{8980113, 8980113}}},
    {500086, {{8980113, 8980113}}},
    {500041, {{8980115, 8980115}}},
    {500047, {{8841011, 8841011}}},
    {500050, {{8980249, 8980249}}},
    {500058, {{8980162, 8980162}}},
    {500067, {{8980183, 8980183}}},
    {500068, {{8980202, 8980202}}},
    {500071, {{8980195, 8980195}}},
    {500072, {{8970014, 8970014}}},
    {500074, {{8980275, 8980275}}},
    {500083, {{8980275, 8980275}}},
    {500075, {{8980287, 8980287}}},
    {500076, {{8980293, 8980295}}},
    {500080, {{8980300, 8980304}}},
    {500081, {{8980305, 8980307}}},
    {500084, {{8980333, 8980333}}},
    {500085, {{8980334, 8980334}}},
    {500079,
     {{7519007, 7519012}, {7519014, 7519015}, {7520908, 7520913}, {7520915, 7520916}, {8219027, 8219032},
      {8219034, 8219035}, {8390008, 8390013}, {8390015, 8390016}}},
};

// The modes that have no rule: every item is greyed.
bool NoRule(int mode) {
    return OneOfWindowModeItems(mode, {500016, 500017, 500020, 500024, 500034, 500036, 500042, 500045, 500046, 500048, 500049,
                        500061, 500062});
}

// The stack (counted as at most 100) reaches the minimum of the id's charge record.
bool ReachesChargeMinimum(int32_t id, int slot, int page) {
    // The cap matters for large stacks: 250 pieces count as 100, so a charge record with a minimum
    // above 100 can never be satisfied.
    return std::min(ItemCount(Record(page, slot)), 100) >= MyInfoState::GetChargeInfo(id).nMinimum;
}

bool ChargeItem500002(int32_t id) { return IsExchangeRatedItem(id); }

bool PetExcluded5(int32_t id) { return IsRefusedPartnerPet(id); }

// The pet-record tests the two pet modes share: no expired 9211xxx pet, and a pet record (when
// there is one) whose state byte is not 2.
bool PetTimeLeft(int32_t id, int slot) {
    return !InWindowModeItems(id, 9211000, 9211999) || g_MyInfoState.PetTimeValue(slot) > 0;
}
bool PetRecordFree(int slot) {
    // Looks the pet up by the id stored on page 5, not by an id from the caller. An id without pet
    // values passes.
    const std::optional<PetServiceValues> pet = GetPetServiceValues(Record(5, slot).nItemID);
    return !pet || pet->nState != 2;
}

// Works in two stages. While both slots are empty it offers item 7830031 or a first pet; once
// either is filled it offers a pet under stricter tests and leaves out the one already in slot
// 800001.
bool Mode500005(int32_t id, int slot, int page) {
    const CGUISlot* s1 = InteractionSlot(800001);
    const CGUISlot* s2 = InteractionSlot(800002);
    const _ITEM_INFO r = Record(5, slot);
    if (SlotEmpty(s1) && SlotEmpty(s2)) {
        if (page == 5 && id == 7830031) return true;
        if (page != 5 || !InWindowModeItems(id, 9210001, 9299998) || InWindowModeItems(id, 9231011, 9239999) || PetExcluded5(id)) return false;
        if (!PetTimeLeft(id, slot)) return false;
        // These tests count only when the page 5 record really holds this id; with another id in
        // the record they are skipped.
        if (r.nItemID == id && (!PetRecordFree(slot) || ItemLifeValue(r) == 0)) return false;
        return !SlotHolds(s2, id, slot, page);
    }
    // From here one slot is filled. The range 9220011 to 9229999, still allowed in the first
    // stage, is now refused too.
    if (page != 5 || !InWindowModeItems(id, 9210001, 9299998) || InWindowModeItems(id, 9220011, 9229999) || InWindowModeItems(id, 9231011, 9239999) ||
        PetExcluded5(id))
        return false;
    // Unlike the first stage, the record tests apply whatever id the record holds, and a locked
    // item is refused.
    if (ItemLockState(r) > 0 || !PetTimeLeft(id, slot) || !PetRecordFree(slot)) return false;
    return !SlotHolds(s1, id, slot, page);
}

// Follows the same two stages as mode 500005 with other ids: item 7849011 or a pet from 9231011 to
// 9239998 first, then only a pet.
bool Mode500006(int32_t id, int slot, int page) {
    const CGUISlot* s1 = InteractionSlot(800001);
    const CGUISlot* s2 = InteractionSlot(800002);
    const _ITEM_INFO r = Record(5, slot);
    if (SlotEmpty(s1) && SlotEmpty(s2)) {
        if (page == 5 && id == 7849011) return true;
        if (page != 5 || !InWindowModeItems(id, 9231011, 9239998) || NoTransfer(id) || NotRenamable(id)) return false;
        if (!PetTimeLeft(id, slot)) return false;
        // Refuses only on a record that matches the id and has a state of 2 or no life left.
        return !(r.nItemID == id && (!PetRecordFree(slot) || ItemLifeValue(r) == 0));
    }
    if (page != 5 || !InWindowModeItems(id, 9231011, 9239998) || id == 7849011) return false;
    if (NoTransfer(id) || NotRenamable(id) || NotStorable(id) || ItemLockState(r) > 0) return false;
    // Being here means at least one slot is filled, so requiring slot 800002 to be empty means
    // that slot 800001 holds the first choice. Once 800002 is filled, nothing more is accepted.
    if (!PetRecordFree(slot) || !SlotEmpty(s2)) return false;
    return !SlotHolds(s1, id, slot, page);
}

bool Equip500013(int32_t id) {
    return InAnyWindowModeItems(id, {{8010001, 8099998}, {8110001, 8209998}, {18110000, 18209999}, {7930001, 7939998},
                      {7940001, 7949998}, {18010000, 18089999}, {17930000, 17949999}, {7910000, 7929999},
                      {17950000, 17959999}});
}

// Differs from the list of mode 500013 only at four upper ends: 8099999, 8209999, 7939999 and
// 7949999 belong here and not there.
bool Tier500052(int32_t id) {
    return InAnyWindowModeItems(id, {{8010001, 8099999}, {8110001, 8209999}, {18110000, 18209999}, {7930001, 7939999},
                      {7940001, 7949999}, {18010000, 18089999}, {17930000, 17949999}, {7910000, 7929999},
                      {17950000, 17959999}});
}

// The rule of the active mode; false for a mode without one.
bool UsableInMode(int mode, int32_t id, int slot, int page) {
    for (const FixedRule& f : kFixedRules)
        if (f.mode == mode) return InAnyWindowModeItems(id, f.ids);
    // Read once for the cases below. Some cases still read page 1 or page 5 themselves, because
    // their rule is tied to that page whatever page the caller names.
    const _ITEM_INFO rec = Record(page, slot);
    switch (mode) {
    case 500001:
        return InWindowModeItems(id, 8910001, 8919999) && id != 8919001 && Tab(id, page) == 4;
    case 500002:
        // The id and tab tests run first, so the charge record is only asked for ids that can be
        // charged here.
        return ChargeItem500002(id) && (Tab(id, page) == 3 || Tab(id, page) == 4) && ReachesChargeMinimum(id, slot, page);
    case 500026:
        return OneOfWindowModeItems(id, {8810012, 8810022, 8810032, 8810042, 8810052, 8810062, 8820012, 8820022, 8820032, 8820042,
                          8820052, 8820062}) ||
               InWindowModeItems(id, 8970001, 8970012);
    case 500069:
        // At level 194 the mode takes nothing at all, whatever the item.
        if (g_MyInfoState.m_byLevel == 194) return false;
        if (id != 8970013 || Tab(id, page) != 4) return false;
        // The total must still be below 500: at 499 the item is accepted, at 500 it is not.
        return ReachesChargeMinimum(id, slot, page) && g_nExchangeTotal < 500;
    case 500007:
        // While quest 2143 is in state 1, only these two ids are offered and the tab and range
        // tests below do not apply.
        if (QuestState(2143) == 1) return id == 8510012 || id == 8530012;
        // The exclusions leave a gap on purpose of the ranges: 8590008 stays accepted, while
        // 8590001 to 8590007 and 8590009 do not.
        return !InWindowModeItems(id, 8590001, 8590007) && id != 8590009 && Tab(id, page) == 2 && InWindowModeItems(id, 8510001, 8609998);
    case 500010: {
        if (NoTransfer(id) || NotStorable(id)) return false;
        const CGUISlot* s2 = InteractionSlot(800002);
        // The record is looked up for the pair of this item and the one in slot 800002; a missing
        // slot passes 0 as the partner id.
        return HasUpgradeEquipRecord(id, s2 ? s2->m_nShownId : 0);
    }
    case 500011: {
        if (Tab(id, page) == 4 && InWindowModeItems(id, 8921011, 8921921)) {
            const CGUISlot* s2 = InteractionSlot(800002);
            // With an item from 7530001 to 7530999 in slot 800002, the enchant record of this id
            // decides instead of the digit test below.
            if (s2 && InWindowModeItems(s2->m_nShownId, 7530001, 7530999)) return HasEnchantAccRecord(id);
            // Tests the tens digit: 8921021 / 10 is 892102, whose last digit is 2, so it passes;
            // 8921031 gives 3 and is refused.
            return id / 10 % 10 == 2;
        }
        const bool target = (Tab(id, page) == 2 && InAnyWindowModeItems(id, {{8311011, 8311015}, {8311021, 8311112},
                                                               {8211011, 8211045}, {8211051, 8211112}})) ||
                            InWindowModeItems(id, 7510000, 7529999) || InWindowModeItems(id, 7530001, 7530999);
        if (!target) return false;
        const std::optional<int> limit = GetGradeLimit(id);
        // An id without a limit is refused, and the grade must be strictly below it: with a limit
        // of 10, grade 9 passes and grade 10 does not.
        return limit && *limit > ItemGrade(rec);
    }
    case 500012: {
        if (Tab(id, page) == 4 && InWindowModeItems(id, 8929011, 8929051)) {
            if (QuestState(2145) == 1) return id == 8929022;
            const CGUISlot* s2 = InteractionSlot(800002);
            if (SlotEmpty(s2)) return true;
            // The slot keeps only the id and where the item came from, so the attribute has to be
            // read from the inventory record at that place.
            const _ITEM_INFO held = Record(s2->m_nSourcePage, s2->m_nSourceIndex);
            // The tens digit of the id is the attribute kind it fits: 8929031 / 10 is 892903,
            // giving 3, so it goes with a held item of kind 3.
            return ItemAttrKind(held) == id / 10 % 10;
        }
        const bool equipment = (ClassA(id) || ClassB(id)) && !InWindowModeItems(id, 7930000, 7930010) && !InWindowModeItems(id, 7940000, 7940010);
        if (Tab(id, page) != 1 || !equipment || id == 8090161 || InWindowModeItems(id, 8090171, 8090173) || InWindowModeItems(id, 8090181, 8090192))
            return false;
        // Stands before the quest test, so even the quest's item 8110031 needs an attribute kind.
        // The quest does spare it the level test that follows.
        if (ItemAttrKind(rec) == 0) return false;
        if (QuestState(2145) == 1) return id == 8110031;
        if (ItemAttrLevel(rec) == 0) return false;
        const CGUISlot* s1 = InteractionSlot(800001);
        // The same match seen from the other side: here the digit comes from the item in slot
        // 800001 and the kind from this item. An empty slot accepts either.
        return SlotEmpty(s1) || s1->m_nShownId / 10 % 10 == ItemAttrKind(rec);
    }
    case 500013: {
        if (Tab(id, page) == 2 && InWindowModeItems(id, 8530011, 8530101) && g_ItemManager.FindItem8510000(id)) {
            if (QuestState(2144) == 1) return id == 8530013;
            const std::optional<int> most = GetCatalystMaxPoints(id);
            // Accepted only at exactly its full points; a partly used one, or an id without a
            // maximum, is refused.
            return most && ItemPoints(rec) == *most;
        }
        if (Tab(id, page) == 4 && InWindowModeItems(id, 8929011, 8929051)) return QuestState(2144) != 1 || id == 8929022;
        if (TopGrade(id) || InWindowModeItems(id, 8090011, 8090020) || InWindowModeItems(id, 8090111, 8090141) || id == 8090161 ||
            InWindowModeItems(id, 8090171, 8090173) || InWindowModeItems(id, 8090181, 8090192) || FixedGrade(id))
            return false;
        if (Tab(id, page) != 1 || !Equip500013(id)) return false;
        if (QuestState(2144) == 1) return id == 8110021;
        // The reverse of mode 500012: this mode takes equipment that has no attribute kind yet.
        return ItemAttrKind(rec) == 0;
    }
    case 500008: {
        // On tab 4 the accepted ids run from 8921021 to 8921921 in steps of 100.
        if (Tab(id, page) == 4)
            return OneOfWindowModeItems(id, {8921021, 8921121, 8921221, 8921321, 8921421, 8921521, 8921621, 8921721, 8921821,
                              8921921});
        // Top grade is required here, whereas modes 500031 and 500032 refuse it.
        if (!TopGrade(id) || Tab(id, page) != 1 || LockedEquipment(id)) return false;
        if (!InAnyWindowModeItems(id, {{8010001, 8099998}, {8110001, 8209998}, {18110000, 18209999}, {9510001, 9609998},
                        {7930001, 7939998}, {7940001, 7949998}, {18010000, 18089999}, {17930000, 17949999},
                        {7910000, 7929999}, {17950000, 17959999}}))
            return false;
        // These ids end in 6 or 7 and would pass as top grade, so they have to be taken out by
        // name.
        return !OneOfWindowModeItems(id, {8011006, 8021006, 8031006, 8041006, 8051006, 8061006, 8071006, 8081006, 7931006, 7941006,
                           8111006, 8111007, 8121006, 8121007, 8131006, 8131007, 8141006, 8141007, 8161006, 8161007});
    }
    case 500009:
        if (g_ItemManager.FindItem8510000(id)) {
            // Quest 2142 in state 1 bypasses the placement rule and leaves one id of this kind and
            // one piece of equipment, 8010013, below.
            if (QuestState(2142) == 1) return id == 8510012;
            return PlacesItemInMode500009(id, slot, page);
        }
        // The no-move test applies to the equipment side only; items found by the lookup above
        // have already returned.
        if (ItemNoMove(rec)) return false;
        if (QuestState(2142) == 1) return id == 8010013;
        return PlacesItemInMode500009(id, slot, page);
    case 500027:
        return PlacesItemInMode500027(id, slot, page);
    case 500030:
        return InAnyWindowModeItems(id, {{8010001, 8099999}, {7410001, 7419999}, {8110001, 8209999}, {18110000, 18209999},
                          {9510001, 9609999}, {7930001, 7939999}, {7940001, 7949999}, {18010000, 18089999},
                          {17930000, 17949999}, {7910000, 7929999}, {17950000, 17959999}}) &&
               !NotStorable(id) && Tab(id, page) == 1 && NotStorableStack(id) == 0 && ItemStateFlag(rec) == 0;
    case 500031: {
        const int tab = Tab(id, page);
        if (tab == 1) {
            // TopGrade does not cover 8000001 to 8009999, so the same digits 6 and 8 are tested
            // for them here.
            const bool top = TopGrade(id) || (InWindowModeItems(id, 8000001, 8009999) && (id % 10 == 6 || id % 10 == 8));
            return !FixedGrade(id) && !top && !LockedEquipment(id) &&
                   InAnyWindowModeItems(id, {{8010001, 8099998}, {8110001, 8209998}, {18110000, 18209999}, {9510001, 9609998},
                              {7930000, 7949999}, {8000001, 8009999}, {18010000, 18089999}, {17930000, 17949999},
                              {7910000, 7929999}, {17950000, 17959999}});
        }
        if (tab == 2)
            return InAnyWindowModeItems(id, {{8211011, 8211015}, {8211021, 8211025}, {8211031, 8211035}, {8211041, 8211045},
                              {8211051, 8211054}, {8211061, 8211064}, {8211071, 8211074}, {8211081, 8211084},
                              {8211101, 8211112}, {8311011, 8311015}, {8311021, 8311021}, {8311031, 8311031},
                              {8311042, 8311043}, {8311101, 8311112}, {7511011, 7519999}, {7520000, 7529999},
                              {7530001, 7530999}});
        return false;
    }
    case 500032: {
        // Always reads page 1; the tab test below refuses ids that do not belong to that tab.
        const _ITEM_INFO r1 = Record(1, slot);
        if (Tab(id, page) != 1 || ItemLockState(r1) > 0 || ItemAttrKind(r1) == 0) return false;
        return !TopGrade(id) && !LockedEquipment(id) &&
               InAnyWindowModeItems(id, {{8010001, 8099998}, {8110001, 8209998}, {18110000, 18209999}, {9510001, 9609998},
                          {7930000, 7949999}, {18010000, 18089999}, {17930000, 17949999}, {7910000, 7929999},
                          {17950000, 17959999}});
    }
    case 500014:
        // While either busy flag is set nothing is accepted. Mode 500059 takes the same ids but
        // ignores the flags and works on every page except 0.
        return IsInventoryPage(page) && !g_bScrollWindowBusy && !g_bScrollWindowBusy2 &&
               (InWindowModeItems(id, 7991011, 7992255) || InWindowModeItems(id, 17991011, 17992255));
    case 500059:
        return id >= 0 && page != 0 && (InWindowModeItems(id, 7991011, 7992255) || InWindowModeItems(id, 17991011, 17992255));
    case 500019:
        return ClassB(id) && IsInventoryPage(page);
    case 500021:
        return IsInventoryPage(page) && InWindowModeItems(id, 8863001, 8863004);
    case 500022:
    case 500023: {
        if (mode == 500022) {
            // Mode 500022 judges the id in the record, not the one passed in, and needs a grade
            // above or below 0. Mode 500023 judges the passed id instead.
            if (!InWindowModeItems(rec.nItemID, 8100001, 8100006) || ItemGrade(rec) == 0) return false;
        } else {
            if (!InWindowModeItems(id, 8100000, 8109999)) return false;
            // The tool must still lie in the remembered slot; if it has been moved or used up, no
            // target is accepted.
            if (Record(g_nToolItemPage, g_nToolItemSlot).nItemID != 8844107) return false;
        }
        // Pages 6 to 11 are refused. On page 0 every slot but 0 and 1 is accepted.
        if (page != 0) return page < 6 || page > 11;
        return slot != 0 && slot != 1;
    }
    case 500018:
        return PlacesItemInMode500018(id, slot, page);
    case 500040: {
        std::optional<int> kind;
        // The tool in use selects the id range and one product value to turn away: 10000, 20000 or
        // 30000. An id without a product value is refused, and only this first tool also asks for
        // an inventory page.
        if (g_nProductToolID == 8849019 && InWindowModeItems(id, 9510000, 9609999) && IsInventoryPage(page)) {
            kind = GetProductKindValue(id);
            return kind && *kind != 10000;
        }
        if (g_nProductToolID == 8849020 && InWindowModeItems(id, 8610000, 8689999)) {
            kind = GetProductKindValue(id);
            return kind && *kind != 20000;
        }
        if (g_nProductToolID == 8849021 && InWindowModeItems(id, 8410000, 8509999)) {
            kind = GetProductKindValue(id);
            return kind && *kind != 30000;
        }
        return false;
    }
    case 500043:
        if (id <= 0) {
            // Asking about an empty place also drops the held item, so in this mode the test
            // changes state and is not a mere question.
            g_HeldItem.Reset();
            return false;
        }
        return id == 8844051 || InWindowModeItems(id, 8844901, 8844905) ||
               (IsInventoryPage(page) && IsStoneTarget(id) && IsStoneTargetGrade(id));
    case 500029: {
        if (id < 0 || page != 2) return false;
        const ItemRec8710000* r = g_ItemManager.FindItem8710000(id);
        if (!r) return false;
        const char16_t* name = g_ItemManager.GetName(id);
        const char16_t* mark = GetStringText(1080105);
        // The mark must not be empty: searching for an empty text always succeeds and would accept
        // every name.
        if (!name || !mark || !mark[0]) return false;
        const std::u16string n(name), m(mark);
        // Keeps the subtraction below from wrapping round for names shorter than four characters.
        if (n.size() < 4) return false;
        // The search starts four characters before the end: in a name of 10 characters the mark
        // must begin at index 6 or later, so the same text earlier in the name does not count.
        return n.find(m, n.size() - 4) != std::u16string::npos;
    }
    case 500033: {
        if (!InWindowModeItems(id, 9230001, 9239998) || NoTransfer(id) || NotRenamable(id)) return false;
        if (page == 0 && slot == 15) return false;
        // Life is read from page 5 at this slot, whichever page was passed.
        return ItemLifeValue(Record(5, slot)) != 0;
    }
    case 500025: {
        if (!InWindowModeItems(id, 9210001, 9299998) || InWindowModeItems(id, 9230001, 9239998)) return false;
        if (NoTransfer(id) || NotRenamable(id) || NotStorable(id)) return false;
        if (page == 0 && slot == 10) return false;
        if (InWindowModeItems(id, 9220011, 9229999) || InWindowModeItems(id, 7810000, 7909999)) return false;
        // A negative slot has no record to read, so the life test is skipped rather than failed on
        // an empty record.
        return slot < 0 || ItemLifeValue(Record(5, slot)) != 0;
    }
    case 500005:
        return Mode500005(id, slot, page);
    case 500006:
        return Mode500006(id, slot, page);
    case 500044: {
        if (InWindowModeItems(id, 9210000, 9210999) || InWindowModeItems(id, 9211000, 9211999)) {
            // Only 9210xxx ids need a pet record with a positive first value; 9211xxx ids go
            // straight to the tests below.
            if (InWindowModeItems(id, 9210000, 9210999)) {
                const std::optional<PetServiceValues> pet = GetPetServiceValues(id);
                if (!pet || pet->nFirstEnabling <= 0) return false;
            }
            // The last operand asks only that slot 800002 exists, not that it is empty.
            return !ItemNoMove(Record(5, slot)) && !(page == 0 && slot == 10) && InteractionSlot(800002);
        }
        if (InWindowModeItems(id, 7850000, 7859999)) return InteractionSlot(800001) != nullptr;
        return false;
    }
    case 500051:
        return Tab(id, page) == 1 && ItemCondition(Record(1, slot)) != 100;
    case 500052:
    case 500053:
    case 500054:
    case 500055:
    case 500056:
        // The mode number gives the tier: 500052 takes tier 1 and 500056 takes tier 5. A new mode
        // in this group must keep that distance of 500051.
        if (!Tier500052(id) || ItemTier(rec) != mode - 500051) return false;
        return mode != 500052 || NotStorableStack(id) == 0;
    case 500057: {
        if (OneOfWindowModeItems(id, {7410015, 7410019, 7410020, 7410024, 7410052, 7410053, 7410071, 7410142, 7410232, 7410234,
                       7410235}) ||
            InWindowModeItems(id, 7419000, 7419999))
            return false;
        const CGUISlot* s2 = InteractionSlot(800002);
        // The item already lying in slot 800002 is not offered a second time.
        if (!s2 || SlotHolds(s2, id, slot, page) || NoTransfer(id)) return false;
        if (!InWindowModeItems(id, 7410000, 7419999) || ItemNoMove(Record(1, slot))) return false;
        return !(page == 0 && slot == 20);
    }
    case 500060: {
        if (id < 0 || page == 0 || !InWindowModeItems(id, 7300001, 7399999)) return false;
        const std::optional<int> v = GetValue7300001(id);
        // Both a missing value and the value 50000 refuse the item.
        return v && *v != 50000;
    }
    case 500063:
        return id >= 0 && page != 0 && g_ItemManager.GetUseValue(id) > 0;
    case 500064:
        return id > 0 && !NotStorable(id) && NotStorableStack(id) == 0 && !NoTransfer(id) && !NotRenamable(id) &&
               !LockedEquipment(id) && OneOfWindowModeItems(g_ItemManager.GetItemType(id), {0, 1, 2, 3, 13, 17, 19, 24, 25});
    case 500065:
        // Either the id is marked or this single piece is set not to move; a state flag of 1
        // overrules both.
        return id > 0 && (g_ItemManager.IsMarkedItem(id) || ItemNoMove(rec)) && ItemStateFlag(rec) != 1 &&
               IsInventoryPage(page);
    case 500066:
        // Level 60 itself is enough.
        return id >= 0 && page != 0 && g_ItemManager.IsTradable(id) && !NotStorable(id) &&
               g_ItemManager.GetLevel(id) >= 60 && (g_ItemManager.IsRecycleKindA(id) || g_ItemManager.IsRecycleKindB(id));
    case 500070:
        return id == 8719007 && Tab(id, page) == 2 && ItemGradeNext(rec) != 15;
    case 500077:
        // Counts this one stack: two stacks of 60 do not pass, unlike in modes 500035, 500073 and
        // 500037, which add up page 4.
        return id == 8980324 && ItemCount(rec) >= 100;
    case 500078: {
        const CGUISlot* s2 = InteractionSlot(800002);
        if (!s2 || SlotHolds(s2, id, slot, page)) return false;
        // A craft material needs no minimum count, while 8980325 needs 10 in the one stack.
        if (IsCraftMaterialB(id)) return !(page == 0 && slot == 20);
        return id == 8980325 && ItemCount(rec) >= 10;
    }
    case 500035:
        // The passed slot does not matter here, only the total on page 4, so every stack of the id
        // is accepted once together they reach the number.
        if (id == 8980105 || id == 8980106) return CountOnPage(id, 4) >= 10;
        return id == 8980107 && CountOnPage(id, 4) >= 3;
    case 500073:
        if (id == 8980261 || id == 8980262) return CountOnPage(id, 4) >= 10;
        return id == 8980263 && CountOnPage(id, 4) >= 5;
    case 500037: {
        // Owning 9232111 or 9232112, on page 5 or in slot 15 of page 0, closes the mode before the
        // 50 pieces are counted.
        const int slots = std::min(GetInvenSlotCount(5), 72);
        for (int i = 0; i < slots; ++i)
            if (OneOfWindowModeItems(Record(5, i).nItemID, {9232111, 9232112})) return false;
        if (OneOfWindowModeItems(Record(0, 15).nItemID, {9232111, 9232112})) return false;
        return id == 8980113 && CountOnPage(id, 4) >= 50;
    }
    case 500038:
        return id >= 0 && page != 0 && id == 9232111 && ItemSlotState(Record(5, slot)) == 10;
    case 500015:
        return PlacesItemInMode500015(id, slot, page);
    default:
        return false;
    }
}

// The side windows, when the interaction window is hidden: the first visible one decides.
bool UsableInSideWindow(int32_t id, int slot, int page) {
    // The order of these tests is the priority when several side windows are visible: each one
    // returns, so later windows are not asked.
    if (ShownWindowModeItems(70385)) return PlacesItemIn70385(id, slot, page);
    if (ShownWindowModeItems(70928)) {
        const _ITEM_INFO r = Record(page, slot);
        if (NotStorableStack(id) > 0 || ItemStateFlag(r) > 0) return false;
        return g_ItemManager.GetGroupId(id) != 0;
    }
    if (ShownWindowModeItems(24000)) {
        if (NotStorable(id) || NoTransfer(id)) return false;
        // Leaves out both bounds, unlike the inclusive helper used for the last range: 8800001 is
        // listed, 8800000 is not.
        const auto strictly = [id](int32_t lo, int32_t hi) { return id > lo && id < hi; };
        const bool listed = strictly(8800000, 8909999) || strictly(8910000, 8999999) || strictly(7810000, 7909999) ||
                            strictly(1100000, 1199999) || strictly(1200000, 1299999) || strictly(8710000, 8799999) ||
                            strictly(8610000, 8689999) || strictly(8410000, 8509999) || strictly(9510000, 9609999) ||
                            strictly(9410000, 9509999) || strictly(9210000, 9299999) || strictly(9110000, 9209999) ||
                            strictly(9010000, 9109999) || strictly(9610001, 9699999) || strictly(7410000, 7419999) ||
                            InWindowModeItems(id, 7300002, 7399998);
        // The list does not grant access but adds conditions: an unlisted id is accepted at once,
        // a listed one must still pass the exceptions below.
        if (!listed) return true;
        return !OneOfWindowModeItems(id, {8990078, 8990079, 8990081, 8890103, 8890104, 8890130, 7830031, 7849011}) &&
               NotStorableStack(id) != 1;
    }
    if (ShownWindowModeItems(71687)) {
        // The refining window greys what may not leave the inventory before its own rule asks.
        if (NotStorable(id) || NoTransfer(id) || NotStorableStack(id) > 0 || !g_ItemManager.IsTradable(id)) return false;
        return PlacesItemIn71687(id, slot, page);
    }
    if (ShownWindowModeItems(75041)) {
        // Only whether a row exists matters; the row itself is dropped.
        sidewin::GrowthRow row;
        return page == 2 && sidewin::FindGrowthRow(id, false, row);
    }
    // The register dialog of slots 71992-72001 is created at run time; while it is up it takes
    // the certificates.
    for (int k = 0; k < g_GUIManager.m_Dialogs.GetSize(); ++k) {
        CGUIDialog* d = g_GUIManager.m_Dialogs.GetAt(k);
        // With no fixed dialog id to look for, the dialog is recognised by owning slot 71992.
        if (d && d->m_bVisible && d->GetSlot(71992)) return InWindowModeItems(id, 8510011, 8510101);
    }
    return false;
}

}  // namespace

bool IsInventoryPage(int page) { return (page >= 1 && page <= 5) || page == 12 || page == 13; }

bool IsItemUsableInWindowMode(int32_t itemId, int slot, int page) {
    if (ShownWindowModeItems(kInteractionWindowModeItems)) {
        const int mode = GetActiveWindowMode();
        // Modes outside 500001 to 500086 and those without a rule accept nothing. The side windows
        // are not consulted as long as the interaction window is visible.
        if (mode < 500001 || mode > 500086 || NoRule(mode)) return false;
        return UsableInMode(mode, itemId, slot, page);
    }
    return UsableInSideWindow(itemId, slot, page);
}

bool IsItemRefusedInWindowMode(int32_t itemId, int slot, int page) {
    // Narrower than IsInventoryPage: pages 12 and 13 are not refused by the tests that use this.
    const bool tab = page >= 1 && page <= 5;
    if (ShownWindowModeItems(kInteractionWindowModeItems)) {
        const int mode = GetActiveWindowMode();
        if (mode < 500001 || mode > 500086 || mode == 500040 || NoRule(mode)) return false;
        return tab && !IsItemUsableInWindowMode(itemId, slot, page);
    }
    if (ShownWindowModeItems(70385)) return tab && !IsItemUsableInWindowMode(itemId, slot, page);
    // These three refuse on every page, since they do not ask for tab.
    if (ShownWindowModeItems(70928) || ShownWindowModeItems(71687) || ShownWindowModeItems(75041)) return !IsItemUsableInWindowMode(itemId, slot, page);
    // Reached with only window 24000 or the register dialog open: a press is let through there
    // even when the usable test says no.
    return false;
}
