// The stage's set-up reads the world's overhead sprites from the sample data, so that after the
// loopback field server spawns a monster, hits it and announces the damage, the back buffer
// shows the monster's name plate, its hit-point bar at the share left and the damage number.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ResourceConfig.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_Monster.h"
#include "protocol/WarpAnswer.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "stage/StageWorldSprites.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/GroundArt.h"
#include "support/GroundMessages.h"
#include "support/MapWorld.h"
#include "support/MonsterDictionaryTable.h"
#include "support/SampleDataCache.h"
#include "support/SampleStageWorldSprites.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "tables/PathTables.h"
#include "tables/TblClasses.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int32_t kSlime = 1000101;
constexpr int kScreen = 704;
constexpr uint32_t kBackdrop = 0xFF808080;

class StageWorldSprites : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(fixture::CopySampleData(cwd.Path()));
        plat::fs::InvalidateCache();
        savedCfg = g_pResourceCfg;
        g_pResourceCfg = new CResourceCfg(kResourceCfgPath);
        g_pResourceCfg->CheckResourcePaths();
        LoadPathTables();
        ASSERT_NE(g_pResourcePathTbl, nullptr);
        particles.Start();
        savedParticles = g_pParticleManager;
        g_pParticleManager = &particles;
    }
    // The field map with the slime's art and the number pack (white digits), and the connection.
    void EnterMap() {
        world = std::make_unique<fixture::MapWorld>(40, 20, fixture::FloorRow(40, 19, 31));
        art = std::make_unique<fixture::GroundArt>(*world->project, std::vector<fixture::SolidArt>{},
                                                   std::vector<fixture::SolidArt>{{kSlime, 0x30C030}});
        ASSERT_TRUE(art->Ready());
        world->map.SetBounds({0, 0, 1280, 640});
        world->project->m_nTheme = g_nTheme = g_nFieldTheme = 2;
        world->project->m_nStage = g_nStage = g_nFieldStage = 5;
        g_MyStage.m_bChangingStage = 0;
        g_MyInfoState.m_bLoaded = true;
        fixture::SetMonsterName(kSlime, u"Slime");
        Start();
    }
    void TearDown() override {
        FieldSessionTest::TearDown();
        particles.Clear();
        g_pParticleManager = savedParticles;
        ResetStageWorldSprites();
        fixture::ResetMonsterDictionary();
        art.reset();
        world.reset();
        g_nTheme = g_nStage = g_nFieldTheme = g_nFieldStage = 0;
        g_MyInfoState.m_bLoaded = false;
        delete g_pResourcePathTbl;
        g_pResourcePathTbl = nullptr;
        delete g_pResourceCfg;
        g_pResourceCfg = savedCfg;
    }
    void Deliver(std::vector<std::vector<uint8_t>> packets) {
        ASSERT_TRUE(fixture::DeliverInOrder(peer, std::move(packets), true));
    }
    uint16_t Px(int x, int y) {
        uint16_t v = 0;
        EXPECT_TRUE(display.Pixel(x, y, &v)) << x << "," << y;
        return v;
    }
    // The frame as the stage draws the monsters' layer: the world, then the floating numbers.
    void DrawFrame(int layer) {
        display.Device().Clear(kBackdrop, 1.0f);
        world->project->Render(layer, 255, 255, 255, 255, nullptr, false);
        if (g_pFontManager) g_pFontManager->Flush();
        // The floating numbers are all on the particles' first layer.
        particles.Render(world->map.GetViewRect(), 0, 255, 255, 255, 0, 0);
    }

    fixture::ScopedCwd cwd{"stageworldsprites"};
    fixture::TestDisplay display{kScreen, kScreen};
    CResourceCfg* savedCfg = nullptr;
    std::unique_ptr<fixture::MapWorld> world;
    std::unique_ptr<fixture::GroundArt> art;
    CParticleManager particles;
    CParticleManager* savedParticles = nullptr;
};

