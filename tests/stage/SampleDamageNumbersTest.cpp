// The sample data's floating numbers as a player sees them: the loading scene's preload reads the
// pack our writer made, and a number the stage shows is drawn into the frame digit by digit, each
// in its style's picture, at the places the layout gives.
#include "PreloadedFiles.h"
#include "StageRenderFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "support/SampleDamageNumbers.h"
#include "ui/ChatLine.h"
#include "ui/DialogBuild.h"

namespace {
using namespace renderstage;

// The first pack entry of a style's digits.
int DigitBase(int style) { return style <= 3 ? 10 * style : 10 * style - 7; }

// A 32-bit picture's colour as the 16-bit back buffer holds it.
uint16_t Screen565(uint32_t rgb) {
    return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

class SampleNumbers : public StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        m_preload = std::make_unique<stagefix::PreloadedFiles>("vdnumbers");
        m_particlesBefore = g_pParticleManager;
        m_particles.Start();
        g_pParticleManager = &m_particles;
        g_bEffectHide = false;
        Entered(1, 1, 0, 0);
        ASSERT_TRUE(m_preload->loader.Preload());
    }
    void TearDown() override {
        m_particles.Clear();
        g_pParticleManager = m_particlesBefore;
        m_preload.reset();
        StageRender::TearDown();
    }
    // Whether every drawn pixel of an entry's picture is in the frame, centred on (x, y).
    bool ShowsEntry(int entry, int x, int y) {
        const fixture::SampleNumberPicture p = fixture::SampleNumberEntry(entry);
        if (p.argb.empty()) return false;
        const int left = x - p.w / 2, top = y - p.h / 2;
        for (int j = 0; j < p.h; ++j)
            for (int i = 0; i < p.w; ++i) {
                const uint32_t c = p.argb[static_cast<size_t>(j) * p.w + i];
                if ((c >> 24) != 0 && Px(left + i, top + j) != Screen565(c)) return false;
            }
        return true;
    }
    // The digits of a style the frame shows centred on each x of the row y; '?' where none, or
    // more than one, of the style's ten digits is there whole.
    std::string Read(int style, const std::vector<int>& xs, int y) {
        std::string text;
        for (int x : xs) {
            char seen = '?';
            int matches = 0;
            for (int d = 0; d < 10; ++d)
                if (ShowsEntry(DigitBase(style) + d, x, y)) seen = static_cast<char>('0' + d), ++matches;
            text += matches == 1 ? seen : '?';
        }
        return text;
    }
    // The number's pieces drawn as the world's frame draws them.
    void Draw() {
        Clear();
        stage->Render();
    }

    std::unique_ptr<stagefix::PreloadedFiles> m_preload;
    CParticleManager* m_particlesBefore = nullptr;
    CParticleManager m_particles;
};

TEST_F(SampleNumbers, TheDigitsOfEveryStyleAreThereAndNarrowerThanTheirSpacing) {
    // Style 3 has no pictures of its own: its entries 30-39 are the symbol, the miss mark, a
    // sparkle and style 4's first digits.
    for (int style : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10})
        for (int d = 0; d < 10; ++d) {
            const jSprite* s = GetUIPackSprite(DigitBase(style) + d);
            ASSERT_NE(s, nullptr) << style << " " << d;
            const int w = SpriteFrameW(s, 0), h = SpriteFrameH(s, 0);
            // Neighbouring digits stand 20 pixels apart: a wider picture would cover the next.
            EXPECT_GT(w, 0) << style << " " << d;
            EXPECT_LE(w, 20) << style << " " << d;
            EXPECT_GE(h, 12) << style << " " << d << ": too low to read";
        }
    for (int entry : {30, 31, 103, 104, 105, 106, 107, 108, 109, 114, 115, 116, 117, 32, 110}) {
        const jSprite* s = GetUIPackSprite(entry);
        ASSERT_NE(s, nullptr) << entry;
        EXPECT_GT(SpriteFrameW(s, 0), 0) << entry;
    }
    // Every piece is drawn through motion 0: one frame of the piece's picture, centred on it.
    jMotion* m = GetUIPackMotion(0);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->GetAction(0), nullptr);
    const jMotionFrame* f = m->GetAction(0)->GetFrame(0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->sSprite0, 0);
    EXPECT_EQ(f->sX0, 0);
    EXPECT_EQ(f->sY0, 0);
    EXPECT_GT(f->sDuration, 0);
}

TEST_F(SampleNumbers, ANumberReadsBackFromTheFrameInItsStyle) {
    const int x = view.left + 500, y = view.top + 300, sx = 500, sy = 300;
    struct Case {
        int style, value;
        std::vector<int> offsets;  // of the digits from the number's x, the leftmost first
        const char* text;
        int symbol;  // the entry in front, 20 pixels left of the first digit; -1 none
    } const cases[] = {
        {0, 7, {0}, "7", -1},
        {1, 4096, {-30, -10, 10, 30}, "4096", -1},
        {0, 123456, {-60, -40, -20, 0, 20, 40}, "123456", -1},
        {1, 80500, {-40, -20, 0, 20, 40}, "80500", -1},
        {2, 58, {-10, 10}, "58", 30},
        {4, 6, {0}, "6", 103},
        {10, 319, {-20, 0, 20}, "319", 109},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(stage->ShowDamageNumber(c.style, c.value, x, y, 1, 0.0f, -10.0f, 0));
        Draw();
        std::vector<int> xs;
        for (int o : c.offsets) xs.push_back(sx + o);
        EXPECT_EQ(Read(c.style, xs, sy), c.text) << c.style << " " << c.value;
        // The other styles' digits are other pictures: the number does not read in them.
        const int other = c.style == 1 ? 0 : 1;
        EXPECT_EQ(Read(other, xs, sy), std::string(c.offsets.size(), '?')) << c.style << " " << c.value;
        if (c.symbol >= 0) EXPECT_TRUE(ShowsEntry(c.symbol, sx + c.offsets[0] - 20, sy)) << c.style;
        m_particles.Clear();
    }
}

TEST_F(SampleNumbers, TheMissMarkAndTheHitGradeIconShowAtTheirPlaces) {
    const int x = view.left + 400, y = view.top + 250;
    ASSERT_TRUE(stage->ShowDamageNumber(3, -1, x, y, 1, 0.0f, -10.0f, 0));
    Draw();
    EXPECT_TRUE(ShowsEntry(31, 400, 250));
    m_particles.Clear();

    // Style 5's 7 with icon 2: the icon 10 pixels left of the symbol, drawn over it.
    ASSERT_TRUE(stage->ShowDamageNumber(5, 7, x, y, 1, 0.0f, -10.0f, 2));
    Draw();
    EXPECT_EQ(Read(5, {400}, 250), "7");
    EXPECT_TRUE(ShowsEntry(115, 370, 250));
}

}  // namespace
