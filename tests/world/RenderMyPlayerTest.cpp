// The local player in the world's drawing, in the back buffer: the gate, blinking and hiding,
// the carried objects' shadow, the name plate's classes and colours, the guild tag and the
// marker record.
#include "RenderFixture.h"

#include "game/MyInfoStatePending.h"

namespace {
using namespace renderfix;

class RenderMyPlayer : public Render {
protected:
    void SetUp() override {
        Render::SetUp();
        me = project->CreateMyPlayer(body.get(), motion.get(), 1, 0, 160, 200, 1, 1, 1.0f);
        ASSERT_NE(me, nullptr);
        Place(*me, 160, 200);
        me->m_AvatarDress.m_pSprite = body.get();  // one part layer that counts
        me->m_szName = u"";
        g_sprNamePlate = fill.get();
    }
    void Draw() { project->Render(1, 255, 255, 255, 255, me, false); }
    jObject_MyPlayer* me = nullptr;
};

TEST_F(RenderMyPlayer, DrawnOnlyWithALayerThatCountsAndBelowTeamMatchState2) {
    Draw();
    EXPECT_TRUE(BodyAt(160, 200));
    Clear();
    me->m_AvatarDress.m_pSprite = nullptr;
    me->m_AvatarSpare.m_pSprite = body.get();  // not a drawn layer
    Draw();
    EXPECT_FALSE(AnyDrawn());
    me->m_AvatarDress.m_pSprite = body.get();
    g_nTeamMatchState = 2;
    me->m_bMarker = 1;
    Draw();
    EXPECT_FALSE(AnyDrawn());
    EXPECT_EQ(g_MyStage.m_rcMyPlayerMarker.wFirst, 0) << "not even the marker";
}

TEST_F(RenderMyPlayer, BlinkDrawsTheBodyEveryFifthCountAndTheCarriedObjectsAlways) {
    jObject carried;
    Place(carried, 100, 200);
    me->m_pCarriedA = &carried;
    me->m_nCountdown2 = 10;
    Draw();
    EXPECT_TRUE(BodyAt(160, 200));
    EXPECT_TRUE(BodyAt(100, 200));
    Clear();
    me->m_nCountdown2 = 11;
    Draw();
    EXPECT_FALSE(BodyAt(160, 200));
    EXPECT_TRUE(BodyAt(100, 200));
    me->m_pCarriedA = nullptr;
}

TEST_F(RenderMyPlayer, FlashShowsTheBodyOnEvenCountdowns) {
    me->m_nCountdown = 4;
    Draw();
    EXPECT_TRUE(BodyAt(160, 200));
    Clear();
    me->m_nCountdown = 3;
    Draw();
    EXPECT_FALSE(BodyAt(160, 200));
}

TEST_F(RenderMyPlayer, HideLevelsSetTheBodyAlpha) {
    struct Case {
        int8_t level;
        float alpha;
        uint32_t colour;
    } cases[] = {{0, 300.0f, 0xFFFFFFFF}, {0, 128.0f, 0x80FFFFFF}, {1, 255.0f, 0x64FFFFFF}, {2, 0.0f, 0x64FFFFFF},
                 {3, 255.0f, 0x00FFFFFF}};
    for (const Case& c : cases) {
        me->m_cHideState = c.level;
        me->m_fAlpha = c.alpha;
        Draw();
        EXPECT_EQ(me->m_dwColor, c.colour) << int(c.level) << " " << c.alpha;
    }
}

TEST_F(RenderMyPlayer, CarriedObjectsOfKinds6000000To6999999GetAShadow) {
    auto shadow = fixture::MakeSolidSprite({{8, 8, PieceRgb(3)}});
    g_pMarkSprite = shadow.get();
    jObject carried;
    Place(carried, 100, 100, white32.get());
    carried.m_nKind = 6000001;
    me->m_pCarriedA = &carried;
    me->SetDirection(-1);
    Draw();
    // The shadow 8 wide centred at (ox - d, oy): one pixel right of the object for a player
    // facing left, so it shows from x 97 to 104 around the object's 98-101.
    EXPECT_NE(Px(104, 100), kBlack);
    EXPECT_EQ(Px(105, 100), kBlack);
    Clear();
    carried.m_nKind = 7000000;
    carried.SetPos(100, 100);
    Draw();
    EXPECT_FALSE(AnyIn(102, 98, 104, 102)) << "no shadow for another kind";
    me->m_pCarriedA = nullptr;
}

TEST_F(RenderMyPlayer, PlateClassByNameWidthAndTheEmptyGuildTag) {
    // Name widths 42, 48, 84 and 96: plates 45, 69, 93 and 138 at (x, y + 30), 15 high.
    struct Case {
        const char16_t* name;
        int plate;
    } cases[] = {{u"abcdefg", 45}, {u"abcdefgh", 69}, {u"abcdefghijklmn", 93}, {u"abcdefghijklmnop", 138}};
    for (const Case& c : cases) {
        Clear();
        me->m_szName = c.name;
        me->m_bPlatePulse = 1;  // a visible box: pulse byte 255 gives 0xFFFF3232
        me->m_nPlatePulse = 255;
        Draw();
        const int left = 160 - c.plate / 2;
        EXPECT_NE(Px(left, 230), kBlack) << c.plate;
        EXPECT_NE(Px(left + c.plate - 1, 230), kBlack) << c.plate;
        EXPECT_EQ(Px(left + c.plate, 230), kBlack) << c.plate;
        EXPECT_EQ(Px(left - 1, 230), kBlack) << c.plate;
    }
}

TEST_F(RenderMyPlayer, ANameWithoutGuildSitsAtY25) {
    me->m_szName = u"abc";
    me->m_bPlatePulse = 1;
    me->m_nPlatePulse = 255;
    Draw();
    // The text is clipped to the plate box (y + 30, 15 + 3 high) and drawn at y + 25.
    EXPECT_TRUE(AnyIn(150, 221, 170, 236));
}

TEST_F(RenderMyPlayer, PlateColoursOnTheFactionMaps) {
    me->m_szName = u"abc";
    g_nTheme = 15, g_nStage = 22;
    Draw();
    EXPECT_EQ(Px(160 - 22, 230), kBlack) << "no side: 0x96000000";
    g_MyInfoState.m_nMatchSide = 0;
    me->m_nFaction = 1;
    Draw();
    const uint16_t p = Px(160 - 22, 230);  // 0xA0FF0072 over black
    EXPECT_GT(p >> 11, 15);
    EXPECT_EQ((p >> 5) & 0x3F, 0);
    g_MyInfoState.m_nMatchSide = -1;
}

TEST_F(RenderMyPlayer, TheMarkerRecordIsWritten) {
    auto marker = fixture::MakeSolidSprite({{9, 6, 0xFFFFFF}});
    g_pMyMarkerSprite = marker.get();
    me->m_bMarker = 1;
    Draw();
    const auto& m = g_MyStage.m_rcMyPlayerMarker;
    EXPECT_EQ(m.wFirst, 560);
    EXPECT_EQ(m.wSecond, 30);
    EXPECT_EQ(m.rc.left, 160 - 3);
    EXPECT_EQ(m.rc.top, 200 - 2 - 100);
    EXPECT_EQ(m.rc.right, 160 + 3);
    EXPECT_EQ(m.rc.bottom, 200 + 2 - 100);
    EXPECT_TRUE(BodyAt(160, 100));
    me->SetDirection(-1);
    me->m_bRiding = true;
    g_bHideMyMarker = true;
    Clear();
    Draw();
    EXPECT_EQ(m.rc.left, 160 - 3 + 5);
    EXPECT_EQ(m.rc.top, 200 - 2 - 150);
    EXPECT_FALSE(AnyIn(150, 40, 175, 60));
}

}  // namespace
