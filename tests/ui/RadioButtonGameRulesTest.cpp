// Radio buttons with the game's rules: the card album's buttons ask the album first.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "features/CSeanceAlbum.h"
#include "media/sound/EffectSound.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "support/RadioButtonFixture.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"
#include "gui/ControlState.h"
#include "ui/GuiEventWindows.h"

namespace {

class RadioButtonTest : public fixture::RadioButtonFixture {};

TEST_F(RadioButtonTest, TheCardAlbumButtonsAskTheAlbumFirst) {
    CGUIDialog d(70521);
    std::vector<CGUIRadioButton*> v = Group(&d, 70523, 1, 1);
    // A held card is let go by the album's kind tab and by a right press on it.
    auto hold = [] {
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.SetHeldCard(1, 6800001, 10, 0, 0);
        g_SeanceAlbum.m_nHeldCell = 70540, g_SeanceAlbum.m_nHeldPage = 0;
    };
    // With nothing held the kind tab switches the album to kind 1.
    g_SeanceAlbum.Reset();
    g_SeanceAlbum.m_nKindTab = 0;
    EXPECT_TRUE(v[0]->HandleMouse(513, 15, 15, 0, 0));
    EXPECT_EQ(g_SeanceAlbum.KindTab(), 1);
    hold();
    EXPECT_FALSE(v[0]->HandleMouse(513, 15, 15, 0, 0)) << "a hold let go leaves the press to the radio";
    EXPECT_EQ(g_SeanceAlbum.HeldId(), 0);
    hold();
    EXPECT_FALSE(v[0]->HandleMouse(516, 15, 15, 0, 0));
    EXPECT_EQ(g_SeanceAlbum.HeldId(), 0);
    std::vector<CGUIRadioButton*> other = Group(&d, 70525, 1, 2);
    other[0]->SetLocation(10, 50);
    d.UpdateRects();
    hold();
    other[0]->HandleMouse(513, 15, 55, 0, 0);
    EXPECT_EQ(g_SeanceAlbum.HeldId(), 6800001) << "a radio outside the album's own keeps the hold";
    g_SeanceAlbum.Reset();
}


}  // namespace
