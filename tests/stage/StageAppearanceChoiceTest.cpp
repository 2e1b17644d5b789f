// The appearance choice: the starting ids by gender, the steps through the other gender's lists
// and the previews through the own, the refusal of an unknown gender, and request 594 as the
// loopback field server receives it.
#include <cstdint>
#include <vector>

#include "EffectStageFixture.h"
#include "StageFixture.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "net/PacketSeq.h"
#include "support/GameListFixture.h"
#include "support/ItemFileWriter.h"
#include "support/ItemTraitRecords.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/StageRulesPeer.h"

using efffix::Le;

namespace {

// Steps through appearance ids on the stage and checks the chosen id, the step index and the
// request that carries the choice. SetUp loads a small item file whose records carry a gender
// byte, which the loader sorts into lists per gender. The stage then picks from them by the
// player's m_cSex: a choice reads the other gender's list and a preview the player's own.
// ResetAppearanceChoice gives the starting ids, the Step methods move an index and store the id
// found there, and SendAppearanceChoice sends the result.
class AppearanceChoice : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        fixture::ResetMyInfoState();
        fixture::ResetMessageBox();
        g_nMessageBoxKind = -1;
        g_MyInfoState.m_nBodyValue = 0, g_MyInfoState.m_nSeanceSummonIndex = 0;
        // The item file's appearance items, by their gender byte: the loader lists them.
        fixture::ItemFileWriter w;
        auto item = [](int32_t id, uint8_t gender) {
            auto r = fixture::MakeItem<ItemRec9010000>(id);
            r.sexLimit = gender;
            return r;
        };
        // Grouped by gender, list 1 becomes 9110102, 9110202, 9110302 and list 2 becomes 9110101,
        // 9110201. Their lengths differ, so a step that read the wrong list would stop at another
        // index.
        for (auto [id, gender] : {std::pair{9110102, 1}, {9110202, 1}, {9110302, 1}, {9110101, 2}, {9110201, 2}})
            w.items.cat16.Append(item(id, static_cast<uint8_t>(gender)));
        // Here list 1 has two entries and list 2 has four, 9010101 to 9010401, the reverse of the
        // first kind in which one is longer.
        for (auto [id, gender] : {std::pair{9010102, 1}, {9010202, 1}, {9010101, 2}, {9010201, 2}, {9010301, 2},
                                  {9010401, 2}})
            w.items.cat17.Append(item(id, static_cast<uint8_t>(gender)));
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    void TearDown() override {
        // The item manager is global, so the records loaded in SetUp have to be removed again.
        fixture::ClearItemData();
        g_MyInfoState.m_nBodyValue = 0, g_MyInfoState.m_nSeanceSummonIndex = 0;
        fixture::ResetMessageBox();
        g_nMessageBoxKind = -1;
        fixture::ResetMyInfoState();
        StageTest::TearDown();
    }
    // Supplies the one text that the refusal of an unknown gender shows. As a member it lasts for
    // the whole test.
    fixture::ScopedTextTables texts{fixture::NumberedTexts({1074168}), {}};
};

// Genders 1 and 2 get ids that differ only in the last digit. With 0 or 3 the ids stay at 5, 6 and
// 7, yet the three step counters are still zeroed.
TEST_F(AppearanceChoice, TheResetTakesTheGendersFirstIdsAndZeroesTheSteps) {
    struct Case {
        int8_t gender;
        int32_t first, second, third;
    };
    const Case cases[] = {{1, 9110012, 9010012, 8110012}, {2, 9110011, 9010011, 8110011}, {0, 5, 6, 7}, {3, 5, 6, 7}};
    for (const Case& c : cases) {
        g_MyInfoState.m_cSex = c.gender;
        stage->m_nAppearanceFirst = 5, stage->m_nAppearanceSecond = 6, stage->m_nAppearanceThird = 7;
        stage->m_sAppearanceFirstStep = stage->m_sAppearanceSecondStep = stage->m_sAppearanceThirdStep = 2;
        // The preview step and the slot are given values of their own because the reset must leave
        // both alone.
        stage->m_sAppearancePreviewStep = 3;
        stage->m_sAppearanceSlot = 4;
        stage->ResetAppearanceChoice();
        EXPECT_EQ(stage->m_nAppearanceFirst, c.first) << int(c.gender);
        EXPECT_EQ(stage->m_nAppearanceSecond, c.second) << int(c.gender);
        EXPECT_EQ(stage->m_nAppearanceThird, c.third) << int(c.gender);
        EXPECT_EQ(stage->m_sAppearanceFirstStep, 0);
        EXPECT_EQ(stage->m_sAppearanceSecondStep, 0);
        EXPECT_EQ(stage->m_sAppearanceThirdStep, 0);
        EXPECT_EQ(stage->m_sAppearancePreviewStep, 3);
        EXPECT_EQ(stage->m_sAppearanceSlot, 4);
    }
}

