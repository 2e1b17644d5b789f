// The event countdown banner read back from the back buffer (its two frames and its text), and
// the firecracker bursts it fires around the local player with a seeded rand.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "EffectPacks.h"
#include "StageRenderFixture.h"
#include "core/FrameRate.h"
#include "media/CParticleManager.h"
#include "media/device/AngleTables.h"
#include "platform/Crt.h"
#include "support/ScopedTextTables.h"

namespace {
using namespace renderstage;

// Lends the stage a banner sheet of two frames, 32 pixels square, and the two texts the banner can
// show, then draws into a cleared back buffer and reads pixels. The banner's point is the middle
// of the width and a third of the height.
class CountdownBanner : public StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        // The first text takes the two countdown values and the second is the one for the end. The
        // tables are held in an optional so that they can be loaded after the base set-up and
        // dropped before its tear-down.
        strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1015034, "%d : %d"}, {1010043, "ended"}},
                        std::vector<fixture::ChatBuffRow>{});
        banner = Sheet(2, 32);
        ASSERT_NE(banner, nullptr);
        // The stage holds a plain pointer to the fixture's sprite, so TearDown has to take it back
        // before the sprite is destroyed.
        stage->m_pSprCountdownBanner = banner.get();
        stage->m_bCountdownHidden = stage->m_bCountdownEnded = stage->m_bFirecrackers = 0;
        stage->m_nCountdownA = stage->m_nCountdownB = 0;
    }
    void TearDown() override {
        stage->m_pSprCountdownBanner = nullptr;
        stage->m_bFirecrackers = 0;
        strings.reset();
        StageRender::TearDown();
    }
    uint16_t BannerPx(unsigned counter) {
        stage->m_nCountdownCounter = counter;
        Clear();
        stage->DrawCountdownBanner();
        return Px(kW / 2, kH / 3);
    }
    // Whether the text band under the banner holds anything.
    bool TextShown() {
        Clear();
        stage->DrawCountdownBanner();
        // The band starts 45 pixels below the banner's point, while the frame reaches only 16
        // below it, so a lit pixel here cannot come from the banner itself.
        return AnyIn(kW / 2 - 150, kH / 3 + 45, kW / 2 + 150, kH / 3 + 75);
    }
    std::optional<fixture::ScopedTextTables> strings;
    std::unique_ptr<jSprite> banner;
};

}  // namespace

TEST_F(CountdownBanner, TheCounterFrom5To195ShowsFrame1AndAnyOtherFrame0) {
    const struct {
        unsigned counter;
        int frame;
    } cases[] = {{0, 0}, {4, 0}, {5, 1}, {100, 1}, {195, 1}, {196, 0}, {4000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        EXPECT_EQ(BannerPx(c.counter), FramePx(c.frame));
        // The frame is centred: 16 pixels either side of the point.
        EXPECT_EQ(Px(kW / 2 - 16, kH / 3 - 16), FramePx(c.frame));
        // A 32-pixel frame centred on the point covers offsets -16 to 15, so 15 is the last pixel
        // inside and 17 is clear of it.
        EXPECT_EQ(Px(kW / 2 + 15, kH / 3 + 15), FramePx(c.frame));
        EXPECT_EQ(Px(kW / 2 + 17, kH / 3), kBlack);
    }
    stage->m_bCountdownHidden = 1;
    // Counter 100 would show frame 1, so the black pixel is due to the flag here and to the
    // missing sprite below.
    EXPECT_EQ(BannerPx(100), kBlack) << "a hidden banner draws nothing";
    stage->m_bCountdownHidden = 0;
    stage->m_pSprCountdownBanner = nullptr;
    EXPECT_EQ(BannerPx(100), kBlack);
}

// Text needs a counter from 5 to 195, as frame 1 does. Within that span the ended flag is enough
// by itself. Without it one value must be above zero and neither below: 0 and 2 show text, 0 and 0
// do not, and 5 and -1 do not either.
TEST_F(CountdownBanner, TheTextShowsWhileTheValuesCountOrTheEndAtZero) {
    const struct {
        int a, b;
        uint8_t ended;
        unsigned counter;
        bool text;
    } cases[] = {{3, 0, 0, 100, true},  {0, 2, 0, 100, true},  {0, 0, 0, 100, false}, {5, -1, 0, 100, false},
                 {0, 0, 1, 100, true},  {3, 0, 1, 100, true},  {3, 0, 0, 196, false}, {0, 0, 1, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << int{c.ended} << " " << c.counter);
        stage->m_nCountdownA = c.a;
        stage->m_nCountdownB = c.b;
        stage->m_bCountdownEnded = c.ended;
        stage->m_nCountdownCounter = c.counter;
        EXPECT_EQ(TextShown(), c.text);
    }
}

namespace {

// Adds a particle manager and a local player in mid-view, so that each call of DrawCountdownBanner
// may fire a burst that can be counted.
class Firecrackers : public CountdownBanner {
protected:
    void SetUp() override {
        CountdownBanner::SetUp();
        packs.AddRange(41, 2224, 2226);
        g_pParticleManager = &particles;
        particles.Start();
        // The frame rate is a global shared with other tests, so the old value is kept and put
        // back in TearDown.
        savedFps = g_nRenFps;
        g_nRenFps = 60;
        // The local player stands in the middle of the view.
        me.SetPos(view.left + kW / 2.0, view.top + kH / 2.0);
        stage->m_bFirecrackers = 1;
    }
    void TearDown() override {
        particles.Clear();
        g_pParticleManager = nullptr;
        g_nRenFps = savedFps;
        CountdownBanner::TearDown();
    }
    // Bursts go to the player's layer, but all three layers are summed so that a particle put on
    // another one would be counted too.
    int Blocks() {
        int n = 0;
        for (int layer = 0; layer < 3; ++layer) n += particles.Layer(layer).Count();
        return n;
    }
    // The particles each frame of a run fires.
    std::vector<int> Run(unsigned counter, int frames) {
        // The particles are not updated between frames, so none can run out and the growth of the
        // count is exactly what that frame fired.
        std::vector<int> out;
        stage->m_nCountdownCounter = counter;
        for (int i = 0; i < frames; ++i) {
            const int before = Blocks();
            stage->DrawCountdownBanner();
            out.push_back(Blocks() - before);
        }
        return out;
    }
    packfix::ScopedPacks packs;
    CParticleManager particles;
    int savedFps = 0;
};

}  // namespace

TEST_F(Firecrackers, BurstsFireOneFrameInEightInTheFourPatterns) {
    plat::Srand(12345);
    const std::vector<int> fired = Run(120, 800);
    int bursts = 0;
    std::set<int> sizes;
    for (int n : fired) {
        if (n == 0) continue;
        ++bursts;
        sizes.insert(n);
    }
    // 12 a ring, 32 a spiral, 3 x 10 and 5 x 5 clusters of rings.
    EXPECT_EQ(sizes, (std::set<int>{12, 25, 30, 32}));
    // One frame in eight of 800 makes about 100 bursts. The bounds leave 40 either way for the
    // spread of the random numbers.
    EXPECT_GT(bursts, 60);
    EXPECT_LT(bursts, 140);
    // Every particle is one block of kind 1017 at scale 1.5.
    particles.Layer(me.m_byLayer).First();
    tagPARTICLELIST* b = particles.Layer(me.m_byLayer).Next();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->particles[0].kind, 1017);
}

