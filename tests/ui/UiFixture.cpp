/*
 * Prepares and clears the global state the interface tests run on, and counts the message boxes
 * they cause. Set-up starts the base harness, copies the sample data into the scratch folder, then
 * loads the resource configuration, path table and sprite pack list; tear-down frees those three
 * in reverse. The box records are cleared at both ends, so a count covers one test.
 */
#include "UiFixture.h"

#include <filesystem>

#include "tables/PathTables.h"
#include "core/ResourceConfig.h"
#include "core/AccountGrade.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "platform/MessageBox.h"
#include "support/SampleDataCache.h"
#include "tables/TblClasses.h"
#include "ui/CommonUI.h"

namespace fixture {

void UiFixture::SetUp() {
    GuiHarness::SetUp();
    ASSERT_TRUE(CopySampleData(m_cwd.Path()));
    // Frees whatever was loaded before; delete on a null pointer does nothing.
    delete g_pResourceCfg;
    g_pResourceCfg = new CResourceCfg(kResourceCfgPath);
    g_pResourceCfg->CheckResourcePaths();
    LoadPathTables();
    ASSERT_NE(g_pResourcePathTbl, nullptr);
    delete g_pSpritePackList;
    g_pSpritePackList = new jSpritePackList;
    // Saved before the override so that TearDown can put it back.
    m_grade = g_nAccountGrade;
    g_nAccountGrade = 1;  // a game master sees every load failure
    plat::dialog::ClearRecords();
}

void UiFixture::TearDown() {
    ResetCommonUIForTest();
    for (jSprite& s : g_GUISprites) s.Clear();
    for (jSprite& s : g_QuestUISprites) s.Clear();
    delete g_pSpritePackList;
    // Set to null because the next SetUp deletes this pointer again before loading.
    g_pSpritePackList = nullptr;
    delete g_pResourcePathTbl;
    g_pResourcePathTbl = nullptr;
    delete g_pResourceCfg;
    g_pResourceCfg = nullptr;
    delete g_pFortuneBaseTbl;
    g_pFortuneBaseTbl = nullptr;
    delete g_pFortuneTextTbl;
    g_pFortuneTextTbl = nullptr;
    g_nAccountGrade = m_grade;
    plat::dialog::ClearRecords();
    GuiHarness::TearDown();
}

int UiFixture::Boxes(const std::u16string& text, const std::u16string& caption) {
    int n = 0;
    // Both strings must match in full; each match adds 1, since the bool converts to 0 or 1.
    for (const auto& r : plat::dialog::Records()) n += r.text == text && r.caption == caption;
    return n;
}

int UiFixture::BoxesStartingWith(const std::u16string& prefix) {
    int n = 0;
    // rfind limited to position 0 can match only at the start. An empty prefix would count each
    // record.
    for (const auto& r : plat::dialog::Records()) n += r.text.rfind(prefix, 0) == 0;
    return n;
}

void UiFixture::RemoveFile(const std::string& relative) { std::filesystem::remove(m_cwd.Path() / relative); }

}  // namespace fixture
