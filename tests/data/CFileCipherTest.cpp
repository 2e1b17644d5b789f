#include "data/CFileCipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <filesystem>

#include "support/FixtureDir.h"

namespace {
std::vector<uint8_t> Sample(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 31 + 7);
    return v;
}

// A data file of size sample bytes, enciphered as kind writeKind (0: left plain), one byte of
// it flipped where damage; read as readKind.
struct FileCipherCase {
    size_t size;
    int writeKind;
    int readKind;
    bool damage;
};
std::filesystem::path WriteFileCipherCase(fixture::FixtureDir& dir, const FileCipherCase& c) {
    const auto path = dir.Write("file.bin", Sample(c.size));
    if (c.writeKind != 0) {
        CFileCipher cipher;
        EXPECT_TRUE(cipher.EncryptFile(path.u16string(), c.writeKind));
    }
    if (c.damage) {
        auto image = fixture::ReadAll(path);
        image[image.size() / 2] ^= 0x10;
        dir.Write("file.bin", image);
    }
    return path;
}
}  // namespace

TEST(FileCipher, EmptyFileEnciphersToTwentyBytes) {
    CFileCipher c;
    std::vector<uint8_t> image;
    ASSERT_TRUE(c.EncryptBytes({}, 2, 1234, image));
    ASSERT_EQ(image.size(), 20u);
    const uint8_t sig[] = {0xB0, 0xA0, 0xF0, 0xE0, 0xD0, 0xC0, 0xB0, 0xA0};
    EXPECT_TRUE(std::equal(sig, sig + 8, image.begin()));
    uint32_t k0, k1;
    std::memcpy(&k0, image.data() + 8, 4);
    std::memcpy(&k1, image.data() + 12, 4);
    EXPECT_EQ(k0, 1234u);
    EXPECT_EQ(k1, 0u);
    std::vector<uint8_t> back;
    EXPECT_EQ(c.DecryptBytes(image.data(), image.size(), 2, back), CFileCipher::Result::Deciphered);
    EXPECT_TRUE(back.empty());
}

TEST(FileCipher, RoundTripPerKind) {
    for (int kind = 0; kind < 7; ++kind) {
        CFileCipher c;
        const auto plain = Sample(300 + kind);
        std::vector<uint8_t> image, back;
        ASSERT_TRUE(c.EncryptBytes(plain, kind, 777, image));
        EXPECT_EQ(image.size(), plain.size() + 20);
        EXPECT_EQ(c.DecryptBytes(image.data(), image.size(), kind, back), CFileCipher::Result::Deciphered);
        EXPECT_EQ(back, plain) << kind;
    }
}

TEST(FileCipher, WrongKindOrDamageIsRefused) {
    CFileCipher c;
    const auto plain = Sample(64);
    std::vector<uint8_t> image, back;
    ASSERT_TRUE(c.EncryptBytes(plain, 2, 99, image));
    EXPECT_EQ(c.DecryptBytes(image.data(), image.size(), 4, back), CFileCipher::Result::Refused);
    EXPECT_TRUE(back.empty());
    auto damaged = image;
    damaged[40] ^= 0x10;
    EXPECT_EQ(c.DecryptBytes(damaged.data(), damaged.size(), 2, back), CFileCipher::Result::Refused);
    auto keyChanged = image;
    keyChanged[8] ^= 0x01;
    EXPECT_EQ(c.DecryptBytes(keyChanged.data(), keyChanged.size(), 2, back), CFileCipher::Result::Refused);
}

TEST(FileCipher, UnknownKindIsRefused) {
    CFileCipher c;
    std::vector<uint8_t> image, back;
    EXPECT_FALSE(c.EncryptBytes(Sample(8), 7, 1, image));
    EXPECT_FALSE(c.EncryptBytes(Sample(8), -1, 1, image));
    ASSERT_TRUE(c.EncryptBytes(Sample(8), 0, 1, image));
    EXPECT_EQ(c.DecryptBytes(image.data(), image.size(), 7, back), CFileCipher::Result::Refused);
}

TEST(FileCipher, ShortFilesWithSignatureAreRefused) {
    CFileCipher c;
    std::vector<uint8_t> image, back;
    ASSERT_TRUE(c.EncryptBytes({}, 2, 1, image));
    for (size_t n = 8; n < 20; ++n)
        EXPECT_EQ(c.DecryptBytes(image.data(), n, 2, back), CFileCipher::Result::Refused) << n;
}

