// Enchant glow: the first matching enchant-effect row emits template particles of the piece.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/ResourceConfig.h"
#include "core/LocalePath.h"
#include "core/FrameRate.h"
#include "app/ScreenGeometry.h"
#include "platform/ByteReader.h"
#include "media/CParticleManager.h"
#include "media/EnchantEffectRow.h"
#include "media/device/MediaFile.h"
#include "media/jMotionInstance.h"
#include "media/jSpritePack.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "support/EnchantEffectWriter.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"
#include "tables/TblClasses.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {
using RowSpec = fixture::EnchantEffectSpec;

// Runs the emission on real files: packs and table are written under a temporary working directory
// and loaded from there, while the globals the code reads point at the fixture's own objects until
// TearDown.
class EnchantGlow : public ::testing::Test {
protected:
    void SetUp() override {
        // The chart directory and the nation are both in place before the resource paths are
        // checked.
        std::filesystem::create_directories(cwd.Path() / "zKorea" / "Chart");
        g_nNation = 0;
        cfg.CheckResourcePaths();
        saved = g_pResourceCfg;
        g_pResourceCfg = &cfg;
        g_nRenFps = 60;
        // An ordinary map, on which the glow is emitted; one test switches to the pair 100 / 40,
        // which suppresses it.
        g_nTheme = 1;
        g_nStage = 1;
        map.SetBounds({0, 0, 2000, 2000});
        project.m_pMap = &map;
        g_pProject = &project;
        g_pSpritePackList = new jSpritePackList;
        // Sprite and motion packs both hold their one entry under 150, the effect id that the
        // table rows carry.
        cwd.Dir().Write("data/OBJ/effect/other.csp",
                        fixture::WriteSpritePack({{0, 0, {150}, fixture::SimpleSprite(1)}}));
        cwd.Dir().Write("data/OBJ/effect/other.cmo",
                        fixture::WriteMotionPack({{0, 0, {150}, fixture::SimpleMotion({fixture::Frame(5, 0)})}}));
        // The files were just written, so the cached view of the disk is dropped before the packs
        // are looked up.
        plat::fs::InvalidateCache();
        jSpritePack pack;
        ASSERT_TRUE(pack.Load(u"./data/OBJ/effect/other.csp", false));
        ASSERT_TRUE(pack.LoadMotions(u"./data/OBJ/effect/other.cmo"));
        g_pSpritePackList->SetPack(pack, 47);

        std::vector<fixture::FrameRecord> fr(1);
        fr[0].body = {{0, 0, 8, 8}};
        fr[0].hasImage = true;
        fr[0].image = fixture::Image16(1, 8, 8, std::vector<uint16_t>(64, 0xFC00));
        MediaFile file(fixture::WriteSprite("p", "p2", fr), u"p.spr");
        ASSERT_TRUE(sprite.Read(file, true));
        const auto mb = fixture::SimpleMotion({fixture::Frame(5, 0)});
        // The reader works on the bytes of mb, which therefore has to live until the motion is
        // read.
        vd::ByteReader r(mb);
        motion.Read(r);
        // Reset comes first so that it cannot undo the sprite, motion and position set below.
        inst.Reset();
        inst.m_pSprite = &sprite;
        inst.m_pMotion = &motion;
        inst.m_dX = 100;
        inst.m_dY = 100;
    }
    void TearDown() override {
        // Only tests that call Table have one; for the others this deletes a null pointer, which
        // does nothing.
        delete g_pEnchantEffectTbl;
        g_pEnchantEffectTbl = nullptr;
        delete g_pSpritePackList;
        g_pSpritePackList = nullptr;
        project.m_pMap = nullptr;  // the test's own map
        g_pProject = nullptr;
        // The fixture's configuration dies with the fixture, so the global goes back to what it
        // was before.
        g_pResourceCfg = saved;
        g_nTheme = g_nStage = 0;
        g_nRenFps = 0;
    }
    // The file must be on disk and the cache dropped before the table object is built. Call it
    // once per test: TearDown frees a single table.
    void Table(const std::vector<RowSpec>& rows) {
        cwd.Dir().Write("zKorea/Chart/tb_Enchanteffect.tbl", fixture::EnchantEffectTable(rows));
        plat::fs::InvalidateCache();
        g_pEnchantEffectTbl = new EnchantEffectTbl;
    }
    // Kinds of the particles emitted, in order.
    std::vector<int> Emitted() {
        // Walks the blocks of layer 0 and lists the particles of each. It empties nothing, so a
        // test that emits twice clears the particles in between.
        std::vector<int> kinds;
        auto& list = inst.GetParticles()->Layer(0);
        list.First();
        while (tagPARTICLELIST* b = list.Next())
            for (int i = 0; i < b->count; ++i) kinds.push_back(b->particles[i].kind);
        return kinds;
    }
    // Declared first, so it is set up before the configuration and outlives all the other members,
    // which are destroyed in reverse order.
    fixture::ScopedCwd cwd{"glow"};
    CResourceCfg cfg{kResourceCfgPath};
    CResourceCfg* saved = nullptr;
    jMap map;
    jProject project;
    jSprite sprite;
    jMotion motion;
    jMotionInstance inst;
};
}  // namespace

