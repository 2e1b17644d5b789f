/*
 * Tests the login scene from the building of its dialog to the request that reaches a channel
 * peer. Text is put into the two edit boxes, SubmitLogin is called directly or through a key or
 * dialog event, and the peer's recorded requests are then read back. A submit sets a global
 * pending flag that holds back further submits, so tests that need another login reset that state
 * first. Most tests use a local scene, but those that go through OnGUIEvent use the global one and
 * have to undo its set-up themselves.
 */
#include "scenes/MyLogin.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "SceneFixture.h"
#include "core/CSystemReport.h"
#include "core/MiniDumper.h"
#include "scenes/CommandLine.h"
#include "core/FramePacing.h"
#include "core/SceneState.h"
#include "core/QuitFlag.h"
#include "core/TextUtil.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "gui/MessageBox.h"
#include "protocol/CChannelServer.h"
#include "protocol/LoginState.h"
#include "platform/CodePage.h"
#include "support/LoginDigest.h"
#include "support/MessageBoxProbe.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleSceneSprites.h"
#include "support/ScopedCodePage.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/PackText.h"

namespace {

using fixture::Rgb565;

// Shortens access to the scene's controls and to the peer's requests. The control helpers look in
// the scene's dialog, so Init has to run before them.
class MyLoginTest : public fixture::SceneFixture {
protected:
    // The control type asked for matches the cast, so the id must be that of an edit box.
    CGUIIMEEditBox* Box(MyLogin& s, int id) {
        return static_cast<CGUIIMEEditBox*>(s.m_LoginDialog.GetControl(id, GUI_CONTROL_EDITBOX));
    }
    CGUIButton* Button(MyLogin& s, int id) {
        return static_cast<CGUIButton*>(s.m_LoginDialog.GetControl(id, GUI_CONTROL_BUTTON));
    }
    // Sets the text directly, without key events, so no Enter is sent and the caller decides when
    // to submit.
    void Type(MyLogin& s, const char16_t* account, const char16_t* password) {
        Box(s, MyLogin::kAccountBoxId)->SetText(account);
        Box(s, MyLogin::kPasswordBoxId)->SetText(password);
    }
    // Waits until the peer holds n login requests (a little longer when n is what it has).
    size_t WaitLogins(size_t n) {
        // The result is not checked here: a timeout shows as a smaller count in the return value.
        // The pause afterwards lets surplus requests arrive, so a result of n also means that no
        // extra one was seen.
        m_peer->WaitRequests(n, 3000);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return m_peer->RequestsOf('0').size();
    }
};

TEST_F(MyLoginTest, InitBuildsTheDialogOnceAtItsPlaces) {
    MyLogin scene;
    scene.Init();
    ASSERT_TRUE(scene.IsInitialised());
    CGUIDialog& d = scene.m_LoginDialog;
    EXPECT_EQ(d.m_nID, 30000);
    EXPECT_EQ(d.m_x, 360);
    EXPECT_EQ(d.m_y, 622);
    EXPECT_EQ(d.m_width, 362);
    EXPECT_EQ(d.m_height, 200);
    EXPECT_TRUE(d.IsVisible());
    struct BoxCase {
        int id, x, y;
    };
    // Positions are relative to the dialog. The mouse test adds 360 and 622 to reach the same
    // boxes on the screen.
    for (const BoxCase& c : {BoxCase{30004, 85, 31}, BoxCase{30005, 85, 70}}) {
        CGUIIMEEditBox* b = Box(scene, c.id);
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_EQ(b->m_x, c.x) << c.id;
        EXPECT_EQ(b->m_y, c.y) << c.id;
        EXPECT_EQ(b->m_width, 150) << c.id;
        EXPECT_EQ(b->m_height, 20) << c.id;
        EXPECT_EQ(b->m_nByteLimit, 12) << c.id;
        EXPECT_EQ(b->m_nWidthLimit, 108) << c.id;
    }
    struct ButtonCase {
        int id, x, y, sprite;
    };
    for (const ButtonCase& c : {ButtonCase{30001, 83, 98, 252}, ButtonCase{30003, 154, 98, 253}}) {
        CGUIButton* b = Button(scene, c.id);
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_EQ(b->m_x, c.x) << c.id;
        EXPECT_EQ(b->m_y, c.y) << c.id;
        // The button points into the shared sprite table and has no copy of its own, hence the
        // comparison of addresses.
        EXPECT_EQ(b->m_pSprite, &g_GUISprites[c.sprite]) << c.id;
        EXPECT_GT(g_GUISprites[c.sprite].m_nFrameCount, 0) << "slot " << c.sprite << " loaded";
    }
    for (int slot : {261, 186, 421, 260}) EXPECT_GT(g_GUISprites[slot].m_nFrameCount, 0) << slot;
    EXPECT_EQ(g_pControlFocus, Box(scene, 30004)) << "the account box takes the keys";
    EXPECT_EQ(g_MessageBoxDialog.m_nID, 31000);

    // A second Init (the launcher fallback) changes nothing.
    const int controls = d.GetControlCount();
    // A second build would either change the number of controls or lose this text, so the two
    // checks together show that nothing was rebuilt.
    Box(scene, 30004)->SetText(u"kept");
    scene.Init();
    EXPECT_EQ(d.GetControlCount(), controls);
    char16_t text[16] = {};
    Box(scene, 30004)->GetText(text, 16);
    EXPECT_EQ(std::u16string(text), u"kept");
}

TEST_F(MyLoginTest, RenderDrawsThePictureAt1024x768AndNothingWhileBlack) {
    MyLogin scene;
    // The screen is fully clear here, so the 0 from DrawScene comes from the missing Init and not
    // from the fade.
    g_nScreenAlpha = 0;
    EXPECT_EQ(DrawScene(scene), 0) << "nothing before Init";
    scene.Init();
    g_nScreenAlpha = 255;
    EXPECT_EQ(DrawScene(scene), 0);
    EXPECT_EQ(Px(10, 10), 0) << "fully black: the scene draws nothing";

    g_nScreenAlpha = 0;
    EXPECT_EQ(DrawScene(scene), 1);
    // The four points lie close to the left and right edges and in both halves of the picture.
    // Those at x 1021 and y 765 would miss if it covered less than 1024 by 768.
    EXPECT_EQ(Px(2, 2), Rgb565(fixture::kLoginTopRgb));
    EXPECT_EQ(Px(1021, 300), Rgb565(fixture::kLoginTopRgb));
    EXPECT_EQ(Px(2, 765), Rgb565(fixture::kLoginBottomRgb));
    EXPECT_EQ(Px(1021, 500), Rgb565(fixture::kLoginBottomRgb));
    // The start button's normal look at the dialog's place plus (83, 98).
    EXPECT_EQ(Px(360 + 83 + 5, 622 + 98 + 5), Rgb565(fixture::ButtonColour(252)));
    EXPECT_EQ(Px(360 + 154 + 5, 622 + 98 + 5), Rgb565(fixture::ButtonColour(253)));
}

TEST_F(MyLoginTest, FadeInAndOutStepByTwentyThenHandOver) {
    MyLogin scene;
    g_nScreenAlpha = 255;
    SwitchScene(kSceneLogin, kPhaseFadeIn);
    int steps = 0;
    while (g_nScenePhase.load() == kPhaseFadeIn && steps < 100) {
        scene.FadeIn();
        ++steps;
        if (steps == 1) { EXPECT_EQ(g_nScreenAlpha, 235); }
    }
    EXPECT_EQ(steps, 13);  // 255 - 12 * 20 = 15, then 0
    EXPECT_EQ(g_nScreenAlpha, 0);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseRun);

