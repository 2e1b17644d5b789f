// The buttons of the login and character-select scenes can be found and read on the sample
// data: every button picture the scenes load is in the sample folder (the names are read from
// the scenes' own code, so a new button cannot be missed), and each captioned one, drawn where
// the scene places it, is a box centred on that place with its caption's glyphs in the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "support/FixtureDir.h"
#include "support/SampleCaptions.h"
#include "support/SampleDataCache.h"
#include "support/TestDisplay.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScenes = fs::path(__FILE__).parent_path().parent_path().parent_path() / "src" / "scenes";

// The button pictures named in the scenes' code, with the file and line that names each.
std::map<std::string, std::string> SceneButtonNames() {
    static const std::regex name(R"re("((?:Bttn|Btn|btn|CChar)\w*\.spr)")re");
    std::map<std::string, std::string> names;
    for (const auto& e : fs::directory_iterator(kScenes)) {
        std::ifstream in(e.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            for (std::sregex_iterator it(line.begin(), line.end(), name), end; it != end; ++it)
                names.emplace((*it)[1].str(), e.path().filename().string() + ":" + std::to_string(n));
    }
    return names;
}

// Every file the Korean edition (the one scripts/run starts) can read, by its name: its own
// locale folder first, then the folders every edition shares; the other editions' locale
// folders are not its.
std::map<std::string, fs::path> FilesByName(const fs::path& root) {
    std::map<std::string, fs::path> files;
    auto add = [&](const fs::path& dir) {
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file()) files.emplace(e.path().filename().string(), e.path());
    };
    add(root / "zKorea");
    for (const auto& e : fs::directory_iterator(root)) {
        const std::string n = e.path().filename().string();
        if (e.is_directory() && n.rfind('z', 0) != 0) add(e.path());
    }
    return files;
}

TEST(SampleSceneButtons, EveryButtonTheScenesLoadIsInTheSampleFolder) {
    const fs::path& data = fixture::SharedSampleData();
    ASSERT_FALSE(data.empty());
    const std::map<std::string, std::string> names = SceneButtonNames();
    ASSERT_GT(names.size(), 20u) << "no button names found under " << kScenes;
    const std::map<std::string, fs::path> files = FilesByName(data);
    for (const auto& [n, at] : names) EXPECT_TRUE(files.count(n)) << n << " (" << at << ") is not in the sample folder";
}

TEST(SampleSceneButtons, EachCaptionedButtonIsABoxCentredOnItsPlaceWithItsCaption) {
    const fs::path& data = fixture::SharedSampleData();
    ASSERT_FALSE(data.empty());
    const std::map<std::string, fs::path> files = FilesByName(data);
    fixture::TestDisplay display(1024, 768);
    ASSERT_TRUE(display.Ready());
    constexpr int kX = 512, kY = 384;  // where the scene would place the button
    for (const fixture::ButtonCaption& b : fixture::SceneButtonCaptions()) {
        SCOPED_TRACE(b.sprite);
        ASSERT_TRUE(files.count(b.sprite));
        MediaFile file(fixture::ReadAll(files.at(b.sprite)), u"button.spr");
        jSprite sprite;
        ASSERT_TRUE(sprite.Read(file, true));
        display.Device().Clear(0, 1.0f);
        sprite.DrawCenter(0, kX, kY);  // as a scene object draws its look
        // The drawn box, and the bright (caption) pixels in it.
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN, bright = 0;
        int brightLeft = INT_MAX, brightRight = INT_MIN;
        for (int y = kY - 60; y < kY + 60; ++y)
            for (int x = kX - 120; x < kX + 120; ++x) {
                uint16_t px = 0;
                ASSERT_TRUE(display.Pixel(x, y, &px));
                if (px == 0) continue;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
                if ((px >> 11) >= 26 && ((px >> 5) & 0x3F) >= 52 && (px & 0x1F) >= 26) {
                    ++bright;
                    brightLeft = std::min(brightLeft, x), brightRight = std::max(brightRight, x);
                }
            }
        ASSERT_LE(left, right) << "nothing drawn";
        EXPECT_LE(std::abs((left + right) / 2 - kX), 1) << left << ".." << right;
        EXPECT_LE(std::abs((top + bottom) / 2 - kY), 1) << top << ".." << bottom;
        EXPECT_LE(right - left + 1, fixture::kCaptionButtonW);
        EXPECT_LE(bottom - top + 1, fixture::kCaptionButtonH);
        // The caption: a few bright pixels a character, in the middle of the box, within its frame.
        EXPECT_GE(bright, 3 * static_cast<int>(std::string(b.caption).size())) << b.caption;
        EXPECT_GT(brightLeft, left + 1);
        EXPECT_LT(brightRight, right - 1);
        EXPECT_LE(std::abs((brightLeft + brightRight) / 2 - kX), 3) << b.caption;
    }
}

}  // namespace
