// The gift doll: the gift list's count, the doll's cycle on the update steps, when the icon
// becomes clickable and what a click opens and sends at the loopback field server byte for
// byte, the restart, and each of the refusal tests run alone and in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "features/CDivination.h"
#include "features/CGiftDoll.h"
#include "game/MyInfoState.h"
#include "gui/CGUIManager.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "platform/Clock.h"
#include "protocol/CGembleSystem.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/GroundArt.h"
#include "support/LoopbackFieldLink.h"
#include "support/PumpMessages.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "support/TestDisplay.h"
#include "ui/CWindowMode.h"

namespace {

template <typename T>
T At(const std::vector<uint8_t>& b, size_t at) {
    T v{};
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

std::vector<uint8_t> GiftList(std::initializer_list<int32_t> ids) {
    // A slot that gets no id stays zero and counts as empty. {5, 0, 7} puts 5 at offset 12, zero
    // at 16 and 7 at 20. The ids must fit into the list's length, as the copy does not check it.
    std::vector<uint8_t> r(CGiftDoll::kListBytes, 0);
    int i = 0;
    for (int32_t id : ids) std::memcpy(r.data() + 12 + 4 * i++, &id, 4);
    return r;
}

// Every refusal text, named by its id.
std::vector<std::pair<int32_t, std::string>> RefusalTexts() {
    // A text spells out its own id, such as "r1120010", so the text in the message box tells which
    // refusal was chosen.
    std::vector<std::pair<int32_t, std::string>> t;
    for (int id : {1120010, 1120041, 1065044, 1100102, 1064040, 1064042, 1065197, 1065207, 1074285, 1063038,
                   1061057, 1060029, 1065034, 1040007, 1042013, 1090037, 1030032, 1020048, 1110009, 1043014,
                   1080110, 1033005, 1051052, 1030058, 1090112, 1100096, 1140098, 1022029, 1113089, 1081003,
                   1070011, 1080049, 1113085, 1080052, 1082015, 210011,  1043015, 1016097, 1140002, 1032249,
                   1065010})
        t.push_back({id, "r" + std::to_string(id)});
    // The gambling refusal is put together from two texts: "g %s" filled with "dice" reads "g
    // dice".
    t.push_back({1140083, "g %s"});
    t.push_back({1140301, "dice"});
    return t;
}

// Every value a refusal test or a click gate reads, back at the one that lets the window open.
void ResetGiftDollTestState() {
    g_GiftWindowStates = GiftWindowStates{};
    g_nTheme = 2, g_nStage = 1;
    g_MyInfoState.m_nGuildWarState = 0;
    g_Divination.m_bOpen = 0;
    g_pGembleSystem = nullptr;
    // A fresh object drops the red lines of an earlier case, which would otherwise be found again
    // by the next search.
    g_SystemMsg = CSystemMsg();
    fixture::ResetMessageBox();
}

// The vectors own the dialogs and window modes, while the GUI manager and the mode list hold raw
// pointers to them. TearDown has to empty both lists before the members are destroyed. The doll is
// declared last, so it is destroyed before the player and the dialogs.
class GiftDoll : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        plat::clock::UseVirtualClock(true);
        // The refusal tests look at these dialogs, so they must be registered, though hidden,
        // before a case can show one. 70563 is the gift window itself.
        for (int id : {70563, 800000, 27000, 71542, 70385, 35400, 71490}) {
            dialogs.push_back(std::make_unique<CGUIDialog>(id));
            dialogs.back()->m_nID = id;
            dialogs.back()->SetSize(200, 100);
            g_GUIManager.m_Dialogs.Add(dialogs.back().get());
        }
        for (int mode : {500007, 500008, 500009, 500061, 500044, 500012, 500013, 500019, 500057}) {
            modes.push_back(std::make_unique<CWindowMode>());
            modes.back()->m_nModeId = mode;
            g_WindowModeList.push_back(modes.back().get());
        }
        me = std::make_unique<jObject_MyPlayer>();
        me->SetPos(400, 300);
        g_pMyPlayer = me.get();
        Reset();
        doll.Create(CGiftDoll::kIconItem, CGiftDoll::kDollItem);
    }
    void TearDown() override {
        Reset();
        g_MyStage.m_pGiftDoll = nullptr;
        g_pMyPlayer = nullptr;
        g_GUIManager.m_Dialogs.RemoveAll();
        g_WindowModeList.clear();
        plat::clock::UseVirtualClock(false);
    }
    static void Reset() { ResetGiftDollTestState(); }
    // An id that SetUp did not register gives back the first dialog, the gift window, so a new id
    // has to be added there before a test uses it.
    CGUIDialog& Dialog(int id) {
        for (auto& d : dialogs)
            if (d->m_nID == id) return *d;
        return *dialogs[0];
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) doll.Update();
    }
    // Runs the cycle until the icon follows the player (the icon's landing stands in for its fall).
    void RunToState5() {
        // The bound keeps a stuck cycle from looping for good. The ASSERT after the loop leaves
        // only this helper, and the calling test goes on.
        for (int i = 0; i < 2000 && doll.m_nState != 5; ++i) {
            if (doll.m_nState == 2) doll.m_Icon.m_nAction = 1;
            doll.Update();
        }
        ASSERT_EQ(doll.m_nState, 5);
    }
    void PlaceIconHit() {
        // This fixture loads no art, so the icon has no picture to take a hit rectangle from. A
        // square of 20 is set by hand with the mouse at its centre.
        doll.m_Icon.m_rcHit = {390, 240, 410, 260};
        g_nMouseX = 400, g_nMouseY = 250;
    }

    fixture::ScopedTextTables texts{RefusalTexts(), {}};
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    std::vector<std::unique_ptr<CWindowMode>> modes;
    std::unique_ptr<jObject_MyPlayer> me;
    CGiftDoll doll;
};