// An index that would pass either end stops there. For gender 1 the first kind has two entries, so
// {1, 1, 1} ends at index 1 with 9110201. The ids of the third kind do not rise evenly: index 1 is
// 8120012 but index 4 is 8160012.
TEST_F(AppearanceChoice, TheStepsChooseFromTheOtherGendersListsWithinTheirEnds) {
    struct Case {
        const char* what;
        int8_t gender;
        void (MyStage::*step)(int);
        // Applied one after another. For the first kind only the low byte counts, as a signed
        // value: {2, 255} goes to 2, then by -1 to 1, which is 9110202. A preview reads 16 bits,
        // so {3, 0xFFFF} ends at 2.
        std::vector<int> deltas;
        // Pointers to members let one loop check all the step methods, each against its own
        // counter and id. The two preview methods share one counter and one id.
        int16_t MyStage::*index;
        int32_t MyStage::*chosen;
        int16_t expectedIndex;
        int32_t expectedId;
    };
    const Case cases[] = {
        {"gender 1 first kind from list 2", 1, &MyStage::StepFirstAppearance, {1}, &MyStage::m_sAppearanceFirstStep,
         &MyStage::m_nAppearanceFirst, 1, 9110201},
        {"gender 1 first kind stops at the end", 1, &MyStage::StepFirstAppearance, {1, 1, 1},
         &MyStage::m_sAppearanceFirstStep, &MyStage::m_nAppearanceFirst, 1, 9110201},
        {"gender 2 first kind from list 1", 2, &MyStage::StepFirstAppearance, {2},
         &MyStage::m_sAppearanceFirstStep, &MyStage::m_nAppearanceFirst, 2, 9110302},
        {"a byte delta of 255 steps back", 2, &MyStage::StepFirstAppearance, {2, 255},
         &MyStage::m_sAppearanceFirstStep, &MyStage::m_nAppearanceFirst, 1, 9110202},
        {"not below the first", 2, &MyStage::StepFirstAppearance, {-1}, &MyStage::m_sAppearanceFirstStep,
         &MyStage::m_nAppearanceFirst, 0, 9110102},
        {"gender 1 second kind from list 2", 1, &MyStage::StepSecondAppearance, {3},
         &MyStage::m_sAppearanceSecondStep, &MyStage::m_nAppearanceSecond, 3, 9010401},
        {"gender 2 second kind from list 1", 2, &MyStage::StepSecondAppearance, {5},
         &MyStage::m_sAppearanceSecondStep, &MyStage::m_nAppearanceSecond, 1, 9010202},
        {"gender 1 third kind stops at the fifth", 1, &MyStage::StepThirdAppearance, {3, 3},
         &MyStage::m_sAppearanceThirdStep, &MyStage::m_nAppearanceThird, 4, 8160012},
        {"gender 2 third kind", 2, &MyStage::StepThirdAppearance, {4},
         &MyStage::m_sAppearanceThirdStep, &MyStage::m_nAppearanceThird, 4, 8160011},
        {"gender 1 third kind second item", 1, &MyStage::StepThirdAppearance, {2, -1},
         &MyStage::m_sAppearanceThirdStep, &MyStage::m_nAppearanceThird, 1, 8120012},
        {"third kind not below the first", 2, &MyStage::StepThirdAppearance, {-3},
         &MyStage::m_sAppearanceThirdStep, &MyStage::m_nAppearanceThird, 0, 8110011},
        {"gender 1 preview of the first kind from list 1", 1, &MyStage::StepPreviewFirst, {2},
         &MyStage::m_sAppearancePreviewStep, &MyStage::m_nAppearancePreview, 2, 9110302},
        {"gender 2 preview of the first kind from list 2", 2, &MyStage::StepPreviewFirst, {7},
         &MyStage::m_sAppearancePreviewStep, &MyStage::m_nAppearancePreview, 1, 9110201},
        {"gender 1 preview of the second kind", 1, &MyStage::StepPreviewSecond, {1},
         &MyStage::m_sAppearancePreviewStep, &MyStage::m_nAppearancePreview, 1, 9010202},
        {"gender 2 preview of the second kind", 2, &MyStage::StepPreviewSecond, {2, 1},
         &MyStage::m_sAppearancePreviewStep, &MyStage::m_nAppearancePreview, 3, 9010401},
        {"a preview delta is 16 bits wide", 2, &MyStage::StepPreviewSecond, {3, 0xFFFF},
         &MyStage::m_sAppearancePreviewStep, &MyStage::m_nAppearancePreview, 2, 9010301},
    };
    for (const Case& c : cases) {
        g_MyInfoState.m_cSex = c.gender;
        // Every row counts from index 0, so the counters of the row before have to be cleared.
        stage->m_sAppearanceFirstStep = stage->m_sAppearanceSecondStep = stage->m_sAppearanceThirdStep = 0;
        stage->m_sAppearancePreviewStep = 0;
        for (int d : c.deltas) ((*stage).*c.step)(d);
        EXPECT_EQ((*stage).*c.index, c.expectedIndex) << c.what;
        EXPECT_EQ((*stage).*c.chosen, c.expectedId) << c.what;
    }
    // Running into either end is silent; only an unknown gender brings up the message box.
    EXPECT_FALSE(fixture::MessageBoxShown());
}

