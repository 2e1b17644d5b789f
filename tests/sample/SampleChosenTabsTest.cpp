// Every tab of the sample drawn by a radio button or check box shows its chosen look in the frame
// the control draws while checked (frame 1; the key window's and the NPC store's tabs draw their
// own frame less one), and its unchosen look in the frame it draws otherwise. A tab's chosen look
// is framed in the title colour, its other looks in the window edge's, so a pixel of its left
// edge tells them apart (below the top row, which some tabs cut to a thinner row make half
// see-through).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/FileSystem.h"
#include "support/SampleDataCache.h"
#include "support/SampleWindowArt.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

struct ChosenTabCase {
    const char* sprite;
    int unchosen, chosen;  // the frames drawn unchecked and checked
};

const ChosenTabCase kChosenTabCases[] = {
    // The emote list's pages and its setting box.
    {"radio_emoticon_a.spr", 0, 1}, {"radio_emoticon_b.spr", 0, 1}, {"radio_emoticon_c.spr", 0, 1},
    {"radio_emoticon_d.spr", 0, 1}, {"Btn_EmoticonList_Setting.spr", 0, 1},
    // The guild window's tabs, its notice tabs and its benefits' tabs.
    {"radio_1d.spr", 0, 1}, {"radio_1e.spr", 0, 1}, {"radio_2a.spr", 0, 1}, {"radio_2b.spr", 0, 1},
    {"radio_2c.spr", 0, 1}, {"radio_2d.spr", 0, 1}, {"radio_2e.spr", 0, 1}, {"radio_mes_4a.spr", 0, 1},
    {"radio_mes_4b.spr", 0, 1}, {"radio_mes_4c.spr", 0, 1}, {"radio_GuildBenefits1_Donate.spr", 0, 1},
    {"radio_GuildBenefits5_Buff.spr", 0, 1},
    // The messenger's tabs and its sort tabs.
    {"radio_1a.spr", 0, 1}, {"radio_1c.spr", 0, 1}, {"radio_1f.spr", 0, 1}, {"radio_sort_1a.spr", 0, 1},
    {"radio_sort_1b.spr", 0, 1},
    // The quest window's and the quest book's tabs.
    {"radio_4a.spr", 0, 1}, {"radio_4c.spr", 0, 1}, {"radio_4d.spr", 0, 1}, {"btn_NewQuestDlg_QuestList.spr", 0, 1},
    {"Btn_NewQuestDlg_CompleteQuest.spr", 0, 1}, {"btn_NewQuestDlg_LetterQuest.spr", 0, 1},
    // The inventory's, the skill window's and the options' tabs.
    {"radio_5a.spr", 0, 1}, {"radio_5e.spr", 0, 1}, {"radio_3a.spr", 0, 1}, {"radio_Setup.spr", 0, 1},
    {"radio_Avi.spr", 0, 1},
    // The card album's pages, kinds and help tabs.
    {"radio_Seance_Album_Num1.spr", 0, 1}, {"radio_Seance_Album_Num6.spr", 0, 1}, {"tab_Seance_Album_Sub1.spr", 0, 1},
    {"tab_Seance_Album_Sub2.spr", 0, 1}, {"btn_SeanceCardHelp1.spr", 0, 1}, {"btn_SeanceCardHelp3.spr", 0, 1},
    // The monster book's tabs, the hot key pages, and the key window's keyboard and gamepad tabs.
    {"mondic_radio_1a.spr", 0, 1}, {"radio_6a.spr", 0, 1}, {"Btn_KeyConfig_Tab.spr", 1, 0},
    {"Btn_KeyConfig_Tab.spr", 5, 4},
    // The NPC store's category tabs: a store's picture number p draws frame p - 1 while chosen;
    // the pedlar's store shows pictures 3 and 5.
    {"tab_NpcShop_Category.spr", 3, 2}, {"tab_NpcShop_Category.spr", 5, 4},
};

class SampleChosenTabs : public ::testing::Test {
protected:
    void TearDown() override { plat::fs::InvalidateCache(); }
    uint16_t LeftEdge(jSprite& s, int frame) {
        display.Device().Clear(0xFF000000u, 1.0f);
        s.Draw(frame, 0, 0);
        uint16_t v = 0;
        display.Pixel(0, 7, &v);
        return v;
    }
    uint16_t Shown(uint32_t rgb) { return display.Shown(rgb); }
    fixture::TestDisplay display{128, 64};
};

TEST_F(SampleChosenTabs, EachTabShowsItsChosenLookOnlyWhenChecked) {
    ASSERT_TRUE(display.Ready());
    const auto& root = fixture::SharedSampleData();
    ASSERT_FALSE(root.empty());
    const uint16_t chosenEdge = Shown(fixture::kWindowTitleRgb);
    for (const ChosenTabCase& c : kChosenTabCases) {
        jSprite s;
        ASSERT_TRUE(s.Load((root / "zKorea" / "Ui" / "Main" / c.sprite).u16string())) << c.sprite;
        EXPECT_TRUE(fixture::ShownNear(LeftEdge(s, c.chosen), chosenEdge)) << c.sprite << " frame " << c.chosen << " is not the chosen look";
        EXPECT_FALSE(fixture::ShownNear(LeftEdge(s, c.unchosen), chosenEdge)) << c.sprite << " frame " << c.unchosen << " looks chosen";
    }
}

}  // namespace
