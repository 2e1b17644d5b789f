// Messages about other objects of the map end to end: the loopback field server sends a
// monster's values (405), a second-pool pet's growth stage (436) and its going down (446), an
// announcement with its effect
// (457), a class change (607), the players' details (545) and the big hit (542, whose state
// datagram the loopback UDP peers receive).
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "StageMessageFixture.h"
#include "SystemLines.h"
#include "core/MapNumbers.h"
#include "gui/CGUIDialog.h"
#include "media/misc/CSystemMsg.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_PET.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/PlayerDetailMessages.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "support/BuffBarHolder.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "support/UdpPeers.h"
#include "tables/StringTbl.h"

namespace {

using namespace statefix;

// The text table given to the constructor holds the lines these tests look for, so an expected
// string such as "second 22" comes from entry 1022049 with the record's value filled in. Each test
// sends one or more records through Send and then reads the slots, the message lines or the effect
// pool. In Body the braces hold offset, width and value.
class PlayerDetailMessages : public StageMessageTest {
protected:
    PlayerDetailMessages() : StageMessageTest({{1113092, "second pet down"},
                                               {1113091, "second pet grew"},
                                               {1021035, "line one"},
                                               {1022033, "line two"},
                                               {1022049, "second %d"},
                                               {1090042, "first %d"},
                                               {1090125, "box %d and %d"},
                                               {1020020, "class changed"}}) {}
    // The hold, the announcement display and the field map are globals that outlive a test.
    // Without this, a hold of 1 or a map such as 77/0 set by one test could make the next one's
    // message be ignored.
    void Reset() override {
        g_MyStage.m_bStageHold = 0;
        g_MyStage.m_bAnnounceDisplay = 0;
        g_MyStage.m_nAnnounceDisplayTime = 0;
        g_nFieldTheme = g_nFieldStage = 0;
    }
};

}  // namespace

TEST_F(PlayerDetailMessages, AMonstersValuesGoToTheFirstInUseSlotOfItsId) {
    // Both slots carry id 33 and the idle one comes first, so a search by id alone would stop at
    // slot 1.
    jObject_Monster* idle = project->GetMonster(1);
    jObject_Monster* used = project->GetMonster(3);
    idle->m_nServerId = used->m_nServerId = 33;
    used->m_bActive = true;
    // Offsets count from the start of the record, while the body starts after its first 12 bytes.
    // A body of 16 therefore covers offsets 12 to 27, and the last value, 4 bytes at 24, just
    // fits.
    const Bytes b = Body(16, {{12, 4, 33}, {16, 2, 501}, {18, 2, 502}, {20, 2, 503}, {24, 4, 70000}});
    ASSERT_TRUE(Send(405, b));
    EXPECT_EQ(used->m_wAttack, 501);
    EXPECT_EQ(used->m_wValue3, 502);
    EXPECT_EQ(used->m_wTouchAttack, 503);
    EXPECT_EQ(used->m_nValue4, 70000);
    EXPECT_EQ(idle->m_nValue4, 0) << "a slot out of use is passed over";
    // No slot has id 34, so the 5 must not land in the slot filled before.
    ASSERT_TRUE(Send(405, Body(16, {{12, 4, 34}, {24, 4, 5}})));
    EXPECT_EQ(used->m_nValue4, 70000);
}

