// The balloon of a balloon item over a player: its size chosen by the text's width, the item's
// pictures of that size drawn where the player's balloon goes, and an empty text that takes it
// away.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PlayerIndex.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "support/EffectArt.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kItem = 5501, kMe = 3, kPeer = 40;
// One opaque colour per balloon size (A1R5G5B5: red, green, blue), so that the drawn pixels tell
// the size.
constexpr uint16_t kSizeColour[3] = {0xFC00, 0x83E0, 0x801F};

class PlayerBalloon : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        savedList = g_pSpritePackList;
        g_pSpritePackList = &packs;
        {
            // The packs read their pictures when first asked: the folder stays the test's.
            for (int size = 0; size < 3; ++size) {
                const std::string base = "data/Obj/Other/Notice_" + std::to_string(size + 1);
                // The picture stands 100 pixels over the point it is drawn at; colour index 1
                // (white text) for the large one only.
                cwd.Dir().Write(base + ".csp",
                                fixture::WriteSpritePack({{static_cast<int16_t>(size == 2), 7, {kItem},
                                                           fixture::SimpleSprite(1, kSizeColour[size], 8, 8)}}));
                cwd.Dir().Write(base + ".cmo", fixture::WriteMotionPack({{0, 0, {kItem},
                                                                          fixture::SimpleMotion({fixture::Frame(50, 0, 0, -100)})}}));
                plat::fs::InvalidateCache();
                jSpritePack pack;
                const std::u16string csp(base.begin(), base.end());
                ASSERT_TRUE(pack.Load((csp + u".csp").c_str(), true));
                ASSERT_TRUE(pack.LoadMotions((csp + u".cmo").c_str()));
                packs.SetPack(pack, 76 + size);
            }
        }
        plat::fs::InvalidateCache();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        map.SetViewRect(RECT{200, 100, 1224, 868});
        project.m_pMap = &map;
        g_pProject = &project;
        g_nMyPlayerIndex = kMe;
        me.m_bActive = me.m_bShow = true;
        me.m_nServerId = kMe;
        me.SetPos(300, 400);
        me.SetSprite(art.sprite.get());
        me.m_pMotion = art.motion.get();
        stage.m_pMyPlayer = &me;
        peer = project.GetPlayer(4);
        peer->m_bActive = peer->m_bShow = true;
        peer->m_nServerId = kPeer;
        peer->SetPos(500, 400);
        peer->SetSprite(art.sprite.get());
        peer->m_pMotion = art.motion.get();
    }
    void TearDown() override {
        stage.m_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        project.m_pMap = nullptr;
        g_pProject = nullptr;
        g_pSpritePackList = savedList;
    }
    void Say(int id, const std::string& text, int item = kItem) {
        stage.SetPlayerBalloon(MakeBalloonRecord(id, item, text.c_str(), text.size()));
    }
    // Back-buffer pixels (R5G6B5) of only the size's channel in the square of 24 around a point.
    int Near(int x, int y, int size) {
        int n = 0;
        for (int py = y - 12; py <= y + 12; ++py)
            for (int px = x - 12; px <= x + 12; ++px) {
                uint16_t v;
                if (!display.Pixel(px, py, &v)) continue;
                const bool r = v >> 11, g = v >> 5 & 63, b = v & 31;
                n += size == 0 ? r && !g && !b : size == 1 ? g && !r && !b : b && !r && !g;
            }
        return n;
    }

    fixture::TestDisplay display{1024, 768};
    fixture::ScopedCwd cwd{"balloons"};
    fixture::EffectArt art = fixture::UniformEffectArt({1}, 1, 8);
    jSpritePackList packs;
    jSpritePackList* savedList = nullptr;
    jMap map;
    jProject project;
    MyStage stage;
    jObject_MyPlayer me;
    jObject_Player* peer = nullptr;
};

TEST_F(PlayerBalloon, TheTextWidthChoosesTheSizeAndItsPicturesAreDrawnOverThePlayer) {
    struct Case {
        int chars;
        int width;  // 6 pixels a character in the test font
        uint8_t size;
        int dy;
        uint32_t colour;
    } cases[] = {{14, 84, 0, -140, 0xFF010101}, {15, 90, 1, -135, 0xFF010101}, {29, 174, 1, -135, 0xFF010101},
                 {30, 180, 2, -130, 0xFFFFFFFF}};
    const RECT view = map.GetViewRect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chars);
        const std::string text(c.chars, 'a');
        ASSERT_EQ(g_pFontManager->GetTextWidthA(text.c_str()), c.width);
        Say(kPeer, text);
        EXPECT_EQ(peer->m_byOverheadFlag, 1);
        EXPECT_EQ(peer->m_chBalloonSize, c.size);
        EXPECT_EQ(peer->m_nCaptionDy, c.dy);
        EXPECT_EQ(peer->m_dwCaptionColour, c.colour);
        EXPECT_EQ(std::u16string(peer->m_szOverheadCaption.c_str()), std::u16string(text.begin(), text.end()));
        ASSERT_NE(peer->m_pOverhead, nullptr);
        int sx = 0, sy = 0;
        ASSERT_TRUE(peer->GetScreenPos(view, &sx, &sy));
        EXPECT_DOUBLE_EQ(peer->m_pOverhead->GetY(), sy + c.dy);
        display.Device().Clear(0, 1.0f);
        project.DrawOverheadObject(peer, sx, sy);
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(Near(sx, sy - 100, other) > 0, other == c.size) << "size " << other;
        EXPECT_EQ(Near(sx, sy, c.size), 0) << "the picture stands over the player";
    }
}

TEST_F(PlayerBalloon, TheLocalPlayersBalloonAndTheEmptyTextThatRemovesIt) {
    Say(kMe, std::string(20, 'b'));
    EXPECT_EQ(me.m_bBalloon, 1);
    EXPECT_EQ(me.m_cBalloonSize, 1);
    EXPECT_EQ(me.m_nBalloonTextY, -135);
    EXPECT_EQ(me.m_nBalloonItem, kItem);
    EXPECT_EQ(std::u16string(me.m_szBalloonText), std::u16string(20, u'b'));
    ASSERT_NE(me.m_pBalloon, nullptr);
    // An item of 0 or below changes nothing; an empty text with an item removes the balloon.
    Say(kMe, "other", 0);
    EXPECT_EQ(std::u16string(me.m_szBalloonText), std::u16string(20, u'b'));
    Say(kMe, "", kItem);
    EXPECT_EQ(me.m_bBalloon, 0);
    EXPECT_EQ(me.m_cBalloonSize, 255);
    EXPECT_EQ(me.m_nBalloonItem, 0);
    Say(kPeer, "hi");
    Say(kPeer, "", kItem);
    EXPECT_EQ(peer->m_byOverheadFlag, 0);
    EXPECT_EQ(peer->m_chBalloonSize, 255);
}

TEST_F(PlayerBalloon, APlayerOutOfSightOrANegativeIdChangesNothing) {
    peer->m_bShow = false;
    Say(kPeer, "unseen");
    EXPECT_EQ(peer->m_byOverheadFlag, 0);
    EXPECT_EQ(peer->m_pOverhead, nullptr);
    peer->m_bShow = true;
    Say(-1, "nobody");
    EXPECT_EQ(peer->m_byOverheadFlag, 0);
    project.m_pMap = nullptr;
    Say(kPeer, "no map");
    EXPECT_EQ(peer->m_byOverheadFlag, 0);
    project.m_pMap = &map;
}

}  // namespace
