// Reading sprite, image and tile files written by our writer.
#include <cstring>

#include "DisplayTestDevice.h"
#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/ClientFolder.h"
#include "core/TextUtil.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "media/device/MediaFile.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jTileData.h"
#include "platform/GfxSurface.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"

namespace {

using plat::gfx::Fmt;

// Wraps an image in a frame record whose value and boxes keep the writer's defaults.
fixture::FrameRecord Frame(const fixture::ImageRecord& img) {
    fixture::FrameRecord f;
    f.hasImage = true;
    f.image = img;
    return f;
}

using SpriteFileTest = DisplayTest;

// Pairs a format code in the file with the texture format it should end up in. The
// block-compressed codes 6 to 10 expect A8R8G8B8, since their blocks are unpacked while loading.
struct FormatCase {
    int32_t code;
    Fmt texture;
    bool filled;  // false: an unknown code gets an unfilled texture and the image fails
};
// GoogleTest calls this to name the case in its messages.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << "code " << c.code; }


class SpriteFormatTest : public DisplayTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SpriteFormatTest, EveryFormatCodeLoads) {
    const FormatCase& c = GetParam();
    fixture::ImageRecord img;
    // Each branch builds the pixel data its code needs: 32-bit pixels for 4, a DDS file for 6 to
    // 10, and 16-bit pixels for the rest, which includes the unknown codes 2 and 11.
    if (c.code == 4) {
        img = fixture::Image32(3, 2, {0xFF112233, 0x80445566, 0, 1, 2, 3});
    } else if (c.code >= 6 && c.code <= 10) {
        std::vector<uint8_t> blocks;
        // Colour 0 is pure red and all indices are 0, so the whole block decodes to red. Colour 0
        // is also the larger of the two, which selects the four-colour mode without a transparent
        // entry.
        const auto b = fixture::Dxt1Block(0xF800, 0x001F, 0);
        // The formats after DXT1 put eight alpha bytes before the colour block. All ones works for
        // both kinds: explicit alpha reads 15 for each pixel, and interpolated alpha has both end
        // points at 255 and index 7, which also means 255.
        if (c.code != 6) blocks.assign(8, 0xFF);  // explicit or interpolated alpha: opaque
        blocks.insert(blocks.end(), b.begin(), b.end());
        // The DDS writer counts its formats from 1, so code 6 becomes 1 for DXT1 and code 10
        // becomes 5 for DXT5.
        img = fixture::ImageDds(c.code, 4, 4, fixture::WriteDds(c.code - 5, 4, 4, blocks));
    } else {
        // All six pixels differ, so a row copied from the wrong offset shows up as a wrong value.
        img = fixture::Image16(c.code, 3, 2, {0x8001, 0x8002, 0x8003, 0x8004, 0x8005, 0x8006});
    }
    // A second frame after the image shows the reader stayed in step.
    fixture::FrameRecord after;
    after.value = 77;
    MediaFile file(fixture::WriteSprite("n", "m", {Frame(img), after}), u"f.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    ASSERT_EQ(spr.GetFrameCount(), 2);
    EXPECT_EQ(spr.GetFrame(1)->m_nValue, 77);
    // The frame keeps ownership of the image; this pointer is valid only while spr holds its
    // frames.
    jDib16* d = spr.GetFrame(0)->m_pImage.get();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_nFormat, c.code);
    ASSERT_NE(d->m_pTexture, nullptr);
    EXPECT_EQ(d->m_pTexture->Format(), c.texture);
    // An unknown code does not fail the sprite. Its image has a texture but a draw width of 0, and
    // the texture's contents are not checked because nothing was copied into them.
    if (!c.filled) {
        EXPECT_EQ(d->m_nDrawWidth, 0);
        return;
    }
    EXPECT_EQ(d->m_nDrawWidth, d->m_nWidth);
    if (c.code == 1 || c.code == 3 || c.code == 5) {
        // Rows are copied at the texture's pitch (3 pixels = 6 bytes, pitch 8).
        EXPECT_GT(d->m_pTexture->Pitch(), 6);
        uint16_t v;
        // This is the third pixel of the second row, two bytes per pixel, so it must be the sixth
        // value written. Copying with a tight 6-byte row instead of the pitch would put another
        // value here.
        std::memcpy(&v, d->m_pTexture->Row(1) + 2 * 2, 2);
        EXPECT_EQ(v, 0x8006);
    }
    if (c.code == 4) { EXPECT_EQ(d->m_pTexture->GetArgb(1, 0), 0x80445566u); }
    // The red end point 0xF800 widens to a full 0xFF, and the alpha is opaque for DXT1 as well as
    // for the formats with an alpha block.
    if (c.code >= 6) { EXPECT_EQ(d->m_pTexture->GetArgb(0, 0), 0xFFFF0000u); }
}

