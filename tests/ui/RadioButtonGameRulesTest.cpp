// Radio buttons with the game's rules: the card album's buttons ask the album first.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "media/sound/EffectSound.h"
#include "features/GuiFeaturesPending.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "support/RadioButtonFixture.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"
#include "gui/ControlState.h"
#include "ui/GuiEventsPending.h"

namespace {

class RadioButtonTest : public fixture::RadioButtonFixture {};

TEST_F(RadioButtonTest, TheCardAlbumButtonsAskTheAlbumFirst) {
    CGUIDialog d(70521);
    std::vector<CGUIRadioButton*> v = Group(&d, 70523, 1, 1);
    const int before = CSeanceAlbum::s_nCalls;
    EXPECT_TRUE(v[0]->HandleMouse(513, 15, 15, 0, 0));
    EXPECT_FALSE(v[0]->HandleMouse(516, 15, 15, 0, 0));
    EXPECT_EQ(CSeanceAlbum::s_nCalls, before + 2);
    std::vector<CGUIRadioButton*> other = Group(&d, 70525, 1, 2);
    other[0]->SetLocation(10, 50);
    d.UpdateRects();
    other[0]->HandleMouse(513, 15, 55, 0, 0);
    EXPECT_EQ(CSeanceAlbum::s_nCalls, before + 2);
}


}  // namespace
