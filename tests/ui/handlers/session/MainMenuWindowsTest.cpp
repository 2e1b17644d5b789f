// The main menu's window buttons clicked: a second click closes what the first opened, a job
// preview opens nothing, the TraGr maps refuse, the messenger asks the messenger server for
// its lists as it opens, and the shop button asks for a shop only where one may stand.
#include "ui/handlers/session/MainMenuWindows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "../../events/services/ServicesSession.h"
#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "platform/FileSystem.h"
#include "support/GameListFixture.h"
#include "support/SoundFixtures.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/PreviewMode.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

using fixture::Bytes;

// Most refusals depend on the map, which is the pair g_nTheme and g_nStage. Each test starts on
// 5/1, where the windows open, and moves elsewhere when it wants a refusal.
class MainMenuWindows : public fixture::ServicesSession {
protected:
    void SetUp() override {
        ServicesSession::SetUp();
        m_theme = g_nTheme;
        m_stage = g_nStage;
        g_nTheme = 5;
        g_nStage = 1;
    }
    void TearDown() override {
        g_nTheme = m_theme;
        g_nStage = m_stage;
        // The pointer may lead to m_preview, a member of this fixture, so it is cleared before
        // that object goes away.
        g_pPreview = nullptr;
        g_nServiceMode = 0;
        ServicesSession::TearDown();
    }
    static void Press(int button) { OnGUIEvent(EVENT_BUTTON_CLICKED, button, nullptr); }
    // Compares the text, the colour and the life of each line in use, so a different message or
    // the right text in another style does not count.
    static bool HasLine(int textId, int red, int green, int blue, int life) {
        const std::u16string text = GetStringText(textId) ? GetStringText(textId) : u"";
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && text == g_SystemMsg.GetText(i) && g_SystemMsg.m_anRed[i] == red &&
                g_SystemMsg.m_anGreen[i] == green && g_SystemMsg.m_anBlue[i] == blue && g_SystemMsg.m_anLife[i] == life)
                return true;
        return false;
    }

    int m_theme = 0, m_stage = 0;
    // Has no effect until a test points g_pPreview at it.
    PreviewMode m_preview;
    fixture::ScopedTextTables m_texts{{{1010141, "Not here."},
                                       {1010002, "The guild cafe."},
                                       {1065264, "Not on this event map."},
                                       {1040036, "No shop here."}},
                                      {}};
};

struct MenuWindow {
    int button, dialog;
};
// The order matters: the TraGr test takes the first three entries as the character windows, and
// the preview test pairs entries with its windows by index.
constexpr MenuWindow kMenuWindows[] = {{29101, 10000}, {29102, 11000}, {29103, 12000},
                                       {29104, 71300}, {29106, 50201}, {29111, 29201}};

TEST_F(MainMenuWindows, ASecondClickClosesWhatTheFirstOpened) {
    for (const MenuWindow& w : kMenuWindows) {
        CGUIDialog* d = Window(w.dialog, 300, 100, 200, 150);
        d->SetVisible(false);
        Press(w.button);
        EXPECT_TRUE(d->IsVisible()) << w.button;
        // Opening must also give the window the focus, not just show it.
        EXPECT_TRUE(d->m_bFocus) << w.button;
        Press(w.button);
        EXPECT_FALSE(d->IsVisible()) << w.button;
    }
}

TEST_F(MainMenuWindows, DuringAJobPreviewNothingOpens) {
    const struct {
        int theme, stage;
    } previews[] = {{1, 91}, {1, 92}, {1, 96}, {64, 91}};
    // A preview needs both this object and one of the maps listed above. The end of the test takes
    // the object away and keeps the map to show that the map alone does not block.
    g_pPreview = &m_preview;
    Window(100001, 0, 0, 50, 50);
    std::vector<CGUIDialog*> windows;
    for (const MenuWindow& w : kMenuWindows) {
        windows.push_back(Window(w.dialog, 300, 100, 200, 150));
        windows.back()->SetVisible(false);
    }
    // Every button is tried on each of the four maps. The shop button joins in as well, and its
    // silence is checked once after the loop.
    for (const auto& p : previews) {
        g_nTheme = p.theme;
        g_nStage = p.stage;
        for (size_t i = 0; i < windows.size(); ++i) {
            Press(kMenuWindows[i].button);
            EXPECT_FALSE(windows[i]->IsVisible()) << kMenuWindows[i].button << " on " << p.theme << "/" << p.stage;
        }
        Press(29108);
    }
    EXPECT_TRUE(SentIds(205).empty()) << "no shop is asked for during the preview";
    // Without the preview object the same map opens the windows.
    g_pPreview = nullptr;
    // The map is still 64/91 from the last pass. Button 29102 is the second entry of the table,
    // hence windows[1].
    Press(29102);
    EXPECT_TRUE(windows[1]->IsVisible());
}

