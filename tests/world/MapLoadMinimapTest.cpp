// The minimap export: every project file of Data\Project loaded and its minimap written as a TGA
// file (read back here), the scale raised for the run and fitted to the device's texture limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProjectFixture.h"
#include "media/device/jDib16.h"
#include "platform/FileSystem.h"
#include "platform/GfxDevice.h"
#include "platform/ImageFile.h"
#include "platform/MessageBox.h"
#include "support/GridFileWriter.h"
#include "support/ProjectFileWriter.h"
#include "support/SampleProject.h"
#include "tables/StringTbl.h"
#include "world/MapDrawInputs.h"

namespace {

using fixture::ProjectSpec;

struct Tga {
    int w = 0, h = 0, bits = 0;
    std::vector<uint8_t> bytes;
};

class MinimapExportTest : public worldfix::ProjectDeviceTest {
protected:
    void SetUp() override {
        ProjectDeviceTest::SetUp();
        ASSERT_TRUE(fixture::WriteSampleProjects(cwd.Path()));
        for (const char* name : {"login.prj", "t1_s1.prj", "t1_s2.prj"})
            std::filesystem::remove(cwd.Path() / "Data/Project" / name);
        plat::fs::InvalidateCache();
        plat::dialog::ClearRecords();
        g_fMinimapScale = 0.09375f;
    }
    void TearDown() override {
        g_fMinimapScale = 0.09375f;
        plat::dialog::ClearRecords();
        ProjectDeviceTest::TearDown();
    }
    void WriteProject(const std::string& name, const ProjectSpec& spec) {
        Write("Data/Project/" + name, fixture::WriteProjectFile(spec));
    }
    // The sample stage over a grid of columns x rows at theme and stage.
    ProjectSpec Stage(int columns, int rows, int theme = 3, int stage = 2) {
        const std::string grid = "/Data/Map/g" + std::to_string(columns) + "x" + std::to_string(rows) + ".map";
        Write(grid.substr(1), fixture::WriteGridFile(columns, rows, {}));
        ProjectSpec s = fixture::SampleStageProject();
        s.mapMapData = grid;
        s.theme = theme;
        s.stage = stage;
        return s;
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(cwd.Path() / relative); }
    Tga Read(const std::string& relative) const {
        Tga t;
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(plat::fs::ReadAll(plat::fs::PathFromUtf8(relative), bytes)) << relative;
        if (bytes.size() >= 18) {
            t.w = bytes[12] | bytes[13] << 8;
            t.h = bytes[14] | bytes[15] << 8;
            t.bits = bytes[16];
        }
        t.bytes = std::move(bytes);
        return t;
    }
};

TEST_F(MinimapExportTest, NoProjectFileDoesNothing) {
    project->m_nTheme = 77;
    EXPECT_EQ(project->SaveMinimap(), -1);
    EXPECT_FALSE(Exists("SaveMinimap"));
    EXPECT_TRUE(plat::dialog::Records().empty());
    EXPECT_EQ(project->m_nTheme, 77);
}

// t3_s2.prj becomes SaveMinimap\t3_s2.tga at 0.5625 of the map; a map with a negative theme gets
// its minimap from the export itself. The box closes the run; the game's scale comes back.
TEST_F(MinimapExportTest, EachProjectFileBecomesATgaOfItsMinimap) {
    WriteProject("t3_s2.prj", Stage(64, 24));
    WriteProject("login.prj", Stage(40, 24, -1, -1));
    EXPECT_EQ(project->SaveMinimap(), plat::dialog::kIdOk);
    EXPECT_FLOAT_EQ(g_fMinimapScale, 0.09375f);

    const Tga stage = Read("SaveMinimap/t3_s2.tga");
    EXPECT_EQ(stage.w, 1152);  // 2048 x 0.5625
    EXPECT_EQ(stage.h, 432);   // 768 x 0.5625
    EXPECT_EQ(stage.bits, 24);
    ASSERT_EQ(stage.bytes.size(), 18u + 1152u * 432u * 3u);
    const Tga login = Read("SaveMinimap/login.tga");
    EXPECT_EQ(login.w, 720);
    EXPECT_EQ(login.h, 432);

    // The last map loaded stays, its minimap is the one in t3_s2.tga, pixel for pixel.
    EXPECT_EQ(project->m_nTheme, 3);
    ASSERT_NE(project->MinimapImage, nullptr);
    const plat::image::Bitmap image = plat::image::FromSurface(*project->MinimapImage->m_pTexture);
    ASSERT_EQ(image.w, 1152);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {600, 200}, {1151, 431}}) {
        const size_t at = 18 + (static_cast<size_t>(y) * 1152 + x) * 3;
        const uint32_t rgb = stage.bytes[at] | stage.bytes[at + 1] << 8 | stage.bytes[at + 2] << 16;
        EXPECT_EQ(rgb, image.At(x, y) & 0xFFFFFFu) << x << "," << y;
    }

    const auto boxes = plat::dialog::Records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, GetStringText(1014008));
    EXPECT_EQ(boxes[0].caption, u"");
    EXPECT_EQ(boxes[0].flags, plat::dialog::kMbOk);
}