TEST_F(GiftDoll, TenEmptySlotsBringNoDoll) {
    doll.OnGiftList(GiftList({}).data(), CGiftDoll::kListBytes);
    EXPECT_EQ(doll.m_nGiftCount, 0);
    // 400 steps are twice the doll's waiting time, so a doll that was coming would have shown by
    // now.
    Steps(400);
    EXPECT_FALSE(doll.m_pDoll->m_bShow);
    EXPECT_FALSE(doll.m_Icon.m_bShow);
    // The empty slot in the middle must neither be counted nor end the count.
    doll.OnGiftList(GiftList({5, 0, 7}).data(), CGiftDoll::kListBytes);
    EXPECT_EQ(doll.m_nGiftCount, 2);
    // One byte short, the message must be dropped whole: the count stays 2 and slot 2 still holds
    // the 7 of the list before.
    doll.OnGiftList(GiftList({1}).data(), CGiftDoll::kListBytes - 1);
    EXPECT_EQ(doll.m_nGiftCount, 2) << "only the exact length is kept";
    EXPECT_EQ(doll.GiftId(2), 7);
}

TEST_F(GiftDoll, TheDollWaitsWalksInDropsTheIconAndWalksOff) {
    doll.OnGiftList(GiftList({5}).data(), CGiftDoll::kListBytes);
    // In state -1 the doll only waits and keeps the player's position as its anchor, from which
    // its path is laid out.
    Steps(199);
    EXPECT_EQ(doll.m_nState, -1);
    EXPECT_EQ(doll.m_nAnchorX, 400);
    EXPECT_EQ(doll.m_nAnchorY, 300);
    Steps(1);
    EXPECT_EQ(doll.m_nState, 1) << "the doll enters in the step the wait ends";
    EXPECT_TRUE(doll.m_pDoll->m_bShow);
    // The doll starts 55 left of the anchor and 25 below it: 400 - 55 = 345 and 300 + 25 = 325. It
    // walks to the anchor's x, 85 above the player.
    EXPECT_EQ(doll.m_pDoll->GetX(), 345);
    EXPECT_EQ(doll.m_pDoll->GetY(), 325);
    for (int i = 0; i < 500 && doll.m_nState == 1; ++i) doll.Update();
    ASSERT_EQ(doll.m_nState, 2);
    EXPECT_EQ(doll.m_pDoll->GetX(), 400);
    EXPECT_EQ(doll.m_pDoll->GetY(), 215);
    EXPECT_TRUE(doll.m_Icon.m_bShow);
    doll.m_Icon.m_nAction = 1;  // landed
    // State 2 lasts 80 steps with the icon landed, so 79 must not be enough and one more must be.
    Steps(79);
    EXPECT_EQ(doll.m_nState, 2) << "80 steps of waiting";
    Steps(1);
    EXPECT_EQ(doll.m_nState, 3);
    for (int i = 0; i < 500 && doll.m_nState == 3; ++i) doll.Update();
    EXPECT_EQ(doll.m_nState, 4);
    EXPECT_FALSE(doll.m_pDoll->m_bShow);
    // State 4 is a short pause with the doll already hidden; the icon and its speech belong to
    // state 5.
    Steps(11);
    EXPECT_EQ(doll.m_nState, 5);
    EXPECT_EQ(doll.m_bSpeechShown, 1);
    EXPECT_EQ(doll.m_Icon.GetY(), 300 - 45 + 5) << "the icon follows the player";
}

