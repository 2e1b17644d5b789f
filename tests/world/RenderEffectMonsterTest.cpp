// The effect and monster passes of the world's drawing in the back buffer: timer effects and
// the countdown digits, the Seance effects once per foreign Seance, the kinds never drawn, the
// effect filter, the alternative tint, attached objects; monster variants, plates, gauges,
// bobbing marks and the kinds drawn twice or never.
#include "RenderFixture.h"

#include "core/FrameCounter.h"
#include "core/PlayerIndex.h"
#include "features/fatewar/CFateWar.h"
#include "gui/UILoaders.h"
#include "media/jSpritePack.h"
#include "platform/FileSystem.h"
#include "support/MonsterDictionaryTable.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"

namespace {
using namespace renderfix;

class RenderEffects : public Render {
protected:
    jObject_Effect* NewEffect(int kind, double x, double y, jSprite* sprite = nullptr) {
        jObject_Effect* e = project->GetFreeEffect();
        EXPECT_NE(e, nullptr);
        Place(*e, x, y, sprite);
        e->m_nKind = kind;
        return e;
    }
    // Another player's Seance at (x, y) with its owner (off the screen), shown at full size
    // and alpha when a look is given.
    jObject_Seance* ForeignSeance(double x, double y, int32_t owner, jSprite* look = nullptr) {
        jObject_Seance* s = project->GetFreeSeance();
        Place(*s, x, y, look);
        if (look) {
            s->m_fAlpha = 255.0f;
            s->m_fAppearScale = 1.0f;
        }
        s->m_nServerId = owner;
        jObject_Player* p = project->GetFreePlayer();
        Place(*p, 3000, 60);
        p->m_nServerId = owner;
        return s;
    }
};

TEST_F(RenderEffects, TimerEffectsWithTheCountdownDigits) {
    g_MyStage.m_pTimerDigits = digits.get();
    jObject_Effect* e = NewEffect(2616, 160, 200, white32.get());
    g_nEventCountdown = 35999;  // 14 minutes and a bit
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(160, 200));
    // Translucent (0xB4FFFFFF) digits 80 above the effect, their top-left corners at the points.
    EXPECT_NE(Px(160 - 9, 120), kBlack);
    EXPECT_NE(Px(160 + 4, 120), kBlack);
    EXPECT_EQ(Px(160 - 10, 120), kBlack);
    EXPECT_NE(Px(160 - 9, 120), Piece(1)) << "not opaque";
    // A format-1 timer effect has its digits 90 pixels higher, opaque: 1 and 4 show.
    Clear();
    e->SetSprite(body.get());
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(Px(160 - 9, 30), Piece(1));
    EXPECT_EQ(Px(160 + 4, 30), Piece(4));
    EXPECT_FALSE(AnyIn(150, 118, 170, 122));
    // Kind 2605 is a timer effect without the countdown.
    Clear();
    e->m_nKind = 2605;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(160, 200));
    EXPECT_FALSE(AnyIn(140, 20, 180, 40));
    // The timer pass has no view test: out of view the effect is still drawn (off the screen).
    e->SetPos(5000, 200);
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(e->m_dwColor, 0xFFFFFFFFu);
}

TEST_F(RenderEffects, KindsThatTheRenderNeverDraws) {
    for (int kind : {401, 3417, 3421, 3429}) {
        Clear();
        NewEffect(kind, 160, 200)->m_dwColor = 0x01020304;
        project->Render(1, 255, 255, 255, 255, nullptr, false);
        EXPECT_FALSE(AnyDrawn()) << kind;
        project->GetEffect(0)->m_bActive = false;
    }
}

TEST_F(RenderEffects, FilterModeMinus2ShowsOnlyTheDuelTargetsAndMine) {
    g_nMyPlayerIndex = 7;
    g_nDuelTargetIndex = 9;
    NewEffect(2000, 40, 200)->m_nServerId = 7;
    NewEffect(2000, 120, 200)->m_nServerId = 9;
    NewEffect(2000, 200, 200)->m_nServerId = 8;
    g_MyStage.m_bEffectFilter = g_MyStage.m_bEffectFilterArmed = 1;
    g_MyStage.m_nEffectFilterMode = -2;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(40, 200));
    EXPECT_TRUE(BodyAt(120, 200));
    EXPECT_FALSE(BodyAt(200, 200));
    g_MyStage.m_bEffectFilterArmed = 0;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(200, 200));
    g_nMyPlayerIndex = -1;
}

