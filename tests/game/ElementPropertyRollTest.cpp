// The element rolls of the property object: its rate tables read from the property data file,
// the relation record's success percent, the defender's resistance, the developer lines and
// switches, and the condition an element hit leaves on the local player.
#include <gtest/gtest.h>

#include <string>

#include "core/AccountGrade.h"
#include "core/LocalePath.h"
#include "core/ResourceConfig.h"
#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "support/PropertyRateWriter.h"
#include "support/ScopedCwd.h"
#include "support/ScrambledFileWriter.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"
#include "ui/ChatLine.h"

namespace {

// The lines put into the main list, oldest first (a fresh list holds only empty slots).
std::vector<std::u16string> Lines() {
    std::vector<std::u16string> out;
    // New lines enter at the highest index, so reading upward gives oldest first; null and empty
    // slots are skipped.
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (const char16_t* t = g_SystemMsg.GetText(i); t && *t) out.emplace_back(t);
    return out;
}

TEST(PropertyRateFile, RecordsAreReadUpToTenAndUpToWhatTheFileHolds) {
    PropertyRateTable t;
    fixture::PropertyRates row{};
    // Each level gets its own rate, 100 at level 1 up to 1000 at level 10, so a shifted column
    // would show. The array counts from 0, while Rate and Has count rows and levels from 1.
    for (int l = 0; l < 10; ++l) row[l] = 100 * (l + 1);
    // Twelve records: the first ten fill the tables.
    auto twelve = std::vector<fixture::PropertyRates>(12, row);
    // Marks the tenth record, the last one that fits: index 9 here is row 10, level 1 below.
    twelve[9][0] = 77;
    auto bytes = fixture::PropertyRateFile(twelve);
    ASSERT_TRUE(t.LoadBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(t.Rows(), 10);
    EXPECT_EQ(t.Rate(1, 1), 100u);
    EXPECT_EQ(t.Rate(3, 10), 1000u);
    EXPECT_EQ(t.Rate(10, 1), 77u);
    for (auto [r, l] : {std::pair{0, 1}, {11, 1}, {1, 0}, {1, 11}}) EXPECT_FALSE(t.Has(r, l)) << r << " " << l;
    // Outside the table Rate answers 0, so a caller that skips Has gets a rate that never
    // succeeds.
    EXPECT_EQ(t.Rate(1, 11), 0u);

    // Three records: rows 4-10 have no rate.
    bytes = fixture::PropertyRateFile({row, row, row});
    // Loads over the ten rows from before; rows 4 to 10 must not survive from them.
    ASSERT_TRUE(t.LoadBytes(bytes.data(), bytes.size()));
    EXPECT_TRUE(t.Has(3, 10));
    EXPECT_FALSE(t.Has(4, 1));

    // A count above the records the bytes hold reads the records there; a cut record is not read.
    const struct {
        // The second argument of PropertyRateFile is the count written to the file, here larger
        // than the records that follow it.
        std::vector<uint8_t> bytes;
        int rows;
    } capped[] = {{fixture::PropertyRateFile({row, row}, 5), 2},
                  {fixture::PropertyRateFile({row, row}, 0xFFFFFFFFll), 2},
                  {[&] {
                       auto cut = fixture::PropertyRateFile({row, row});
                       // Four bytes short, the second record is incomplete, so one row is left.
                       cut.resize(cut.size() - 4);
                       return cut;
                   }(),
                   1}};
    for (const auto& c : capped) {
        ASSERT_TRUE(t.LoadBytes(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(t.Rows(), c.rows) << c.bytes.size();
        // Level 10 of the last row shows that the record was read to its end.
        EXPECT_EQ(t.Rate(c.rows, 10), 1000u);
        EXPECT_FALSE(t.Has(c.rows + 1, 1));
    }
    // No count at all leaves the table empty.
    const std::vector<uint8_t> none{1, 0};
    // Two bytes cannot hold the count. The load fails and also drops the rows of the previous
    // load.
    EXPECT_FALSE(t.LoadBytes(none.data(), none.size()));
    EXPECT_EQ(t.Rows(), 0);
}

TEST(PropertyRateFile, TheEncipheredFileIsReadAndAMissingOneLeavesNoRates) {
    fixture::ScopedCwd cwd{"property-rates"};
    fixture::PropertyRates row{};
    row.fill(2500);
    // Enciphered with the table's own file kind, which the reader needs to get the plain records
    // back.
    cwd.Dir().Write("Data/minsick.pms",
                    fixture::Encipher(fixture::PropertyRateFile({row, row}), PropertyRateTable::kFileKind));
    RecreateItemProperty(u"Data\\minsick.pms");
    ASSERT_NE(g_pItemProperty, nullptr);
    EXPECT_EQ(g_pItemProperty->m_Rates.Rows(), 2);
    EXPECT_EQ(g_pItemProperty->m_Rates.Rate(2, 7), 2500u);
    // Replaces the global object again. The new one exists but has no rows, so the two rows of the
    // first file are gone and a roll fails.
    RecreateItemProperty(u"Data\\absent.pms");
    ASSERT_NE(g_pItemProperty, nullptr);
    EXPECT_EQ(g_pItemProperty->m_Rates.Rows(), 0);
    EXPECT_FALSE(g_pItemProperty->WeaponPropertyRoll(1, 1, 0, 0));
    // The global owns a heap object here; it is deleted and cleared so that later tests do not
    // meet a stale pointer.
    delete g_pItemProperty;
    g_pItemProperty = nullptr;
}

// Sets up the rolls with their inputs under the test's control: rates through Rates, relation
// records through Relations, and the account grade and switches as globals. Without a call to
// Relations the relation table pointer stays null and the rate applies unscaled.
class ElementRolls : public ::testing::Test {
protected:
    // Relation records (key, type, difference, damage %, weapon %, armour %, unused, resist).
    void Relations(const std::vector<std::array<int64_t, 8>>& rows) {
        fixture::TblWriter w(fixture::TblLayout(32, 4, {}));
        for (const auto& r : rows) w.Row({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]});
        cwd.Dir().Write("zKorea/Chart/tb_EquipElementRelation.tbl", w.Bytes());
        // Load finds the file just written through the resource paths, so SetUp's
        // CheckResourcePaths has to come first.
        ASSERT_TRUE(table.Load());
        g_pEquipelEmentrelationTbl = &table;
    }
    // Gives every row and level the same rate. Out of 10000, a rate of 10000 always succeeds and 0
    // never does, which keeps the tests free of chance.
    void Rates(uint32_t rate) {
        const auto bytes = fixture::PropertyRateFile(fixture::UniformPropertyRates(rate));
        ASSERT_TRUE(inv.m_Rates.LoadBytes(bytes.data(), bytes.size()));
    }
    void SetUp() override {
        g_nNation = 0;
        cfg.CheckResourcePaths();
        g_pResourceCfg = &cfg;
        g_nAccountGrade = 0;
        g_bWeaponPropertySuccess = g_bArmorPropertySuccess = false;
        // A fresh list, so that Lines returns what this test's rolls wrote and nothing older.
        g_SystemMsg = CSystemMsg();
        g_MyInfoState.m_Combat = MyCombatValues();
        g_pMyPlayer = &me;
        g_pItemProperty = &inv;
    }
    // The globals point at members of this fixture, so they are cleared before those members are
    // destroyed.
    void TearDown() override {
        g_pEquipelEmentrelationTbl = nullptr;
        g_pResourceCfg = nullptr;
        g_nAccountGrade = 0;
        g_bWeaponPropertySuccess = g_bArmorPropertySuccess = false;
        g_SystemMsg = CSystemMsg();
        g_MyInfoState.m_Combat = MyCombatValues();
        g_pMyPlayer = nullptr;
        g_pItemProperty = nullptr;
    }
    // Declared first, so the working folder is switched before the members below are built and
    // restored after they are gone.
    fixture::ScopedCwd cwd{"element-rolls"};
    CResourceCfg cfg{u"./Config/Resource.cfg"};
    EquipelEmentrelationTbl table;
    CItemProperty inv;
    jObject_MyPlayer me;
};

TEST_F(ElementRolls, TheRateDecidesWithoutARecordAndTheRollRemembersItsRow) {
    Rates(10000);
    EXPECT_TRUE(inv.WeaponPropertyRoll(3, 4, 0, 0));
    EXPECT_EQ(inv.m_nActiveKind, 3);
    EXPECT_EQ(inv.m_nActiveLevel, 4);
    EXPECT_TRUE(inv.ArmorPropertyRoll(2, 10, 0, 0));
    // Armour rows follow the five weapon rows: element 2 is stored as 2 + 5 = 7, where a weapon
    // stores its element as it is.
    EXPECT_EQ(inv.m_nActiveKind, 7);
    EXPECT_EQ(inv.m_nActiveLevel, 10);
    Rates(0);
    // Repeated because a roll is random; a single failure would prove little.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(inv.WeaponPropertyRoll(1, 1, 0, 0));
    EXPECT_TRUE(Lines().empty()) << "no developer lines for a player";
}

TEST_F(ElementRolls, OnlyElementsOneToFiveAtALevelOfTheTableAreRolled) {
    Rates(10000);
    // Each half of the check refuses on its own: an element without level, a level without
    // element, and the values past the table.
    for (auto [element, level] : {std::pair{0, 5}, {3, 0}, {6, 1}, {-1, 3}, {1, 11}}) {
        // A value no roll stores, so a refused roll that still wrote its row would be noticed.
        inv.m_nActiveKind = inv.m_nActiveLevel = -7;
        EXPECT_FALSE(inv.WeaponPropertyRoll(element, level, 0, 0)) << element << "/" << level;
        EXPECT_FALSE(inv.ArmorPropertyRoll(element, level, 0, 0)) << element << "/" << level;
        EXPECT_EQ(inv.m_nActiveKind, -7);
    }
    // A file of five records has the weapon rows only.
    const auto five = fixture::PropertyRateFile(std::vector<fixture::PropertyRates>(5, fixture::PropertyRates{10000}));
    ASSERT_TRUE(inv.m_Rates.LoadBytes(five.data(), five.size()));
    EXPECT_TRUE(inv.WeaponPropertyRoll(5, 1, 0, 0));
    EXPECT_FALSE(inv.ArmorPropertyRoll(1, 1, 0, 0));
}

TEST_F(ElementRolls, TheRecordsSuccessPercentScalesTheRate) {
    // Weapon view of 1/5 on 4/3: (advantage, 2); armour view of the same pair: type 2.
    Relations({{1, 1, 2, 100, 0, 100, 0, 0}, {2, 2, 2, 100, 100, 0, 0, 0}, {3, 1, 0, 100, 200, 50, 0, 0}});
    Rates(10000);
    // 10000 x 0 / 100 = 0, so even a certain rate fails.
    EXPECT_FALSE(inv.WeaponPropertyRoll(1, 5, 4, 3)) << "advantage record: weapon percent 0";
    EXPECT_FALSE(inv.ArmorPropertyRoll(1, 5, 4, 3)) << "the armour's advantage looks up type 2";
    EXPECT_TRUE(inv.WeaponPropertyRoll(4, 3, 1, 5)) << "disadvantage record: weapon percent 100, no resist";
    EXPECT_TRUE(inv.ArmorPropertyRoll(4, 3, 1, 5)) << "the armour's disadvantage looks up type 1";
    // 1 on 3 has no relation: (advantage, 0) at 200 % makes a rate of 5000 always succeed.
    Rates(5000);
    // 5000 x 200 / 100 = 10000. Unscaled, fifty successes in a row at one half would be next to
    // impossible.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(inv.WeaponPropertyRoll(1, 5, 3, 5));
}

TEST_F(ElementRolls, ADisadvantagedWeaponIsResistedAndTheDeveloperSeesWhy) {
    Relations({{1, 2, 2, 100, 100, 100, 0, 100}});
    Rates(10000);
    // The roll itself succeeds at 10000 x 100 / 100; the resistance is checked afterwards and
    // turns the success into a failure.
    EXPECT_FALSE(inv.WeaponPropertyRoll(4, 3, 1, 5)) << "a resist of 100 x 100 always holds";
    EXPECT_TRUE(Lines().empty());
    // The same roll again with a staff grade: the result is unchanged, but now the lines appear.
    g_nAccountGrade = 2;
    EXPECT_FALSE(inv.WeaponPropertyRoll(4, 3, 1, 5));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 2), u"W ");
    EXPECT_NE(lines[0].find(u"EqER[10000]*EC[100]/100=10000"), std::u16string::npos);
    EXPECT_EQ(lines[1], u"상대방 속성공격 저항");
    EXPECT_EQ(lines[2].substr(0, 20), u"AR Reg[10000/10000] ");
    // The newest line sits at the last index, so the three lines take last - 2 to last in the
    // order they were written.
    const int last = CSystemMsg::kLines - 1;
    EXPECT_EQ(g_SystemMsg.GetColor(last - 1), g_SystemMsg.GetColor(last - 2)) << "both green";
    EXPECT_NE(g_SystemMsg.GetColor(last), g_SystemMsg.GetColor(last - 2)) << "cyan";
    EXPECT_EQ(g_SystemMsg.GetLife(last), 1600);
}

TEST_F(ElementRolls, TheDeveloperSwitchesForceSuccessForStaffOnly) {
    // With a rate of 0, a success can come from the switches alone.
    Rates(0);
    g_bWeaponPropertySuccess = g_bArmorPropertySuccess = true;
    EXPECT_FALSE(inv.WeaponPropertyRoll(1, 1, 0, 0));
    EXPECT_FALSE(inv.ArmorPropertyRoll(1, 1, 0, 0));
    g_nAccountGrade = 1;
    EXPECT_TRUE(inv.WeaponPropertyRoll(1, 1, 0, 0));
    EXPECT_TRUE(inv.ArmorPropertyRoll(1, 1, 0, 0));
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().back().substr(0, 2), u"A ");
    // The weapon switch stays on, which shows that it does not help the armour roll.
    g_bArmorPropertySuccess = false;
    EXPECT_FALSE(inv.ArmorPropertyRoll(1, 1, 0, 0));
}

