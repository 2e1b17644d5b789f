// What monsters send reaches a field server through the real send path: the record framed,
// packed with LZF and its check word, enciphered, over TCP to a loopback peer.
#include "media/device/MediaFile.h"
#include "features/minigame/CMiniGame.h"
#include "net/InitNetwork.h"
#include "objects/MonsterFixture.h"
#include "support/FieldPeer.h"

using monfix::F;
using monfix::MonsterWorld;

namespace {

// The request id a record carries in its header (bytes 2 and 3).
int RequestId(const std::vector<uint8_t>& packet) { return packet.size() < 4 ? -1 : packet[2] | packet[3] << 8; }


// The real g_FieldServer connects to a listener inside the test. What arrives there is compared
// with m_Sent, the client's own copy, so a mistake in packing or enciphering shows as a
// difference.
class MonsterField : public MonsterWorld {
protected:
    void SetUp() override {
        MonsterWorld::SetUp();
        ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), peer.PortText().c_str()), 1);
        // Waiting until the peer has taken the connection keeps the first record from being sent
        // too early.
        ASSERT_TRUE(peer.WaitClients(1, 2000));
        fixture::StartFieldCounter();  // as a connection start leaves it
    }
    void TearDown() override {
        // The client side closes while the peer still exists, as the peer is a member and is
        // destroyed after TearDown. The mini-game is reset because a test here starts a round of
        // it.
        g_FieldServer.Close();
        g_FieldServer.SetConnected(0);
        g_MiniGame.Reset();
        MonsterWorld::TearDown();
    }
    fixture::LoopbackFieldPeer peer;
};

std::unique_ptr<jSprite> WideSprite() {
    fixture::FrameRecord f;
    // A body 700 pixels wide makes a monster 50 pixels from the player overlap it with plenty to
    // spare, so touch tests do not depend on exact edges.
    f.body = {{0, 0, 700, 100}};
    f.hasImage = true;
    f.image = objfix::Solid16(700, 100, 0x801F);
    MediaFile file(fixture::WriteSprite("wide", "wide2", {f}), u"wide.spr");
    auto s = std::make_unique<jSprite>();
    s->Read(file, false);
    return s;
}

}  // namespace

TEST_F(MonsterField, TheSignalsOfAMonsterReachTheServer) {
    jObject_MyPlayer me;
    me.m_nHitState = 1;
    me.m_byEventState = 1;
    g_pMyPlayer = &me;
    // Event 6463 of a type-3 monster: code 1 with the guard state.
    std::vector<monfix::Action> actions = monfix::PlainActions();
    actions[0] = {F{1, 6463}};
    jObject_Monster* m = Spawn(1000001, 300, 100, 100, actions);
    m->m_bFlag4 = false;
    m->m_nType = 3;
    m->UpdateAction();
    // Action 16 on frame 27 with 4 ticks left: code 2.
    std::vector<monfix::Action> signal = monfix::PlainActions();
    // Thirty frames are needed for frame 27 to exist, and 4 ticks left is the full delay of that
    // frame, so the signal belongs to its beginning.
    signal[16] = monfix::Action(30, F{4, 0});
    jObject_Monster* s = Spawn(1000002, 500, 100, 101, signal);
    s->m_bFlag4 = false;
    s->ChangeAction(16);
    s->SetFrame(27);
    s->SetFrameDelay(4);
    s->UpdateAction();
    ASSERT_TRUE(peer.WaitRequests(2, 2000));
    const auto got = peer.Requests();
    ASSERT_EQ(got.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(got[i].wrapped);
        ASSERT_EQ(got[i].packet.size(), 20u);
        // Both signals use the same request id; byte 12 tells them apart. Byte 16 carries the
        // guard state for code 1 and stays 0 for code 2, although the player's state is unchanged.
        EXPECT_EQ(RequestId(got[i].packet), 690);
        EXPECT_EQ(got[i].packet, g_FieldServer.m_Sent[i]);
    }
    EXPECT_EQ(got[0].packet[12], 1);
    EXPECT_EQ(got[0].packet[16], 1);
    EXPECT_EQ(got[1].packet[12], 2);
    EXPECT_EQ(got[1].packet[16], 0);
    EXPECT_EQ(EffectsInUse(), 0);
}