// The three choosing steps answer with message box 31102, while the two preview steps refuse
// without a word. In both cases ids and counters stay as they were.
TEST_F(AppearanceChoice, AnUnknownGenderRefusesTheStepsAndChangesNothing) {
    g_MyInfoState.m_cSex = 0;
    stage->m_nAppearanceFirst = 1, stage->m_nAppearanceSecond = 2, stage->m_nAppearanceThird = 3;
    stage->m_nAppearancePreview = 4;
    for (auto step : {&MyStage::StepFirstAppearance, &MyStage::StepSecondAppearance, &MyStage::StepThirdAppearance}) {
        // Closed before each step, so that a box left by the previous method cannot pass for this
        // one's.
        fixture::ResetMessageBox();
        g_nMessageBoxKind = -1;
        ((*stage).*step)(1);
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1074168));
    }
    // Closed once more, because the check after the previews expects no box at all.
    fixture::ResetMessageBox();
    g_nMessageBoxKind = -1;
    stage->StepPreviewFirst(1);
    stage->StepPreviewSecond(1);
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(stage->m_nAppearanceFirst, 1);
    EXPECT_EQ(stage->m_nAppearanceSecond, 2);
    EXPECT_EQ(stage->m_nAppearanceThird, 3);
    EXPECT_EQ(stage->m_nAppearancePreview, 4);
    EXPECT_EQ(stage->m_sAppearanceFirstStep + stage->m_sAppearanceSecondStep + stage->m_sAppearanceThirdStep, 0);
    EXPECT_EQ(stage->m_sAppearancePreviewStep, 0);
}

// With no items loaded there is no entry to step to, so the id, the counter and the preview keep
// their values even though the gender is valid.
TEST_F(AppearanceChoice, AnEmptyListLeavesTheChoice) {
    fixture::ClearItemData();
    g_MyInfoState.m_cSex = 1;
    stage->m_nAppearanceFirst = 9110012;
    stage->StepFirstAppearance(1);
    stage->StepPreviewSecond(1);
    EXPECT_EQ(stage->m_nAppearanceFirst, 9110012);
    EXPECT_EQ(stage->m_sAppearanceFirstStep, 0);
    EXPECT_EQ(stage->m_nAppearancePreview, 0);
}

// The body value is sent switched to the other gender: gender 1 sends 1000 + 1 = 1001 and gender 2
// sends 1000 - 1 = 999.
TEST_F(AppearanceChoice, Request594CarriesTheSlotTheIdsAndTheSwitchedBody) {
    fixture::StageRulesPeer peer;
    ASSERT_TRUE(peer.Ready());
    // A running connection's counter (1 holds every request back).
    const uint32_t savedSeq = g_PacketSeq;
    g_PacketSeq = 0x00C0FFEE;
    struct Case {
        int8_t gender;
        int16_t slot;
        int32_t body, sentBody;
    };
    const Case cases[] = {{1, -2, 1000, 1001}, {2, 7, 1000, 999}};
    for (const Case& c : cases) {
        g_MyInfoState.m_cSex = c.gender;
        g_MyInfoState.m_nBodyValue = c.body;
        stage->ResetAppearanceChoice();
        stage->StepThirdAppearance(1);
        // The reset leaves the slot alone, so it is set separately for each request. As a signed
        // 16-bit value, -2 has to arrive widened to four bytes.
        stage->m_sAppearanceSlot = c.slot;
        stage->SendAppearanceChoice();
    }
    const auto requests = peer.Take(2);
    // Put back before the size check, which would leave the test at once on a failure and skip
    // anything after it.
    g_PacketSeq = savedSeq;
    ASSERT_EQ(requests.size(), 2u);
    const uint32_t slotBits = 0xFFFFFFFEu;  // -2 sign-extended
    // Each pair is a value and its width in bytes. The header takes 2 + 2 + 2 + 2 + 4 = 12 and the
    // five body values 20, which gives the 32 in the third field. The fourth field is the sum of
    // the first three, 261 + 594 + 32 = 887.
    EXPECT_EQ(requests[0], Le({{0x0105, 2}, {594, 2}, {32, 2}, {0x0105 + 594 + 32, 2}, {0, 4}, {slotBits, 4},
                               {9110012, 4}, {9010012, 4}, {8120012, 4}, {1001, 4}}));
    EXPECT_EQ(requests[1], Le({{0x0105, 2}, {594, 2}, {32, 2}, {0x0105 + 594 + 32, 2}, {0, 4}, {7, 4},
                               {9110011, 4}, {9010011, 4}, {8120011, 4}, {999, 4}}));
    EXPECT_FALSE(peer.StreamBroken());
}

}  // namespace
