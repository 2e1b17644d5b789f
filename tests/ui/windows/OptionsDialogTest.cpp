// The options dialog clicked through the harness: game options at the loopback field server,
// the messenger flag at the loopback messenger server, the sound switches on a sound player
// over SDL2's dummy driver, the resolution against a headless desktop, and the snapshot that
// Cancel and the close button put back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"
#include "stage/DesktopFit.h"
#include "support/GuiGameSetUp.h"
#include "ui/windows/WindowsSession.h"

namespace {

using fixture::Bytes;

// A box's place in this list fixes its grid cell in BuildOptions, sixteen to a row. 17049 has
// index 19, so it lands at x 10 + 40 * 3 = 130, y 40 + 40 * 1 = 80.
constexpr int kOptionChecks[] = {17021, 17020, 17001, 17002, 17004, 17005, 17003, 17030, 17019, 17017, 17053,
                           11028, 11029, 11030, 11031, 11032, 11033, 11034, 17048, 17049, 17050, 11071};

class OptionsDialog : public fixture::WindowsSession {
protected:
    // SDL reads SDL_AUDIODRIVER when its audio starts, so the variable is set before the sound
    // player's Init.
    void SetUp() override {
        WindowsSession::SetUp();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        plat::audio::SetBackend(plat::audio::Backend::Sdl);
        m_sound = std::make_unique<CMSound>();
        ASSERT_EQ(m_sound->Init(), 1);
        // The global is a plain pointer to the player that m_sound owns. The switch tests click
        // handlers that reach for sound, so it is set before any dialog is used.
        g_pMSound = m_sound.get();
        g_bSoundOn = 1;
        g_bSoundActive = false;
        BuildMenu();
        BuildOptions();
    }
    void TearDown() override {
        // The global is cleared before the player is destroyed, so nothing can reach a dead object
        // through it. The backend and the two sound flags outlive the test and are put back for
        // the next one.
        g_pMSound = nullptr;
        m_sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        g_bSoundOn = 1;
        g_bSoundActive = false;
        WindowsSession::TearDown();
    }
    void BuildMenu() {
        CGUIDialog& menu = UseGlobal(g_GameMenuDialog, 17000, 20, 20, 120, 80);
        AddButton(menu, 17025, 10, 10);
    }
    // Every control the tests click, checked as at start-up except the second page's boxes.
    void BuildOptions() {
        CGUIDialog& d = UseGlobal(g_OptionDialog, 17026, 100, 60, 800, 560);
        d.SetVisible(false);
        AddButton(d, 1, 770, 4);
        int i = 0;
        for (int id : kOptionChecks) {
            // These eleven ids start unchecked, so a first click on one of them ticks it, while a
            // first click on another box clears it.
            const bool secondPage = (id >= 11028 && id <= 11034) || id == 11071 || (id >= 17048 && id <= 17050);
            AddCheck(d, id, 10 + 40 * (i % 16), 40 + 40 * (i / 16), !secondPage);
            ++i;
        }
        // The sliders stand at y 200, 240 and 280, below the two rows of boxes and left of the
        // radios. Open shows the pages together, so controls of different pages must not overlap.
        for (int k = 0; k < 3; ++k) {
            const int id = k == 0 ? 17033 : (k == 1 ? 17018 : 17016);
            ASSERT_TRUE(d.AddSlider(id, 20, 200 + 40 * k, 200, 16, 0, 100, 100, true));
        }
        // The three radio groups 13, 20 and 1 are the resolutions, the capture presets and the
        // page tabs. The first radio of each group starts checked.
        for (int k = 0; k < 5; ++k) AddRadio(d, 17055 + k, 13, 300 + 40 * k, 200, k == 0);
        for (int k = 0; k < 6; ++k) AddRadio(d, 17040 + k, 20, 300 + 40 * k, 260, k == 0);
        for (int k = 0; k < 3; ++k) AddRadio(d, 17027 + k, 1, 300 + 40 * k, 10, k == 0);
        AddButton(d, 17035, 300, 500);
        AddButton(d, 17036, 360, 500);
        d.UpdateRects();
    }
    // Goes through the menu's button instead of showing the dialog directly, because that click is
    // what takes the snapshot Cancel and the close button restore. The controls are shown after
    // the click, since opening hides the other pages again.
    void Open() {
        g_GameMenuDialog.SetVisible(true);
        ClickId(g_GameMenuDialog, 17025);
        ASSERT_TRUE(g_OptionDialog.IsVisible());
        // Every page is shown, so that each control can be clicked.
        for (int i = 0; i < g_OptionDialog.GetControlCount(); ++i) g_OptionDialog.GetControlAt(i)->SetVisible(true);
    }
    void Click(int id) { ClickId(g_OptionDialog, id); }
    bool Checked(int id) { return g_OptionDialog.GetCheckBox(id)->m_bChecked; }
    // Builds the 16 byte packet the tests expect: a header, the option number at byte 12 and its
    // value at byte 14. Requests 218 and 417 share this layout.
    static Bytes Option(uint16_t id, int option, int value) {
        Bytes b = Header(id, 16, 0);
        b.resize(16, 0);
        Put16(b, 12, option);
        Put16(b, 14, value);
        return b;
    }
    std::unique_ptr<CMSound> m_sound;
};

TEST_F(OptionsDialog, OpeningHidesTheMenuShowsTheFirstPageAndTakesTheSnapshot) {
    g_GameMenuDialog.SetVisible(true);
    // The state is moved off its start values first: the second tab checked, a slider at 40, one
    // second-page box ticked. The later checks can then tell a real reset and a real snapshot from
    // defaults.
    g_OptionDialog.GetRadioButton(17028)->SetCheckedInternal(true, true, false);
    g_OptionDialog.GetSlider(17016)->SetValue(40);
    g_OptionDialog.GetCheckBox(11028)->SetChecked(true);
    // Clicks the button itself instead of calling Open, which would show the controls of the other
    // pages and spoil the visibility checks.
    ClickId(g_GameMenuDialog, 17025);
    EXPECT_FALSE(g_GameMenuDialog.IsVisible());
    EXPECT_TRUE(g_OptionDialog.IsVisible());
    EXPECT_TRUE(g_OptionDialog.GetRadioButton(17027)->m_bChecked);
    EXPECT_FALSE(g_OptionDialog.GetRadioButton(17028)->m_bChecked);
    // Page 1 only: its boxes, not the resolution radios or the capture presets.
    EXPECT_TRUE(g_OptionDialog.FindControl(17021)->GetVisible());
    EXPECT_FALSE(g_OptionDialog.FindControl(17055)->GetVisible());
    EXPECT_FALSE(g_OptionDialog.FindControl(17040)->GetVisible());
    EXPECT_TRUE(g_OptionDialog.FindControl(17036)->GetVisible());
    // The order: ten boxes, the three sliders, then 11028 as the 14th value.
    EXPECT_EQ(g_OptionSnapshot[0], 1);
    // Ten boxes fill 0 to 9 and the sliders 10 to 12, so the 40 of 17016 is at 12. The eleven
    // second-page boxes fill 13 to 23, which leaves 24 for 17053 and -1 from 25 on.
    EXPECT_EQ(g_OptionSnapshot[12], 40);
    EXPECT_EQ(g_OptionSnapshot[13], 1);
    EXPECT_EQ(g_OptionSnapshot[14], 0);
    EXPECT_EQ(g_OptionSnapshot[24], 1) << "17053";
    for (int i = 25; i < kOptionSnapshotValues; ++i) EXPECT_EQ(g_OptionSnapshot[i], -1) << i;
}

TEST_F(OptionsDialog, GameOptionsSendTheirNumberAndTheFlagOfTheBox) {
    StartField();
    Open();
    const struct {
        int id, option, line;
    } rows[] = {{17021, 6, 1}, {17020, 5, 2}, {17002, 1, 4}, {17003, 2, 5}, {17004, 3, 6}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        Mark();
        Click(r.id);  // checked at start: now unchecked
        EXPECT_EQ(g_OptionData[r.line], 0);
        Click(r.id);
        EXPECT_EQ(g_OptionData[r.line], 1);
        // The packet's flag is the reverse of the box. Clearing 17021 sends value 1 and stores 0,
        // ticking it again sends 0 and stores 1. Mark at the top of the loop keeps the earlier
        // rows' packets out of this comparison.
        EXPECT_EQ(SentOf(218, 2), (std::vector<Bytes>{Option(218, r.option, 1), Option(218, r.option, 0)}));
    }
}

// Unlike request 218, request 417 carries the box's state as it is: both boxes start clear, and
// ticking them sends 1.
TEST_F(OptionsDialog, TheSwitchesSendRequest417AndTheirFlag) {
    StartField();
    Open();
    Click(17049);
    Click(17050);
    EXPECT_EQ(SentOf(417, 2), (std::vector<Bytes>{Option(417, 7, 1), Option(417, 8, 1)}));
    EXPECT_EQ(g_bOptionFlag27, 1);
    EXPECT_EQ(g_bOptionFlag28, 1);
}

TEST_F(OptionsDialog, TheMessengerOptionGoesToTheMessengerServer) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    // The connection's start sends the option once of itself and shows it in the box: no
    // option was read, so the box is unticked.
    const size_t before = MessengerSent(3608, 1).size();
    ASSERT_NE(g_OptionDialog.GetCheckBox(17005), nullptr);
    EXPECT_FALSE(g_OptionDialog.GetCheckBox(17005)->GetChecked());
    Open();
    Click(17005);  // ticked: the first flag 0
    const auto sent = MessengerSent(3608, before + 1);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back(), (Bytes{0x18, 0x0E, 0, 0}));
    EXPECT_EQ(g_OptionData[7], 1);
    Click(17005);  // unticked again: the first flag 1
    EXPECT_EQ(MessengerSent(3608, before + 2).back(), (Bytes{0x18, 0x0E, 1, 0}));
    EXPECT_EQ(g_OptionData[7], 0);
}