TEST_F(PlayerDetailMessages, ASecondPoolPetsGrowthStageOutside1To10ChangesNothing) {
    jObject_PET* pet = project->m_Kind3Pets.Get(4);
    pet->m_bActive = true;
    pet->m_pOwner = &me;
    pet->SetLevel(3);
    // Both limits belong to the valid range: 1 and 10 are told, while 0 and 11, their nearest
    // neighbours, and a negative stage are not.
    const struct {
        int32_t stage;
        bool told;
    } cases[] = {{0, false}, {11, false}, {-1, false}, {1, true}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // A fresh message object for each case keeps a line of the case before from being counted
        // as this one's.
        g_SystemMsg = CSystemMsg();
        ASSERT_TRUE(Send(436, Body(8, {{12, 4, kMe}, {16, 4, c.stage}})));
        EXPECT_EQ(!sysline::MainLines().empty(), c.told);
        if (c.told)
            EXPECT_EQ(sysline::MainLines(), (std::vector<sysline::Line>{{u"second pet grew", 50, 255, 50, 1600}}));
        // The pet's kind has no record here: its stage stays.
        EXPECT_EQ(pet->GetLevel(), 3);
    }
    // Another player's growth tells the local player nothing.
    g_SystemMsg = CSystemMsg();
    // Stage 4 is valid, so it is the player id alone that keeps this one silent.
    ASSERT_TRUE(Send(436, Body(8, {{12, 4, kOther}, {16, 4, 4}})));
    EXPECT_TRUE(sysline::MainLines().empty());
}

TEST_F(PlayerDetailMessages, ASecondPoolPetGoesDownOnceAndAPetAlreadyDownOnlyLosesItsCondition) {
    jObject_PET* pet = project->m_Kind3Pets.Get(4);
    pet->m_bActive = true;
    // The only pet in this test belongs to the other player, which is why the last message, for
    // the local player, finds none.
    pet->m_pOwner = &Slot(2);
    pet->m_nHP.Set(40);
    ASSERT_TRUE(Send(446, Body(4, {{12, 4, kOther}})));
    EXPECT_EQ(pet->m_nHP.Get(), 0);
    EXPECT_EQ(pet->m_nFadeMode, 2);
    EXPECT_FLOAT_EQ(pet->m_fFadeAlpha, 255.0f);
    EXPECT_TRUE(sysline::MainLines().empty()) << "only the local player is told";
    // The condition is raised again but the fade mode stays at 2 from the first message, so the
    // pet still counts as down. An alpha of 90 shows whether the fade was restarted, as that would
    // put it back to 255.
    pet->m_nHP.Set(40);
    pet->m_fFadeAlpha = 90.0f;
    ASSERT_TRUE(Send(446, Body(4, {{12, 4, kOther}})));
    EXPECT_EQ(pet->m_nHP.Get(), 0);
    EXPECT_FLOAT_EQ(pet->m_fFadeAlpha, 90.0f) << "already down: its fade goes on";
    // The local player is told even without a pet.
    ASSERT_TRUE(Send(446, Body(4, {{12, 4, kMe}})));
    EXPECT_EQ(sysline::MainLines(), (std::vector<sysline::Line>{{u"second pet down", 255, 50, 50, 1600}}));
}

TEST_F(PlayerDetailMessages, TheAnnouncementOfKind1ShowsItsLinesBoxAndEffectOnTheLocalPlayer) {
    fixture::BuffBarHolder dialog(24321);
    // The effects are counted by kind below, so the pool must hold none from before.
    ClearPool();
    ASSERT_TRUE(Send(457, Body(16, {{12, 4, kMe}, {16, 4, 11}, {20, 4, 22}, {24, 4, 1}})));
    EXPECT_FALSE(dialog.Dialog().IsVisible());
    // The value at offset 16 is the first (11) and the one at 20 the second (22). The second is
    // told before the first, and the box text takes them in that order too.
    EXPECT_EQ(sysline::MainLines(), (std::vector<sysline::Line>{{u"line one", 50, 250, 50, 1600},
                                                                {u"line two", 50, 250, 50, 1600},
                                                                {u"second 22", 50, 250, 50, 1600},
                                                                {u"first 11", 50, 250, 50, 1600}}));
    EXPECT_EQ(fixture::MessageBoxText(), u"box 22 and 11");
    EXPECT_EQ(g_MyStage.m_bAnnounceDisplay, 1);
    EXPECT_EQ(g_MyStage.m_nAnnounceDisplayTime, 120);
    const std::vector<jObject_Effect*> effects = PoolOfKind(2105);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->m_bFade, 1);
    EXPECT_FLOAT_EQ(effects[0]->m_fFadeStep, -10.0f);
    EXPECT_FLOAT_EQ(effects[0]->m_fGrowStep, 0.01f);
}

