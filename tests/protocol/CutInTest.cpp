// The transformation cut-in of the character line: the two halves slide in and out, the change
// effect shows once they are in, request 608 reaches the loopback field server once for the
// local player's own cut-in, and the halves are drawn over the back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CVardelune_Musa.h"
#include "stage/MyStage.h"
#include "support/FieldSessionTest.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jProject.h"

namespace {

constexpr int kMe = 21, kOther = 40;

// A line member that counts the frames it is told of.
class CutInMember : public CVardelune_Musa {
public:
    void OnCutInFrame() override { ++m_nFramesSeen; }
    int m_nFramesSeen = 0;
};

// The picture: a red left half and a blue right half, 400 pixels wide each.
std::unique_ptr<jSprite> Picture() { return fixture::MakeSolidSprite({{400, 8, 0xFF0000}, {400, 8, 0x0000FF}}); }

class CutInLine : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        picture = Picture();
        ASSERT_NE(picture, nullptr);
        // The static holds a bare pointer to a sprite the fixture owns, so TearDown has to null it
        // before the member is destroyed.
        CVardelune_Musa::s_pCutInPicture = picture.get();
        project = std::make_unique<jProject>();
        project->ResetWorld();
        project->GetMyPlayer()->m_nServerId = kMe;
        g_pProject = project.get();
        g_nMyPlayerIndex = kMe;
        // Starts at 1 so that a later 0 can only come from the end of the slide out.
        g_MyStage.m_bCameraShake = 1;
    }
    void TearDown() override {
        CVardelune_Musa::s_pCutInPicture = nullptr;
        g_pProject = nullptr;
        g_nMyPlayerIndex = -1;
        g_MyStage.m_bCameraShake = 0;
        FieldSessionTest::TearDown();
    }
    // Requests 608 the server holds once a later marker request (71) has arrived behind them.
    std::vector<std::vector<uint8_t>> Sent608() {
        // The marker travels the same ordered stream, so once it is there, every 608 sent earlier
        // is there too. That is what lets an empty result stand for "none was sent" and not "not
        // yet arrived".
        PKT_REQ71 marker;
        marker.Init();
        g_FieldServer.Send(marker.Data(), PKT_REQ71::kSize);
        EXPECT_FALSE(Received(71).empty());
        std::vector<std::vector<uint8_t>> out;
        // The id is little-endian in bytes 2 and 3: 608 is 0x0260, so they hold 0x60 and 0x02. The
        // size check keeps a shorter packet from being read past its end.
        for (const fixture::ClientRequest& r : peer.Requests())
            if (r.packet.size() >= 4 && (r.packet[2] | r.packet[3] << 8) == 608) out.push_back(r.packet);
        return out;
    }
    std::unique_ptr<jSprite> picture;
    std::unique_ptr<jProject> project;
};

