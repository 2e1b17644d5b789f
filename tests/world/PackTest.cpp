// Sprite and motion packs from our writers, the pack list, the lookups by id, and the glow keys.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <set>

#include "core/AccountGrade.h"
#include "media/DisplayTestDevice.h"
#include "core/MainWindow.h"
#include "app/WinMain.h"
#include "platform/ByteReader.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "media/PackLookup.h"
#include "media/input/cInputLayer.h"
#include "media/ReclaimLock.h"
#include "media/jSpritePack.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "platform/Window.h"
#include "support/BodyBoxPiece.h"
#include "support/LockHolder.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {
using fixture::Frame;
using fixture::PackEntryRecord;

// Builds sprite and motion packs as bytes, reads them into jSpritePack directly or through files
// in a scratch folder, stores them in numbered slots of the global list and looks ids up there. A
// lazy read takes just ids and offsets; the sprite data follows at the first lookup, which can
// therefore still fail and post a message to the main window. Sprite(n) has n frames, so the tests
// use the frame count as a mark that tells which entry a lookup found. The glow key test at the
// end stands apart and works on a motion instance and a keyboard state.
std::vector<uint8_t> Sprite(int frames) { return fixture::SimpleSprite(frames); }
// The sprite number stored in the single frame is the mark here, read back as sSprite0.
std::vector<uint8_t> Motion(int16_t sprite) { return fixture::SimpleMotion({Frame(1, sprite)}); }

// What the main window's procedure received.
std::vector<plat::win::Msg> g_received;
// Keeps a copy of each message and then passes it on to the default handling, so the window
// behaves as it would without the recording.
intptr_t RecordingProc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp) {
    g_received.push_back({w, msg, wp, lp});
    return plat::win::DefProc(w, msg, wp, lp);
}

// A pack list installed as the global one, with pack files in a scratch working folder, and
// a headless main window.
class PackTest : public ::testing::Test {
protected:
    // The class must be registered before the window is created, and the window must exist before
    // any lookup, because a failed read posts to g_hMainWnd. The icon map and the one-shot flag
    // are globals and are reset so that no earlier test shows through.
    void SetUp() override {
        g_pSpritePackList = new jSpritePackList;
        g_mapItemIcon.clear();
        g_bSpendIconOnce = false;
        plat::win::ResetForTest();
        plat::win::UseHeadless();
        ASSERT_TRUE(plat::win::RegisterClass("PackTest", RecordingProc, 0));
        g_hMainWnd = plat::win::CreateWindow("PackTest", "t", 0, 0, 0, 320, 200, 0, 949);
        ASSERT_NE(g_hMainWnd, 0u);
    }
    void TearDown() override {
        delete g_pSpritePackList;
        g_pSpritePackList = nullptr;
        // The icon map holds plain pointers to sprites inside the list, so its entries mean
        // nothing once the list is deleted.
        g_mapItemIcon.clear();
        g_hMainWnd = 0;
        plat::win::ResetForTest();
        g_received.clear();
    }
    // Runs the queued messages through the window procedure; the resource-fault ones it got.
    std::vector<plat::win::Msg> FaultMessages() {
        // Forgets what the procedure received earlier, so that just the messages still queued at
        // this point are counted.
        g_received.clear();
        while (plat::win::QueueLength() > 0) plat::win::PumpOneMessage();
        std::vector<plat::win::Msg> out;
        for (const auto& m : g_received)
            if (m.msg == kMsgResourceFault) out.push_back(m);
        return out;
    }
    // Writes csp/cmo at the given paths and registers them into slot.
    void Register(int slot, const std::string& csp, const std::vector<PackEntryRecord>& sprites,
                  const std::string& cmo, const std::vector<PackEntryRecord>& motions) {
        // Writes both files, loads them and puts the pack into the slot. The file cache is
        // invalidated after writing because it may not know the new names yet.
        cwd.Dir().Write(csp, fixture::WriteSpritePack(sprites));
        cwd.Dir().Write(cmo, fixture::WriteMotionPack(motions));
        plat::fs::InvalidateCache();
        jSpritePack pack;
        // Widening character by character is enough, since the paths used here are plain ASCII.
        const std::u16string c16(csp.begin(), csp.end()), m16(cmo.begin(), cmo.end());
        ASSERT_TRUE(pack.Load(c16.c_str(), false));
        ASSERT_TRUE(pack.LoadMotions(m16.c_str()));
        // The slot takes over the entries: the local pack goes out of scope without DeleteEntries,
        // and the tests go on using the sprites through the list.
        g_pSpritePackList->SetPack(pack, slot);
    }
    // Being a member, the scratch folder is entered before SetUp and left after TearDown, so the
    // relative paths hold for the whole test.
    fixture::ScopedCwd cwd{"pack"};
};
}  // namespace

