// Reclaiming pack and project sprite images that nobody shows.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "media/ReclaimLock.h"
#include "media/jSpritePack.h"
#include "media/ReclaimCandidates.h"
#include "objects/jObject_Seance.h"
#include "world/ProjectSpriteReclaim.h"
#include "world/WorldFixture.h"

namespace {
// Gives a sprite a frame array without reading a file.
void Load(jSprite& s, int frames = 1) {
    // The tests tell a loaded sprite by IsLoaded() or by a non-empty m_Frames, so the array and
    // its count are set together.
    s.m_Frames.resize(static_cast<size_t>(frames));
    s.m_nFrameCount = frames;
}

// Gives each test a pack list of its own behind the global pointer and starts it with no candidate
// provider, which the passes treat as having no local player.
class ReclaimTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_pSpritePackList = new jSpritePackList;
        SetReclaimCandidateProvider(nullptr);
    }
    void TearDown() override {
        // The providers set by the tests capture locals by reference, and those are gone once the
        // test body has returned, so none may stay installed.
        SetReclaimCandidateProvider(nullptr);
        delete g_pSpritePackList;
        g_pSpritePackList = nullptr;
        g_pProject = nullptr;
    }
    // Puts a pack into the slot whose entry i has the single id i and whose first `loaded` entries
    // have one frame: Fill(48, 4, 3) loads entries 0 to 2 and leaves 3 empty. The result is the
    // list's own pack for that slot, not the local one, which ends here.
    jSpritePack* Fill(int slot, int entries, int loaded) {
        jSpritePack p;
        for (int i = 0; i < entries; ++i) {
            auto* e = new jSpritePackEntry;
            e->m_vIds = {i};
            if (i < loaded) Load(e->m_Sprite);
            p.m_vSprites.push_back(e);
            p.m_vOffsets.push_back(0);
        }
        g_pSpritePackList->SetPack(p, slot);
        return g_pSpritePackList->GetPack(slot);
    }
};
}  // namespace

TEST_F(ReclaimTest, AvatarPassKeepsShownEntriesAndClearsTheRest) {
    jSpritePack* p = Fill(48, 4, 3);
    jSprite* shown = &p->m_vSprites[1]->m_Sprite;
    int calls = 0;
    SetReclaimCandidateProvider([&](ReclaimPass pass, int part) {
        ++calls;
        EXPECT_EQ(pass, ReclaimPass::Avatar);
        EXPECT_EQ(part, 48);
        return ReclaimCandidates{true, {shown, shown, nullptr}};  // two players wear one item
    });
    g_pSpritePackList->ReclaimAvatarPack(48);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(p->m_vSprites[0]->IsLoaded());
    EXPECT_TRUE(p->m_vSprites[1]->IsLoaded());
    EXPECT_FALSE(p->m_vSprites[2]->IsLoaded());
    EXPECT_EQ(p->m_vSprites.size(), 4u);  // entries, ids and offsets stay
    EXPECT_EQ(p->m_vSprites[2]->m_vIds, (std::vector<int32_t>{2}));
}

TEST_F(ReclaimTest, PassesStopWithoutALocalPlayerOrAPack) {
    jSpritePack* p = Fill(49, 2, 2);
    g_pSpritePackList->ReclaimAvatarPacks();  // no provider: no local player
    g_pSpritePackList->ReclaimVeskDressPacks();
    // 0x8031 is 0x8000 + 49, the slot filled above with the high bit added.
    g_pSpritePackList->ReclaimAvatarPack(0x8031);  // bit 15 set
    EXPECT_TRUE(p->m_vSprites[0]->IsLoaded());
    EXPECT_TRUE(p->m_vSprites[1]->IsLoaded());
    std::vector<int> parts;
    SetReclaimCandidateProvider([&](ReclaimPass, int part) {
        parts.push_back(part);
        return ReclaimCandidates{};
    });
    // An empty answer for one part does not end the pass: the provider is still asked for the
    // parts after it.
    g_pSpritePackList->ReclaimAvatarPacks();
    EXPECT_EQ(parts.front(), 48);
    EXPECT_EQ(parts[1], 49);
    EXPECT_EQ(parts[2], 49);  // dress1 goes with the dress layer
    // Part 49 is asked for twice, so the 17 calls cover at most 16 different parts.
    EXPECT_EQ(parts.size(), 17u);
}