TEST_F(RenderEffects, DuelFieldShowsOnlyMineAndThePartnersWithoutAViewTest) {
    g_nMyPlayerIndex = 7;
    g_nPairPartnerIndex = 9;
    NewEffect(2000, 40, 200)->m_nServerId = 9;
    NewEffect(2000, 200, 200)->m_nServerId = 8;
    g_nTheme = 102, g_nStage = 5;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(40, 200));
    EXPECT_FALSE(BodyAt(200, 200));
    Clear();
    g_nStage = 33;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(200, 200));
    g_nMyPlayerIndex = -1;
}

TEST_F(RenderEffects, Kind2520AltTintHasNoRed) {
    jObject_Effect* e = NewEffect(2520, 160, 200);
    e->m_fAlpha = 128.0f;
    e->m_bAltTint = 1;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(e->m_dwColor, 0x8000FFFFu);
    e->m_nKind = 2521;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(e->m_dwColor, 0x80808080u);
    e->SetSprite(white32.get());
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(e->m_dwColor, 0x80FFFFFFu);
}

TEST_F(RenderEffects, AnEffectOutOfViewIsDrawnWithItsAttachedObjectInView) {
    jObject_Effect* e = NewEffect(2000, 5000, 200);
    auto* child = new jObject_Effect;
    Place(*child, 160, 200, white32.get());
    e->m_pChild = child;
    e->m_fAlpha = 100.0f;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(160, 200));
    EXPECT_EQ(child->m_dwColor, 0x64FFFFFFu) << "the effect's alpha";
    EXPECT_EQ(e->m_dwColor, 0x64646464u);
}

TEST_F(RenderEffects, SeanceEffectsOncePerDrawnForeignSeance) {
    jObject_MyPlayer& me = *project->CreateMyPlayer(body.get(), motion.get(), 1, 0, 0, 0, 1, 1, 1.0f);
    me.m_nServerId = 1;
    me.m_bActive = false;  // only its server id is compared here
    jObject_Effect* e = NewEffect(8100, 160, 200, white32.get());
    e->m_fAlpha = 64.0f;
    project->Render(1, 255, 255, 255, 255, &me, false);
    EXPECT_FALSE(BodyAt(160, 200)) << "no Seance drawn: no Seance effect";
    // Two other players' Seances in view, each with its owner.
    for (int k = 0; k < 2; ++k) ForeignSeance(40 + 60 * k, 60, 20 + k);
    project->Render(1, 255, 255, 255, 255, &me, false);
    const int twice = Red(160, 200);
    Clear();
    project->m_Seances.Get(2)->m_bActive = false;
    project->Render(1, 255, 255, 255, 255, &me, false);
    const int once = Red(160, 200);
    EXPECT_GT(once, 0);
    EXPECT_GT(twice, once) << "drawn once per Seance: the translucency compounds";
}

// Opaque Seance effects drawn after each of two Seances: the last Seance's body lies under
// them and the first's under that, as drawing them after every Seance leaves it, while the
// device leaves out the repeats that change nothing.
TEST_F(RenderEffects, OpaqueSeanceEffectsLieOverTheLastSeance) {
    jObject_MyPlayer& me = *project->CreateMyPlayer(body.get(), motion.get(), 1, 0, 0, 0, 1, 1, 1.0f);
    me.m_nServerId = 1;
    me.m_bActive = false;
    auto red = fixture::MakeSolidSprite({{4, 4, 0xFF0000}}), blue = fixture::MakeSolidSprite({{4, 4, 0x0000FF}});
    auto green = fixture::MakeSolidSprite({{4, 4, 0x00FF00}});
    NewEffect(8100, 160, 200, green.get());
    const double at[2] = {158, 162};
    jSprite* looks[2] = {red.get(), blue.get()};
    for (int k = 0; k < 2; ++k) ForeignSeance(at[k], 200, 20 + k, looks[k]);
    plat::gfx::Device* dev = display.Device().GetDevice();
    const uint64_t leftBefore = dev->LeftOutCount();
    project->Render(1, 255, 255, 255, 255, &me, false);
    EXPECT_EQ(Px(159, 200), fixture::Rgb565(0x00FF00)) << "the effect over both Seances";
    EXPECT_EQ(Px(161, 200), fixture::Rgb565(0x00FF00));
    EXPECT_EQ(Px(163, 200), fixture::Rgb565(0x0000FF)) << "the second Seance over the first";
    EXPECT_EQ(Px(156, 200), fixture::Rgb565(0xFF0000));
    EXPECT_GT(dev->LeftOutCount(), leftBefore) << "the effect's first drawing is covered by its second";
}