TEST_F(ElementRolls, AnElementHitLeavesItsConditionOnAPlayerWithoutOne) {
    Rates(10000);
    struct Case {
        uint8_t element;
        int condition, skillId;
    } cases[] = {{1, 11, 0}, {2, 5, 0}, {3, 4, 0}, {4, 16, -978}, {5, 17, -979}};
    jObject_Effect hit;
    for (const Case& c : cases) {
        me.m_nPendingCondition = 0;
        me.m_sHitAttrCode = 0;
        // Level 9 is a marker: it survives unless the hit writes its own skill.
        me.SetHitSkill(0, 9);
        hit.m_byAttribute = c.element, hit.m_byAttributeLevel = 3;
        inv.ApplyElementHitCondition(&hit);
        EXPECT_EQ(me.m_nPendingCondition, c.condition) << int{c.element};
        EXPECT_EQ(me.m_nHitSkillId, c.skillId) << int{c.element};
        EXPECT_EQ(me.m_byHitSkillLevel, c.skillId ? 0 : 9) << int{c.element};
        EXPECT_EQ(me.m_sHitAttrCode, 128) << int{c.element};
    }
    // A player that has a condition keeps it; the word stays as it was.
    me.m_chCondition = 2;
    me.m_nPendingCondition = 0;
    me.m_sHitAttrCode = 5;
    hit.m_byAttribute = 4;
    inv.ApplyElementHitCondition(&hit);
    EXPECT_EQ(me.m_nPendingCondition, 0);
    EXPECT_EQ(me.m_sHitAttrCode, 5);
}