TEST(FileCipher, NoSignatureIsPlain) {
    CFileCipher c;
    std::vector<uint8_t> back;
    const auto plain = Sample(50);
    EXPECT_EQ(c.DecryptBytes(plain.data(), plain.size(), 2, back), CFileCipher::Result::NotEnciphered);
    EXPECT_EQ(c.DecryptBytes(plain.data(), 3, 2, back), CFileCipher::Result::NotEnciphered);
    EXPECT_EQ(c.DecryptBytes(nullptr, 0, 2, back), CFileCipher::Result::NotEnciphered);
}

TEST(FileCipher, EncryptFileThenReadDataFileGivesThePlainBytes) {
    fixture::FixtureDir dir("fcipher");
    const auto plain = Sample(1000);
    const auto path = dir.Write("item.itm", plain);
    CFileCipher c;
    ASSERT_TRUE(c.EncryptFile(path.u16string(), 2));
    const auto onDisk = fixture::ReadAll(path);
    EXPECT_EQ(onDisk.size(), 1020u);
    EXPECT_NE(std::vector<uint8_t>(onDisk.begin() + 16, onDisk.end() - 4), plain);
    std::vector<uint8_t> back;
    ASSERT_TRUE(CFileCipher::ReadDataFile(path.u16string(), 2, back));
    EXPECT_EQ(back, plain);
    // Nothing but the file itself is left in the folder: no clear copy was written.
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) { (void)e; ++files; }
    EXPECT_EQ(files, 1u);
    EXPECT_FALSE(std::filesystem::exists("FCTemp"));
}

TEST(FileCipher, ReadDataFileOfPlainAndMissingFiles) {
    fixture::FixtureDir dir("fcipher");
    const auto plain = Sample(10);
    const auto path = dir.Write("plain.bin", plain);
    std::vector<uint8_t> back;
    ASSERT_TRUE(CFileCipher::ReadDataFile(path.u16string(), 4, back));
    EXPECT_EQ(back, plain);
    EXPECT_FALSE(CFileCipher::ReadDataFile((dir.Path() / "missing").u16string(), 4, back));
    CFileCipher c;
    EXPECT_FALSE(c.EncryptFile((dir.Path() / "missing").u16string(), 1));
}

// Files are deciphered where they were read: sizes around the read block and the keystream's
// words come back whole, and a damaged or wrongly keyed file still gives nothing.
TEST(FileCipher, ReadDataFileOfEveryShapeOfEncipheredFile) {
    fixture::FixtureDir dir("fcipher");
    for (size_t n : {size_t{0}, size_t{1}, size_t{7}, size_t{8191}, size_t{8192}, size_t{8193}, size_t{200003}}) {
        SCOPED_TRACE(n);
        const auto plain = Sample(n);
        const auto path = dir.Write("data.bin", plain);
        CFileCipher c;
        ASSERT_TRUE(c.EncryptFile(path.u16string(), 3));
        std::vector<uint8_t> back = Sample(5);
        ASSERT_TRUE(CFileCipher::ReadDataFile(path.u16string(), 3, back));
        EXPECT_EQ(back, plain);
        EXPECT_FALSE(CFileCipher::ReadDataFile(path.u16string(), 1, back)) << "another kind's key";
        EXPECT_TRUE(back.empty());
        auto image = fixture::ReadAll(path);
        image[image.size() / 2 + 8] ^= 0x40;
        dir.Write("data.bin", image);
        back = Sample(5);
        EXPECT_FALSE(CFileCipher::ReadDataFile(path.u16string(), 3, back)) << "a damaged byte";
        EXPECT_TRUE(back.empty());
    }
}