TEST_F(OptionsDialog, EffectSoundSwitchesTheSoundAndItsSlider) {
    Open();
    Click(17019);
    EXPECT_EQ(g_bSoundOn, 0);
    EXPECT_FALSE(g_OptionDialog.GetSlider(17018)->m_bActive);
    EXPECT_EQ(g_OptionData[9], 1);
    Click(17019);
    EXPECT_EQ(g_bSoundOn, 1);
    EXPECT_TRUE(g_OptionDialog.GetSlider(17018)->m_bActive);
    EXPECT_EQ(g_OptionData[9], 0);
}

TEST_F(OptionsDialog, AllSoundTurnsThreeSlidersAndThreeLines) {
    Open();
    Click(17030);
    EXPECT_EQ(g_bSoundOn, 0);
    for (int id : {17033, 17018, 17016}) EXPECT_FALSE(g_OptionDialog.GetSlider(id)->m_bActive) << id;
    for (int line : {9, 12, 15}) EXPECT_EQ(g_OptionData[line], 1) << line;
}

TEST_F(OptionsDialog, BackgroundMuteWhileFocusedOnlyKeepsItsLine) {
    Open();
    // SetUp leaves this flag false, which stands for a window without focus. With it true, ticking
    // the box stores the setting but leaves the sound on; once it is false, the same tick mutes at
    // once and clearing the box brings the sound back.
    g_bSoundActive = true;
    Click(17053);  // checked at start: now off
    Click(17053);
    EXPECT_EQ(g_bBackgroundMute, 1);
    EXPECT_EQ(g_bSoundOn, 1) << "the focus handling mutes later";
    g_bSoundActive = false;
    Click(17053);
    EXPECT_EQ(g_bBackgroundMute, 0);
    Click(17053);
    EXPECT_EQ(g_bBackgroundMute, 1);
    EXPECT_EQ(g_bSoundOn, 0);
    Click(17053);
    EXPECT_EQ(g_bSoundOn, 1);
}