TEST_F(MainMenuWindows, TheTraGrWaitingHallAloneOpensTheCharacterWindows) {
    g_nTheme = 106;
    // Stage 1 is the waiting hall, where the windows open without a message. On stage 2 the same
    // buttons must leave them closed and show the red line.
    for (const int stage : {1, 2}) {
        g_nStage = stage;
        for (const MenuWindow& w : {kMenuWindows[0], kMenuWindows[1], kMenuWindows[2]}) {
            // The second stage finds the windows made during the first, so one is built only when
            // none with that id exists.
            CGUIDialog* d = FindGameDialog(w.dialog) ? FindGameDialog(w.dialog) : Window(w.dialog, 300, 100, 200, 150);
            d->SetVisible(false);
            g_SystemMsg.m_nCount = 0;
            // The lines are cleared before each press, otherwise a refusal from the button before
            // would be counted for this one.
            for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg.m_abUsed[i] = 0;
            Press(w.button);
            EXPECT_EQ(d->IsVisible(), stage == 1) << w.button << " on stage " << stage;
            EXPECT_EQ(HasLine(1010141, 255, 0, 0, 1600), stage != 1) << w.button << " on stage " << stage;
        }
    }
    CGUIDialog* messenger = Window(71300, 300, 100, 200, 150);
    messenger->SetVisible(false);
    // Back to the stage where the character windows do open, so the refusal that follows belongs
    // to the messenger itself.
    g_nStage = 1;
    Press(29104);
    EXPECT_FALSE(messenger->IsVisible());
    EXPECT_TRUE(HasLine(1065264, 255, 0, 0, 1600)) << "the messenger refuses on every TraGr map";
}

TEST_F(MainMenuWindows, TheGuildCafeButtonShowsItsBox) {
    Press(29105);
    EXPECT_TRUE(Refused(u"The guild cafe."));
}

TEST_F(MainMenuWindows, OpeningTheMessengerResetsItsTableAndAsksForItsLists) {
    ASSERT_TRUE(StartMessenger());
    // Filled with a value the reset does not leave, so the check for 1 below proves that opening
    // wrote the table.
    for (MessengerStatusEntry& e : g_aMessengerStatus) e.nOne = 7;
    CGUIDialog* d = Window(71300, 300, 100, 200, 150);
    d->SetVisible(false);
    Btn(d, 71307);
    for (const int service : {0, 2}) {
        g_nServiceMode = service;
        // Marked before each opening so that message 530 is counted for this opening alone. The
        // messenger lists are counted after the loop and cover both openings.
        Mark();
        Press(29104);
        ASSERT_TRUE(d->IsVisible());
        // One entry far into the table stands for the rest, so a reset that stopped after the
        // first few would be noticed.
        const MessengerStatusEntry& e = g_aMessengerStatus[49];
        EXPECT_EQ(e.nOne, 1);
        EXPECT_EQ(e.nMinusOne, -1);
        EXPECT_EQ(e.abyMarks[0], 255);
        EXPECT_EQ(e.abyMarks[1], 0);
        EXPECT_EQ(e.abyMarks[2], 255);
        EXPECT_EQ(e.byLast, 255);
        // With service mode 2 the button shows and message 530 goes out once. With mode 0 neither
        // happens.
        EXPECT_EQ(d->FindControl(71307)->GetVisible(), service == 2);
        EXPECT_EQ(SentIds(530).size(), service == 2 ? 1u : 0u) << "service " << service;
        Press(29104);
        EXPECT_FALSE(d->IsVisible());
    }
    const auto lists = MessengerSent(3600, 2);
    EXPECT_EQ(lists.size(), 2u) << "the friend list is asked for at each opening";
    const auto mentors = MessengerSent(3923, 2);
    ASSERT_EQ(mentors.size(), 2u);
    // The first two bytes are the message number, low byte first: 0x0F53 is 3923. The bytes 1, 0,
    // 0, 0 follow it.
    EXPECT_EQ(mentors[0], (Bytes{0x53, 0x0F, 1, 0, 0, 0}));
}