TEST(PackRead, LazyReadKeepsIdsAndOffsetsOnly) {
    const auto bytes = fixture::WriteSpritePack({{1, 2, {10, 11}, Sprite(2)}, {-3, 4, {12}, Sprite(1)}});
    vd::ByteReader r(bytes);
    jSpritePack p;
    ASSERT_TRUE(p.ReadSprites(r, u"x.csp", false));
    ASSERT_EQ(p.m_vSprites.size(), 2u);
    ASSERT_EQ(p.m_vOffsets.size(), 2u);
    // Four bytes of entry count and two table rows of 8 bytes each come first, so the data of
    // entry 0 starts at byte 20.
    EXPECT_EQ(p.m_vOffsets[0], 4 + 16);
    EXPECT_EQ(p.m_vSprites[0]->m_sKey1, 1);
    // The keys are signed: -3 has to come back as -3.
    EXPECT_EQ(p.m_vSprites[1]->m_sKey1, -3);
    EXPECT_EQ(p.m_vSprites[0]->m_vIds, (std::vector<int32_t>{10, 11}));
    EXPECT_FALSE(p.m_vSprites[0]->IsLoaded());
    // Packs that are not handed to a list have their entries deleted by the test itself.
    p.DeleteEntries();
}

class PackEager : public DisplayTest {};

TEST_F(PackEager, EagerReadLoadsEverySprite) {
    const auto bytes = fixture::WriteSpritePack({{0, 0, {1}, Sprite(2)}, {0, 0, {2}, Sprite(3)}});
    vd::ByteReader r(bytes);
    jSpritePack p;
    // Here the frame counts are available straight after the read, with no lookup in between.
    EXPECT_TRUE(p.ReadSprites(r, u"x.csp", true));
    ASSERT_EQ(p.m_vSprites.size(), 2u);
    EXPECT_EQ(p.m_vSprites[0]->m_Sprite.GetFrameCount(), 2);
    EXPECT_EQ(p.m_vSprites[1]->m_Sprite.GetFrameCount(), 3);
    p.DeleteEntries();
}

TEST(PackRead, EmptyAndBadPacks) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool eager, ok;
    };
    auto badCount = fixture::WriteSpritePack({{0, 0, {1}, Sprite(1)}});
    // Read as a little-endian number these four bytes give 0x0FFFFFFF, about 268 million entries
    // in a pack that holds one.
    badCount[0] = 0xFF;
    badCount[1] = 0xFF;
    badCount[2] = 0xFF;
    badCount[3] = 0x0F;
    auto badIds = fixture::WriteSpritePack({{0, 0, {1}, Sprite(1)}});
    // With a single entry its data starts at 4 + 8 = 12, and the id count lies 4 bytes further in.
    // The 1 stored there becomes 0x7F0000FF, still positive as a signed number, so a check for
    // negative counts would not catch it.
    badIds[4 + 8 + 4] = 0xFF;  // id count of entry 0
    badIds[4 + 8 + 7] = 0x7F;
    auto badOffset = fixture::WriteSpritePack({{0, 0, {1}, Sprite(1)}, {0, 0, {2}, Sprite(1)}});
    // The row of entry 1 starts at byte 12 and its offset at byte 16; setting the third byte adds
    // 0x7F0000, more than 8 million.
    badOffset[4 + 8 + 6] = 0x7F;  // offset of entry 1 far past the end
    const Case cases[] = {
        {"no entries", fixture::WriteSpritePack({}), false, true},
        {"impossible entry count", badCount, false, false},
        {"impossible id count", badIds, false, false},
        {"offset past the end", badOffset, false, false},
        {"eager sprite without frames", fixture::WriteSpritePack({{0, 0, {1}, Sprite(0)}}), true, false},
    };
    for (const Case& c : cases) {
        vd::ByteReader r(c.bytes);
        jSpritePack p;
        EXPECT_EQ(p.ReadSprites(r, u"x.csp", c.eager), c.ok) << c.what;
        // Called after failed reads as well, because a read may have added entries before it gave
        // up.
        p.DeleteEntries();
    }
}

