// The stage's worker threads: each body runs once and returns, its owner joins it; the image
// release keeps away from a frame being drawn; the file dialog refuses nothing on its own and
// leaves its flag down when it ends.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "media/ReclaimCandidates.h"
#include "media/ReclaimLock.h"
#include "media/jSpritePack.h"
#include "stage/MyStageWorkers.h"

namespace {

class StageWorkers : public ::testing::Test {
protected:
    void SetUp() override {
        saved = g_pSpritePackList;
        g_pSpritePackList = new jSpritePackList;
        SetReclaimCandidateProvider(nullptr);
        g_bFileDialogOpen = 0;
    }
    void TearDown() override {
        SetReclaimCandidateProvider(nullptr);
        delete g_pSpritePackList;
        g_pSpritePackList = saved;
        g_bFileDialogOpen = 0;
    }
    // Pack 48 with `entries` loaded entries that nothing shows.
    jSpritePack* FillAvatarPack(int entries) {
        jSpritePack p;
        for (int i = 0; i < entries; ++i) {
            auto* e = new jSpritePackEntry;
            e->m_vIds = {i};
            e->m_Sprite.m_Frames.resize(1);
            e->m_Sprite.m_nFrameCount = 1;
            p.m_vSprites.push_back(e);
            p.m_vOffsets.push_back(0);
        }
        g_pSpritePackList->SetPack(p, 48);
        return g_pSpritePackList->GetPack(48);
    }

    jSpritePackList* saved = nullptr;
};

TEST_F(StageWorkers, ResourceResetReleasesWhatNothingShowsAndEnds) {
    jSpritePack* pack = FillAvatarPack(3);
    SetReclaimCandidateProvider([&](ReclaimPass, int) { return ReclaimCandidates{true, {&pack->m_vSprites[1]->m_Sprite}}; });
    ResourceReset reset;
    EXPECT_EQ(reset.m_bDone, 0);
    reset.Restart();
    reset.Join();
    EXPECT_EQ(reset.m_bDone, 1);
    EXPECT_FALSE(reset.IsRunning());
    EXPECT_FALSE(pack->m_vSprites[0]->IsLoaded());
    EXPECT_TRUE(pack->m_vSprites[1]->IsLoaded());
    EXPECT_FALSE(pack->m_vSprites[2]->IsLoaded());
    // Run again: a second body after the first was joined.
    reset.Restart();
    reset.Join();
    EXPECT_EQ(reset.m_bDone, 1);
    // Without a pack list the body only ends.
    delete g_pSpritePackList;
    g_pSpritePackList = nullptr;
    reset.Restart();
    reset.Join();
    EXPECT_EQ(reset.m_bDone, 1);
    g_pSpritePackList = new jSpritePackList;
}

// The main thread holds the drawing lock through a frame; the worker's release waits for it.
TEST_F(StageWorkers, ResourceResetNeverReleasesDuringAFrame) {
    FillAvatarPack(2);
    std::atomic<bool> drawing{false};
    std::atomic<int> calls{0}, duringFrame{0};
    SetReclaimCandidateProvider([&](ReclaimPass, int) {
        ++calls;
        if (drawing.load()) ++duringFrame;
        return ReclaimCandidates{true, {}};
    });
    ResourceReset reset;
    {
        std::lock_guard<std::recursive_mutex> frame(PackImageLock());
        drawing = true;
        reset.Restart();
        // The body has begun (its done flag comes first) and now waits at the lock.
        while (!reset.m_bDone.load()) std::this_thread::yield();
        for (int i = 0; i < 2000; ++i) std::this_thread::yield();
        drawing = false;
    }
    reset.Join();
    EXPECT_GT(calls.load(), 0);
    EXPECT_EQ(duringFrame.load(), 0);
}

TEST_F(StageWorkers, TheFileDialogEndsWithItsFlagDownAndDone) {
    Dialog_FileOpen dialog;
    dialog.Restart();
    dialog.Join();
    EXPECT_EQ(dialog.m_bDone, 1);
    EXPECT_EQ(g_bFileDialogOpen, 0);
    EXPECT_FALSE(dialog.IsRunning());
    dialog.Restart();
    dialog.Join();
    EXPECT_EQ(dialog.m_bDone, 1);
    EXPECT_EQ(g_bFileDialogOpen, 0);
}

// An owner that goes while its body may still run joins it first.
TEST_F(StageWorkers, OwnersJoinTheirBodiesAtDestruction) {
    FillAvatarPack(4);
    std::atomic<int> calls{0};
    SetReclaimCandidateProvider([&](ReclaimPass, int) {
        ++calls;
        return ReclaimCandidates{true, {}};
    });
    int perBody = 0;
    {
        ResourceReset one;
        one.Restart();
        one.Join();
        perBody = calls.load();
    }
    ASSERT_GT(perBody, 0);
    for (int i = 0; i < 5; ++i) {
        auto reset = std::make_unique<ResourceReset>();
        auto dialog = std::make_unique<Dialog_FileOpen>();
        reset->Restart();
        dialog->Restart();
        reset.reset();
        dialog.reset();
    }
    // Each of the five bodies ran all its passes before its owner went.
    EXPECT_EQ(calls.load(), 6 * perBody);
}

}  // namespace
