#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Edition.h"
#include "support/FixtureDir.h"
#include "support/TestDisplay.h"

namespace {

namespace fs = std::filesystem;

// Points TMPDIR at `dir` for the test's life and puts the old value back.
class TempDirFor {
public:
    explicit TempDirFor(const fs::path& dir) {
        if (const char* old = std::getenv("TMPDIR")) m_old = old;
        setenv("TMPDIR", dir.c_str(), 1);
    }
    ~TempDirFor() {
        if (m_old) setenv("TMPDIR", m_old->c_str(), 1);
        else unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> m_old;
};

// A temporary folder too long for a font slot makes every display fixture fail: the reason is told
// with the path and the slot's size, not left to a bare "false".
TEST(TestFontPath, TooLongForAFontSlotIsToldWithThePathAndTheLimit) {
    fixture::FixtureDir root("font-path");
    const fs::path deep = root.Path() / std::string(kFontNameBytes, 'd');
    fs::create_directories(deep);
    std::string font;
    std::string told;
    {
        TempDirFor tmp(deep);
        fixture::FixtureDir dir("font");
        testing::internal::CaptureStderr();
        font = fixture::InstallTestFont(dir);
        told = testing::internal::GetCapturedStderr();
    }
    EXPECT_TRUE(font.empty());
    EXPECT_NE(told.find(deep.string()), std::string::npos) << told;
    EXPECT_NE(told.find(std::to_string(kFontNameBytes)), std::string::npos) << told;
    EXPECT_NE(told.find("TMPDIR"), std::string::npos) << told;
}

// A path that fits is installed in every slot and nothing is told.
TEST(TestFontPath, AShortPathIsInstalledQuietly) {
    char saved[kFontSlots][kFontNameBytes];
    std::memcpy(saved, g_aBitmapFontPath, sizeof saved);
    fixture::FixtureDir dir("font");
    testing::internal::CaptureStderr();
    const std::string font = fixture::InstallTestFont(dir);
    const std::string told = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(font.empty()) << "TMPDIR is too long for this test: " << told;
    EXPECT_EQ(told, "");
    EXPECT_STREQ(g_aBitmapFontPath[kFontSlots - 1], font.c_str());
    std::memcpy(g_aBitmapFontPath, saved, sizeof saved);
}

}  // namespace
