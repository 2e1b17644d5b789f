/*
 * Checks how file paths are put together from the global nation number, a sub-folder index and a
 * file name, and how files are then looked up on disk. The path tests change the global nation, so
 * each holds a guard that puts it back. The lookup test works in a scratch folder of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LocalePath.h"
#include "support/ScopedCwd.h"

namespace {
// Restores the nation when the test's scope ends, so that a later test does not inherit its
// locale.
struct NationGuard {
    int saved = g_nNation;
    ~NationGuard() { g_nNation = saved; }
};
}  // namespace

TEST(LocalePath, BuildDataPathForms) {
    NationGuard guard;
    g_nNation = 0;
    char16_t buf[256];
    // Folder indexes run from 0 to 5; outside them the result is null, not a path.
    EXPECT_EQ(BuildDataPath(buf, 6, u"x"), nullptr);
    EXPECT_EQ(BuildDataPath(buf, -1, u"x"), nullptr);
    EXPECT_EQ(std::u16string(BuildDataPath(buf, 1, nullptr)), u"NonFileName");
    // With an empty name the path ends at the folder, with no slash after it.
    EXPECT_EQ(BuildDataPath(buf, 1, u""), buf);
    EXPECT_EQ(std::u16string(buf), u"./zKorea/UserData");
    g_nNation = 5;
    BuildDataPath(buf, 3, u"a.tbl");
    EXPECT_EQ(std::u16string(buf), u"./zVietnam/Chart/a.tbl");
}

TEST(LocalePath, EveryNationAndSubFolder) {
    NationGuard guard;
    const char16_t* nations[] = {u"zKorea", u"zQtr", u"zChina", u"zThailand", u"zTaiwan", u"zVietnam"};
    const char16_t* subs[] = {u"Image/Ui/Main", u"UserData", u"table", u"Chart", u"Script", u"Ui/Main"};
    for (int n = 0; n < 6; ++n) {
        g_nNation = n;
        for (int s = 0; s < 6; ++s) {
            char16_t buf[256];
            BuildDataPath(buf, s, u"f");
            EXPECT_EQ(std::u16string(buf), u"./" + std::u16string(nations[n]) + u"/" + subs[s] + u"/f");
        }
    }
    g_nNation = 9;  // out of range: the first locale rather than a read past the table
    EXPECT_EQ(std::u16string(GetLocaleFolder()), u"zKorea");
}

TEST(LocalePath, BuildLocalePathAndCutToTheBuffer) {
    NationGuard guard;
    g_nNation = 2;
    char16_t buf[64];
    EXPECT_EQ(BuildLocalePath(buf, u"Ui/Main/a.spr"), buf);
    EXPECT_EQ(std::u16string(buf), u"./zChina/Ui/Main/a.spr");
    char16_t tiny[8];
    // Eight units hold seven characters and the terminator, so the path stops inside the folder
    // name.
    BuildLocalePath(tiny, u"Ui/Main/a.spr");
    EXPECT_EQ(std::u16string(tiny), u"./zChin");
}

TEST(LocalePath, FileExistsAndCdromSearch) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("zKorea/UserData/here.dat", "1");
    // The file was written as zKorea/UserData, so the lookup has to ignore case.
    EXPECT_TRUE(FileExists(u"./ZKOREA/userdata/here.dat"));
    EXPECT_FALSE(FileExists(u"./zKorea/UserData/none.dat"));
    EXPECT_FALSE(FileExists(u"./zKorea/UserData"));  // a folder is not a file
    EXPECT_FALSE(FileExists(nullptr));
    EXPECT_FALSE(FindCdromFile(u"setup.exe"));  // there is no CD-ROM drive here
}
