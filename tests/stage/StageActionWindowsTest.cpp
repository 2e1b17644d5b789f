// The windows the keys touch: the buff-bar key flips the icon bars, and a walk closes the
// windows that walking closes (the warehouse stays while it is locked).
#include <gtest/gtest.h>

#include "gui/CGUICheckBox.h"
#include "gui/CGUIStatic.h"
#include "support/LearnedSkills.h"
#include "support/ScopedGameDialog.h"
#include "support/StageActionFixture.h"

namespace {

using namespace stageaction;

class StageActionWindows : public StageActionTest {
protected:
    StageActionWindows() : StageActionTest({}) {}
};

TEST_F(StageActionWindows, TheBuffBarKeyFlipsBothBars) {
    fixture::ScopedGameDialog bar(18609, 0, 0), buffs(18621, 0, 0), mirror(32100, 0, 0);
    CGUICheckBox* box = nullptr;
    ASSERT_TRUE(bar->AddCheckBox(18610, 0, 0, nullptr, 0, true, false, &box));
    CGUIStatic* icons[3] = {};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(bar->AddStatic(18611 + i, 32 * i, 0, nullptr, 0, true, &icons[i]));
    CGUIStatic* buff = nullptr;
    ASSERT_TRUE(buffs->AddStatic(18622, 0, 0, nullptr, 0, true, &buff));
    // Shown: the first press hides the icons, narrows the bar and hides the buff bar.
    stage->ToggleBuffBars();
    for (CGUIStatic* icon : icons) EXPECT_FALSE(icon->GetVisible());
    EXPECT_EQ(bar->m_width, 32);
    EXPECT_TRUE(box->GetChecked());
    EXPECT_FALSE(buffs->IsVisible());
    EXPECT_FALSE(buff->GetVisible());
    EXPECT_FALSE(mirror->IsVisible());
    // The second shows them again, 32 per icon.
    stage->ToggleBuffBars();
    for (CGUIStatic* icon : icons) EXPECT_TRUE(icon->GetVisible());
    EXPECT_EQ(bar->m_width, 96);
    EXPECT_FALSE(box->GetChecked());
    EXPECT_TRUE(buffs->IsVisible());
    EXPECT_TRUE(buff->GetVisible());
    EXPECT_TRUE(mirror->IsVisible());
}

TEST_F(StageActionWindows, AWalkClosesTheWindowsThatWalkingCloses) {
    fixture::SetLearnedSkills({{1, 1}});
    fixture::ScopedGameDialog npcShop(27000, 0, 0), over(33000, 0, 0), album(40000, 0, 0), warehouse(70385, 0, 0),
        other(29101, 0, 0);
    stage->m_bWarehouseLock = 1;
    Hold({kRight});
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_FALSE(npcShop->IsVisible());
    EXPECT_FALSE(over->IsVisible());
    EXPECT_FALSE(album->IsVisible());
    EXPECT_TRUE(warehouse->IsVisible());
    EXPECT_TRUE(other->IsVisible());
    stage->m_bWarehouseLock = 0;
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_FALSE(warehouse->IsVisible());
    // Standing still closes nothing.
    warehouse->SetVisible(true);
    Hold({});
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_TRUE(warehouse->IsVisible());
}

}  // namespace
