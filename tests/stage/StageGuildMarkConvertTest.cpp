// A chosen picture becomes the guild mark: the 16 x 16 RGB565 block column by column, the
// texture as the back buffer shows it, the preview bitmap, and a picture that cannot be read
// leaving the previous mark in place.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "StageRenderFixture.h"
#include "core/CLog.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "platform/FileDialog.h"
#include "platform/FileSystem.h"
#include "platform/ImageFile.h"
#include "protocol/FieldStates.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

namespace fs = std::filesystem;
using renderstage::kBlack;

// The fixture draws into the back buffer of StageRender, while the pictures, the log and the
// preview lie in a folder of the test's own: cwd is made before SetUp runs, so the relative paths
// below resolve there.
class GuildMarkConvert : public renderstage::StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        // ConvertGuildMark writes its preview into this folder and does not make it, so it has to
        // stand before a test converts a picture.
        fs::create_directories(cwd.Path() / "Guild");
        plat::fs::InvalidateCache();
        g_bDirectServerMode = 0;
    }
    void TearDown() override {
        // The dialog answer and the server mode are globals that outlive the fixture; left set,
        // they would change what the next test's calls do.
        plat::dialog::SetOpenFileAnswerForTest(std::nullopt);
        g_bDirectServerMode = 0;
        plat::fs::InvalidateCache();
        StageRender::TearDown();
    }
    // A picture file of w x h pixels, all `fill` but the listed ones.
    std::u16string Picture(const char* name, int w, int h, uint32_t fill, std::vector<std::pair<int, uint32_t>> at = {}) {
        plat::image::Bitmap b;
        b.w = w, b.h = h;
        b.argb.assign(static_cast<size_t>(w * h), fill);
        // Pixels are stored row by row, so a listed index is y * w + x and must be below w * h:
        // with w = 16, 16 * 3 + 2 = 50 is column 2 of row 3.
        for (auto [i, c] : at) b.argb[static_cast<size_t>(i)] = c;
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(plat::image::EncodePng(b, bytes));
        cwd.Dir().Write(name, bytes);
        plat::fs::InvalidateCache();
        return u"./" + fs::path(name).u16string();
    }
    // Reads one texel from the locked texture as 0x00RRGGBB. 0xFFFFFFFF means no image, no texture
    // or no lock; it cannot pass for a colour expected here, as those have a zero top byte.
    uint32_t Texel(int x, int y) {
        jDib16* m = stage->m_pGuildMarkImage;
        if (!m || !m->m_pTexture) return 0xFFFFFFFFu;
        const plat::gfx::Locked lock = m->m_pTexture->Lock();
        uint32_t v = 0xFFFFFFFFu;
        // Rows are lock.pitch bytes apart, which may be more than 16 * 4, so y is scaled by the
        // pitch and only x by the texel size.
        if (lock.bits) std::memcpy(&v, lock.bits + static_cast<size_t>(y) * lock.pitch + x * 4, 4);
        m->m_pTexture->Unlock();
        return v;
    }
    fixture::ScopedCwd cwd{"markconvert"};
};

TEST_F(GuildMarkConvert, APureRedPictureIsRedEverywhereInTheBlockTheTextureAndTheBackBuffer) {
    ASSERT_TRUE(stage->ConvertGuildMark(Picture("red.png", 40, 24, 0xFFFF0000)));
    // The 40 x 24 picture ends up as 256 block entries; with a single colour the result does not
    // depend on how it is scaled. Full red is 31 in five bits, and 31 << 11 = 0xF800.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(stage->m_awGuildMarkBlock[i], 0xF800) << i;
    ASSERT_NE(stage->m_pGuildMarkImage, nullptr);
    EXPECT_EQ(stage->m_pGuildMarkImage->m_nWidth, 16);
    EXPECT_EQ(stage->m_pGuildMarkImage->m_nHeight, 16);
    EXPECT_EQ(stage->m_pGuildMarkImage->m_nPixelCount, 256);
    EXPECT_EQ(Texel(0, 0), 0x00F80000u) << "red 248, green 0, blue 0";
    EXPECT_EQ(Texel(15, 9), 0x00F80000u);
    stage->m_pGuildMarkImage->DrawSized(100, 50, 16, 16, 1, 0xFFFFFFFF);
    EXPECT_EQ(Px(100, 50), 0xF800);
    // The square drawn at (100, 50) covers x 100 to 115 and y 50 to 65, so this is its last pixel
    // and the two checks after it lie just outside.
    EXPECT_EQ(Px(115, 65), 0xF800);
    EXPECT_EQ(Px(116, 50), kBlack);
    EXPECT_EQ(Px(100, 66), kBlack);
}

