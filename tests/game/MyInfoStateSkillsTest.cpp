// The learned-skill lists: storage order, the lists each lookup searches, the bounds of the
// lookup by number and index, the selected skill and the TaeHwa key rule.
#include <gtest/gtest.h>

#include <memory>

#include "game/MyInfoState.h"
#include "game/SkillMark.h"
#include "net/PacketRecords.h"

namespace {

// Most lookups find nothing until the state is marked as loaded, so SetUp sets that flag. The
// skill mark is a global outside the state and has to be reset separately.
class SkillLists : public ::testing::Test {
protected:
    void SetUp() override {
        s = std::make_unique<MyInfoState>();
        s->m_bLoaded = true;
    }
    void TearDown() override { g_SkillMark = SkillMark{}; }
    // Puts a skill into entry index of list number.
    _SKILL_INFO& Put(int list, int index, int32_t id, int8_t level = 1) {
        int cap = 0;
        _SKILL_INFO* l = s->SkillList(list, &cap);
        // The EXPECT checks record a failure but do not stop the function, so callers must pass a
        // list that exists and an index below its capacity.
        EXPECT_NE(l, nullptr) << list;
        EXPECT_LT(index, cap);
        l[index].nSkillID = id;
        l[index].cLevel = level;
        return l[index];
    }
    std::unique_ptr<MyInfoState> s;
};

TEST_F(SkillLists, TheListsLieInStorageOrderWithTheirCapacities) {
    // The list numbers do not follow the storage: lists 11 and 12 lie between 4 and 5, and there
    // is no list 9. List 11 starts at entry 10 + 20 + 10 + 20 + 10 = 70 and list 12 at 80.
    const int numbers[12] = {0, 1, 2, 3, 4, 11, 12, 5, 6, 7, 8, 10};
    const int capacities[12] = {10, 20, 10, 20, 10, 10, 10, 10, 10, 8, 10, 8};
    const _SKILL_INFO* expected = s->m_aSkillList;
    for (int i = 0; i < 12; ++i) {
        int cap = 0;
        EXPECT_EQ(s->SkillList(numbers[i], &cap), expected) << numbers[i];
        EXPECT_EQ(cap, capacities[i]) << numbers[i];
        expected += capacities[i];
    }
    // The capacities add up to 136, which must equal the size of the whole array, so no entry lies
    // outside a list.
    EXPECT_EQ(expected, s->m_aSkillList + MyInfoState::kSkillEntries);
}

TEST_F(SkillLists, ASkillInTwoListsIsFoundInTheFirstByStorageOrder) {
    // The pair 12 and 5 shows that storage order decides and not the list number.
    struct Case {
        int first, second;
    } cases[] = {{4, 11}, {12, 5}, {8, 10}, {0, 1}};
    int32_t id = 500;
    for (const Case& c : cases) {
        // A new id for each case keeps the copies left by earlier cases from matching.
        ++id;
        _SKILL_INFO& a = Put(c.second, 2, id, 3);  // the later list written first
        // This copy has the higher index but lies in the earlier list, so the list comes before
        // the index in the search.
        _SKILL_INFO& b = Put(c.first, 7, id, 9);
        (void)a;
        EXPECT_EQ(s->FindSkill(id), &b) << c.first << " " << c.second;
        EXPECT_EQ(s->GetSkillLevel(id), 9);
    }
}

TEST_F(SkillLists, EachSearchLeavesOutItsOwnLists) {
    // One skill alone in each list.
    const int lists[12] = {0, 1, 2, 3, 4, 11, 12, 5, 6, 7, 8, 10};
    // The level is the list number plus one, so a level also tells which list the skill came from:
    // 13 means list 12.
    for (int i = 0; i < 12; ++i) Put(lists[i], 1, 1000 + lists[i], static_cast<int8_t>(lists[i] + 1));
    for (int list : lists) {
        const int32_t id = 1000 + list;
        EXPECT_NE(s->FindSkill(id), nullptr) << list;
        EXPECT_EQ(s->GetSkillLevel(id), list + 1) << list;
        // HasSkill passes over list 10, and HasLearnedSkill passes over both 8 and 10, although
        // FindSkill searches them. The three are not interchangeable.
        EXPECT_EQ(s->HasSkill(id), list != 10) << list;
        EXPECT_EQ(s->HasLearnedSkill(id), list != 8 && list != 10) << list;
    }
    EXPECT_NE(s->FindSkillInList3(1003), nullptr);
    EXPECT_EQ(s->FindSkillInList3(1001), nullptr);
    EXPECT_NE(s->FindSkillInList11(1011), nullptr);
    EXPECT_NE(s->FindSkillInList12(1012), nullptr);
    EXPECT_EQ(s->FindSkillInList12(1011), nullptr);
    EXPECT_EQ(s->GetSkillListOf(1001), 1);
    EXPECT_EQ(s->GetSkillListOf(1003), 3);
    // 255 means no list: the skill is in list 2, where FindSkill does find it, but this lookup
    // does not report that list.
    EXPECT_EQ(s->GetSkillListOf(1002), 255);
}

TEST_F(SkillLists, IdsOfZeroOrLessAndAStateNotLoadedFindNothing) {
    EXPECT_EQ(s->FindSkill(0), nullptr);  // though every empty entry carries 0
    EXPECT_EQ(s->FindSkill(-5), nullptr);
    EXPECT_FALSE(s->HasLearnedSkill(0));
    EXPECT_EQ(s->GetSkillLevel(0), 0);
    // HasSkill has no guard: the empty entries match 0.
    EXPECT_TRUE(s->HasSkill(0));
    Put(2, 0, 77, 4);
    // Unloading does not erase the entries. The guarded lookups now answer null, 0 or false, while
    // HasSkill still finds the skill.
    s->m_bLoaded = false;
    EXPECT_EQ(s->FindSkill(77), nullptr);
    EXPECT_EQ(s->GetSkillLevel(77), 0);
    EXPECT_FALSE(s->HasLearnedSkill(77));
    EXPECT_TRUE(s->HasSkill(77));
    EXPECT_EQ(s->GetSkillLevelAt(2, 0), 0);
}

TEST_F(SkillLists, LevelByNumberAndIndexKeepsToEachListsBound) {
    Put(4, 9, 41, 5);
    Put(1, 19, 42, -3);  // sign-extended
    Put(7, 7, 43, 6);
    Put(10, 0, 44, 8);
    // Entries of all lists share one array, so an index past a list's end would read the next
    // list: entry 20 of list 1 is entry 0 of list 2. List 10 gives 0 here although it holds a
    // skill of level 8.
    struct Case {
        unsigned list;
        int index, level;
    } cases[] = {
        {4, 9, 5}, {4, 10, 0}, {1, 19, -3}, {1, 20, 0}, {7, 7, 6}, {7, 8, 0},
        {10, 0, 0}, {9, 0, 0}, {13, 0, 0}, {0, -1, 0},  {4, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(s->GetSkillLevelAt(c.list, c.index), c.level) << c.list << " " << c.index;
    EXPECT_EQ(s->GetSkillLevel(44), 8);  // list 10 is found by id
}

TEST_F(SkillLists, TheCurrentSkillComesThroughTheActiveSet) {
    _SKILL_INFO& normal = Put(0, 3, 900);
    _SKILL_INFO& alt = Put(6, 4, 901);
    s->m_nCurrentSkillID = 900;
    EXPECT_EQ(s->GetCurrentSkill(false), &normal);
    s->m_nCurrentSkillID = 901;
    // Skill 901 exists only in list 6, which belongs to the alternate set, so a search of the
    // normal set misses it.
    EXPECT_EQ(s->GetCurrentSkill(false), nullptr);
    EXPECT_EQ(s->GetCurrentSkill(true), nullptr);  // the alternate set is off
    s->m_bAltSkillSet = 1;
    EXPECT_EQ(s->GetCurrentSkill(true), &alt);
}

TEST_F(SkillLists, TheMarkTakesAListOneSkillAndClearsOnMinusOne) {
    Put(1, 6, 3001);
    Put(3, 2, 3002);
    // Builds the record as the state reads it: the skill id at byte 12, the mark state at byte 16
    // and a zero byte at 17.
    auto mark = [&](int32_t id, uint8_t state) {
        PKT_SC_694 r;
        r.Init();
        r.Set<int32_t>(12, id);
        r.Set<uint8_t>(16, state);
        r.Set<uint8_t>(17, 0);
        s->ApplySkillMark(r);
    };
    mark(3001, 2);
    EXPECT_EQ(g_SkillMark.byList, 1);
    EXPECT_EQ(g_SkillMark.byIndex, 6);
    EXPECT_EQ(g_SkillMark.byFlag, 1);
    EXPECT_EQ(g_SkillMark.byState, 2);
    // The skill sits at index 2 of list 3, but the index stays 6 from the call before; only the
    // state changes.
    mark(3002, 1);  // list 3 is not searched for the index
    EXPECT_EQ(g_SkillMark.byIndex, 6);
    EXPECT_EQ(g_SkillMark.byState, 1);
    mark(3001, 0);  // mark state 0 with an id: the selection stays
    EXPECT_EQ(g_SkillMark.byFlag, 1);
    // Only the id -1 drops the selection. List and index then hold 255, since 0 is a valid value
    // for both.
    mark(-1, 0);
    EXPECT_EQ(g_SkillMark.byList, 255);
    EXPECT_EQ(g_SkillMark.byIndex, 255);
    EXPECT_EQ(g_SkillMark.byFlag, 0);
}

TEST_F(SkillLists, TheSkillSlotAnswersOnlyTheActiveSetWithinCapacity) {
    // List 0 answers in both sets. Lists 1 and 10 answer only in the normal set, and 5, 7 and 8
    // are reached through the alternate one. The index must also stay below the capacity, as with
    // 7 and 8 in list 7.
    struct Case {
        bool alt;
        int list, index;
        bool answered;
    } cases[] = {
        {false, 0, 9, true},  {false, 1, 19, true}, {false, 1, 20, false}, {false, 10, 7, true}, {false, 10, 8, false},
        {false, 5, 0, false}, {false, 9, 0, false}, {false, 13, 0, false}, {false, -1, 0, false}, {false, 0, -1, false},
        {true, 0, 0, true},   {true, 1, 0, false},  {true, 5, 0, true},    {true, 7, 7, true},    {true, 7, 8, false},
        {true, 10, 0, false}, {true, 8, 9, true},
    };
    for (const Case& c : cases) {
        s->m_bAltSkillSet = c.alt;
        EXPECT_EQ(s->GetSkillSlot(c.list, c.index) != nullptr, c.answered) << c.alt << " " << c.list << " " << c.index;
    }
    // The last case left the alternate set on, and list 3 is read through the normal one. The slot
    // returned is the stored entry itself, not a copy.
    s->m_bAltSkillSet = 0;
    int cap = 0;
    EXPECT_EQ(s->GetSkillSlot(3, 5), s->SkillList(3, &cap) + 5);
    s->m_bLoaded = false;
    EXPECT_EQ(s->GetSkillSlot(0, 0), nullptr);
}

}  // namespace
