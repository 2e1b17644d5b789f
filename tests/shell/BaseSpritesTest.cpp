/*
 * Checks how the path tables and the base sprites are loaded, released and reported missing, on a
 * copy of the sample data. The tables, sprites and resource configuration are globals, so the
 * fixture clears or rebuilds them around each test. Within a test LoadPathTables comes before
 * LoadBaseSprites.
 */
#include "app/BaseSprites.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tables/PathTables.h"
#include "core/ResourceConfig.h"
#include "core/AccountGrade.h"
#include "core/ClientFolder.h"
#include "core/Edition.h"
#include "media/FillSprite.h"
#include "media/device/BaseSpriteSet.h"
#include "support/SampleTooltipArt.h"
#include "media/device/jSprite.h"
#include "platform/MessageBox.h"
#include "support/SampleDataCache.h"
#include "support/ScopedCwd.h"
#include "tables/TblClasses.h"

namespace {

class BaseSpritesTest : public ::testing::Test {
protected:
    // Also called by hand from a test body, so it has to work when the previous round's state is
    // still there: the old configuration is deleted before the new one is made, and the message
    // box records start empty.
    void SetUp() override {
        ASSERT_TRUE(fixture::CopySampleData(m_cwd.Path()));
        delete g_pResourceCfg;
        g_pResourceCfg = new CResourceCfg(kResourceCfgPath);
        g_pResourceCfg->CheckResourcePaths();
        plat::dialog::ClearRecords();
        DeletePathTables();
    }
    void TearDown() override {
        ReleaseBaseSprites();
        delete g_pResourceCfg;
        g_pResourceCfg = nullptr;
        DeletePathTables();
    }
    // The start-up run of another test may have left its path tables; the tests here make their own.
    static void DeletePathTables() {
        // Deleting a null pointer does nothing, so this can run at any time and more than once.
        // The null matters as much as the delete: LoadPathTables fills only empty globals.
        delete g_pResourcePathTbl;
        g_pResourcePathTbl = nullptr;
        delete g_pFortuneBaseTbl;
        g_pFortuneBaseTbl = nullptr;
        delete g_pFortuneTextTbl;
        g_pFortuneTextTbl = nullptr;
    }
    // As a member it is made before SetUp and destroyed after TearDown, so both run with the
    // folder in place.
    fixture::ScopedCwd m_cwd{"basesprites"};
};

TEST_F(BaseSpritesTest, PathTablesAreCreatedOnlyWhileTheirGlobalsAreEmpty) {
    // The global takes this table over, and TearDown deletes it through DeletePathTables.
    auto* kept = new FortuneTextTbl;
    g_pFortuneTextTbl = kept;
    LoadPathTables();
    ASSERT_NE(g_pResourcePathTbl, nullptr);
    EXPECT_TRUE(g_pResourcePathTbl->IsLoaded());
    ASSERT_NE(g_pFortuneBaseTbl, nullptr);
    EXPECT_TRUE(g_pFortuneBaseTbl->IsLoaded());
    EXPECT_EQ(g_pFortuneTextTbl, kept);
    EXPECT_FALSE(kept->IsLoaded());  // an existing table is left as it is
    ResourcePathTbl* first = g_pResourcePathTbl;
    LoadPathTables();
    EXPECT_EQ(g_pResourcePathTbl, first);
}

TEST_F(BaseSpritesTest, LoadsTheFourFilesThroughTheResourcePathTable) {
    LoadPathTables();
    ASSERT_TRUE(LoadBaseSprites());
    EXPECT_EQ(g_pWhiteSprite, &g_sprWhite);
    EXPECT_EQ(g_sprWhite.m_szName, u"white.spr");
    // The fill that carets, highlights and dims stretch is loaded with it.
    EXPECT_EQ(g_sprFill.m_szName, u"white.spr");
    EXPECT_GT(g_sprFill.GetFrameCount(), 0);
    // The box's nine pieces and the gauge bars after them, as the sample writes them.
    EXPECT_EQ(g_sprTooltipPiece.GetFrameCount(), fixture::kSampleTooltipFrames);
    ASSERT_NE(g_pOpeningImg, nullptr);
    EXPECT_EQ(g_pOpeningImg->m_szName, u"OpeningImg.spr");
    ASSERT_NE(g_apSlider[0], nullptr);
    ASSERT_NE(g_apSlider[1], nullptr);
    EXPECT_NE(g_apSlider[0], g_apSlider[1]);  // two holders of their own
    EXPECT_EQ(g_apSlider[1]->GetFrameCount(), 3);
    EXPECT_TRUE(plat::dialog::Records().empty());

    // TearDown releases once more after this, so ReleaseBaseSprites has to bear a second call.
    ReleaseBaseSprites();
    EXPECT_EQ(g_pWhiteSprite, nullptr);
    EXPECT_EQ(g_sprFill.GetFrameCount(), 0);
    EXPECT_EQ(g_pOpeningImg, nullptr);
    EXPECT_EQ(g_sprTooltipPiece.GetFrameCount(), 0);
}

TEST_F(BaseSpritesTest, AnyMissingFileFailsTheLoad) {
    // Only game masters see the report; the load fails for every account.
    for (int grade : {0, 1})
    for (const char* file : {"white.spr", "Dialog_Tooltip_Piece.spr", "OpeningImg.spr", "slider.spr"}) {
        // Two grades and four files make eight passes in one test. Each pass copies the sample
        // data again, which brings back the file the pass before removed; otherwise the load could
        // fail for the wrong file.
        SetUp();
        g_nAccountGrade = grade;
        LoadPathTables();
        const auto path = m_cwd.Path() / "zKorea" / "Ui" / "Main" / file;
        ASSERT_TRUE(std::filesystem::remove(path)) << file;
        EXPECT_FALSE(LoadBaseSprites()) << file;
        // A record counts only if its caption matches, its text starts with the prefix (found at
        // position 0) and it names this very file.
        bool reported = false;
        for (const auto& r : plat::dialog::Records())
            reported |= r.caption == u"Error" && r.text.find(u"FileLoadFail [") == 0 &&
                        r.text.find(std::u16string(file, file + std::char_traits<char>::length(file))) != std::u16string::npos;
        // With grade 1 a report must be there, with grade 0 there must be none.
        EXPECT_EQ(reported, grade == 1) << file;
        // The grade is a global that neither SetUp nor TearDown touches, so it is put back here.
        g_nAccountGrade = 0;
        TearDown();
    }
}

}  // namespace