INSTANTIATE_TEST_SUITE_P(Codes, SpriteFormatTest,
                         ::testing::Values(FormatCase{1, Fmt::A1R5G5B5, true}, FormatCase{3, Fmt::A1R5G5B5, true},
                                           FormatCase{4, Fmt::A8R8G8B8, true}, FormatCase{5, Fmt::A4R4G4B4, true},
                                           FormatCase{6, Fmt::A8R8G8B8, true}, FormatCase{7, Fmt::A8R8G8B8, true},
                                           FormatCase{8, Fmt::A8R8G8B8, true}, FormatCase{9, Fmt::A8R8G8B8, true},
                                           FormatCase{10, Fmt::A8R8G8B8, true}, FormatCase{2, Fmt::A1R5G5B5, false},
                                           FormatCase{11, Fmt::A1R5G5B5, false}),
                         [](const auto& info) { return "code" + std::to_string(info.param.code); });

TEST_F(SpriteFileTest, NamesAndFramesAreRead) {
    fixture::FrameRecord f;
    f.value = 5;
    // The fixture lists a box as left, top, right, bottom, which is why 3 is expected as the right
    // edge and 2 as the top.
    f.body = {{1, 2, 3, 4}};
    f.attack = {{5, 6, 7, 8}, {9, 10, 11, 12}};
    MediaFile file(fixture::WriteSprite("Hero", "Other", {f}), u"dir/hero.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, false));
    EXPECT_EQ(spr.m_szName, u"Hero");
    EXPECT_EQ(spr.m_szName2, u"Other");
    // The path is the one given to MediaFile, independent of the two names stored inside the file.
    EXPECT_EQ(spr.m_szPath, u"dir/hero.spr");
    const jSpriteFrame* fr = spr.GetFrame(0);
    ASSERT_NE(fr, nullptr);
    EXPECT_EQ(fr->m_nValue, 5);
    ASSERT_EQ(fr->m_nBodyBoxCount, 1);
    // Stored as left, right, top, bottom.
    EXPECT_EQ(fr->m_BodyBoxes[0].left, 1);
    EXPECT_EQ(fr->m_BodyBoxes[0].right, 3);
    EXPECT_EQ(fr->m_BodyBoxes[0].top, 2);
    EXPECT_EQ(fr->m_BodyBoxes[0].bottom, 4);
    EXPECT_EQ(fr->m_nAttackBoxCount, 2);
    EXPECT_EQ(fr->m_AttackBoxes[1].bottom, 12);
    // A frame record without an image leaves the pointer null, so code that uses a frame's image
    // has to check it.
    EXPECT_EQ(fr->m_pImage, nullptr);
}

TEST_F(SpriteFileTest, NamesAreReadInTheClientCodePage) {
    // The code page is a global shared with other tests, so the old value is put back at the end.
    const int saved = g_nCodePage;
    g_nCodePage = 949;
    MediaFile file(fixture::WriteSprite("\xC7\xD1\xB1\xDB.spr", "\xB1\xDB", {Frame(fixture::Image16(1, 1, 1, {0x8000}))}),
                   u"k.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, false));
    EXPECT_EQ(spr.m_szName, u"\uD55C\uAE00.spr");
    EXPECT_EQ(spr.m_szName2, u"\uAE00");
    g_nCodePage = 936;  // the same bytes are other characters in another code page
    MediaFile again(fixture::WriteSprite("\xC7\xD1", "", {Frame(fixture::Image16(1, 1, 1, {0x8000}))}), u"k.spr");
    // Reading into the same sprite again replaces the names of the first file.
    ASSERT_TRUE(spr.Read(again, false));
    EXPECT_EQ(spr.m_szName, u"\u8304");
    g_nCodePage = saved;
}

TEST_F(SpriteFileTest, AFileWithAHangulNameLoadsAndItsLogLineIsInTheCodePage) {
    const int saved = g_nCodePage;
    g_nCodePage = 949;
    fixture::ScopedCwd cwd("sprkr");
    // The load below asks for DATA and .SPR in capitals, so it also depends on the lookup ignoring
    // case in folder and file names.
    cwd.Dir().Write("Data/\xED\x95\x9C\xEA\xB8\x80.spr",  // the name in UTF-8 on disk
                    fixture::WriteSprite("x", "y", {Frame(fixture::Image16(1, 1, 1, {0x8000}))}));
    // The last argument overrides the frame count written to the file: it claims 1000 frames while
    // none follow.
    cwd.Dir().Write("Data/\xEA\xB8\x80.spr", fixture::WriteSprite("x", "y", {}, 1000));
    // The file system layer remembers what it has looked up, so the cache is dropped after new
    // files are written and before they are opened.
    plat::fs::InvalidateCache();
    // The log is opened only after the working folder has changed, because Vesk.log is read back
    // from that temporary folder.
    g_Log.Open();
    jSprite spr;
    EXPECT_TRUE(spr.Load(u"./DATA/\uD55C\uAE00.SPR"));
    EXPECT_EQ(spr.GetFrameCount(), 1);
    EXPECT_FALSE(spr.Load(u"./Data/\uAE00.spr"));  // a frame count the file cannot hold
    const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
    // The path appears as the caller wrote it, with its Hangul character turned into the two code
    // page bytes B1 DB and not into UTF-8.
    EXPECT_NE(std::string(log.begin(), log.end()).find("sprite frame count larger than its file [./Data/\xB1\xDB.spr]"),
              std::string::npos);
    g_nCodePage = saved;
}

TEST_F(SpriteFileTest, FrameCountZeroIsRefusedAfterTheNames) {
    MediaFile file(fixture::WriteSprite("Named", "x", {}, 0), u"z.spr");
    jSprite spr;
    // The names come before the count in the file, so they are already stored when the zero count
    // makes the read fail.
    EXPECT_FALSE(spr.Read(file, true));
    EXPECT_EQ(spr.m_szName, u"Named");
}

TEST_F(SpriteFileTest, FrameCountBeyondTheFileIsRefusedBeforeAllocation) {
    MediaFile file(fixture::WriteSprite("big", "x", {}, 0x7FFFFFFF), u"big.spr");
    jSprite spr;
    EXPECT_FALSE(spr.Read(file, true));
    // The count is compared with the bytes left in the file first, so a huge value costs no memory
    // and the sprite is left with no frames.
    EXPECT_EQ(spr.GetFrameCount(), 0);
}

TEST_F(SpriteFileTest, BoxCountOf11KeepsNoBoxesAndReadsOnFromThere) {
    // Grade 2 makes loading errors appear as message boxes, which the dialog layer records here;
    // the missing-file test shows that grade 0 gives none.
    g_nAccountGrade = 2;
    // Earlier tests may have left records, and the exact number of boxes is checked below.
    plat::dialog::ClearRecords();
    fixture::FrameRecord f;
    f.bodyCount = 11;  // no boxes follow; the attack count comes next
    f.attack = {{1, 2, 3, 4}};
    fixture::FrameRecord g;
    g.value = 9;
    MediaFile file(fixture::WriteSprite("b", "c", {f, g}), u"box.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, false));
    // The refused count is stored as 0 and no box bytes are skipped. The next number in the file
    // is therefore taken as the attack box count, and both it and the second frame come out right.
    EXPECT_EQ(spr.GetFrame(0)->m_nBodyBoxCount, 0);
    EXPECT_EQ(spr.GetFrame(0)->m_nAttackBoxCount, 1);
    EXPECT_EQ(spr.GetFrame(1)->m_nValue, 9);
    const auto boxes = plat::dialog::Records();
    // One refused count raises two boxes, first the file's path and then the message.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"box.spr");
    EXPECT_EQ(boxes[1].text, u"GM_Too many CollisionBox");
    EXPECT_EQ(boxes[1].caption, u"...");
    g_nAccountGrade = 0;
}

TEST_F(SpriteFileTest, MirroredBoxes) {
    fixture::FrameRecord f;
    f.body = {{10, 5, 30, 15}};
    f.attack = {{10, 5, 30, 15}};
    MediaFile file(fixture::WriteSprite("b", "c", {f}), u"m.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, false));
    // The arguments are box index, scale and direction. Direction -1 mirrors about x = 0, which
    // negates the edges and swaps them so that left stays below right: 10 to 30 becomes -30 to
    // -10.
    const jBox m = spr.GetFrame(0)->GetBox(0, 1.0f, -1);
    EXPECT_EQ(m.left, -30);
    EXPECT_EQ(m.right, -10);
    // Scaled edges are cut to whole numbers: 5 * 1.5 is 7.5 and gives 7, 15 * 1.5 is 22.5 and
    // gives 22.
    const jBox n = spr.GetFrame(0)->GetBox(0, 1.5f, 1);
    EXPECT_EQ(n.left, 15);
    EXPECT_EQ(n.right, 45);
    EXPECT_EQ(n.top, 7);
    EXPECT_EQ(n.bottom, 22);
    const jBox a = spr.GetFrame(0)->GetAttackBox(0, 0.5f, -1);
    EXPECT_EQ(a.left, -15);
    EXPECT_EQ(a.right, -5);
    // Index 1 is one past the only box and returns an empty box instead of reading beyond the
    // array. The edges are combined with OR below, which is 0 only when all four are 0.
    const jBox none = spr.GetFrame(0)->GetBox(1, 1.0f, 1);
    EXPECT_EQ(none.left | none.right | none.top | none.bottom, 0);
}

TEST_F(SpriteFileTest, DxtWithoutTheFourCCKeepsSizesWithoutTexture) {
    // Support is switched off before the read, since the choice of texture is made while the image
    // loads.
    m_device->GetDevice()->SetFormatSupported(Fmt::DXT1, false);
    const auto dds = fixture::WriteDds(1, 4, 4, fixture::Dxt1Block(0xF800, 0, 0));
    fixture::FrameRecord after;
    after.value = 3;
    MediaFile file(fixture::WriteSprite("d", "e", {Frame(fixture::ImageDds(6, 4, 4, dds)), after}), u"d.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    const jDib16* d = spr.GetFrame(0)->m_pImage.get();
    EXPECT_EQ(d->m_pTexture, nullptr);
    EXPECT_EQ(d->m_nWidth, 4);
    // The compressed data is still passed over without a texture, otherwise this value would be
    // read from the middle of the image.
    EXPECT_EQ(spr.GetFrame(1)->m_nValue, 3);
}

TEST_F(SpriteFileTest, Format4WithoutA8R8G8B8BecomesHighNibbles) {
    m_device->GetDevice()->SetFormatSupported(Fmt::A8R8G8B8, false);
    MediaFile file(fixture::WriteSprite("d", "e", {Frame(fixture::Image32(2, 1, {0xF1E2D3C4u, 0}))}), u"n.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    const jDib16* d = spr.GetFrame(0)->m_pImage.get();
    ASSERT_NE(d->m_pTexture, nullptr);
    EXPECT_EQ(d->m_pTexture->Format(), Fmt::A4R4G4B4);
    uint16_t v;
    std::memcpy(&v, d->m_pTexture->Row(0), 2);
    // Each channel keeps its upper four bits: F1, E2, D3 and C4 become F, E, D and C.
    EXPECT_EQ(v, 0xFEDC);
}

TEST_F(SpriteFileTest, PixelDataBeyondTheFileIsRefused) {
    auto img = fixture::Image16(1, 100, 100, std::vector<uint16_t>(4, 0x8000));  // data holds 4 pixels
    fixture::ScopedCwd cwd("sprlog");
    g_Log.Open();
    MediaFile file(fixture::WriteSprite("s", "t", {Frame(img)}), u"short.spr");
    jSprite spr;
    // A bad image does not fail the whole sprite: the frame stays, with an image object that has
    // no texture.
    EXPECT_TRUE(spr.Read(file, true));
    EXPECT_EQ(spr.GetFrame(0)->m_pImage->m_pTexture, nullptr);
    EXPECT_EQ(g_nLiveTextures, 0);
    const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
    // The search starts at the bracket that ends the line's prefix and runs to the line break, so
    // the prefix may vary but the message must be complete.
    EXPECT_NE(std::string(log.begin(), log.end()).find("] image record larger than its file [short.spr]\r\n"),
              std::string::npos);
}

TEST_F(SpriteFileTest, ATextureTheDeviceCannotMakeIsReportedWithThePath) {
    fixture::ScopedCwd cwd("sprtex");
    g_Log.Open();
    // A 32-bit image falls back to A4R4G4B4, which this device cannot make either.
    m_device->GetDevice()->SetFormatSupported(Fmt::A8R8G8B8, false);
    // Both the wanted format and its fallback must be off; with only the first one off the image
    // would load with four bits per channel.
    m_device->GetDevice()->SetFormatSupported(Fmt::A4R4G4B4, false);
    MediaFile file(fixture::WriteSprite("s", "t", {Frame(fixture::Image32(1, 1, {0xFF000000u}))}), u"Data/na.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    EXPECT_EQ(spr.GetFrame(0)->m_pImage->m_pTexture, nullptr);
    const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
    EXPECT_NE(std::string(log.begin(), log.end()).find("] Err_NOTAVAILABLE [Data/na.spr]\r\n"), std::string::npos);
}

TEST_F(SpriteFileTest, PixelCountUnlikeTheSizeIsRefused) {
    auto img = fixture::Image16(1, 2, 2, {0x8000, 0x8000, 0x8000, 0x8000});
    img.width = 60000;  // the count says 4 pixels, the size asks for far more
    fixture::FrameRecord after;
    after.value = 4;
    MediaFile file(fixture::WriteSprite("s", "t", {Frame(img), after}), u"mismatch.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    EXPECT_EQ(spr.GetFrame(0)->m_pImage->m_pTexture, nullptr);
    // The reader moves on by the four pixels the record really holds, not by the 60000 x 2 its
    // size asks for, so the next frame is still found.
    EXPECT_EQ(spr.GetFrame(1)->m_nValue, 4);
}

TEST_F(SpriteFileTest, TruncatedFilesNeverReadPastTheEnd) {
    auto full = fixture::WriteSprite("s", "t", {Frame(fixture::Image32(4, 4, std::vector<uint32_t>(16, 0xFF00FF00)))});
    // Steps of 7 cut the file inside many different fields. The full length is not reached, so the
    // image at the end always lacks at least one byte.
    for (size_t n = 0; n < full.size(); n += 7) {
        std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<long>(n));
        MediaFile file(cut, u"cut.spr");
        {
            // The sprite lives in an inner block so that its destructor has run before the live
            // textures are counted.
            jSprite spr;
            const bool ok = spr.Read(file, true);
            // Only a file that holds the count and one frame record reads; a short image gets no texture.
            EXPECT_EQ(ok, n >= 260 + 13) << n;
            if (ok) {
                ASSERT_EQ(spr.GetFrameCount(), 1);
                const jDib16* d = spr.GetFrame(0)->m_pImage.get();
                // The image may be missing altogether or present without a texture, depending on
                // whether the cut falls before or inside its data.
                EXPECT_TRUE(d == nullptr || d->m_pTexture == nullptr) << n;
            }
        }
        EXPECT_EQ(g_nLiveTextures, 0) << n;
    }
}

TEST_F(SpriteFileTest, NoDeviceMeansNoImage) {
    // The loader reaches the device through this global, so clearing it stands for a client whose
    // device has not been created.
    g_pD3DDevice = nullptr;
    jDib16 d;
    MediaFile file(fixture::WriteImageRecord(fixture::Image16(1, 1, 1, {0x8000})), u"i.img");
    EXPECT_FALSE(d.Read(file, true));
    // The fixture still owns the device; only the global pointer is put back.
    g_pD3DDevice = m_device.get();
}

TEST_F(SpriteFileTest, WithoutADeviceTheFramesAfterAnImageStillReadFromTheirStart) {
    // The first two images differ in size, 4 x 4 and 2 x 3, so skipping a fixed amount for each
    // would lose the position in the file.
    fixture::FrameRecord second = Frame(fixture::Image16(1, 2, 3, std::vector<uint16_t>(6, 0x801F)));
    second.value = 77;
    fixture::FrameRecord third;
    third.value = 78;
    MediaFile file(fixture::WriteSprite("n", "m", {Frame(fixture::Image16(1, 4, 4, std::vector<uint16_t>(16, 0x801F))),
                                                   second, third}),
                   u"f.spr");
    g_pD3DDevice = nullptr;
    jSprite spr;
    const bool read = spr.Read(file, false);
    // The pointer is restored before the first ASSERT, which would leave the function at once on
    // failure.
    g_pD3DDevice = m_device.get();
    ASSERT_TRUE(read);
    ASSERT_EQ(spr.GetFrameCount(), 3);
    EXPECT_EQ(spr.GetFrame(1)->m_nValue, 77);
    ASSERT_NE(spr.GetFrame(1)->m_pImage, nullptr);
    // Width and height come from the record itself, so they are known even though no texture could
    // be made.
    EXPECT_EQ(spr.GetFrame(1)->m_pImage->m_nWidth, 2);
    EXPECT_EQ(spr.GetFrame(1)->m_pImage->m_nHeight, 3);
    EXPECT_EQ(spr.GetFrame(2)->m_nValue, 78);
    EXPECT_TRUE(file.Reader().Ok());
    // Nothing is left over and no read ran past the end, so each image was skipped by exactly its
    // own length.
    EXPECT_EQ(file.Reader().Remaining(), 0u);
}

TEST_F(SpriteFileTest, LoadFromDiskAndMissingFileBox) {
    fixture::FixtureDir dir("spr");
    dir.Write("Data/one.spr", fixture::WriteSprite("x", "y", {Frame(fixture::Image16(1, 1, 1, {0x8000}))}));
    jSprite spr;
    const std::u16string base = plat::fs::PathFromUtf8(dir.Path().string());
    EXPECT_TRUE(spr.Load(base + u"/Data/one.spr"));
    EXPECT_EQ(spr.GetFrameCount(), 1);
    plat::dialog::ClearRecords();
    // A missing file is reported in a box at this grade; the same load at grade 0 below fails
    // without one.
    g_nAccountGrade = 2;
    EXPECT_FALSE(spr.Load(base + u"/Data/none.spr"));
    ASSERT_EQ(plat::dialog::Records().size(), 1u);
    EXPECT_EQ(plat::dialog::Records()[0].text, base + u"/Data/none.spr Load Fail");
    EXPECT_EQ(plat::dialog::Records()[0].caption, u"Error");
    g_nAccountGrade = 0;
    plat::dialog::ClearRecords();
    EXPECT_FALSE(spr.Load(base + u"/Data/none.spr"));
    EXPECT_TRUE(plat::dialog::Records().empty());
}

// A relative path names a file of the client's folder, read at start-up, even when the working
// folder has moved since; with none read, a file of the working folder.
TEST_F(SpriteFileTest, ARelativePathIsReadFromTheClientsFolderWhereverTheWorkingFolderIs) {
    // The destructor puts the global folder back even when an ASSERT leaves the test early.
    struct KeptFolder {
        std::u16string folder = g_szWorkDir;
        ~KeptFolder() { g_szWorkDir = folder; }
    } kept;
    fixture::FixtureDir client("sprclient");
    client.Write("Data/one.spr", fixture::WriteSprite("x", "y", {Frame(fixture::Image16(1, 1, 1, {0x8000}))}));
    g_szWorkDir = plat::fs::PathFromUtf8(client.Path().string());
    fixture::ScopedCwd elsewhere("sprelse");
    // This file has the same relative path but two frames, so the frame count tells which of the
    // two was opened.
    elsewhere.Dir().Write("Data/one.spr", fixture::WriteSprite("x", "y",
                                                               {Frame(fixture::Image16(1, 1, 1, {0x8000})),
                                                                Frame(fixture::Image16(1, 1, 1, {0x8000}))}));
    plat::fs::InvalidateCache();
    jSprite spr;
    ASSERT_TRUE(spr.Load(u"Data/one.spr"));
    EXPECT_EQ(spr.GetFrameCount(), 1) << "the client's folder's file";
    // An empty client folder makes the same relative path resolve against the working folder.
    g_szWorkDir.clear();
    ASSERT_TRUE(spr.Load(u"Data/one.spr"));
    EXPECT_EQ(spr.GetFrameCount(), 2) << "the working folder's file";
}

TEST_F(SpriteFileTest, LoadFromFolderRefusesTooLongPaths) {
    jSprite spr;
    // The name has 124 characters with its extension.
    EXPECT_FALSE(spr.LoadFromFolder(std::u16string(120, u'a') + u".spr", true));
}

TEST_F(SpriteFileTest, SingleImageAndTileFiles) {
    fixture::FixtureDir dir("tile");
    const auto img = fixture::Image16(1, 2, 1, {0x8001, 0x8002});
    dir.Write("bg.img", fixture::WriteImageRecord(img));
    dir.Write("t.til", fixture::WriteTileFile(42, &img));
    const std::u16string base = plat::fs::PathFromUtf8(dir.Path().string());
    jDib16 d;
    EXPECT_TRUE(d.LoadFile(base + u"/bg.img"));
    // The image takes the last part of the path as its name, without the folder.
    EXPECT_EQ(d.m_szName, u"bg.img");
    ASSERT_NE(d.m_pTexture, nullptr);

    jTileData t;
    // A new tile set numbers its cells row by row, 32 to a row, so row 1, column 2 holds 34.
    EXPECT_EQ(t.m_Cells[1 * 32 + 2].id, 1 * 32 + 2);
    EXPECT_EQ(t.m_Cells[0].flag, 255);
    EXPECT_EQ(t.m_Cells[0].values[7], -1);
    EXPECT_TRUE(t.Load(base + u"/t.til"));
    EXPECT_EQ(t.m_nValue, 42);
    ASSERT_NE(t.m_pImage, nullptr);
    m_device->Clear(0, 1.0f);
    // The source rectangle is left 1, top 0, right 2, bottom 1 with the far edges exclusive, so
    // only the second pixel is drawn. Its colour 0x8002 loses the alpha bit and reads back as
    // 0x0002.
    t.DrawRect(5, 5, 1, 0, 2, 1, 0xFFFFFFFF);
    EXPECT_EQ(Px(5, 5), 0x0002);
    t.Release();
    EXPECT_EQ(t.m_pImage, nullptr);
    // Release marks the cells with 0xFFFF; it does not bring back the row by row numbering of a
    // new object.
    EXPECT_EQ(t.m_Cells[5].id, 0xFFFF);
    EXPECT_FALSE(t.Load(base + u"/none.til"));
}

TEST_F(SpriteFileTest, EachTileCellNamesTheTileAtItsColumnAndRowOfTheSheet) {
    // A sheet three tiles wide and two high, every tile its own colour: the cell at row r,
    // column c names tile c + 32 r, whose 32 x 32 source square is the sheet's tile (c, r).
    constexpr int kTile = 32, kColumns = 3, kRows = 2;
    // The colour stays within the five blue bits: the largest, column 2 of row 1, is 0x800B. It
    // therefore reads back unchanged apart from the alpha bit, and it is never 0, the colour of
    // the cleared background.
    auto colour = [](int c, int r) { return static_cast<uint16_t>(0x8000 | (r * 8 + c + 1)); };
    std::vector<uint16_t> pixels(kColumns * kTile * kRows * kTile);
    for (int y = 0; y < kRows * kTile; ++y)
        for (int x = 0; x < kColumns * kTile; ++x) pixels[y * kColumns * kTile + x] = colour(x / kTile, y / kTile);
    fixture::FixtureDir dir("tilesheet");
    const auto img = fixture::Image16(1, kColumns * kTile, kRows * kTile, pixels);
    dir.Write("s.til", fixture::WriteTileFile(0, &img));
    jTileData t;
    ASSERT_TRUE(t.Load(plat::fs::PathFromUtf8(dir.Path().string()) + u"/s.til"));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int id = t.m_Cells[r * 32 + c].id;
            // The id is split back into column and row with 32 tiles to a row, whatever the width
            // of the sheet. Id 33 gives column 1, row 1 and the square starting at (32, 32).
            const int left = id % 32 * kTile, top = id / 32 * kTile;
            // Clearing on each pass keeps the previous tile from passing for the current one.
            m_device->Clear(0, 1.0f);
            t.DrawRect(10, 10, left, top, left + kTile, top + kTile, 0xFFFFFFFF);
            EXPECT_EQ(Px(10, 10), colour(c, r) & 0x7FFF) << "row " << r << " column " << c;
            // The opposite corner is checked too, so a source square that is shifted or too small
            // and touches a neighbour or the background fails.
            EXPECT_EQ(Px(10 + kTile - 1, 10 + kTile - 1), colour(c, r) & 0x7FFF) << "row " << r << " column " << c;
        }
}

TEST_F(SpriteFileTest, ResetRestoresConstructedValues) {
    // Format code 3 differs from the constructed value 1, so the check after Reset can tell that
    // the field was really set back.
    MediaFile file(fixture::WriteImageRecord(fixture::Image16(3, 1, 1, {0x8000})), u"i");
    jDib16 d;
    ASSERT_TRUE(d.Read(file, true));
    EXPECT_EQ(g_nLiveTextures, 1);
    d.Reset();
    // Reset frees the texture at once and does not leave it to the destructor.
    EXPECT_EQ(g_nLiveTextures, 0);
    EXPECT_EQ(d.m_nFormat, 1);
    EXPECT_EQ(d.m_nKeep, 2);
    EXPECT_EQ(d.m_Key[0], 255);
    EXPECT_EQ(d.m_nWidth, 0);
}

}  // namespace