    // Direct login returns to the intro and asks for the server list once; the ordinary way goes
    // to the server list scene without a request from here.
    const struct {
        uint8_t direct;
        int scene;
        size_t listRequests;
    } cases[] = {{1, kSceneIntro, 1}, {0, kSceneServerSelect, 0}};
    for (const auto& c : cases) {
        // A new peer for each case starts the request count at zero.
        UseChannelPeer();
        ASSERT_EQ(g_ChannelServer.Connect(g_szChannelServerIp.c_str(), g_szChannelServerPort.c_str()), 1);
        g_bDirectLogin = c.direct;
        g_nScreenAlpha = 0;
        SwitchScene(kSceneLogin, kPhaseFadeOut);
        steps = 0;
        while (g_nScene.load() == kSceneLogin && steps < 100) {
            scene.FadeOut();
            ++steps;
            if (steps == 1) { EXPECT_EQ(g_nScreenAlpha, 20); }
        }
        EXPECT_EQ(steps, 14) << "13 steps of 20 reach 260, the next one leaves";
        // The sum of 260 is cut back to 255 before the next scene takes the alpha over.
        EXPECT_EQ(g_nScreenAlpha, 255);
        EXPECT_EQ(g_nScene.load(), c.scene);
        EXPECT_EQ(g_nScenePhase.load(), kPhaseChange);
        m_peer->WaitRequests(c.listRequests, 2000);
        // Gives an unwanted request time to arrive, which matters most in the case that expects
        // none.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(m_peer->RequestsOf('2').size(), c.listRequests) << int(c.direct);
        g_ChannelServer = CChannelServer();
    }
}

