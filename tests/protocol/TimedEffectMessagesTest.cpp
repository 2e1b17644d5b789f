// The player-state values the dispatcher applies or completes itself, end to end through the
// loopback field server: the long buff (639), the fusion button of 645, the name text of 647,
// the reward notice of 624, the skill mark (694), the stored values of 731, 738 and 909, the
// quick bar's skill cooldown (782) and the option record's switches (814).
#include "ItemMessagesFixture.h"

#include <cstring>

#include "gui/CGUIButton.h"
#include "net/CFieldServer.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/TimedEffectMessages.h"
#include "support/BuffBarHolder.h"
#include "support/ItemFileWriter.h"
#include "support/ScrambledFileWriter.h"
#include "support/StageRulesSkills.h"
#include "ui/QuickSlotEntry.h"

namespace {

using namespace itemfix;

// Delivers one field message at a time and reads the result from program-wide state, dialogs and
// the message box. Offsets in Body count from the start of the message, whose header takes 12
// bytes, so a field at 12 is the body's first byte and text at body byte 8 is message offset 20.
// Quick slots and the relay switch are saved in SetUp and restored in TearDown; the other globals
// touched there go back to zero or empty, and the item tables are reloaded from an empty file.
class TimedEffectMessages : public ItemMessagesTest {
protected:
    TimedEffectMessages() : ItemMessagesTest({}) {}
    void SetUp() override {
        ItemMessagesTest::SetUp();
        std::memcpy(m_savedSlots, g_QuickSlots, sizeof m_savedSlots);
        // Cleared after saving, so the cooldown test finds only the entries it places itself.
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        m_savedRelay = g_bPvpRelay;
    }
    void TearDown() override {
        std::memcpy(g_QuickSlots, m_savedSlots, sizeof m_savedSlots);
        g_bPvpRelay = m_savedRelay;
        g_byOptionSwitch110 = 0;
        g_byTimed645State = 0;
        g_nTimed645Item = 0;
        g_szTimed647Name.clear();
        std::memset(g_anValueBlock909, 0, sizeof g_anValueBlock909);
        // An item file with no records replaces the coupons and rewards a test may have loaded,
        // which later tests would otherwise find.
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        ItemMessagesTest::TearDown();
    }
    fixture::BuffBarHolder bar;
    // Must have the dimensions of g_QuickSlots: both copies take their length from this array.
    QuickSlotEntry m_savedSlots[kQuickSlotRows][kQuickSlotsPerRow];
    uint8_t m_savedRelay = 0;
};

}  // namespace

TEST_F(TimedEffectMessages, TheLongBuffRunsForTwentyFourThousandTicksAndOtherValuesEndIt) {
    Deliver(639, Body(8, {{12, 4, 1}}));
    EXPECT_EQ(g_MyInfoState.m_bLongBuff, 1);
    // At the 40 ticks a second seen in the cooldown test below, this is ten minutes.
    EXPECT_EQ(g_MyInfoState.m_nLongBuffTime, 24000);
    // The buff's picture stands twice beside a foreign one: ending the buff must remove both
    // copies and leave the other.
    bar.Show({8871471, 8871471, 8800005});
    // Only exactly 1 starts the buff. Zero, a larger value and a negative one all end it, so the
    // value is not treated as a plain true or false.
    for (int32_t other : {0, 2, -1}) {
        g_MyInfoState.m_bLongBuff = 1;
        g_MyInfoState.m_nLongBuffTime = 300;
        Deliver(639, Body(8, {{12, 4, other}}));
        EXPECT_EQ(g_MyInfoState.m_bLongBuff, 0) << other;
        EXPECT_EQ(g_MyInfoState.m_nLongBuffTime, 0) << other;
        EXPECT_FALSE(bar.Shows(8871471)) << other;
        EXPECT_TRUE(bar.Shows(8800005)) << other;
    }
}

TEST_F(TimedEffectMessages, TheFusionButtonShowsOnlyForStateOne) {
    CGUIDialog& d = Dialog(18400);
    CGUIButton* button = nullptr;
    ASSERT_TRUE(d.AddTextButton(30042, 0, 0, u"f", true, &button));
    for (const auto& [state, shown] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}}) {
        // Set to the opposite of what is expected, so an untouched button fails the check.
        button->SetVisible(!shown);
        Deliver(645, Body(12, {{12, 1, state}, {16, 4, 7810005}, {20, 4, 0}}));
        EXPECT_EQ(button->GetVisible(), shown) << state;
        // State and item are stored for all three states, also when the button is hidden.
        EXPECT_EQ(g_byTimed645State, state);
        EXPECT_EQ(g_nTimed645Item, 7810005);
    }
}

