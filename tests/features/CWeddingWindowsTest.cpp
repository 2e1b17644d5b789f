// The wedding's dialogs and drawing: the controls the three dialogs are built with, the money
// list's close and page tabs, the card's cancel, and the banner in the back buffer with its
// fade and its two fallback names.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "features/CWedding.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "objects/jObject_Player.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace weddingwindowstest {

// Runs the wedding against a real back buffer and without a network session, so the tests set its
// fields directly and read the result from the controls or from pixels.
class WeddingWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMessageBox();
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 800, 600});
        project->m_pMap = &map;
        g_pProject = project.get();
        // Init comes before the dialogs are built, and the global pointer is set last, when the
        // object is ready for events.
        wedding.Init();
        wedding.BuildDialogs();
        g_pWedding = &wedding;
    }
    void TearDown() override {
        g_pWedding = nullptr;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        fixture::ResetMessageBox();
    }
    // The six tabs have consecutive ids, so k runs from 0 to 5 and the last is 29583.
    CGUIRadioButton* Tab(int k) { return wedding.m_MoneyListDlg.GetRadioButton(29578 + k); }
    // Fills an entry the way a received one would look, with a name and a positive amount.
    // snprintf cuts the name to fit and terminates it.
    void Name(int entry, const char* first) {
        std::snprintf(wedding.m_aMoneyList[entry].szFirst, CWedding::kNameBytes, "%s", first);
        wedding.m_aMoneyList[entry].nAmount = 100;
    }
    uint16_t Pixel(int x, int y) {
        uint16_t px = 0;
        EXPECT_TRUE(display.Pixel(x, y, &px));
        return px;
    }
    // Clears to black first, so a pixel of 0 means the banner drew nothing there and no earlier
    // drawing shows through.
    void DrawBanner() {
        display.Device().Clear(0xFF000000u, 1.0f);
        wedding.DrawLoverEndBanner();
    }

    fixture::TestDisplay display{800, 600};
    // The tests set no couple names, which leaves the Groom and Bride texts as the banner's
    // fallback.
    fixture::ScopedTextTables texts{{{1041090, "Close the list?"}, {1041035, "Groom"}, {1041048, "Bride"}}, {}};
    std::unique_ptr<jProject> project;
    jMap map;
    CWedding wedding;
};

TEST_F(WeddingWindows, TheDialogsAreBuiltWithTheirControlsAndHiddenTabs) {
    EXPECT_EQ(wedding.m_CardDlg.m_nID, 29528);
    EXPECT_EQ(wedding.m_GetCardDlg.m_nID, 29538);
    EXPECT_EQ(wedding.m_MoneyListDlg.m_nID, 29545);
    for (int id = 29531; id <= 29535; ++id) EXPECT_NE(wedding.m_CardDlg.GetIMEEditBox(id), nullptr) << id;
    for (int id : {29536, 29537}) EXPECT_NE(wedding.m_CardDlg.GetButton(id), nullptr) << id;
    for (int id = 29539; id <= 29542; ++id) EXPECT_NE(wedding.m_GetCardDlg.GetStatic(id), nullptr) << id;
    for (int id : {1, 29547}) EXPECT_NE(wedding.m_MoneyListDlg.GetButton(id), nullptr) << id;
    // 29547 lies inside this range but is a button, checked above, so it is skipped here.
    for (int id = 29546; id <= 29577; ++id)
        if (id != 29547) EXPECT_NE(wedding.m_MoneyListDlg.GetStatic(id), nullptr) << id;
    for (int k = 0; k < 6; ++k) {
        ASSERT_NE(Tab(k), nullptr);
        EXPECT_FALSE(Tab(k)->GetVisible());
        EXPECT_FALSE(Tab(k)->GetChecked());
    }
    EXPECT_EQ(wedding.m_MoneyListDlg.m_x, 100);
    EXPECT_EQ(wedding.m_MoneyListDlg.m_y, 50);
    // Counts the entries pointing at either dialog. Two in total means neither is missing while
    // the other is listed once.
    int listed = 0;
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        listed += g_GUIManager.m_Dialogs[i] == &wedding.m_CardDlg || g_GUIManager.m_Dialogs[i] == &wedding.m_MoneyListDlg;
    EXPECT_EQ(listed, 2);
}