TEST_F(CutInLine, TheHalvesSlideInShowTheEffectConfirmOnceAndSlideOut) {
    CutInMember c;
    c.m_MusaEffect = new jObject_Effect;
    c.m_MusaEffect->m_bShow = false;
    c.m_nCutInSubject = kMe;
    c.m_nMusaState = CVardelune_Musa::kWaiting;
    // Waiting lasts ten steps: nine leave the state alone and the tenth, below, starts the slide.
    for (int i = 0; i < 9; ++i) c.StepCutIn();
    EXPECT_EQ(c.m_nMusaState, CVardelune_Musa::kWaiting);
    c.StepCutIn();
    ASSERT_EQ(c.m_nMusaState, CVardelune_Musa::kSlidingIn);

    // Seven steps of 60 reach 420, the first offset at or past the 400-pixel half.
    const int in[] = {60, 120, 180, 240, 300, 360, 420, 420, 420};
    for (int expected : in) {
        c.StepCutIn();
        EXPECT_EQ(c.m_nCutInSlide, expected);
    }
    // The nine steps above and these thirty make 39, one short of the end. The offset has rested
    // at 420 since the seventh, so the phase ends by its frame count and not by the halves
    // arriving.
    for (int i = 0; i < 30; ++i) c.StepCutIn();
    EXPECT_EQ(c.m_nMusaState, CVardelune_Musa::kSlidingIn);
    EXPECT_FALSE(c.m_MusaEffect->m_bShow);
    c.StepCutIn();  // the fortieth frame of sliding in
    EXPECT_EQ(c.m_nMusaState, CVardelune_Musa::kConfirming);
    EXPECT_TRUE(c.m_MusaEffect->m_bShow);
    // Fifty steps have run, but the member was told of forty, as many as the slide in took; the
    // ten waiting steps do not count.
    EXPECT_EQ(c.m_nFramesSeen, 40);
    EXPECT_EQ(c.m_nCutInSlide, 420);

    // Twenty steps are far more than leaving the confirming state takes, so a request repeated on
    // each frame would show up as more than one 608 below.
    for (int i = 0; i < 20; ++i) c.StepCutIn();
    EXPECT_EQ(c.m_nMusaState, CVardelune_Musa::kShown) << "another part ends the showing";
    const auto sent = Sent608();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 16u);
    int32_t value = 0;
    // The value follows the twelve-byte header, which makes up the sixteen bytes checked above.
    std::memcpy(&value, sent[0].data() + 12, 4);
    EXPECT_EQ(value, 2);

    c.m_nMusaState = CVardelune_Musa::kSlidingOut;
    // Each step takes 50 off 420. The ninth gives 420 - 450 = -30, which is stored as it is, and
    // the tenth brings it back to 0. The state still holds through all fourteen steps listed, so
    // here too the frame count ends the phase.
    const int out[] = {370, 320, 270, 220, 170, 120, 70, 20, -30, 0, 0, 0, 0, 0};
    for (int expected : out) {
        c.StepCutIn();
        EXPECT_EQ(c.m_nCutInSlide, expected);
        EXPECT_EQ(c.m_nMusaState, CVardelune_Musa::kSlidingOut);
    }
    EXPECT_EQ(c.m_nCutInAfterEffect, 0);
    EXPECT_EQ(g_MyStage.m_bCameraShake, 1);
    c.StepCutIn();  // the fifteenth
    EXPECT_EQ(c.m_nMusaState, CVardelune_Musa::kIdle);
    EXPECT_EQ(c.m_nCutInAfterEffect, 200);
    EXPECT_EQ(g_MyStage.m_bCameraShake, 0);
    c.TickAfterEffect();
    c.TickAfterEffect();
    EXPECT_EQ(c.m_nCutInAfterEffect, 198);
    // Jumps close to the end of the count of 200; the second tick then shows that it stops at 0
    // and does not go negative.
    c.m_nCutInAfterEffect = 1;
    c.TickAfterEffect();
    c.TickAfterEffect();
    EXPECT_EQ(c.m_nCutInAfterEffect, 0);
}

TEST_F(CutInLine, AnotherPlayersCutInSendsNothingAndWithoutItsEffectGoesOn) {
    CutInMember c;
    c.m_nCutInSubject = kOther;
    c.m_nMusaState = CVardelune_Musa::kWaiting;
    // Ten waiting steps, forty sliding in, and five more to pass through confirming. No effect
    // object is set on this member, so the step that would show it has to cope with none.
    for (int i = 0; i < 10 + 40 + 5; ++i) c.StepCutIn();
    EXPECT_EQ(c.m_nMusaState, CVardelune_Musa::kShown);
    EXPECT_TRUE(Sent608().empty());
    // Sliding out runs only for the local player's own cut-in.
    c.m_nMusaState = CVardelune_Musa::kSlidingOut;
    // Five steps more than the fifteen that finish a local slide out, yet neither the state nor
    // the offset of 420 moves.
    for (int i = 0; i < 20; ++i) c.StepCutIn();
    EXPECT_EQ(c.m_nMusaState, CVardelune_Musa::kSlidingOut);
    EXPECT_EQ(c.m_nCutInSlide, 420);
    EXPECT_EQ(c.m_nCutInAfterEffect, 0);
}

TEST(CutInLayers, EachPackCodeHasItsLayerAndOthersNone) {
    CutInMember c;
    // The layer numbers count from one and do not follow the order of the codes: 66 has layer 6,
    // which is m_MusaPart[5], while 67 has layer 1, m_MusaPart[0]. Codes 65 and 73 lie just
    // outside the range on either side.
    const struct {
        int code, layer;
    } cases[] = {{66, 6}, {67, 1}, {68, 5}, {69, 4}, {70, 2}, {71, 3}, {72, 7}};
    for (const auto& k : cases) EXPECT_EQ(c.GetLayer(k.code), &c.m_MusaPart[k.layer - 1]) << k.code;
    for (int code : {65, 73, 0, -1}) EXPECT_EQ(c.GetLayer(code), nullptr) << code;
}