TEST_F(TimedEffectMessages, TheNameTextOf647IsKeptForTheTooltips) {
    Bytes body = Body(28, {{12, 4, 8871611}, {16, 4, 0}});
    const char name[] = "Guardian";
    // Copies the eight letters without their terminator; the text's end comes from the bytes that
    // follow in the body.
    std::memcpy(body.data() + 8, name, sizeof name - 1);
    Deliver(647, body);
    EXPECT_EQ(g_szTimed647Name, u"Guardian");
    // All twenty bytes without an end: the text stops at its field.
    std::memset(body.data() + 8, 'x', 20);
    Deliver(647, body);
    // The field runs from message offset 20 to 39, so exactly twenty characters are kept.
    EXPECT_EQ(g_szTimed647Name, std::u16string(20, u'x'));
    // Shorter than its text: dropped.
    const size_t refusals = static_cast<size_t>(FieldDecodeRefusals());
    // Eight body bytes end the message at offset 20, just where the text would begin. It counts as
    // one refusal and the earlier name stays.
    Deliver(647, Body(8, {{12, 4, 8871611}, {16, 4, 0}}));
    EXPECT_EQ(static_cast<size_t>(FieldDecodeRefusals()), refusals + 1);
    EXPECT_EQ(g_szTimed647Name, std::u16string(20, u'x'));
}

TEST_F(TimedEffectMessages, ARewardCouponNamesItsRewardItem) {
    fixture::ItemFileWriter w;
    // Four coupons are loaded, but 8863903 is left out on purpose for the case of an unknown one.
    for (int32_t id : {8863901, 8863905, 8863907, 8863908})
        w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(id, u"coupon"));
    w.items.cat14.Append(fixture::MakeItem<ItemRec8910000>(8990111, u"Sword"));
    w.items.cat14.Append(fixture::MakeItem<ItemRec8910000>(8990158, u"Shield"));
    w.items.cat14.Append(fixture::MakeItem<ItemRec8910000>(8990160, u"Bow"));
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    struct Case {
        int32_t id;
        std::u16string box;
    };
    // The coupon decides the reward: 8863901 leads to item 8990111, 8863905 to 8990158 and 8863907
    // to 8990160, and the box takes its wording from that item's name.
    const Case cases[] = {{8863901, u"Sword reward"}, {8863905, u"Shield reward"}, {8863907, u"Bow reward"},
                          {8863908, u""},  // past the coupons
                          {8863903, u""}};  // a coupon the item tables do not know
    for (const Case& c : cases) {
        // Two cases expect no box, so one left by the case before must not remain.
        Reset();
        Deliver(624, Body(44, {{12, 4, c.id}, {16, 4, 55}}));
        // The message is kept whether or not a box follows.
        EXPECT_EQ(g_MyInfoState.m_Pkt624.Get<int32_t>(12), c.id);
        EXPECT_EQ(g_MyInfoState.m_Pkt624.Get<int32_t>(16), 55);
        if (c.box.empty()) {
            EXPECT_FALSE(fixture::MessageBoxShown()) << c.id;
        } else {
            EXPECT_EQ(fixture::MessageBoxText(), c.box) << c.id;
        }
    }
}

TEST_F(TimedEffectMessages, TheValuesOf731738And909AreKept) {
    // The value does not fit in 32 bits, so a read of only half the field would show.
    Deliver(731, Body(8, {{12, 8, int64_t{-5000000000}}}));
    EXPECT_EQ(g_MyInfoState.m_i64Value64, -5000000000);
    Bytes text = Body(28, {{32, 4, 11}, {36, 4, -2}});
    std::memcpy(text.data(), "panel", 5);
    Deliver(738, text);
    EXPECT_EQ(g_MyInfoState.m_szTextPanel, u"panel");
    EXPECT_EQ(g_MyInfoState.m_anTextPanel[0], 11);
    EXPECT_EQ(g_MyInfoState.m_anTextPanel[1], -2);
    EXPECT_EQ(g_MyInfoState.m_nTextPanelTimer, 220);
    Bytes block(176 - 12, 0);
    // The 164 bytes hold 41 integers, 100 to 140. The first 21 go to the value block, and the
    // remaining 20, from 121 on, become the first halves of the pairs.
    for (int i = 0; i < 41; ++i) {
        const int32_t v = 100 + i;
        std::memcpy(&block[static_cast<size_t>(4 * i)], &v, 4);
    }
    // A leftover in a second half, to show that the message clears those too.
    g_MyInfoState.m_aPair[3][1] = 9;
    Deliver(909, block, true);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(g_anValueBlock909[i], 100 + i) << i;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(g_MyInfoState.m_aPair[i][0], 121 + i) << i;
        EXPECT_EQ(g_MyInfoState.m_aPair[i][1], 0) << i;
    }
}