// The messenger opens on its friends page: the block-list buttons the window's build left over the
// friends' Remove and Room go, and the page's own buttons and sort tabs are made again, each with
// its picture, where the page puts them.
TEST_F(MainMenuWindows, OpeningTheMessengerMakesTheFriendsPageAgain) {
    ASSERT_TRUE(StartMessenger());
    // The widths run from 61 to 69 and no two are alike. A control's width therefore tells which
    // picture it received, and a swapped or missing picture fails.
    const struct {
        int id, x, y;
        const char16_t* file;
        int w;
    } page[] = {{71310, 90, 346, u"btn_whisper.spr", 61},        {71311, 162, 346, u"btn_msg_fridel.spr", 62},
                {71328, 235, 346, u"btn_msg_fricall_croom.spr", 63}, {71417, 310, 346, u"btn_block_ok.spr", 64},
                {71313, 10, 330, u"btn_exchange_flist.spr", 65},   {71316, 25, 63, u"radio_sort_1a.spr", 66},
                {71317, 110, 63, u"radio_sort_1b.spr", 67},        {71318, 230, 63, u"radio_sort_1c.spr", 68},
                {71319, 356, 63, u"radio_sort_1d.spr", 69}};
    for (const auto& c : page) {
        // The distance from the start of g_GUISprites is the slot's index, which FillGUISprite
        // takes. The pictures have to be there before the window opens, since the controls get
        // their widths from them.
        jSprite* slot = DialogSprite(c.file);
        ASSERT_NE(slot, nullptr) << c.id;
        FillGUISprite(static_cast<int>(slot - g_GUISprites), {{c.w, 20, 0x808080}, {c.w, 20, 0x909090}});
    }
    CGUIDialog* d = Window(71300, 300, 100, 460, 380);
    d->SetVisible(false);
    // As the build leaves them: the block-list page's buttons, temporary, at their build places.
    for (const auto& [id, x] : {std::pair{71418, 164}, {71419, 253}, {71417, 164}, {71311, 162}})
        ASSERT_TRUE(d->AddButton(id, x, 346, nullptr, 0, false));
    // Added as the checked tab, so the later check that 71316 is the chosen one shows that opening
    // sets the choice anew.
    ASSERT_TRUE(d->AddRadioButton(71317, 2, 110, 63, nullptr, 0, false, true));
    Press(29104);
    ASSERT_TRUE(d->IsVisible());
    EXPECT_EQ(d->FindControl(71418), nullptr) << "the block-list page's block button";
    EXPECT_EQ(d->FindControl(71419), nullptr) << "the block-list page's unblock button";
    for (const auto& c : page) {
        int count = 0;
        // Counts over all the control slots, skipping empty ones, because FindControl returns a
        // single control and would hide a second one with the same id.
        for (int i = 0; i < d->GetControlCount(); ++i) count += d->m_Controls[i] && d->m_Controls[i]->m_nID == c.id ? 1 : 0;
        EXPECT_EQ(count, 1) << c.id << " stands once";
        const CGUIControl* made = d->FindControl(c.id);
        ASSERT_NE(made, nullptr) << c.id;
        EXPECT_EQ(made->m_x, c.x) << c.id;
        EXPECT_EQ(made->m_y, c.y) << c.id;
        EXPECT_EQ(made->m_width, c.w) << c.id << " has its picture";
        EXPECT_FALSE(made->m_bKeep) << c.id << " is the page's, made again at each opening";
    }
    EXPECT_TRUE(d->GetRadioButton(71316)->GetChecked());
    EXPECT_FALSE(d->GetRadioButton(71317)->GetChecked());
    // The mentor page's buttons are there, hidden until that page shows them.
    for (const int id : {71579, 71568, 71573, 71576}) {
        // The control must exist before its visibility is read, so a missing button stops the test
        // here.
        ASSERT_NE(d->FindControl(id), nullptr) << id;
        EXPECT_FALSE(d->FindControl(id)->GetVisible()) << id;
    }
}

TEST_F(MainMenuWindows, TheShopIsAskedForOnlyWhereOneMayStand) {
    // On theme 5 the pairs 50/51 and 59/60 test both ends of the allowed range of stages. 64/91
    // sends here although the preview test expects silence on it, because no preview object is
    // set.
    const struct {
        int theme, stage;
        bool sends;
    } places[] = {{5, 51, true},  {5, 59, true},  {5, 60, false},  {5, 50, false},
                  {99, 1, true}, {99, 2, false}, {64, 91, true}, {1, 1, false}};
    for (const auto& p : places) {
        g_nTheme = p.theme;
        g_nStage = p.stage;
        // The box is emptied for each place, so a refusal from an earlier one cannot answer for
        // this one.
        fixture::ResetMessageBox();
        Mark();
        Press(29108);
        const auto sent = SentIds(205);
        // The count must be settled before the first message is looked at, since the list is empty
        // where no shop may stand.
        ASSERT_EQ(sent.size(), p.sends ? 1u : 0u) << p.theme << "/" << p.stage;
        if (p.sends)
            EXPECT_EQ(sent[0].size(), 12u);
        else
            EXPECT_TRUE(Refused(u"No shop here.")) << p.theme << "/" << p.stage;
    }
}

TEST_F(MainMenuWindows, TheMonsterDictionaryPlaysItsOpenAndCloseSounds) {
    fixture::ListSounds sounds;
    // A constant tone is enough, as the test only asks whether a sound was played and not how it
    // sounds.
    const auto wav = fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 64, 8000));
    std::filesystem::create_directories(std::filesystem::current_path() / "sound/ETC");
    // Both files must be in place before the first click, so that opening and closing have
    // something to play.
    for (const char* name : {"sound/ETC/encyclopedia_open.wav", "sound/ETC/encyclopedia_close.wav"})
        ASSERT_TRUE(plat::fs::WriteAll((std::filesystem::current_path() / name).u16string(), wav));
    CGUIDialog* d = Window(50201, 300, 100, 200, 150);
    d->SetVisible(false);
    Press(29106);
    ASSERT_TRUE(d->IsVisible());
    EXPECT_TRUE(sounds.Played(496));
    // The closing sound, 497, must still be silent after opening. Without this check, a handler
    // playing both sounds at once would pass.
    EXPECT_FALSE(sounds.Played(497));
    Press(29106);
    ASSERT_FALSE(d->IsVisible());
    EXPECT_TRUE(sounds.Played(497));
}

}  // namespace
