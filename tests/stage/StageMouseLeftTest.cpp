// The left press on the stage's own interface: the PvP icons' entry rule, the thirty-minute
// icon's service, the web-event page's pace, the helper switch, the letter and the map pick
// (whose warp request the loopback field server receives).
#include <cstring>

#include "MouseStageFixture.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "gui/CGUIRadioButton.h"
#include "objects/jObject_Object.h"
#include "protocol/FieldSenders.h"
#include "scenes/MyCharSelect.h"
#include "game/MyInfoState.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListControl.h"

namespace {

using fixture::MouseStage;

// Gives the left-press tests a loaded character record and the three texts that their message-box
// checks compare against.
class StageMouseLeft : public MouseStage {
protected:
    void SetUp() override {
        MouseStage::SetUp();
        // Set after the base SetUp, so nothing done there can overwrite it.
        g_MyInfoState.m_bLoaded = true;
    }
    fixture::ScopedTextTables texts{{{1011006, "Helper off"}, {1011007, "Helper on"}, {1065207, "Not here"}}, {}};
};

// Each refused press breaks one condition while the other two hold, so the refusal can be put down
// to that condition. The last press, at the same point, meets all three.
TEST_F(StageMouseLeft, TheFirstPvpIconNeedsLevel60Channel5AndTheOpenEntry) {
    CGUIDialog& pvp = Dialog(30043, false);
    stage->m_pSprPvpIcon = &hudIcon;
    g_bPvpEntryOpen = 1;
    g_MyCharSelect.SetChannelIndex(5);
    g_nTheme = 10;
    stage->m_btnPvp.rc = RECT{100, 100, 140, 140};
    g_MyInfoState.m_byLevel = 59;
    LDown(120, 120);
    EXPECT_FALSE(pvp.IsVisible()) << "level 59 does nothing";
    g_MyInfoState.m_byLevel = 60;
    g_MyCharSelect.SetChannelIndex(4);
    LDown(120, 120);
    EXPECT_FALSE(pvp.IsVisible()) << "another channel does nothing";
    g_MyCharSelect.SetChannelIndex(5);
    g_bPvpEntryOpen = 0;
    LDown(120, 120);
    EXPECT_FALSE(pvp.IsVisible()) << "a closed entry does nothing";
    g_bPvpEntryOpen = 1;
    LDown(120, 120);
    EXPECT_TRUE(pvp.IsVisible());
}

// Both buttons get the same rectangle, so one press lands on both and the visible window shows
// which icon answered. Channel 2 would stop the first icon but must not stop this one.
TEST_F(StageMouseLeft, TheSecondPvpIconOpensItsOwnWindowOnAnyChannel) {
    CGUIDialog& first = Dialog(30043, false);
    CGUIDialog& second = Dialog(30059, false);
    stage->m_pSprPvpIcon = stage->m_pSprPvpIcon2 = &hudIcon;
    g_bPvpEntryOpen = 1;
    g_nPvpEntryKind = 1;
    g_MyInfoState.m_byLevel = 80;
    g_nTheme = 10;
    g_MyCharSelect.SetChannelIndex(2);
    stage->m_btnPvp2.rc = RECT{100, 100, 140, 140};
    stage->m_btnPvp.rc = RECT{100, 100, 140, 140};
    LDown(120, 120);
    EXPECT_TRUE(second.IsVisible());
    EXPECT_FALSE(first.IsVisible()) << "the first icon is for entry kind 0";
}

TEST_F(StageMouseLeft, TheThirtyMinuteIconAnswersOnlyForService1009) {
    CGUIDialog& event = Dialog(29508, false);
    stage->m_pSprThirtyMinIcon = &hudIcon;
    stage->m_btnThirtyMinEvent.rc = RECT{0, 0, 50, 50};
    std::strcpy(g_szServiceCode, "1008");
    LDown(10, 10);
    EXPECT_FALSE(event.IsVisible());
    std::strcpy(g_szServiceCode, "1009");
    LDown(10, 10);
    EXPECT_TRUE(event.IsVisible());
}

// The limit is inclusive: a press 2999 ms after the opening is refused and one at 3000 ms opens
// the page. The refused press must not restart the wait, or the last press would come just 1 ms
// into a new one.
TEST_F(StageMouseLeft, TheWebEventPageOpensAtOnceThenAtMostEvery3000Ms) {
    stage->m_pSprZorniIcon = &hudIcon;
    g_nTheme = 10;
    stage->m_btnWebEvent.rc = RECT{0, 0, 50, 50};
    LDown(10, 10);
    // Asserted rather than expected, because the next check reads element 0.
    ASSERT_EQ(plat::dialog::OpenUrlRecords().size(), 1u) << "the first click opens the page at once";
    EXPECT_NE(plat::dialog::OpenUrlRecords()[0].find("EventCenter.html"), std::string::npos);
    Advance(2999);
    LDown(10, 10);
    EXPECT_EQ(plat::dialog::OpenUrlRecords().size(), 1u) << "not again within 3000 ms";
    Advance(1);
    LDown(10, 10);
    EXPECT_EQ(plat::dialog::OpenUrlRecords().size(), 2u);
}

TEST_F(StageMouseLeft, TheWebEventIconRefusesOnAWarMapWithTheBox) {
    stage->m_pSprZorniIcon = &hudIcon;
    g_nTheme = 305, g_nStage = 0;  // a server-war lobby
    stage->m_btnWebEvent.rc = RECT{0, 0, 50, 50};
    LDown(10, 10);
    EXPECT_TRUE(plat::dialog::OpenUrlRecords().empty());
    EXPECT_EQ(fixture::MessageBoxText(), u"Not here");
}

TEST_F(StageMouseLeft, TheHelperCharacterSwitchesTheHelperWithItsTexts) {
    jObject helper;
    stage->m_pHelperObj = &helper;
    // Elements 2 to 5 enclose the press at (620, 620): 600 and 600 lie below it, 650 and 660
    // above.
    stage->m_rcHelper[2] = 600, stage->m_rcHelper[3] = 600, stage->m_rcHelper[4] = 650, stage->m_rcHelper[5] = 660;
    stage->m_bHelperHover = 1;
    LDown(620, 620);
    EXPECT_EQ(g_bHelperOn, 1);
    EXPECT_EQ(g_nHelperHint, -1);
    EXPECT_EQ(fixture::MessageBoxText(), u"Helper on");
    // The press clears the hover flag, and the second press below still switches the helper with
    // the flag at 0.
    EXPECT_EQ(stage->m_bHelperHover, 0);
    g_MessageBoxDialog.SetVisible(false);
    LDown(620, 620);
    EXPECT_EQ(g_bHelperOn, 0);
    EXPECT_EQ(fixture::MessageBoxText(), u"Helper off");
    // The helper is a local object, so the stage must drop its pointer before the test returns.
    stage->m_pHelperObj = nullptr;
}

TEST_F(StageMouseLeft, TheMapPickAsksForTheWarpWithTheStagesPoint) {
    Start();
    g_nTheme = 50;
    g_nInventoryBlock = 1;
    // Waits until n requests of any kind have arrived, then keeps the last one with id 133. The id
    // is little-endian in bytes 2 and 3. With no match the result is empty, which the callers'
    // size check catches.
    auto warpOf = [&](size_t n) {
        EXPECT_TRUE(peer.WaitRequests(n, 3000));
        std::vector<uint8_t> last;
        for (const fixture::ClientRequest& r : peer.Requests())
            if (r.packet.size() >= 20 && (r.packet[2] | (r.packet[3] << 8)) == 133) last = r.packet;
        return last;
    };
    // Reads a signed little-endian field without a bounds check, so the size must be asserted
    // first. Bytes 84 03 (hex) give 132 + 768 = 900.
    auto i16 = [](const std::vector<uint8_t>& p, int o) { return static_cast<int16_t>(p[o] | (p[o + 1] << 8)); };
    stage->m_bMapPick = 1;
    stage->m_nMapPickStage = 34;
    LDown(5, 5);
    std::vector<uint8_t> warp = warpOf(1);
    ASSERT_EQ(warp.size(), 28u);
    // The fields from offset 12 are the current theme, the picked stage, then the x and y of the
    // target point.
    EXPECT_EQ(i16(warp, 12), 50);
    EXPECT_EQ(i16(warp, 14), 34);
    EXPECT_EQ(i16(warp, 16), 900);
    EXPECT_EQ(i16(warp, 18), 500);
    EXPECT_EQ(stage->m_bMapPick, 0);
    EXPECT_EQ(stage->m_bWarpRequested, 1);
    // Stage 38 keeps the point stored before.
    g_WarpX = 1234, g_WarpY = 567;
    // The first press cleared the pick flag, so it has to be armed again.
    stage->m_bMapPick = 1;
    stage->m_nMapPickStage = 38;
    LDown(5, 5);
    warp = warpOf(2);
    ASSERT_EQ(warp.size(), 28u);
    EXPECT_EQ(i16(warp, 14), 38);
    EXPECT_EQ(i16(warp, 16), 1234);
    EXPECT_EQ(i16(warp, 18), 567);
    EXPECT_FALSE(peer.StreamBroken());
}

TEST_F(StageMouseLeft, TheLetterOpensTheInboxPage) {
    jObject_Object letter;
    letter.m_bShow = true;
    g_pLetterObj = &letter;
    CGUIDialog& mail = Dialog(71300, true);
    // The letter object has no picture here: a click that misses it leaves the inbox alone.
    LDown(5, 5);
    EXPECT_TRUE(letter.m_bShow);
    // Shows that the value 3 is not there beforehand, so the later check proves that opening the
    // inbox wrote it.
    EXPECT_NE(mail.m_nUserValue, 3);
    // Called directly, since a letter without a picture cannot be hit by a press.
    stage->OpenInboxFromLetter();
    EXPECT_FALSE(letter.m_bShow);
    EXPECT_EQ(mail.m_nUserValue, 3);
    ASSERT_NE(mail.GetRadioButton(71342), nullptr);
    EXPECT_TRUE(mail.GetRadioButton(71342)->GetChecked());
    EXPECT_FALSE(mail.GetRadioButton(71341)->GetChecked());
    ASSERT_NE(mail.FindControl(71354), nullptr);
    EXPECT_EQ(mail.FindControl(71354)->m_x, 293);
    EXPECT_EQ(mail.FindControl(71354)->m_y, 346);
    g_pLetterObj = nullptr;
}

TEST_F(StageMouseLeft, TheInboxShowsARowButtonBesideEachLetterFromTheFirstShownRow) {
    jObject_Object letter;
    g_pLetterObj = &letter;
    CGUIDialog& mail = Dialog(71300, true);
    CGUIListControl* letters = nullptr;
    ASSERT_TRUE(mail.AddListControl(71349, 10, 100, 380, 220, 3, nullptr, 0, 0, &letters));
    for (const char16_t* row : {u"one", u"two", u"three"}) letters->AddItem(row, 0xFFFFFFFFu, 0, 0);
    stage->OpenInboxFromLetter();
    // Ten row buttons exist from id 71378 on. With three letters and no scrolling, k = 0 to 2 are
    // visible and 3 to 9 hidden.
    for (int k = 0; k < 10; ++k) {
        ASSERT_NE(mail.FindControl(71378 + k), nullptr) << k;
        EXPECT_EQ(mail.FindControl(71378 + k)->GetVisible(), k < 3) << k;
    }
    // Scrolled down by one, only two rows follow the first shown one.
    letters->GetScrollBar()->SetTrackRange(0, 3);
    letters->GetScrollBar()->SetTrackPos(1);
    // Read back to confirm that the scroll bar accepted the position. From row 1, k = 0 and 1 give
    // rows 1 and 2, while k = 2 gives 3, which is past the last letter.
    const int shownFrom = letters->GetScrollBar()->GetTrackPos();
    ASSERT_EQ(shownFrom, 1);
    stage->OpenInboxFromLetter();
    for (int k = 0; k < 10; ++k) EXPECT_EQ(mail.FindControl(71378 + k)->GetVisible(), shownFrom + k < 3) << k;
}

}  // namespace
