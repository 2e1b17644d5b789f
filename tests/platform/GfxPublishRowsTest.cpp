// Publishing a run of frames: each published frame holds the presented picture whichever of the
// kept buffers takes it (they are written only in the rows that may differ), and the rows said
// to have changed since the frame published before are exactly those that differ, on a table
// of changed-row patterns, with readers holding on to frames in several ways and a device of
// another shape presenting between.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxPublished.h"
#include "platform/GfxSurface.h"

namespace {

using namespace plat::gfx;

// Rows [first, last) written anew before a Present; a first of -1 leaves the picture as it was.
struct GfxPublishRowsChange {
    int first, last;
};

// The first and last differing row of two pictures of h rows at pitch bytes, as [top, bottom).
void GfxPublishRowsDiffer(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, size_t pitch, int h, int& top,
                          int& bottom) {
    top = h;
    bottom = 0;
    for (int y = 0; y < h; ++y)
        if (!std::equal(a.begin() + y * pitch, a.begin() + (y + 1) * pitch, b.begin() + y * pitch)) {
            top = std::min(top, y);
            bottom = y + 1;
        }
    if (top > bottom) top = bottom = 0;
}

}  // namespace

TEST(GfxPublishRows, EachFrameHoldsThePictureAndTheChangedRowsAreThoseThatDiffer) {
    constexpr int kW = 37, kH = 29;
    const std::vector<GfxPublishRowsChange> changes = {
        {0, kH},  {-1, 0}, {0, 1},  {kH - 1, kH}, {10, 15}, {3, 4},  {-1, 0},  {20, 28}, {0, kH},
        {14, 15}, {1, 2},  {27, 28}, {5, 25},     {-1, 0},  {9, 10}, {0, 3},   {26, kH}, {12, 18}};
    std::mt19937 rng(168);
    // How many of the latest published frames a reader keeps (the window keeps the one it
    // shows; a screenshot may keep more), and whether another device presents between.
    for (int held : {0, 1, 2, 3, 5})
        for (bool other : {false, true}) {
            SCOPED_TRACE(testing::Message() << "held " << held << (other ? ", another device between" : ""));
            auto d = std::make_unique<Device>(kW, kH, true, Fmt::R5G6B5);
            auto o = std::make_unique<Device>(kH, kW, true, Fmt::R5G6B5);
            std::deque<std::shared_ptr<const std::vector<uint8_t>>> kept;
            std::shared_ptr<const std::vector<uint8_t>> last;
            for (size_t step = 0; step < changes.size(); ++step) {
                SCOPED_TRACE(step);
                Surface& back = *d->BackBuffer();
                const size_t pitch = static_cast<size_t>(back.Pitch());
                if (changes[step].first >= 0)
                    for (int y = changes[step].first; y < changes[step].last; ++y)
                        for (int x = 0; x < kW; ++x) back.SetArgb(x, y, 0xFF000000u | (rng() & 0xFFFFFFu));
                const std::vector<uint8_t> want = back.Bytes();
                d->Present();
                Frame f;
                ASSERT_TRUE(TakePublishedFrame(f, 0));
                EXPECT_EQ(f.px, want) << "the frame is what was presented";
                const auto bytes = PublishedBytes();
                int top = -1, bottom = -1;
                if (last && bytes != last) {
                    ASSERT_TRUE(PublishedRowsChanged(bytes.get(), last.get(), top, bottom));
                    int wantTop = 0, wantBottom = 0;
                    GfxPublishRowsDiffer(*bytes, *last, pitch, kH, wantTop, wantBottom);
                    EXPECT_EQ(top, wantTop);
                    EXPECT_EQ(bottom, wantBottom);
                }
                EXPECT_FALSE(PublishedRowsChanged(bytes.get(), bytes.get(), top, bottom));
                for (const auto& k : kept) EXPECT_NE(k, nullptr);
                kept.push_back(bytes);
                while (static_cast<int>(kept.size()) > held) kept.pop_front();
                last = bytes;
                if (other && step % 3 == 1) {
                    o->BackBuffer()->Fill(0xFF000000u | (rng() & 0xFFFFFFu));
                    o->Present();
                    // The change is known only against the frame published just before.
                    EXPECT_FALSE(PublishedRowsChanged(PublishedBytes().get(), bytes.get(), top, bottom));
                    last.reset();
                }
            }
        }
}