TEST_F(GiftDoll, AfterAWindowClosesTheIconWaits200StepsAndNeverWhileTheWindowIsOpen) {
    doll.OnGiftList(GiftList({5}).data(), CGiftDoll::kListBytes);
    // The wait is started before the doll has come in. The way to state 5 takes more than 200
    // steps and yet does not use it up, so the wait runs only once the icon follows the player.
    doll.OnGiftWindowClosed();
    RunToState5();
    PlaceIconHit();
    Steps(100);
    EXPECT_EQ(doll.m_bClickable, 0);
    // 40 steps make a second. After 100 steps 100 / 40 is 2 in whole numbers, so 5 - 2 = 3 is left
    // of the five seconds that 200 steps last.
    EXPECT_EQ(5 - doll.m_nDelayCounter / 40, 3) << "the countdown's seconds";
    doll.OnClick(400, 250);
    EXPECT_FALSE(Dialog(70563).IsVisible()) << "not clickable yet";
    Dialog(70563).SetVisible(true);
    // The wait is over by now and only the open window holds the icon back, which is why a single
    // step is enough once the window is hidden.
    Steps(200);
    EXPECT_EQ(doll.m_bClickable, 0) << "the window is open";
    Dialog(70563).SetVisible(false);
    Steps(1);
    EXPECT_EQ(doll.m_bClickable, 1);
    EXPECT_EQ(doll.m_Icon.m_nScaleMode, 1) << "the hover grows the icon";
    EXPECT_EQ(doll.m_Icon.m_fMaxScale, 1.3f);
}

// A scrolled view: the player stands at (400, 300) on the map, (200, 200) on the screen.
class GiftDollOnView : public GiftDoll {
protected:
    static constexpr int kViewX = 200, kViewY = 100;
    void SetUp() override {
        GiftDoll::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(art.Ready());
        // The base class created the doll before the art existed, so it is created again to pick
        // up the icon's picture.
        doll.Create(CGiftDoll::kIconItem, CGiftDoll::kDollItem);
        // The map is larger than the view at its offset, 200 + 1024 = 1224 across and 100 + 768 =
        // 868 down, so the camera can stand there without leaving the map.
        map.SetBounds(RECT{0, 0, 2000, 1000});
        map.SetCameraPos(kViewX, kViewY);
        project.m_pMap = &map;
        g_pProject = &project;
    }
    void TearDown() override {
        // The map and the project are members of this fixture, so the global pointer has to go
        // before they do.
        project.m_pMap = nullptr;
        g_pProject = nullptr;
        GiftDoll::TearDown();
    }
    // The back buffer's lit pixels of the icon's 12 x 10 picture centred at (x, y).
    int IconPixels(int x, int y) {
        int n = 0;
        for (int py = y - 5; py < y + 5; ++py)
            for (int px = x - 6; px < x + 6; ++px) {
                uint16_t v = 0;
                // The buffer was cleared to 0, so a value other than 0 comes from the drawing. A
                // point that cannot be read counts as dark. The most this can return is 12 * 10 =
                // 120.
                n += display.Pixel(px, py, &v) && v != 0 ? 1 : 0;
            }
        return n;
    }
    fixture::TestDisplay display{1024, 768};
    jProject project;
    jMap map;
    fixture::GroundArt art{project, {{CGiftDoll::kIconItem, 0xFF8000, 12, 10}}, {}};
};

TEST_F(GiftDollOnView, TheIconIsPlacedHitAndDrawnWhereThePlayerIsOnTheScreen) {
    doll.OnGiftList(GiftList({5}).data(), CGiftDoll::kListBytes);
    RunToState5();
    Steps(1);
    // The view's offset comes off the map position: x is 400 - 200 = 200 and y is 260 - 100 = 160.
    const int x = 400 - kViewX, y = 300 - 45 + 5 - kViewY;
    EXPECT_EQ(doll.m_Icon.GetX(), x);
    EXPECT_EQ(doll.m_Icon.GetY(), y);
    const RECT& hit = doll.m_Icon.m_rcHit;
    EXPECT_TRUE(hit.left <= x && x <= hit.right && hit.top <= y && y <= hit.bottom) << "the mouse finds it there";
    display.Device().Clear(0, 1.0f);
    doll.Draw();
    EXPECT_GT(IconPixels(x, y), 100) << "drawn over the player";
    EXPECT_EQ(IconPixels(400, 260), 0) << "not at the player's map position";
}

