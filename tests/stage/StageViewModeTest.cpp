// The view mode key: action 39 or keypad * steps the stage's view mode 0, 1, 2 and back to 0.
#include "support/NpcTalkStage.h"

namespace {

class ViewMode : public fixture::NpcTalkStage {
protected:
    void SetUp() override {
        NpcTalkStage::SetUp();
        Start();
        stage->m_bLoaded = true;
        me.m_bActive = true;
        stage->m_pMyPlayer = &me;
    }
};

TEST_F(ViewMode, KeypadStarStepsTheViewModeRound) {
    for (int want : {1, 2, 0, 1}) {
        Press({0x37});
        stage->ProcessKeyInput(&me);
        EXPECT_EQ(stage->m_nViewMode, want);
    }
    // A key held down steps it once.
    Hold({0x37});
    stage->ProcessKeyInput(&me);
    EXPECT_EQ(stage->m_nViewMode, 1);
}

}  // namespace
