// The update step's return to the work folder: after each change of the working folder or of
// the work folder, two steps in a row (the second meets what the first left) leave the working
// folder where comparing the two folders as text, letter case aside, says it belongs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/FrameMove.h"
#include "support/ScopedCwd.h"

namespace {

struct KeepFolderStep {
    const char* what;
    const char* cwd;   // the working folder the step starts in, under the scratch folder
    const char* work;  // the work folder, under the scratch folder ("" none)
    const char* left;  // where the steps leave the working folder
};

TEST(KeepCurrentFolder, EachStepLeavesTheWorkingFolderWhereTheTextCompareSays) {
    fixture::ScopedCwd root{"keepfolder"};
    for (const char* d : {"game", "other", "Game2", "game2"}) std::filesystem::create_directories(root.Path() / d);
    const std::u16string savedWork = g_szWorkDir;
    const KeepFolderStep steps[] = {
        {"in the work folder", "game", "game", "game"},
        {"the same again", "game", "game", "game"},
        {"another folder", "other", "game", "game"},
        {"the work folder moved", "game", "other", "other"},
        {"a folder spelled as the work folder in other letter case", "Game2", "game2", "Game2"},
        {"the same folder again after it", "Game2", "game2", "Game2"},
        {"the work folder's own spelling", "game2", "game2", "game2"},
        {"no work folder", "other", "", "other"},
        {"the scratch folder itself", "", "game", "game"},
    };
    for (const KeepFolderStep& s : steps) {
        SCOPED_TRACE(s.what);
        const std::filesystem::path start = root.Path() / s.cwd;
        std::filesystem::current_path(start);
        g_szWorkDir = *s.work ? (root.Path() / s.work).u16string() : std::u16string();
        if (!g_szWorkDir.empty() && g_szWorkDir.back() == u'/') g_szWorkDir.pop_back();
        for (int step = 0; step < 2; ++step) {
            KeepCurrentFolder();
            std::error_code ec;
            EXPECT_EQ(std::filesystem::current_path(ec), (root.Path() / s.left).lexically_normal()) << step;
        }
    }
    g_szWorkDir = savedWork;
}

}  // namespace
