// The page-five answers by real clicks on their boxes: the merge's fee and value limit, the
// combine's halved first value against the second item's level table, and the plain answers of
// the limit question, over the service panel's two slots.
#include "ServiceSession.h"
#include "data/PetData.h"

#include "support/ScopedTextTables.h"

namespace {

// Puts two items into slots 800001 and 800002 of the service panel, sets the player's money,
// clicks an answer and reads back the start flags or the refusal box. SetUp loads the level table
// that the limit comes from. Begin clears what an earlier case left, so it has to run before the
// money and the items are set. A start shows as two flags and a counter put back to zero, which is
// why the counter first gets another value.
class PageFive : public fixture::ServiceSession {
protected:
    static constexpr int32_t kPet = 9210011, kOtherPet = 9210021;
    // The largest sum a merge may reach and the exact half a combine needs: nine levels of 1000
    // give 9000.
    static constexpr int64_t kLimit = 9 * 1000;  // levels 1 to 9 of 1000 each

    void SetUp() override {
        ServiceSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        fixture::PetRow row;
        row.id = kPet;
        row.AllLevels('J', 1000);
        // The values of level 10 are no part of the sum.
        row.j[9] = 5000;
        ASSERT_TRUE(fixture::LoadPetRows({row}));
    }
    // The panel's two page-five items with their values.
    static void Pair(int32_t v1, int32_t v2, int32_t second = kPet, uint8_t grade = 0) {
        Put(g_Dialog800000, 800001, 5, 0, kPet).nState4 = v1;
        _ITEM_INFO& b = Put(g_Dialog800000, 800002, 5, 1, second);
        b.nState4 = v2;
        b.byState1 = grade;
    }
    static bool Started() { return g_bPageFiveProcess && g_bServicePanelBusy && g_nPageFiveProcessCounter == 0; }
    void Begin() {
        ResetServices();
        fixture::ResetMessageBox();
        // ResetServices sets the counter to 0, so the 7 has to come after it; otherwise Started
        // would take an untouched counter for a reset one.
        g_nPageFiveProcessCounter = 7;
    }