// The flag given to ReadMotions must match the way the pack was written: the extended form carries
// one more value per motion, here 99.
TEST(PackRead, MotionPackPlainAndExtended) {
    fixture::MotionRecord rec;
    rec.name = "ext";
    rec.actions.push_back({0, "a", {Frame(1, 3)}, -1});
    rec.extra = 99;
    const auto plain = fixture::WriteMotionPack({{5, 6, {100, 101}, Motion(2)}, {0, 0, {102}, Motion(4)}});
    vd::ByteReader r(plain);
    jSpritePack p;
    ASSERT_TRUE(p.ReadMotions(r, false));
    ASSERT_EQ(p.m_vMotions.size(), 2u);
    EXPECT_EQ(p.m_vMotions[0]->m_sKey2, 6);
    EXPECT_EQ(p.m_vMotions[1]->m_Motion.GetAction(0)->GetFrame(0)->sSprite0, 4);
    // The same pack object is read into again, and the size check of 2 below holds only if the
    // first two entries are gone.
    p.DeleteEntries();
    const auto ext = fixture::WriteMotionPack({{0, 0, {1}, fixture::WriteMotion(rec, true)},
                                               {0, 0, {2}, fixture::WriteMotion(rec, true)}});
    vd::ByteReader re(ext);
    ASSERT_TRUE(p.ReadMotions(re, true));
    ASSERT_EQ(p.m_vMotions.size(), 2u);
    EXPECT_EQ(p.m_vMotions[1]->m_Motion.m_nExtra, 99);
    EXPECT_EQ(p.m_vMotions[1]->m_vIds, (std::vector<int32_t>{2}));
    p.DeleteEntries();
    auto bad = plain;
    // Changes the top byte of the entry count, so that 2 becomes 0x7F000002.
    bad[3] = 0x7F;
    vd::ByteReader rb(bad);
    EXPECT_FALSE(p.ReadMotions(rb, false));
    p.DeleteEntries();
}

// Valid slots run from 0 to 82, and an unused one gives an empty pack, not null. As the number is
// cut to 16 bits, 0x1FFFF becomes 0xFFFF and is refused, while 0x10005 becomes 5 and is accepted.
TEST(PackList, SlotsAndTheirBounds) {
    jSpritePackList list;
    for (int s : {0, 62, 64, 82}) {
        ASSERT_NE(list.GetPack(s), nullptr) << s;
        EXPECT_TRUE(list.GetPack(s)->m_vSprites.empty()) << s;
    }
    for (int s : {83, 1000, -1, 0x8000, 0x1FFFF}) EXPECT_EQ(list.GetPack(s), nullptr) << s;
    EXPECT_EQ(list.GetPack(0x10005), list.GetPack(5));  // the low 16 bits name the slot
    list.ReleaseImages(-1);                             // nothing to do, nothing breaks
}

