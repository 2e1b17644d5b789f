// The enciphered record beside a screenshot: its layout once deciphered, the texts it carries,
// and the files it refuses to leave behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AccountId.h"
#include "data/CFileCipher.h"
#include "features/ScreenshotRecord.h"
#include "platform/FileSystem.h"
#include "support/ScopedCwd.h"

namespace {

class ScreenshotRecord : public ::testing::Test {
protected:
    // The account id is a global that the record copies, so one set by a test would otherwise
    // appear in the records of the next.
    void TearDown() override { std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0'); }
    void WriteImage(const std::string& name, size_t size, uint8_t seed) {
        std::vector<uint8_t> bytes(size);
        // The step of 7 wraps modulo 256 without repeating for 256 bytes, so a shifted image would
        // not compare equal: seed 3 gives 3, 10, 17.
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
        cwd.Dir().Write(name, bytes);
    }
    // The record of an image, deciphered; empty when there is none.
    std::vector<uint8_t> Record(const std::string& image) {
        std::vector<uint8_t> out;
        CFileCipher cipher;
        const std::u16string path = plat::fs::PathFromUtf8(image + ".grp");
        if (!plat::fs::Exists(path)) return out;
        // A helper that returns a value cannot use ASSERT, so a failed decipher is reported here
        // and the size checks of the caller stop the test.
        EXPECT_EQ(cipher.DecryptFile(path, 1, out), CFileCipher::Result::Deciphered);
        return out;
    }
    // Copies the four bytes because a text's count may lie at an unaligned offset such as 50.
    // There is no bounds check, so the record's size has to be asserted first.
    static int32_t I32(const std::vector<uint8_t>& b, size_t at) {
        int32_t v;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    }
    fixture::ScopedCwd cwd{"grprecord"};
};

}  // namespace

TEST_F(ScreenshotRecord, AThousandByteImageWithEmptyTextsMakesA1068ByteRecord) {
    WriteImage("shot.bmp", 1000, 3);
    std::memcpy(g_szAccountId, u"abc", sizeof u"abc");
    WriteScreenshotRecord(u"shot.bmp", u"", u"");
    const std::vector<uint8_t> r = Record("shot.bmp");
    // 1000 image bytes, 40 for the account id, five 4-byte counts and an 8-byte length make 1068.
    // The reads below rely on this size.
    ASSERT_EQ(r.size(), 1068u);
    std::vector<uint8_t> image;
    ASSERT_TRUE(plat::fs::ReadAll(u"shot.bmp", image));
    EXPECT_TRUE(std::equal(image.begin(), image.end(), r.begin()));
    const uint8_t account[6] = {0x61, 0, 0x62, 0, 0x63, 0};
    EXPECT_EQ(std::memcmp(r.data() + 1000, account, 6), 0);
    for (size_t i = 1006; i < 1060; ++i) EXPECT_EQ(r[i], 0) << i;  // the id's zeros, five empty counts
    // The image's length closes the record in eight bytes, low byte first: 0x03E8 is 1000.
    const uint8_t length[8] = {0xE8, 0x03, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(r.data() + 1060, length, 8), 0);
}

TEST_F(ScreenshotRecord, TheChatLinesAreTheFirstTextAndTheExchangeLinesTheFifth) {
    WriteImage("shot.bmp", 10, 1);
    const std::u16string chat = u"hello\nthere\n", trade = u"x\n";
    WriteScreenshotRecord(u"shot.bmp", chat, trade);
    const std::vector<uint8_t> r = Record("shot.bmp");
    // The texts are 12 and 2 units of two bytes, so the sum is 10 + 40 + 20 + 28 + 8 = 106.
    ASSERT_EQ(r.size(), 10 + 40 + 5 * 4 + 2 * (chat.size() + trade.size()) + 8);
    size_t at = 50;
    EXPECT_EQ(I32(r, at), static_cast<int32_t>(chat.size()));
    EXPECT_EQ(std::memcmp(r.data() + at + 4, chat.data(), 2 * chat.size()), 0);
    // A count is in UTF-16 units and not in bytes: 50 + 4 + 24 puts the second count at 78. An
    // empty text is its count alone, so the fifth stands at 90.
    at += 4 + 2 * chat.size();
    for (int i = 0; i < 3; ++i, at += 4) EXPECT_EQ(I32(r, at), 0);
    EXPECT_EQ(I32(r, at), static_cast<int32_t>(trade.size()));
    EXPECT_EQ(std::memcmp(r.data() + at + 4, trade.data(), 2 * trade.size()), 0);
}

TEST_F(ScreenshotRecord, ASecondScreenshotOverwritesTheRecordWhichOnlyItsUserMayRead) {
    WriteImage("shot.bmp", 300, 1);
    WriteScreenshotRecord(u"shot.bmp", u"", u"");
    // The second image is smaller on purpose: bytes left over from the first record of 368 would
    // show in the size.
    WriteImage("shot.bmp", 20, 9);
    WriteScreenshotRecord(u"shot.bmp", u"", u"");
    EXPECT_EQ(Record("shot.bmp").size(), 20u + 68u);
    struct stat st {};
    ASSERT_EQ(::stat((cwd.Path() / "shot.bmp.grp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ScreenshotRecord, NothingIsLeftWhenThePathIsTooLongOrTheImageCannotBeReadWhole) {
    // A record path of 259 units is written, one of 260 is not.
    for (size_t units : {259u, 260u}) {
        std::string path;
        while (path.size() + 60 < units - 4) path += std::string(59, 'd') + "/";
        path += std::string(units - 4 - path.size() - 4, 'f') + ".bmp";
        ASSERT_EQ(path.size() + 4, units);
        WriteImage(path, 16, 2);
        WriteScreenshotRecord(plat::fs::PathFromUtf8(path), u"", u"");
        EXPECT_EQ(std::filesystem::exists(cwd.Path() / (path + ".grp")), units == 259) << units;
    }
    WriteScreenshotRecord(u"missing.bmp", u"", u"");
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() / "missing.bmp.grp"));
    // A folder opens but reads nothing of its length.
    std::filesystem::create_directory(cwd.Path() / "folder.bmp");
    WriteScreenshotRecord(u"folder.bmp", u"", u"");
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() / "folder.bmp.grp"));
}