TEST_F(GuildMarkConvert, TheBlockGoesColumnByColumnAndThePreviewIsWritten) {
    // Only (1, 0) is white: index 1 x 16 + 0 = 16.
    ASSERT_TRUE(stage->ConvertGuildMark(Picture("dot.png", 16, 16, 0xFF000000, {{1, 0xFFFFFFFF}, {16 * 3 + 2, 0xFF00FF00}})));
    for (int i = 0; i < 256; ++i) {
        // The picture runs row by row but the block column by column: the green pixel at (2, 3)
        // has picture index 50 and block index 2 * 16 + 3 = 35. Both coloured pixels lie off the
        // diagonal, so swapped axes would show.
        const uint16_t want = i == 16 ? 0xFFFF : i == 2 * 16 + 3 ? 0x07E0 : 0x0000;
        ASSERT_EQ(stage->m_awGuildMarkBlock[i], want) << i;
    }
    // White comes from the 16-bit value with the low bits left at zero: 31 << 3 = 0xF8 and 63 << 2
    // = 0xFC, not 0xFF.
    EXPECT_EQ(Texel(1, 0), 0x00F8FCF8u);
    EXPECT_EQ(Texel(2, 3), 0x0000FC00u) << "row 3, column 2";
    EXPECT_EQ(Texel(0, 1), 0u);
    stage->m_pGuildMarkImage->DrawSized(200, 80, 16, 16, 1, 0xFFFFFFFF);
    EXPECT_EQ(Px(201, 80), 0xFFFF);
    EXPECT_EQ(Px(202, 83), 0x07E0);
    EXPECT_EQ(Px(200, 80), kBlack);
    // The preview: a 24-bit bitmap of the same pixels.
    std::vector<uint8_t> bmp;
    ASSERT_TRUE(plat::fs::ReadAll(u"./Guild/Test.bmp", bmp));
    plat::image::Bitmap back;
    ASSERT_TRUE(plat::image::Decode(bmp.data(), bmp.size(), back));
    ASSERT_EQ(back.w, 16);
    ASSERT_EQ(back.h, 16);
    // Byte 28 of a BMP file is the low byte of its bits per pixel.
    EXPECT_EQ(bmp[28], 24);
    // The mask drops the alpha, which a 24-bit file does not hold. The colours are the shortened
    // ones of the texture, not those of the PNG.
    EXPECT_EQ(back.argb[1] & 0xFFFFFF, 0xF8FCF8u);
    EXPECT_EQ(back.argb[3 * 16 + 2] & 0xFFFFFF, 0x00FC00u);
    EXPECT_EQ(back.argb[0] & 0xFFFFFF, 0u);
}

