// The sample folder's balloon packs as the client reads them: each of the three sizes loads
// through the pack loader and holds the sample balloon item's picture and motion, a picture wide
// enough for the widest text of its size; and a player given that balloon draws it.
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerIndex.h"
#include "media/PackLookup.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_Player.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "support/EffectArt.h"
#include "support/MotionWriter.h"
#include "support/SampleDataCache.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

class SampleBalloonPacks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(fixture::CopySampleData(folder.Path()));
        plat::fs::InvalidateCache();
        savedList = g_pSpritePackList;
        g_pSpritePackList = &packs;
        for (int size = 0; size < 3; ++size) {
            // The paths the client's resource list names.
            const std::u16string base = u"./data/Obj/Other/Notice_" + std::u16string(1, u'1' + size);
            jSpritePack pack;
            ASSERT_TRUE(pack.Load((base + u".csp").c_str(), true)) << size;
            ASSERT_TRUE(pack.LoadMotions((base + u".cmo").c_str())) << size;
            packs.SetPack(pack, 76 + size);
        }
    }
    void TearDown() override {
        project.m_pMap = nullptr;
        g_pSpritePackList = savedList;
        g_pProject = nullptr;
        g_nMyPlayerIndex = -1;
        plat::fs::InvalidateCache();
    }

    fixture::TestDisplay display{1024, 768};
    fixture::ScopedCwd folder{"sampleballoons"};
    jSpritePackList packs;
    jSpritePackList* savedList = nullptr;
    fixture::EffectArt art = fixture::UniformEffectArt({1}, 1, 8);
    jMap map;
    jProject project;
    MyStage stage;
};

TEST_F(SampleBalloonPacks, EachSizeHoldsThePictureOfTheSampleBalloonWiderThanItsTexts) {
    // The widest text of each size: 89 pixels small, 179 medium; a large one holds the 31
    // characters of the record's field.
    const int widestText[3] = {89, 179, g_pFontManager->GetTextWidthA(std::string(31, 'M').c_str())};
    for (int size = 0; size < 3; ++size) {
        SCOPED_TRACE(size);
        jSprite* sprite = GetBalloonSprite(fixture::kSampleBalloonItem, size + 1);
        ASSERT_NE(sprite, nullptr);
        EXPECT_NE(GetBalloonMotion(fixture::kSampleBalloonItem, size + 1), nullptr);
        ASSERT_GE(sprite->GetFrameCount(), 1);
        jSpriteFrame* frame = sprite->GetFrame(0);
        ASSERT_TRUE(frame && frame->m_pImage);
        EXPECT_EQ(frame->m_pImage->m_nWidth, fixture::kSampleBalloonWidth[size]);
        EXPECT_GT(frame->m_pImage->m_nWidth, widestText[size]);
        EXPECT_EQ(GetBalloonSprite(fixture::kSampleBalloonItem + 1, size + 1), nullptr) << "only the sample item";
    }
}

TEST_F(SampleBalloonPacks, APlayerGivenTheSampleBalloonDrawsItOverItself) {
    map.SetBounds(RECT{0, 0, 2000, 1000});
    map.SetViewRect(RECT{0, 0, 1024, 768});
    project.m_pMap = &map;
    g_pProject = &project;
    jObject_Player* peer = project.GetPlayer(2);
    peer->m_bActive = peer->m_bShow = true;
    peer->m_nServerId = 30;
    peer->SetPos(500, 400);
    peer->SetSprite(art.sprite.get());
    peer->m_pMotion = art.motion.get();
    const std::string text = "Well met!";
    stage.SetPlayerBalloon(MakeBalloonRecord(30, fixture::kSampleBalloonItem, text.c_str(), text.size()));
    ASSERT_EQ(peer->m_byOverheadFlag, 1);
    ASSERT_NE(peer->m_pOverhead, nullptr);
    int sx = 0, sy = 0;
    ASSERT_TRUE(peer->GetScreenPos(map.GetViewRect(), &sx, &sy));
    display.Device().Clear(0, 1.0f);
    project.DrawOverheadObject(peer, sx, sy);
    // The balloon's white stands over the player where the text goes, beside the text's ends.
    const int textY = sy + peer->m_nCaptionDy;
    for (int dx : {-45, 45}) {
        uint16_t v = 0;
        ASSERT_TRUE(display.Pixel(sx + dx, textY, &v)) << dx;
        EXPECT_EQ(v, 0xFFFF) << dx;
    }
    uint16_t below = 1;
    ASSERT_TRUE(display.Pixel(sx, sy, &below));
    EXPECT_EQ(below, 0) << "nothing drawn at the player's feet";
}

}  // namespace
