// One fixed-step run of each family of monster effects in the real pool on the effect tile map,
// drawn into the real device's back buffer where the family's rules put it: a blow on a moving
// monster, a rock that lands and rolls into the wall, a map sweep and a lobbed shot.
#include "MonsterEffectFixture.h"

namespace {

using monfix::MonsterEffects;
using monfix::Tiles;

using MonsterEffectGolden = MonsterEffects;

TEST_F(MonsterEffectGolden, EachFamilyMovesWhereItsRulesSayAndIsDrawnThere) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    // Six-pixel frames with their images on the screen's device.
    fixture::EffectArt drawn = fixture::UniformEffectArt({4, 4, 4}, 3, 6, 0xFC00, true);
    // The boulder takes its art from the monster effect pack: a 4-pixel frame, half-width 2.
    stayfix::WithEffectPack pack({3258}, 44);
    ASSERT_TRUE(pack.ok);
    jObject_Monster* walker = Monster(1, 41, 200, 600);
    Monster(2, 42, 1150, 300);
    jObject_Effect* blow = Cast(3003, 0, 0, 41, &drawn);
    jObject_Effect* rock = Cast(3058, 1150, 560, 42, &drawn);
    rock->SetSpeed(20.0f);
    jObject_Effect* sweep = Cast(3494, 100, 300, 42, &drawn);
    jObject_Effect* shot = Cast(3092, 400, 400, 42, &drawn);
    shot->m_fTargetX = 700.0f;
    shot->m_fTargetY = 435.0f;
    shot->m_fSpeed = 10.0f;
    shot->Timer() = 1000;

    jObject_Effect* boulder = nullptr;
    for (int pass = 1; pass <= 70; ++pass) {
        walker->SetPos(200 + 5 * pass, 600);
        stage->UpdateObjects();
        if (pass == 3) { EXPECT_EQ(LiveOfKind(3258), 0); }
        if (pass == 4) {
            // Landed on the floor at 640: the boulder rolled 2 on the same pass, lifted to 639.
            EXPECT_FALSE(rock->m_bActive);
            boulder = FirstOfKind(3258);
            ASSERT_NE(boulder, nullptr);
            EXPECT_EQ(boulder->GetX(), 1152.0);
            EXPECT_EQ(boulder->GetY(), Tiles::kFloorY - 1.0);
            EXPECT_EQ(boulder->Timer(), 99);
        }
        if (pass == 20) {
            EXPECT_EQ(sweep->GetX(), 900.0);
            EXPECT_EQ(sweep->GetAngle(), 200.0f);
        }
        if (pass == 31) {
            EXPECT_EQ(shot->GetAction(), 1);
            EXPECT_EQ(shot->GetX(), 700.0);
            EXPECT_EQ(shot->GetY(), 440.0);
            EXPECT_EQ(shot->GetScale(), 2.0f);
        }
    }
    ASSERT_NE(boulder, nullptr);
    // Two a pass from 1152 to 1276, where its front (4 ahead) reaches the wall at 1280: blocked
    // on pass 67, it fades in place (three fade steps by pass 70).
    EXPECT_TRUE(boulder->m_bActive);
    EXPECT_EQ(boulder->GetX(), 1276.0);
    EXPECT_EQ(boulder->GetY(), Tiles::kFloorY - 1.0);
    EXPECT_EQ(boulder->Timer(), 0);
    EXPECT_EQ(boulder->m_fAlpha, 195.0f);
    EXPECT_TRUE(blow->m_bActive);
    EXPECT_EQ(blow->GetX(), 550.0);
    EXPECT_EQ(blow->GetY(), 600.0);
    EXPECT_FALSE(shot->m_bActive);  // its burst ran out twelve passes after it landed
    // Right 40 a pass to 2,460 (past 2,048 + 400) on pass 59, back at height 551 since.
    EXPECT_EQ(sweep->GetDirection(), -1);
    EXPECT_EQ(sweep->GetX(), 1980.0);
    EXPECT_EQ(sweep->GetY(), 551.0);

    // Each drawn in a view centred on where its rules put it, and not where it started.
    const struct {
        const char* family;
        jObject_Effect* e;
        int x, y, startX, startY;
    } draws[] = {{"blow on its monster", blow, 550, 600, 0, 0},
                 {"boulder at the wall", boulder, 1276, 639, 1150, 560},
                 {"sweep", sweep, 1980, 551, 100, 300}};
    const std::pair<int, int> centre{stayfix::Screen::kW / 2, stayfix::Screen::kH / 2};
    for (const auto& d : draws) {
        EXPECT_EQ(screen.Draw(*d.e, d.x - centre.first, d.y - centre.second), centre) << d.family;
        EXPECT_NE(screen.Draw(*d.e, d.startX - centre.first, d.startY - centre.second), centre) << d.family;
    }
    // The boulder's fade runs out thirteen passes after it was blocked.
    for (int pass = 71; pass <= 80; ++pass) stage->UpdateObjects();
    EXPECT_FALSE(boulder->m_bActive);
}

}  // namespace
