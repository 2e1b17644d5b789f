/*
 * Runs the client's start-up chores against throwaway folders: swapping in a downloaded program
 * file, entering the program in the firewall list, deleting the files and folders named in lists,
 * and taking the single-instance lock. These steps work on state shared by the whole process,
 * namely the working folder, the registry store, g_szWorkDir and XDG_RUNTIME_DIR, so each fixture
 * moves it to a folder of its own and puts it back. Files are written behind the back of plat::fs,
 * whose cache is therefore dropped before a step that reads them.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CRegistry.h"
#include "app/Housekeeping.h"
#include "core/ClientFolder.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    auto b = fixture::ReadAll(p);
    return std::string(b.begin(), b.end());
}

// Only the case with both files replaces the program, which also uses up the new file. In the
// other three, whatever was there stays and nothing is created.
TEST(SelfUpdate, TheUpdateReplacesTheProgramOnlyWhenBothExist) {
    struct Case {
        bool exe, update, replaced;
    };
    for (Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}, Case{false, false, false}}) {
        fixture::ScopedCwd cwd("vdupdate");
        if (c.exe) cwd.Dir().Write("Vardelune.exe", std::string("old"));
        if (c.update) cwd.Dir().Write("Vardelune.new", std::string("new"));
        plat::fs::InvalidateCache();
        EXPECT_EQ(ApplySelfUpdate(), c.replaced) << c.exe << c.update;
        if (c.replaced) {
            EXPECT_EQ(Read(cwd.Path() / "Vardelune.exe"), "new");
            EXPECT_FALSE(fs::exists(cwd.Path() / "Vardelune.new"));
        } else {
            EXPECT_EQ(fs::exists(cwd.Path() / "Vardelune.exe"), c.exe);
            EXPECT_EQ(fs::exists(cwd.Path() / "Vardelune.new"), c.update);
        }
    }
}

class Firewall : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = plat::reg::StoreFile();
        m_savedFolder = g_szWorkDir;
        // The registry store is moved to a file in the fixture's folder, so the firewall list
        // written here is not the one used by the rest of the process.
        plat::reg::SetStoreFile(plat::fs::PathFromUtf8((m_dir.Path() / "Registry.ini").string()));
    }
    // The step also writes the program's folder as the client's folder, which start-up replaces
    // with the working folder right after; the other tests keep the one they had.
    void TearDown() override {
        plat::reg::SetStoreFile(m_saved);
        g_szWorkDir = m_savedFolder;
    }
    static std::u16string Value() {
        auto key = plat::reg::Key::Open(plat::reg::Root::LocalMachine, kFirewallListKey, false);
        std::u16string v;
        if (!key || !key->GetString(ProgramPath(), v, 4096)) return u"<none>";
        return v;
    }
    static void Preset(const std::u16string& v) {
        auto key = plat::reg::Key::Open(plat::reg::Root::LocalMachine, kFirewallListKey, true);
        ASSERT_TRUE(key && key->SetString(ProgramPath(), v));
    }
    fixture::FixtureDir m_dir{"vdfirewall"};
    std::u16string m_saved, m_savedFolder;
};

// A missing value and one that contains "Disabled" are replaced by the enabled text; any other
// value is left as found, as "whatever else" shows.
TEST_F(Firewall, AMissingOrDisabledValueBecomesEnabled) {
    const std::u16string enabled = ProgramPath() + u":*:Enabled:Vardelune";
    struct Case {
        const char16_t* preset;
        std::u16string after;
    };
    for (const Case& c : {Case{nullptr, enabled}, Case{u"x:*:Disabled:y", enabled}, Case{u"whatever else", u"whatever else"},
                          Case{u"Disabled", enabled}}) {
        // Removing the store drops the value of the case before, so the first case really starts
        // without one.
        fs::remove(m_dir.Path() / "Registry.ini");
        if (c.preset) Preset(c.preset);
        AddFirewallException();
        EXPECT_EQ(Value(), c.after) << (c.preset ? plat::fs::PathToUtf8(c.preset) : "missing");
        // The folder is the program path up to its last slash, without the slash: /p/v gives /p.
        EXPECT_EQ(g_szWorkDir, ProgramPath().substr(0, ProgramPath().rfind(u'/')));
    }
    EXPECT_EQ(FirewallValueText(u"/p/v"), u"/p/v:*:Enabled:Vardelune");
}

TEST_F(Firewall, RegistryWrapperRefusesWhatTheKeyCannotTake) {
    CRegistry reg;
    EXPECT_FALSE(reg.Open(plat::reg::Root::LocalMachine, nullptr));
    EXPECT_FALSE(reg.SetString(u"n", u"v"));  // not open
    ASSERT_TRUE(reg.Open(plat::reg::Root::LocalMachine, u"Software\\Test"));
    EXPECT_FALSE(reg.Open(plat::reg::Root::LocalMachine, u"Software\\Test"));  // already open
    EXPECT_TRUE(reg.SetString(u"n", u"value"));
    char16_t small[4];
    // Sizes are in bytes, with the closing zero counted. The text "value" needs 6 characters of 2
    // bytes, so 12: too much for the 8 bytes here, and the size reported by the read that fits.
    size_t size = sizeof small;
    EXPECT_FALSE(reg.QueryValue(u"n", small, &size));  // does not fit
    char16_t buf[16];
    size = sizeof buf;
    ASSERT_TRUE(reg.QueryValue(u"n", buf, &size));
    EXPECT_EQ(std::u16string(buf), u"value");
    EXPECT_EQ(size, 12u);
    EXPECT_TRUE(reg.Close());
    EXPECT_FALSE(reg.Close());
}

class DeletionLists : public ::testing::Test {
protected:
    void Write(const std::string& rel, const std::string& text) {
        m_cwd.Dir().Write(rel, text);
        plat::fs::InvalidateCache();
    }
    // symlink_status looks at the link itself, so a link counts as existing whatever happens to
    // its target.
    bool Exists(const std::string& rel) const { return fs::exists(fs::symlink_status(m_cwd.Path() / rel)); }
    fixture::ScopedCwd m_cwd{"vddelete"};
    fixture::FixtureDir m_outside{"vdoutside"};
};

// The list can go only after its entries, and its folder only after the list, since the folder
// must be empty by then. The parent folder stays, although it is empty too.
TEST_F(DeletionLists, ListedFilesGoThenTheListThenTheEmptyFolder) {
    Write("a.txt", "a");
    Write("b.txt", "b");
    Write("data/obj/object/att/delfile.txt", "a.txt\r\nb.txt\r\n");
    DeleteListedFiles();
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_FALSE(Exists("b.txt"));
    EXPECT_FALSE(Exists("data/obj/object/att/delfile.txt"));
    EXPECT_FALSE(Exists("data/obj/object/att"));
    EXPECT_TRUE(Exists("data/obj/object"));
}

TEST_F(DeletionLists, FoldersGoOnlyWhenEmpty) {
    Write("old/empty/.keep", "");
    // Writing a file and removing it again is how the test gets an empty folder. The full folder
    // is kept, but the list that named it is deleted all the same.
    fs::remove(m_cwd.Path() / "old/empty/.keep");
    Write("full/file.txt", "x");
    Write("data/obj/object/att/delfolder.txt", "old/empty\nfull\n");
    Write("data/obj/object/att/other.dat", "stays");
    DeleteListedFiles();
    EXPECT_FALSE(Exists("old/empty"));
    EXPECT_TRUE(Exists("full/file.txt"));
    EXPECT_FALSE(Exists("data/obj/object/att/delfolder.txt"));
    EXPECT_TRUE(Exists("data/obj/object/att/other.dat"));  // the folder is not empty, so it stays
}

// The entries reach outside by a relative path, an absolute path, a drive letter and a link within
// the folder. The last entry is a proper one and has to go, which shows that a refused entry does
// not stop the pass.
TEST_F(DeletionLists, EntriesOutsideTheClientFolderAreRefused) {
    std::filesystem::path victim = m_outside.Path() / "victim.txt";
    fixture::WriteAll(victim, {'v'});
    fs::create_directory_symlink(m_outside.Path(), m_cwd.Path() / "lnk");
    Write("inside.txt", "i");
    std::string rel = fs::relative(victim, m_cwd.Path()).string();  // ../vdoutside.../victim.txt
    Write("data/obj/object/att/delfile.txt",
          rel + "\n" + victim.string() + "\nC:\\victim.txt\nlnk/victim.txt\ninside.txt\n");
    DeleteListedFiles();
    EXPECT_TRUE(fs::exists(victim));
    EXPECT_TRUE(Exists("lnk"));
    EXPECT_FALSE(Exists("inside.txt"));
}

TEST(DeletionListParse, LinesAreCutAtLfWithAnOptionalCr) {
    struct Case {
        std::string text;
        std::vector<std::string> entries;
    };
    // A line of 515 characters is the longest accepted. One of 516 is dropped whole, not cut, and
    // reading goes on with the next line, so "z" is still found.
    const std::string longest(515, 'x'), tooLong(516, 'y');
    // Just one CR is taken off before the LF, so "a\r\r" keeps one. The case with a zero byte
    // gives its length of 7, as the text would otherwise end at the zero; that line is dropped and
    // "ok" is kept.
    for (const Case& c : {Case{"a\r\nb\n", {"a", "b"}}, Case{"a\nb", {"a", "b"}}, Case{"\n\r\n\n", {}},
                          Case{"a\r\r\nb", {"a\r", "b"}}, Case{longest + "\n" + tooLong + "\nz", {longest, "z"}},
                          Case{std::string("n\0ul\nok", 7), {"ok"}}, Case{"", {}}}) {
        auto got = ParseDeletionList(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size());
        EXPECT_EQ(got, c.entries) << c.text.size();
    }
}

// Both kinds of slash work as separators. An empty result means refused, which covers a path that
// does not exist, the working folder itself and "sub/../../x", which climbs out after first going
// in.
TEST(DeletionListParse, OnlyPathsInsideTheWorkingFolderPass) {
    fixture::ScopedCwd cwd("vdinside");
    cwd.Dir().Write("sub/f.txt", std::string("f"));
    plat::fs::InvalidateCache();
    struct Case {
        const char* entry;
        bool inside;
    };
    for (Case c : {Case{"sub/f.txt", true}, Case{"sub\\f.txt", true}, Case{"./sub/f.txt", true}, Case{"missing/x", false},
                   Case{"../x", false}, Case{"sub/../../x", false}, Case{"/etc/passwd", false}, Case{"C:\\x", false},
                   Case{"c:x", false}, Case{"", false}, Case{".", false}})
        EXPECT_EQ(!ListedPathInside(c.entry).empty(), c.inside) << c.entry;
}

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override {
        const char* v = std::getenv("XDG_RUNTIME_DIR");
        // An unset variable and an empty one are different states, so the flag tells TearDown
        // whether to set the old text or remove the variable.
        m_had = v != nullptr;
        if (v) m_saved = v;
        setenv("XDG_RUNTIME_DIR", m_dir.Path().c_str(), 1);
    }
    void TearDown() override {
        if (m_had) setenv("XDG_RUNTIME_DIR", m_saved.c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
    }
    fixture::FixtureDir m_dir{"vdruntime"};
    bool m_had = false;
    std::string m_saved;
};

TEST_F(SingleInstance, TheSecondCheckFindsTheLock) {
    EXPECT_EQ(SingleInstanceLockPath("Vardelune"), (m_dir.Path() / "Vardelune.lock").string());
    EXPECT_TRUE(CheckSingleInstance("Vardelune", "title"));
    // The first check keeps its lock after it returns, so a second one fails even within the same
    // process.
    EXPECT_FALSE(CheckSingleInstance("Vardelune", "title"));
    EXPECT_TRUE(CheckSingleInstance("Other", "title"));  // another name is another lock
}

TEST_F(SingleInstance, ALockOfAKilledProcessIsFree) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // SIGKILL gives the child no chance to clean up, so only the system can free the lock. The
        // child leaves by _exit so that it does not run the test program's own exit code; 3 and 4
        // would mean that it got no lock or outlived the signal.
        if (!CheckSingleInstance("Vardelune", "t")) _exit(3);
        kill(getpid(), SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A normal exit is rejected here, so the last check runs only after a child that held the lock
    // was really killed.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(CheckSingleInstance("Vardelune", "t"));
}

TEST_F(SingleInstance, WithoutARuntimeFolderTheLockCarriesTheUserId) {
    // TearDown sets the variable again if it was there before the test.
    unsetenv("XDG_RUNTIME_DIR");
    std::string path = SingleInstanceLockPath("Vardelune");
    EXPECT_NE(path.find("Vardelune-" + std::to_string(getuid()) + ".lock"), std::string::npos) << path;
}

}  // namespace
