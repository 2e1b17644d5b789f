// A folder the client cannot write is told at start-up, once, in the log and on standard
// error; a writable folder and a missing one are not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/DataFolderCheck.h"
#include "core/CLog.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

TEST(DataFolderCheck, OnlyAFolderThatTakesNoFileIsTold) {
    fixture::ScopedCwd cwd("vdwritecheck");
    g_Log.Open();
    std::filesystem::create_directories(cwd.Path() / "Data");
    // The process file system takes no new file, whoever runs the test.
    const struct {
        std::filesystem::path folder;
        int told;
    } cases[] = {{cwd.Path(), 0}, {cwd.Path() / "Data", 0}, {cwd.Path() / "Missing", 0}, {"/proc", 1}};
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(TellUnwritableFolders({c.folder}), c.told) << c.folder;
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("cannot write in " + c.folder.string()) != std::string::npos, c.told == 1) << err;
        if (c.told) {
            EXPECT_NE(err.find("the client goes on, but its settings, key map and log are not saved\n"),
                      std::string::npos)
                << err;
        }
        EXPECT_FALSE(std::filesystem::exists(c.folder / ".vd-write-check")) << "the probe is not left behind";
    }
    const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
    const std::string text(log.begin(), log.end());
    EXPECT_NE(text.find("Cannot write in /proc ("), std::string::npos) << text;
    EXPECT_EQ(text.find("Cannot write in " + cwd.Path().string()), std::string::npos) << text;
}

}  // namespace
