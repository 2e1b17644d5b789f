// The local player in the world's drawing, in the back buffer: the gate, blinking and hiding,
// the carried objects' shadow, the name plate's classes and colours, the guild tag and the
// marker record.
#include "RenderFixture.h"

#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "world/CaptionTable.h"
#include "world/ObjectOverlayCall.h"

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
    void TearDown() override {
        g_FateWar.Reset();
        g_FateWar.m_pKillSprite = nullptr;
        g_MyInfoState.m_nMatchSide = -1;
        g_MyInfoState.m_anGaugeA[0] = g_MyInfoState.m_anGaugeA[1] = 0;
        g_CaptionTable.clear();
        g_LastObjectOverlay = ObjectOverlayCall{};
        Render::TearDown();
    }
    void Draw() { project->Render(1, 255, 255, 255, 255, me, false); }
    // Whether a pixel of frame k of the test sprites shows inside [x0, x1] x [y0, y1].
    bool PieceIn(int k, int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Px(x, y) == Piece(k)) return true;
        return false;
    }
    // A sprite of 2 x 2 frames 0..n-1 in the colours of the balloon pieces.
    static std::unique_ptr<jSprite> Pieces(int n) {
        std::vector<fixture::SolidFrame> frames;
        for (int k = 0; k < n; ++k) frames.push_back({2, 2, PieceRgb(k)});
        return fixture::MakeSolidSprite(frames);
    }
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
    // An emoticon kind: the body's drawing places it beside the head, 43 ahead and 62 up.
    jObject carried;
    Place(carried, 0, 0);
    carried.m_nKind = 6000001;
    me->m_pTimedEffect = &carried;
    me->m_nCountdown2 = 10;
    Draw();
    EXPECT_TRUE(BodyAt(160, 200));
    EXPECT_TRUE(BodyAt(203, 138));
    Clear();
    me->m_nCountdown2 = 11;
    Draw();
    EXPECT_FALSE(BodyAt(160, 200));
    EXPECT_TRUE(BodyAt(203, 138));
    me->m_pTimedEffect = nullptr;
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
    Place(carried, 0, 0, white32.get());
    carried.m_nKind = 6000001;
    me->m_pTimedEffect = &carried;
    me->SetDirection(-1);
    Draw();
    // Placed at (160 - 43, 200 - 62); the shadow 8 wide centred at (ox - d, oy): one pixel
    // right of the object for a player facing left, so it shows up to x 121.
    EXPECT_NE(Px(121, 138), kBlack);
    EXPECT_EQ(Px(122, 138), kBlack);
    Clear();
    carried.m_nKind = 7000000;
    Draw();
    EXPECT_FALSE(PieceIn(3, 100, 100, 220, 260)) << "no shadow for another kind";
    me->m_pTimedEffect = nullptr;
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

TEST_F(RenderMyPlayer, TitleBannersBeforeAndAfterTheBody) {
    auto titles = Pieces(47), titles2 = Pieces(7);
    g_pTitleSprite = titles.get();
    g_pTitleSprite2 = titles2.get();
    struct Case {
        int8_t title;
        int frame, x, y;  // the top left of the frame that shows last there at count 0
    } cases[] = {{12, 23, 160 - 68, 200 - 173}, {2, 0, 160 - 55, 200 - 174}, {4, 2, 160 - 72, 200 - 182},
                 {9, 12, 160 - 70, 200 - 184}, {34, 44, 160 - 64, 200 - 174}};
    for (const Case& c : cases) {
        Clear();
        me->m_nTitle = c.title;
        Draw();
        EXPECT_TRUE(PieceIn(c.frame, c.x, c.y, c.x + 1, c.y + 1)) << int(c.title);
    }
    // The animated piece of title 10 changes by the quarter of the frame count mod 40.
    g_nFrameCount = 25;
    me->m_nTitle = 10;
    Clear();
    Draw();
    EXPECT_TRUE(PieceIn(16, 148, 84, 149, 85));
    // Title 1 is the second sprite's frame 0; titles 18-31 show no banner.
    me->m_nTitle = 1;
    Clear();
    Draw();
    EXPECT_TRUE(PieceIn(0, 115, 50, 116, 51));
    for (int8_t t : {18, 25, 31}) {
        me->m_nTitle = t;
        Clear();
        Draw();
        EXPECT_FALSE(AnyIn(0, 0, kW - 1, 180)) << int(t);
    }
    g_nFrameCount = 0;
}

