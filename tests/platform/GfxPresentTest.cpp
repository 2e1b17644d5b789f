// Presenting: every Present publishes a frame with a new serial; a frame equal to the one
// published last is published with the very same bytes (no copy, and whoever shows frames
// can tell it is the picture already shown); any other frame gets bytes of its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/GfxDevice.h"
#include "platform/GfxPublished.h"
#include "platform/GfxSurface.h"

namespace {

using namespace plat::gfx;

struct Change {
    const char* name;
    std::function<void(Device&)> apply;  // between the first and the second Present
    bool same;                           // the second frame is the first one's picture
};

const Change kChanges[] = {
    {"nothing", [](Device&) {}, true},
    {"the same fill again", [](Device& d) { d.BackBuffer()->Fill(0xFF336699); }, true},
    {"the first pixel", [](Device& d) { d.BackBuffer()->SetArgb(0, 0, 0xFFFFFFFF); }, false},
    {"the last pixel", [](Device& d) { d.BackBuffer()->SetArgb(39, 29, 0xFFFFFFFF); }, false},
    {"the whole picture", [](Device& d) { d.BackBuffer()->Fill(0xFF000000); }, false},
};

TEST(GfxPresent, AFrameEqualToTheLastSharesItsBytesAndOthersGetTheirOwn) {
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.name);
        auto d = std::make_unique<Device>(40, 30, true, Fmt::R5G6B5);
        d->BackBuffer()->Fill(0xFF336699);
        d->Present();
        Frame first;
        ASSERT_TRUE(TakePublishedFrame(first, 0));
        const auto firstBytes = PublishedBytes();

        c.apply(*d);
        const std::vector<uint8_t> want = d->BackBuffer()->Bytes();
        d->Present();
        Frame second;
        ASSERT_TRUE(TakePublishedFrame(second, first.serial)) << "every Present is a new frame";
        EXPECT_EQ(second.serial, first.serial + 1);
        EXPECT_EQ(second.px, want) << "the frame is what was presented";
        EXPECT_EQ(PublishedBytes() == firstBytes, c.same);
        EXPECT_EQ(*firstBytes, first.px) << "published bytes are never written again";
        EXPECT_EQ(d->PresentCount(), 2u);
    }
}

// A device of another size presenting the same bytes is not the frame published before.
TEST(GfxPresent, AnotherSizeIsAnotherFrame) {
    auto wide = std::make_unique<Device>(40, 30, true, Fmt::R5G6B5);
    wide->BackBuffer()->Fill(0xFF000000);
    wide->Present();
    const auto before = PublishedBytes();
    auto tall = std::make_unique<Device>(30, 40, true, Fmt::R5G6B5);
    tall->BackBuffer()->Fill(0xFF000000);
    tall->Present();
    Frame f;
    ASSERT_TRUE(TakePublishedFrame(f, 0));
    EXPECT_EQ(f.w, 30);
    EXPECT_EQ(f.h, 40);
    EXPECT_NE(PublishedBytes(), before);
}

}  // namespace