    fixture::ScopedTextTables m_texts{{{1080138, "Not enough money."},
                                       {1074300, "Above the limit."},
                                       {1010162, "Below the limit."},
                                       {1113099, "Nothing to combine."}},
                                      {}};
};

TEST_F(PageFive, TheMergeNeedsTwoMillionAndStaysWithinTheTable) {
    // The sum 4000 + 5000 = 9000 passes and 9001 does not. The values 9001 and -1 also add up to
    // 9000 as signed numbers, yet are refused. The low 32 bits of 0x100000000 are zero, so money
    // cut to 32 bits would fail the fee.
    struct Case {
        const char* name;
        int64_t money;
        int32_t v1, v2;
        int kind;  // the box left on screen, -1 none
        const char16_t* text;
        bool starts;
    } cases[] = {
        {"one short of the fee", 1999999, 10, 10, 31102, u"Not enough money.", false},
        {"exactly the fee, the sum at the limit", 2000000, 4000, 5000, -1, nullptr, true},
        {"one above the limit", 2000000, 4000, 5001, 61010, u"Above the limit.", false},
        {"the first alone above it", 2000000, 9001, -1, 61010, u"Above the limit.", false},
        {"money past 32 bits", 0x100000000LL, 1, 1, -1, nullptr, true},
    };
    for (const Case& c : cases) {
        Begin();
        g_MyInfoState.m_i64Money = c.money;
        Pair(c.v1, c.v2);
        Answer(61007, 61008);
        EXPECT_EQ(Started(), c.starts) << c.name;
        EXPECT_EQ(BoxKind(), c.kind) << c.name;
        if (c.text) EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.name;
    }
}

TEST_F(PageFive, AMergeWithoutALevelTableStartsNothing) {
    g_MyInfoState.m_i64Money = 2000000;
    // Fee and values would pass; what is lacking is a level table for the second item, as only
    // kPet was loaded.
    Pair(1, 1, kOtherPet);
    Answer(61007, 61008);
    EXPECT_FALSE(g_bPageFiveProcess);
    EXPECT_FALSE(g_bServicePanelBusy);
    // Nor without the second slot's item.
    g_Dialog800000.GetSlot(800002)->SetSlot(-1, -1, -1);
    fixture::ResetMessageBox();
    Answer(61007, 61008);
    EXPECT_FALSE(g_bPageFiveProcess);
}

TEST_F(PageFive, TheCombineStartsOnlyAtTheLimitWithAnEmptySecondValue) {
    // Half of 18000 is the limit of 9000, and 18001 / 2 also gives 9000. 18002 gives 9001 and
    // 17998 gives 8999, one off on either side. As unsigned, -2 is 4294967294 and its half lies
    // far above the limit; a signed half would be -1 and bring the other text.
    struct Case {
        const char* name;
        int64_t money;
        int32_t v1, v2;
        int kind;              // the box left on screen, -1 none
        const char16_t* text;  // null: starts
    } cases[] = {
        {"half the first at the limit", 1000000, 2 * kLimit, 0, -1, nullptr},
        {"an odd first value halves down", 1000000, 2 * kLimit + 1, 0, -1, nullptr},
        {"one above", 1000000, 2 * kLimit + 2, 0, 61010, u"Above the limit."},
        {"one below", 1000000, 2 * kLimit - 2, 0, 61010, u"Below the limit."},
        {"a second value", 1000000, 2 * kLimit, 1, 61010, u"Above the limit."},
        {"the first value halves unsigned", 1000000, -2, 0, 61010, u"Above the limit."},
        {"one short of the fee", 999999, 2 * kLimit, 0, 31102, u"Not enough money."},
    };
    for (const Case& c : cases) {
        Begin();
        g_MyInfoState.m_i64Money = c.money;
        Pair(c.v1, c.v2, kPet, 4);
        Answer(61023, 61024);
        EXPECT_EQ(Started(), c.text == nullptr) << c.name;
        EXPECT_EQ(BoxKind(), c.kind) << c.name;
        if (c.text) EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.name;
    }
}

TEST_F(PageFive, AnEmptyTableWithAnEmptyFirstItemIsRefused) {
    fixture::PetRow empty;
    empty.id = kPet;
    ASSERT_TRUE(fixture::LoadPetRows({empty}));
    g_MyInfoState.m_i64Money = 1000000;
    // Half of 0 equals a table sum of 0, so the limit test alone would let this pair through; the
    // refusal needs a test of its own.
    Pair(0, 0);
    Answer(61023, 61024);
    EXPECT_FALSE(g_bPageFiveProcess);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Nothing to combine.");
}

TEST_F(PageFive, TheLimitQuestionsOkStartsWithoutTestsAndTheOtherAnswersOnlyClose) {
    g_nPageFiveProcessCounter = 3;
    Answer(61010, 61011);
    EXPECT_TRUE(Started());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    for (auto [kind, button] : {std::pair{61007, 61009}, {61010, 61012}, {61023, 61025}}) {
        Begin();
        Answer(kind, button);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << button;
        EXPECT_FALSE(g_bPageFiveProcess) << button;
        EXPECT_EQ(g_nPageFiveProcessCounter, 7) << button;
    }
}

TEST(LevelValueSum, SumsTheLevelsBelowKForKFromTwoToTen) {
    PetItemRec rec;
    for (int i = 0; i < 10; ++i) rec.lines[i].j = (i + 1) * 10;
    EXPECT_EQ(GetLevelValueSum(&rec, 1), 0);
    EXPECT_EQ(GetLevelValueSum(&rec, 2), 10);
    // k = 10 adds the first nine values, 10 to 90, which makes 450. k = 11 would add all ten and
    // reach 550, but it is out of range and yields 0.
    EXPECT_EQ(GetLevelValueSum(&rec, 10), 450);
    EXPECT_EQ(GetLevelValueSum(&rec, 11), 0);
    EXPECT_EQ(GetLevelValueSum(nullptr, 5), 0);
}

}  // namespace
