// The monster dictionary's radios, arrows and close button by real clicks: the band each radio
// lists with the tab sound in place of the click sound, the page turns, and the close button
// that hides and shows the dictionary (seen in the back buffer) with its own sound each time.
#include "FeatureSession.h"

#include <utility>

#include "features/MonsterDictionary.h"
#include "gui/CGUIRadioButton.h"
#include "support/MonsterDictionaryTable.h"

namespace {

class DictionaryRows : public fixture::FeatureSession {
protected:
    void SetUp() override {
        FeatureSession::SetUp();
        StartSound({"sound/ETC/encyclopedia_tab.wav", "sound/ETC/encyclopedia_close.wav",
                    "sound/ETC/encyclopedia_turn.wav", "sound/Ui_Effect/UI_buttonselect.wav"});
        // One monster with a registered piece in each band, and five in the first.
        std::vector<fixture::MonsterRow> rows;
        for (int g : {1, 2, 3, 4, 5, 31, 61, 91, 121, 151, 181, 700}) rows.push_back({1000000 + g * 100, u"m", g});
        fixture::LoadMonsterRows(rows);
        for (const auto& r : rows) g_MonsterDictionary.FindRecord(r.kind)->m_abPiece[0] = 1;
        g_Dialog50201.SetVisible(true);
    }
    void TearDown() override {
        g_Dialog50201.SetVisible(false);
        fixture::ResetMonsterDictionary();
        FeatureSession::TearDown();
    }
    // A point of the dictionary's background that no control covers, drawn as the test sprite's
    // first frame (red) while the dictionary is shown.
    bool DictionaryDrawn() {
        RenderFrame();
        const int x = g_Dialog50201.m_x + g_Dialog50201.m_width - 12, y = g_Dialog50201.m_y + 200;
        return Px(x, y) == 0xF800;
    }
};

TEST_F(DictionaryRows, EachRadioListsItsBandWithTheTabSoundAlone) {
    const struct {
        int radio, first;
    } bands[] = {{50202, -1},      {50203, 1000100}, {50204, 1003100}, {50205, 1006100}, {50206, 1009100},
                 {50207, 1012100}, {50208, 1015100}, {50209, 1018100}, {50215, 1070000}};
    // The last first: its band is the one that stands apart from the rest.
    for (auto it = std::rbegin(bands); it != std::rend(bands); ++it) {
        Press(g_Dialog50201, it->radio);
        EXPECT_EQ(g_MonsterDictionary.PageEntry(0), it->first) << it->radio;
    }
    EXPECT_TRUE(SlotPlayed(499));
    EXPECT_FALSE(SlotPlayed(401)) << "the click sound stays silent on the dictionary";
}

TEST_F(DictionaryRows, TheArrowsTurnThePageWithoutTheClickSound) {
    Press(g_Dialog50201, 50203);
    ASSERT_EQ(g_MonsterDictionary.Current(), 0);
    Press(g_Dialog50201, 50213);
    Press(g_Dialog50201, 50213);
    EXPECT_EQ(g_MonsterDictionary.Current(), 4);
    EXPECT_EQ(g_nMonDicPageState, 2) << "the fifth monster is alone on its spread";
    Press(g_Dialog50201, 50212);
    EXPECT_EQ(g_MonsterDictionary.Current(), 2);
    EXPECT_EQ(g_nMonDicPageState, 1);
    EXPECT_TRUE(SlotPlayed(498));
    EXPECT_FALSE(SlotPlayed(401));
}

TEST_F(DictionaryRows, TheCloseButtonHidesAndShowsWithItsSoundAndAPageResetEachTime) {
    ASSERT_TRUE(DictionaryDrawn());
    Press(g_Dialog50201, 50203);
    ASSERT_NE(g_MonsterDictionary.PageEntry(0), -1);
    Press(g_Dialog50201, 50211);
    EXPECT_FALSE(g_Dialog50201.IsVisible());
    EXPECT_FALSE(g_Dialog50201.m_bFocus);
    EXPECT_FALSE(DictionaryDrawn());
    EXPECT_TRUE(SlotPlayed(497));
    EXPECT_EQ(g_MonsterDictionary.PageEntry(0), -1);
    EXPECT_EQ(g_nMonDicPageState, 0);

    // Hidden, its button is out of reach of the mouse; the dispatcher still takes its id.
    StopSound();
    StartSound({"sound/ETC/encyclopedia_close.wav"});
    OnGUIEvent(EVENT_BUTTON_CLICKED, 50211, g_Dialog50201.FindControl(50211));
    EXPECT_TRUE(g_Dialog50201.IsVisible());
    EXPECT_TRUE(DictionaryDrawn());
    EXPECT_TRUE(SlotPlayed(497));
    EXPECT_FALSE(SlotPlayed(401));
}

}  // namespace