TEST_F(MyLoginTest, SubmitSendsTheScrambledLoginAndKeepsItsKey) {
    // The account is sent as bytes in the active code page. Fixing it at 949 gives the Korean
    // syllable a known encoding that the expected text can repeat.
    fixture::ScopedCodePage cp(949);
    UseChannelPeer();
    MyLogin scene;
    scene.Init();
    // Only a-z change case; the Korean syllable and the digit stay.
    Type(scene, u"al\uAC00ce9", u"secret");
    // Any value but zero will do, so that the reset made by the submit can be seen.
    g_fFrameAccum = 0.7f;
    scene.SubmitLogin();
    ASSERT_EQ(WaitLogins(1), 1u);
    const fixture::LoginFields f = LoginRequests().at(0);
    EXPECT_EQ(f.account, plat::text::ToMbString(949, u"AL\uAC00CE9"));
    // The login number has four digits and does double duty: it is sent as valueA, and it is the
    // key that the password is packed with.
    EXPECT_GE(f.valueA, 1000);
    EXPECT_LE(f.valueA, 9999);
    EXPECT_EQ(f.valueA, g_nLoginNumber);
    EXPECT_EQ(f.serviceCode, 0);
    EXPECT_EQ(f.clientVersion, 202508137u);
    EXPECT_EQ(f.ticket.size(), 32u);
    // The server takes the scrambled password out of the ticket and unpacks it with the key.
    const std::string packed = support::RecoverLoginText(f.valueA, f.ticket.c_str(), f.valueC);
    EXPECT_EQ(packed.size(), 14u) << "6 bytes: two groups";
    const int32_t* words = UnpackText(packed.c_str(), f.valueA);
    // The unpacked words are read as plain bytes. The password fills six of the eight bytes in two
    // groups, so the comparison also needs a zero right after it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(words)), "secret");
    // What the character-select login repeats.
    EXPECT_EQ(g_nLastLoginKey, f.valueA);
    EXPECT_EQ(g_nLastLoginMask, f.valueC);
    EXPECT_EQ(g_strLastLoginDigest, f.ticket);
    // Pacing restarts with one FRAME; the password box is empty, the buttons look pressed.
    EXPECT_EQ(g_fFrameAccum, 0.0f);
    EXPECT_FLOAT_EQ(g_fFramePeriod, PacingFramePeriod(FrameOption()));
    // Starts with a value other than zero, so the 0 found below must have been written by GetText.
    char16_t left[8] = {1};
    Box(scene, 30005)->GetText(left, 8);
    EXPECT_EQ(left[0], 0);
    EXPECT_TRUE(Button(scene, 30001)->m_bPressed);
    EXPECT_TRUE(Button(scene, 30003)->m_bPressed);
    // This flag stays set after the request goes out and is what stops a second submit.
    EXPECT_EQ(g_bLoginPending.load(), 1);
    EXPECT_TRUE(scene.m_bWait);
}

TEST_F(MyLoginTest, TheAccountThatLogsInNamesTheCrashAndSystemReports) {
    UseChannelPeer();
    MyLogin scene;
    scene.Init();
    Type(scene, u"alice", u"secret");
    scene.SubmitLogin();
    ASSERT_EQ(WaitLogins(1), 1u);
    CrashInfo info;
    info.signal = SIGSEGV;
    ASSERT_EQ(g_MiniDumper.WriteDump(&info), 1);
    const std::string dump = MiniDumper::LastReportName();
    // Compares just the end of the name, since what comes before the account is not fixed here.
    // The account typed as alice appears in its upper-case form.
    EXPECT_EQ(dump.substr(dump.size() - std::string("_ALICE.dmp").size()), "_ALICE.dmp") << dump;
    CSystemReport report;
    report.WriteReport();
    EXPECT_NE(report.FileName().find(u"ALICE"), std::u16string::npos);
    // The report names are static and would otherwise carry ALICE into later tests.
    MiniDumper::PrepareNames(u"");
    CSystemReport::SetAccount(u"");
}

