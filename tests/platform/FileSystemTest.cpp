/*
 * Checks plat::fs on real files in a fixture folder: name resolution without regard to letter
 * case, file modes, folder operations and whole-file reads and writes. Each test that touches
 * files creates a ScopedCwd first, and relative names are then looked up there. Resolution relies
 * on cached folder listings shared by the process, so some tests call InvalidateCache after the
 * fixture has written files, to start from the current state of the disk. Results are often
 * compared with bytes read through the fixture, which applies no text translation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

using plat::fs::File;
using plat::fs::Mode;

namespace {
// Turns text into the byte vector that the fixture and the whole-file calls use.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
}

TEST(FileSystemResolve, SeparatorsAndLetterCaseNameOneFile) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("Data/key.cfg", "k");
    cwd.Dir().Write("DATA2/Obj/Other/Explosion.spr", "s");
    struct Case { std::u16string path; std::string expect; };
    // Both separators, a leading "." and doubled separators are accepted, and the result carries
    // the spelling found on disk with '/' between components.
    const std::vector<Case> cases = {
        {u"Data\\key.cfg", "Data/key.cfg"},
        {u"./Data/key.cfg", "Data/key.cfg"},
        {u".\\DATA\\KEY.CFG", "Data/key.cfg"},
        {u"data//key.cfg", "Data/key.cfg"},
        {u"data2/OBJ/other/explosion.SPR", "DATA2/Obj/Other/Explosion.spr"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::fs::Resolve(c.path), c.expect) << plat::fs::PathToUtf8(c.path);
        EXPECT_TRUE(plat::fs::Exists(c.path));
    }
}

TEST(FileSystemResolve, ExactSpellingsAndOtherSpellingsOfOneFileAgree) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("Data/Sub/key.cfg", "k");
    const std::string root = cwd.Dir().Path().string();
    struct Case { std::string path; std::string expect; };
    // "." components, doubled slashes and a trailing slash disappear from the result, while ".."
    // is kept as written instead of being folded into the component before it.
    const std::vector<Case> cases = {
        {"Data/Sub/key.cfg", "Data/Sub/key.cfg"},
        {"Data/Sub/../Sub/key.cfg", "Data/Sub/../Sub/key.cfg"},
        {"Data/./Sub/key.cfg", "Data/Sub/key.cfg"},
        {"Data/Sub/", "Data/Sub"},
        {"data/sub/KEY.cfg", "Data/Sub/key.cfg"},
        {root + "/Data/Sub/key.cfg", root + "/Data/Sub/key.cfg"},
        {root + "//data/Sub/key.cfg", root + "/Data/Sub/key.cfg"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::fs::Resolve(std::string_view(c.path)), c.expect) << c.path;
}

// A name spelled as on disk but for its "." and empty components resolves with one lookup; the
// same name with one component in another case goes through the folder listings. Both give
// the same spelling.
TEST(FileSystemResolve, DotAndEmptyComponentsResolveAsTheComponentWalk) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("Data/Sub/key.cfg", "k");
    cwd.Dir().Write("zK/table/M1.spr", "s");
    const std::string root = cwd.Dir().Path().string();
    // Both spellings of a row must give the same result. Where the file is missing, the folders
    // still get their spelling from disk and only the last name stays as given.
    struct Case { std::string exact, otherCase, expect; };
    const std::vector<Case> cases = {
        {"./Data/Sub/key.cfg", "./data/Sub/key.cfg", "Data/Sub/key.cfg"},
        {".\\zK\\table\\M1.spr", ".\\zk\\table\\M1.spr", "zK/table/M1.spr"},
        {"Data//Sub/./key.cfg", "Data//SUB/./key.cfg", "Data/Sub/key.cfg"},
        {"./././Data/Sub/", "./././Data/sub/", "Data/Sub"},
        {"Data/Sub/key.cfg/.", "Data/Sub/KEY.cfg/.", "Data/Sub/key.cfg"},
        {root + "/./Data/Sub/key.cfg", root + "/./Data/Sub/Key.cfg", root + "/Data/Sub/key.cfg"},
        {"./Data/Sub/missing.cfg", "./DATA/Sub/missing.cfg", "Data/Sub/missing.cfg"},
        {"./Data/../Data/Sub/key.cfg", "./Data/../data/Sub/key.cfg", "Data/../Data/Sub/key.cfg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::fs::Resolve(std::string_view(c.exact)), c.expect) << c.exact;
        EXPECT_EQ(plat::fs::Resolve(std::string_view(c.otherCase)), c.expect) << c.otherCase;
    }
    // When nothing but "." components remain, the result is "." for a relative name and "/" for an
    // absolute one, never an empty string.
    EXPECT_EQ(plat::fs::Resolve(std::string_view("./")), ".");
    EXPECT_EQ(plat::fs::Resolve(std::string_view("/./")), "/");
}

TEST(FileSystemResolve, MissingComponentsKeepTheirSpelling) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("UserData/a.txt", "a");
    // "userdata" exists as UserData and is corrected. From the first missing component on, the
    // rest is kept as typed, so a new file gets the name its caller chose.
    EXPECT_EQ(plat::fs::Resolve(u"userdata\\New\\b.txt"), "UserData/New/b.txt");
    EXPECT_EQ(plat::fs::Resolve(u"."), ".");
    EXPECT_EQ(plat::fs::Resolve(u""), "");
    // A name with a drive letter has no place in this file tree and gives an empty result, as the
    // empty name does.
    EXPECT_EQ(plat::fs::Resolve(u"C:\\x.txt"), "");
}

TEST(FileSystemResolve, CheckedVariantRefusesNamesThatLeaveTheFolders) {
    fixture::ScopedCwd cwd;
    // Climbs out of the folder, absolute names with either separator, drive letters and the empty
    // name. The second climbs twice from one level down and so ends outside.
    const std::vector<std::u16string> refused = {
        u"../secret", u"Data\\..\\..\\etc\\passwd", u"/etc/passwd", u"\\etc\\passwd", u"c:\\windows", u"",
    };
    for (const auto& p : refused) {
        EXPECT_EQ(plat::fs::ResolveChecked(p), "") << plat::fs::PathToUtf8(p);
        EXPECT_FALSE(plat::fs::IsContainedPath(p));
    }
    // Two dots inside a name are ordinary characters; only a whole component of ".." climbs.
    EXPECT_EQ(plat::fs::ResolveChecked(u"Data\\a..b.txt"), "Data/a..b.txt");
    // A name ends at its first NUL.
    EXPECT_EQ(plat::fs::ResolveChecked(std::u16string(u"Data/x.txt\0/../../y", 20)), "Data/x.txt");
    EXPECT_TRUE(plat::fs::IsContainedPath(u"./Data/x"));
    // The unchecked form keeps the game's own relative climbs.
    EXPECT_EQ(plat::fs::Resolve(u"..\\x"), "../x");
}

TEST(FileSystemResolve, NewFileWithOtherCaseIsFoundAfterCreation) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("Data/placeholder", "");
    EXPECT_FALSE(plat::fs::Exists(u"data/New.txt"));  // caches the listing of Data
    File f;
    // WriteBin creates the missing file in the existing Data folder. The listing cached a moment
    // ago does not contain it, so the lookup below succeeds only if that old listing is no longer
    // trusted.
    ASSERT_TRUE(f.Open(u"DATA\\New.txt", Mode::WriteBin));
    f.Close();
    EXPECT_TRUE(plat::fs::Exists(u"data/new.TXT"));
    EXPECT_EQ(plat::fs::Resolve(u"data/new.TXT"), "Data/New.txt");
}

TEST(FileSystemFile, TextModeWritesCrLfAndReadsLf) {
    fixture::ScopedCwd cwd;
    File w;
    ASSERT_TRUE(w.Open(u"log.txt", Mode::TruncateText));
    // The result counts the 4 bytes handed in, not the 6 that reach the disk.
    EXPECT_EQ(w.Write("a\nb\n", 4), 4);
    w.Close();
    EXPECT_EQ(fixture::ReadAll(cwd.Path() / "log.txt"), Bytes("a\r\nb\r\n"));

    // Holds a CR LF pair, a lone CR and a Ctrl-Z with more text behind it. Only the pair becomes a
    // single LF; the lone CR stays.
    cwd.Dir().Write("in.txt", std::string("x\r\ny\rz\r\n\x1Atail", 14));
    File r;
    ASSERT_TRUE(r.Open(u"IN.TXT", Mode::ReadText));
    char buf[64];
    int n = r.Read(buf, sizeof buf);
    EXPECT_EQ(std::string(buf, n), "x\ny\rz\n");  // Ctrl-Z ends the text
    // The end reached at Ctrl-Z lasts: another read does not go on to the text behind it.
    EXPECT_EQ(r.Read(buf, sizeof buf), 0);
}

TEST(FileSystemFile, TextModeReadJoinsCrLfAcrossReadChunks) {
    fixture::ScopedCwd cwd;
    // Puts the CR at offset 4095 and the LF at 4096, on the two sides of a 4096-byte boundary,
    // where a translation that looks at one block alone would miss the pair.
    std::string body(4095, 'a');
    body += "\r\nb";
    cwd.Dir().Write("big.txt", body);
    File r;
    ASSERT_TRUE(r.Open(u"big.txt", Mode::ReadText));
    std::string got;
    // Smaller than the content, so the text has to be collected over several reads.
    char buf[1000];
    for (int n; (n = r.Read(buf, sizeof buf)) > 0;) got.append(buf, n);
    EXPECT_EQ(got, std::string(4095, 'a') + "\nb");
}

TEST(FileSystemFile, ModesCreateTruncateAndAppendAsTheRuntime) {
    fixture::ScopedCwd cwd;
    File f;
    EXPECT_FALSE(f.Open(u"missing.bin", Mode::ReadBin));
    EXPECT_FALSE(f.Open(u"missing.bin", Mode::WriteText));  // write text does not create
    EXPECT_FALSE(f.IsOpen());

    cwd.Dir().Write("old.bin", "0123456789");
    // WriteBin starts at the beginning of an existing file without emptying it, so only the first
    // two digits are replaced.
    ASSERT_TRUE(f.Open(u"old.bin", Mode::WriteBin));
    EXPECT_EQ(f.Write("ab", 2), 2);
    f.Close();
    EXPECT_EQ(fixture::ReadAll(cwd.Path() / "old.bin"), Bytes("ab23456789"));

    // Appending in text mode translates too: one LF is reported as written and two bytes are
    // added.
    ASSERT_TRUE(f.Open(u"old.bin", Mode::AppendText));
    EXPECT_EQ(f.Write("\n", 1), 1);
    f.Close();
    EXPECT_EQ(fixture::ReadAll(cwd.Path() / "old.bin"), Bytes("ab23456789\r\n"));

    // Opening alone empties the file; no write is needed.
    ASSERT_TRUE(f.Open(u"old.bin", Mode::TruncateBin));
    f.Close();
    EXPECT_EQ(plat::fs::FileSize(u"old.bin"), 0);
    // On a closed file Read and Write give -1, which keeps failure apart from the 0 of a read at
    // the end. Closing a second time reports false.
    EXPECT_EQ(f.Read(nullptr, 0), -1);  // closed
    EXPECT_EQ(f.Write("x", 1), -1);
    EXPECT_FALSE(f.Close());
}

TEST(FileSystemFile, AFolderCannotBeOpenedAsAFile) {
    fixture::ScopedCwd cwd;
    ASSERT_TRUE(plat::fs::MakeDir(u"Sub"));
    File f;
    // The name does resolve to Sub, so the refusal comes from its being a folder and not from a
    // failed lookup.
    EXPECT_FALSE(f.Open(u"sub", Mode::ReadBin));
}

TEST(FileSystemFolders, MakeListRemoveRename) {
    fixture::ScopedCwd cwd;
    EXPECT_TRUE(plat::fs::MakeDir(u"Folder"));
    EXPECT_TRUE(plat::fs::MakeDir(u"folder"));  // exists already: no error
    cwd.Dir().Write("Folder/one.txt", "1");
    cwd.Dir().Write("Folder/Inner/two.txt", "2");
    auto entries = plat::fs::List(u"FOLDER");
    // Only the two real entries count; "." and ".." are not listed, and neither is the file inside
    // Inner.
    ASSERT_EQ(entries.size(), 2u);
    int dirs = 0;
    // Entries are told apart by kind, so the test does not depend on the order of the listing.
    for (const auto& e : entries) {
        if (e.isDir) {
            ++dirs;
            EXPECT_EQ(e.name, u"Inner");
        } else {
            EXPECT_EQ(e.name, u"one.txt");
        }
    }
    EXPECT_EQ(dirs, 1);
    EXPECT_FALSE(plat::fs::RemoveDir(u"folder\\inner"));  // not empty
    // The old name is matched without regard to case, while the new last component is taken as
    // spelled.
    EXPECT_TRUE(plat::fs::Rename(u"folder\\ONE.txt", u"Folder/uno.txt"));
    EXPECT_TRUE(plat::fs::Exists(u"folder/UNO.TXT"));
    // Inner must be emptied first, because RemoveDir does not delete contents.
    EXPECT_TRUE(plat::fs::Remove(u"folder/inner/two.txt"));
    EXPECT_TRUE(plat::fs::RemoveDir(u"folder\\inner"));
    EXPECT_FALSE(plat::fs::Exists(u"Folder/Inner"));
    EXPECT_FALSE(plat::fs::Remove(u"Folder"));  // folders are not files
}

TEST(FileSystemFolders, CurrentFolderChangesResolution) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("Sub/Deep/f.txt", "f");
    ASSERT_TRUE(plat::fs::SetCurrentDir(u"sub"));
    // Relative names must follow the new current folder: this one is found under Sub and would not
    // be found from the starting folder.
    EXPECT_TRUE(plat::fs::Exists(u"DEEP\\F.TXT"));
    // The folder is reported with its spelling on disk, although it was entered as "sub".
    EXPECT_NE(plat::fs::CurrentDir().find(u"Sub"), std::u16string::npos);
    EXPECT_FALSE(plat::fs::SetCurrentDir(u"nowhere"));
}

TEST(FileSystemDrives, OnlyTheFixedDriveCExists) {
    EXPECT_EQ(plat::fs::GetDriveType('C'), plat::fs::kDriveFixed);
    EXPECT_EQ(plat::fs::GetDriveType('D'), plat::fs::kDriveNoRootDir);
    // Drives are numbered from 1 for A, so 3 is C, the only one that can be selected here.
    EXPECT_FALSE(plat::fs::SetDrive(1));
    EXPECT_TRUE(plat::fs::SetDrive(3));
    EXPECT_EQ(plat::fs::GetDrive(), 3);
}

TEST(FileSystemNames, Utf8RoundTripOfPathNames) {
    // Korean, Chinese and a character outside the basic plane, which takes a surrogate pair in
    // UTF-16 and four bytes in UTF-8.
    const std::u16string name = u"\uD55C\uAE00_\u4E2D\u6587_\U0001F600.txt";
    EXPECT_EQ(plat::fs::PathFromUtf8(plat::fs::PathToUtf8(name)), name);
    EXPECT_EQ(plat::fs::PathToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");  // lone surrogate
}

TEST(FileSystemWhole, WriteAllReplacesTheWholeFileWhateverItsCase) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("Shots/Old.BIN", "a much longer old content");
    plat::fs::InvalidateCache();
    // The existing file must be found under its other spelling; on a case-sensitive disk a second
    // file would otherwise appear beside it. The old content is longer, so leftovers at the end
    // would show.
    ASSERT_TRUE(plat::fs::WriteAll(u"shots\\old.bin", Bytes("new\n")));
    EXPECT_EQ(fixture::ReadAll(cwd.Path() / "Shots" / "Old.BIN"), Bytes("new\n"));  // binary: no CR added
    ASSERT_TRUE(plat::fs::WriteAll(u"Shots/empty.bin", {}));
    // Filled beforehand so that an empty result proves ReadAll cleared it.
    std::vector<uint8_t> back = Bytes("x");
    ASSERT_TRUE(plat::fs::ReadAll(u"shots/EMPTY.bin", back));
    EXPECT_TRUE(back.empty());
    EXPECT_FALSE(plat::fs::WriteAll(u"Shots", Bytes("x")));          // a folder
    EXPECT_FALSE(plat::fs::WriteAll(u"Missing/x.bin", Bytes("x")));  // no such folder
}

// A file is read at its size in one go: every size around the old read block and a large one
// come back byte for byte, whatever the result held before.
TEST(FileSystemWhole, ReadAllGivesEveryByteOfFilesOfAnySize) {
    fixture::ScopedCwd cwd;
    // One byte, the sizes just below, at and above 8192, and 3 MiB.
    for (size_t n : {size_t{1}, size_t{8191}, size_t{8192}, size_t{8193}, size_t{3} << 20}) {
        SCOPED_TRACE(n);
        std::vector<uint8_t> bytes(n);
        // Multiplying by 131 alone repeats every 256 bytes. Adding i >> 9 shifts the pattern with
        // each 512 bytes (byte 0 is 0, byte 512 is 1), so a block put in the wrong place or read
        // twice shows up.
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 9));
        cwd.Dir().Write("Data/Big.bin", bytes);
        plat::fs::InvalidateCache();
        std::vector<uint8_t> back = Bytes("old");
        ASSERT_TRUE(plat::fs::ReadAll(u"data\\big.bin", back));
        EXPECT_EQ(back, bytes);
    }
    std::vector<uint8_t> back = Bytes("old");
    // A failed read also clears the result, so old content cannot be taken for the file's.
    EXPECT_FALSE(plat::fs::ReadAll(u"Data/missing.bin", back));
    EXPECT_TRUE(back.empty());
}

// Names from outside input may spell one folder in endless ways ("a/../a/../a", "a/b/.."):
// they all share the one cached listing of that folder, and however many folders are looked
// up the cache stays within its bound.
TEST(FileSystemResolve, ListingCacheHoldsOneEntryPerFolderAndStaysBounded) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("Data/Sub/key.cfg", "k");
    plat::fs::InvalidateCache();
    // Starts as "Data", then becomes "Data/Sub/.." and "Data/Sub/../../Data". The text grows with
    // every round but keeps naming the same folder, so a cache keyed by spelling would gain new
    // entries each time.
    std::string spelled = "Data";
    for (int i = 0; i < 600; ++i) {
        // Every spelling needs a case-insensitive lookup in Data and in Data/Sub.
        EXPECT_EQ(plat::fs::Resolve(std::string_view(spelled + "/SUB/KEY.CFG")), spelled + "/Sub/key.cfg");
        spelled += i % 2 ? "/../Data" : "/Sub/..";
        // Going back to "Data" keeps the path length limited, and either of the two suffixes can
        // follow it.
        if (spelled.size() > 1000) spelled = "Data";
    }
    // The current folder, Data and Data/Sub.
    EXPECT_LE(plat::fs::CachedListingCount(), 3u);

    // Many distinct folders: the cache starts again rather than growing past its bound.
    for (int i = 0; i < 600; ++i) cwd.Dir().Write("Many/d" + std::to_string(i) + "/f.txt", "f");
    // Drops listings made before the 600 folders existed, so the lookups below begin with an empty
    // cache.
    plat::fs::InvalidateCache();
    for (int i = 0; i < 600; ++i) {
        const std::string dir = "Many/d" + std::to_string(i);
        // Each name needs the listing of its own folder besides those of Many and the current
        // folder. That makes 602 distinct folders, more than the bound of 512 checked below.
        ASSERT_EQ(plat::fs::Resolve(std::string_view("MANY/D" + std::to_string(i) + "/F.TXT")), dir + "/f.txt");
    }
    // Rules out meeting the bound by caching nothing.
    EXPECT_GT(plat::fs::CachedListingCount(), 0u);
    EXPECT_LE(plat::fs::CachedListingCount(), 512u);
    plat::fs::InvalidateCache();
}
