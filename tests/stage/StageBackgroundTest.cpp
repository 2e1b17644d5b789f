// Reloading the map's background: the map's own picture, the castle picture of theme 42 during
// a castle phase, other maps left as they are then, and the map fitted to the screen.
#include <gtest/gtest.h>

#include <vector>

#include "StageFixture.h"
#include "core/ScreenSize.h"
#include "media/device/jDib16.h"
#include "platform/FileSystem.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"
#include "support/TestDisplay.h"

using stagefix::StageTest;

namespace {

class Background : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        cwd.Dir().Write("Data/Map/own.bg", Picture(8, 8));
        cwd.Dir().Write("Data/back/t42_2.bg", Picture(4000, 2));
        plat::fs::InvalidateCache();
        project->m_DataFolder = u".";
        record = new jMapRecord();
        record->szBackgroundNames[0] = u"\\Data\\Map\\own.bg";
        record->nBackgroundCount = 1;
        record->nWidth = record->nHeight = 5000;
        project->m_pMapRecord = record;
        jDib16* own = project->LoadBackgroundPicture(u"\\Data\\Map\\own.bg");
        ASSERT_NE(own, nullptr);
        map.SetBackgroundPicture(own);
    }
    void TearDown() override {
        project->m_pMapRecord = nullptr;
        delete record;
        StageTest::TearDown();
    }
    static std::vector<uint8_t> Picture(int w, int h) {
        return fixture::WriteImageRecord(fixture::Image16(1, w, h, std::vector<uint16_t>(w * h, 0x7C00)));
    }
    fixture::TestDisplay display{64, 64};
    fixture::ScopedCwd cwd{"stage_background"};
    jMapRecord* record = nullptr;
};

TEST_F(Background, CastlePhasesShowTheCastlePictureOnlyOnTheCastleMaps) {
    struct Case {
        uint8_t state[4];
        int theme, stage_;
        const char16_t* shown;  // the picture's file name afterwards
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 42, 3, u"own.bg"},      // no phase: the map's own
        {{1, 0, 0, 0}, 42, 3, u"t42_2.bg"},    // side A in its phase
        {{0, 0, 3, 0}, 42, 1, u"t42_2.bg"},    // side B in its phase
        {{4, 0, 0, 0}, 42, 3, u"own.bg"},      // state 4 is no phase
        {{2, 2, 0, 0}, 42, 3, u"own.bg"},      // its flag set: no phase
        {{0, 1, 0, 0}, 42, 5, u"t42_2.bg"},    // a flag of 1 is a phase
        {{0, 0, 0, 1}, 42, 5, u"t42_2.bg"},
        {{1, 0, 0, 0}, 42, 6, u"own.bg"},      // other stages keep what they have
        {{1, 0, 0, 0}, 40, 3, u"own.bg"},
    };
    for (const Case& c : cases) {
        // Every case starts from the map's own picture.
        for (uint8_t& b : stage->m_aCastleState) b = 0;
        stage->ReloadBackground();
        ASSERT_EQ(map.m_pBackground->m_szName, u"own.bg");
        for (int i = 0; i < 4; ++i) stage->m_aCastleState[i] = c.state[i];
        g_nTheme = c.theme, g_nStage = c.stage_;
        stage->ReloadBackground();
        ASSERT_NE(map.m_pBackground, nullptr);
        EXPECT_EQ(map.m_pBackground->m_szName, c.shown) << c.theme << "/" << c.stage_ << " " << int(c.state[0]);
        EXPECT_EQ(map.m_pBackground->m_nWidth, c.shown[0] == u'o' ? 8 : 4000);
        EXPECT_EQ(map.m_nBackgroundCount, 1);
    }
}

TEST_F(Background, ASmallMapIsFittedToTheScreen) {
    const int w = GetScreenWidth(), h = GetScreenHeight();
    record->nWidth = 10, record->nHeight = 10;
    stage->ReloadBackground();
    EXPECT_EQ(record->nWidth, w);
    EXPECT_EQ(record->nHeight, static_cast<int>(0.7 * w));
    // The castle picture is wider than the screen: only the height is fitted.
    record->nWidth = 10, record->nHeight = 10;
    g_nTheme = 42, g_nStage = 2;
    stage->m_aCastleState[0] = 1;
    stage->ReloadBackground();
    EXPECT_EQ(record->nWidth, 10);
    EXPECT_EQ(record->nHeight, h);
}

TEST_F(Background, WithoutAProjectOrAPictureNothingChanges) {
    project->m_pMapRecord = nullptr;
    stage->ReloadBackground();
    project->m_pMapRecord = record;
    EXPECT_EQ(map.m_pBackground->m_szName, u"own.bg");
    // A picture that does not load leaves the map's counted picture alone.
    record->szBackgroundNames[0] = u"\\Data\\Map\\missing.bg";
    stage->ReloadBackground();
    EXPECT_EQ(map.m_nBackgroundCount, 1);
}

}  // namespace
