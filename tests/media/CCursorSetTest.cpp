/*
 * Drives CCursorSet against the headless cursor backend, where the current cursor, its frame and
 * the display count can be read back. Cursor files are generated into a fixture directory and
 * loaded into numbered slots, from which Apply picks one. UpdateIdleHide both counts idle steps
 * and moves the animation on, so the tests for hiding and for animation drive the same method.
 */
#include "media/CCursorSet.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "support/FixtureDir.h"
#include "support/AniCursorWriter.h"
#include "support/SampleClientData.h"

class CursorSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The backend state and g_bCursorShown are global, so they are reset before and after each
        // test; a cursor left hidden would upset the next one.
        plat::cursor::ResetForTests();
        g_bCursorShown = true;
    }
    void TearDown() override {
        plat::cursor::ResetForTests();
        g_bCursorShown = true;
    }
    fixture::FixtureDir m_dir{"cursor"};
};

TEST_F(CursorSetTest, LoadAndApply) {
    const auto path = m_dir.Write("normal.ani", fixture::AniCursorFile({0xFFFFFFFFu, 0xFF000000u}));
    CCursorSet set;
    ASSERT_TRUE(set.Load(0, path.u16string().c_str()));
    EXPECT_NE(set.Slot(0), 0u);
    EXPECT_TRUE(set.Apply(0));
    EXPECT_EQ(plat::cursor::CurrentCursor(), set.Slot(0));
    EXPECT_FALSE(set.Apply(1));  // empty slot
    EXPECT_FALSE(set.Apply(100));
    EXPECT_FALSE(set.Apply(-1));
    set.DestroyAll();
    EXPECT_EQ(set.Slot(0), 0u);
    // The backend's own count shows that the handle was released, not merely cleared from the
    // slot.
    EXPECT_EQ(plat::cursor::LiveCursors(), 0u);
}

TEST_F(CursorSetTest, LoadRefusesBadIndexAndFiles) {
    const auto path = m_dir.Write("ok.ani", fixture::AniCursorFile({0xFFFFFFFFu}));
    CCursorSet set;
    EXPECT_FALSE(set.Load(100, path.u16string().c_str()));
    EXPECT_EQ(plat::cursor::LiveCursors(), 0u);
    EXPECT_FALSE(set.Load(1, (m_dir.Path() / "missing.ani").u16string().c_str()));
    auto cut = fixture::AniCursorFile({0xFFFFFFFFu});
    // Cutting keeps the genuine start of the file, whereas the junk file is wrong from its first
    // byte.
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(set.Load(2, m_dir.Write("cut.ani", cut).u16string().c_str()));
    EXPECT_FALSE(set.Load(3, m_dir.Write("junk.ani", std::vector<uint8_t>(64, 0x41)).u16string().c_str()));
    EXPECT_EQ(set.Slot(3), 0u);
}

TEST_F(CursorSetTest, ParsesFramesAndRate) {
    const auto bytes = fixture::AniCursorFile({1u, 2u, 3u}, 9);
    plat::cursor::AniInfo info;
    ASSERT_TRUE(plat::cursor::ParseAni(bytes.data(), bytes.size(), info));
    EXPECT_EQ(info.frames, 3u);
    EXPECT_EQ(info.rate, 9u);
    EXPECT_EQ(info.icons.size(), 3u);
}

TEST_F(CursorSetTest, HidesAfter120IdleStepsAndShowsOnMovement) {
    CCursorSet set;
    plat::cursor::SetHeadlessCursorPos(0, 0);
    // Step 119 must leave the cursor shown; step 120, below, hides it.
    for (int i = 0; i < 119; ++i) set.UpdateIdleHide();
    EXPECT_TRUE(g_bCursorShown);
    set.UpdateIdleHide();
    EXPECT_FALSE(g_bCursorShown);
    EXPECT_EQ(plat::cursor::DisplayCount(), -1);
    set.UpdateIdleHide();
    EXPECT_EQ(plat::cursor::DisplayCount(), -1);  // hidden once only
    plat::cursor::SetHeadlessCursorPos(5, 0);
    set.UpdateIdleHide();
    EXPECT_TRUE(g_bCursorShown);
    EXPECT_EQ(plat::cursor::DisplayCount(), 0);
    EXPECT_EQ(set.IdleCount(), 0);
    for (int i = 0; i < 119; ++i) set.UpdateIdleHide();
    EXPECT_TRUE(g_bCursorShown);  // the count started again
}

TEST_F(CursorSetTest, AnimatesByTheFileRate) {
    plat::clock::UseVirtualClock(true);
    // Rates count sixtieths of a second, so 6 / 60 s gives the 100 ms.
    const auto path = m_dir.Write("anim.ani", fixture::AniCursorFile({1u, 2u, 3u}, 6));  // 100 ms a frame
    CCursorSet set;
    ASSERT_TRUE(set.Load(0, path.u16string().c_str()));
    ASSERT_TRUE(set.Apply(0));
    EXPECT_EQ(plat::cursor::CurrentFrame(), 0u);
    plat::clock::AdvanceVirtual(99);
    set.UpdateIdleHide();
    EXPECT_EQ(plat::cursor::CurrentFrame(), 0u);
    plat::clock::AdvanceVirtual(1);
    set.UpdateIdleHide();
    EXPECT_EQ(plat::cursor::CurrentFrame(), 1u);
    // From frame 1, 250 ms adds two whole 100 ms frames: 1 + 2 = 3, and 3 % 3 = 0.
    plat::clock::AdvanceVirtual(250);
    set.UpdateIdleHide();
    EXPECT_EQ(plat::cursor::CurrentFrame(), 0u);  // wrapped past the third frame
    set.Apply(0);
    EXPECT_EQ(plat::cursor::CurrentFrame(), 0u);  // applying the same cursor keeps its frame
    plat::clock::UseVirtualClock(false);
}