TEST_F(StageWorldSprites, AHitMonsterShowsItsPlateItsBarAndTheDamage) {
    LoadStageWorldSprites();
    ASSERT_NE(g_sprNamePlate, nullptr) << "the plate box is read with the stage";
    ASSERT_NE(g_sprGauge, nullptr) << "the gauge is read with the stage";
    EnterMap();
    if (HasFatalFailure()) return;

    fixture::MonsterEntry slime;
    slime.kind = kSlime;
    slime.id = 12;
    slime.x = 300;
    slime.y = 600;
    slime.direction = 1;
    slime.hp = slime.maxHp = 100;
    // The hit leaves 33 of 100 hit points, and the damage of 67 is announced.
    std::vector<uint8_t> hit(96 - 12, 0);
    const int32_t id = slime.id, hp = 33;
    std::memcpy(&hit[16 - 12], &id, 4);
    std::memcpy(&hit[64 - 12], &hp, 4);
    hit[0] = 7;
    Deliver({fixture::GamePacket(63, fixture::MonsterRegenBody(slime))});
    jObject_Monster* m = nullptr;
    for (jObject_Monster& each : world->project->m_Monsters)
        if (each.m_bActive && each.m_nServerId == id) m = &each;
    ASSERT_NE(m, nullptr);
    const RECT view = world->map.GetViewRect();
    int x = static_cast<int>(m->GetX()) - view.left, y = static_cast<int>(m->GetY()) - view.top;
    ASSERT_GT(x, 60);
    ASSERT_GT(y, 120);
    ASSERT_LT(y + 40, kScreen);
    // The hit keeps the slime where it stands, facing the same way.
    const int16_t at[2] = {static_cast<int16_t>(m->GetX()), static_cast<int16_t>(m->GetY())};
    std::memcpy(&hit[32 - 12], at, 4);
    hit[24 - 12] = 1;

    DrawFrame(m->m_byLayer);
    const uint16_t hpColour = fixture::Rgb565(fixture::kSampleGaugeHpRgb);
    // "Slime" is 30 pixels in the test font: the plate is 43 wide, the full bar too.
    EXPECT_EQ(Px(x - 21, y + 32), hpColour);
    EXPECT_EQ(Px(x + 20, y + 32), hpColour);
    // The plate box darkens the grey behind it.
    const uint16_t grey = Px(0, 0);
    EXPECT_LT(Px(x + 18, y + 14) >> 11, grey >> 11);
    EXPECT_EQ(Px(x + 18, y + 40), grey);

    Deliver({fixture::GamePacket(56, hit), fixture::GamePacket(67, fixture::MonsterHpDownBody(id, 7))});
    ASSERT_EQ(m->m_nHP, 33);
    x = static_cast<int>(m->GetX()) - view.left, y = static_cast<int>(m->GetY()) - view.top;
    DrawFrame(m->m_byLayer);
    // 33 of 100 of the 43-pixel plate: 14 pixels of bar from its left.
    EXPECT_EQ(Px(x - 21, y + 32), hpColour);
    EXPECT_EQ(Px(x - 21 + 13, y + 32), hpColour);
    EXPECT_NE(Px(x - 21 + 14, y + 32), hpColour);
    EXPECT_NE(Px(x + 20, y + 32), hpColour);
    // The damage's one digit rises from 20 pixels behind the monster's facing, 90 above it.
    EXPECT_EQ(Px(x - 20, y - 90), 0xFFFF);
    EXPECT_EQ(Px(x + 20, y - 90), grey) << "nothing on the side it faces";
}

TEST_F(StageWorldSprites, WithoutTheFilesTheSpritesStayMissing) {
    delete g_pResourcePathTbl;
    g_pResourcePathTbl = nullptr;
    std::filesystem::remove_all(cwd.Path() / "zKorea");
    plat::fs::InvalidateCache();
    LoadStageWorldSprites();
    EXPECT_EQ(g_sprNamePlate, nullptr);
    EXPECT_EQ(g_sprGauge, nullptr);
    EXPECT_EQ(g_pTitleSprite, nullptr);
}

}  // namespace
