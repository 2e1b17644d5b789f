// The sample's titled window grounds keep their edges: whatever a ground frames inside (a list's
// cell, the quest text's place, the revival menu's columns) ends inside the window, so the right
// and bottom edges are drawn whole as the left and top ones are.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "support/SampleWindowArt.h"

namespace {

TEST(SampleWindowGrounds, EachGroundsRightAndBottomEdgesAreWholeAsItsLeftAndTop) {
    for (const fixture::WindowTitle& t : fixture::SampleWindowTitles()) {
        const fixture::WindowGround g = fixture::SampleWindowGround(t.sprite);
        ASSERT_GT(g.w, 0) << t.sprite;
        ASSERT_EQ(g.px.size(), static_cast<size_t>(g.w) * g.h) << t.sprite;
        const auto at = [&g](int x, int y) { return g.px[static_cast<size_t>(y) * g.w + x]; };
        int rightOff = 0, bottomOff = 0;
        for (int y = 0; y < g.h; ++y) rightOff += at(g.w - 1, y) != at(0, y) || at(g.w - 2, y) != at(1, y) ? 1 : 0;
        for (int x = 0; x < g.w; ++x) bottomOff += at(x, g.h - 1) != at(x, 0) || at(x, g.h - 2) != at(x, 1) ? 1 : 0;
        EXPECT_EQ(rightOff, 0) << t.sprite << ": rows whose right edge something inside covers";
        EXPECT_EQ(bottomOff, 0) << t.sprite << ": columns whose bottom edge something inside covers";
    }
}

}  // namespace
