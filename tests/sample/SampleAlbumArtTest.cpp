// The card album's pictures in the sample folder are drawn ones: each of the 39 pictures the
// album registers (read from the client's own sprite table, so a new one cannot be missed) is
// there and is not the plain control look the interface writer gives a picture without art.
#include <gtest/gtest.h>

#include <string>

#include "gui/GUISprites.h"
#include "support/FixtureDir.h"
#include "support/SampleDataCache.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SamplePainter.h"

namespace {

constexpr int kFirstAlbumSlotSampleAlbumArt = 456, kLastAlbumSlotSampleAlbumArt = 494;

TEST(SampleAlbumArt, EveryPictureTheAlbumRegistersIsDrawn) {
    const auto& root = fixture::SharedSampleData();
    ASSERT_FALSE(root.empty());
    int album = 0;
    for (const GuiSpriteSlot& s : FeatureSpriteSlots()) {
        if (s.id < kFirstAlbumSlotSampleAlbumArt || s.id > kLastAlbumSlotSampleAlbumArt) continue;
        ++album;
        const std::string name = fixture::AsciiText(s.file);
        const auto path = root / "zKorea" / "Ui" / "Main" / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << name;
        EXPECT_NE(fixture::ReadAll(path), fixture::InterfaceSpriteBytes(name)) << name << " is the plain look";
    }
    EXPECT_EQ(album, kLastAlbumSlotSampleAlbumArt - kFirstAlbumSlotSampleAlbumArt + 1);
}

}  // namespace
