/*
 * Runs a MyCharSelect scene over sample files and checks where its buttons stand, how its panel
 * fades, which sub-screen follows which, and what the job and creation clicks choose. The fixture
 * puts its own jProject into g_pProject, so the scene and the tests work on the same global
 * project. Tests either call update and click methods directly, or set a closing flag and step the
 * current handler until m_nSubScreen changes. Clicks depend on g_nMouseX and g_nMouseY as well as
 * on the button passed in, so the mouse has to be placed first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SceneFixture.h"
#include "core/MousePosition.h"
#include "protocol/LoginState.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Object.h"
#include "platform/FileSystem.h"
#include "scenes/CharSelectScreenRules.h"
#include "scenes/MyCharSelect.h"
#include "support/MessageBoxProbe.h"
#include "support/SampleCharSelectSprites.h"
#include "support/SampleProject.h"
#include "world/jProject.h"

namespace {

class CharSelectScreenTest : public fixture::SceneFixture {
protected:
    // The order matters: the sample files are written before the file cache is dropped, and
    // g_pProject points at the new project before Init loads the login layout into it.
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(fixture::WriteSampleProjects(m_cwd->Path()));
        ASSERT_TRUE(fixture::WriteCharSelectScreenFiles(m_cwd->Path(), m_cwd->Path()));
        plat::fs::InvalidateCache();
        m_savedProject = g_pProject;
        m_project = std::make_unique<jProject>();
        g_pProject = m_project.get();
        g_nAccountGrade = 0;
        fixture::ResetMessageBox();
        m_scene = std::make_unique<MyCharSelect>();
        m_scene->Init();
        ASSERT_NE(g_pProject->GetMap(), nullptr) << "the login layout loaded";
    }
    // The scene goes first, while g_pProject still points at the project it was built on. The
    // global is then put back before that project is deleted, so it never points at freed memory.
    void TearDown() override {
        m_scene.reset();
        g_pProject = m_savedProject;
        m_project.reset();
        g_nAccountGrade = 0;
        SceneFixture::TearDown();
    }
    jObject_Object* Button(int kind) { return m_scene->FindSceneButton(kind); }
    // Update steps of the current sub-screen until it changes (at most 100).
    int StepsUntilLeft() {
        // The starting screen is remembered because the handler is looked up by m_nSubScreen on
        // each step. The result counts from 1, so a change on the very first step gives 1, and -1
        // means that 100 steps changed nothing.
        const int from = m_scene->m_nSubScreen;
        for (int i = 1; i <= 100; ++i) {
            (m_scene.get()->*m_scene->m_aUpdateHandler[m_scene->m_nSubScreen])(nullptr);
            if (m_scene->m_nSubScreen != from) return i;
        }
        return -1;
    }
    // State 1 marks the channel open, and users against capacity give its load: 10 of 100 is 10 %.
    // A failed ASSERT here leaves only this helper, not the test that called it.
    void OpenChannel(int server, int channel, int users, int capacity) {
        _CHANNEL_INFO* c = m_scene->Channel(server, channel);
        ASSERT_NE(c, nullptr);
        c->byState = 1;
        c->dwUsers = static_cast<uint32_t>(users);
        c->wCapacity = static_cast<uint16_t>(capacity);
    }

    std::unique_ptr<jProject> m_project;
    // The project that was global before the test; it is only put back, never deleted here.
    jProject* m_savedProject = nullptr;
    std::unique_ptr<MyCharSelect> m_scene;
};

TEST_F(CharSelectScreenTest, ButtonsStandAtTheirPlacesWithOnlyTheServerChoiceShown) {
    const int w = kW;
    // Columns are kind, place, whether it shows at the start, and facing. The two kinds with -1,
    // 20033 and 123000, are the left ones of their pairs. 33007 stands seven rows of 31 below
    // 33000, at y 267 + 217 = 484.
    const struct {
        int kind;
        double x, y;
        bool shown;
        int8_t facing;
    } cases[] = {
        {21000, w / 2 + 12, 256, true, 1},   {21001, w / 2 + 12, 326, true, 1},
        {20009, 454, 731, true, 1},          {20012, 602, 731, true, 1},
        {20001, 924, 731, false, 1},         {33000, w / 2 + 7, 267, false, 1},
        {33007, w / 2 + 7, 267 + 31 * 7, false, 1},
        {20015, 451, 731, false, 1},         {20011, 615, 731, false, 1},
        {20013, 924, 680, false, 1},         {20033, 180, 500, false, -1},
        {20034, 890, 500, false, 1},         {81000001, w / 2 - 242, 406, false, 1},
        {81000002, w / 2 + 242, 406, false, 1}, {123000, w / 2 - 115, 200, false, -1},
        {123001, w / 2 + 145, 200, false, 1}, {20014, w / 2, 731, false, 1},
        {20036, w / 2, 731, false, 1},       {20032, w - 10 - 167, 105 + 137, false, 1},
        {9090901, -10 + 826, 105 + 230, false, 1}, {9090902, -10 + 886, 105 + 230, false, 1},
        {1531530, -10 + 826, 105 + 290, false, 1}, {1531531, -10 + 886, 105 + 290, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        jObject_Object* o = Button(c.kind);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetX(), c.x);
        EXPECT_EQ(o->GetY(), c.y);
        EXPECT_EQ(o->m_bActive, c.shown);
        EXPECT_EQ(o->GetDirection(), c.facing);
    }
    EXPECT_EQ(Button(21000)->m_dwColor, 0x00FFFFFFu) << "transparent until the panel fades in";
    // The scene starts on sub-screen 0, and of the six open flags only that one is set.
    EXPECT_EQ(m_scene->m_nSubScreen, 0);
    EXPECT_EQ(m_scene->m_abSubScreenOpen[0], 1);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(m_scene->m_abSubScreenOpen[i], 0) << i;
}

TEST_F(CharSelectScreenTest, PanelFadesInThenColoursItsButtons) {
    // Each step adds 17, so 14 steps reach 238 and the fifteenth reaches 255.
    for (int i = 0; i < 14; ++i) EXPECT_FALSE(m_scene->UpdateServerScreen(nullptr));
    EXPECT_EQ(m_scene->m_fPanelAlpha, 238.0f);
    // The panel's 238 is 0xEE, and it is repeated in all four bytes of the colour, so the buttons
    // fade in step with the panel.
    EXPECT_EQ(Button(20009)->m_dwColor, 0xEEEEEEEEu);
    m_scene->UpdateServerScreen(nullptr);
    EXPECT_EQ(m_scene->m_fPanelAlpha, 255.0f);
    EXPECT_EQ(Button(21001)->m_dwColor, 0xFFFFFFFFu);
}

TEST_F(CharSelectScreenTest, TheMoveArrowsStayUnseenUntilACharacterIsSelected) {
    m_scene->LeaveSubScreen(0);
    m_scene->EnterSubScreen(4);
    // Slot -1 stands for no selected character.
    m_scene->m_nSelectedSlot = -1;
    for (int kind : {20055, 20056}) {
        ASSERT_NE(Button(kind), nullptr) << kind;
        ASSERT_TRUE(Button(kind)->m_bActive) << kind << " shows with the list";
    }
    m_scene->UpdateCharListScreen(nullptr);
    // The arrows are active yet must not be seen, so the check looks at the alpha alone, the top
    // byte of the colour.
    for (int kind : {20055, 20056}) EXPECT_EQ(Button(kind)->m_dwColor >> 24, 0u) << kind;
}

TEST_F(CharSelectScreenTest, ForwardAndBackThroughTheSubScreens) {
    OpenChannel(0, 2, 10, 100);
    // The fade-out is counted from a full panel: 255 / 17 = 15 steps.
    m_scene->m_fPanelAlpha = 255.0f;
    ASSERT_TRUE(m_scene->ConfirmServer());
    EXPECT_EQ(StepsUntilLeft(), 15) << "255 down to 0 by 17";
    EXPECT_EQ(m_scene->m_nSubScreen, 1);
    EXPECT_EQ(m_scene->m_nChannelIndex, 2) << "the first open channel below 90 %";
    EXPECT_TRUE(Button(33000)->m_bActive);
    EXPECT_TRUE(Button(20001)->m_bActive) << "the back button shows with the channels";
    EXPECT_FALSE(Button(21000)->m_bActive);

    // Back to the servers.
    for (int i = 0; i < 15; ++i) m_scene->UpdateChannelScreen(nullptr);
    ASSERT_EQ(m_scene->m_fPanelAlpha, 255.0f);
    m_scene->m_bChannelScreenClosing = true;
    // The closing flag only starts the fade; the go-back flag picks the direction. With it set,
    // screen 1 leads to 0 and the flag is cleared on the way; without it, the same closing leads
    // on to screen 4 further down.
    m_scene->m_abGoBack[1] = 1;
    StepsUntilLeft();
    EXPECT_EQ(m_scene->m_nSubScreen, 0);
    EXPECT_EQ(m_scene->m_abGoBack[1], 0);
    EXPECT_FALSE(Button(20001)->m_bActive);

    // Channel, list, faction, job, creation.
    m_scene->LeaveSubScreen(0);
    m_scene->EnterSubScreen(1);
    m_scene->m_bChannelScreenClosing = true;
    StepsUntilLeft();
    ASSERT_EQ(m_scene->m_nSubScreen, 4);
    m_scene->m_bCharListScreenClosing = true;
    StepsUntilLeft();
    ASSERT_EQ(m_scene->m_nSubScreen, 2);
    EXPECT_TRUE(Button(81000001)->m_bActive);
    // The faction is set by hand in place of a click, and the job screen takes its range and its
    // first shown job from it.
    m_scene->m_bFactionChosen = 1;
    m_scene->m_nFaction = 1;
    m_scene->m_bFactionScreenClosing = true;
    StepsUntilLeft();
    ASSERT_EQ(m_scene->m_nSubScreen, 3);
    EXPECT_EQ(m_scene->m_nJob, 10) << "the second faction shows job 10 first";
    // The start job 10 lies inside the range and is not its first entry, 6.
    EXPECT_EQ(m_scene->m_nJobFirst, 6);
    EXPECT_EQ(m_scene->m_nJobEnd, 11);
    // The pictures slide in by 30 to 170 and 330; the preview runs when both are in and opaque.
    for (int i = 0; i < 11; ++i) m_scene->UpdateJobScreen(nullptr);
    // Eleven steps of 30 make exactly 330. The shorter slide would pass 170 on its sixth step, at
    // 180, so it has to be stopped at its limit.
    EXPECT_EQ(m_scene->m_nJobSlideA, 170);
    EXPECT_EQ(m_scene->m_nJobSlideB, 330);
    EXPECT_EQ(m_scene->m_bJobPreviewRun, 0) << "the panel is not at 255 yet";
    for (int i = 0; i < 4; ++i) m_scene->UpdateJobScreen(nullptr);
    // Four more steps make 15 in all, which brings the panel to 255; the pictures were already in,
    // so the panel was the last condition.
    EXPECT_EQ(m_scene->m_bJobPreviewRun, 1);
    m_scene->m_bJobScreenClosing = true;
    // 330 / 30 = 11 steps, fewer than the 15 a full fade by 17 takes, so the slide decides when
    // the screen is left.
    EXPECT_EQ(StepsUntilLeft(), 11) << "leaving waits for the 330 pixels of the pictures, 30 a step";
    EXPECT_EQ(m_scene->m_nSubScreen, 5);
    EXPECT_TRUE(Button(20036)->m_bActive);
    EXPECT_TRUE(Button(2020201)->m_bActive);
    EXPECT_TRUE(Button(2020203)->m_bActive);
    EXPECT_FALSE(Button(2020204)->m_bActive) << "three hair choices a page";
    EXPECT_TRUE(Button(3030303)->m_bActive);
    EXPECT_FALSE(Button(3030304)->m_bActive);
    EXPECT_EQ(Button(2020201)->GetAction(), 1) << "the first hair pressed";
}

TEST_F(CharSelectScreenTest, AServerWithEveryChannelClosedHoldsPlayersOnly) {
    const struct {
        int grade;
        bool passes;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    // No channel is opened in this test, so only the account grade can let ConfirmServer through.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        g_nAccountGrade = c.grade;
        fixture::ResetMessageBox();
        // A round that passes leaves this flag set, so it is cleared to keep one grade's result
        // out of the next.
        m_scene->m_bServerScreenClosing = false;
        EXPECT_EQ(m_scene->ConfirmServer(), c.passes);
        EXPECT_EQ(m_scene->m_bServerScreenClosing, c.passes);
        EXPECT_EQ(fixture::MessageBoxShows(31102), !c.passes);
    }
}

TEST_F(CharSelectScreenTest, DefaultChannelOfTheShownServer) {
    // Loads of 95 %, 90 % and 0 %: exactly 90 % already counts as too full, so channel 1 is passed
    // over and channel 3 is the default.
    OpenChannel(0, 0, 95, 100);
    OpenChannel(0, 1, 90, 100);
    OpenChannel(0, 3, 0, 100);
    m_scene->ShowChannelButtons(1);
    EXPECT_EQ(m_scene->m_nChannelIndex, 3);
    // State 2 does not count as open. The two channels still open are at 95 % and 90 %, so no
    // default is left.
    m_scene->Channel(0, 3)->byState = 2;
    m_scene->ShowChannelButtons(1);
    EXPECT_EQ(m_scene->m_nChannelIndex, -1) << "none of the eight";
}

TEST_F(CharSelectScreenTest, JobArrowsSetTheCreationChoicesOfTheJob) {
    // The faction is set before the job screen is entered, since entering picks the start job from
    // it: 5 for faction 0, 10 for faction 1.
    m_scene->m_nFaction = 0;
    m_scene->LeaveSubScreen(0);
    m_scene->EnterSubScreen(3);
    ASSERT_EQ(m_scene->m_nJob, 5);
    jObject_Object* next = Button(123001);
    ASSERT_NE(next, nullptr);
    // The mouse on the arrow (the shell keeps its last point).
    g_nMouseX = static_cast<int>(next->GetX());
    g_nMouseY = static_cast<int>(next->GetY());
    m_scene->OnJobClick(next);
    EXPECT_EQ(m_scene->m_nJob, 0) << "next from job 5 wraps to job 0";
    // The job code is not the job index: job 0 has code 3 and job 5 has code 11.
    EXPECT_EQ(m_scene->m_nNewJobCode, 3);
    EXPECT_EQ(m_scene->m_nNewDressItem, 8130011);
    EXPECT_EQ(m_scene->m_nJobDressAlt, 8130012);
    EXPECT_EQ(m_scene->m_nNewWeaponItem, 8050012);
    EXPECT_EQ(m_scene->m_nNewHairItem, 9050321);
    EXPECT_EQ(m_scene->m_nNewEyeItem, 9150941);
    // The mouse still stands on the other arrow, so this click does nothing. Had it counted, the
    // second click below would end on job 4 and not 5.
    m_scene->OnJobClick(Button(123000));
    g_nMouseX = static_cast<int>(Button(123000)->GetX());
    g_nMouseY = static_cast<int>(Button(123000)->GetY());
    m_scene->OnJobClick(Button(123000));
    EXPECT_EQ(m_scene->m_nJob, 5) << "previous from job 0 wraps to job 5";
    EXPECT_EQ(m_scene->m_nNewJobCode, 11);
}

TEST_F(CharSelectScreenTest, SwitchingTheBodyResetsHairAndEyesToItsFirstChoices) {
    jObject_Player* preview = g_pProject->GetPlayer(0);
    ASSERT_NE(preview, nullptr);
    preview->m_bActive = true;
    // Player 0 is prepared as an active figure with server id -1; the body choice must reach it as
    // well as the scene's own fields.
    preview->m_nServerId = -1;
    // The job screen is skipped here, so the job and its two dresses are filled in by hand. The
    // second dress is the one body 2 puts on.
    m_scene->m_nJob = 1;
    m_scene->m_nJobDress = 8110011;
    m_scene->m_nJobDressAlt = 8110012;
    m_scene->LeaveSubScreen(0);
    m_scene->EnterSubScreen(5);
    // Moves the mouse onto the button before passing the click, because the handlers check the
    // point too.
    auto click = [&](int kind) {
        jObject_Object* o = Button(kind);
        ASSERT_NE(o, nullptr);
        g_nMouseX = static_cast<int>(o->GetX());
        g_nMouseY = static_cast<int>(o->GetY());
        m_scene->OnCreateClick(o);
    };
    // A hair other than the first is picked, so the reset to body 2's first hair, 9050322, can be
    // told from a choice that merely stayed.
    click(2020202);
    EXPECT_EQ(m_scene->m_nNewHairItem, 9050323);
    click(9090902);
    EXPECT_EQ(m_scene->m_nNewBody, 2);
    EXPECT_EQ(preview->m_nBody, 2);
    EXPECT_EQ(m_scene->m_nNewHairItem, 9050322);
    EXPECT_EQ(m_scene->m_nNewEyeItem, 9150942);
    EXPECT_EQ(m_scene->m_nNewDressItem, 8110012) << "the job's dress of the second body";
    EXPECT_EQ(m_scene->m_nNewWeaponItem, 8010012);
    EXPECT_EQ(Button(9090902)->GetAction(), 1);
    EXPECT_EQ(Button(9090901)->GetAction(), 0);
    EXPECT_EQ(Button(2020205)->GetAction(), 1);
    EXPECT_EQ(Button(2020202)->GetAction(), 0);
    // Buttons 2020205 to 2020208 belong to the second body. Three show at a time, so the fourth
    // waits for the next page.
    for (int k = 2020201; k <= 2020208; ++k) EXPECT_EQ(Button(k)->m_bActive, k >= 2020205 && k <= 2020207) << k;
    for (int k = 3030301; k <= 3030310; ++k) EXPECT_EQ(Button(k)->m_bActive, k >= 3030306 && k <= 3030308) << k;
    // The eye pages run 0-2: the right arrow stops there.
    for (int i = 0; i < 3; ++i) click(20050);
    EXPECT_EQ(m_scene->m_nEyePage, 2);
    // A page moves on by one picture, not by three: page 0 shows 3030306 to 3030308 and page 2
    // shows 3030308 to 3030310.
    for (int k = 3030306; k <= 3030310; ++k) EXPECT_EQ(Button(k)->m_bActive, k >= 3030308) << k;
    // The button moves with the page: the third eye choice now stands in the first column, at x
    // 816.
    EXPECT_EQ(Button(3030308)->GetX(), -10 + 826);
    for (int i = 0; i < 3; ++i) click(20049);
    EXPECT_EQ(m_scene->m_nEyePage, 0);
    for (int i = 0; i < 3; ++i) click(20048);
    // Four hair choices shown three at a time give pages 0 and 1 only, so the second and third
    // clicks change nothing.
    EXPECT_EQ(m_scene->m_nHairPage, 1);
    click(1531533);
    EXPECT_EQ(m_scene->m_nNewWeaponItem, 8020012);
    EXPECT_EQ(Button(1531533)->GetAction(), 1);
    EXPECT_EQ(Button(1531532)->GetAction(), 0);
}

TEST_F(CharSelectScreenTest, CreateWithEverySlotUsedShowsTheNotice) {
    g_nOpenSlotCount = 0;  // no free place: the count of characters is already at it
    m_scene->LeaveSubScreen(0);
    m_scene->EnterSubScreen(4);
    jObject_Object* create = Button(20015);
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create->m_bActive);
    g_nMouseX = static_cast<int>(create->GetX());
    g_nMouseY = static_cast<int>(create->GetY());
    // The refused click returns false and leaves the closing flag unset, so the list stays open
    // behind the notice.
    EXPECT_FALSE(m_scene->OnCharListClick(create));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_FALSE(m_scene->m_bCharListScreenClosing);
}

}  // namespace