TEST_F(GiftDoll, EachRefusalTestAloneShowsItsTextAndTheFirstHoldingOneWins) {
    struct Case {
        std::function<void()> set;
        int text;  // 0 none, -1 the red system line
    };
    GiftWindowStates& s = g_GiftWindowStates;
    // Returns the setup for one window mode: dialog 800000 visible and the matching mode open. The
    // mode number is captured by value because the setup runs only later, in the loop.
    auto work = [&](int mode) {
        return [this, mode] {
            Dialog(800000).SetVisible(true);
            for (auto& m : modes)
                if (m->m_nModeId == mode) m->m_bOpen = 1;
        };
    };
    // One case puts this object's address into g_pGembleSystem, so that pointer must be null again
    // before the test returns.
    CGembleSystem gamble;
    const std::vector<Case> cases = {
        {[&] { s.byActivityA = 1; }, 1120010},
        {[&] { s.byActivityB = 1; }, 1120041},
        {[] { g_nTheme = 102; }, -1},
        {[] { g_nTheme = 100, g_nStage = 42; }, 1100102},
        {[&] { s.nPlayerCounter = 1; }, 0},
        {[] { g_nTheme = 23, g_nStage = 17; }, 1064040},
        {[] { g_nTheme = 35, g_nStage = 3; }, 1064042},
        {[] { g_nTheme = 15, g_nStage = 44; }, 1065197},
        {[] { g_nTheme = 305, g_nStage = 0; }, 1065207},
        {[] { g_nTheme = 2005, g_nStage = 1; }, 1074285},
        {[] { g_nTheme = 10, g_nStage = 22; }, 1063038},
        {[] { g_MyInfoState.m_nGuildWarState = 1; }, 1061057},
        {[&] { s.nSkillState = 2; }, 1060029},
        {[&] { s.bObjectUpdateFlag = 1; }, 1065034},
        {[&] { s.nGuiEventState = 2; }, 1040007},
        {[&] { s.byInvenState = 1; }, 1042013},
        {[&] { s.nInvenState = 1; }, 1090037},
        {[&] { s.anGuiPair[0] = 3, s.anGuiPair[1] = 4; }, 1030032},
        {[&] { s.nLocalFlagCell = 1; }, 1020048},
        {[this] { Dialog(27000).SetVisible(true); }, 1110009},
        {[this] { Dialog(71542).SetVisible(true); }, 1043014},
        {[this] { Dialog(70385).SetVisible(true); }, 1080110},
        {[] { g_Divination.m_bOpen = 1; }, 1033005},
        {[this] { Dialog(35400).SetVisible(true); }, 1051052},
        {[&] { s.abyPlayerStates[2] = 1; }, 1030058},
        {[&] { s.abyPlayerStates2[1] = 1; }, 1090112},
        {[] { g_nTheme = 1500; }, 1100096},
        {[&] { s.nAttachedMarker = 1; }, 1140098},
        {[&] { s.nGuiEventValue = 1; }, 1022029},
        {[&] { s.byWorldPlayerState = 1; }, 1113089},
        {work(500007), 1081003},
        {work(500008), 1070011},
        {work(500061), 1080049},
        {work(500044), 1113085},
        {work(500012), 1080052},
        {work(500013), 1082015},
        {work(500019), 210011},
        {[&] { Dialog(71490).SetVisible(true), s.bDialog71490Flag = 1; }, 1043015},
        {work(500057), 1016097},
        {[&] { gamble.Dialog().SetVisible(true), g_pGembleSystem = &gamble; }, -2},
        {[] { g_nTheme = 100, g_nStage = 40; }, 1140002},
        {[] { g_nTheme = 100, g_nStage = 43; }, 1032249},
        {[] { g_nTheme = 103, g_nStage = 12; }, 1065010},
    };
    // The fixed count makes a row that was lost or added without thought show up.
    ASSERT_EQ(cases.size(), 43u);
    // Without this check the refusals below would prove little, as some leftover state could be
    // behind all of them.
    EXPECT_TRUE(CGiftDoll::CanOpenGiftWindow()) << "nothing holds";
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Reset covers the globals but not the dialogs, the modes or the gambling window, so these
        // are closed by hand. A condition left from an earlier case could otherwise decide this
        // one.
        Reset();
        for (auto& d : dialogs) d->SetVisible(false);
        for (auto& m : modes) m->m_bOpen = 0;
        gamble.Dialog().SetVisible(false);
        cases[i].set();
        EXPECT_FALSE(CGiftDoll::CanOpenGiftWindow());
        const int text = cases[i].text;
        if (text > 0) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
            const std::string name = "r" + std::to_string(text);
            EXPECT_EQ(fixture::MessageBoxText(), std::u16string(name.begin(), name.end()));
        } else if (text == -2) {
            EXPECT_EQ(fixture::MessageBoxText(), u"g dice");
        } else {
            // Both 0 and -1 end here: one refuses without a word, the other speaks only through
            // the red line looked for below.
            EXPECT_FALSE(fixture::MessageBoxShown());
        }
        bool line = false;
        // The line may stand in any slot, so all are searched, and in each case, so that no other
        // refusal may write it.
        for (int k = 0; k < CSystemMsg::kLines; ++k)
            line |= g_SystemMsg.m_abUsed[k] && std::u16string(g_SystemMsg.GetText(k)) == u"r1065044";
        EXPECT_EQ(line, text == -1) << "the red system line only on theme 102";
    }
    // The first that holds decides: the activity byte before the map and the dialogs.
    Reset();
    // The activity byte and the visible dialog 27000 would each refuse alone, with 1120041 and
    // 1110009. The text shown tells which of them was asked first.
    g_GiftWindowStates.byActivityB = 1;
    g_nTheme = 23, g_nStage = 16;
    Dialog(27000).SetVisible(true);
    EXPECT_FALSE(CGiftDoll::CanOpenGiftWindow());
    EXPECT_EQ(fixture::MessageBoxText(), u"r1120041");
    g_pGembleSystem = nullptr;
}

