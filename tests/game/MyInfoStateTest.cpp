/*
 * Checks the player record MyInfoState: its values after construction, what each clear or reset
 * touches, and its small lookups and setters. Most tests build a record of their own, mark fields
 * with values that differ from the expected result, make one call and read the fields back. Fields
 * that must survive are checked as closely as those that must change, because the clears and
 * resets overlap only in part. Apart from the record, the tests touch the global inventory
 * confirmation slots, the text tables and the current map.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/InvenConfirmSlots.h"
#include "world/WorldFixture.h"

namespace {

// The record is large (about 250 KB): each test builds its own on the heap.
std::unique_ptr<MyInfoState> Fresh() { return std::make_unique<MyInfoState>(); }

// One expected value of the record. Reading through int64_t lets flags, bytes, words and pointer
// tests share a table and keeps the sign: a signed byte filled with ones reads as -1, an unsigned
// one as 255, which is why both -1 and 0xFF appear among the expected values.
struct IntCase {
    const char* name;
    std::function<int64_t(const MyInfoState&)> read;
    int64_t expected;
};

// Uses EXPECT rather than ASSERT, so one wrong field does not hide the ones after it; the name and
// the moment in the message tell which check failed.
void ExpectAll(const MyInfoState& s, const std::vector<IntCase>& cases, const char* when) {
    for (const IntCase& c : cases) EXPECT_EQ(c.read(s), c.expected) << c.name << " " << when;
}

// Copies the two bytes instead of casting the pointer, so the offset needs no alignment. The value
// is read in the machine's own byte order.
uint16_t Word(const uint8_t* p, int at) {
    uint16_t v;
    std::memcpy(&v, p + at, 2);
    return v;
}

}  // namespace

// Many fields start at something other than zero, with -1 or 0xFF in a large share of them, so
// zero-filling the record would not be a valid replacement for its constructor. Several rows read
// a high array index, such as abyBlock[287] or m_aQuickSlot[49], to catch a fill that stops early.
TEST(MyInfoStateRecord, ConstructionValues) {
    auto s = Fresh();
    const std::vector<IntCase> cases = {
        {"loaded", [](const MyInfoState& m) { return m.m_bLoaded; }, 0},
        {"faction", [](const MyInfoState& m) { return m.m_cFaction; }, -1},
        {"job2", [](const MyInfoState& m) { return m.m_cJob2; }, -1},
        {"field04", [](const MyInfoState& m) { return m.m_cField04; }, -1},
        {"field05", [](const MyInfoState& m) { return m.m_cField05; }, -1},
        {"job1", [](const MyInfoState& m) { return m.m_cJob1; }, 0},
        {"league points", [](const MyInfoState& m) { return m.m_nPvpLeaguePoint; }, 1000},
        {"field36", [](const MyInfoState& m) { return m.m_nField36; }, 1},
        {"field63", [](const MyInfoState& m) { return m.m_nField63; }, 1},
        {"guild war", [](const MyInfoState& m) { return m.m_nGuildWarState; }, 2},
        {"ammo page", [](const MyInfoState& m) { return m.m_cAmmoPage; }, 3},
        {"ammo slot", [](const MyInfoState& m) { return m.m_cAmmoSlot; }, -1},
        {"gauge pop ticks", [](const MyInfoState& m) { return m.m_nGaugePopTicks; }, 40},
        {"field207", [](const MyInfoState& m) { return m.m_nField207; }, 400},
        {"field142", [](const MyInfoState& m) { return m.m_cField142; }, -1},
        {"field139", [](const MyInfoState& m) { return m.m_cField139; }, -1},
        {"field212", [](const MyInfoState& m) { return m.m_nField212; }, 1},
        {"count up", [](const MyInfoState& m) { return m.m_nCountUp; }, -1},
        {"new item id", [](const MyInfoState& m) { return m.m_nNewItemID; }, -1},
        {"new item page", [](const MyInfoState& m) { return m.m_byNewItemPage; }, 0xFF},
        {"new item slot", [](const MyInfoState& m) { return m.m_byNewItemSlot; }, 0xFF},
        {"use-ask page", [](const MyInfoState& m) { return m.m_cUseAskPage; }, -1},
        {"use-ask slot", [](const MyInfoState& m) { return m.m_cUseAskSlot; }, -1},
        {"pet marker", [](const MyInfoState& m) { return m.m_PetInfo.nMarker; }, -1},
        {"pet block", [](const MyInfoState& m) { return m.m_PetInfo.abyBlock[287]; }, 0xFF},
        {"quick slot byte", [](const MyInfoState& m) { return m.m_aQuickSlot[49].bySlot; }, 0xFF},
        {"slot pair", [](const MyInfoState& m) { return m.m_aswSlotPairA[11].sSlot; }, -1},
        {"shop source page", [](const MyInfoState& m) { return m.m_aShopSourceCell[0].sPage; }, -1},
        {"field160 fourth", [](const MyInfoState& m) { return m.m_anField160[3]; }, -1},
        {"record128 at 40", [](const MyInfoState& m) { return m.m_aRecord128[14].nValue40; }, -1},
        {"record128 at 72", [](const MyInfoState& m) { return m.m_aRecord128[0].sValue72; }, -1},
        {"dialog value", [](const MyInfoState& m) { return m.m_anDialogValue[2]; }, -1},
        {"field152", [](const MyInfoState& m) { return m.m_byField152; }, 0xFF},
        {"field154", [](const MyInfoState& m) { return m.m_nField154; }, -1},
        {"field187", [](const MyInfoState& m) { return m.m_nField187; }, -1},
        {"field188", [](const MyInfoState& m) { return m.m_byField188; }, 0xFF},
        {"field199", [](const MyInfoState& m) { return m.m_cField199; }, -1},
        {"field209", [](const MyInfoState& m) { return m.m_nField209; }, -1},
        {"field211", [](const MyInfoState& m) { return m.m_nField211; }, -1},
        {"rec3502 kind", [](const MyInfoState& m) { return m.m_Rec3502.sKind; }, 3502},
        {"rec3502 byte", [](const MyInfoState& m) { return m.m_Rec3502.byValue; }, 0xFF},
        {"rec3503 kind", [](const MyInfoState& m) { return m.m_Rec3503.sKind; }, 3503},
        {"rec3503 at 16", [](const MyInfoState& m) { return m.m_Rec3503.asValue10[3]; }, -1},
        {"money", [](const MyInfoState& m) { return m.m_i64Money; }, 0},
        {"emitter 0", [](const MyInfoState& m) { return m.Emitter(0) != nullptr; }, 0},
        {"option text 0", [](const MyInfoState& m) { return m.m_apOptionText[0] != nullptr; }, 0},
        {"last-item cursor", [](const MyInfoState& m) { return m.m_pLastItemCursor != nullptr; }, 0},
    };
    ExpectAll(*s, cases, "after construction");
    EXPECT_FLOAT_EQ(s->m_fGaugePopScale, 0.5f);
    EXPECT_TRUE(s->m_QuestData.empty());
    // A skill without a stored count reports -1, not 0.
    EXPECT_EQ(s->GetSkillUseCount(1), -1);
}

// Each kept record begins with four 16-bit words: the constant 0x0105, the id, the length in
// bytes, and the sum of those three. For id 624 and length 56 the sum is 261 + 624 + 56 = 941.
TEST(MyInfoStateRecord, KeptRecordsCarryTheirHeaders) {
    auto s = Fresh();
    struct Case {
        const uint8_t* data;
        uint16_t id, length;
    } cases[] = {{s->m_Pkt624.Data(), 624, 56},
                 {s->m_Pkt283.Data(), 283, 64},
                 {s->m_Pkt304.Data(), 304, 2424},
                 {s->m_Pkt720.Data(), 720, 2604}};
    for (const Case& c : cases) {
        EXPECT_EQ(Word(c.data, 0), 0x0105) << c.id;
        EXPECT_EQ(Word(c.data, 2), c.id);
        EXPECT_EQ(Word(c.data, 4), c.length);
        // The sum is cut to 16 bits to compare like with like, because the addition itself is done
        // in int.
        EXPECT_EQ(Word(c.data, 6), static_cast<uint16_t>(0x0105 + c.id + c.length)) << c.id;
    }
}

// The list numbers do not follow the storage order: 11 and 12 lie between 4 and 5. The lists share
// one array without gaps, so each must begin where the one before it ends. Lists 0 to 4 take 10 +
// 20 + 10 + 20 + 10 = 70 entries, so list 11 starts at index 70, list 12 at 80 and list 5 at 90.
TEST(MyInfoStateRecord, SkillListsInStorageOrder) {
    auto s = Fresh();
    const int numbers[] = {0, 1, 2, 3, 4, 11, 12, 5, 6, 7, 8, 10};
    const int capacities[] = {10, 20, 10, 20, 10, 10, 10, 10, 10, 8, 10, 8};
    const _SKILL_INFO* expected = s->m_aSkillList;
    for (int i = 0; i < 12; ++i) {
        int capacity = -1;
        EXPECT_EQ(s->SkillList(numbers[i], &capacity), expected) << numbers[i];
        EXPECT_EQ(capacity, capacities[i]) << numbers[i];
        expected += capacities[i];
    }
    // The twelve capacities add up to 136. Changing one list's size moves the lists behind it and
    // must change kSkillEntries too.
    EXPECT_EQ(expected, s->m_aSkillList + MyInfoState::kSkillEntries);
    // Numbers without a list, including the gap at 9, give null and a capacity of 0. The capacity
    // is preset to -1 to show that it is written in this case as well.
    for (int none : {9, 13, -1}) {
        int capacity = -1;
        EXPECT_EQ(s->SkillList(none, &capacity), nullptr) << none;
        EXPECT_EQ(capacity, 0);
    }
}

// The clear is partial. Stat points being distributed, skill points and the current skill survive,
// while hit points, level, name and countdowns go. Cleared does not mean zero throughout: the
// faction returns to -1 and the league points to 1000, their values after construction.
TEST(MyInfoStateRecord, ClearPlayerValuesKeepsThePendingDistribution) {
    auto s = Fresh();
    s->m_asStatEdit[2] = 5;
    s->m_sStatEditFree = 3;
    s->m_wSkillPoint = 7;
    s->m_nPipCount = 2;
    s->m_nCurrentSkillID = 1001;
    s->m_nHP = 50;
    s->m_cFaction = 4;
    s->m_byLevel = 60;
    s->m_nPvpLeaguePoint = 1;
    s->m_szName[0] = u'A';
    s->m_nFrameCountdown2 = 9;
    s->m_cUseAskSlot = 4;
    s->m_aShopItem[3].nItemID = 77;
    s->m_aShopItem[3].nState4 = 8;
    s->ClearPlayerValues();
    EXPECT_EQ(s->m_asStatEdit[2], 5);
    EXPECT_EQ(s->m_sStatEditFree, 3);
    EXPECT_EQ(s->m_wSkillPoint, 7);
    EXPECT_EQ(s->m_nPipCount, 2);
    EXPECT_EQ(s->m_nCurrentSkillID, 1001);
    EXPECT_EQ(s->m_nHP, 0);
    EXPECT_EQ(s->m_cFaction, -1);
    EXPECT_EQ(s->m_byLevel, 0);
    EXPECT_EQ(s->m_nPvpLeaguePoint, 1000);
    EXPECT_EQ(s->m_szName[0], 0);
    EXPECT_EQ(s->m_nFrameCountdown2, 0);
    EXPECT_EQ(s->m_cUseAskSlot, -1);
    // Only the shop copies' key fields go.
    EXPECT_EQ(s->m_aShopItem[3].nItemID, 0);
    EXPECT_EQ(s->m_aShopItem[3].nState4, 8);
}

// Pins down field by field which values the clear leaves alone, so that a field added to it or
// dropped from it shows up by name.
TEST(MyInfoStateRecord, ClearPlayerValuesLeavesItsListedValueFields) {
    auto s = Fresh();
    // Each field is marked with 7; the kept ones keep it, the others return to their start.
    struct Case {
        const char* name;
        std::function<void(MyInfoState&)> mark;
        std::function<int64_t(const MyInfoState&)> read;
        int64_t after;
    };
// Builds a row from a member name: the name as text, a function that stores 7 and one that reads
// the member back. The argument is pasted after "m.", so a nested path such as
// m_PetInfo.m_byPetLevel works too.
#define VD_FIELD(member, after) \
    Case { #member, [](MyInfoState& m) { m.member = 7; }, [](const MyInfoState& m) { return int64_t(m.member); }, after }
    // 7 is not the start value of any listed field that is reset, so a 7 afterwards can only mean
    // that the field was left alone. Money is among the kept ones: ClearPlayerValues does not
    // touch it, ClearItemPages does.
    const Case cases[] = {
        VD_FIELD(m_nField01, 7),         VD_FIELD(m_cField02, 7),         VD_FIELD(m_cField03, 7),
        VD_FIELD(m_lField22, 7),         VD_FIELD(m_lField25, 7),         VD_FIELD(m_lField38, 7),
        VD_FIELD(m_lField41, 7),         VD_FIELD(m_sField42, 7),         VD_FIELD(m_sField45, 7),
        VD_FIELD(m_fField46, 7),         VD_FIELD(m_fField47, 7),         VD_FIELD(m_sField56, 7),
        VD_FIELD(m_sField57, 7),         VD_FIELD(m_wTimer711Value4, 7),  VD_FIELD(m_wTimer711Value5, 7),
        VD_FIELD(m_nField112, 7),        VD_FIELD(m_nField114, 7),        VD_FIELD(m_nTimer777Time, 7),
        VD_FIELD(m_nMsg904Value, 7),     VD_FIELD(m_nTimer920Time, 7),    VD_FIELD(m_i64Field158, 7),
        VD_FIELD(m_nField189, 7),        VD_FIELD(m_nField190, 7),        VD_FIELD(m_PetInfo.m_byPetLevel, 7),
        VD_FIELD(m_PetInfo.m_nPetValue5, 7), VD_FIELD(m_PetInfo2.m_nPet2Value3, 7),
        VD_FIELD(m_cSex, 0),             VD_FIELD(m_cJob1, 0),            VD_FIELD(m_cField05, -1),
        VD_FIELD(m_cJob2, -1),           VD_FIELD(m_cField04, -1),        VD_FIELD(m_nField36, 1),
        VD_FIELD(m_nField63, 1),         VD_FIELD(m_lAttackMax, 0),       VD_FIELD(m_lField21, 0),
        VD_FIELD(m_sField55, 0),         VD_FIELD(m_wTimer711Value3, 0),  VD_FIELD(m_nTimer711Time2, 0),
        VD_FIELD(m_nSideSpotTime111, 0), VD_FIELD(m_nTimer647Time, 0),    VD_FIELD(m_nActionCooldown, 0),
        VD_FIELD(m_nLongBuffTime, 0),    VD_FIELD(m_byField148, 0),       VD_FIELD(m_wStatPoint, 0),
        VD_FIELD(m_nPetRequestWait, 7),  VD_FIELD(m_i64Money, 7),
    };
#undef VD_FIELD
    // All fields are marked before the single call, so the table describes one clear of a fully
    // marked record.
    for (const Case& c : cases) c.mark(*s);
    s->ClearPlayerValues();
    for (const Case& c : cases) EXPECT_EQ(c.read(*s), c.after) << c.name;
}

// The clear does not treat the item pages alike. Id, first state, second state, percent and count
// go on each page checked here, while the remaining fields go only on certain pages.
TEST(MyInfoStateRecord, ClearItemPagesClearsWhatEachPageNames) {
    auto s = Fresh();
    // Gives each field a different nonzero number, so a surviving value can be told from a cleared
    // one and from a neighbour's. Array fields are marked at one or two chosen indexes only.
    auto fill = [](_ITEM_INFO& it) {
        it.nItemID = 1, it.byState1 = 2, it.abyState2[9] = 3, it.abyState3[19] = 4, it.sPercent = 5;
        it.byFlag = 6, it.sCount = 7, it.nState4 = 8, it.byLevel = 9, it.anState8[2] = 10, it.anState8[3] = 11;
        it.anState9[1] = 12, it.anState9[2] = 13;
    };
    fill(s->m_aEquip[24]);
    for (auto& page : s->m_aInven) fill(page[71]);
    fill(s->m_aStorage[4][39]);
    s->m_i64Money = 5;
    s->m_i64StoreMoney = 6;
    s->ClearItemPages();

    // True means that the field keeps its mark on that page. Page 3, for example, loses nState4
    // but keeps abyState3 and byFlag, while page 1 does the reverse. The last column stands for
    // the level and the leading anState8 and anState9 values, which only page 5 loses.
    struct Kept {
        const char* where;
        const _ITEM_INFO* it;
        bool state3, flag, state4, page5;
    } cases[] = {
        {"equipment", &s->m_aEquip[24], false, true, true, true},
        {"page 1", &s->m_aInven[0][71], false, false, true, true},
        {"page 2", &s->m_aInven[1][71], true, false, true, true},
        {"page 3", &s->m_aInven[2][71], true, true, false, true},
        {"page 4", &s->m_aInven[3][71], true, true, true, true},
        {"page 5", &s->m_aInven[4][71], true, false, true, false},
        {"store", &s->m_aStorage[4][39], false, true, true, true},
    };
    for (const Kept& c : cases) {
        const _ITEM_INFO& it = *c.it;
        EXPECT_EQ(it.nItemID, 0) << c.where;
        EXPECT_EQ(it.byState1, 0) << c.where;
        EXPECT_EQ(it.abyState2[9], 0) << c.where;
        EXPECT_EQ(it.sPercent, 0) << c.where;
        EXPECT_EQ(it.sCount, 0) << c.where;
        EXPECT_EQ(it.abyState3[19], c.state3 ? 4 : 0) << c.where;
        EXPECT_EQ(it.byFlag, c.flag ? 6 : 0) << c.where;
        EXPECT_EQ(it.nState4, c.state4 ? 8 : 0) << c.where;
        EXPECT_EQ(it.byLevel, c.page5 ? 9 : 0) << c.where;
        EXPECT_EQ(it.anState8[2], c.page5 ? 10 : 0) << c.where;
        EXPECT_EQ(it.anState8[3], 11) << c.where;  // only three of the eight go
        EXPECT_EQ(it.anState9[1], c.page5 ? 12 : 0) << c.where;
        EXPECT_EQ(it.anState9[2], 13) << c.where;
    }
    // Both money amounts are cleared together with the pages, so a caller that needs them must
    // save them first.
    EXPECT_EQ(s->m_i64Money, 0);
    EXPECT_EQ(s->m_i64StoreMoney, 0);
}

TEST(MyInfoStateRecord, ClearSkillListsKeepsTheMessageValues) {
    auto s = Fresh();
    // Index 135 is the last of the 136 entries, so the clear has to run through the whole array
    // and not just the first lists.
    _SKILL_INFO& e = s->m_aSkillList[135];
    // The initialiser goes by declaration order, so the numbers must be adapted when the entry's
    // fields are reordered. The values 6, 11, true and 12 are the ones expected to survive.
    e = _SKILL_INFO{101, 5, 6, true, 7, 8, 9, 10, 11, true, 12};
    s->ClearSkillLists();
    EXPECT_EQ(e.nSkillID, 0);
    EXPECT_EQ(e.cLevel, 0);
    EXPECT_FALSE(e.bValue3);
    EXPECT_EQ(e.nValue4, 0);
    EXPECT_EQ(e.nCoolTime, 0);
    EXPECT_EQ(e.nBuffTime, 0);
    EXPECT_EQ(e.nValue7, 0);
    EXPECT_EQ(e.cValue2, 6);
    EXPECT_EQ(e.nValue8, 11);
    EXPECT_TRUE(e.bValue9);
    EXPECT_EQ(e.nValue10, 12);
}

// The resets differ in the counts: the session reset sets them to 1, the stage reset to 0. The
// slots are 255 after either. Running the stage reset second shows that it really replaces the 1.
TEST(MyInfoStateResets, PendingCountsAndSlotsPerReset) {
    auto s = Fresh();
    const std::vector<std::pair<const char*, int32_t MyInfoState::*>> counts = {
        {"count 10", &MyInfoState::m_nPendCount10},
        {"count 11", &MyInfoState::m_nPendCount11},
        {"count 18", &MyInfoState::m_nPendCount18},
        {"count 20", &MyInfoState::m_nPendCount20}};
    const std::vector<std::pair<const char*, int32_t MyInfoState::*>> slots = {
        {"slot 10", &MyInfoState::m_nPendSlot10},
        {"slot 11", &MyInfoState::m_nPendSlot11},
        {"slot 18", &MyInfoState::m_nPendSlot18},
        {"slot 20", &MyInfoState::m_nPendSlot20}};
    s->ResetSessionState();
    for (auto& [name, m] : counts) EXPECT_EQ((*s).*m, 1) << name << " after the session reset";
    for (auto& [name, m] : slots) EXPECT_EQ((*s).*m, 255) << name << " after the session reset";
    s->ResetForStage();
    for (auto& [name, m] : counts) EXPECT_EQ((*s).*m, 0) << name << " after the stage reset";
    for (auto& [name, m] : slots) EXPECT_EQ((*s).*m, 255) << name << " after the stage reset";
}

// Neither reset contains the other. Value 01 is stored by the session reset only, value 02 by the
// stage reset only, value 07 by both and value 03c by neither, so replacing one call with the
// other would leave stale fields behind.
TEST(MyInfoStateResets, EachResetStoresItsOwnColumn) {
    auto s = Fresh();
    // Every member marked; each reset either stores its value or leaves the mark.
    struct Case {
        const char* name;
        // Null stands for m_anAnimPos[0], because a pointer to an int32_t member cannot name an
        // array element. The mark and check functions handle that row separately.
        int32_t MyInfoState::*member;
        int32_t session;  // kLeft: untouched
        int32_t stage;
    };
    // A mark that neither reset stores, so finding it afterwards proves that the field was not
    // written.
    constexpr int32_t kLeft = 12345;
    const Case cases[] = {
        {"value 01", &MyInfoState::m_nPendValue01, 0, kLeft},
        {"value 02", &MyInfoState::m_nPendValue02, kLeft, 0},
        {"value 03c", &MyInfoState::m_nPendValue03c, kLeft, kLeft},
        {"value 07", &MyInfoState::m_nPendValue07, 0, 0},
        {"value 12b", &MyInfoState::m_nPendValue12b, kLeft, kLeft},
        {"value 13", &MyInfoState::m_nPendValue13, kLeft, kLeft},
        {"slot 12", &MyInfoState::m_nPendSlot12, kLeft, 255},
        {"slot 15", &MyInfoState::m_nPendSlot15, kLeft, 255},
        {"value 17", &MyInfoState::m_nPendValue17, 0, 0},
        {"value 19c", &MyInfoState::m_nPendValue19c, kLeft, 0},
        {"value 21", &MyInfoState::m_nPendValue21, 0, 0},
        {"field 179", &MyInfoState::m_nField179, kLeft, 0},
        {"field 181", &MyInfoState::m_nField181, kLeft, kLeft},
        {"value 23", &MyInfoState::m_nPendValue23, 1, kLeft},
        {"quest id", &MyInfoState::m_nPendingQuestID, kLeft, kLeft},
        {"anim tick", &MyInfoState::m_nAnimTick, 0, 0},
        {"anim pos 0", nullptr, 50, 50},
        {"gauge blink", &MyInfoState::m_nGaugeBlinkAlpha, kLeft, 0},
        {"new item id", &MyInfoState::m_nNewItemID, kLeft, -1},
    };
    // Sets the tabled members to the mark, and the flags, scale and fade to values no reset
    // produces.
    auto mark = [&] {
        for (const Case& c : cases)
            if (c.member) (*s).*c.member = kLeft;
        s->m_anAnimPos[0] = kLeft;
        s->m_byPendFlag01 = 9, s->m_byPendFlag17 = 9, s->m_abyPendFlag21[0] = 9, s->m_byPendFlag23 = 9;
        s->m_fPendScale14 = 7.0f;
        s->m_aAnimFade[2] = {9, 9.0f};
    };
    // Compares the table with the column of the reset just run. The values below the loop are
    // common to both resets and so need no column.
    auto check = [&](bool session) {
        for (const Case& c : cases) {
            const int32_t v = c.member ? (*s).*c.member : s->m_anAnimPos[0];
            EXPECT_EQ(v, session ? c.session : c.stage) << c.name << (session ? " session" : " stage");
        }
        EXPECT_FLOAT_EQ(s->m_fPendScale14, 1.0f);
        EXPECT_EQ(s->m_aAnimFade[2].nAlpha, 255);
        EXPECT_FLOAT_EQ(s->m_aAnimFade[2].fFade, 1.0f);
        EXPECT_EQ(s->m_anAnimPos[5], 207);
    };
    mark();
    s->ResetSessionState();
    check(true);
    EXPECT_EQ(s->m_byPendFlag01, 0);
    EXPECT_EQ(s->m_byPendFlag17, 0);
    EXPECT_EQ(s->m_abyPendFlag21[0], 9);
    EXPECT_EQ(s->m_byPendFlag23, 0);
    // Marked again, because the zeros left by the session reset would otherwise pass for the stage
    // reset's work.
    mark();
    s->ResetForStage();
    check(false);
    // The flags divide differently from the session reset: 01 is cleared by both, 21 only here, 17
    // and 23 only there.
    EXPECT_EQ(s->m_byPendFlag01, 0);
    EXPECT_EQ(s->m_byPendFlag17, 9);
    EXPECT_EQ(s->m_abyPendFlag21[0], 0);
    EXPECT_EQ(s->m_byPendFlag23, 9);
}

// The confirmation slots are a global array outside the record, yet the session reset returns them
// to -1 along with the record's busy flag.
TEST(MyInfoStateResets, SessionResetDropsTheInventoryConfirmations) {
    auto s = Fresh();
    for (int32_t& slot : g_anInvenConfirmSlot) slot = 4;
    s->m_bItemProcessBusy = 1;
    s->m_nHP = 30;
    s->m_aInven[0][0].nItemID = 5;
    s->ResetSessionState();
    for (int32_t slot : g_anInvenConfirmSlot) EXPECT_EQ(slot, -1);
    EXPECT_EQ(s->m_bItemProcessBusy, 0);
    // Items, skills and player values are not the session's.
    EXPECT_EQ(s->m_nHP, 30);
    EXPECT_EQ(s->m_aInven[0][0].nItemID, 5);
}

// Mixes fields that must go, such as money, guild war data, quick slots and event buffs, with the
// ammunition page and slot, which must stay. Clearing is again not the same as zero: a quick
// slot's bySlot returns to 0xFF and m_nField159 to 1.
TEST(MyInfoStateResets, StageResetPreparesANewGame) {
    auto s = Fresh();
    s->m_i64Money = 900;
    s->m_i64StoreMoney = 901;
    s->m_cAmmoPage = 1;
    s->m_cAmmoSlot = 5;
    s->m_nGuildWarTime = 3;
    s->m_szEnemyGuildName[0] = u'x';
    s->m_Pkt304.Set<int32_t>(12, 7);
    // Offset 2423 is the last byte of the 2424-byte record, so this checks that its body is
    // cleared to the very end. The id word at offset 2 must survive that.
    s->m_Pkt304.Set<uint8_t>(2423, 7);
    s->m_aQuickSlot[10].anValue[0] = 3;
    s->m_aQuickSlot[10].bySlot = 2;
    s->m_bAltSkillSet = 1;
    s->m_nEventBuffCount = 4;
    s->m_anEventBuff[19] = 4;
    s->m_nField159 = 0;
    s->ResetForStage();
    EXPECT_TRUE(s->m_bLoaded);
    // Construction sets this to 2, so 0 here is the stage reset's own value and not a return to
    // the start.
    EXPECT_EQ(s->m_nGuildWarState, 0);
    EXPECT_EQ(s->m_i64Money, 0);
    EXPECT_EQ(s->m_i64StoreMoney, 0);
    EXPECT_EQ(s->m_cAmmoPage, 1);
    EXPECT_EQ(s->m_cAmmoSlot, 5);
    EXPECT_EQ(s->m_nGuildWarTime, 0);
    EXPECT_EQ(s->m_szEnemyGuildName[0], 0);
    EXPECT_EQ(s->m_Pkt304.Get<int32_t>(12), 0);
    EXPECT_EQ(s->m_Pkt304.Get<uint8_t>(2423), 0);
    EXPECT_EQ(Word(s->m_Pkt304.Data(), 2), 304);  // the header stays
    EXPECT_EQ(s->m_Rec3503.nValue4, -1);
    EXPECT_EQ(s->m_aQuickSlot[10].anValue[0], 0);
    EXPECT_EQ(s->m_aQuickSlot[10].bySlot, 0xFF);
    EXPECT_EQ(s->m_bAltSkillSet, 0);
    EXPECT_EQ(s->m_nEventBuffCount, 0);
    EXPECT_EQ(s->m_anEventBuff[19], 0);
    EXPECT_EQ(s->m_nField159, 1);
    // Loaded stays set for good: a second reset does not clear it.
    s->ResetForStage();
    EXPECT_TRUE(s->m_bLoaded);
}

// The emitter at index 4 is the exception: the reset neither replaces nor activates it, so the
// pointer stored beforehand must still be there. The other six are made new, active and with three
// empty layers.
TEST(MyInfoStateResets, StageResetRecreatesAllEmittersButTheFourth) {
    auto s = Fresh();
    auto* fourth = new CParticleManager;
    s->m_apEmitter[4] = fourth;
    s->ResetForStage();
    for (int i : {0, 1, 2, 3, 5, 6}) {
        ASSERT_NE(s->Emitter(i), nullptr) << i;
        EXPECT_TRUE(s->Emitter(i)->IsActive()) << i;
        for (int layer = 0; layer < 3; ++layer) EXPECT_EQ(s->Emitter(i)->Layer(layer).Count(), 0) << i;
    }
    EXPECT_EQ(s->Emitter(4), fourth);
    EXPECT_FALSE(fourth->IsActive());
    // The previous ones are deleted (the leak check of the sanitized build sees any left).
    s->ResetForStage();
    EXPECT_EQ(s->Emitter(4), fourth);
}

// The sprites are handed to the record as raw pointers and not deleted by the test. The reset has
// to let go of both and null the pointers, so that nothing later uses a released sprite.
TEST(MyInfoStateResets, StageResetReleasesTheHeldSprites) {
    auto s = Fresh();
    s->m_pBannerSprite = new jSprite;
    s->m_pPendSprite = new jSprite;
    s->m_sBannerCount = 5;
    s->m_szBannerText[23] = u'z';
    s->m_szBannerText[24] = u'q';
    s->ResetForStage();
    EXPECT_EQ(s->m_pBannerSprite, nullptr);
    EXPECT_EQ(s->m_pPendSprite, nullptr);
    EXPECT_EQ(s->m_sBannerCount, 0);
    EXPECT_EQ(s->m_szBannerText[23], 0);
    EXPECT_EQ(s->m_szBannerText[24], u'q');  // only the first 24 units
}

TEST(MyInfoStateResets, StageResetFillsTheOptionTexts) {
    // Each text contains its own id, so an entry filled from the wrong id cannot match by chance.
    std::vector<std::pair<int32_t, std::string>> texts;
    for (int id : {101000, 101001, 101002, 101003, 101004, 101005, 101006, 101007, 101008, 101009, 101010, 101011,
                   101012, 101013, 101014, 101015, 101016, 101019, 101020, 101021, 101039, 101040, 101041, 101042,
                   101043})
        texts.push_back({id, "t" + std::to_string(id)});
    // The tables must be loaded before the reset, which looks the texts up. They are declared
    // before the record and therefore outlive it.
    fixture::ScopedTextTables tables(texts, {});
    ASSERT_TRUE(tables.Loaded());
    auto s = Fresh();
    s->ResetForStage();
    // From entry 16 on, the entry number no longer gives the text id by adding 101000: entry 16
    // takes 101003 and entry 20 takes 101005. Entries 15 and 18 get no text, so code that walks
    // the array must expect null in between.
    const struct {
        int entry, text;
    } cases[] = {{0, 101000}, {14, 101014}, {16, 101003}, {17, 101006}, {19, 101016}, {20, 101005},
                 {21, 101012}, {22, 101019}, {23, 101008}, {24, 101009}, {25, 101041}, {26, 101042},
                 {27, 101020}, {28, 101021}, {29, 101043}, {30, 101002}, {31, 101015}, {32, 101039},
                 {33, 101040}};
    for (const auto& c : cases) {
        ASSERT_NE(s->m_apOptionText[c.entry], nullptr) << c.entry;
        EXPECT_EQ(std::u16string(s->m_apOptionText[c.entry]), std::u16string(GetStringText(c.text))) << c.entry;
    }
    EXPECT_EQ(s->m_apOptionText[15], nullptr);
    EXPECT_EQ(s->m_apOptionText[18], nullptr);
}

// A stored 0 differs from an absent count, which reads as -1. Setting the same skill twice
// overwrites its entry, and asking for an unknown skill adds none, so the map ends with a single
// element.
TEST(MyInfoStateUseCounts, InsertAssignAndAbsent) {
    auto s = Fresh();
    EXPECT_EQ(s->GetSkillUseCount(13108), -1);
    EXPECT_TRUE(s->SetSkillUseCount(13108, 0));
    EXPECT_EQ(s->GetSkillUseCount(13108), 0);
    EXPECT_TRUE(s->SetSkillUseCount(13108, 6));
    EXPECT_EQ(s->GetSkillUseCount(13108), 6);
    EXPECT_EQ(s->GetSkillUseCount(13109), -1);
    EXPECT_EQ(s->m_mapSkillUseCount.size(), 1u);
}

// The search takes the lowest idle index, so 7 is returned although 12 is idle too. With all
// objects active the result is null, which callers have to check for.
TEST(MyInfoStateEffectObjects, PoolHandsOutIdleObjectsOnly) {
    auto s = Fresh();
    for (jObject& o : s->m_aEffectObject) o.m_bActive = true;
    EXPECT_EQ(s->GetFreeEffectObject(), nullptr);
    s->m_aEffectObject[7].m_bActive = false;
    s->m_aEffectObject[12].m_bActive = false;
    EXPECT_EQ(s->GetFreeEffectObject(), &s->m_aEffectObject[7]);
}

TEST(MyInfoStateEffectObjects, IdleObjectsStillHoldingAMotionAreReset) {
    auto s = Fresh();
    // A local motion, so the reset must drop the pointer without deleting the motion.
    jMotion held;
    jMotion* const motion = &held;
    s->m_aEffectObject[3].m_pMotion = motion;  // idle, holds a motion: reset
    s->m_aEffectObject[3].m_nKind = 7;
    s->m_aEffectObject[4].m_pMotion = motion;  // active: left alone
    s->m_aEffectObject[4].m_bActive = true;
    s->m_aEffectObject[4].m_nKind = 8;
    s->m_aEffectObject[5].m_nKind = 9;  // idle without a motion: left alone
    s->ResetIdleEffectObjects();
    EXPECT_EQ(s->m_aEffectObject[3].m_pMotion, nullptr);
    EXPECT_EQ(s->m_aEffectObject[3].m_nKind, 0);
    EXPECT_EQ(s->m_aEffectObject[4].m_pMotion, motion);
    EXPECT_EQ(s->m_aEffectObject[4].m_nKind, 8);
    EXPECT_EQ(s->m_aEffectObject[5].m_nKind, 9);
    // The motion is declared after the record and is destroyed first. Slot 4 still points at it,
    // so the pointer is cleared before the record's own destruction.
    s->m_aEffectObject[4].m_pMotion = nullptr;
}

TEST(MyInfoStateEffectObjects, ObjectsOutsideTheViewAreCulled) {
    auto s = Fresh();
    s->m_aEffectObject[0].m_bActive = true;  // without a map nothing is culled
    s->CullEffectObjects();
    EXPECT_TRUE(s->m_aEffectObject[0].m_bActive);

    jMap map;
    // Makes the map the current one for the rest of the test, which is what turns culling on. It
    // is declared after the map and so ends before it.
    worldfix::CurrentProject project(&map);
    // Positions are taken relative to the map's own view, so the cases do not depend on its size.
    // They lie 40 inside or 200 outside; how far past the edge an object may be before it is
    // culled is not pinned down here.
    const RECT view = map.GetViewRect();
    struct Case {
        int slot;
        double x, y;
        bool kept;
    } cases[] = {{0, view.left + 40.0, view.top + 40.0, true},
                 {1, view.right + 200.0, view.top + 40.0, false},
                 {2, view.left + 40.0, view.bottom + 200.0, false},
                 {3, view.left - 200.0, view.top - 200.0, false}};
    // The objects must be active beforehand, since culling shows only as the flag being switched
    // off.
    for (const Case& c : cases) {
        s->m_aEffectObject[c.slot].m_bActive = true;
        s->m_aEffectObject[c.slot].SetPos(c.x, c.y);
    }
    s->CullEffectObjects();
    for (const Case& c : cases) EXPECT_EQ(s->m_aEffectObject[c.slot].m_bActive, c.kept) << c.slot;
}

// Valid indexes are 0 to 19. SetEventBuffValue returns the index it was given even when it wrote
// nothing, so the return value does not tell success from failure.
TEST(MyInfoStateSetters, EventBuffsStayInsideTheirTwentyEntries) {
    auto s = Fresh();
    s->SetEventBuff(91, 19);
    EXPECT_EQ(s->m_anEventBuff[19], 91);
    EXPECT_EQ(s->SetEventBuffValue(3, 4, 19), 19);
    EXPECT_EQ(s->m_aEventBuffValue[19][0], 3);
    EXPECT_EQ(s->m_aEventBuffValue[19][1], 4);
    // An index past either end writes nothing, not even into the neighbouring members.
    s->SetEventBuff(92, 20);
    s->SetEventBuff(92, -1);
    EXPECT_EQ(s->SetEventBuffValue(5, 6, 20), 20);
    EXPECT_EQ(s->SetEventBuffValue(5, 6, -1), -1);
    // Reads entries on either side of the buff arrays' bounds to show that the rejected writes
    // left them alone. The count also stays 0: storing a buff does not raise it.
    EXPECT_EQ(s->m_aEventBuffValue[0][0], 0);
    EXPECT_EQ(s->m_anEventBuff[19], 91);
    EXPECT_EQ(s->m_nEventBuffCount, 0);
    EXPECT_EQ(s->m_apOptionText[0], nullptr);
    // The highlight is off at -1 and on at 1.
    s->m_cNewItemState = -1;
    EXPECT_FALSE(s->IsNewItemHighlightOn());
    s->m_cNewItemState = 1;
    EXPECT_TRUE(s->IsNewItemHighlightOn());
}