// Three foreign Seances, each drawn over part of a translucent Seance effect whose frame
// layer 1 shows another image at another place: the pass must leave what drawing the Seance
// and then every collected effect after each of them leaves, the first time through layer 1
// and then through layer 0 (the effect's draw sets it back).
TEST_F(RenderEffects, RepeatedSeancePassMatchesDrawingEachRunInFull) {
    jObject_MyPlayer& me = *project->CreateMyPlayer(body.get(), motion.get(), 1, 0, 0, 0, 1, 1, 1.0f);
    me.m_nServerId = 1;
    me.m_bActive = false;
    jMotionFrame frame = objfix::LayerFrame(1, 0);
    frame.sSprite1 = 1;
    frame.sX1 = 3;
    frame.sY1 = -2;
    const auto layered = objfix::MakeMotion({{"a", {frame}}});
    auto looks = fixture::MakeSolidSprite({{6, 6, 0x00FF00}, {6, 6, 0xFF0000}});
    auto bodies = fixture::MakeSolidSprite({{5, 5, 0x0000FF}});
    jObject_Effect* effects[2] = {NewEffect(8100, 160, 200, looks.get()), NewEffect(8200, 163, 203, looks.get())};
    for (jObject_Effect* e : effects) {
        e->m_pMotion = layered.get();
        e->m_fAlpha = 120.0f;
    }
    effects[1]->m_fAlpha = 255.0f;
    for (int k = 0; k < 3; ++k) ForeignSeance(157 + 3 * k, 199 + 2 * k, 20 + k, bodies.get());
    const auto picture = [&] {
        std::vector<uint16_t> px;
        for (int y = 180; y < 220; ++y)
            for (int x = 140; x < 180; ++x) px.push_back(Px(x, y));
        return px;
    };
    for (jObject_Effect* e : effects) e->SetFrameLayer(1);
    project->CollectSeanceEffects(1);
    for (int i = 1; i < jProject::kSeances; ++i) {
        jObject_Seance* s = project->m_Seances.Get(i);
        if (project->DrawSeance(s, 1, &me) && jProject::FindPlayerOf(s)) project->RenderSeanceEffects();
    }
    const std::vector<uint16_t> inFull = picture();
    Clear();
    for (jObject_Effect* e : effects) e->SetFrameLayer(1);
    project->Render(1, 255, 255, 255, 255, &me, false);
    EXPECT_TRUE(picture() == inFull);
    EXPECT_NE(inFull, std::vector<uint16_t>(inFull.size(), kBlack)) << "something was drawn";
}

class RenderMonsters : public Render {
protected:
    jObject_Monster* NewMonster(int kind, double x, double y, jSprite* sprite = nullptr) {
        jObject_Monster* m = project->GetFreeMonster();
        EXPECT_NE(m, nullptr);
        Place(*m, x, y, sprite);
        m->m_nKind = kind;
        return m;
    }
    void SetUp() override {
        Render::SetUp();
        g_sprNamePlate = fill.get();
        g_sprGauge = fill.get();
    }
};

TEST_F(RenderMonsters, PlateWidthFollowsTheNameWidth) {
    // The test font is 6 pixels a character: 42 -> 43, 48 and 66 -> 67, 72 -> 91.
    struct Case {
        const char16_t* name;
        int plate;
    } cases[] = {{u"abcdefg", 43}, {u"abcdefgh", 67}, {u"abcdefghijk", 67}, {u"abcdefghijkl", 91}};
    for (const Case& c : cases) {
        Clear();
        jObject_Monster* m = NewMonster(1000500, 160, 200);
        m->m_nHP = m->m_nMaxHP = 10;
        fixture::SetMonsterName(1000500, c.name);
        project->Render(1, 255, 255, 255, 255, nullptr, false);
        // The full gauge spans the plate width from x - W / 2 at y + 30.
        EXPECT_TRUE(AnyIn(160 - c.plate / 2, 230, 160 - c.plate / 2, 234)) << c.plate;
        EXPECT_TRUE(AnyIn(160 - c.plate / 2 + c.plate - 1, 230, 160 - c.plate / 2 + c.plate - 1, 234)) << c.plate;
        EXPECT_FALSE(AnyIn(160 - c.plate / 2 + c.plate, 230, 160 - c.plate / 2 + c.plate + 2, 234)) << c.plate;
        m->m_bActive = false;
    }
}

TEST_F(RenderMonsters, HalfHpGaugeOnA67PixelPlateIs33Wide) {
    jObject_Monster* m = NewMonster(1000500, 160, 200);
    m->m_nHP = 50, m->m_nMaxHP = 100;
    fixture::SetMonsterName(1000500, u"abcdefgh");
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(AnyIn(127, 230, 127, 234));
    EXPECT_TRUE(AnyIn(159, 230, 159, 234));
    EXPECT_FALSE(AnyIn(160, 230, 165, 234));
    // No HP: no plate.
    Clear();
    m->m_nHP = 0;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FALSE(AnyIn(120, 215, 200, 240));
}