class GiftDollWire : public GiftDoll {
protected:
    void SetUp() override {
        GiftDoll::SetUp();
        // No step has run yet, so the request sent by the doll's first update already finds the
        // link open.
        ASSERT_TRUE(link.Open());
    }
    void TearDown() override {
        link.Close();
        GiftDoll::TearDown();
    }
    std::vector<std::vector<uint8_t>> Sent(uint16_t id, size_t total) { return link.Sent(id, total); }
    fixture::LoopbackFieldLink link;
};

TEST_F(GiftDollWire, AClickOpensTheWindowBesideTheCornerAndAsksForTheGiftsEachTime) {
    doll.OnGiftList(GiftList({5}).data(), CGiftDoll::kListBytes);
    RunToState5();
    const auto first = Sent(459, 1);
    ASSERT_EQ(first.size(), 1u) << "the first update asks once";
    // The words are little-endian: CB 01 is 0x01CB = 459, the message's id, and 0C 00 is its
    // length of 12 bytes.
    const std::vector<uint8_t> want = {0x05, 0x01, 0xCB, 0x01, 0x0C, 0x00, 0xDC, 0x02, 0, 0, 0, 0};
    EXPECT_EQ(first[0], want);
    PlaceIconHit();
    doll.OnClick(400, 250);
    CGUIDialog& w = Dialog(70563);
    ASSERT_TRUE(w.IsVisible());
    // The window's right edge stays 50 from the screen's right and its lower edge 100 above the
    // bottom, whatever its size.
    EXPECT_EQ(w.m_x, GetScreenWidth() - 50 - w.m_width);
    EXPECT_EQ(w.m_y, GetScreenHeight() - 100 - w.m_height);
    EXPECT_TRUE(w.m_bFocus);
    EXPECT_EQ(Sent(459, 2).size(), 2u);
    // The window is only hidden, without OnGiftWindowClosed, so no 200-step wait begins and the
    // next click counts at once.
    w.SetVisible(false);
    doll.OnClick(400, 250);
    EXPECT_EQ(Sent(459, 3).size(), 3u) << "again at each click";
    w.SetVisible(false);
    g_nTheme = 102;
    doll.OnClick(400, 250);
    EXPECT_FALSE(w.IsVisible()) << "refused";
    g_nTheme = 2;
    doll.Restart();
    EXPECT_EQ(doll.m_nState, 0);
    EXPECT_EQ(doll.m_bClickable, 0);
    doll.Update();
    // Three requests were sent before the refused click. A total of 4 after the restart shows that
    // the refused click sent none.
    EXPECT_EQ(Sent(459, 4).size(), 4u) << "the restart asks again";
}

