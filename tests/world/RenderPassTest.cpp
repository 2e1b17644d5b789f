// The world's drawing by layer in the back buffer: which passes run with only the local
// player, the layer of each object, the colours stored before drawing, the lineup's tint and
// fade, the floating number and the items.
#include "RenderFixture.h"

#include "core/MousePosition.h"

namespace {
using namespace renderfix;

class RenderPasses : public Render {
protected:
    // One object of every world pass at its own point on layer 1.
    void FillWorld() {
        jObject_Monster* m = project->GetFreeMonster();
        ASSERT_NE(m, nullptr);
        Place(*m, 20, 40);
        jObject_Effect* e = project->GetFreeEffect();
        Place(*e, 60, 40);
        e->m_nKind = 2000;
        jObject_Item* it = project->GetFreeItem();
        Place(*it, 100, 40);
        jObject_Other* o = project->GetFreeOther();
        Place(*o, 140, 40);
        jObject_Object* ob = project->m_ObjectPool6.GetFree();
        Place(*ob, 180, 40);
        jObject_Instantly_Item* ii = project->GetFreeInstantlyItem();
        Place(*ii, 220, 40);
    }
};

TEST_F(RenderPasses, OnlyMyPlayerSkipsEveryWorldPass) {
    FillWorld();
    g_sprFloatDigits = digits.get();
    g_FloatingNumber = {160.0f, 200.6f, 50, 3};
    Both(nullptr, true);
    for (int x : {20, 60, 100, 140, 180, 220}) EXPECT_FALSE(BodyAt(x, 40)) << x;
    EXPECT_TRUE(AnyIn(140, 185, 180, 215)) << "the floating number is not a world pass";
    Clear();
    Both(nullptr, false);
    for (int x : {20, 60, 100, 140, 180, 220}) EXPECT_TRUE(BodyAt(x, 40)) << x;
}

TEST_F(RenderPasses, AnObjectDrawsOnlyInTheCallOfItsLayer) {
    jObject_Item* it = project->GetFreeItem();
    Place(*it, 160, 100);
    it->m_byLayer = 2;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FALSE(AnyDrawn());
    project->Render(2, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(160, 100));
}

TEST_F(RenderPasses, ColoursAreStoredBeforeDrawing) {
    // Items use the colour argument: the alpha colour of their alpha float (above 255 is 255).
    jObject_Item* it = project->GetFreeItem();
    Place(*it, 100, 100);
    it->m_fAlpha = 128.9f;
    jObject_Item* over = project->GetFreeItem();
    Place(*over, 200, 100);
    over->m_fAlpha = 300.0f;
    // A map object of format 1 takes the grey colour of its own alpha; another keeps its colour.
    jObject_Object* grey = project->m_ObjectPool6.GetFree();
    Place(*grey, 100, 200);
    grey->m_fAlpha = 100.0f;
    jObject_Object* plain = project->m_ObjectPool6.GetFree();
    Place(*plain, 200, 200, white32.get());
    plain->m_fAlpha = 100.0f;
    plain->m_dwColor = 0x12345678;
    // Other objects are drawn with the scene tint but show their own colour, which is not stored.
    jObject_Other* other = project->GetFreeOther();
    Place(*other, 280, 200);
    other->m_dwColor = 0xFF00FF00;
    project->Render(1, 255, 10, 20, 30, nullptr, false);
    EXPECT_EQ(it->m_dwColor, 0x80FFFFFFu);
    EXPECT_EQ(over->m_dwColor, 0xFFFFFFFFu);
    EXPECT_EQ(grey->m_dwColor, 0x64646464u);
    EXPECT_EQ(plain->m_dwColor, 0x12345678u);
    EXPECT_EQ(other->m_dwColor, 0xFF00FF00u);
    EXPECT_TRUE(BodyAt(280, 200));
}

TEST_F(RenderPasses, SealItemsHideWhileASealStateIs13) {
    jObject_Item* it = project->GetFreeItem();
    Place(*it, 160, 200);
    it->m_nKind = 8990079;
    g_MyStage.m_nSealStateB = 13;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FALSE(BodyAt(160, 200));
    g_MyStage.m_nSealStateB = 12;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(160, 200));
}

TEST_F(RenderPasses, InstantlyItemAttachedObjectTakesItsOwnAlphaOnlyForKind999990000) {
    jObject_Instantly_Item* it = project->GetFreeInstantlyItem();
    Place(*it, 100, 100);
    it->m_fAlpha = 64.0f;
    auto* fx = new jObject_Effect;
    Place(*fx, 200, 100, white32.get());
    fx->m_fAlpha = 200.0f;
    it->m_pAttached = fx;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(fx->m_dwColor, 0x40FFFFFFu) << "the item's alpha";
    fx->m_nKind = 999990000;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(fx->m_dwColor, 0xC8FFFFFFu) << "its own alpha";
    fx->SetSprite(body.get());  // format 1: the grey colour stored
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(fx->m_dwColor, 0xC8C8C8C8u);
    it->m_pAttached = nullptr;
    delete fx;
}