TEST_F(GuildMarkConvert, ASecondPictureReplacesTheImageAndAnUnreadableOneKeepsThePreviousMark) {
    ASSERT_TRUE(stage->ConvertGuildMark(Picture("red.png", 4, 4, 0xFFFF0000)));
    ASSERT_TRUE(stage->ConvertGuildMark(Picture("blue.png", 4, 4, 0xFF0000FF)));
    ASSERT_NE(stage->m_pGuildMarkImage, nullptr);
    EXPECT_EQ(Texel(3, 3), 0x000000F8u) << "the second picture's image";
    EXPECT_EQ(stage->m_awGuildMarkBlock[0], 0x001F);
    // The pointer is kept to show that a failed conversion leaves the very same image in place,
    // not an equal one made anew.
    jDib16* kept = stage->m_pGuildMarkImage;
    // This file is found but cannot be decoded, while missing.png is never written; the loop thus
    // covers both ways a picture can fail.
    cwd.Dir().Write("broken.png", std::vector<uint8_t>{0x89, 'P', 'N', 'G', 1, 2, 3});
    plat::fs::InvalidateCache();
    g_Log.Open();
    for (const char16_t* path : {u"./broken.png", u"./missing.png"}) {
        EXPECT_FALSE(stage->ConvertGuildMark(path)) << "no black mark made for an unreadable picture";
        EXPECT_EQ(stage->m_pGuildMarkImage, kept);
        EXPECT_EQ(stage->m_awGuildMarkBlock[0], 0x001F);
        EXPECT_EQ(Texel(0, 0), 0x000000F8u);
    }
    const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
    EXPECT_NE(std::string(log.begin(), log.end()).find("guild mark picture not loaded"), std::string::npos);
}

TEST_F(GuildMarkConvert, WithoutTheGuildFolderThePreviewFailureIsLoggedAndTheMarkStillMade) {
    fs::remove_all(cwd.Path() / "Guild");
    plat::fs::InvalidateCache();
    g_Log.Open();
    // The preview is a side product: failing to write it is logged, but the call still returns
    // true and keeps the image.
    EXPECT_TRUE(stage->ConvertGuildMark(Picture("red.png", 4, 4, 0xFFFF0000)));
    EXPECT_NE(stage->m_pGuildMarkImage, nullptr);
    EXPECT_FALSE(fs::exists(cwd.Path() / "Guild")) << "the folder is not made";
    const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
    EXPECT_NE(std::string(log.begin(), log.end()).find("guild mark preview not saved"), std::string::npos);
}

TEST_F(GuildMarkConvert, DirectServerModeMakesTheMarkFolderAndNoDeviceMeansNoMark) {
    ASSERT_TRUE(stage->ConvertGuildMark(Picture("red.png", 4, 4, 0xFFFF0000)));
    EXPECT_FALSE(fs::exists(cwd.Path() / "UserData" / "GuildMark"));
    g_bDirectServerMode = 1;
    ASSERT_TRUE(stage->ConvertGuildMark(Picture("red.png", 4, 4, 0xFFFF0000)));
    EXPECT_TRUE(fs::is_directory(cwd.Path() / "UserData" / "GuildMark"));
    // The texture cannot be made: no image is kept.
    jD3DDevice* device = g_pD3DDevice;
    g_pD3DDevice = nullptr;
    EXPECT_FALSE(stage->ConvertGuildMark(Picture("red.png", 4, 4, 0xFFFF0000)));
    // Here the image of the earlier conversion is gone, unlike after an unreadable picture, where
    // it stays.
    EXPECT_EQ(stage->m_pGuildMarkImage, nullptr);
    // The checks above are EXPECTs, which do not leave the test, so the device is put back even
    // when one of them fails.
    g_pD3DDevice = device;
}

TEST_F(GuildMarkConvert, ThePictureChosenForTheUploadBecomesTheMark) {
    const std::u16string red = Picture("red.png", 4, 4, 0xFFFF0000);
    // Cancelled: nothing changes.
    stage->ChooseGuildMarkFile();
    EXPECT_EQ(stage->m_pGuildMarkImage, nullptr);
    plat::dialog::SetOpenFileAnswerForTest(red);
    stage->ChooseGuildMarkFile();
    ASSERT_NE(stage->m_pGuildMarkImage, nullptr);
    // Index 255 is the block's last entry, so the whole block has been filled.
    EXPECT_EQ(stage->m_awGuildMarkBlock[255], 0xF800);
    EXPECT_EQ(std::u16string(stage->m_szGuildMarkPath), red);
}

}  // namespace
