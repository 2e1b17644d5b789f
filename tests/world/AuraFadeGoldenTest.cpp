// An aura fading in, read back from the device's back buffer: message 367 gives the local
// player aura 2501 at alpha 10 with a step of 30; every update adds the step, the world's drawing
// shows the aura with its alpha, and above 255 the aura stays fully shown. Each frame's pixel is
// the one the device gives the same picture drawn with that frame's alpha.
#include "RenderFixture.h"

#include <cstring>

#include "core/PlayerIndex.h"
#include "net/PacketRecords.h"
#include "protocol/PlayerStateEffects.h"
#include "support/MyInfoStateReset.h"
#include "support/StageRulesSkills.h"
#include "world/RenderRules.h"

namespace {
using namespace renderfix;

constexpr int kMe = 7;
constexpr int kAuraX = 160, kAuraY = 120, kRefX = 60;

class AuraFadeGolden : public Render {
protected:
    void SetUp() override {
        Render::SetUp();
        fixture::ResetMyInfoState();
        fixture::SkillAt(1, 0, 31204);
        me = project->CreateMyPlayer(body.get(), motion.get(), 1, 0, 160, 200, 1, 1, 1.0f);
        ASSERT_NE(me, nullptr);
        Place(*me, 160, 200);
        me->m_AvatarDress.m_pSprite = body.get();
        me->m_szName = u"";
        me->m_nServerId = kMe;
        g_nMyPlayerIndex = kMe;
        g_MyStage.m_pMyPlayer = me;
        aura = fixture::MakeSolidSprite({{12, 12, 0xFFFFFF}});
        ASSERT_NE(aura, nullptr);
    }
    void TearDown() override {
        g_MyStage.m_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        fixture::ResetMyInfoState();
        Render::TearDown();
    }
    void SendAura(int8_t state) {
        PKT_MSG_367 r;
        r.Init();
        r.Set<int16_t>(12, kMe);
        r.Set<int8_t>(14, state);
        OnAuraState(r);
    }
    // The aura's pixel in the world's drawing, and the device's pixel of the same picture drawn
    // with the alpha on its own.
    uint16_t AuraPixel() {
        Clear();
        project->Render(1, 255, 255, 255, 255, me, false);
        return Px(kAuraX, kAuraY);
    }
    uint16_t ReferencePixel(float alpha) {
        Clear();
        jObject_Effect ref;
        Place(ref, kRefX, kAuraY, aura.get());
        const uint32_t c = worldrender::GreyColour(worldrender::AlphaOf(alpha));
        worldrender::StoreAndDraw(ref, map.GetViewRect(), c, c);
        return Px(kRefX, kAuraY);
    }

    jObject_MyPlayer* me = nullptr;
    std::unique_ptr<jSprite> aura;
};

}  // namespace

TEST_F(AuraFadeGolden, TheAuraFadesInStepByStepAndStaysFullyShown) {
    SendAura(12);
    ASSERT_EQ(me->GetAttachedEffectCount(), 1);
    jObject_Effect* e = me->GetAttachedEffect(0);
    ASSERT_EQ(e->m_nKind, 2501);
    // The aura's picture, where the player's per-frame code holds it above the player.
    e->SetSprite(aura.get());
    e->m_pMotion = motion.get();
    e->SetPos(kAuraX, kAuraY);
    ASSERT_TRUE(worldrender::IsFormat1(*e));

    // Frame n shows alpha 10 + 30 n until the step passes 255.
    const float alphas[] = {10.0f, 40.0f, 70.0f, 100.0f, 130.0f, 160.0f, 190.0f, 220.0f, 250.0f, 255.0f, 255.0f};
    uint16_t previous = 0;
    for (size_t n = 0; n < sizeof alphas / sizeof alphas[0]; ++n) {
        SCOPED_TRACE(n);
        if (n > 0) e->Update();
        ASSERT_FLOAT_EQ(e->m_fAlpha, alphas[n]);
        const uint16_t px = AuraPixel();
        EXPECT_EQ(px, ReferencePixel(alphas[n]));
        // The faintest alphas stay under one step of red.
        if (alphas[n] >= 70.0f) {
            EXPECT_NE(px, kBlack);
        }
        if (n > 0) {
            EXPECT_GE(px & 0xF800, previous & 0xF800);
        }
        if (n > 2 && alphas[n] > alphas[n - 1]) {
            EXPECT_GT(px & 0xF800, previous & 0xF800) << "brighter every frame";
        }
        previous = px;
    }
    EXPECT_EQ(previous, kWhite) << "fully shown";
    EXPECT_EQ(e->m_bFade, 0);
}

TEST_F(AuraFadeGolden, TheEndedAuraFadesOutAndIsNoLongerDrawn) {
    SendAura(12);
    jObject_Effect* e = me->GetAttachedEffect(0);
    ASSERT_NE(e, nullptr);
    e->SetSprite(aura.get());
    e->m_pMotion = motion.get();
    e->SetPos(kAuraX, kAuraY);
    for (int i = 0; i < 9; ++i) e->Update();
    ASSERT_EQ(AuraPixel(), kWhite);
    SendAura(0);
    // 255 less 10 a frame: 25 frames still drawn, darker each time, then released.
    uint16_t previous = kWhite;
    for (int i = 1; i <= 25; ++i) {
        e->Update();
        const uint16_t px = AuraPixel();
        EXPECT_EQ(px, ReferencePixel(255.0f - 10.0f * static_cast<float>(i))) << i;
        EXPECT_LE(px & 0xF800, previous & 0xF800) << i;
        previous = px;
    }
    e->Update();
    EXPECT_FALSE(e->m_bActive);
}