// With the banner shown the bursts start at counter 120, with it hidden at 40. The cases sit on
// both sides of each limit, and without the flag even 500 fires nothing.
TEST_F(Firecrackers, TheyWaitFor120StepsOr40WithTheBannerHiddenAndNeedTheirFlag) {
    const struct {
        uint8_t hidden, flag;
        unsigned counter;
        bool fires;
    } cases[] = {{0, 1, 119, false}, {0, 1, 120, true}, {1, 1, 39, false}, {1, 1, 40, true}, {0, 0, 500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.hidden} << " " << int{c.flag} << " " << c.counter);
        plat::Srand(7);
        particles.Clear();
        stage->m_bCountdownHidden = c.hidden;
        stage->m_bFirecrackers = c.flag;
        // At one frame in eight, 200 frames would bring about 25 bursts, so a count of zero means
        // that firing is held back and is not bad luck.
        Run(c.counter, 200);
        EXPECT_EQ(Blocks() > 0, c.fires);
    }
}

TEST_F(Firecrackers, NoneFireWithoutALocalPlayer) {
    stage->m_pMyPlayer = nullptr;
    plat::Srand(7);
    // Counter 500 is well past the limit of 120 and the flag is set, which leaves the missing
    // player as the only reason for silence.
    Run(500, 200);
    EXPECT_EQ(Blocks(), 0);
    stage->m_pMyPlayer = &me;
}

namespace {

// The box of every lit pixel of the picture (right and bottom inside); empty when none is lit.
struct LitBox {
    // The starting values are reversed, left and top huge and right and bottom -1, so the first
    // lit pixel sets all four sides.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

}  // namespace

TEST_F(Firecrackers, ABurstIsDrawnAtOneSpotWithinHalfAScreenOfThePlayerAndThenSpreads) {
    // The sparks leave along the start-up's angle tables.
    InitSinCosTables();
    plat::Srand(4242);
    int fired = 0;
    // Runs one frame at a time and stops at the first that fires, so the picture holds a single
    // burst.
    for (int i = 0; i < 400 && fired == 0; ++i) fired = Run(120, 1)[0];
    ASSERT_GT(fired, 0) << "a burst within 400 frames";
    auto box = [&] {
        LitBox b;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (Px(x, y) != kBlack) {
                    b.left = std::min(b.left, x), b.top = std::min(b.top, y);
                    b.right = std::max(b.right, x), b.bottom = std::max(b.bottom, y);
                }
        return b;
    };
    auto draw = [&] {
        Clear();
        display.Device().BeginScene();
        particles.Render(view, me.m_byLayer, 255, 255, 255, 0, 0);
        display.Device().EndScene();
        return box();
    };
    // Every spark of the burst starts at its centre: one small spot.
    const LitBox start = draw();
    ASSERT_FALSE(start.Empty());
    EXPECT_LE(start.right - start.left, 8);
    EXPECT_LE(start.bottom - start.top, 8);
    // The player's position is in map coordinates. Taking off the view's corner gives the pixel
    // that the burst's centre can be compared with.
    const int px = static_cast<int>(me.GetX()) - view.left, py = static_cast<int>(me.GetY()) - view.top;
    const int cx = (start.left + start.right) / 2, cy = (start.top + start.bottom) / 2;
    // The extra 4 pixels allow for the size of the spot, whose middle is only known from its lit
    // box.
    EXPECT_LE(std::abs(cx - px), kW / 2 + 4);
    EXPECT_LE(std::abs(cy - py), kH / 2 + 4);
    // The sparks fly apart from there.
    for (int step = 0; step < 10; ++step) particles.Update(kW, kH);
    const LitBox later = draw();
    ASSERT_FALSE(later.Empty());
    // Growing wider is not enough: the old centre must still lie inside the new box, so the sparks
    // spread to both sides and do not drift off together.
    EXPECT_GT(later.right - later.left, start.right - start.left + 10);
    EXPECT_LE(later.left, cx);
    EXPECT_GE(later.right, cx);
}
