// The virtual registry: values kept in a small file under the user data folder.
#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

using plat::reg::Key;
using plat::reg::Root;

constexpr char16_t kShellFolders[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Each test gets its own fixture object, and with it a working folder in which the relative store
// path UserData/Registry.ini is resolved.
class RegistryTest : public ::testing::Test {
protected:
    // The store path is shared by the whole process, so a test that moved it would affect later
    // ones. An empty path restores the default, and this runs before m_cwd is destroyed.
    void TearDown() override { plat::reg::SetStoreFile(u""); }
    std::string StoreText() const {
        const auto bytes = fixture::ReadAll(m_cwd.Path() / "UserData" / "Registry.ini");
        return std::string(bytes.begin(), bytes.end());
    }
    fixture::ScopedCwd m_cwd{"reg"};
};

TEST_F(RegistryTest, AMissingKeyDoesNotOpenForReading) {
    EXPECT_EQ(Key::Open(Root::CurrentUser, kShellFolders, false), nullptr);
    // Opening for reading must not leave an empty store file behind.
    EXPECT_FALSE(std::filesystem::exists(m_cwd.Path() / "UserData" / "Registry.ini"));
}

TEST_F(RegistryTest, AValueWrittenIsKeptInTheUserDataFileAndReadBack) {
    auto w = Key::Open(Root::CurrentUser, kShellFolders, true);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->SetString(u"Personal", u"/home/p/Documents"));
    // The root and path form one section header, and the value's type is a prefix of its text,
    // here sz:. Lines end in a bare LF.
    EXPECT_EQ(StoreText(), "[HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
                           "Personal=sz:/home/p/Documents\n");
    auto r = Key::Open(Root::CurrentUser, kShellFolders, false);
    ASSERT_TRUE(r);
    std::u16string v;
    EXPECT_TRUE(r->GetString(u"Personal", v, 260));
    EXPECT_EQ(v, u"/home/p/Documents");
    // Another root is another key.
    EXPECT_EQ(Key::Open(Root::LocalMachine, kShellFolders, false), nullptr);
}

TEST_F(RegistryTest, KeysAndNamesAreMatchedWithoutLetterCase) {
    ASSERT_TRUE(Key::Open(Root::CurrentUser, u"Software\\Test", true)->SetString(u"Name", u"one"));
    // Backslashes at either end of the path are ignored too, so this reaches the same key. The
    // value is replaced under the spelling first used, which is why the file still says
    // Software\Test and Name.
    ASSERT_TRUE(Key::Open(Root::CurrentUser, u"\\SOFTWARE\\test\\", true)->SetString(u"NAME", u"two"));
    auto r = Key::Open(Root::CurrentUser, u"software\\TEST", false);
    ASSERT_TRUE(r);
    std::u16string v;
    ASSERT_TRUE(r->GetString(u"name", v, 260));
    EXPECT_EQ(v, u"two");
    EXPECT_EQ(StoreText(), "[HKCU\\Software\\Test]\nName=sz:two\n");
}

TEST_F(RegistryTest, AValueLongerThanTheBufferCountsAsMissing) {
    auto w = Key::Open(Root::CurrentUser, kShellFolders, true);
    ASSERT_TRUE(w->SetString(u"Personal", std::u16string(129, u'x')));
    std::u16string v = u"kept";
    EXPECT_TRUE(w->GetString(u"Personal", v, 260));  // 129 units and the end mark: 260 bytes
    EXPECT_EQ(v.size(), 129u);
    // One unit more needs 131 units with the end mark, or 262 bytes, which no longer fits in 260.
    ASSERT_TRUE(w->SetString(u"Personal", std::u16string(130, u'x')));
    // Set again so that the check below proves a failed read leaves the caller's string alone.
    v = u"kept";
    EXPECT_FALSE(w->GetString(u"Personal", v, 260));
    EXPECT_EQ(v, u"kept");
}

TEST_F(RegistryTest, NumbersAndTypesAreKeptApart) {
    auto w = Key::Open(Root::LocalMachine, u"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", true);
    // The largest 32-bit value, which would not survive being parsed as a signed int.
    ASSERT_TRUE(w->SetDword(u"~MHz", 4294967295u));
    ASSERT_TRUE(w->SetString(u"Identifier", u"x86"));
    uint32_t n = 0;
    EXPECT_TRUE(w->GetDword(u"~MHz", n));
    EXPECT_EQ(n, 4294967295u);
    std::u16string s;
    // A value is readable only as the type it was stored with: a number is not turned into text,
    // nor text into a number.
    EXPECT_FALSE(w->GetString(u"~MHz", s, 260));
    EXPECT_FALSE(w->GetDword(u"Identifier", n));
    EXPECT_FALSE(w->GetDword(u"Missing", n));
}

