// The loading scene loads the shared cooldown clock by name from the preload folder, and every
// cooldown overlay over an icon (the quick slots' skills among them) draws one of its 60 frames.
// A clock of one frame draws nothing after the first sixtieth of a wait, so a player could not
// see when a skill is ready again.
#include <gtest/gtest.h>

#include "media/device/jSprite.h"
#include "platform/FileSystem.h"
#include "support/FixtureDir.h"
#include "support/SamplePreloadFiles.h"

namespace {

TEST(SampleCooldownClock, ThePreloadedClockHasAFrameForEachSixtiethOfAWait) {
    fixture::FixtureDir dir("samplecooldownclock");
    const auto byName = dir.Path() / "Load";
    ASSERT_TRUE(fixture::WritePreloadFiles(dir.Path(), byName));
    plat::fs::InvalidateCache();
    jSprite clock;
    ASSERT_TRUE(clock.Load((byName / "cooltime.spr").u16string()));
    EXPECT_EQ(clock.GetFrameCount(), 60);
    // The last sixtieth still shades the icon, so the shade is gone only once the wait is over.
    jSpriteFrame* last = clock.GetFrame(59);
    ASSERT_NE(last, nullptr);
    RECT rc{};
    EXPECT_TRUE(last->GetSizeRect(&rc));
    EXPECT_GT(rc.bottom - rc.top, 0);
    plat::fs::InvalidateCache();
}

}  // namespace