TEST_F(PackTest, EffectLookupsFollowTheSlotChains) {
    Register(37, "data/obj/effect/attack.csp", {{0, 0, {1001}, Sprite(1)}}, "data/OBJ/effect/attack.cmo",
             {{0, 0, {1001}, Motion(0)}});
    Register(39, "data/OBJ/effect/attackT.csp", {{0, 0, {1500}, Sprite(2)}}, "data/OBJ/effect/attackT.cmo",
             {{0, 0, {1500}, Motion(1)}});
    Register(42, "data/OBJ/effect/Seance_Attack.csp", {{0, 0, {8000}, Sprite(1)}},
             "data/OBJ/effect/Seance_Attack.cmo", {{0, 0, {8000}, Motion(0)}});
    // Compares addresses: the lookup returns the sprite inside the list's own entry, not a copy.
    EXPECT_EQ(GetEffectSprite(1001), &g_pSpritePackList->GetPack(37)->m_vSprites[0]->m_Sprite);
    EXPECT_EQ(GetEffectSprite(1001)->GetFrameCount(), 1);  // read on demand
    // 1500 is found in slot 39 although slot 37 is filled too; the 2 frames confirm the source.
    jSprite* s1500 = GetEffectSprite(1500);
    ASSERT_NE(s1500, nullptr);
    EXPECT_EQ(s1500->GetFrameCount(), 2);
    EXPECT_EQ(GetEffectMotion(1500), &g_pSpritePackList->GetPack(39)->m_vMotions[0]->m_Motion);
    EXPECT_NE(GetEffectSprite(8000), nullptr);
    EXPECT_EQ(GetEffectMotion(8000), nullptr);  // motion range of slot 42 starts at 8001
    // An id that no pack lists gives a quiet null. The empty message list afterwards separates
    // this from a listed sprite that cannot be read.
    for (int id : {0, 100, 5201, 7500, 9000}) {
        EXPECT_EQ(GetEffectSprite(id), nullptr) << id;
        EXPECT_EQ(GetEffectMotion(id), nullptr) << id;
    }
    EXPECT_TRUE(FaultMessages().empty());
}

TEST_F(PackTest, UnreadableEffectSpritePostsTheFaultMessage) {
    // Registering reads ids and offsets alone, so entry 150 is known while its sprite data is
    // still in the file.
    Register(47, "data/OBJ/effect/other.csp", {{0, 0, {150}, Sprite(1)}}, "data/OBJ/effect/other.cmo", {});
    // The pack file goes away before the first lookup reads the sprite.
    std::filesystem::remove(cwd.Path() / "data/OBJ/effect/other.csp");
    // Without this, the cache could go on answering for the file just removed.
    plat::fs::InvalidateCache();
    EXPECT_EQ(GetEffectSprite(150), nullptr);
    const auto posted = FaultMessages();
    // Exactly one message, so a single failed lookup does not report twice.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wnd, g_hMainWnd);
    EXPECT_EQ(posted[0].msg, 1030u);
    EXPECT_EQ(posted[0].wp, 21u);
    EXPECT_EQ(posted[0].lp, 0);
}

TEST_F(PackTest, LookupsWaitForARunningReclaimPass) {
    Register(47, "data/OBJ/effect/other.csp", {{0, 0, {150}, Sprite(1)}}, "data/OBJ/effect/other.cmo", {});
    // Holds the image lock for 50 ms. A lookup that ignored the lock would normally be back well
    // before that and find it still held.
    fixture::LockHolder pass(PackImageLock(), std::chrono::milliseconds(50));
    EXPECT_NE(GetEffectSprite(150), nullptr);
    EXPECT_TRUE(pass.Released());  // the lookup went ahead only after the pass
}

