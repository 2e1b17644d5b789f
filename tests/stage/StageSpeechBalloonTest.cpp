// What the local player says shows in its speech balloon in the stage's frame once the loading
// scene's preload has run: the pieces are the interface's chat balloon sheet, which the preload
// hands to the world, and nothing of it is left after the preload's holders are released.
#include "PreloadedFiles.h"
#include "StageRenderFixture.h"

#include <memory>
#include <string_view>

#include "gui/GUISprites.h"
#include "gui/UILoaders.h"
#include "support/SampleWorldSprites.h"
#include "world/WorldDrawSprites.h"

namespace {
using namespace renderstage;

class StageSpeechBalloon : public StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        m_preload = std::make_unique<stagefix::PreloadedFiles>("vdspeech");
        m_preload->Cwd().Dir().Write("chatBalloon_Renewal.spr",
                                     fixture::SampleWorldSpriteBytes("chatBalloon_Renewal.spr"));
        // The engine start's load of the interface sheet.
        ASSERT_TRUE(LoadRegistrySprite(kChatBalloonSlot, u"chatBalloon_Renewal.spr"));
    }
    void TearDown() override {
        m_preload.reset();
        g_GUISprites[kChatBalloonSlot].Clear();
        StageRender::TearDown();
    }
    // Pixels of the balloon's pieces (its middle or its outline) in the rectangle.
    int PiecePixels(int x0, int y0, int x1, int y1) {
        const uint16_t middle = fixture::Rgb565(fixture::kBalloonPieceRgb);
        const uint16_t edge = fixture::Rgb565(fixture::kBalloonEdgeRgb);
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const uint16_t v = Px(x, y);
                n += v == middle || v == edge;
            }
        return n;
    }

    std::unique_ptr<stagefix::PreloadedFiles> m_preload;
};

TEST_F(StageSpeechBalloon, TheLocalPlayersLineShowsOnceThePreloadHasRunAndGoesWithItsRelease) {
    Place(me, 400, 500, body.get());
    std::u16string_view(u"Hello").copy(me.m_szBalloon, 5);
    me.m_nBalloonTicks = 200;
    me.m_fBalloonScale = 1.0f;
    int x = 0, y = 0;
    ScreenOf(me, x, y);
    const auto above = [&] { return PiecePixels(x - 70, y - 200, x + 70, y - 60); };

    stage->Render();
    EXPECT_EQ(above(), 0) << "no balloon sheet before the preload";

    ASSERT_TRUE(m_preload->loader.Preload());
    Clear();
    stage->Render();
    EXPECT_GT(above(), 300) << "the balloon over the player";
    EXPECT_EQ(PiecePixels(x - 70, y - 40, x + 70, y + 60), 0) << "nothing of it at or below the player";

    // A line said out: the counter at 0 leaves the balloon out of the frame.
    me.m_nBalloonTicks = 0;
    Clear();
    stage->Render();
    EXPECT_EQ(above(), 0);

    me.m_nBalloonTicks = 200;
    m_preload->loader.DeleteHolders();
    EXPECT_EQ(g_pBalloonSprite, nullptr);
    Clear();
    stage->Render();
    EXPECT_EQ(above(), 0) << "the released preload leaves no sheet behind";
}

}  // namespace
