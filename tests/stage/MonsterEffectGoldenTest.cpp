// One fixed-step run of each family of monster effects in the real pool on the effect tile map,
// drawn into the real device's back buffer where the family's rules put it: a blow on a moving
// monster, a rock that lands and rolls into the wall, a map sweep and a lobbed shot.
#include "MonsterEffectFixture.h"
#include "platform/GfxDevice.h"

namespace {

using monfix::MonsterEffects;
using monfix::Tiles;

class MonsterEffectGolden : public MonsterEffects {
protected:
    static constexpr int kW = 1024, kH = 768;
    void SetUp() override {
        MonsterEffects::SetUp();
        g_DisplayEnvironment = VdDisplayEnvironment{};
        device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(device->Create(nullptr, kW, kH, true));
        device->SetScreenTransform(kW, kH);
        g_pD3DDevice = device.get();
        g_rcClip = {0, 0, kW, kH};
        drawn = fixture::UniformEffectArt({4, 4, 4}, 3, 6, 0xFC00, true);
    }
    void TearDown() override {
        drawn = fixture::EffectArt{};
        g_pD3DDevice = nullptr;
        device.reset();
        g_rcClip = {0, 0, 1024, 768};
        g_DisplayEnvironment = VdDisplayEnvironment{};
        MonsterEffects::TearDown();
    }
    uint16_t Px(int x, int y) {
        const plat::gfx::Surface& s = *device->GetDevice()->BackBuffer();
        uint16_t v;
        std::memcpy(&v, s.Row(y) + 2 * x, 2);
        return v;
    }
    // Lit pixels within 8 pixels of a world point, drawn in a view whose corner is (left, top).
    int LitNear(double x, double y, int left, int top) {
        int n = 0;
        const int cx = static_cast<int>(x) - left, cy = static_cast<int>(y) - top;
        for (int py = cy - 8; py <= cy + 8; ++py)
            for (int px = cx - 8; px <= cx + 8; ++px)
                if (px >= 0 && py >= 0 && px < kW && py < kH) n += Px(px, py) != 0;
        return n;
    }
    std::unique_ptr<jD3DDevice> device;
    fixture::EffectArt drawn;
};

TEST_F(MonsterEffectGolden, EachFamilyMovesWhereItsRulesSayAndIsDrawnThere) {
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
        if (pass == 3) EXPECT_EQ(LiveOfKind(3258), 0);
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

    struct Drawn {
        const char* family;
        jObject_Effect* e;
        double x, y, startX, startY;
        int left, top;
    } draws[] = {{"blow on its monster", blow, 550, 600, 0, 0, 0, 0},
                 {"boulder at the wall", boulder, 1276, 639, 1150, 560, 800, 200},
                 {"sweep", sweep, 1980, 551, 100, 300, 1400, 0}};
    for (const Drawn& d : draws) {
        device->Clear(0, 1.0f);
        const RECT view{d.left, d.top, d.left + kW, d.top + kH};
        const float alpha = d.e->m_fAlpha;
        d.e->m_fAlpha = 255.0f;
        d.e->Draw(view, 0xFFFFFFFF);
        d.e->m_fAlpha = alpha;
        EXPECT_GT(LitNear(d.x, d.y, d.left, d.top), 0) << d.family;
        EXPECT_EQ(LitNear(d.startX, d.startY, d.left, d.top), 0) << d.family << " left its start";
    }
    // The boulder's fade runs out thirteen passes after it was blocked.
    for (int pass = 71; pass <= 80; ++pass) stage->UpdateObjects();
    EXPECT_FALSE(boulder->m_bActive);
}

}  // namespace