// Deciphering over the header and into a buffer of its own give the same bytes, for sizes
// on both sides of the keystream's words and of its laps (16 KB), where the move down by the
// header's length would show a byte read after it was written.
TEST(FileCipher, DecipheringOverTheHeaderGivesTheBytesOfASeparateBuffer) {
    fixture::FixtureDir dir("fcipherover");
    for (size_t n : {size_t{0}, size_t{3}, size_t{15}, size_t{16}, size_t{17}, size_t{16379}, size_t{16380},
                     size_t{16381}, size_t{16384}, size_t{16397}, size_t{49157}, size_t{65536}}) {
        SCOPED_TRACE(n);
        std::vector<uint8_t> plain(n);
        uint32_t x = 0x2545F491u + static_cast<uint32_t>(n);
        for (uint8_t& b : plain) x ^= x << 13, x ^= x >> 17, x ^= x << 5, b = static_cast<uint8_t>(x);
        CFileCipher c;
        std::vector<uint8_t> image, apart;
        ASSERT_TRUE(c.EncryptBytes(plain, 5, 0x1234u + static_cast<uint32_t>(n), image));
        ASSERT_EQ(c.DecryptBytes(image.data(), image.size(), 5, apart), CFileCipher::Result::Deciphered);
        const auto path = dir.Write("over.bin", image);
        std::vector<uint8_t> over;
        ASSERT_TRUE(CFileCipher::ReadDataFile(path.u16string(), 5, over));
        EXPECT_EQ(over, apart);
        EXPECT_EQ(over, plain);
    }
}

// The large files' form reads into a buffer that is not cleared first, a whole enciphered file
// a block at a time: for every shape of file (plain, enciphered, refused, empty, missing; sizes
// about the read blocks and the keystream's laps) it gives the result and the bytes of the
// vector form, and nothing where that refuses.
TEST(FileCipher, UnclearedReadGivesTheContentOfTheVectorRead) {
    fixture::FixtureDir dir("fcipherwhole");
    const FileCipherCase cases[] = {
        {0, 0, 2, false},     {1, 0, 2, false},     {8191, 0, 2, false},  {8192, 0, 2, false},
        {8193, 0, 4, false},  {200003, 0, 4, false}, {0, 2, 2, false},     {3, 2, 2, false},
        {16380, 4, 4, false}, {16384, 4, 4, false}, {8192, 4, 4, false},  {200003, 2, 2, false},
        {100, 4, 4, true},    {100, 4, 1, false},   {65536, 2, 2, true},  {10, 0, 2, true},
        // About the blocks (256 KB of content) that a whole enciphered file is read and
        // deciphered in, and one with a damaged byte in its second block.
        {262139, 2, 2, false}, {262140, 4, 4, false}, {262144, 2, 2, false}, {262161, 4, 4, false},
        {600001, 2, 2, false}, {600001, 2, 4, false}, {600001, 4, 4, true},  {1048576, 0, 2, false},
    };
    for (const FileCipherCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, written as kind " << c.writeKind << ", read as "
                                        << c.readKind << (c.damage ? ", damaged" : ""));
        const auto path = WriteFileCipherCase(dir, c);
        std::vector<uint8_t> old = Sample(3);
        const bool oldRead = CFileCipher::ReadDataFile(path.u16string(), c.readKind, old);
        DataFileBytes now;
        now.bytes.reset(new uint8_t[1]{9});
        now.size = 1;
        const bool newRead = CFileCipher::ReadDataFile(path.u16string(), c.readKind, now);
        ASSERT_EQ(newRead, oldRead);
        ASSERT_EQ(now.size, old.size());
        if (!old.empty()) EXPECT_EQ(std::memcmp(now.data(), old.data(), old.size()), 0);
        if (!newRead) EXPECT_EQ(now.data(), nullptr);
    }
    DataFileBytes missing;
    EXPECT_FALSE(CFileCipher::ReadDataFile((dir.Path() / "missing").u16string(), 2, missing));
    EXPECT_EQ(missing.size, 0u);
}

namespace {
// The content a stream of the file at path hands out in pieces of the sizes given (the last
// size again until the end), after a Finish; opened and finished tell what Open and Finish gave.
std::vector<uint8_t> StreamedContent(const std::filesystem::path& path, int kind, const std::vector<size_t>& pieces,
                                     bool* opened, bool* finished, CFileCipher::Result* result) {
    std::vector<uint8_t> got;
    DataFileStream s;
    *opened = s.Open(path.u16string(), kind);
    *finished = false;
    if (!*opened) return got;
    for (size_t i = 0; s.Remaining() > 0; ++i) {
        const size_t before = s.Remaining();
        const size_t want = pieces[std::min(i, pieces.size() - 1)];
        vd::ByteReader r = s.Next(want);
        EXPECT_EQ(r.Remaining(), std::min(want, before));
        EXPECT_EQ(s.Remaining(), before - r.Remaining());
        const auto bytes = r.ReadBytes(r.Remaining());
        got.insert(got.end(), bytes.begin(), bytes.end());
        if (want == 0) break;
    }
    *finished = s.Finish(result);
    return got;
}
}  // namespace