TEST_F(MyLoginTest, ScrambledPasswordTakesSevenCharactersPerStartedFourBytes) {
    // The packed length is 7 for each started group of 4 characters: 5 characters start two groups
    // and give 14, while 9 and 12 both start three and give 21. The ticket keeps its 32 characters
    // whatever the password length.
    const struct {
        const char16_t* password;
        size_t packedChars;
    } cases[] = {{u"a", 7}, {u"abcd", 7}, {u"abcde", 14}, {u"abcdefgh", 14}, {u"abcdefghi", 21}, {u"abcdefghijkl", 21}};
    for (const auto& c : cases) {
        // The pending flag of the round before would hold this round's submit back, so login
        // state, connection and peer all start anew.
        ResetLoginState();
        g_ChannelServer = CChannelServer();
        UseChannelPeer();
        MyLogin scene;
        scene.Init();
        Type(scene, u"acc", c.password);
        scene.SubmitLogin();
        ASSERT_EQ(WaitLogins(1), 1u);
        const fixture::LoginFields f = LoginRequests().at(0);
        const std::string packed = support::RecoverLoginText(f.valueA, f.ticket.c_str(), f.valueC);
        EXPECT_EQ(packed.size(), c.packedChars);
        EXPECT_EQ(f.ticket.size(), 32u);
    }
}

TEST_F(MyLoginTest, EnterTwiceSendsOneRequest) {
    UseChannelPeer();
    MyLogin scene;
    scene.Init();
    Type(scene, u"acc", u"pw");
    // Key code 13 is Enter. Of the two key presses and the direct submit after them, the first
    // sets the pending flag and the others find it set.
    scene.OnKeyDown(m_wnd, 256, 13, 0);
    scene.OnKeyDown(m_wnd, 256, 13, 0);
    scene.SubmitLogin();
    EXPECT_EQ(WaitLogins(1), 1u);
    // Another key does nothing.
    g_bLoginPending = 0;
    // With the pending flag cleared above, nothing but the choice of key can keep the count at
    // one.
    scene.OnKeyDown(m_wnd, 256, 'A', 0);
    EXPECT_EQ(WaitLogins(1), 1u);
}

TEST_F(MyLoginTest, AnEmptyFieldShowsTheNoticeAndSendsNothing) {
    const struct {
        const char16_t* account;
        const char16_t* password;
    } cases[] = {{u"", u"pw"}, {u"acc", u""}, {u"", u""}};
    for (const auto& c : cases) {
        fixture::ResetMessageBox();
        // A reachable server is set up on purpose: that no client connects is then due to the
        // empty field.
        UseChannelPeer();
        MyLogin scene;
        scene.Init();
        Type(scene, c.account, c.password);
        // Pressed beforehand, so the checks below show that a refused submit releases both
        // buttons.
        scene.SetButtonsPressed(true);
        scene.SubmitLogin();
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        EXPECT_FALSE(Button(scene, 30001)->m_bPressed);
        EXPECT_FALSE(Button(scene, 30003)->m_bPressed);
        EXPECT_EQ(g_bLoginPending.load(), 0);
        EXPECT_FALSE(g_ChannelServer.IsConnected());
        EXPECT_EQ(m_peer->ClientCount(), 0);
        EXPECT_EQ(g_szLaunchKey[0], 0) << "the copy of the password is not kept";
    }
}

TEST_F(MyLoginTest, AnUnreachableServerQuits) {
    g_szChannelServerIp = "127.0.0.1";
    // A port that nothing listens on makes the connection fail, and the submit has to take back
    // its pending flag, its pressed buttons and its copy of the password.
    g_szChannelServerPort = ClosedPort();
    MyLogin scene;
    scene.Init();
    Type(scene, u"acc", u"pw");
    SwitchScene(kSceneLogin, kPhaseRun);
    scene.SubmitLogin();
    EXPECT_EQ(g_nScenePhase.load(), kPhaseQuit);
    EXPECT_EQ(g_bLoginPending.load(), 0);
    EXPECT_FALSE(Button(scene, 30001)->m_bPressed);
    EXPECT_EQ(g_szLaunchKey[0], 0);
    // 65535 lies outside the range of 1000 to 9999 that login numbers are drawn from, so it stands
    // for no login made.
    EXPECT_EQ(g_nLastLoginKey, 65535) << "no request was made";
}