TEST_F(RenderPasses, FloatingNumberGlyphsAndFall) {
    g_sprFloatDigits = digits.get();
    // 105: the plus glyph then 1, 0, 5; four glyph widths of 8 centred on x.
    g_FloatingNumber = {160.0f, 100.6f, 50, 105};
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FLOAT_EQ(g_FloatingNumber.y, 100.0f);
    const int pen = 160 - 16;
    EXPECT_EQ(Px(pen + 3, 103), Piece(10));
    EXPECT_EQ(Px(pen + 11, 100), Piece(1));
    EXPECT_EQ(Px(pen + 19, 100), Piece(0));
    EXPECT_EQ(Px(pen + 27, 100), Piece(5));
    EXPECT_FALSE(AnyIn(pen + 33, 95, pen + 40, 105)) << "no glyph past the last digit";
    // -7: the minus glyph one lower than the number, width (1 + 1) x 8.
    Clear();
    g_FloatingNumber = {160.0f, 100.6f, 50, -7};
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(Px(160 - 8 + 3, 101), Piece(11));
    EXPECT_EQ(Px(160 - 8 + 11, 100), Piece(7));
    // Each call moves it up by 0.6, and a life of 0 or a value of 0 draws nothing.
    project->Render(2, 255, 255, 255, 255, nullptr, false);
    EXPECT_NEAR(g_FloatingNumber.y, 99.4f, 1e-4);
    Clear();
    g_FloatingNumber = {160.0f, 100.0f, 0, 5};
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FALSE(AnyDrawn());
    EXPECT_FLOAT_EQ(g_FloatingNumber.y, 100.0f);
}

TEST_F(RenderPasses, FloatingNumberFadesBelowLife30) {
    auto white = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(12, {2, 2, 0xFFFFFF}));
    g_sprFloatDigits = white.get();
    g_FloatingNumber = {160.0f, 100.6f, 30, 1};
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(Red(160 - 8 + 11, 100), 31) << "life 30 is opaque";
    Clear();
    g_FloatingNumber = {160.0f, 100.6f, 29, 1};  // 29 x 8.5 = 246.5: alpha 246
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    const int r = Red(160 - 8 + 11, 100);
    EXPECT_LT(r, 31);
    EXPECT_GE(r, 29);
}

class RenderLineup : public Render {
protected:
    void SetUp() override {
        Render::SetUp();
        auto& cs = g_MyCharSelect;
        cs.m_nViewMode = 4;
        cs.m_bLineupShown = 1;
        cs.m_bLineupHover = 1;
        cs.m_fLineupFade = 255.0f;
        std::strcpy(cs.m_aCharSlots[1].szName, "Ann");
        cs.m_aCharSlots[1].bUsed = 1;
        player = project->GetFreePlayer();
        Place(*player, 160, 100);
        player->m_szName = u"Ann";
        player->m_nServerId = 11;
        player->m_AvatarDress.m_bShown = 1;
        project->m_afLineupLight[1] = 0.0f;
    }
    jObject_Player* player = nullptr;
};

TEST_F(RenderLineup, FirstSeenTakes80ThenFadesOrBrightensByTheMouse) {
    g_nMouseX = 250, g_nMouseY = 500;  // left edge: outside (left < x)
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FLOAT_EQ(project->m_afLineupLight[1], 80.0f);
    EXPECT_EQ(project->m_anLineupSeen[1], 1);
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FLOAT_EQ(project->m_afLineupLight[1], 78.5f);
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FLOAT_EQ(project->m_afLineupLight[1], 78.5f) << "below 80 it stays";
    g_nMouseX = 400, g_nMouseY = 550;  // slot 1 is position 1: (450, 400)-(600, 550)
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FLOAT_EQ(project->m_afLineupLight[1], 78.5f) << "outside the second rectangle";
    g_nMouseX = 600, g_nMouseY = 550;  // right and bottom edges are inside
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FLOAT_EQ(project->m_afLineupLight[1], 80.0f);
    project->m_afLineupLight[1] = 254.0f;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FLOAT_EQ(project->m_afLineupLight[1], 255.5f);
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FLOAT_EQ(project->m_afLineupLight[1], 255.5f) << "above 254 it stops";
}

TEST_F(RenderLineup, TheSelectedSlotIsFullyLitAndOtherNamesKeepWhite) {
    g_MyCharSelect.m_nSelectedSlot = 1;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FLOAT_EQ(project->m_afLineupLight[1], 255.0f);
    g_MyCharSelect.m_nSelectedSlot = -1;
    player->m_szName = u"ann";  // case matters: not the slot's character
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(project->m_anLineupSeen[1], 0);
}

TEST_F(RenderLineup, AFadeBelow255DrawsNoPlayer) {
    g_MyCharSelect.m_fLineupFade = 254.99f;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_FALSE(BodyAt(160, 100));
    g_MyCharSelect.m_fLineupFade = 255.0f;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(160, 100));
    Clear();
    g_MyCharSelect.m_fLineupFade = 0.0f;
    g_nScene = 5;  // the in-game stage draws its players whatever the lineup holds
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_TRUE(BodyAt(160, 100));
}

TEST_F(RenderLineup, PagesPastTheThirteenSlotsAreSkipped) {
    g_MyCharSelect.m_nCharPage = 5;  // slots 12, 13 and 14: only 12 exists
    std::strcpy(g_MyCharSelect.m_aCharSlots[12].szName, "Ann");
    g_MyCharSelect.m_aCharSlots[12].bUsed = 1;
    project->Render(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(project->m_anLineupSeen[12], 1);
    EXPECT_FLOAT_EQ(project->m_afLineupLight[12], 80.0f);
}

}  // namespace
