// The tests' scratch folders go with the process even where their owner is never destroyed (a
// fixture made once for a whole fuzz or benchmark run), and only the process that made one
// removes it: a forked child that exits leaves its parent's folders alone.
#include "support/FixtureDir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The folders of the temp folder whose names start with the tag and the process id.
std::vector<std::filesystem::path> FoldersOfFixtureDirTest(const std::string& tag, pid_t pid) {
    const std::string prefix = tag + "-" + std::to_string(pid) + "-";
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
    return found;
}

TEST(FixtureDir, AFolderWhoseOwnerIsNeverDestroyedGoesWhenItsProcessExits) {
    const fixture::FixtureDir parents("vdsweepparent");
    ASSERT_TRUE(std::filesystem::exists(parents.Path()));
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Made and left, as a run-long fixture is; the exit runs no destructor of it.
        auto* leaked = new fixture::FixtureDir("vdsweepchild");
        leaked->Write("a/b.txt", std::string("x"));
        std::exit(std::filesystem::exists(leaked->Path() / "a" / "b.txt") ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child made its folder";
    EXPECT_TRUE(FoldersOfFixtureDirTest("vdsweepchild", child).empty()) << "the child's folder went with it";
    EXPECT_TRUE(std::filesystem::exists(parents.Path())) << "the child's exit left the parent's folder";
}

}  // namespace