// 6422 is listed in entry 1 alone; entries 2 and 3 carry 6502 and 6503. The lookup finds entry 1
// and adds a random 0 to 2, so it relies on the two entries that follow. Entry 0 is there to show
// that the count starts at the entry found and not at the start of the pack.
TEST_F(PackTest, Effect6422PicksAmongThreeEntries) {
    std::vector<PackEntryRecord> sprites, motions;
    for (int i = 0; i < 4; ++i) {
        sprites.push_back({0, 0, {i == 1 ? 6422 : 6500 + i}, Sprite(i + 1)});
        motions.push_back({0, 0, {i == 1 ? 6422 : 6500 + i}, Motion(static_cast<int16_t>(i))});
    }
    Register(43, "data/OBJ/effect/mattack.csp", sprites, "data/OBJ/effect/mattack.cmo", motions);
    std::set<int> seen;
    // With three equally likely picks, the chance that 40 draws miss one of them is below one in a
    // million.
    for (int k = 0; k < 40; ++k) {
        jSprite* s = GetEffectSprite(6422);
        ASSERT_NE(s, nullptr);
        seen.insert(s->GetFrameCount() - 1);  // the entry index
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // Seeding twice with the same value first predicts the draw and then replays it. This holds as
    // long as the lookup takes its pick from the first Rand call after the seed.
    plat::Srand(7);
    const int draw = plat::Rand() % 3;
    plat::Srand(7);
    jMotion* m = GetEffectMotion(6422);
    EXPECT_EQ(m, &g_pSpritePackList->GetPack(43)->m_vMotions[1 + draw]->m_Motion);
}

TEST_F(PackTest, AvatarRangesAndChains) {
    Register(48, "data/Avatar/Avatar_weapon.csp", {{0, 0, {7910000, 7930001}, Sprite(1)}},
             "data/Avatar/Avatar_weapon.cmo", {{0, 0, {7910000}, Motion(0)}});
    // Slot 49 stays empty, so the dress lookup has to move on to slot 50.
    Register(50, "data/Avatar/Avatar_dress1.csp", {{0, 0, {8110005}, Sprite(2)}}, "data/Avatar/Avatar_dress1.cmo",
             {{0, 0, {8110005}, Motion(0)}});
    EXPECT_NE(GetAvatarSprite(7910000), nullptr);
    EXPECT_NE(GetAvatarSprite(7930001), nullptr);
    // Lies directly below the listed 7930001: a lookup must match an id of the entry exactly, not
    // take the nearest one.
    EXPECT_EQ(GetAvatarSprite(7930000), nullptr);
    EXPECT_EQ(GetAvatarSprite(7939999), nullptr);
    EXPECT_NE(GetAvatarMotion(7910000), nullptr);
    ASSERT_NE(GetAvatarSprite(8110005), nullptr);  // not in 49: found in 50
    EXPECT_EQ(GetAvatarSprite(8110005)->GetFrameCount(), 2);
    EXPECT_EQ(GetAvatarSprite(8110006), nullptr);  // in range, listed nowhere
    EXPECT_EQ(GetAvatarMotion(1), nullptr);
}

TEST_F(PackTest, BalloonsVlmAndPetDecorations) {
    Register(77, "data/Obj/Other/Notice_2.csp", {{0, 0, {55}, Sprite(1)}}, "data/Obj/Other/Notice_2.cmo",
             {{0, 0, {55}, Motion(0)}});
    // Sizes 0 and 4 give null even though id 55 is registered; size 2 leads to slot 77. Size 1
    // also gives null, as the slot it looks in does not hold the id.
    for (int size : {0, 4}) EXPECT_EQ(GetBalloonSprite(55, size), nullptr) << size;
    EXPECT_NE(GetBalloonSprite(55, 2), nullptr);
    EXPECT_NE(GetBalloonMotion(55, 2), nullptr);
    EXPECT_EQ(GetBalloonSprite(55, 1), nullptr);

    Register(66, "data/Avatar/VLM/VLM_weapon.csp", {{0, 0, {1}, Sprite(1)}, {0, 0, {5, 6}, Sprite(1)}},
             "data/Avatar/VLM/VLM_weapon.cmo", {{0, 0, {6}, Motion(0)}});
    // The index is an output: a successful lookup writes the position of the entry found. Id 6 is
    // the second id of sprite entry 1 but belongs to motion entry 0, so the two calls leave
    // different values.
    int index = -1;
    EXPECT_NE(GetVLMAvatarSprite(index, 6, 66), nullptr);
    EXPECT_EQ(index, 1);
    EXPECT_NE(GetVLMAvatarMotion(index, 6, 66), nullptr);
    EXPECT_EQ(index, 0);
    // Set back so that the failed lookup can be seen to leave it alone.
    index = -1;
    EXPECT_EQ(GetVLMAvatarSprite(index, -6, 66), nullptr);
    EXPECT_EQ(index, -1);

    // Two sprites share id 30 and differ in their first key, so the keys have to take part in the
    // search; keys 3 and 1 select the one with 2 frames.
    Register(75, "data/OBJ/PET/pet_deco.csp", {{2, 1, {30}, Sprite(1)}, {3, 1, {30}, Sprite(2)}},
             "data/OBJ/PET/pet_deco.cmo", {{3, 1, {30}, Motion(7)}});
    ASSERT_NE(GetPetDecoSprite(30, 3, 1), nullptr);
    EXPECT_EQ(GetPetDecoSprite(30, 3, 1)->GetFrameCount(), 2);
    EXPECT_EQ(GetPetDecoSprite(30, 4, 1), nullptr);
    // id + 1000 k1 + 100 k2 = 1000 * 3 + 100 * 1 + 30
    EXPECT_NE(GetPetDecoMotion(30, 3, 1), nullptr);
    // Motions are matched by the sum alone: 1030 + 2000 + 100 is 3130, the same as 30 + 3000 +
    // 100. The next call gives 2130 and finds nothing.
    EXPECT_NE(GetPetDecoMotion(1030, 2, 1), nullptr);
    EXPECT_EQ(GetPetDecoMotion(30, 2, 1), nullptr);
}

TEST_F(PackTest, ItemIconsLaterEntryWinsAndSpendFlagIsOneShot) {
    // 9002 is in both entries, with 1 and 3 frames. Registration goes through the entries in order
    // and the later one replaces the earlier in the icon map.
    cwd.Dir().Write("data/OBJ/Item/DP_weapon.csp",
                    fixture::WriteSpritePack({{0, 0, {9001, 9002}, Sprite(1)}, {0, 0, {9002}, Sprite(3)}}));
    cwd.Dir().Write("data/OBJ/Item/itemicon.cmo", fixture::WriteMotionPack({}));
    plat::fs::InvalidateCache();
    ASSERT_TRUE(RegisterItemIconPack(0, u"./data/OBJ/Item/DP_weapon.csp", u"./data/OBJ/Item/itemicon.cmo"));
    ASSERT_EQ(g_mapItemIcon.count(9002), 1u);
    EXPECT_EQ(g_mapItemIcon[9002].pSprite, &g_pSpritePackList->GetPack(0)->m_vSprites[1]->m_Sprite);
    jSprite* s = GetItemIconSprite(9002);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetFrameCount(), 3);
    EXPECT_EQ(GetItemIconSprite(9001)->GetFrameCount(), 1);
    EXPECT_EQ(GetItemIconSprite(1), nullptr);
    // A missing sprite file makes the registration fail, although the motion file exists.
    EXPECT_FALSE(RegisterItemIconPack(1, u"./data/OBJ/Item/none.csp", u"./data/OBJ/Item/itemicon.cmo"));

    // The same id is put in two places, with 2 frames in slot 27 and 4 in slot 16, so that the
    // frame count tells which one answered.
    Register(27, "data/OBJ/Item/DP_other_spend.csp", {{0, 0, {8890111}, Sprite(2)}}, "data/OBJ/Item/itemicon.cmo",
             {});
    cwd.Dir().Write("data/OBJ/Item/DP_spend.csp", fixture::WriteSpritePack({{0, 0, {8890111}, Sprite(4)}}));
    plat::fs::InvalidateCache();
    ASSERT_TRUE(RegisterItemIconPack(16, u"./data/OBJ/Item/DP_spend.csp", u"./data/OBJ/Item/itemicon.cmo"));
    // The flag sends one lookup of this id to slot 27, and that lookup clears it.
    g_bSpendIconOnce = true;
    EXPECT_EQ(GetItemIconSprite(8890111)->GetFrameCount(), 2);  // slot 27 once
    EXPECT_FALSE(g_bSpendIconOnce);
    EXPECT_EQ(GetItemIconSprite(8890111)->GetFrameCount(), 4);  // the icon map afterwards
}