TEST_F(ReclaimTest, ProjectListsClearUnshownEntriesAndKeepCountsTrue) {
    worldfix::CurrentProject project;
    // The project owns its lists.
    jSprite* sprites = project->ObjectSprUnitedList[0] = new jSprite[200];
    project->ObjectMotUnitedList[0] = new jMotion[200];
    project->ObjectSprUnitedCnt[0] = project->ObjectMotUnitedCnt[0] = 200;
    for (int j = 0; j < 200; ++j) Load(sprites[j]);
    const struct {
        int slot;
        bool shown;
        int sprite;
    } pets[] = {{3, true, 10}, {4, true, 20}, {5, false, 30}};  // slot 5 is not shown
    // All three pets are active, so m_bShow alone sets slot 5 apart: its row 30 is cleared like
    // the unused ones, and 2 of the 200 stay.
    for (const auto& p : pets) {
        jObject_PET* pet = project->GetPet(p.slot);
        pet->m_bActive = true;
        pet->m_bShow = p.shown;
        pet->SetSprite(&sprites[p.sprite]);
    }
    ReclaimProjectSprites(0);
    int loaded = 0;
    for (int j = 0; j < 200; ++j) loaded += sprites[j].m_Frames.empty() ? 0 : 1;
    EXPECT_EQ(loaded, 2);
    EXPECT_FALSE(sprites[10].m_Frames.empty());
    EXPECT_FALSE(sprites[20].m_Frames.empty());
    // The counts are the entries still loaded, though these stay at their rows 10 and 20.
    EXPECT_EQ(project->ObjectSprUnitedCnt[0], 2);
    // No motion was given any data, yet this count drops to the same 2 as the sprite count.
    EXPECT_EQ(project->ObjectMotUnitedCnt[0], 2);
    ReclaimProjectSprites(7);  // no such list: nothing
}

TEST_F(ReclaimTest, AFullSeanceListThatIsReclaimedCountsOnlyWhatStaysLoaded) {
    worldfix::CurrentProject project;
    jSprite* sprites = project->ObjectSprUnitedList[2] = new jSprite[30];
    project->ObjectMotUnitedList[2] = new jMotion[30];
    project->ObjectSprUnitedCnt[2] = project->ObjectMotUnitedCnt[2] = 30;
    for (int j = 0; j < 30; ++j) Load(sprites[j]);
    // Two Seances show the same entry: it is kept once.
    for (int slot : {1, 2}) {
        jObject_Seance* s = project->m_Seances.Get(slot);
        s->m_bActive = s->m_bShow = true;
        s->SetSprite(&sprites[7]);
    }
    ReclaimProjectSprites(2);
    EXPECT_FALSE(sprites[7].m_Frames.empty());
    EXPECT_TRUE(sprites[8].m_Frames.empty());
    EXPECT_EQ(project->ObjectSprUnitedCnt[2], 1) << "below the 30 of a full list: the next load is taken";
    EXPECT_EQ(project->ObjectMotUnitedCnt[2], 1);
    // A pass that clears nothing leaves the counts.
    project->ObjectSprUnitedCnt[2] = project->ObjectMotUnitedCnt[2] = 5;
    // Only row 7 still has frames and it is still shown, so nothing is cleared. The 5 differs from
    // the 1 entry really loaded, so a recount would show.
    ReclaimProjectSprites(2);
    EXPECT_EQ(project->ObjectSprUnitedCnt[2], 5);
}

TEST_F(ReclaimTest, WorkerPassesWaitForTheMainThread) {
    jSpritePack* p = Fill(48, 2, 2);
    // A valid answer with no sprites lets every image go; without a provider the pass would stop
    // early and the last check would fail.
    SetReclaimCandidateProvider([](ReclaimPass, int) { return ReclaimCandidates{true, {}}; });
    // Taken before the worker starts, so the worker cannot get in first.
    std::unique_lock<std::recursive_mutex> main(PackImageLock());
    std::thread worker([] { g_pSpritePackList->ReclaimAll(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // A fatal assertion would return here with the thread still joinable, and destroying it then
    // ends the process.
    EXPECT_TRUE(p->m_vSprites[0]->IsLoaded());  // held off while the main thread draws
    // Must come before join(): the worker waits for this lock, so joining while holding it would
    // never return.
    main.unlock();
    worker.join();
    EXPECT_FALSE(p->m_vSprites[0]->IsLoaded());
}
