// The monster dictionary's radios, arrows and close button by real clicks: the band each radio
// selects with the tab sound in place of the click sound, the page turns, and the close button
// that hides and shows the dictionary (seen in the back buffer) with its own sound each time.
#include "FeatureSession.h"

#include <cstring>
#include <utility>

#include "features/GuiFeaturesPending.h"
#include "gui/CGUIRadioButton.h"

namespace {

class DictionaryRows : public fixture::FeatureSession {
protected:
    void SetUp() override {
        FeatureSession::SetUp();
        StartSound({"sound/ETC/encyclopedia_tab.wav", "sound/ETC/encyclopedia_close.wav",
                    "sound/Ui_Effect/UI_buttonselect.wav"});
    }
    static std::pair<int, int> LastBand() {
        const auto calls = FeatureCallsOf("MonsterDictionary::ShowRange");
        if (calls.empty() || calls.back()->bytes.size() != 8) return {-1, -1};
        int32_t band[2];
        std::memcpy(band, calls.back()->bytes.data(), 8);
        return {band[0], band[1]};
    }
    // A point of the dictionary's background that no control covers, drawn as the test sprite's
    // first frame (red) while the dictionary is shown.
    bool DictionaryDrawn() {
        RenderFrame();
        const int x = g_Dialog50201.m_x + g_Dialog50201.m_width - 12, y = g_Dialog50201.m_y + 200;
        return Px(x, y) == 0xF800;
    }
};

TEST_F(DictionaryRows, EachRadioSelectsItsBandWithTheTabSoundAlone) {
    const struct {
        int radio, minLevel, maxLevel;
    } bands[] = {{50202, 0, 0},     {50203, 1, 30},    {50204, 31, 60},   {50205, 61, 90},  {50206, 91, 120},
                 {50207, 121, 150}, {50208, 151, 180}, {50209, 181, 200}, {50215, 700, 999}};
    // The last first: its band is the one that stands apart from the rest.
    for (auto it = std::rbegin(bands); it != std::rend(bands); ++it) {
        Press(g_Dialog50201, it->radio);
        EXPECT_EQ(LastBand(), std::make_pair(it->minLevel, it->maxLevel)) << it->radio;
    }
    EXPECT_EQ(FeatureCallsOf("MonsterDictionary::ShowRange").size(), std::size(bands));
    EXPECT_TRUE(SlotPlayed(499));
    EXPECT_FALSE(SlotPlayed(401)) << "the click sound stays silent on the dictionary";
}

TEST_F(DictionaryRows, TheArrowsTurnThePageWithoutTheClickSound) {
    for (int id : {50212, 50213}) {
        CGUIControl* c = g_Dialog50201.FindControl(id);
        ASSERT_NE(c, nullptr);
        c->SetVisible(true);
    }
    Press(g_Dialog50201, 50213);
    Press(g_Dialog50201, 50213);
    Press(g_Dialog50201, 50212);
    EXPECT_EQ(FeatureOps(), (std::vector<std::string>{"MonsterDictionary::NextPage", "MonsterDictionary::NextPage",
                                                      "MonsterDictionary::PrevPage"}));
    EXPECT_FALSE(SlotPlayed(401));
}

TEST_F(DictionaryRows, TheCloseButtonHidesAndShowsWithItsSoundAndAPageResetEachTime) {
    g_Dialog50201.SetVisible(true);
    ASSERT_TRUE(DictionaryDrawn());
    FeatureCallsPending().clear();  // the drawn page is not the button's
    Press(g_Dialog50201, 50211);
    EXPECT_FALSE(g_Dialog50201.IsVisible());
    EXPECT_FALSE(g_Dialog50201.m_bFocus);
    EXPECT_FALSE(DictionaryDrawn());
    EXPECT_TRUE(SlotPlayed(497));
    EXPECT_EQ(FeatureOps(), (std::vector<std::string>{"MonsterDictionary::ResetPage", "MonsterDictionary::Clear"}));

    // Hidden, its button is out of reach of the mouse; the dispatcher still takes its id.
    StopSound();
    StartSound({"sound/ETC/encyclopedia_close.wav"});
    OnGUIEvent(EVENT_BUTTON_CLICKED, 50211, g_Dialog50201.FindControl(50211));
    EXPECT_TRUE(g_Dialog50201.IsVisible());
    EXPECT_TRUE(DictionaryDrawn());
    EXPECT_TRUE(SlotPlayed(497));
    EXPECT_EQ(FeatureCallsOf("MonsterDictionary::ResetPage").size(), 2u);
    EXPECT_EQ(FeatureCallsOf("MonsterDictionary::Clear").size(), 2u);
    EXPECT_FALSE(SlotPlayed(401));
}

}  // namespace
