// The pet and toy bars and the chat bar clicked: the windows they open under the status bars,
// the pet's call with its lock, the chat show filter of the current tab and the whisper name's
// box.
#include "ui/events/windows/ChatBar.h"
#include "ui/events/windows/PetBar.h"

#include "ButtonsSession.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "stage/PetHold.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "ui/CChatWindow.h"
#include "platform/FileSystem.h"
#include "platform/IniProfile.h"
#include "world/jProject.h"

namespace {

// Each case builds bare windows with the control ids it needs, clicks them through the session's
// helpers and reads the result from the windows and from globals such as the chat tab table. Those
// globals outlive a case, so SetUp gives them a known start and TearDown drops the pointers into
// the fixture. The pet case calls PetOf before its first click, so that a local player and an
// active pet exist.
class Bars : public fixture::ButtonsSession {
protected:
    void SetUp() override {
        ButtonsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        g_bPetModeLocked = 0;
        g_nChatTab = 0;
        for (auto& row : g_ChatTabTable)
            for (uint8_t& v : row) v = 0;
        // Tab t shows channel t alone, except tab 0, whose whole row the next line switches on. A
        // filter clicked on tab 0 therefore starts at 1, and its first flip gives 0.
        for (int t = 0; t < 7; ++t) g_ChatTabTable[t][t] = 1;
        for (uint8_t& v : g_ChatTabTable[0]) v = 1;
    }
    void TearDown() override {
        g_bPetModeLocked = 0;
        g_nChatTab = 0;
        // Both globals point at members of this fixture, so they are cleared before the project
        // goes and before the base class tears down.
        g_pMyPlayer = nullptr;
        g_pProject = nullptr;
        m_project.reset();
        ButtonsSession::TearDown();
    }
    // The local player and its pet on a map of the test's own.
    jObject_PET& PetOf(int32_t owner) {
        // `owner` sets only the pet's owner id; the owner pointer is the local player whatever is
        // passed. With the player's id at 77, PetOf(77) gives the player's own pet. The requested
        // mode starts at 0, so a later 1 can only come from a call.
        m_project = std::make_unique<jProject>();
        g_pProject = m_project.get();
        me.m_nServerId = 77;
        g_pMyPlayer = &me;
        jObject_PET* pet = m_project->GetPet(0);
        pet->m_bActive = true;
        pet->m_nOwnerId = owner;
        pet->m_pOwner = &me;
        pet->m_nRequestedMode.Set(0);
        return *pet;
    }

