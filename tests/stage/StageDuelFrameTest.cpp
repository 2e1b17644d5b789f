// The stage's frame shows the duel display while a duel runs, with the stage's duel clock.
#include "StageRenderFixture.h"

#include "support/ShowsArt.h"

namespace {
using namespace renderstage;

class StageDuelFrame : public StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        g_nScreenAlpha = 1;  // the project passes stay out of the picture
        PVP& p = stage->m_PVP;
        p.m_pSprNumber2 = fixture::ShowsSheet(fixture::kSheetNumber2, 10, 6).release();
        p.m_bLoaded = 1;
    }
};

TEST_F(StageDuelFrame, TheFightClockShowsWhileTheDuelFlagIsSet) {
    stage->m_nDuelTimeLeft = 2119, stage->m_nDuelTimeTotal = 2400;
    stage->m_bDuel = 1;
    Clear();
    stage->Render();
    EXPECT_EQ(Px(kW / 2 - 15, 25), fixture::ShowsFramePx(fixture::kSheetNumber2, 5));
    EXPECT_EQ(Px(kW / 2 + 15, 25), fixture::ShowsFramePx(fixture::kSheetNumber2, 3));
    stage->m_bDuel = 0;
    Clear();
    stage->Render();
    EXPECT_EQ(Px(kW / 2 - 15, 25), kBlack);
    EXPECT_EQ(Px(kW / 2 + 15, 25), kBlack);
}

}  // namespace