TEST_F(RenderMyPlayer, HeldItemMarksBesideTheBody) {
    auto marks = Pieces(7);
    g_pTitleSprite2 = marks.get();
    // Style 2, kind 3: frame 3 at (X - 5d, Y - 19) and frame 6 at (X + 40d, Y - 16).
    me->m_nHeldMarkStyle = 2;
    me->m_nHeldMarkKind = 3;
    Draw();
    EXPECT_TRUE(PieceIn(3, 154, 180, 156, 182));
    EXPECT_TRUE(PieceIn(6, 199, 183, 201, 185));
    // Style 1, kind 1, facing left: frame 1 at (X + 20, Y - 17), frame 4 at (X - 30, Y - 15).
    me->m_nHeldMarkStyle = 1;
    me->m_nHeldMarkKind = 1;
    me->SetDirection(-1);
    Clear();
    Draw();
    EXPECT_TRUE(PieceIn(1, 179, 182, 181, 184));
    EXPECT_TRUE(PieceIn(4, 129, 184, 131, 186));
    me->m_nHeldMarkKind = 4;
    Clear();
    Draw();
    EXPECT_FALSE(AnyIn(100, 170, 220, 190)) << "a kind outside 1-3";
}

TEST_F(RenderMyPlayer, TheIdleSignAndTheWorkIconOfTheBoard) {
    auto idle = Pieces(1);
    g_pSignIdleSprite = idle.get();
    me->m_cBoardGameA = 1;
    me->m_cBoardGameB = 1;
    Draw();
    EXPECT_TRUE(PieceIn(0, 205, 170, 206, 171));
    me->m_cBoardGameA = -1;
    Clear();
    Draw();
    EXPECT_FALSE(PieceIn(0, 205, 170, 206, 171)) << "no sign without a game";
    jObject icon;
    Place(icon, 0, 0);
    g_pWorkIconObject = &icon;
    me->m_nShopKind = 200;
    me->m_nBoardLevel = 2;
    Draw();
    EXPECT_DOUBLE_EQ(icon.GetX(), 160.0);
    EXPECT_DOUBLE_EQ(icon.GetY(), 200.0 - 36 - 138);
    g_pWorkIconObject = nullptr;
}

TEST_F(RenderMyPlayer, FateWarPlateAndIconsMoveDownUnderASecondName) {
    auto plates = Pieces(12);
    g_FateWar.m_pKillSprite = plates.get();
    g_FateWar.m_nState = 1;
    g_FateWar.SetMyKillCount(10);  // one icon
    g_MyCharSelect.m_nChannelIndex = 5;
    g_nTheme = 10, g_nStage = 22;
    g_MyInfoState.m_nMatchSide = 0;
    Draw();
    // The icons at the base 40 below the player, the first 18 to the left; the plate 10 lower.
    EXPECT_TRUE(PieceIn(1, 140, 238, 143, 241)) << "one icon";
    EXPECT_FALSE(PieceIn(2, 120, 220, 200, 280)) << "a second icon needs 40 kills";
    EXPECT_TRUE(PieceIn(0, 158, 248, 161, 251)) << "the plate 10 below";
    std::u16string second = u"second";
    std::copy(second.begin(), second.end(), me->m_szSecondName);
    Clear();
    Draw();
    EXPECT_TRUE(PieceIn(1, 140, 255, 143, 258)) << "under a second name the base is 57 below";
    EXPECT_TRUE(PieceIn(0, 158, 265, 161, 268));
    EXPECT_TRUE(AnyIn(140, 242, 180, 262)) << "the second name line";
    g_MyCharSelect.m_nChannelIndex = 2;
    Clear();
    Draw();
    EXPECT_FALSE(PieceIn(0, 120, 220, 200, 280)) << "off the war channel: no plate";
}