// The field session of the connection start, so that a packet of the server reaches the
// dispatcher the way the client's window procedure hands it over.
class GiftDollSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        gift.m_nID = CGiftDoll::kGiftWindow;
        gift.SetSize(200, 100);
        g_GUIManager.m_Dialogs.Add(&gift);
        me.SetPos(400, 300);
        g_pMyPlayer = &me;
        ResetGiftDollTestState();
    }
    void TearDown() override {
        // The stage, the player pointer and the dialog list all refer to members of this fixture,
        // so they are cleared before the session is taken down.
        g_MyStage.m_pGiftDoll = nullptr;
        g_pMyPlayer = nullptr;
        g_GUIManager.m_Dialogs.RemoveAll();
        ResetGiftDollTestState();
        FieldSessionTest::TearDown();
    }
    CGUIDialog gift{CGiftDoll::kGiftWindow};
    jObject_MyPlayer me;
    CGiftDoll doll;
};

TEST_F(GiftDollSession, AGiftListFromTheFieldServerBringsAnIconThatFallsLandsAndTurnsClickable) {
    jProject project;
    fixture::GroundArt art(project, {{CGiftDoll::kIconItem, 0xFF8000, 12, 10}}, {});
    ASSERT_TRUE(art.Ready());
    doll.Create(CGiftDoll::kIconItem, CGiftDoll::kDollItem);
    // The stage reaches the doll through this pointer, both for the updates below and for the list
    // coming in from the server.
    g_MyStage.m_pGiftDoll = &doll;
    // The relayout at the world's entry restarts the cycle: not clickable until the icon is back.
    doll.Restart();
    const std::vector<uint8_t> list = GiftList({5});
    // GamePacket takes the message id and the body, so the 12 head bytes that GiftList leaves
    // empty are cut off.
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(460, {list.begin() + 12, list.end()})));
    // The packet arrives through the message queue, so messages are pumped until the count changes
    // or 3000 ms have passed.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return doll.m_nGiftCount == 1; }, 3000));
    ASSERT_NE(doll.m_Icon.GetSprite(), nullptr) << "the icon item's picture";
    bool fellInState2 = false;
    // Unlike RunToState5, nothing sets the landing by hand here; the icon has to fall and land
    // through its own updates.
    for (int i = 0; i < 3000 && doll.m_nState != 5; ++i) {
        g_MyStage.UpdateGiftNotice();
        // Action 0 on a visible icon means that it is still falling. Reaching state 5 alone would
        // not show that a fall took place.
        if (doll.m_nState == 2 && doll.m_Icon.GetAction() == 0 && doll.m_Icon.m_bShow) fellInState2 = true;
    }
    ASSERT_EQ(doll.m_nState, 5) << "the icon landed by its own fall";
    EXPECT_TRUE(fellInState2) << "it was dropped, not already landed";
    EXPECT_EQ(doll.m_Icon.GetAction(), 1);
    EXPECT_EQ(doll.m_bClickable, 0) << "the countdown box shows until the first step of state 5";
    g_MyStage.UpdateGiftNotice();
    EXPECT_EQ(doll.m_bClickable, 1) << "its 200 steps were kept over the restart; the countdown box is gone";
    g_MyStage.UpdateGiftNotice();
    // A reference into the doll, so it shows the rectangle as it is after later updates too.
    const RECT& hit = doll.m_Icon.m_rcHit;
    EXPECT_EQ(hit.right - hit.left, 12) << "the hit rectangle is the picture's";
    EXPECT_EQ(hit.bottom - hit.top, 10);
    doll.OnClick((hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2);
    // The text is read only for the failure message, where it names the refusal that kept the
    // window closed.
    const std::u16string refusal = fixture::MessageBoxText();
    EXPECT_TRUE(gift.IsVisible()) << "a click on the landed icon opens the gift window; shown: "
                                  << std::string(refusal.begin(), refusal.end());
    doll.OnGiftWindowClosed();
    gift.SetVisible(false);
    // Closing the window starts the full wait again: 199 steps leave the icon dead and the 200th
    // brings it back.
    for (int i = 0; i < 199; ++i) g_MyStage.UpdateGiftNotice();
    EXPECT_EQ(doll.m_bClickable, 0);
    g_MyStage.UpdateGiftNotice();
    EXPECT_EQ(doll.m_bClickable, 1) << "again after 200 steps";
}

}  // namespace