TEST(EnchantRow, DecodesEveryFieldAtItsOffset) {
    RowSpec s{7, 1005, 4, 2, 9, 1, 3.0f, 5.0f};
    const auto b = fixture::EnchantEffectRecord(s);
    ASSERT_EQ(b.size(), kEnchantEffectRecordBytes);
    EnchantEffectRow row{};
    ASSERT_TRUE(DecodeEnchantEffectRow(b.data(), b.size(), row));
    EXPECT_EQ(row.id, 7);
    EXPECT_EQ(row.kind, 1005);
    EXPECT_EQ(row.maxLevel, 9);
    // The effect id, blue, life and drag are not among the eight values given above; the record
    // writer fills them in.
    EXPECT_EQ(row.effectId, 150);
    EXPECT_FLOAT_EQ(row.y, 3.0f);
    EXPECT_EQ(row.blue, 30);
    EXPECT_EQ(row.life, 30);
    EXPECT_FLOAT_EQ(row.drag, 0.01f);
    EXPECT_EQ(row.randVx, 1);
    EXPECT_FLOAT_EQ(row.vxRange1, 5.0f);
    // A record one byte short is refused.
    EXPECT_FALSE(DecodeEnchantEffectRow(b.data(), b.size() - 1, row));
}

TEST_F(EnchantGlow, OnlyTheFirstMatchingRowEmits) {
    // The values are id, kind, row type, lowest and highest level. At level 3 rows 1 and 2 both
    // match, but only row 1's 1002 may appear.
    Table({{1, 1002, 4, 1, 5}, {2, 1010, 4, 1, 5}, {3, 1035, 3, 1, 5}});
    inst.SetEffectLevel(3);
    // The argument is the number of particles: 2 here gives 1002 twice.
    inst.EmitDecoration(2);
    EXPECT_EQ(Emitted(), (std::vector<int>{1002, 1002}));
    // Without this the two particles of the first call would be listed again below.
    inst.GetParticles()->Clear();
    inst.SetEffectStyle(1);  // row type 3
    inst.EmitDecoration(1);
    EXPECT_EQ(Emitted(), (std::vector<int>{1035}));
}

TEST_F(EnchantGlow, NothingOutsideTheLevelsOrOnTheQuizMap) {
    Table({{1, 1002, 4, 1, 5}});
    // The row covers levels 1 to 5: 6 is just outside, while 5 itself still counts, as the last
    // call shows.
    inst.SetEffectLevel(6);
    inst.EmitDecoration(1);
    EXPECT_TRUE(Emitted().empty());
    inst.SetEffectLevel(5);
    g_nTheme = 100;
    g_nStage = 40;
    inst.EmitDecoration(1);
    EXPECT_TRUE(Emitted().empty());
    g_nTheme = 1;
    g_nStage = 1;
    // The same level and row now emit, so it was the map alone that held the glow back.
    inst.EmitDecoration(1);
    EXPECT_EQ(Emitted().size(), 1u);
}

TEST_F(EnchantGlow, RandomRangeOfZeroUsesTheBase) {
    // The sixth value turns the random x speed on, with base 7 and range 0, so vx must be exactly
    // 7. The lowest level is 0 because this test sets no level.
    Table({{1, 1002, 4, 0, 5, 1, 7.0f, 0.0f}});
    inst.EmitDecoration(1);
    auto& list = inst.GetParticles()->Layer(0);
    // Rewinds the list; Next then gives the first block, or null if nothing was emitted.
    list.First();
    tagPARTICLELIST* b = list.Next();
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->particles[0].vx, 7.0f);
    EXPECT_FLOAT_EQ(b->timeStep, 0.4f);
    EXPECT_FLOAT_EQ(b->particles[0].r, 10.0f);
}
