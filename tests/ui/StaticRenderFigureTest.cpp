// The character window's picture: the local player's preview, its second-form figure outside
// the inventory window, the inspected character's figure, read back from the back buffer.
#include <gtest/gtest.h>

#include <vector>

#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "support/AvatarSet.h"
#include "ui/StaticRenderFigure.h"
#include "ui/StaticRenderStatus.h"
#include "StaticRenderFixture.h"

namespace {

constexpr uint16_t kBodyRed = 0xF800;  // the set's body
constexpr uint16_t kDressGreen = 0x07E0;  // the dress piece, worn as a body by the second figure

class InvenFigure : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        // The set must be filled before Body runs, because each figure keeps plain pointers to the
        // sprite and motion that the set owns.
        m_set = fixture::MakeAvatarSet(true);
        Body(m_first, fixture::kBody);
        Body(m_second, fixture::kDress);
        Body(m_other, fixture::kBody);
        g_pMyPlayer = &m_me;
        g_pPreviewPlayer = &m_first;
        g_pPreviewPlayer2 = &m_second;
        g_bViewOtherInfo = 0;
    }
    void TearDown() override {
        // These globals point at members of the fixture, which is destroyed after each test, so
        // they are cleared before a later test could follow them.
        g_pMyPlayer = nullptr;
        g_pPreviewPlayer = g_pPreviewPlayer2 = g_pPreviewOther = nullptr;
        g_bViewOtherInfo = 0;
        StaticRenderFixture::TearDown();
    }
    void Body(jObject_Player& p, int piece) {
        p.m_bActive = p.m_bShow = true;
        p.SetSprite(m_set[piece].sprite.get());
        p.m_pMotion = m_set[piece].motion.get();
        p.SetAction(0);
        p.SetFrame(0);
        p.ResetFrameDelay();
        p.m_bGravity = 0;
    }
    // The lit pixels of a colour lie around the figure's place (ox + 20, oy + 85).
    void ExpectFigureAtPlace(uint16_t colour) {
        const Lit lit = Count(colour);
        ASSERT_GT(lit.inside, 0);
        EXPECT_NEAR((lit.left + lit.right) / 2.0, 100 + 20, 8.0);
        EXPECT_NEAR((lit.top + lit.bottom) / 2.0, 100 + 85, 12.0);
    }
    std::vector<fixture::AvatarPiece> m_set;
    jObject_Player m_first, m_second, m_other;
    jObject_MyPlayer m_me;
};

TEST_F(InvenFigure, TheOwnPreviewStandsAtItsPlace) {
    m_dialog.m_nID = 11000;
    CGUIStatic* s = Add(11006, 0, 0);
    Draw(*s);
    ExpectFigureAtPlace(kBodyRed);
    EXPECT_EQ(Count(kDressGreen).inside, 0);
    EXPECT_DOUBLE_EQ(m_first.GetX(), 120.0) << "the preview is placed there";
}

TEST_F(InvenFigure, TheSecondFormShowsItsOwnFigureOutsideTheInventoryWindow) {
    // The flag is set on the first preview and stays set for the whole test; from here only the
    // dialog id decides between the red and the green figure.
    m_first.m_bVlm = 1;
    m_dialog.m_nID = 11000;
    CGUIStatic* s = Add(11006, 0, 0);
    Draw(*s);
    EXPECT_GT(Count(kBodyRed).inside, 0) << "the inventory window keeps the first preview";
    EXPECT_EQ(Count(kDressGreen).inside, 0);
    m_dialog.m_nID = 10000;
    Draw(*s);
    EXPECT_EQ(Count(kBodyRed).inside, 0);
    ExpectFigureAtPlace(kDressGreen);
    // The flag still asks for the second figure, and the first preview must not step in for it.
    g_pPreviewPlayer2 = nullptr;
    Draw(*s);
    EXPECT_EQ(Count(kBodyRed).inside + Count(kDressGreen).inside, 0) << "no second figure: nothing";
}

TEST_F(InvenFigure, InspectModeShowsOnlyTheInspectedFigure) {
    m_dialog.m_nID = 11000;
    CGUIStatic* s = Add(11006, 0, 0);
    g_bViewOtherInfo = 1;
    Draw(*s);
    EXPECT_EQ(Count(kBodyRed).inside, 0) << "no inspected figure yet";
    g_pPreviewOther = &m_other;
    Draw(*s);
    ExpectFigureAtPlace(kBodyRed);
    EXPECT_DOUBLE_EQ(m_other.GetX(), 120.0);
    // Both figures wear the red body, so colour cannot tell them apart. The position can: m_first
    // has not been drawn in this test, so an x of 120 would mean it was placed by mistake.
    EXPECT_NE(m_first.GetX(), 120.0) << "the own preview stays where it was";
    // Inspect mode and the inspected figure both stay set, so only the missing local player can
    // empty the picture.
    g_pMyPlayer = nullptr;
    Draw(*s);
    EXPECT_EQ(Count(kBodyRed).inside, 0) << "nothing without a local player";
}

}  // namespace