// Every bar position of rows 0-2 whose skill record holds the id takes the cooldown; the
// fourth row, other skills and items are left.
TEST_F(TimedEffectMessages, ASkillCooldownReachesEveryQuickBarPositionOfTheSkill) {
    // The record's 2.5 seconds reappear below as 100 ticks in nValue4, at 40 ticks a second.
    SkillDataRec rec;
    rec.id = 1002;
    rec.f9 = 2.5f;
    const auto skills = fixture::SkillDataFile({rec});
    // TearDown does not cover this table, so the test keeps a copy and puts it back as its last
    // step.
    const M000011Tbl saved = g_M000011Tbl;
    g_M000011Tbl = M000011Tbl();
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(skills.data(), skills.size()));
    // An entry's second and third numbers name a skill record: {1002, 0, 1} points at a, {1003, 0,
    // 2} at b, and the item at c.
    _SKILL_INFO& a = fixture::SkillAt(0, 1, 1002);
    _SKILL_INFO& b = fixture::SkillAt(0, 2, 1003);
    _SKILL_INFO& c = fixture::SkillAt(1, 4, 1002);
    g_QuickSlots[0][0] = QuickSlotEntry{1002, 0, 1};
    g_QuickSlots[1][3] = QuickSlotEntry{1003, 0, 2};
    g_QuickSlots[2][5] = QuickSlotEntry{8800005, 1, 4};  // an item whose place names a skill record
    // Zero seconds, skill 0 and negative seconds must all leave the record alone.
    for (const auto& [skill, seconds] : {std::pair{1002, 0}, std::pair{0, 9}, std::pair{1002, -3}}) {
        Deliver(782, Body(8, {{12, 4, skill}, {16, 4, seconds}}));
        EXPECT_EQ(a.nCoolTime, 0) << skill << " " << seconds;
        EXPECT_EQ(a.nValue4, 0) << skill << " " << seconds;
    }
    Deliver(782, Body(8, {{12, 4, 1002}, {16, 4, 3}}));
    // 3 seconds x 40 ticks = 120.
    EXPECT_EQ(a.nCoolTime, 120);
    EXPECT_EQ(a.nValue4, 100);
    EXPECT_EQ(b.nCoolTime, 0);
    // The record c holds the right skill, but only an item entry points to it, so it is not
    // reached.
    EXPECT_EQ(c.nCoolTime, 0);
    // The fourth row is not one of the bar's positions.
    g_QuickSlots[0][0].Reset();
    g_QuickSlots[3][0] = QuickSlotEntry{1002, 1, 4};
    Deliver(782, Body(8, {{12, 4, 1002}, {16, 4, 5}}));
    EXPECT_EQ(c.nCoolTime, 0);
    // Seconds past what the tick count holds stop at its top.
    g_QuickSlots[1][0] = QuickSlotEntry{1002, 1, 4};
    // Forty times this many seconds would overflow 32 bits; the count is held at the largest int
    // instead of wrapping to a negative one.
    Deliver(782, Body(8, {{12, 4, 1002}, {16, 4, 0x7FFFFFFF}}));
    EXPECT_EQ(c.nCoolTime, 0x7FFFFFFF);
    g_M000011Tbl = saved;
}

TEST_F(TimedEffectMessages, TheOptionRecordSetsTheRelaySwitchFromByte112) {
    for (const auto& [b110, b112] : {std::pair{3, 1}, std::pair{0, 0}}) {
        Deliver(814, Body(104, {{110, 1, b110}, {112, 1, b112}}), true);
        EXPECT_EQ(g_byOptionSwitch110, b110);
        EXPECT_EQ(g_bPvpRelay, b112);
    }
    // A record that stops before byte 112 is dropped: the switch is read unconditionally.
    g_bPvpRelay = 1;
    // 100 body bytes end the message after offset 111. Byte 110 is there and holds 4, yet the
    // switch keeps its 0 from the last case, because the record is refused as a whole.
    Deliver(814, Body(100, {{110, 1, 4}}));
    EXPECT_EQ(g_bPvpRelay, 1);
    EXPECT_EQ(g_byOptionSwitch110, 0);
}
