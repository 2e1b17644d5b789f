// The scripts' view of the quest records: qData by quest id, the record's numbers and its goal
// maps and list, all live in g_MyInfoState.m_QuestData, and the errors of wrong accesses.
#include "game/QuestDataBinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptFixture.h"

namespace {

// Runs small Lua chunks against quest records placed straight into g_MyInfoState.m_QuestData, then
// checks both sides: the globals a chunk leaves behind and the C++ record it changed. A test
// creates its entry through Quest first, because a script lookup of an absent id raises an error.
// Run returns an empty string on success, so a test either asserts "" or searches the returned
// text for the expected message.
class QuestBinding : public scriptfix::ScriptFixture {
protected:
    // Indexing adds a default record for an absent id, so a bare call such as Quest(1) is a
    // complete set-up step.
    QUESTDATA& Quest(int id) { return g_MyInfoState.m_QuestData[id]; }
    // The error a chunk raises, "" when it runs.
    std::string Error(const std::string& source) { return Run(source); }
};

TEST_F(QuestBinding, AnAbsentQuestIsAnError) {
    EXPECT_NE(Error("local q = qData[5]").find("m_QuestData[] indexing out of range."), std::string::npos);
    // The check uses count, since Quest(5) would itself insert the entry.
    EXPECT_EQ(g_MyInfoState.m_QuestData.count(5), 0u) << "the lookup adds nothing";
    EXPECT_NE(Error("qData[5] = 1").find("value of const array cannot be changed"), std::string::npos);
}

TEST_F(QuestBinding, RecordsAreTheLiveEntries) {
    Quest(6).state = 1;
    Quest(6).idx = 6;
    ASSERT_EQ(Run("local q = qData[6]; s = q.state; i = q.idx; q.state = 2"), "");
    EXPECT_EQ(Global("s"), "1");
    EXPECT_EQ(Global("i"), "6");
    EXPECT_EQ(Quest(6).state, 2);
    // An index that is no number counts as 0; a numeric text is its number.
    Quest(0).info = 17;
    // 'x' is no number and reads record 0, whose info is 17; '6' reads record 6, whose state the
    // chunk above left at 2.
    ASSERT_EQ(Run("a = qData['x'].info; b = qData['6'].state"), "");
    EXPECT_EQ(Global("a"), "17");
    EXPECT_EQ(Global("b"), "2");
}

TEST_F(QuestBinding, NumbersKeepTheirFieldWidths) {
    Quest(1);
    // Each row gives the whole record expected after one assignment, so a write that spills into a
    // neighbouring field fails as well. The 8-bit state keeps the low byte: 300 becomes 300 - 256
    // = 44 and -1 becomes 255.
    const struct {
        const char* assignment;
        uint8_t state;
        int32_t limitTime, info;
        uint32_t idx;
    } cases[] = {
        {"q.state = 300", 44, 0, 0, 0},
        {"q.state = -1", 255, 0, 0, 0},
        {"q.limitTime = 300", 0, 300, 0, 0},        // 32-bit fields keep the whole value
        {"q.info = 70000", 0, 0, 70000, 0},
        {"q.info = -5", 0, 0, -5, 0},
        {"q.idx = 4294967297", 0, 0, 0, 1},          // through 64 bits, then cut to 32
        {"q.idx = -1", 0, 0, 0, 4294967295u},
        {"q.state = '12'", 12, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Starts each row from a default record, otherwise the value of the row before would still
        // be in its field.
        Quest(1) = QUESTDATA{};
        ASSERT_EQ(Run(std::string("local q = qData[1]; ") + c.assignment), "") << c.assignment;
        EXPECT_EQ(Quest(1).state, c.state) << c.assignment;
        EXPECT_EQ(Quest(1).limitTime, c.limitTime) << c.assignment;
        EXPECT_EQ(Quest(1).info, c.info) << c.assignment;
        EXPECT_EQ(Quest(1).idx, c.idx) << c.assignment;
    }
    // 0x80000001 is 2147483649, above the largest signed 32-bit value. Read as signed it would be
    // negative, the comparison would be false and "big" would not hold the number.
    Quest(1).idx = 0x80000001u;
    ASSERT_EQ(Run("big = qData[1].idx > 2147483647 and qData[1].idx"), "");
    EXPECT_EQ(Global("big"), "2147483649");
}

TEST_F(QuestBinding, GoalMapsEnterAnAbsentIdOnReading) {
    Quest(2);
    // Unlike qData itself, the goal maps insert an absent id with 0 when it is read, so each map
    // ends up with exactly the id the chunk asked for.
    ASSERT_EQ(Run("local q = qData[2]; k = q.killMonster[7]; g = q.getItem[8]; d = q.delivery[9]"), "");
    EXPECT_EQ(Global("k"), "0");
    EXPECT_EQ(Global("g"), "0");
    EXPECT_EQ(Global("d"), "0");
    EXPECT_EQ(Quest(2).killMonster, (std::map<int, int>{{7, 0}}));
    EXPECT_EQ(Quest(2).getItem, (std::map<int, int>{{8, 0}}));
    EXPECT_EQ(Quest(2).delivery, (std::map<int, int>{{9, 0}}));
    // A fraction is cut (12.9 stores 12) and a negative id is an ordinary key. A text that is no
    // number is accepted as a value here, while as an id it raises an error.
    ASSERT_EQ(Run("local q = qData[2]; q.killMonster[7] = 12.9; q.getItem[-4] = 3; q.delivery[9] = 'no'"), "");
    EXPECT_EQ(Quest(2).killMonster.at(7), 12);
    EXPECT_EQ(Quest(2).getItem.at(-4), 3);
    EXPECT_EQ(Quest(2).delivery.at(9), 0) << "a value that is no number stores 0";
    Quest(2).killMonster[100] = 5;
    ASSERT_EQ(Run("k = qData[2].killMonster[100]"), "");
    EXPECT_EQ(Global("k"), "5");
}

TEST_F(QuestBinding, MeetingGoalsAreAListFromOne) {
    Quest(3).meetNpc = {4000001};
    // Index 3 lies past the end of the one-element list. The write appends 99 as the second
    // element and leaves no gap at position 2.
    ASSERT_EQ(Run("local q = qData[3]; q.meetNpc[3] = 99"), "");
    EXPECT_EQ(Quest(3).meetNpc, (std::vector<int>{4000001, 99}));
    // Index 1 replaces the first element; index 0 is outside the list and appends, which gives {5,
    // 99, 6}.
    ASSERT_EQ(Run("local q = qData[3]; q.meetNpc[1] = 5; q.meetNpc[0] = 6"), "");
    EXPECT_EQ(Quest(3).meetNpc, (std::vector<int>{5, 99, 6}));
    // Position 2 is the second element. 4 is one past the three elements and 0 comes before the
    // first, and both read as nil without raising an error.
    ASSERT_EQ(Run("local q = qData[3]; a = q.meetNpc[2]; b = type(q.meetNpc[4]); c = type(q.meetNpc[0])"), "");
    EXPECT_EQ(Global("a"), "99");
    EXPECT_EQ(Global("b"), "nil");
    EXPECT_EQ(Global("c"), "nil");
}

TEST_F(QuestBinding, WrongAccessesRaiseTheirErrors) {
    Quest(4);
    // The first four rows use a bad index on each goal container, the next two a value of the
    // wrong type. The last three take the accessors out of the metatable's '.get' and '.set'
    // tables and call them with something that is no record as self.
    const struct {
        std::string source, message;
    } cases[] = {
        {"local q = qData[4]; local x = q.killMonster['a']", "invalid type in killMonster indexing."},
        {"local q = qData[4]; q.meetNpc['a'] = 1", "invalid type in meetNpc indexing."},
        {"local q = qData[4]; local x = q.getItem[{}]", "invalid type in getItem indexing."},
        {"local q = qData[4]; q.delivery['a'] = 2", "invalid type in delivery indexing."},
        {"local q = qData[4]; q.state = 'high'", "invalid type in variable assignment."},
        {"local q = qData[4]; q.info = {}", "invalid type in variable assignment."},
        {"local q = qData[4]; rawget(getmetatable(q), '.get').idx({})", "invalid 'self' in accessing variable 'idx'"},
        {"local q = qData[4]; rawget(getmetatable(q), '.get').limitTime(1)",
         "invalid 'self' in accessing variable 'limitTime'"},
        {"local q = qData[4]; rawget(getmetatable(q), '.set').state({}, 1)",
         "invalid 'self' in accessing variable 'state'"},
    };
    for (const auto& c : cases) {
        const std::string error = Error(c.source);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.source << " -> " << error;
    }
    EXPECT_NE(Error("local q = qData[4]; q.state = 'high'").find("'number' expected"), std::string::npos);
    // The failed accesses left no trace: state kept its 0, and the read with a table as key
    // inserted nothing, where a read with a numeric id would have.
    EXPECT_EQ(Quest(4).state, 0);
    EXPECT_TRUE(Quest(4).getItem.empty());
}

}  // namespace
