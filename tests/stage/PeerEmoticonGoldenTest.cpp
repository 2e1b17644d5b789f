// An emoticon a peer sends is kept by its player, grows in and times out with the player's
// update, and is drawn by the world's drawing of that player beside its head, in the device's
// back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "EffectPacks.h"
#include "core/PlayerIndex.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Object.h"
#include "objects/jObject_Player.h"
#include "protocol/PeerAppliers.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "support/MotionWriter.h"
#include "support/PeersOnMap.h"
#include "support/TestDisplay.h"
#include "support/UdpPeers.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kMe = 3, kPeer = 40;
constexpr int32_t kEmoticon = 6110001;  // of the first emoticon pack
constexpr uint16_t kGreen = 0x83E0;     // A1R5G5B5

class PeerEmoticonGolden : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        packfix::ReadInto(*g_pSpritePackList, 28, {{0, 0, {kEmoticon}, fixture::SimpleSprite(1, kGreen, 8, 8)}},
                          {{0, 0, {kEmoticon}, fixture::SimpleMotion({fixture::Frame(50, 0)})}});
        world.map.SetViewRect(RECT{200, 100, 1224, 868});
        ForgetPeerSlots();
        world.Enter(kMe);
        world.me.SetPos(300, 400);
        peer = world.project.GetPlayer(4);
        peer->SetPos(500, 400);
    }
    void TearDown() override {
        world.Leave();
        ForgetPeerSlots();
    }
    static std::vector<uint8_t> EmoticonOf(int32_t index) {
        std::vector<uint8_t> d = fixture::UdpMessage(204, 20, index);
        std::memcpy(&d[16], &kEmoticon, 4);
        return d;
    }
    // Back-buffer pixels (R5G6B5) of the emoticon's green in the square of 24 around a point.
    int GreenNear(int x, int y) {
        int n = 0;
        for (int py = y - 12; py <= y + 12; ++py)
            for (int px = x - 12; px <= x + 12; ++px) {
                uint16_t v;
                if (display.Pixel(px, py, &v) && (v >> 5 & 63) && !(v >> 11) && !(v & 31)) ++n;
            }
        return n;
    }

    fixture::TestDisplay display{1024, 768};
    packfix::ScopedPacks packs;
    fixture::EffectArt green = fixture::UniformEffectArt({1}, 1, 8, kGreen, true);
    fixture::PeersOnMap world{kMe, {kPeer}, 4};
    jObject_Player* peer = nullptr;
};

}  // namespace

TEST_F(PeerEmoticonGolden, TheEmoticonPopsInBesideThePlayersHeadAndGoesWhenItsTimeIsUp) {
    const RECT view = world.map.GetViewRect();
    // Where the player stands on the screen now (it may have moved in its update).
    const auto spot = [&](int8_t dir, int& sx, int& sy) {
        int px = 0, py = 0;
        ASSERT_TRUE(peer->GetDrawPos(view, &px, &py));
        sx = px + 43 * dir, sy = py - 62;
    };
    const auto draw = [&] {
        display.Device().Clear(0, 1.0f);
        world.project.DrawPlayerBody(peer, view, 255, 255, 255, 255);
    };
    for (const int8_t dir : {1, -1}) {
        SCOPED_TRACE(static_cast<int>(dir));
        peer->SetPos(500, 400);
        peer->SetDirection(dir);
        const std::vector<uint8_t> d = EmoticonOf(kPeer);
        g_MyStage.ApplyEmoticon(d.data());
        jObject* e = peer->m_pTimedEffect;
        ASSERT_NE(e, nullptr) << "the player's own emoticon slot holds it";
        EXPECT_EQ(e->m_nKind, kEmoticon);
        ASSERT_NE(e->GetSprite(), nullptr);
        // The pack's picture has no texture on the test device: a loaded one of the same
        // colour stands in.
        e->SetSprite(green.sprite.get());
        e->m_pMotion = green.motion.get();
        // The world's drawing of the player draws it beside the head once it has grown in.
        int sx = 0, sy = 0;
        draw();
        spot(dir, sx, sy);
        EXPECT_EQ(GreenNear(sx, sy), 0) << "it starts from nothing";
        for (int i = 0; i < 10; ++i) peer->Update();
        ASSERT_EQ(peer->m_pTimedEffect, e);
        draw();
        spot(dir, sx, sy);
        EXPECT_EQ(GreenNear(sx, sy), 64) << "the whole 8 x 8 picture";
        EXPECT_EQ(GreenNear(sx - 86 * dir, sy), 0) << "not on the side the player turns from";
        EXPECT_EQ(GreenNear(sx, sy + 62), 0) << "not at the player's feet";
        for (int i = 0; i < 200 && peer->m_pTimedEffect; ++i) peer->Update();
        EXPECT_EQ(peer->m_pTimedEffect, nullptr) << "its 200 frames are up";
        draw();
        spot(dir, sx, sy);
        EXPECT_EQ(GreenNear(sx, sy), 0);
    }
}

TEST_F(PeerEmoticonGolden, TheLocalPlayersEmoticonIsItsOwnAndDrawnAsItsCarriedObject) {
    const RECT view = world.map.GetViewRect();
    const auto draw = [&] {
        display.Device().Clear(0, 1.0f);
        world.project.RenderMyPlayerBody(view, world.me, 255);
    };
    // Beside the head on the side the player faces, where its drawing places it.
    const auto spot = [&](int& sx, int& sy) {
        sx = static_cast<int>(world.me.GetX()) - view.left + 43 * world.me.GetDirection();
        sy = static_cast<int>(world.me.GetY()) - view.top - 62;
    };
    for (const int8_t dir : {1, -1}) {
        SCOPED_TRACE(static_cast<int>(dir));
        world.me.SetDirection(dir);
        const std::vector<uint8_t> d = EmoticonOf(kMe);
        g_MyStage.ApplyEmoticon(d.data());
        jObject* e = world.me.m_pTimedEffect;
        ASSERT_NE(e, nullptr) << "the local player's own emoticon slot holds it";
        EXPECT_EQ(e->m_nKind, kEmoticon);
        e->SetSprite(green.sprite.get());
        e->m_pMotion = green.motion.get();
        int sx = 0, sy = 0;
        draw();
        spot(sx, sy);
        EXPECT_EQ(GreenNear(sx, sy), 0) << "it starts from nothing";
        for (int i = 0; i < 10; ++i) world.me.Update();
        ASSERT_EQ(world.me.m_pTimedEffect, e);
        draw();
        spot(sx, sy);
        EXPECT_EQ(GreenNear(sx, sy), 64) << "the whole 8 x 8 picture";
        EXPECT_EQ(GreenNear(sx - 86 * dir, sy), 0) << "not on the side the player turns from";
        for (int i = 0; i < 200 && world.me.m_pTimedEffect; ++i) world.me.Update();
        EXPECT_EQ(world.me.m_pTimedEffect, nullptr) << "its 200 frames are up";
        draw();
        spot(sx, sy);
        EXPECT_EQ(GreenNear(sx, sy), 0);
    }
}