TEST_F(MonsterField, ATouchReportAndAPetDropReachTheServer) {
    jMap map;
    map.SetBounds({0, 0, 8000, 8000});
    world->m_pMap = &map;
    auto sprite = WideSprite();
    auto motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(3, 0)}}});
    jObject_MyPlayer me;
    me.SetSprite(sprite.get());
    me.m_pMotion = motion.get();
    me.SetAction(0);
    me.m_bActive = me.m_bShow = true;
    me.SetPos(1000, 1000);
    me.m_nSkillID = 12345;
    me.m_nAttackDamage = 321;
    g_pMyPlayer = &me;

    jObject_Monster* m = Spawn(1000001, 1050, 1000, 88);
    m->SetSprite(sprite.get());
    m->m_bFlag4 = false;
    // This monster alone is set to report touches, so the second one below adds just the pet's
    // record, and exactly two arrive.
    m->m_bReportTouch = true;
    m->m_wSpawnNo = 4;
    m->UpdateAction();

    // The mini-game: the ridden pet goes to the substitute rider.
    // During a round of the timed game the own pet is looked up beyond slot 0.
    g_MiniGame.m_nMode = 1;
    g_MiniGame.m_nPhase = 0;
    me.m_nServerId = g_nMyPlayerIndex;
    jObject_PET* pet = world->GetPet(3);
    pet->m_bActive = true;
    pet->m_pOwner = &me;
    pet->m_pRider = &me;
    pet->SetPos(640.7, 480.2);
    jObject_Player* rider = world->GetPlayer(10);
    rider->m_bActive = rider->m_bShow = true;
    rider->m_nServerId = 99999999;
    // It stands 50 pixels to the left of the player, so their bodies overlap and its update takes
    // the player off the pet. The other rider receives the pet together with its position.
    jObject_Monster* drop = Spawn(1000001, 950, 1000, 89);
    drop->SetSprite(sprite.get());
    drop->m_bFlag4 = false;
    drop->UpdateAction();
    EXPECT_EQ(pet->m_pRider, rider);
    EXPECT_DOUBLE_EQ(rider->GetX(), 640.7);
    EXPECT_EQ(me.GetKnockBack(), -1);

    ASSERT_TRUE(peer.WaitRequests(2, 2000));
    const auto got = peer.Requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(RequestId(got[0].packet), 69);
    ASSERT_EQ(got[0].packet.size(), 52u);
    EXPECT_EQ(got[0].packet, g_FieldServer.m_Sent[0]);
    EXPECT_EQ(got[0].packet[14], 88);
    // Numbers are sent low byte first: 321 is 0x0141, so byte 20 holds 0x41 and byte 21 holds
    // 0x01.
    EXPECT_EQ(got[0].packet[20] | got[0].packet[21] << 8, 321);
    EXPECT_EQ(got[0].packet[28] | got[0].packet[29] << 8 | got[0].packet[30] << 16, 12345);
    EXPECT_EQ(RequestId(got[1].packet), 322);
    ASSERT_EQ(got[1].packet.size(), 24u);
    const auto i32 = [&](int o) {
        const auto& p = got[1].packet;
        // The top byte is widened to uint32_t before the shift, so a value with its highest bit
        // set does not overflow a signed int.
        return int32_t(p[o] | p[o + 1] << 8 | p[o + 2] << 16 | uint32_t(p[o + 3]) << 24);
    };
    EXPECT_EQ(i32(12), 3);
    // The position is cut to whole pixels, not rounded: 640.7 is sent as 640, while the rider
    // keeps the exact value.
    EXPECT_EQ(i32(16), 640);
    EXPECT_EQ(i32(20), 480);
    // The map is local to this test and the world outlives it, so the pointer is cleared before
    // the map is destroyed.
    world->m_pMap = nullptr;
}