TEST_F(MinimapExportTest, ASecondRunLoadsAndWritesNothing) {
    WriteProject("t3_s2.prj", Stage(64, 24));
    ASSERT_EQ(project->SaveMinimap(), plat::dialog::kIdOk);
    Write("SaveMinimap/t3_s2.tga", {1, 2, 3});
    project->m_nTheme = 77;
    EXPECT_EQ(project->SaveMinimap(), plat::dialog::kIdOk);
    EXPECT_EQ(project->m_nTheme, 77);
    EXPECT_EQ(Read("SaveMinimap/t3_s2.tga").bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(plat::dialog::Records().size(), 2u);
}

// Past the texture limit L the scale becomes L / S for that map and the ones after it.
TEST_F(MinimapExportTest, TheScaleFitsTheDevicesTextureLimit) {
    plat::gfx::Caps caps = m_device->GetDevice()->GetCaps();
    caps.maxTextureWidth = 512;
    caps.maxTextureHeight = 256;  // the larger of the two counts
    m_device->GetDevice()->SetCaps(caps);
    WriteProject("a.prj", Stage(64, 24));  // 2048 x 768: none at 0.5625, then 512 / 2048
    WriteProject("b.prj", Stage(16, 12));  // 512 x 384: S = L, the scale of a.prj stays
    ASSERT_EQ(project->SaveMinimap(), plat::dialog::kIdOk);
    const Tga a = Read("SaveMinimap/a.tga");
    EXPECT_EQ(a.w, 512);
    EXPECT_EQ(a.h, 192);
    const Tga b = Read("SaveMinimap/b.tga");
    EXPECT_EQ(b.w, 128);
    EXPECT_EQ(b.h, 96);
    EXPECT_FLOAT_EQ(g_fMinimapScale, 0.09375f);
}

// A file that does not load, and names too long for the paths, give no image; the run goes on.
TEST_F(MinimapExportTest, FilesThatCannotBeExportedAreSkipped) {
    ProjectSpec broken = Stage(64, 24);
    broken.npcs.count = 500;
    WriteProject("broken.prj", broken);
    const std::string fits(238, 'x'), tooLong(239, 'y');  // with ".prj": 242 and 243 units
    WriteProject(fits + ".prj", Stage(40, 24));
    WriteProject(tooLong + ".prj", Stage(40, 24));
    WriteProject("z.prj", Stage(16, 12));
    ASSERT_EQ(project->SaveMinimap(), plat::dialog::kIdOk);
    EXPECT_FALSE(Exists("SaveMinimap/broken.tga"));
    EXPECT_TRUE(Exists("SaveMinimap/" + fits + ".tga"));
    EXPECT_FALSE(Exists("SaveMinimap/" + tooLong + ".tga"));
    EXPECT_EQ(Read("SaveMinimap/z.tga").w, 288);  // 512 x 0.5625
}

}  // namespace
