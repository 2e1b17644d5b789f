#include "DialogBuildCwd.h"

#include "core/QuitFlag.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "support/FixtureDir.h"
#include "tables/TblClasses.h"
#include "tables/TblIo.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

namespace fixture {

DialogBuildCwd::DialogBuildCwd() { DungeonRows({}); }

DialogBuildCwd::~DialogBuildCwd() {
    delete g_pIndunUiInfo;
    g_pIndunUiInfo = nullptr;
}

void DialogBuildCwd::DungeonRows(const std::vector<IndunUiRow>& rows) {
    // The folder the table reader looks in follows the resource settings of the moment.
    WriteAll(m_cwd.Path() / std::filesystem::path(TblChartFolder()) / "tb_IndunUiInfo.tbl", IndunUiTable(rows));
    delete g_pIndunUiInfo;
    g_pIndunUiInfo = nullptr;
}

void BuiltDialogsFixture::SetUp() {
    GuiHarness::SetUp();
    g_bGameExit = false;
}

void BuiltDialogsFixture::TearDown() {
    EXPECT_FALSE(IsQuitRequested()) << "the build found every table it reads";
    DestroyGameDialogs();
    GuiHarness::TearDown();
}

void BuiltDialogsFixture::Sprite(const char16_t* file, const std::vector<SolidFrame>& frames) {
    jSprite* slot = DialogSprite(file);
    ASSERT_NE(slot, nullptr) << "no slot registers the file";
    FillGUISprite(static_cast<int>(slot - g_GUISprites), frames);
}

int DialogListIndex(const CGUIDialog* d) {
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs[i] == d) return i;
    return -1;
}

}  // namespace fixture