TEST_F(RenderMyPlayer, AnimatedBadgeAndKiteWithoutFramesDrawNoAnimatedFrame) {
    auto back = Pieces(1), anim = Pieces(4);
    jSprite empty;
    me->m_bBadgeAnim = 1;
    me->m_pBadgeBack = back.get();
    me->m_pBadgeAnim = &empty;
    me->m_nBadgeBackX = 20, me->m_nBadgeBackY = 20;
    me->m_nBadgeAnimX = 40, me->m_nBadgeAnimY = 40;
    me->m_nBadgeOffsetX = 5, me->m_nBadgeOffsetY = 6;
    Draw();
    EXPECT_TRUE(PieceIn(0, 20, 20, 21, 21)) << "the back sprite";
    // With frames: count 25 mod 40 is in the third quarter, frame 2 at (45, 70).
    me->m_pBadgeAnim = anim.get();
    g_nFrameCount = 25;
    Clear();
    Draw();
    EXPECT_TRUE(PieceIn(2, 43, 68, 46, 71));
    me->m_bBadgeAnim = 0;
    // The kite owns its sprites; one without frames shows only its wire.
    me->m_Kite.m_pWireSprite = Pieces(1).release();
    me->m_Kite.m_pKiteSprite = new jSprite;
    me->m_Kite.m_nX = 60, me->m_Kite.m_nY = 60;
    me->m_byKiteFlag = 1;
    Clear();
    Draw();
    EXPECT_TRUE(PieceIn(0, 60, 60, 61, 61));
    me->m_byKiteFlag = 0;
    g_nFrameCount = 0;
}

TEST_F(RenderMyPlayer, TheOverlayComesInTheLayer1CallWhateverTheLayer) {
    me->m_nOverlay = 1;
    me->m_byLayer = 2;
    project->Render(2, 255, 255, 255, 255, me, false);
    EXPECT_EQ(g_LastObjectOverlay.calls, 0);
    Draw();
    EXPECT_EQ(g_LastObjectOverlay.calls, 1);
    EXPECT_EQ(g_LastObjectOverlay.object, me);
    EXPECT_EQ(g_LastObjectOverlay.argb, 0xFF0A0B25u);
}

TEST_F(RenderMyPlayer, TheBalloonRisesForRidingAndTheMarker) {
    jObject balloon;
    Place(balloon, 0, 0);
    me->m_bBalloon = 1;
    me->m_pBalloon = &balloon;
    struct Case {
        bool riding;
        uint8_t marker;
        int dy;
    } cases[] = {{false, 0, 0}, {false, 1, -20}, {true, 0, -30}, {true, 1, -70}};
    for (const Case& c : cases) {
        me->m_bRiding = c.riding;
        me->m_bMarker = c.marker;
        Draw();
        EXPECT_DOUBLE_EQ(balloon.GetY(), 200.0 + c.dy) << c.riding << int(c.marker);
        EXPECT_DOUBLE_EQ(balloon.GetX(), 160.0);
    }
    me->m_bBalloon = 0;
}

TEST_F(RenderMyPlayer, GaugesUnderThePlate) {
    me->m_szName = u"abc";
    g_sprGauge = fill.get();
    g_MyInfoState.m_anGaugeA[0] = 50;
    g_MyInfoState.m_anGaugeA[1] = 100;
    // Plate 45 wide: 50 x 46 / 100 = 23 pixels from x - 22, 3 high at y + 40.
    Draw();
    EXPECT_NE(Px(138, 241), kBlack);
    EXPECT_NE(Px(160, 241), kBlack);
    EXPECT_EQ(Px(161, 241), kBlack);
    EXPECT_EQ(Px(137, 241), kBlack);
    EXPECT_EQ(Px(150, 243), kBlack);
    // The pulsing plate: 50 x 45 / 100 = 22.
    me->m_bPlatePulse = 1;
    Clear();
    Draw();
    EXPECT_NE(Px(159, 241), kBlack);
    EXPECT_EQ(Px(160, 241), kBlack);
    // Another plate mode shows none.
    g_MyStage.m_nPlateMode = 2;
    Clear();
    Draw();
    EXPECT_EQ(Px(150, 241), kBlack);
    g_MyStage.m_nPlateMode = 0;
}

TEST_F(RenderMyPlayer, TheCaptionLineComesFromTheTable) {
    me->m_szName = u"abc";
    g_CaptionTable = {{u"a caption"}};
    me->m_nCaption = 0;
    Draw();
    EXPECT_TRUE(AnyIn(134, 190, 150, 210)) << "54 pixels of text centred at x";
    me->m_nCaption = 3;
    Clear();
    Draw();
    EXPECT_FALSE(AnyIn(134, 190, 150, 210)) << "an index outside the table";
}

}  // namespace
