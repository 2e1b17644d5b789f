// The profile writer: a key replaced where it stands, a missing key, section or file created,
// the file's own line ending and encoding kept, and what it wrote found by the reader.
#include "platform/IniProfileWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/IniProfile.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

// Bytes are compared raw, so a changed line ending or a lost NUL byte shows up as a difference.
std::string FileText(const fixture::ScopedCwd& cwd, const char* name) {
    const std::vector<uint8_t> bytes = fixture::ReadAll(cwd.Path() / name);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(IniProfileWriter, WritesOneKeyAsTheProfileCallDoes) {
    struct Case {
        const char* name;
        bool exists;
        std::string before;
        const char* section;
        const char* key;
        std::string after;
    };
    // A replaced value loses everything after the equals sign, while the text up to it stays as
    // written: "  k = old " becomes "  k =V", with the blank before the sign kept and those around
    // the value gone.
    const Case cases[] = {
        {"a missing file is created", false, "", "S", "K", "[S]\r\nK=V\r\n"},
        {"an existing key is replaced in place", true, "[A]\r\nx=1\r\n[S]\r\nK=old\r\nZ=2\r\n", "S", "K",
         "[A]\r\nx=1\r\n[S]\r\nK=V\r\nZ=2\r\n"},
        {"names match without case and blanks", true, "[ s ]\r\n  k = old \r\n", "S", "K", "[ s ]\r\n  k =V\r\n"},
        {"a missing key follows its section's last line", true, "[S]\nA=1\n\n[T]\nB=2\n", "S", "K",
         "[S]\nA=1\nK=V\n\n[T]\nB=2\n"},
        {"a missing section goes to the end", true, "[A]\r\nx=1", "S", "K", "[A]\r\nx=1\r\n[S]\r\nK=V\r\n"},
        {"only the first section of the name is written", true, "[S]\r\nA=1\r\n[S]\r\nK=old\r\n", "S", "K",
         "[S]\r\nA=1\r\nK=V\r\n[S]\r\nK=old\r\n"},
        {"a comment is no key", true, "[S]\r\n;K=1\r\n", "S", "K", "[S]\r\n;K=1\r\nK=V\r\n"},
        {"a key of another section is left", true, "[T]\r\nK=1\r\n", "S", "K", "[T]\r\nK=1\r\n[S]\r\nK=V\r\n"},
        {"an empty value is replaced", true, "[S]\r\nK=\r\n", "S", "K", "[S]\r\nK=V\r\n"},
    };
    for (const Case& c : cases) {
        const fixture::ScopedCwd cwd("ini_write");
        // The first row leaves the file out, so WriteString has to create it.
        if (c.exists) cwd.Dir().Write("a.ini", c.before);
        ASSERT_TRUE(plat::ini::WriteString(u"a.ini", c.section, c.key, "V")) << c.name;
        EXPECT_EQ(FileText(cwd, "a.ini"), c.after) << c.name;
        // The default "none" differs from the written "V", so a key the reader cannot find fails
        // here. With two [S] sections this also shows that the reader takes its value from the
        // first, where the writer put it.
        EXPECT_EQ(plat::ini::GetStringA("a.ini", c.section, c.key, "none", 64, 1252), "V") << c.name;
    }
}

TEST(IniProfileWriter, AUtf16FileStaysUtf16) {
    const fixture::ScopedCwd cwd("ini_write_wide");
    // The length is passed because the text holds NUL bytes, at which a plain C string would end.
    // The literal is split before the digit, since \0 followed by 1 would be read as a single
    // octal escape.
    const std::string wide("\xff\xfe[\0S\0]\0\r\0\n\0K\0=\0" "1\0\r\0\n\0", 20);
    cwd.Dir().Write("w.ini", wide);
    ASSERT_TRUE(plat::ini::WriteString(u"w.ini", "S", "K", "23"));
    // The new value has one character more than the old, which adds one two-byte unit: 20 bytes
    // become 22.
    EXPECT_EQ(FileText(cwd, "w.ini"), std::string("\xff\xfe[\0S\0]\0\r\0\n\0K\0=\0" "2\0" "3\0\r\0\n\0", 22));
    EXPECT_EQ(plat::ini::GetStringW(u"w.ini", u"S", u"K", u"none", 64, 1252), u"23");
}

TEST(IniProfileWriter, AFileInAMissingFolderIsNotWritten) {
    const fixture::ScopedCwd cwd("ini_write_nofolder");
    // The writer creates a missing file but not a missing folder; it reports failure, and the
    // reader then falls back to its default.
    EXPECT_FALSE(plat::ini::WriteString(u"./Missing/a.ini", "S", "K", "V"));
    EXPECT_EQ(plat::ini::GetStringA("./Missing/a.ini", "S", "K", "none", 64, 1252), "none");
}