// The write flag given to Open belongs to the handle: this one can still read the value after both
// changes were refused.
TEST_F(RegistryTest, AReadOnlyKeyRefusesChanges) {
    ASSERT_TRUE(Key::Open(Root::CurrentUser, kShellFolders, true)->SetString(u"Personal", u"a"));
    auto r = Key::Open(Root::CurrentUser, kShellFolders, false);
    EXPECT_FALSE(r->SetString(u"Personal", u"b"));
    EXPECT_FALSE(r->DeleteValue(u"Personal"));
    std::u16string v;
    ASSERT_TRUE(r->GetString(u"Personal", v, 260));
    EXPECT_EQ(v, u"a");
}

TEST_F(RegistryTest, NamesAndTextsTheFileCannotHoldAreRefused) {
    auto w = Key::Open(Root::CurrentUser, u"Software\\Test", true);
    // Each row would break the line format: an empty name, an equals sign that ends the name
    // early, a bracket that starts a section, a line break inside a name, and a value that would
    // add a section of its own.
    struct Case {
        std::u16string name, value;
    } cases[] = {{u"", u"v"}, {u"a=b", u"v"}, {u"[a", u"v"}, {u"a\nb", u"v"}, {u"a", u"v\r\n[HKCU\\X]"}};
    for (const auto& c : cases) EXPECT_FALSE(w->SetString(c.name, c.value));
    // Opening for writing does not create the key by itself; it exists once a value has been
    // stored.
    EXPECT_EQ(Key::Open(Root::CurrentUser, u"Software\\Test", false), nullptr);
}

TEST_F(RegistryTest, DeletingTheLastValueLeavesTheKeyMissing) {
    auto w = Key::Open(Root::CurrentUser, kShellFolders, true);
    ASSERT_TRUE(w->SetString(u"Personal", u"a"));
    // Deletion ignores letter case as well, and a second attempt reports that nothing was there.
    EXPECT_TRUE(w->DeleteValue(u"PERSONAL"));
    EXPECT_FALSE(w->DeleteValue(u"Personal"));
    EXPECT_EQ(Key::Open(Root::CurrentUser, kShellFolders, false), nullptr);
}

TEST_F(RegistryTest, AHandWrittenFileIsReadAndBadLinesAreSkipped) {
    // Orphan stands before any section and so belongs to no key. The bytes ED 95 9C are UTF-8 for
    // U+D55C. The count 12x is refused whole, not read as 12.
    m_cwd.Dir().Write("UserData/Registry.ini",
                      "Orphan=sz:dropped\r\n"
                      "[HKCU\\Software\\Test]\r\n"
                      "no equals sign\r\n"
                      "=sz:no name\r\n"
                      "Folder=sz:/home/\xED\x95\x9C\r\n"
                      "Count=dword:12x\r\n");
    auto r = Key::Open(Root::CurrentUser, u"Software\\Test", false);
    ASSERT_TRUE(r);
    std::u16string v;
    ASSERT_TRUE(r->GetString(u"Folder", v, 260));
    EXPECT_EQ(v, u"/home/\uD55C");
    uint32_t n = 0;
    EXPECT_FALSE(r->GetDword(u"Count", n));
    EXPECT_FALSE(r->GetString(u"Orphan", v, 260));
}

TEST_F(RegistryTest, TheStoreFileCanBeMovedAndComesBack) {
    fixture::FixtureDir other("regother");
    plat::reg::SetStoreFile(plat::fs::PathFromUtf8((other.Path() / "r.ini").string()));
    ASSERT_TRUE(Key::Open(Root::CurrentUser, u"Software\\Test", true)->SetString(u"A", u"1"));
    EXPECT_TRUE(std::filesystem::exists(other.Path() / "r.ini"));
    plat::reg::SetStoreFile(u"");
    EXPECT_EQ(plat::reg::StoreFile(), u"UserData/Registry.ini");
    // The value stayed in the other file, so the default store does not have the key.
    EXPECT_EQ(Key::Open(Root::CurrentUser, u"Software\\Test", false), nullptr);
}

}  // namespace
