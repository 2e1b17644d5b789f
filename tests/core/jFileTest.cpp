/*
 * Checks jFile's line and word readers, raw reads, seeks, writes and open modes, then the list,
 * the folder browser and the config readers. Tests that need files work in a ScopedCwd folder:
 * they write a file there by its full path and open it by its relative name. The wide readers take
 * UTF-16 units with the low byte first, the narrow ones take bytes. Most jFile calls answer 1 or
 * 0, so loops run until a reader gives 0, while Seek and Length answer -1 on failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CFolderBrowser.h"
#include "core/ConfigText.h"
#include "core/LocalePath.h"
#include "core/jFile.h"
#include "core/jList.h"
#include "core/jString.h"
#include "platform/MessageBox.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"
#include "support/Utf16ConfigWriter.h"

namespace {
// Writes each unit low byte first and adds no byte order mark, so a test that wants a mark puts
// U+FEFF in the text itself.
std::vector<uint8_t> Utf16(const std::u16string& s) {
    std::vector<uint8_t> b;
    for (char16_t c : s) {
        b.push_back(static_cast<uint8_t>(c & 0xFF));
        b.push_back(static_cast<uint8_t>(c >> 8));
    }
    return b;
}
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(jFile, ServerInfoWithMarkAndCrLfGivesExactlyTheTwoLines) {
    fixture::ScopedCwd cwd;
    fixture::WriteUtf16Config(cwd.Path() / "serverinfo.cfg", {u"127.0.0.1", u"10001"});
    jFile f;
    ASSERT_EQ(f.OpenReport(u"serverinfo.cfg", jFile::kReadBinary, 0), 1);
    char16_t line[jFile::kLineChars];
    ASSERT_EQ(f.ReadLineW(line), 1);
    EXPECT_EQ(std::u16string(line), u"127.0.0.1");
    ASSERT_EQ(f.ReadLineW(line), 1);
    EXPECT_EQ(std::u16string(line), u"10001");
    EXPECT_EQ(f.ReadLineW(line), 0);
    EXPECT_EQ(f.Close(), 1);

    ServerInfoConfig info;
    // The file was written in lower case, so the name has to be found whatever its case.
    ASSERT_TRUE(ReadServerInfoConfig(u"SERVERINFO.CFG", info));
    EXPECT_EQ(info.address, u"127.0.0.1");
    EXPECT_EQ(info.port, u"10001");
}

TEST(jFile, LineEndVariantsOfTheWriter) {
    struct Case { fixture::Utf16ConfigOptions options; int linesRead; };
    // A last line without its line end is read as well: dropping it would lose a setting.
    const std::vector<Case> cases = {
        {{true, true, true}, 3}, {{false, true, true}, 3}, {{true, false, true}, 3},
        {{false, false, true}, 3}, {{true, true, false}, 3}, {{false, false, false}, 3},
    };
    for (const Case& c : cases) {
        fixture::ScopedCwd cwd;
        // The Korean line uses both bytes of each unit, so a reader that dropped the high byte
        // would fail here.
        fixture::WriteUtf16Config(cwd.Path() / "f.cfg", {u"one", u"\uD55C\uAE00", u"three"}, c.options);
        jFile f;
        ASSERT_EQ(f.Open(u"f.cfg", jFile::kReadBinary), 1);
        std::vector<std::u16string> got;
        char16_t line[jFile::kLineChars];
        while (f.ReadLineW(line)) got.emplace_back(line);
        ASSERT_EQ(static_cast<int>(got.size()), c.linesRead);
        EXPECT_EQ(got[0], u"one");
        EXPECT_EQ(got[1], u"\uD55C\uAE00");
        EXPECT_EQ(got[2], u"three");
        EXPECT_EQ(f.ReadLineW(line), 0);  // and then the file is at its end
        f.Close();
    }
}

TEST(jFile, MarkAndCarriageReturnsAreSkippedAnywhereAndZeroEndsALine) {
    fixture::ScopedCwd cwd;
    // The mark inside the line and the carriage return vanish, giving "abc". The zero unit ends
    // the line as a line feed would, and "next" is read as a line of its own.
    cwd.Dir().Write("m.cfg", Utf16(std::u16string(u"a\uFEFFb\rc") + u'\0' + u"next\n"));
    jFile f;
    ASSERT_EQ(f.Open(u"m.cfg", jFile::kReadBinary), 1);
    char16_t line[jFile::kLineChars];
    ASSERT_EQ(f.ReadLineW(line), 1);
    EXPECT_EQ(std::u16string(line), u"abc");
    ASSERT_EQ(f.ReadLineW(line), 1);
    EXPECT_EQ(std::u16string(line), u"next");
}

TEST(jFile, OverlongLineIsCutAndTheNextLineStillReads) {
    fixture::ScopedCwd cwd;
    // The reader keeps 255 units and drops the other 345 up to the line feed. If it stopped at the
    // cut, the rest would come back as the next line and shift the settings after it.
    fixture::WriteUtf16Config(cwd.Path() / "long.cfg", {std::u16string(600, u'x'), u"after"});
    jFile f;
    ASSERT_EQ(f.Open(u"long.cfg", jFile::kReadBinary), 1);
    char16_t line[jFile::kLineChars];
    ASSERT_EQ(f.ReadLineW(line), 1);
    EXPECT_EQ(std::u16string(line), std::u16string(255, u'x'));
    ASSERT_EQ(f.ReadLineW(line), 1);
    EXPECT_EQ(std::u16string(line), u"after");
}

TEST(jFile, OddByteAtTheEndIsNotAUnit) {
    fixture::ScopedCwd cwd;
    auto bytes = Utf16(u"ab");
    bytes.push_back('\n');  // half a line feed: no line end, so "ab" is the unterminated last line
    cwd.Dir().Write("odd.cfg", bytes);
    jFile f;
    ASSERT_EQ(f.Open(u"odd.cfg", jFile::kReadBinary), 1);
    char16_t line[jFile::kLineChars];
    ASSERT_EQ(f.ReadLineW(line), 1);
    EXPECT_EQ(std::u16string(line), u"ab");
    // The single byte left over must not turn up as another line.
    EXPECT_EQ(f.ReadLineW(line), 0);
}

TEST(jFile, UnterminatedLastLineIsDeliveredButLoneCarriageReturnsOrMarksAreNot) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    // A line is delivered when it has its line end, even if it is empty, or when at least one kept
    // unit was read before the end of the file. So "\r\nlast\r" gives an empty line and "last",
    // while a lone "\r" after "one\n" gives nothing.
    const std::vector<Case> cases = {
        {u"one\ntwo", {u"one", u"two"}},
        {u"one\n", {u"one"}},
        {u"one\n\r", {u"one"}},
        {u"one\n\uFEFF", {u"one"}},
        {u"x", {u"x"}},
        {u"", {}},
        {u"\r\nlast\r", {u"", u"last"}},
    };
    for (const Case& c : cases) {
        fixture::ScopedCwd cwd;
        cwd.Dir().Write("u.cfg", Utf16(c.text));
        jFile f;
        ASSERT_EQ(f.Open(u"u.cfg", jFile::kReadBinary), 1);
        std::vector<std::u16string> got;
        char16_t line[jFile::kLineChars];
        while (f.ReadLineW(line)) got.emplace_back(line);
        EXPECT_EQ(got, c.lines) << got.size();
    }
}

TEST(jFile, NarrowUnterminatedLastLineIsDelivered) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("a.txt", "first\r\nlast");
    jFile f;
    ASSERT_EQ(f.Open(u"a.txt", jFile::kReadBinary), 1);
    // The narrow reader follows the same rules: the carriage return is dropped and the end of the
    // file closes the last line.
    char line[jFile::kLineBytesA];
    ASSERT_EQ(f.ReadLineA(line), 1);
    EXPECT_STREQ(line, "first");
    ASSERT_EQ(f.ReadLineA(line), 1);
    EXPECT_STREQ(line, "last");
    EXPECT_EQ(f.ReadLineA(line), 0);
}

TEST(jFile, WriteBinaryKeepsTheOldTail) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("data.bin", "0123456789");
    jFile f;
    // Opening for a binary write does not empty the file. Two bytes go over "01" and the other
    // eight stay, so a shorter content leaves old bytes behind it.
    ASSERT_EQ(f.Open(u"data.bin", jFile::kWriteBinary), 1);
    EXPECT_EQ(f.Write("ab", 2), 1);
    f.Close();
    EXPECT_EQ(fixture::ReadAll(cwd.Path() / "data.bin"), Bytes("ab23456789"));
    ASSERT_EQ(f.Open(u"new.bin", jFile::kWriteBinary), 1);  // created when missing
    f.Close();
    EXPECT_TRUE(std::filesystem::exists(cwd.Path() / "new.bin"));
}

TEST(jFile, SeekAndLengthOnTheDescriptor) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("s.bin", "0123456789");
    jFile f;
    // A closed file answers -1, since 0 would be a valid position or length.
    EXPECT_EQ(f.Seek(0, 0), -1);
    EXPECT_EQ(f.Length(), -1);
    ASSERT_EQ(f.Open(u"s.bin", jFile::kReadBinary), 1);
    EXPECT_EQ(f.Length(), 10);
    // The second argument is the origin: 0 the start, 1 the current position, 2 the end. From 4,
    // two further is 6; the one-byte read then returns '6', and -1 from the end is 9. An unknown
    // origin or a target before the start gives -1.
    EXPECT_EQ(f.Seek(4, 0), 4);
    EXPECT_EQ(f.Seek(2, 1), 6);
    char c = 0;
    EXPECT_EQ(f.Read(&c, 1), 1);
    EXPECT_EQ(c, '6');
    EXPECT_EQ(f.Seek(-1, 2), 9);
    EXPECT_EQ(f.Seek(0, 7), -1);
    EXPECT_EQ(f.Seek(-50, 0), -1);
    f.Close();
}

TEST(jFile, ReadAndRelativeSeekContinueWhereTheLineReadersStopped) {
    // The line readers read ahead; what comes after them must not see it.
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("n.bin", "ab\ncd\n0123456789");
    std::vector<uint8_t> wide = Utf16(u"x\n");
    for (uint8_t b : Bytes("PQRS")) wide.push_back(b);
    cwd.Dir().Write("w.bin", wide);
    jFile f;
    ASSERT_EQ(f.Open(u"n.bin", jFile::kReadBinary), 1);
    char line[jFile::kLineBytesA];
    ASSERT_EQ(f.ReadLineA(line), 1);
    EXPECT_STREQ(line, "ab");
    char two[3] = {};
    // The first line ends at offset 3, so this read must give "cd" and leave the position at 5,
    // however much the line reader had fetched.
    ASSERT_EQ(f.Read(two, 2), 1);
    EXPECT_STREQ(two, "cd");
    EXPECT_EQ(f.Seek(0, 1), 5);
    // From 5, two further is 7, past the line feed and the '0', so the next line starts with '1'.
    EXPECT_EQ(f.Seek(2, 1), 7);
    ASSERT_EQ(f.ReadLineA(line), 1);
    EXPECT_STREQ(line, "123456789");
    EXPECT_EQ(f.ReadLineA(line), 0);
    // The position comes back from the end of the file, so the reader must drop its fetched bytes
    // and its end state.
    EXPECT_EQ(f.Seek(3, 0), 3);
    ASSERT_EQ(f.ReadLineA(line), 1);
    EXPECT_STREQ(line, "cd");
    f.Close();

    ASSERT_EQ(f.Open(u"w.bin", jFile::kReadBinary), 1);
    char16_t unitLine[jFile::kLineChars];
    ASSERT_EQ(f.ReadLineW(unitLine), 1);
    EXPECT_EQ(std::u16string(unitLine), u"x");
    char four[5] = {};
    // The mark-free line "x" takes 4 bytes with its line feed, and the raw bytes start right
    // behind it.
    ASSERT_EQ(f.Read(four, 4), 1);
    EXPECT_STREQ(four, "PQRS");
    EXPECT_EQ(f.Read(four, 1), 0);
    f.Close();
}

TEST(jFile, LinesAcrossManyReadAheadsAllArriveAfterAnOddStart) {
    // One byte read first puts every later unit across a read-ahead boundary somewhere.
    fixture::ScopedCwd cwd;
    std::vector<uint8_t> bytes{'#'};
    std::u16string text;
    // Each line is 7 units or 14 bytes, about 42000 bytes in all. The changing letter shows a line
    // that is lost or read twice right where it happens.
    for (int i = 0; i < 3000; ++i) text += u"line" + std::u16string(1, char16_t(u'A' + i % 26)) + u"\r\n";
    for (uint8_t b : Utf16(text)) bytes.push_back(b);
    cwd.Dir().Write("many.cfg", bytes);
    jFile f;
    ASSERT_EQ(f.Open(u"many.cfg", jFile::kReadBinary), 1);
    char skip;
    // Takes the '#', so that the units start on an odd offset.
    ASSERT_EQ(f.Read(&skip, 1), 1);
    char16_t line[jFile::kLineChars];
    int count = 0;
    while (f.ReadLineW(line)) {
        ASSERT_EQ(std::u16string(line), u"line" + std::u16string(1, char16_t(u'A' + count % 26))) << count;
        ++count;
    }
    EXPECT_EQ(count, 3000);
    f.Close();
}

TEST(jFile, UnknownModeFailsAndLeavesTheObjectClosed) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("x.bin", "x");
    jFile f;
    // A mode that is not known must fail before the object or the open count changes; Close on an
    // object that is not open answers 0.
    EXPECT_EQ(f.Open(u"x.bin", 4), 0);
    EXPECT_EQ(f.GetMode(), jFile::kClosed);
    EXPECT_EQ(f.Close(), 0);
    EXPECT_EQ(f.GetOpenCount(), 0);
    EXPECT_EQ(f.Open(u"x.bin", jFile::kWriteText + 10), 0);
}

TEST(jFile, ModesGuardReadsAndWrites) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("r.bin", "abc");
    jFile f;
    char buf[8];
    EXPECT_EQ(f.Read(buf, 3), 0);  // closed
    EXPECT_EQ(f.Write("x", 1), 0);
    ASSERT_EQ(f.Open(u"r.bin", jFile::kReadBinary), 1);
    EXPECT_EQ(f.GetOpenCount(), 1);
    // The mode decides which way data may go: a read mode refuses writes and, further down, a
    // write mode refuses reads.
    EXPECT_EQ(f.Write("x", 1), 0);
    EXPECT_EQ(f.Read(buf, 3), 1);
    EXPECT_EQ(f.Read(buf, 3), 0);  // at the end
    EXPECT_EQ(f.Read(buf, -1), 0);
    f.Close();
    EXPECT_EQ(f.GetOpenCount(), 0);
    ASSERT_EQ(f.Open(u"r.bin", jFile::kWriteBinary), 1);
    EXPECT_EQ(f.Read(buf, 1), 0);
    f.Close();
    EXPECT_EQ(f.Open(u"none.bin", jFile::kReadBinary), 0);
    EXPECT_EQ(f.Open(u"none.bin", jFile::kWriteText), 0);  // text writes need the file
    // The file was opened for writing but nothing was written, so its bytes are unchanged.
    EXPECT_EQ(fixture::ReadAll(cwd.Path() / "r.bin"), Bytes("abc"));
}

TEST(jFile, TextModesTranslateLineEnds) {
    fixture::ScopedCwd cwd;
    // The file is made first because the text write mode does not create one.
    cwd.Dir().Write("t.txt", "");
    jFile f;
    ASSERT_EQ(f.Open(u"t.txt", jFile::kWriteText), 1);
    // The length counts the bytes before translation: 4 go in and 6 reach the disk, as each line
    // feed gets a carriage return. The text read mode takes them off again.
    f.Write("a\nb\n", 4);
    f.Close();
    EXPECT_EQ(fixture::ReadAll(cwd.Path() / "t.txt"), Bytes("a\r\nb\r\n"));
    ASSERT_EQ(f.Open(u"t.txt", jFile::kReadText), 1);
    char line[jFile::kLineBytesA];
    ASSERT_EQ(f.ReadLineA(line), 1);
    EXPECT_STREQ(line, "a");
    ASSERT_EQ(f.ReadLineA(line), 1);
    EXPECT_STREQ(line, "b");
    EXPECT_EQ(f.ReadLineA(line), 0);
}

TEST(jFile, NullPathAndReportedFailuresShowBoxes) {
    fixture::ScopedCwd cwd;
    // The box records are shared by the process, so they are emptied before the count below and
    // again at the end.
    plat::dialog::ClearRecords();
    jFile f;
    EXPECT_EQ(f.Open(nullptr, jFile::kReadBinary), 0);
    // The last argument asks for a box on failure. With 0, or through OpenQuiet, a missing file
    // fails silently, while a null path shows its box even from plain Open. That makes two records
    // from four failures.
    EXPECT_EQ(f.OpenReport(u"Data\\missing.spr", jFile::kReadBinary, 1), 0);
    EXPECT_EQ(f.OpenReport(u"Data\\quiet.spr", jFile::kReadBinary, 0), 0);
    EXPECT_FALSE(f.OpenQuiet(u"Data\\quiet.spr", jFile::kReadBinary).IsOpen());
    auto r = plat::dialog::Records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].text, u"OpenFail[fileName == NULL]");
    EXPECT_EQ(r[0].caption, u"ERROR");
    EXPECT_EQ(r[1].text, u"Open Fail [Data\\missing.spr]");
    EXPECT_EQ(r[1].caption, u"Error");
    plat::dialog::ClearRecords();
}

TEST(jFile, WordsAndFormattedWrites) {
    fixture::ScopedCwd cwd;
    jFile f;
    ASSERT_EQ(f.Open(u"report.txt", jFile::kWriteBinary), 1);
    // The writers put out UTF-16 without a mark. WriteText adds nothing to the formatted text,
    // WriteWordW adds a blank and WriteLineW a line feed.
    EXPECT_EQ(f.WriteText(u"%s %s\n", u"CPU", u"x86"), 1);
    EXPECT_EQ(f.WriteWordW(u"%d", 42), 1);
    EXPECT_EQ(f.WriteLineW(u"%s", u"\uD55C"), 1);
    EXPECT_EQ(f.WriteLineW(u"%s", std::u16string(300, u'y').c_str()), 1);  // cut, still ends
    f.Close();
    auto bytes = fixture::ReadAll(cwd.Path() / "report.txt");
    // Of the 300 units 126 are kept, and the line feed still follows them, so the next line could
    // not run into this one.
    std::u16string expect = u"CPU x86\n42 \uD55C\n" + std::u16string(126, u'y') + u"\n";
    EXPECT_EQ(bytes, Utf16(expect));

    ASSERT_EQ(f.Open(u"report.txt", jFile::kReadBinary), 1);
    char16_t word[jFile::kWordChars];
    ASSERT_EQ(f.ReadWordW(word), 1);
    EXPECT_EQ(std::u16string(word), u"CPU");
    ASSERT_EQ(f.ReadWordW(word), 1);
    // A word ends at a blank and not at a line feed, so the last word of one line and the first of
    // the next come back as one.
    EXPECT_EQ(std::u16string(word), u"x86\n42");
    f.Close();
}

TEST(jFile, OpenUiFileJoinsTheLocaleInterfaceFolder) {
    fixture::ScopedCwd cwd;
    int saved = g_nNation;
    // Nation 0 leads to the zKorea folder. The old value is put back at the end of the test, as
    // the setting is global.
    g_nNation = 0;
    cwd.Dir().Write("zKorea/Ui/Main/a.spr", "m");
    cwd.Dir().Write("zKorea/Image/Ui/Main/b.spr", "i");
    jFile f;
    // The third argument picks the folder: 1 reads from Ui/Main, 0 from Image/Ui/Main. There is no
    // fallback from one to the other, so a.spr is not found with 0.
    EXPECT_EQ(f.OpenUiFile(u"a.spr", jFile::kReadBinary, 1, 0), 1);
    EXPECT_EQ(std::u16string(f.GetPath()), u"./zKorea/Ui/Main/a.spr");
    f.Close();
    EXPECT_EQ(f.OpenUiFile(u"b.spr", jFile::kReadBinary, 0, 0), 1);
    f.Close();
    EXPECT_EQ(f.OpenUiFile(u"a.spr", jFile::kReadBinary, 0, 0), 0);
    g_nNation = saved;
}

TEST(jList, AddGetAtAndIndex) {
    jList<jString> list;
    EXPECT_EQ(list.GetAt(0), nullptr);
    // The link to the next node sits in the element itself, so an element can be in one list at a
    // time.
    auto* b = new jString(u"b");
    auto* c = new jString(u"c");
    auto* a = new jString(u"a");
    // True adds at the end and false at the front, so b, c, a are stored as a, b, c.
    list.Add(b, true);
    list.Add(c, true);
    list.Add(a, false);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(0), a);
    EXPECT_EQ(list.GetAt(1), b);
    EXPECT_EQ(list.GetAt(2), c);
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    // The last node comes without walking: a broken chain does not matter for it.
    b->m_pNext = nullptr;
    EXPECT_EQ(list.GetAt(2), c);
    // The link has to be back before the list is indexed and cleared, because c hangs on it.
    b->m_pNext = c;
    list.BuildIndex();
    EXPECT_TRUE(list.HasIndex());
    EXPECT_EQ(list.GetAt(1), b);
    auto* d = new jString(u"d");
    list.Add(d, true);
    EXPECT_FALSE(list.HasIndex());  // adding drops the index
    EXPECT_EQ(list.GetAt(3), d);
    list.Clear(true);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetFirst(), nullptr);
}

TEST(CFolderBrowser, ScanSortAndChangeFolder) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("zeta.txt", "z");
    cwd.Dir().Write("Alpha.txt", "a");
    cwd.Dir().Write("beta.txt", "b");
    cwd.Dir().Write("Sub/inner.txt", "i");
    CFolderBrowser browser;
    browser.Scan();
    EXPECT_EQ(browser.GetFileCount(), 3);
    ASSERT_EQ(browser.GetFolderCount(), 3);  // ".", ".." and Sub
    EXPECT_EQ(std::u16string(browser.GetFolder(0)->c_str()), u".");
    EXPECT_EQ(std::u16string(browser.GetFolder(1)->c_str()), u"..");
    EXPECT_EQ(std::u16string(browser.GetFolder(2)->c_str()), u"Sub");
    // The order of the files after Scan is not relied on; they are compared once they are sorted.
    browser.SortFiles();
    EXPECT_EQ(std::u16string(browser.GetFile(0)->c_str()), u"Alpha.txt");
    EXPECT_EQ(std::u16string(browser.GetFile(1)->c_str()), u"beta.txt");
    EXPECT_EQ(std::u16string(browser.GetFile(2)->c_str()), u"zeta.txt");

    // The folder is found although the case differs. The flag follows the width of the name:
    // char16_t names go with false, the char name ".." below with true.
    EXPECT_TRUE(browser.ChangeFolder(u"SUB", false));
    // Refreshes the stored path, which is read on the next line.
    browser.GetCurrentFolder();
    EXPECT_NE(std::u16string(browser.GetFolderPath()).find(u"Sub"), std::u16string::npos);
    // A new scan replaces the old result: one file is counted, not the three from before plus one.
    browser.Scan();
    EXPECT_EQ(browser.GetFileCount(), 1);
    EXPECT_TRUE(browser.ChangeFolder("..", true));
    EXPECT_FALSE(browser.ChangeFolder(u"nowhere", false));
    EXPECT_FALSE(browser.ChangeFolder(nullptr, false));
    browser.Clear();
    EXPECT_EQ(browser.GetFileCount(), 0);
}

TEST(CFolderBrowser, DrivesKnowOnlyTheFixedDrive) {
    CFolderBrowser browser;
    browser.ListDrives();
    // Slots count from 0 and drive numbers from 1, so slot 2 holds drive 3; the other 25 slots
    // hold -1.
    for (int slot = 0; slot < 26; ++slot) EXPECT_EQ(browser.GetDriveNumber(slot), slot == 2 ? 3 : -1);
    EXPECT_TRUE(browser.ChangeDrive(3));
    EXPECT_FALSE(browser.ChangeDrive(4));
}

TEST(ConfigText, EventFilesAndTheirAccountMatch) {
    fixture::ScopedCwd cwd;
    // The three lines are the account, the id and the target count. The id is read from its
    // leading digits, so "12abc" gives 12, and "none" in the next file gives 0 without failing the
    // read.
    fixture::WriteUtf16Config(cwd.Path() / "event_item.cfg", {u"Player01", u"12abc", u"30"});
    fixture::WriteUtf16Config(cwd.Path() / "event_monster.cfg", {u"player01", u"none", u"5"}, {false, false, true});
    fixture::WriteUtf16Config(cwd.Path() / "short.cfg", {u"a", u"1", u"2"}, {true, true, false});
    EventConfig item, monster, shortFile;
    ASSERT_TRUE(ReadEventConfig(u"event_item.cfg", item));
    EXPECT_EQ(item.id, 12);
    EXPECT_EQ(item.targetCount, 30);
    // Account names are compared without regard to case, and a null name matches nothing.
    EXPECT_TRUE(EventConfigMatches(item, u"PLAYER01"));
    EXPECT_FALSE(EventConfigMatches(item, u"Player02"));
    EXPECT_FALSE(EventConfigMatches(item, nullptr));
    ASSERT_TRUE(ReadEventConfig(u"event_monster.cfg", monster));
    EXPECT_EQ(monster.id, 0);
    EXPECT_EQ(monster.targetCount, 5);
    // The count line has no line end and still counts.
    ASSERT_TRUE(ReadEventConfig(u"short.cfg", shortFile));
    EXPECT_EQ(shortFile.id, 1);
    EXPECT_EQ(shortFile.targetCount, 2);
    fixture::WriteUtf16Config(cwd.Path() / "two.cfg", {u"a", u"1"});
    EXPECT_FALSE(ReadEventConfig(u"two.cfg", shortFile));  // a file short of lines is skipped
    EXPECT_FALSE(ReadEventConfig(u"missing.cfg", shortFile));
    ServerInfoConfig info;
    EXPECT_FALSE(ReadServerInfoConfig(u"missing.cfg", info));
}