TEST_F(OptionsDialog, CancelPutsTheSnapshotBackAndTurnsEffectSoundOn) {
    StartField();
    Open();
    Click(17019);
    ASSERT_EQ(g_bSoundOn, 0);
    Click(17036);
    EXPECT_FALSE(g_OptionDialog.IsVisible());
    EXPECT_TRUE(Checked(17019));
    EXPECT_TRUE(g_OptionDialog.GetSlider(17018)->m_bActive);
    EXPECT_EQ(g_bSoundOn, 1);
    EXPECT_EQ(g_OptionData[9], 0);
}

TEST_F(OptionsDialog, TheCloseButtonRestoresAndSendsTheRestoredStatesAgain) {
    StartField();
    Open();
    Click(17002);
    ASSERT_FALSE(Checked(17002));
    Click(1);
    EXPECT_FALSE(g_OptionDialog.IsVisible());
    EXPECT_TRUE(Checked(17002));
    // The change, then the five game options, the two switches and the inventory's eight boxes.
    const std::vector<Bytes> all = Sent(16);
    std::vector<Bytes> options, switches;
    for (const Bytes& b : all) {
        // The id stands in bytes 2 and 3, low byte first. Whatever is not 218 goes to the
        // switches, so an unexpected packet would upset the count of ten.
        const int id = b[2] | b[3] << 8;
        (id == 218 ? options : switches).push_back(b);
    }
    ASSERT_EQ(options.size(), 6u);
    EXPECT_EQ(options[0], Option(218, 1, 1));
    // Index 0 is the click itself. The restored options follow as 17021, 17020 and 17002, which
    // puts 17002 at index 3, now with value 0 because the box is ticked again.
    EXPECT_EQ(options[3], Option(218, 1, 0)) << "17002 checked again, in the snapshot's order";
    ASSERT_EQ(switches.size(), 10u);
    EXPECT_EQ(switches[0], Option(417, 7, 0));
    EXPECT_EQ(switches[9], Option(417, 9, 0)) << "11071 last";
}