TEST_F(WeddingWindows, ThreePagesOfEntriesShowThreeTabsTheThirdChecked) {
    // The wedding holds a plain pointer, so the sprite is released from its smart pointer here.
    wedding.m_pNumberSprite = fixture::MakeSolidSprite({{4, 4, 0xFFFFFF}}).release();
    // A page has ten entries, so filling 0, 10 and 20 puts one name on each of three pages.
    for (int page = 0; page < 3; ++page) Name(10 * page, "Giver");
    wedding.m_MoneyListDlg.SetVisible(true);
    // The page shown is the selected one, whatever the tabs show.
    CWedding::OnGUIEvent(257, 29578 + 1, nullptr);
    wedding.Render();
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Tab(k)->GetVisible(), k < 3) << k;
        EXPECT_EQ(Tab(k)->GetChecked(), k == 2) << k;
    }
    EXPECT_EQ(std::vector<uint8_t>(wedding.m_abTabSelected, wedding.m_abTabSelected + 6),
              (std::vector<uint8_t>{0, 1, 0, 0, 0, 0}));
}

TEST_F(WeddingWindows, ClosingTheListWithACardOpenHidesItWithoutAsking) {
    wedding.m_MoneyListDlg.SetVisible(true);
    wedding.m_GetCardDlg.SetVisible(true);
    // The close button has the plain id 1, so the control itself is passed along with the event,
    // unlike the other events here.
    CGUIControl* close = wedding.m_MoneyListDlg.GetButton(1);
    CWedding::OnGUIEvent(257, 1, close);
    EXPECT_FALSE(wedding.m_MoneyListDlg.IsVisible());
    EXPECT_FALSE(fixture::MessageBoxShown());
    // Without a card the list asks first and stays.
    wedding.m_GetCardDlg.SetVisible(false);
    // Shown again because the first half of the test closed it; this time no card is open to skip
    // the question.
    wedding.m_MoneyListDlg.SetVisible(true);
    CWedding::OnGUIEvent(257, 1, close);
    EXPECT_TRUE(wedding.m_MoneyListDlg.IsVisible());
    EXPECT_TRUE(fixture::MessageBoxShows(49256));
    EXPECT_EQ(fixture::MessageBoxText(), u"Close the list?");
}

TEST_F(WeddingWindows, TheCardsCancelEmptiesItsLines) {
    wedding.m_CardDlg.SetVisible(true);
    wedding.m_CardDlg.GetIMEEditBox(29533)->SetText(u"Hello");
    // Box 29533 is the third line, index 2. Both the box and the stored copy are filled, so the
    // test sees that cancelling empties the two of them. copy() adds no terminator.
    std::u16string(u"old").copy(wedding.m_aszCardLine[2], 3);
    CWedding::OnGUIEvent(257, 29537, nullptr);
    EXPECT_FALSE(wedding.m_CardDlg.IsVisible());
    char16_t left[8] = {};
    EXPECT_EQ(wedding.m_CardDlg.GetIMEEditBox(29533)->GetText(left, 8), 0);
    EXPECT_EQ(wedding.m_aszCardLine[2][0], u'\0');
}

TEST_F(WeddingWindows, TheBannerDrawsWhileItsTimerRunsAndFadesWithItsAlpha) {
    std::vector<fixture::SolidFrame> frames;
    // Six frames in different colours; frame 0 is green and frame 4, the middle band, is white.
    for (uint32_t c : {0x00FF00u, 0x0000FFu, 0xFFFF00u, 0xFF0000u, 0xFFFFFFu, 0xFF00FFu}) frames.push_back({20, 20, c});
    wedding.m_pLoverEndSprite = fixture::MakeSolidSprite(frames).release();
    ASSERT_NE(wedding.m_pLoverEndSprite, nullptr);
    const int W = GetScreenWidth();
    wedding.m_nLoverEndTimer = 0;
    DrawBanner();
    EXPECT_EQ(Pixel(W / 2 - 1, 200), 0) << "no timer, no banner";
    wedding.m_nLoverEndTimer = 600;
    wedding.m_nLoverEndAlpha = 200;
    DrawBanner();
    const uint16_t band = Pixel(W / 2 - 1, 200);
    EXPECT_NE(band, 0) << "frame 4 stretched across the middle";
    // Plain white would mean the alpha was ignored, and 0 would mean nothing was drawn.
    EXPECT_NE(band, fixture::Rgb565(0xFFFFFF)) << "at alpha 200 it shows the black beneath a little";
    EXPECT_NE(Pixel(W / 2 - 170, 150), 0) << "frame 0";
    wedding.m_nLoverEndAlpha = 60;
    DrawBanner();
    const uint16_t faded = Pixel(W / 2 - 1, 200);
    // The low five bits of a 565 pixel are blue. The band is white, so one channel is enough to
    // compare brightness.
    EXPECT_LT(faded & 0x1F, band & 0x1F) << "darker as the alpha falls";
    // With the timer still at 600, it is the alpha of 0 alone that leaves the pixel black.
    wedding.m_nLoverEndAlpha = 0;
    DrawBanner();
    EXPECT_EQ(Pixel(W / 2 - 1, 200), 0);
}

}  // namespace weddingwindowstest