// The first pack brings 9101 and 9102, the second 9102 and 9103 into the same slot. An icon entry
// left over from the first would point to a sprite of a pack the slot no longer holds.
TEST_F(PackTest, AnItemIconSlotRegisteredAgainGivesUpItsOldEntries) {
    cwd.Dir().Write("data/OBJ/Item/DP_a.csp", fixture::WriteSpritePack({{0, 0, {9101, 9102}, Sprite(1)}}));
    cwd.Dir().Write("data/OBJ/Item/DP_b.csp", fixture::WriteSpritePack({{0, 0, {9102, 9103}, Sprite(2)}}));
    cwd.Dir().Write("data/OBJ/Item/itemicon.cmo", fixture::WriteMotionPack({}));
    plat::fs::InvalidateCache();
    ASSERT_TRUE(RegisterItemIconPack(3, u"./data/OBJ/Item/DP_a.csp", u"./data/OBJ/Item/itemicon.cmo"));
    ASSERT_TRUE(RegisterItemIconPack(3, u"./data/OBJ/Item/DP_b.csp", u"./data/OBJ/Item/itemicon.cmo"));
    const jSpritePack* pack = g_pSpritePackList->GetPack(3);
    ASSERT_EQ(pack->m_vSprites.size(), 1u);
    // Only the second pack's ids are left, each pointing into the pack the slot holds now.
    EXPECT_EQ(g_mapItemIcon.count(9101), 0u);
    for (int32_t id : {9102, 9103}) {
        ASSERT_EQ(g_mapItemIcon.count(id), 1u) << id;
        EXPECT_EQ(g_mapItemIcon[id].pSprite, &pack->m_vSprites[0]->m_Sprite) << id;
        ASSERT_NE(GetItemIconSprite(id), nullptr) << id;
        EXPECT_EQ(GetItemIconSprite(id)->GetFrameCount(), 2) << id;
    }
    // The same pack stored again keeps its entries.
    jSpritePack same = *pack;
    g_pSpritePackList->SetPack(same, 3);
    EXPECT_EQ(GetItemIconSprite(9103)->GetFrameCount(), 2);
}