TEST_F(ElementRolls, AFailedOrAbsentElementHit) {
    jObject_Effect hit;
    hit.m_byAttribute = 4, hit.m_byAttributeLevel = 3;
    Rates(0);
    // Preset to the value a successful hit leaves, so that the clearing can be seen.
    me.m_sHitAttrCode = 128;
    inv.ApplyElementHitCondition(&hit);
    EXPECT_EQ(me.m_sHitAttrCode, 0) << "a failed roll clears the word";
    EXPECT_EQ(me.m_nPendingCondition, 0);
    // Without element or level nothing is rolled and nothing changes.
    Rates(10000);
    for (auto [a, b] : {std::pair<uint8_t, uint8_t>{0, 3}, {4, 0}}) {
        hit.m_byAttribute = a, hit.m_byAttributeLevel = b;
        me.m_sHitAttrCode = 7;
        // A roll stores its row here, so a 0 that stays proves that none took place.
        inv.m_nActiveKind = 0;
        inv.ApplyElementHitCondition(&hit);
        EXPECT_EQ(me.m_sHitAttrCode, 7);
        EXPECT_EQ(inv.m_nActiveKind, 0);
    }
    // Without a local player the roll still runs.
    g_pMyPlayer = nullptr;
    hit.m_byAttribute = 2, hit.m_byAttributeLevel = 1;
    inv.ApplyElementHitCondition(&hit);
    // The stored element is the sign that the roll ran, since there is no player to receive a
    // condition.
    EXPECT_EQ(inv.m_nActiveKind, 2);
}

}  // namespace