// A stream hands out, in pieces of any sizes, the content the whole read gives, and refuses
// what it refuses; the files it does not open (plain, short) are the ones the whole read takes
// as plain. Sizes about the blocks and the keystream's laps, damaged files, another kind's key.
TEST(FileCipher, StreamedPiecesAreTheContentOfTheWholeRead) {
    fixture::FixtureDir dir("fcipherstream");
    const FileCipherCase cases[] = {
        {0, 2, 2, false},       {3, 4, 4, false},       {200, 2, 2, false},     {16380, 4, 4, false},
        {16384, 4, 4, false},   {262139, 2, 2, false},  {262140, 4, 4, false},  {262144, 2, 2, false},
        {262145, 2, 2, false},  {524284, 4, 4, false},  {524288, 2, 2, false},  {600001, 2, 2, false},
        {1048577, 4, 4, false}, {600001, 2, 4, false},  {600001, 4, 4, true},   {100, 4, 4, true},
        {8192, 0, 2, false},    {10, 0, 4, false},
    };
    const std::vector<std::vector<size_t>> pieces = {
        {1}, {64}, {4, 200, 63}, {1000}, {262144}, {262143, 2}, {300000}, {64, 2000000}, {0}, {5, 0},
    };
    for (const FileCipherCase& c : cases) {
        const auto path = WriteFileCipherCase(dir, c);
        std::vector<uint8_t> whole;
        const bool wholeRead = CFileCipher::ReadDataFile(path.u16string(), c.readKind, whole);
        for (const auto& p : pieces) {
            if (c.size > 20000 && p.front() == 1) continue;  // a byte at a time only for the small files
            SCOPED_TRACE(testing::Message() << c.size << " bytes, written as kind " << c.writeKind << ", read as "
                                            << c.readKind << (c.damage ? ", damaged" : "") << ", pieces of "
                                            << p.front());
            bool opened = false, finished = false;
            CFileCipher::Result result = CFileCipher::Result::NotEnciphered;
            const auto got = StreamedContent(path, c.readKind, p, &opened, &finished, &result);
            EXPECT_EQ(opened, c.writeKind != 0);
            if (!opened) {
                EXPECT_TRUE(wholeRead);
                continue;
            }
            ASSERT_TRUE(finished);
            EXPECT_EQ(result == CFileCipher::Result::Deciphered, wholeRead);
            if (wholeRead && p.back() != 0) EXPECT_EQ(got, whole);
        }
    }
}

// A file that grows, or shrinks where the stream has not read it yet, after it was opened is
// not finished (the caller reads it whole again). A stream reads a block (256 KB) at a time, so
// a small file is read whole by its first piece.
TEST(FileCipher, StreamOfAFileChangedSinceItWasOpenedIsNotFinished) {
    fixture::FixtureDir dir("fcipherchanged");
    for (const size_t size : {size_t{100}, size_t{600001}}) {
        for (const size_t handed : {size_t{0}, size_t{50}, size_t{300000}}) {
            for (const long change : {-1L, 1L}) {
                if (change < 0 && handed > 0 && size < 262144) continue;
                SCOPED_TRACE(testing::Message() << size << " bytes, " << handed << " handed out, change " << change);
                const auto path = dir.Write("file.bin", Sample(size));
                CFileCipher cipher;
                ASSERT_TRUE(cipher.EncryptFile(path.u16string(), 2));
                DataFileStream s;
                ASSERT_TRUE(s.Open(path.u16string(), 2));
                s.Next(handed);
                const auto length = std::filesystem::file_size(path);
                std::filesystem::resize_file(path, static_cast<uintmax_t>(static_cast<long>(length) + change));
                CFileCipher::Result result = CFileCipher::Result::Deciphered;
                EXPECT_FALSE(s.Finish(&result));
                if (change < 0) EXPECT_TRUE(s.Failed());
            }
        }
    }
}