TEST_F(PackTest, ReleasedImagesComeBackOnTheNextLookup) {
    Register(48, "data/Avatar/Avatar_weapon.csp", {{0, 0, {7910001}, Sprite(2)}}, "data/Avatar/Avatar_weapon.cmo",
             {});
    Register(61, "data/Avatar/Avatar_Couple.csp", {{0, 0, {8892001}, Sprite(1)}}, "data/Avatar/Avatar_Couple.cmo",
             {});
    // Both sprites are loaded by a lookup first; otherwise IsLoaded would be false without any
    // release.
    ASSERT_NE(GetAvatarSprite(7910001), nullptr);
    ASSERT_NE(GetAvatarSprite(8892001), nullptr);
    g_pSpritePackList->ReleaseWorldPackImages();
    EXPECT_FALSE(g_pSpritePackList->GetPack(48)->m_vSprites[0]->IsLoaded());
    EXPECT_TRUE(g_pSpritePackList->GetPack(61)->m_vSprites[0]->IsLoaded());  // couple outfits keep theirs
    // The entry keeps its ids and offset after the release, so the sprite is read from the pack
    // file again, which must still be there.
    jSprite* again = GetAvatarSprite(7910001);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetFrameCount(), 2);
}

TEST_F(PackTest, PackFileNamesMatchWithoutRegardToCase) {
    // Folder names and extensions are written in one mix of cases and asked for in another, with a
    // leading ./ as well.
    cwd.Dir().Write("DATA/obj/EFFECT/Attack1.CSP", fixture::WriteSpritePack({{0, 0, {1201}, Sprite(1)}}));
    cwd.Dir().Write("DATA/obj/EFFECT/Attack1.CMO", fixture::WriteMotionPack({{0, 0, {1201}, Motion(0)}}));
    plat::fs::InvalidateCache();
    jSpritePack pack;
    ASSERT_TRUE(pack.Load(u"./data/OBJ/effect/attack1.csp", false));
    ASSERT_TRUE(pack.LoadMotions(u"./data/OBJ/effect/attack1.cmo"));
    g_pSpritePackList->SetPack(pack, 38);
    EXPECT_NE(GetEffectSprite(1201), nullptr);
    EXPECT_NE(GetEffectMotion(1201), nullptr);
}