TEST_F(RenderMonsters, ThePlainVariantOnTheWarMapsHasNoPlates) {
    jObject_Monster* m = NewMonster(1000500, 160, 200);
    m->m_nHP = m->m_nMaxHP = 10;
    g_nTheme = 15, g_nStage = 21;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(160, 200));
    EXPECT_FALSE(AnyIn(120, 215, 200, 240));
    // Theme 10 is plain only while the war runs on the war channel.
    Clear();
    g_nTheme = 10, g_nStage = 28;
    g_FateWar.m_nState = 1;
    g_MyCharSelect.m_nChannelIndex = 5;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FALSE(AnyIn(120, 215, 200, 240));
    g_FateWar.m_nState = 0;
}

TEST_F(RenderMonsters, TeamMarkBobsAndRestsInActions4And10) {
    // The marks are read from the monster sign pack as the loading scene reads it: entry 2 is
    // team 2's six bobbing frames.
    std::vector<fixture::SolidFrame> marks;
    for (int k = 0; k < 6; ++k) marks.push_back({2, 2, PieceRgb(20 + k)});
    fixture::ScopedCwd cwd("teammark");
    const std::vector<uint8_t> other = fixture::SolidSpriteFile({{2, 2, 0x000000}});
    cwd.Dir().Write("Mob_SignImage.csp", fixture::WriteSpritePack({{0, 0, {0}, other},
                                                                   {0, 0, {1}, other},
                                                                   {0, 0, {2}, fixture::SolidSpriteFile(marks)}}));
    plat::fs::InvalidateCache();
    struct PacksRenderEffectMonster {
        jSpritePackList list;
        jSpritePackList* saved = g_pSpritePackList;
        PacksRenderEffectMonster() { g_pSpritePackList = &list; }
        ~PacksRenderEffectMonster() { g_pSpritePackList = saved; }
    } packs;
    ASSERT_TRUE(LoadSpritePack(82, u"./Mob_SignImage.csp", true));
    std::vector<objfix::ActionSpec> actions;
    for (int a = 0; a < 11; ++a) actions.push_back({"a" + std::to_string(a), {objfix::LayerFrame(1, 0)}});
    auto eleven = objfix::MakeMotion(actions);
    jObject_Monster* m = NewMonster(1000500, 160, 250);
    m->m_pMotion = eleven.get();
    m->m_nTeam = 2;
    constexpr int kDX[6] = {0, -1, 0, -6, -7, -8}, kDY[6] = {0, -3, -2, -2, 2, 8};
    for (int i = 0; i < 6; ++i) {
        Clear();
        g_nFrameCount = 30 * 7 + 5 * i + 4;
        project->Render(1, 255, 255, 255, 255, nullptr, false);
        EXPECT_EQ(Px(160 + kDX[i], 250 - 191 + kDY[i]), Piece(20 + i)) << i;
    }
    for (int action : {4, 10}) {
        Clear();
        m->SetAction(action);
        project->Render(1, 255, 255, 255, 255, nullptr, false);
        EXPECT_FALSE(AnyIn(140, 40, 170, 75)) << action;
    }
}

TEST_F(RenderMonsters, Kind1060071IsDrawnTwiceAnd1060000Never) {
    jObject_Monster* m = NewMonster(1000500, 160, 200, white32.get());
    m->m_fAlpha = 64.0f;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    const int once = Red(160, 200);
    Clear();
    m->m_nKind = 1060071;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_GT(Red(160, 200), once);
    Clear();
    m->m_nKind = 1060000;
    auto* attached = new jObject_Effect;
    Place(*attached, 100, 100);
    m->m_pAttached = attached;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FALSE(BodyAt(160, 200));
    EXPECT_TRUE(BodyAt(100, 100)) << "its attached objects are drawn";
}

TEST_F(RenderMonsters, PairedPlayEndsThePassAtTheFirstMonsterNotAlwaysShown) {
    jObject_MyPlayer& me = *project->CreateMyPlayer(body.get(), motion.get(), 1, 0, 0, 0, 1, 1, 1.0f);
    me.m_bActive = false;
    me.m_bPairPlay = true;
    NewMonster(1000500, 60, 200);
    NewMonster(1000031, 160, 200);
    project->Render(1, 255, 255, 255, 255, &me, false);
    EXPECT_FALSE(BodyAt(60, 200));
    EXPECT_FALSE(BodyAt(160, 200));
    me.m_bPairPlay = false;
    project->Render(1, 255, 255, 255, 255, &me, false);
    EXPECT_TRUE(BodyAt(60, 200));
    EXPECT_TRUE(BodyAt(160, 200));
}

}  // namespace