TEST_F(PlayerDetailMessages, AnotherKindShowsNothingButStillHidesTheDialog) {
    fixture::BuffBarHolder dialog(24321);
    ClearPool();
    // Only the kind at offset 24 differs from the test above, so the missing lines, box and effect
    // all come from it.
    ASSERT_TRUE(Send(457, Body(16, {{12, 4, kMe}, {16, 4, 11}, {20, 4, 22}, {24, 4, 2}})));
    EXPECT_FALSE(dialog.Dialog().IsVisible());
    EXPECT_TRUE(sysline::MainLines().empty());
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_TRUE(PoolOfKind(2105).empty());
    // Another player only gets the effect, at its first slot.
    ASSERT_TRUE(Send(457, Body(16, {{12, 4, kOther}, {24, 4, 7}})));
    // The local player's kind 2 left the pool without this effect, so the one found here belongs
    // to the other player. Its kind was 7, which shows that the kind is not asked for another
    // player.
    EXPECT_EQ(PoolOfKind(2105).size(), 1u);
    EXPECT_TRUE(sysline::MainLines().empty());
}

TEST_F(PlayerDetailMessages, AClassChangeIsIgnoredUnderTheHoldAndElseRebuildsThePlayer) {
    ClearPool();
    // The same record is sent twice, under the hold and then without it, so the hold is the only
    // cause of the difference.
    g_MyStage.m_bStageHold = 1;
    ASSERT_TRUE(Send(607, Body(8, {{12, 4, kMe}, {16, 2, 5}, {18, 2, 3}})));
    EXPECT_TRUE(PoolOfKind(2603).empty());
    EXPECT_TRUE(sysline::MainLines().empty());
    g_MyStage.m_bStageHold = 0;
    ASSERT_TRUE(Send(607, Body(8, {{12, 4, kMe}, {16, 2, 5}, {18, 2, 3}}), true));
    EXPECT_EQ(PoolOfKind(2603).size(), 1u);
    EXPECT_EQ(me.m_byJob, 5);
    EXPECT_EQ(me.m_nVlmEffectLevel, 3);
    EXPECT_EQ(me.GetAction(), 0);
    EXPECT_EQ(sysline::MainLines(), (std::vector<sysline::Line>{{u"class changed", 255, 255, 255, 1000}}));
    // Every slot of another player changes.
    ASSERT_TRUE(Send(607, Body(8, {{12, 4, kOther}, {16, 2, 2}, {18, 2, 1}})));
    // Slots 2 and 5 both carry the other player's id. A change that stopped at the first match
    // would leave slot 5 with its old job.
    EXPECT_EQ(Slot(2).m_byJob, 2);
    EXPECT_EQ(Slot(5).m_byJob, 2);
}

TEST_F(PlayerDetailMessages, PlayerDetailsAreIgnoredOnTheCashShopMapAndMap1_90AndAboveTwoHundred) {
    // One entry for the other player: its title id comes from the entry.
    Bytes one = Body(16 + 156 - 12, {{12, 4, 1}, {16, 4, kOther}});
    // Two different checks are told apart here. On 77/0 and 1/90 the record passes the decoder, so
    // the refusal count stays, and is then ignored. A count of 201 is refused by the decoder
    // itself, while 200 is still taken although only one entry follows it.
    const struct {
        int theme, stage, count;
        bool refused, applied;
    } cases[] = {{77, 0, 1, false, false}, {1, 90, 1, false, false}, {1, 89, 1, false, true},
                 {2, 3, 200, false, true}, {2, 3, 201, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage << " " << c.count);
        g_nFieldTheme = c.theme;
        g_nFieldStage = c.stage;
        // Starting from -1 makes an applied entry visible in each case, whatever the case before
        // left.
        Slot(2).m_nSecondId = -1;
        Bytes b = one;
        // The count is the first field of the body, so offset 12 of the record is byte 0 here.
        std::memcpy(b.data(), &c.count, 4);
        // The refusal counter runs on over the whole test, so only its growth over this one
        // message is compared.
        const int before = FieldDecodeRefusals();
        ASSERT_TRUE(Send(545, b));
        EXPECT_EQ(FieldDecodeRefusals(), before + (c.refused ? 1 : 0));
        // An applied entry gives the player its second id.
        EXPECT_EQ(Slot(2).m_nSecondId, c.applied ? kOther : -1);
    }
}

