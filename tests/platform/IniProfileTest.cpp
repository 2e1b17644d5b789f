/*
 * Checks how a value is looked up by section and key in an INI file, through a wide and a narrow
 * call. The tests write small files by way of ScopedCwd and read them back by relative path. The
 * helpers W and A fix the code page and supply a default, "dflt", which tells a missing key from
 * an empty value. The two calls differ in buffer size and in which kind of file needs its text
 * converted.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/IniProfile.h"
#include "support/ScopedCwd.h"

namespace {

// The accented cases rely on this page, where byte 0xE9 is U+00E9.
constexpr int kCp = 1252;

// The path is widened byte by byte, which is right for ASCII paths such as those used here.
std::u16string W(const char* path, const char16_t* section, const char16_t* key, const char16_t* def = u"dflt",
                 size_t capacity = 256) {
    return plat::ini::GetStringW(std::u16string(path, path + std::char_traits<char>::length(path)), section, key,
                                 def, capacity, kCp);
}

std::string A(const char* path, const char* section, const char* key, const char* def = "dflt", size_t capacity = 128) {
    return plat::ini::GetStringA(path, section, key, def, capacity, kCp);
}

}  // namespace

// Names match in any case, blanks around names and values are dropped, and the first "=" splits
// the line, so Eq gives "a=b". A matched pair of quotes is removed, but the lone one in Half
// stays. The first of two equal keys wins, and a search ends at the next section header. The last
// line is found without a line end.
TEST(IniProfile, FindsKeysWithTheProfileRules) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("a.ini",
                    "; comment\r\n"
                    "[Other]\r\n"
                    "KEY=other\r\n"
                    "  [ debug ]  trailing words\r\n"
                    "key = spaced value \t\r\n"
                    "Empty=\r\n"
                    "Quoted=\"q v\"\r\n"
                    "Single='s'\r\n"
                    "Half=\"x\r\n"
                    "Eq=a=b\r\n"
                    "noequals\r\n"
                    "dup=first\n"
                    "dup=second\n"
                    "[Third]\n"
                    "only=3");
    struct Case {
        const char16_t* section;
        const char16_t* key;
        const char16_t* expect;
    } cases[] = {
        {u"DEBUG", u"KEY", u"spaced value"}, {u"Debug", u"key", u"spaced value"}, {u"Other", u"key", u"other"},
        {u"DEBUG", u"Empty", u""},           {u"DEBUG", u"Quoted", u"q v"},       {u"DEBUG", u"Single", u"s"},
        {u"DEBUG", u"Half", u"\"x"},         {u"DEBUG", u"Eq", u"a=b"},           {u"DEBUG", u"noequals", u"dflt"},
        {u"DEBUG", u"dup", u"first"},        {u"Third", u"only", u"3"},           {u"DEBUG", u"only", u"dflt"},
        {u"Missing", u"KEY", u"dflt"},       {u"DEBUG", u"; comment", u"dflt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(W("a.ini", c.section, c.key), c.expect);
        // The table is plain ASCII, so copying unit by unit gives the exact narrow text.
        std::u16string s(c.section), k(c.key), e(c.expect);
        EXPECT_EQ(A("a.ini", std::string(s.begin(), s.end()).c_str(), std::string(k.begin(), k.end()).c_str()),
                  std::string(e.begin(), e.end()));
    }
}

// B stands only in the second [S], so the default comes back.
TEST(IniProfile, OnlyTheFirstSectionOfANameIsSearched) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("a.ini", "[S]\nA=1\n[T]\n[S]\nA=2\nB=2\n");
    EXPECT_EQ(W("a.ini", u"S", u"A"), u"1");
    EXPECT_EQ(W("a.ini", u"S", u"B"), u"dflt");
}

// Only trailing blanks go: " 0 " keeps its leading one.
TEST(IniProfile, MissingFileGivesTheDefaultWithoutTrailingBlanks) {
    fixture::ScopedCwd cwd;
    EXPECT_EQ(W("none.ini", u"S", u"K", u"0  "), u"0");
    EXPECT_EQ(A("none.ini", "S", "K", " 0 "), " 0");
    EXPECT_EQ(W("none.ini", u"S", u"K", u""), u"");
}

// The capacity includes the terminator: 256 leaves 255 characters, and both 1 and 0 leave none. A
// default is cut in the same way, to 4 characters for a capacity of 5.
TEST(IniProfile, ValuesAreCutToTheBuffer) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("a.ini", "[S]\nK=" + std::string(300, 'x') + "\n");
    EXPECT_EQ(W("a.ini", u"S", u"K").size(), 255u);
    EXPECT_EQ(A("a.ini", "S", "K").size(), 127u);
    EXPECT_EQ(A("a.ini", "S", "K", "d", 1), "");
    EXPECT_EQ(A("a.ini", "S", "K", "d", 0), "");
    EXPECT_EQ(W("none.ini", u"S", u"K", u"long default", 5), u"long");
}

TEST(IniProfile, PathsAreResolvedWithoutRegardToCaseOrSeparator) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("Config/Font.cfg", "[TAILAND]\nFONTSIZE=1 2\n");
    EXPECT_EQ(A(".\\CONFIG\\font.CFG", "TAILAND", "FONTSIZE"), "1 2");
    EXPECT_EQ(W("./config/Font.cfg", u"tailand", u"fontsize"), u"1 2");
}

TEST(IniProfile, Utf16FileWithByteOrderMarkIsReadAsWideText) {
    fixture::ScopedCwd cwd;
    std::u16string text = u"[DEBUG]\r\nNAME=\u00e9t\u00e9\r\nFRAME=5\r\n";
    std::string bytes = "\xff\xfe";
    // Low byte first, to agree with the FF FE mark: U+00E9 is written as E9 00.
    for (char16_t c : text) {
        bytes.push_back(char(c & 0xFF));
        bytes.push_back(char(c >> 8));
    }
    cwd.Dir().Write("w.ini", bytes);
    EXPECT_EQ(W("w.ini", u"DEBUG", u"NAME"), u"\u00e9t\u00e9");
    EXPECT_EQ(W("w.ini", u"DEBUG", u"FRAME"), u"5");
    EXPECT_EQ(A("w.ini", "DEBUG", "FRAME"), "5");
    EXPECT_EQ(A("w.ini", "DEBUG", "NAME"), "\xe9t\xe9");  // converted to the code page
}

TEST(IniProfile, NarrowFileValuesAreConvertedForTheWideCall) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("n.ini", "[S]\nK=caf\xe9\n");
    EXPECT_EQ(W("n.ini", u"S", u"K"), u"caf\u00e9");
    EXPECT_EQ(A("n.ini", "S", "K"), "caf\xe9");  // narrow call: bytes as in the file
}
