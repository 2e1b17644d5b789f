/*
 * Runs each test between the base harness's set-up and tear-down, and turns a sprite's file name
 * into its place in g_GUISprites so that a test can fill that slot.
 */
#include "BuiltDialogsFixture.h"

#include "core/QuitFlag.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

namespace fixture {

int DialogListIndex(const CGUIDialog* d) {
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs[i] == d) return i;
    return -1;
}

void BuiltDialogsFixture::SetUp() {
    GuiHarness::SetUp();
    g_bGameExit = false;
    ASSERT_TRUE(m_dungeonTable.Loaded());
}

void BuiltDialogsFixture::TearDown() {
    EXPECT_FALSE(IsQuitRequested()) << "the build found every table it reads";
    DestroyGameDialogs();
    GuiHarness::TearDown();
}

void BuiltDialogsFixture::Sprite(const char16_t* file, const std::vector<SolidFrame>& frames) {
    jSprite* slot = DialogSprite(file);
    ASSERT_NE(slot, nullptr) << "no slot registers the file";
    // DialogSprite gives a pointer into g_GUISprites, so the distance from the array's start is
    // the index FillGUISprite takes.
    FillGUISprite(static_cast<int>(slot - g_GUISprites), frames);
}

}  // namespace fixture