namespace {

constexpr int kTheme = 2, kStage = 3;

// The big hit's broadcast against loopback UDP peers of the map.
class BigHitBroadcast : public PlayerStateTest {
protected:
    BigHitBroadcast() : peers(1, 20, kTheme, kStage) {}
    void SetUp() override {
        PlayerStateTest::SetUp();
        // The hooks are global, so they are saved before one is replaced, and TearDown puts them
        // back once the session is closed.
        m_saved = g_UdpGame;
        // Reports a local player in state 0 for as long as one exists. The state pointer may be
        // null.
        g_UdpGame.myPlayer = [](int* state) {
            if (state) *state = 0;
            return g_pMyPlayer != nullptr;
        };
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, kTheme, kStage, peers));
        g_nTheme = kTheme;
        g_nStage = kStage;
    }
    void TearDown() override {
        fixture::CloseUdpSession();
        g_UdpGame = m_saved;
        g_nTheme = g_nStage = 0;
        g_MyStage.m_bBigHit = 0;
        g_MyStage.m_nBigHitTime = 0;
        PlayerStateTest::TearDown();
    }
    fixture::UdpPeerMap peers;
    UdpGameHooks m_saved;
};

// Copies the bytes out, as a field in the datagram need not be aligned for T. Nothing checks the
// range, so the caller must make sure that at + sizeof(T) lies within the data.
template <typename T>
T At(const std::vector<uint8_t>& d, size_t at) {
    T v;
    std::memcpy(&v, d.data() + at, sizeof v);
    return v;
}

}  // namespace

TEST_F(BigHitBroadcast, TheBannerShowsAndOneStateDatagramCarriesTheMark) {
    // The position goes out rounded to tenths: 300.04 arrives as 300.0 and 400.06 as 400.1.
    me.SetPos(300.04, 400.06);
    ASSERT_TRUE(Send(542, Bytes{}));
    EXPECT_EQ(g_MyStage.m_bBigHit, 1);
    EXPECT_EQ(g_MyStage.m_nBigHitTime, 200);
    const auto atPeer = peers.Peer(0).All(150);
    ASSERT_EQ(atPeer.size(), 1u) << "sent once";
    const std::vector<uint8_t>& d = atPeer[0];
    // Byte 122 is the last one read below, so this length must be asserted before the fields are
    // looked at.
    ASSERT_GE(d.size(), 124u);
    EXPECT_EQ(At<uint16_t>(d, 2), 38);
    EXPECT_EQ(At<int32_t>(d, 12), kMe);
    EXPECT_FLOAT_EQ(At<float>(d, 16), 300.0f);
    EXPECT_FLOAT_EQ(At<float>(d, 20), 400.1f);
    EXPECT_EQ(d[120], 1) << "the big-hit mark";
    // No pet block and no ride byte: those stay as a new record has them.
    PKT_UDP_PLAYER_SYNC fresh;
    // The untouched bytes are compared with a newly initialised record instead of with zero, so
    // the test holds whatever values Init gives them.
    fresh.Init();
    for (size_t i = 36; i < 118; ++i) {
        EXPECT_EQ(d[i], fresh.Data()[i]) << i;
    }
    EXPECT_EQ(d[122], fresh.Data()[122]);
}