TEST(CutInLayers, TheKindPredicates) {
    // These are the first and last kinds of eight runs of eight, such as 2010 to 2017. The refused
    // kinds below sit just outside a run, as 2009 and 2018 do.
    for (int k : {2010, 2017, 2020, 2027, 2030, 2037, 2040, 2047, 3010, 3017, 3020, 3027, 3030, 3037, 3040, 3047})
        EXPECT_TRUE(CVardelune_Musa::IsBlockEffectKind(k)) << k;
    for (int k : {2009, 2018, 2028, 2048, 3009, 3018, 3048, 0}) EXPECT_FALSE(CVardelune_Musa::IsBlockEffectKind(k)) << k;
    for (int k : {1600, 1650, 1700}) EXPECT_TRUE(CVardelune_Musa::IsKind1600To1700(k)) << k;
    for (int k : {1599, 1701}) EXPECT_FALSE(CVardelune_Musa::IsKind1600To1700(k)) << k;
}

TEST(CutInLayers, AResetLeavesTheCutInIdle) {
    CutInMember c;
    // Each field gets a value other than its reset one, so a field that Reset skipped would fail.
    // The subject and the spell value go back to -1, not 0, since 0 is not their empty value.
    c.m_nMusaState = CVardelune_Musa::kShown;
    c.m_nCutInSubject = 5;
    c.m_nCutInSlide = 420;
    c.m_nCutInFrames = 3;
    c.m_nSpellValueB = 9;
    c.m_MusaPart[2].m_nItemId = 4;
    c.Reset();
    EXPECT_EQ(c.m_nMusaState, CVardelune_Musa::kIdle);
    EXPECT_EQ(c.m_nCutInSubject, -1);
    EXPECT_EQ(c.m_nCutInSlide, 0);
    EXPECT_EQ(c.m_nCutInFrames, 0);
    EXPECT_EQ(c.m_nSpellValueB, -1);
    EXPECT_EQ(c.m_MusaPart[2].m_nItemId, 0);
}

class CutInDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        picture = Picture();
        ASSERT_NE(picture, nullptr);
        CVardelune_Musa::s_pCutInPicture = picture.get();
        display.Device().Clear(0, 1.0f);
    }
    void TearDown() override { CVardelune_Musa::s_pCutInPicture = nullptr; }
    uint16_t At(int x, int y) {
        // White is neither the cleared background nor the colour of a half, so a failed read
        // cannot pass for an expected pixel.
        uint16_t v = 0xFFFF;
        EXPECT_TRUE(display.Pixel(x, y, &v)) << x << " " << y;
        return v;
    }
    // Twice the picture's height, which leaves row 8 free to show that nothing is drawn below the
    // halves. Declared before the picture, so the sprite is destroyed while the display still
    // exists.
    fixture::TestDisplay display{GetScreenWidth(), 16};
    std::unique_ptr<jSprite> picture;
};

TEST_F(CutInDrawing, TheHalvesComeInFromBothEdgesWhileTheCutInShows) {
    const int W = GetScreenWidth();
    const uint16_t red = fixture::Rgb565(0xFF0000), blue = fixture::Rgb565(0x0000FF);
    CutInMember c;
    // With an offset of 120 the left half covers columns 0 to 119 and the right half W - 120 to W
    // - 1, and the columns between stay black. The offset is set before the waiting state is
    // drawn, so the empty result there comes from the state alone.
    c.m_nCutInSlide = 120;
    c.m_nMusaState = CVardelune_Musa::kWaiting;
    c.RenderCutIn();
    EXPECT_EQ(At(0, 2), 0) << "nothing while waiting";
    EXPECT_EQ(At(W - 1, 2), 0);
    c.m_nMusaState = CVardelune_Musa::kSlidingIn;
    c.RenderCutIn();
    EXPECT_EQ(At(0, 2), red);
    EXPECT_EQ(At(119, 7), red);
    EXPECT_EQ(At(120, 2), 0);
    EXPECT_EQ(At(W / 2, 2), 0);
    EXPECT_EQ(At(W - 121, 2), 0);
    EXPECT_EQ(At(W - 120, 2), blue);
    EXPECT_EQ(At(W - 1, 7), blue);
    EXPECT_EQ(At(0, 8), 0) << "the halves are 8 pixels tall";
}

}  // namespace
