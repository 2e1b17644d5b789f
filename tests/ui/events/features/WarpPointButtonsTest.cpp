// The warp point dialog's rows and buttons by real clicks: which question or refusal each
// button shows in which state, the rows that choose a place, and a confirmed save reaching the
// loopback field server.
#include "FeatureSession.h"

#include "core/MapNumbers.h"
#include "gui/CGUIRadioButton.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "support/ScopedTextTables.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/events/WarpPoints.h"
#include "ui/events/features/WarpPointButtons.h"

namespace {

using fixture::Bytes;

// Clicks the warp point dialog's buttons and rows against globals set by hand, then reads back the
// message box, the chosen row or the packet sent. SetUp puts the player at a known spot on theme
// 5, stage 2, and Saved() fills the list of places. Save and delete are judged by the number of
// saved places, go by the map, the panel and the player. Asking and acting are separate steps: a
// button opens a question, and the save goes out when its yes button is clicked.
class WarpPointButtons : public fixture::FeatureSession {
protected:
    void SetUp() override {
        FeatureSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        g_nTheme = 5, g_nStage = 2;
        m_me.SetPos(640.0, 480.0);
        g_pMyPlayer = &m_me;
    }
    void TearDown() override {
        // m_me is a member of this fixture, so the global pointer has to be dropped before the
        // fixture is destroyed.
        g_pMyPlayer = nullptr;
        FeatureSession::TearDown();
    }
    void ResetState() override {
        g_SavedWarpPoints = SavedWarpPoints{};
        // The row goes back to -1 because 0 is a real choice: the rows give 0, 1 and 2.
        g_nWarpPointRow = -1;
        g_nWarpPointWait = 0;
        g_bServicePanelBusy = 0;
        g_nTheme = g_nStage = 0;
    }
    static void Saved(int count) {
        // Wiping first keeps entries of a longer earlier list from surviving: Saved(3) leaves
        // (5,1), (5,2), (5,3), and a following Saved(1) leaves (5,1) alone with a count of 1.
        g_SavedWarpPoints = SavedWarpPoints{};
        for (int i = 0; i < count; ++i) {
            g_SavedWarpPoints.anTheme[i] = 5;
            g_SavedWarpPoints.anStage[i] = int16_t(i + 1);
        }
        g_SavedWarpPoints.nCount = count;
    }

    jObject_MyPlayer m_me;
    fixture::ScopedTextTables m_texts{{{1010068, "Three places are saved."},
                                       {1010158, "Save this place?"},
                                       {1010092, "Delete the place?"},
                                       {1010163, "Warp there?"},
                                       {1010062, "Not now."},
                                       {1100091, "Not on this map."}},
                                      {}};
};

TEST_F(WarpPointButtons, EachButtonAsksOrRefusesByTheListTheMapAndThePlayer) {
    struct Case {
        const char* name;
        int button, saved, theme, stage;
        bool busyPlayer, panelBusy, noPlayer;
        int kind;  // -1: no box
        const char16_t* text;
    } cases[] = {
        {"save with three", 50302, 3, 5, 2, false, false, false, 31102, u"Three places are saved."},
        {"save with two", 50302, 2, 5, 2, false, false, false, 37626, u"Save this place?"},
        {"save with none", 50302, 0, 5, 2, false, false, false, 37626, u"Save this place?"},
        {"delete with none", 50303, 0, 5, 2, false, false, false, -1, u""},
        {"delete with one", 50303, 1, 5, 2, false, false, false, 37629, u"Delete the place?"},
        {"go", 50304, 1, 5, 2, false, false, false, 37632, u"Warp there?"},
        {"go while the panel works", 50304, 1, 5, 2, false, true, false, 31102, u"Not now."},
        {"go while the player is busy", 50304, 1, 5, 2, true, false, false, 31102, u"Not now."},
        {"go without a player", 50304, 1, 5, 2, false, false, true, 31102, u"Not now."},
        {"go on a held map", 50304, 1, 35, 4, false, false, false, 31102, u"Not on this map."},
        {"go on a match map, the panel busy too", 50304, 1, 15, 21, false, true, false, 31102, u"Not on this map."},
        {"go on a held map's edge", 50304, 1, 1, 55, false, false, false, 37632, u"Warp there?"},
    };
    // Each row sets every input again, so the rows don't depend on their order. The match map row
    // has the panel busy as well and expects the map's text, which fixes the priority: the map
    // refusal wins over "Not now."
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        Saved(c.saved);
        g_nTheme = c.theme, g_nStage = c.stage;
        g_bServicePanelBusy = c.panelBusy ? 1 : 0;
        m_me.m_nCountA = c.busyPlayer ? 1 : 0;
        g_pMyPlayer = c.noPlayer ? nullptr : &m_me;
        Press(g_Dialog50301, c.button);
        EXPECT_EQ(BoxKind(), c.kind) << c.name;
        if (c.kind >= 0) EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.name;
    }
    EXPECT_TRUE(Sent(0).empty()) << "the buttons only ask";
}

TEST_F(WarpPointButtons, TheRowsChooseTheirPlace) {
    Saved(3);
    g_MyStage.RebuildDialog50301Choices(3);
    // Starting with row 2 makes each step change the value, from -1 to 2, 0 and 1, so a handler
    // that did nothing would fail at once.
    for (int row : {2, 0, 1}) {
        CGUIControl* radio = g_Dialog50301.FindControl(50305 + row);
        ASSERT_NE(radio, nullptr) << row;
        OnGUIEvent(EVENT_RADIOBUTTON_CHANGED, 50305 + row, radio);
        EXPECT_EQ(g_nWarpPointRow, row);
    }
}

TEST_F(WarpPointButtons, AConfirmedSaveSendsTheCurrentPlace) {
    Saved(1);
    Press(g_Dialog50301, 50302);
    ASSERT_TRUE(fixture::MessageBoxShows(37626));
    ClickOn(BoxButton(37627));
    const auto sent = SentOf(kWarpPointRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 460u);
    EXPECT_EQ(sent[0][12], 1) << "action 1, save";
    // Rows count from 0: with one place saved, row 0 is taken and the new place goes to row 1.
    EXPECT_EQ(sent[0][16], 1) << "the next free row";
    EXPECT_EQ(g_SavedWarpPoints.nCount, 2);
}

}  // namespace