namespace {
// A motion instance with one body box on a map, for a game-master account, with the input
// layer's keyboard state set by the test.
class GlowKeys : public ::testing::Test {
protected:
    // The glow switch needs several globals at once: a project with a map, a theme and stage, an
    // account grade and an input layer. The grade is saved because other tests share it.
    void SetUp() override {
        map.SetBounds({0, 0, 2000, 2000});
        project.m_pMap = &map;
        g_pProject = &project;
        g_nTheme = g_nStage = 1;
        savedGrade = g_nAccountGrade;
        g_nAccountGrade = 1;
        g_pInputLayer = &input;
        ASSERT_TRUE(piece.ok);
    }
    void TearDown() override {
        g_pInputLayer = nullptr;
        g_nAccountGrade = savedGrade;
        g_nTheme = g_nStage = 0;
        // The map is a member of this fixture, so the project lets go of it before either is
        // destroyed.
        project.m_pMap = nullptr;  // the test's own map
        g_pProject = nullptr;
    }
    void Hold(int code) {
        // Clears the whole table first, so exactly one key is down in each case; 0x80 is the bit
        // that marks it as held.
        std::memset(input.m_abKeyState, 0, sizeof input.m_abKeyState);
        input.m_abKeyState[code] = 0x80;
    }
    jMap map;
    jProject project;
    cInputLayer input{false};
    fixture::BodyBoxPiece piece;
    jMotionInstance& inst = piece.inst;
    int savedGrade = 0;
};
}  // namespace

// Grades 1 and 2 can switch the glow, grades 0 and 3 cannot. Keypad 1 ends with the glow on,
// keypad 2 with it off and style 1, keypad 3 with both at 0. The rows that must have no effect
// expect their start values back.
TEST_F(GlowKeys, NumpadKeysSwitchTheGlowOfGameMasters) {
    constexpr int kNumpad1 = 0x4F, kNumpad2 = 0x50, kNumpad3 = 0x51, kDigit1 = 0x02;
    struct Case {
        int grade, key;
        uint8_t startOn, startStyle, on, style;
    } cases[] = {
        {1, kNumpad1, 0, 1, 1, 1}, {2, kNumpad2, 1, 0, 0, 1}, {1, kNumpad3, 1, 1, 0, 0},
        {1, kDigit1, 0, 1, 0, 1},    // the digit row is not the keypad
        {0, kNumpad1, 0, 1, 0, 1},   // not a game master
        {3, kNumpad3, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // Both values are set for each case, since the instance is shared and would otherwise
        // carry over the result of the row before.
        inst.SetEffectMode(0, c.startOn);
        inst.SetEffectStyle(c.startStyle);
        g_nAccountGrade = c.grade;
        Hold(c.key);
        // The keys are read inside EmitDecoration, so the new state is visible as soon as it
        // returns.
        inst.EmitDecoration(1);
        EXPECT_EQ(inst.m_bEffectOn, c.on) << c.grade << " " << c.key;
        EXPECT_EQ(inst.m_bEffectStyle, c.style) << c.grade << " " << c.key;
    }
}