TEST_F(OptionsDialog, AResolutionTheDesktopCannotHoldIsRefused) {
    Open();
    plat::win::headless::SetDesktopSize(1600, 900);
    g_nResolution = 1;
    // The radio is brought in line with g_nResolution by hand: 17055 + 1 is 17056. The click on
    // 17059 asks for index 4, 1920 by 1080, which a 1600 by 900 desktop cannot hold, so number,
    // stored line and radio must all stay at 1.
    g_OptionDialog.GetRadioButton(17056)->SetCheckedInternal(true, true, false);
    Click(17059);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(g_nResolution, 1);
    EXPECT_EQ(g_OptionData[11], 1);
    EXPECT_TRUE(g_OptionDialog.GetRadioButton(17056)->m_bChecked);
    EXPECT_FALSE(g_OptionDialog.GetRadioButton(17059)->m_bChecked);

    // Without this reset the first refusal would still count as shown when the accepted resolution
    // is checked.
    fixture::ResetMessageBox();
    // The minimap spans x 900 to 1024 and is 130 high, so the helper, 180 wide, is expected at x
    // 844, y 130.
    CGUIDialog* minimap = MakeDialog(28000, 900, 0, 124, 130);
    CGUIDialog* helper = MakeDialog(16053, 0, 0, 180, 200);
    CGUIDialog* folded = MakeDialog(16060, 5, 5, 60, 20);
    folded->SetVisible(false);
    Click(17055);
    EXPECT_FALSE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(g_nResolution, 0);
    EXPECT_EQ(g_nPrevResolutionIndex, 1);
    EXPECT_EQ(g_OptionData[11], 0);
    // Centred 50 pixels above the middle of the new screen.
    EXPECT_EQ(g_OptionDialog.m_x, 1024 / 2 - 800 / 2);
    EXPECT_EQ(g_OptionDialog.m_y, 768 / 2 - 560 / 2 - 50);
    // The shown quest helper along the right edge under the minimap; the hidden form stays.
    EXPECT_EQ(helper->m_x, 1024 - 180);
    EXPECT_EQ(helper->m_y, minimap->m_height);
    EXPECT_EQ(folded->m_x, 5);
}

TEST(DesktopFit, AResolutionFitsADesktopAtLeastItsSize) {
    const struct {
        int w, h, index;
        bool fits;
    } cases[] = {{1920, 1080, 4, true},  {1919, 1080, 4, false}, {1920, 1079, 4, false}, {1280, 720, 1, true},
                 {1279, 768, 1, false},  {1366, 768, 2, true},   {0, 0, 4, true},         {1920, 1080, 5, false},
                 {1920, 1080, -1, false}};
    for (const auto& c : cases) {
        plat::win::headless::SetDesktopSize(c.w, c.h);
        EXPECT_EQ(FitsDesktop(c.index), c.fits) << c.w << "x" << c.h << " index " << c.index;
    }
    // The last row already leaves this size; setting it here keeps that true if the rows are
    // reordered.
    plat::win::headless::SetDesktopSize(1920, 1080);
}

TEST_F(OptionsDialog, TheCapturePresetsAreOnlyStored) {
    Open();
    const int presets[6] = {2, 7, 15, 16, 12, 13};
    // Runs downwards because 17040 starts checked: this way each click lands on a radio that is
    // not yet chosen. The stored number comes from the table, not from the position, so 17042
    // gives 15.
    for (int k = 5; k >= 0; --k) {
        Click(17040 + k);
        EXPECT_EQ(g_nCapturePreset, presets[k]) << 17040 + k;
    }
}

TEST_F(OptionsDialog, ThePageTabsShowTheirPage) {
    Open();
    // Open has shown the controls of all pages, so the ones found hidden below were hidden by the
    // tab's click.
    Click(17029);
    EXPECT_TRUE(g_OptionDialog.FindControl(17040)->GetVisible());
    EXPECT_TRUE(g_OptionDialog.FindControl(17041)->GetVisible());
    EXPECT_FALSE(g_OptionDialog.FindControl(17042)->GetVisible()) << "the other presets stay hidden";
    EXPECT_FALSE(g_OptionDialog.FindControl(17021)->GetVisible());
    Click(17028);
    EXPECT_TRUE(g_OptionDialog.FindControl(17057)->GetVisible());
    EXPECT_TRUE(g_OptionDialog.FindControl(11028)->GetVisible());
    EXPECT_FALSE(g_OptionDialog.FindControl(17040)->GetVisible());
}

}  // namespace