    jObject_MyPlayer me;
    std::unique_ptr<jProject> m_project;
    fixture::ScopedTextTables m_texts{{{1020054, "The pet is busy."}, {1043034, "Whisper to whom?"}}, {}};
};

TEST_F(Bars, ThePetWindowOpensUnderTheStatusBarsAndCloses) {
    Window(18000, 0, 0, 200, 60);
    CGUIDialog* bar = Window(18400, 0, 60, 200, 40);
    CGUIDialog* window = Window(18500, 300, 300, 150, 100);
    window->SetVisible(false);
    // The pet's face on the bar, the control of id 18401.
    CGUIButton* face = ButtonOf(bar, 18401, 5, 5, 20, 20);
    ClickOn(face);
    EXPECT_TRUE(window->IsVisible());
    // The window began at 300, 300, so the click moved it: the status bar is 60 high and the pet
    // bar below it 40, which puts the window at y = 60 + 40 = 100.
    EXPECT_EQ(window->m_x, 0);
    EXPECT_EQ(window->m_y, 100);
    ClickOn(face);
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(Bars, TheWindowsCallWaitsForTheLockAndNeedsTheOwnPet) {
    jObject_PET& pet = PetOf(77);
    CGUIDialog* window = Window(18500, 300, 300, 150, 100);
    CGUIButton* call = ButtonOf(window, 18514);
    g_MyInfoState.m_bLoaded = true;
    g_bPetModeLocked = 1;
    ClickOn(call);
    EXPECT_GE(NoticeSlot(u"The pet is busy."), 0);
    const int slot = NoticeSlot(u"The pet is busy.");
    EXPECT_EQ(g_SystemMsg.m_anLife[slot], 1000);
    EXPECT_NE(pet.m_nRequestedMode.Get(), 1);

    g_bPetModeLocked = 0;
    ClickOn(call);
    EXPECT_EQ(pet.m_nRequestedMode.Get(), 1);

    // Another player's pet is left alone by the bar's call.
    pet.m_nRequestedMode.Set(0);
    // Only the id changes, from 77 to 78. The lock is already off and the mode back at 0, so a
    // refusal here comes from the owner and not from the lock.
    pet.m_nOwnerId = 78;
    CGUIDialog* bar = Window(18400, 0, 60, 200, 40);
    ClickOn(ButtonOf(bar, 18411));
    EXPECT_NE(pet.m_nRequestedMode.Get(), 1);
}

TEST_F(Bars, AFilterOfTheCurrentTabFlipsAndItsOwnStaysChecked) {
    CGUIDialog* filter = Window(22100, 0, 500, 400, 40);
    CGUICheckBox* normal = CheckOf(filter, 22101, 10, 10, true);
    CGUICheckBox* whisper = CheckOf(filter, 22104, 60, 10, true);
    const fixture::ScopedCwd cwd("bars_layout");
    // The layout is saved under a relative path, so the folder has to exist in the working
    // directory before the first filter click.
    ASSERT_TRUE(plat::fs::MakeDir(u"UserData"));
    ClickOn(whisper);
    EXPECT_EQ(g_ChatTabTable[0][3], 0);
    // A missing key would read as "none", so "0" shows that the flipped value was really written.
    EXPECT_EQ(plat::ini::GetStringA("./UserData/GameUISetting.ini", "All", "Whisper", "none", 16, 949), "0")
        << "the toggle saves the layout";
    ClickOn(whisper);
    EXPECT_EQ(g_ChatTabTable[0][3], 1);
    ClickOn(normal);
    EXPECT_EQ(g_ChatTabTable[0][0], 1) << "a tab always shows its own channel";
    EXPECT_TRUE(normal->GetChecked());
}

TEST_F(Bars, TheWhisperRadioAsksForTheNameInAnEmptyBox) {
    CGUIDialog* targets = Window(22000, 0, 400, 100, 120);
    CGUIRadioButton* whisper = nullptr;
    ASSERT_TRUE(targets->AddRadioButton(22004, 200, 3, 10, Sprite({{40, 15, 0x808080}}), 0, true, false, &whisper));
    targets->UpdateRects();
    ClickOn(whisper);
    EXPECT_EQ(g_nChatTab, 3);
    EXPECT_FALSE(targets->IsVisible());
    EXPECT_TRUE(fixture::MessageBoxShows(37620));
    EXPECT_EQ(fixture::MessageBoxText(), u"Whisper to whom?");
    if (CGUIIMEEditBox* edit = g_MessageBoxDialog.GetIMEEditBox(37065)) {
        char16_t text[16] = {};
        edit->GetText(text, 16);
        EXPECT_EQ(std::u16string(text), u"");
    }
}

TEST_F(Bars, TheTargetListStaysShutWhileAWindowOwnsTheChat) {
    CGUIDialog* targets = Window(22000, 0, 400, 100, 120);
    // Hidden first, so the first click shows that the list stays shut. The later clicks find the
    // owner window hidden, though not removed, and the same button then opens and closes the list.
    targets->SetVisible(false);
    CGUIDialog* chat = Window(20000, 0, 600, 400, 100);
    CGUIButton* button = ButtonOf(chat, 22001);
    CGUIDialog* owner = Window(70712, 600, 100, 100, 100);
    ClickOn(button);
    EXPECT_FALSE(targets->IsVisible());
    owner->SetVisible(false);
    ClickOn(button);
    EXPECT_TRUE(targets->IsVisible());
    ClickOn(button);
    EXPECT_FALSE(targets->IsVisible());
}

}  // namespace
