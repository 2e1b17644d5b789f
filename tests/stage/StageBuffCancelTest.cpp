// Cancelling a buff from its icon: what is never cancelled, the list and index the request
// names, the request chosen by the skill, all as the loopback field server receives it.
#include <cstdint>
#include <vector>

#include "EffectStageFixture.h"
#include "IconBarsFixture.h"
#include "net/PacketSeq.h"
#include "support/StageRulesPeer.h"
#include "support/StageRulesSkills.h"

using efffix::Le;
using fixture::SkillAt;

namespace {

constexpr uint32_t kSeq = 0x0A0B0C0D;

class BuffCancel : public barsfix::IconBarsTest {
protected:
    void SetUp() override {
        IconBarsTest::SetUp();
        ASSERT_TRUE(peer.Ready());
        g_pMyPlayer = &me;
        me.SetPos(640.0, 480.0);
        me.SetDirection(1);
        me.m_nSpellState = 6;
        savedSeq = g_PacketSeq;
        g_PacketSeq = kSeq;
        ASSERT_TRUE(fixture::LoadSkillKinds({{10107, 3}, {13104, 3}, {31204, 1}, {32204, 1}, {33510, 4}, {10210, 2}}));
    }
    void TearDown() override {
        g_PacketSeq = savedSeq;
        g_pMyPlayer = nullptr;
        IconBarsTest::TearDown();
    }
    // The skill-state request of a cancel as built for the local player at (640, 480).
    static std::vector<uint8_t> Req118(int list, int index, int level, int kind) {
        return Le({{0x0105, 2}, {118, 2}, {32, 2}, {0x0105 + 118 + 32, 2}, {kSeq, 4}, {list, 1}, {index, 1},
                   {level, 1}, {kind, 1}, {0, 1}, {0, 1}, {0, 2}, {6, 4}, {640, 2}, {480, 2}, {1, 1}, {0, 3}});
    }
    static std::vector<uint8_t> Req406(int list, int index) {
        return Le({{0x0105, 2}, {406, 2}, {20, 2}, {0x0105 + 406 + 20, 2}, {0, 4}, {list, 4}, {index, 4}});
    }

    fixture::StageRulesPeer peer;
    uint32_t savedSeq = 0;
};

TEST_F(BuffCancel, ExemptUnknownAndUnlearnedBuffsSendNothingAndKeepTheirIcons) {
    SkillAt(1, 0, 13104, 5);
    SkillAt(1, 1, 77777, 5);  // learned, but without a table record
    buffs.Show({13104});
    for (int id : {13104, -1, 77777, 10107 /* has a record, not learned */}) stage->CancelBuff(id);
    EXPECT_TRUE(buffs.Shows(13104));
    // The next request the server sees is the first one sent.
    g_FieldServer.SendReq406(77, 88);
    const auto requests = peer.Take(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], Req406(77, 88));
}

TEST_F(BuffCancel, TheLastListInTheSearchOrderNamesTheBuff) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> places;  // (list, slot) holding skill 10107
        int list, index;
    };
    const Case cases[] = {
        {"list 0 alone", {{0, 3}}, 0, 3},
        {"list 5 comes after 12", {{5, 1}, {12, 2}}, 5, 1},
        {"list 11 comes after 4", {{4, 6}, {11, 0}}, 11, 0},
        {"list 8 comes after 7 and 6", {{6, 1}, {7, 2}, {8, 9}}, 8, 9},
        {"list 10 last, counted from 1", {{0, 1}, {10, 2}}, 10, 3},
    };
    std::vector<std::vector<uint8_t>> expected;
    for (const Case& c : cases) {
        fixture::ResetMyInfoState();
        for (const auto& [list, slot] : c.places) SkillAt(list, slot, 10107, 5);
        stage->CancelBuff(10107);
        // The level a cancel names is the learned skill's.
        expected.push_back(Req118(c.list, c.index, 5, 3));
    }
    const auto requests = peer.Take(expected.size());
    ASSERT_EQ(requests.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(requests[i], expected[i]) << cases[i].what;
    EXPECT_FALSE(peer.StreamBroken());
}

TEST_F(BuffCancel, Skills31204And32204AskWithRequest406AndSkill33510KeepsItsSlot) {
    SkillAt(2, 4, 31204, 2);
    SkillAt(3, 1, 32204, 2);
    SkillAt(10, 2, 33510, 7);
    buffs.Show({31204, 32204, 33510, 10210});
    stage->CancelBuff(31204);
    stage->CancelBuff(32204);
    stage->CancelBuff(33510);
    const auto requests = peer.Take(3);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], Req406(2, 4));
    EXPECT_EQ(requests[1], Req406(3, 1));
    EXPECT_EQ(requests[2], Req118(10, 2, 7, 4));
    EXPECT_FALSE(buffs.Shows(31204));
    EXPECT_FALSE(buffs.Shows(32204));
    EXPECT_FALSE(buffs.Shows(33510));
    EXPECT_TRUE(buffs.Shows(10210));
}

}  // namespace