TEST_F(MyLoginTest, MouseGoesToTheDialogAndToTheBoxOverIt) {
    MyLogin scene;
    scene.Init();
    // Parks the pointer in the corner, away from the dialog at (360, 622), so the press below
    // starts from a known state.
    MouseMove(0, 0);
    Pump();
    // A press on the password box focuses it.
    const int px = 360 + 85 + 10, py = 622 + 70 + 10;
    // The packed argument holds y in its high 16 bits and x in its low 16 bits, here 702 and 455.
    // The same point is passed once more as separate numbers.
    scene.OnMouseMove(m_wnd, 512, 0, (py << 16) | px, px, py);
    scene.OnLButtonDown(m_wnd, 513, 1, (py << 16) | px, px, py);
    scene.OnLButtonUp(m_wnd, 514, 0, (py << 16) | px, px, py);
    EXPECT_EQ(g_pControlFocus, Box(scene, 30005));

    // With the message box up, the release goes to it: its button closes it.
    fixture::ResetMessageBox();
    ShowMessageBox(u"notice", 31102, true, 0, 0, 0, -1);
    ASSERT_TRUE(g_MessageBoxDialog.IsVisible());
    // The button ids are read from the box that is up, so the test does not depend on which button
    // set it chose.
    const std::vector<int> buttons = fixture::MessageBoxButtons();
    ASSERT_FALSE(buttons.empty());
    CGUIControl* ok = g_MessageBoxDialog.GetControl(buttons[0], GUI_CONTROL_BUTTON);
    ASSERT_NE(ok, nullptr);
    // A control's place is relative to its dialog, so both origins are added, and 3 pixels more
    // land inside the button.
    const int bx = g_MessageBoxDialog.m_x + ok->m_x + 3, by = g_MessageBoxDialog.m_y + ok->m_y + 3;
    const intptr_t lp = (static_cast<intptr_t>(by) << 16) | bx;
    scene.OnMouseMove(m_wnd, 512, 0, lp, bx, by);
    scene.OnLButtonDown(m_wnd, 513, 1, lp, bx, by);
    scene.OnLButtonUp(m_wnd, 514, 0, lp, bx, by);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(MyLoginTest, DialogEventsSubmitOrEnd) {
    UseChannelPeer();
    // OnGUIEvent is given no scene and reaches the global one, so a local MyLogin would not see
    // these events.
    g_MyLogin.Init();
    Type(g_MyLogin, u"acc", u"pw");
    // Enter in either box asks the scene's key handler.
    OnGUIEvent(EVENT_EDITBOX_STRING, 30005, Box(g_MyLogin, 30005));
    EXPECT_EQ(WaitLogins(1), 1u);
    // The start button while a request is out sends nothing more.
    OnGUIEvent(EVENT_BUTTON_CLICKED, 30001, Button(g_MyLogin, 30001));
    EXPECT_EQ(WaitLogins(1), 1u);
    // Cleared first, so that the quit request found below can come from the second button alone.
    g_bGameExit = false;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 30003, Button(g_MyLogin, 30003));
    EXPECT_TRUE(IsQuitRequested());
    g_bGameExit = false;
    // The global scene stays alive after the test, so its controls, its flag and its pictures are
    // undone by hand.
    g_MyLogin.m_LoginDialog.RemoveAllControls();
    g_MyLogin.m_bInitialised = 0;
    g_MyLogin.ReleaseResources();
}

TEST_F(MyLoginTest, EnterInTheOneTimeCodeBoxActsAsEnterInTheLoginBoxes) {
    UseChannelPeer();
    g_MyLogin.Init();
    Type(g_MyLogin, u"acc", u"pw");
    // The control is null here, so the handling of this id has to manage without it.
    OnGUIEvent(EVENT_EDITBOX_STRING, 71686, nullptr);
    EXPECT_EQ(WaitLogins(1), 1u);
    g_MyLogin.m_LoginDialog.RemoveAllControls();
    g_MyLogin.m_bInitialised = 0;
    g_MyLogin.ReleaseResources();
}

}  // namespace
