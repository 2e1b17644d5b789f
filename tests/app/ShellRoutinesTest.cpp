/*
 * Covers small shell routines that have little to do with one another: a rectangle test, a gate
 * lookup, mini-game and board state, motion loading and a lock. Tests that need an object build
 * their own, so none relies on another having run.
 */
#include <gtest/gtest.h>

#include "app/CCriticalSection.h"
#include "app/ShellRoutines.h"
#include "features/minigame/CMiniGame.h"
#include "features/yut/CYutNori.h"
#include "media/jMotion.h"
#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "world/jProject.h"

#include <memory>
#include <thread>

// Right and bottom edges count as inside, unlike in Win32's PtInRect: (30, 40) is in, while x = 31
// or y = 41 is out.
TEST(ShellRoutines, PtInRectInclusiveCountsEveryEdge) {
    const RECT r{10, 20, 30, 40};
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{10, 20, true}, {30, 40, true}, {30, 20, true}, {10, 40, true}, {20, 30, true},
                          {31, 30, false}, {20, 41, false}, {9, 30, false}, {20, 19, false}};
    for (const Case& c : cases) EXPECT_EQ(PtInRectInclusive(c.x, c.y, r), c.inside) << c.x << "," << c.y;
    // A reversed rectangle holds nothing, not even its corners.
    const RECT reversedX{30, 20, 10, 40}, reversedY{10, 40, 30, 20};
    // At x = 30 the point meets reversedX's left edge of 30 but lies past its right edge of 10; no
    // x can satisfy both.
    for (int x : {10, 20, 30})
        for (int y : {20, 30, 40}) {
            EXPECT_FALSE(PtInRectInclusive(x, y, reversedX)) << x << "," << y;
            EXPECT_FALSE(PtInRectInclusive(x, y, reversedY)) << x << "," << y;
        }
}

TEST(ShellRoutines, GateAreaByIndex) {
    auto p = std::make_unique<jProject>();  // a project holds every pool: not on the stack
    EXPECT_EQ(p->GetGateArea(0), nullptr);  // no list
    // A count without a list must still answer null, so the lookup cannot rely on the count alone.
    p->m_nGateAreaCount = 1;
    EXPECT_EQ(p->GetGateArea(0), nullptr);
    GateArea* one = p->m_pGateAreas = new GateArea[1];  // the project's own list
    one[0].rc = {1, 2, 3, 4};
    EXPECT_EQ(p->GetGateArea(0), &one[0]);
    EXPECT_EQ(p->GetGateArea(-1), nullptr);
    EXPECT_EQ(p->GetGateArea(1), nullptr);  // the count
}

TEST(ShellRoutines, MiniGamePlaying) {
    CMiniGame g;
    g.Reset();
    EXPECT_FALSE(g.IsPlaying());
    // Playing takes both mode 1 and a phase of 0 or more: mode 2 fails at each of these phases,
    // and mode 1 fails at phase -1.
    for (int phase : {0, 1, 2, 3}) {
        g.m_nMode = 1;
        g.m_nPhase = phase;
        EXPECT_TRUE(g.IsPlaying()) << phase;
        g.m_nMode = 2;
        EXPECT_FALSE(g.IsPlaying()) << phase;
    }
    g.m_nMode = 1;
    g.m_nPhase = -1;
    EXPECT_FALSE(g.IsPlaying());
}

TEST(ShellRoutines, YutBoardReset) {
    CYutNori board;
    // Each field gets a value other than its reset one, so a field that Reset skipped would show.
    // The item cells use i + 1 because a plain i would leave cell 0 at 0 already.
    board.m_nBoardState = 3;
    board.m_nGauge = 99;
    board.m_bGaugeRising = board.m_bGaugeRunning = 1;
    board.m_nGaugeTarget = 7;
    board.m_nAnimCountdown = 12;
    for (auto& s : board.m_aSticks) s = {0, 55, 66};
    board.m_nThrowResult = 4;
    board.m_nPieceCell = board.m_nPieceShownCell = 9;
    for (int i = 0; i < 5; ++i) board.m_anItemCell[i] = board.m_anItemShownCell[i] = i + 1;
    board.Reset();
    EXPECT_EQ(board.m_nBoardState, 0);
    EXPECT_EQ(board.m_nGauge, 0);
    EXPECT_EQ(board.m_bGaugeRising, 0);
    EXPECT_EQ(board.m_bGaugeRunning, 0);
    EXPECT_EQ(board.m_nGaugeTarget, 0);
    // The countdown and the throw result rest at -1 and the stick faces at 1, so zeroing the whole
    // board would not be a valid reset.
    EXPECT_EQ(board.m_nAnimCountdown, -1);
    for (const auto& s : board.m_aSticks) {
        EXPECT_EQ(s.byFace, 1);
        EXPECT_EQ(s.nX, 0);
        EXPECT_EQ(s.nY, 0);
    }
    EXPECT_EQ(board.m_nThrowResult, -1);
    EXPECT_EQ(board.m_nPieceCell, 0);
    EXPECT_EQ(board.m_nPieceShownCell, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(board.m_anItemCell[i], 0);
        EXPECT_EQ(board.m_anItemShownCell[i], 0);
    }
}

TEST(ShellRoutines, RegionNameCountStaysMinusOne) { EXPECT_EQ(GetRegionNameCount(), -1); }

TEST(ShellRoutines, CreateMotion) {
    fixture::FixtureDir dir("createmotion");
    EXPECT_EQ(CreateMotion((dir.Path() / "missing.mot").u16string().c_str()), nullptr);
    EXPECT_EQ(CreateMotion(nullptr), nullptr);
    fixture::MotionRecord rec;
    rec.name = "three";
    // One action with two frames: the count checked below is of actions, so it is 1.
    rec.actions.push_back({1, "idle", {fixture::Frame(2, 0), fixture::Frame(2, 1)}});
    const auto path = dir.Write("3btn.mot", fixture::WriteMotion(rec));
    jMotion* m = CreateMotion(path.u16string().c_str());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_nActionCount, 1);
    // The caller owns the motion it gets from CreateMotion and has to delete it.
    delete m;
}

TEST(ShellRoutines, CriticalSectionIsRecursiveAndExclusive) {
    CCriticalSection cs;
    // The probe runs on a second thread because TryLock on the owning thread would succeed, the
    // lock being recursive. It releases what it gets, leaving the lock as it found it, and the
    // join makes reading the plain bool afterwards well defined.
    auto otherThreadGetsIt = [&] {
        bool got = false;
        std::thread t([&] {
            got = cs.TryLock();
            if (got) cs.Unlock();
        });
        t.join();
        return got;
    };
    cs.Lock();
    cs.Lock();  // the owner may enter again
    EXPECT_FALSE(otherThreadGetsIt());
    cs.Unlock();
    EXPECT_FALSE(otherThreadGetsIt());  // still held once
    cs.Unlock();
    EXPECT_TRUE(otherThreadGetsIt());
}
