// Remote players in the back buffer: signs, booth, board, kite, icon table and blood-gate mark
// around them; the entry rules, blinking, plate widths and colours, the guild texts and the
// name board under a riding player.
#include "WorldDrawFixture.h"

#include "protocol/LoginState.h"
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "game/MyInfoState.h"
#include "protocol/MessengerGuild.h"
#include "support/GuildWarNames.h"
#include "features/CPvpLeague.h"

namespace {
using namespace drawfix;

// Each test takes a player from the project's pool, sets the fields one draw method reads, calls
// that method directly and reads single pixels back. The balloon sprite gives each frame a colour
// of its own, so comparing a pixel with Piece(n) tells both which frame was drawn and where. The
// back buffer keeps what was drawn, so a test calls Clear() before a step that must not see the
// last one's pixels.
class PlayerDraw : public WorldDraw {
protected:
    void SetUp() override {
        WorldDraw::SetUp();
        // Grade 0 is the ordinary account; StealthHidesFromOrdinaryAccountsOnly raises it to 2, so
        // it is put back on both sides of a test.
        g_nAccountGrade = 0;
    }
    void TearDown() override {
        // g_MyStage is global and outlives the fixture, so its borrowed sprite pointer is dropped
        // before the base class tears down.
        g_MyStage.m_pShopSignSprite = nullptr;
        g_nAccountGrade = 0;
        WorldDraw::TearDown();
    }
    // A player of the project's pool, in use and shown at (x, y), one avatar layer shown.
    jObject_Player* NewPlayer(double x, double y, int32_t index = 11) {
        jObject_Player* p = project->GetFreePlayer();
        EXPECT_NE(p, nullptr);
        Place(*p, x, y);
        p->m_nServerId = index;
        // With m_bShown at 0 DrawPlayer draws nothing at all, as EntryRules checks, so every test
        // that calls it depends on this line.
        p->m_AvatarDress.m_bShown = 1;
        return p;
    }
    // Both corners are included and the colour must match exactly. It suits text, where the place
    // of a single glyph pixel is not worth fixing in the test.
    bool AnyOf(uint16_t colour, int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Px(x, y) == colour) return true;
        return false;
    }
};

// The title is set so that a sign wrongly accepted would also queue text, and both passes are
// tried because a kind may belong to only one: kind 5 draws in the true pass, kind 14 in the false
// one.
TEST_F(PlayerDraw, ShopSignKindsOutsideTheTableDrawAndQueueNothing) {
    g_MyStage.m_pShopSignSprite = g_pPShopSprite = balloon.get();
    jObject_Player* p = NewPlayer(160, 250);
    for (int kind : {18, 25, 31, 35, 255}) {
        p->m_byShopSign = static_cast<uint8_t>(kind);
        p->m_szShopTitle = u"ab";
        project->DrawShopSign(p, 160, 250, false);
        project->DrawShopSign(p, 160, 250, true);
        EXPECT_FALSE(AnyDrawn()) << kind;
        EXPECT_EQ(g_pFontManager->GetQueuedCount(), 0) << kind;
    }
}

TEST_F(PlayerDraw, ShopSignBlinkAndPhases) {
    g_MyStage.m_pShopSignSprite = balloon.get();
    jObject_Player* p = NewPlayer(160, 250);
    p->m_byShopSign = 5;  // drawn after the body; its blink frame 4 at (sx - 48, sy - 167)
    project->DrawShopSign(p, 160, 250, false);
    EXPECT_FALSE(AnyDrawn()) << "not in the pass before the body";
    // The rows fit a blink of ten counts, shown for the first five: 14 % 10 = 4 is shown, 2399 %
    // 10 = 9 is not. Frame 4 starts at (160 - 48, 250 - 167) = (112, 83), so the probe at (113,
    // 84) lies one pixel inside it. Frame 3 must stay visible through both halves of the blink.
    struct Blink {
        int count;
        bool shown;
    } blinks[] = {{0, true}, {4, true}, {5, false}, {9, false}, {10, true}, {14, true}, {15, false}, {2399, false}};
    for (const Blink& b : blinks) {
        Clear();
        g_nFrameCount = b.count;
        project->DrawShopSign(p, 160, 250, true);
        EXPECT_EQ(Px(113, 84) == Piece(4), b.shown) << b.count;
        EXPECT_EQ(Px(104, 81), Piece(3)) << b.count;
    }
    p->m_byShopSign = 14;  // before the body: frame 28 with phases 29, 30, 28 and none
    // Each phase lasts ten counts and four make a round: count 20 gives phase 2, frame 28, and 40
    // starts again at frame 29. In the fourth phase, 30 to 39, nothing is laid over the base, so
    // frame 28 shows there too.
    struct Phase {
        int count, frame;
    } phases[] = {{0, 29}, {9, 29}, {10, 30}, {20, 28}, {30, 28}, {39, 28}, {40, 29}};
    for (const Phase& ph : phases) {
        Clear();
        g_nFrameCount = ph.count;
        project->DrawShopSign(p, 160, 250, false);
        EXPECT_EQ(Px(97, 69), Piece(ph.frame)) << ph.count;
    }
}

TEST_F(PlayerDraw, BoardSignBytes) {
    // Both boards use the same sprite and both show frame 0, so the place of the pixel, not its
    // colour, tells which one was drawn.
    g_pSignBoardSprite = balloon.get();
    g_pBadukBoardSprite = balloon.get();
    jObject_Player* p = NewPlayer(160, 250);
    project->DrawBoardSign(p, 160, 250);
    EXPECT_FALSE(AnyDrawn()) << "(255, 255)";
    // Changing one of the two bytes from 255 is enough to make the player have a sign.
    // m_byBoardFlag then chooses between the sign above the head (1) and the small board (0).
    p->m_abBoardSign[1] = 2;
    p->m_byBoardFlag = 1;
    project->DrawBoardSign(p, 160, 250);
    EXPECT_EQ(Px(160, 130), Piece(0)) << "the sign centred 120 above";
    EXPECT_TRUE(AnyOf(fixture::Rgb565(0xFF0000), 140, 148, 180, 158)) << "string 1030005 in red";
    Clear();
    p->m_byBoardFlag = 0;
    project->DrawBoardSign(p, 160, 250);
    EXPECT_EQ(Px(96, 215), Piece(0)) << "the small board at (sx - 65, sy - 36)";
}

TEST_F(PlayerDraw, BoothPiecesFollowStateKindAndFacing) {
    g_pPShopSprite = balloon.get();
    jObject_Player* p = NewPlayer(160, 250);
    const RECT view = map.GetViewRect();
    // The back piece is frame kind and the front piece frame kind + 3, so kind 2 shows frames 2
    // and 5. Turning round mirrors the offsets: for state 1, kind 2, the back probe goes from 160
    // + 20 to 160 - 20 and the front one from 160 - 30 to 160 + 30.
    struct Case {
        int state, kind, dir, backX, backY, frontX, frontY;
    } cases[] = {
        {1, 2, -1, 180, 242, 130, 236}, {1, 2, 1, 140, 242, 190, 236}, {1, 1, 1, 140, 233, 190, 235},
        {2, 3, 1, 155, 231, 200, 234},  {2, 1, -1, 160, 233, 115, 235},
    };
    for (const Case& c : cases) {
        Clear();
        p->m_byBoothState = static_cast<uint8_t>(c.state);
        p->m_byBoothKind = static_cast<uint8_t>(c.kind);
        p->SetDirection(static_cast<int8_t>(c.dir));
        project->DrawBooth(p, view);
        EXPECT_EQ(Px(c.backX, c.backY), Piece(c.kind)) << c.state << " " << c.kind << " " << c.dir;
        EXPECT_EQ(Px(c.frontX, c.frontY), Piece(c.kind + 3)) << c.state << " " << c.kind << " " << c.dir;
    }
    // The booth state is still 2 from the last case, so the empty buffer is due to the kind alone;
    // 1 to 3 are the kinds that draw above.
    for (int kind : {0, 4, 200}) {
        Clear();
        p->m_byBoothKind = static_cast<uint8_t>(kind);
        project->DrawBooth(p, view);
        EXPECT_FALSE(AnyDrawn()) << kind;
    }
}

TEST_F(PlayerDraw, SixFrameKiteShowsFourFramesThenNothing) {
    jObject_Player* p = NewPlayer(160, 250);
    std::vector<fixture::SolidFrame> frames;
    for (int k = 0; k < 6; ++k) frames.push_back({4, 4, PieceRgb(10 + k)});
    // release() hands the raw pointer to m_Kite; without it the temporary owner would delete the
    // sprite at the end of the statement, before DrawKite uses it.
    p->m_Kite.m_pKiteSprite = fixture::MakeSolidSprite(frames).release();
    p->m_Kite.m_pWireSprite = fixture::MakeSolidSprite({{4, 4, PieceRgb(30)}}).release();
    p->m_byKiteFlag = 1;
    p->m_Kite.m_nX = p->m_Kite.m_nY = 10;
    p->m_Kite.m_fScaleX = p->m_Kite.m_fScaleY = 1.0f;
    p->m_Kite.m_nAnchorX = 100, p->m_Kite.m_nAnchorY = 100;
    p->m_Kite.m_nWindX = 5, p->m_Kite.m_nWindY = -4;
    // The frame follows count % 60 / 10, six frames of ten counts each, but only results 0 to 3
    // are drawn. Count 135 leaves 15 and shows frame 1; count 40 gives 4 and shows nothing. The
    // wire at (11, 11) is expected at every count.
    struct Case {
        int count, frame;  // -1: none
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {25, 2}, {39, 3}, {40, -1}, {59, -1}, {60, 0}, {135, 1}};
    for (const Case& c : cases) {
        Clear();
        g_nFrameCount = c.count;
        project->DrawKite(p);
        EXPECT_EQ(Px(11, 11), Piece(30)) << c.count;
        if (c.frame >= 0)
            EXPECT_EQ(Px(105, 120), Piece(10 + c.frame)) << c.count;
        else
            EXPECT_EQ(Px(105, 120), kBlack) << c.count;
    }
}

TEST_F(PlayerDraw, IconRectanglesAreWrittenPerSlot) {
    auto icon = fixture::MakeSolidSprite({{12, 9, 0xFFFFFF}});
    g_pOverheadIconSprite = icon.get();
    g_awIconPoint[0] = 7, g_awIconPoint[1] = 8;
    // Taking slot 0 first puts the tested player in slot 1 with server index 5, so the check on
    // rc[2] shows that the rectangle is chosen by pool slot plus one and not by server index.
    NewPlayer(0, 0, 3);  // slot 0: another object index
    jObject_Player* p = NewPlayer(160, 250, 5);  // slot 1
    p->m_byIconFlag = 1;
    p->SetDirection(-1);
    project->DrawOverheadIcon(p, 160, 250);
    EXPECT_EQ(g_IconRects.x, 7);
    EXPECT_EQ(g_IconRects.y, 8);
    const IconRectTable::Rect& r = g_IconRects.rc[2];
    // The rectangle is centred on (160 + 5, 250 - 100) and reaches a third of the 12 x 9 sprite to
    // each side, 4 across and 3 down: left 161, right 169, top 147, bottom 153.
    EXPECT_EQ(r.left, 160 - 4 + 5);
    EXPECT_EQ(r.top, 250 - 3 - 100);
    EXPECT_EQ(r.right, 160 + 4 + 5);
    EXPECT_EQ(r.bottom, 250 + 3 - 100);
    EXPECT_EQ(g_IconRects.rc[1].left, 0) << "the other slot is left alone";
    EXPECT_TRUE(BodyAt(165, 150));
    Clear();
    // Hiding stops only the drawing. The rectangle is still rewritten, now 150 above the point
    // because the player rides, so its top moves from 147 to 97.
    g_abIconHide[1] = true;
    p->m_bRiding = true;
    project->DrawOverheadIcon(p, 160, 250);
    EXPECT_EQ(g_IconRects.rc[2].top, 250 - 3 - 150);
    EXPECT_FALSE(AnyDrawn()) << "a stage switch hides the icon";
}

TEST_F(PlayerDraw, BloodGateMarkNumberPicksItsFrame) {
    g_pBloodGateSprite = balloon.get();
    jObject_Player* p = NewPlayer(160, 250);
    // The mark counts from 1 and the frames from 0, so mark 3 shows frame 2. Zero, negative marks
    // and 51 lie outside the range and draw nothing.
    p->m_nBloodGateMark = 3;
    project->DrawBloodGateMark(p, 160, 250);
    EXPECT_EQ(Px(191, 151), Piece(2));
    for (int n : {0, -2, 51}) {
        Clear();
        p->m_nBloodGateMark = n;
        project->DrawBloodGateMark(p, 160, 250);
        EXPECT_FALSE(AnyDrawn()) << n;
    }
}

TEST_F(PlayerDraw, StealthHidesFromOrdinaryAccountsOnly) {
    jObject_Player* p = NewPlayer(160, 150);
    p->m_chStealthCount = 1;
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    EXPECT_FALSE(BodyAt(160, 150));
    // A raised grade still sees the stealthy player, but dimmed: white at alpha 100 over black is
    // neither black nor white. The last step keeps grade 2 and clears the stealth count, which
    // shows that the dimming comes from stealth and not from the grade.
    g_nAccountGrade = 2;
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    const uint16_t dimmed = Px(160, 150);
    EXPECT_NE(dimmed, kBlack);
    EXPECT_NE(dimmed, kWhite) << "drawn at alpha 100";
    Clear();
    p->m_chStealthCount = 0;
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    EXPECT_EQ(Px(160, 150), kWhite);
}

TEST_F(PlayerDraw, BlinkCounterAndCountdownHideTheBody) {
    jObject_Player* p = NewPlayer(160, 150);
    // No row sets both counters, so a missing body can be put down to the one that is not zero;
    // the last row, with both at 0, is the plain case.
    struct Case {
        int blink, countdown;
        bool body;
    } cases[] = {{7, 0, false}, {10, 0, true}, {5, 0, true}, {0, 3, false}, {0, 4, true}, {0, 0, true}};
    for (const Case& c : cases) {
        Clear();
        p->m_nHitBlinkTicks = c.blink;
        p->SetCountdown(c.countdown);
        project->DrawPlayer(p, 1, 0, 255, 255, 255);
        EXPECT_EQ(BodyAt(160, 150), c.body) << c.blink << " " << c.countdown;
    }
}

// The rules are tested one after another on the same player, each step lifting the bar before it.
// Steps that draw nothing leave the buffer black, so Clear() is needed only after a body has
// appeared.
TEST_F(PlayerDraw, EntryRules) {
    jObject_Player* p = NewPlayer(160, 150);
    p->m_AvatarDress.m_bShown = 0;
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn()) << "no avatar part shown";
    p->m_AvatarDress.m_bShown = 1;
    p->m_byHidden = 1;
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn()) << "hidden";
    p->m_byHidden = 0;
    g_MyStage.m_bWatchMarkedOnly = true;
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn()) << "watch mode, unmarked";
    p->m_byMarked = 1;
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    EXPECT_TRUE(BodyAt(160, 150)) << "watch mode, marked";
    Clear();
    g_MyStage.m_bWatchMarkedOnly = false;
    g_nTheme = 102, g_nStage = 32;
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn()) << "duel field, not the match index";
    // 11 is the server index NewPlayer gives by default, so the player now counts as one of the
    // duel's two sides and is drawn.
    g_MyStage.m_anDuelMatchIndex[0] = 11;
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    EXPECT_TRUE(BodyAt(160, 150));
    Clear();
    // Nothing but the layer argument differs from the call that just drew the body.
    project->DrawPlayer(p, 2, 0, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn()) << "another layer";
}

TEST_F(PlayerDraw, PlateClassByNameWidth) {
    // A character is 6 pixels wide, and the pairs sit on both sides of each change of plate: 7
    // characters (42) take the 45 plate, 8 (48) the 69 one. For 45, left is 160 - 22 = 138, so the
    // plate must fill 138 to 182 and leave 137 and 183 black.
    struct Case {
        int chars, plate;
    } cases[] = {{7, 45}, {8, 69}, {11, 69}, {12, 93}, {15, 93}, {16, 138}};  // 42, 48, 66, 72, 90, 96 px
    for (const Case& c : cases) {
        Clear();
        jObject_Player* p = NewPlayer(160, 150);
        p->m_szName = std::u16string(static_cast<size_t>(c.chars), u'a').c_str();
        // The plain plate is black, 0x96000000 in PlateColours, and could not be told from the
        // cleared buffer.
        SetPartyMembers({p->m_nServerId});  // a party member's plate shows on black
        project->DrawPlayer(p, 1, 0, 255, 255, 255);
        const int T = 160, left = 160 - c.plate / 2;
        EXPECT_NE(Px(left, T + 20), kBlack) << c.chars;
        EXPECT_EQ(Px(left - 1, T + 20), kBlack) << c.chars;
        EXPECT_NE(Px(left + c.plate - 1, T + 20), kBlack) << c.chars;
        EXPECT_EQ(Px(left + c.plate, T + 20), kBlack) << c.chars;
        // The name lies on the plate: the depth test lets it through where the plate is.
        EXPECT_EQ(Px(161 - 3 * c.chars, T + 20), kWhite) << c.chars;
        p->m_bActive = false;
    }
}

TEST_F(PlayerDraw, EmptyGuildGivesTheLowNameAndNoGuildLine) {
    jObject_Player* p = NewPlayer(160, 150);
    SetPartyMembers({p->m_nServerId});  // a party member's plate shows on black
    p->m_szName = u"ab";
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    // "[]" is no guild: the name at (sx, sy + 25), nothing at the guild line (sy + 41-57).
    EXPECT_EQ(Px(155, 175), kWhite);
    EXPECT_NE(Px(155, 174), kBlack) << "the plate, centred 30 below, above the name's top row";
    EXPECT_NE(Px(155, 174), kWhite);
    EXPECT_FALSE(AnyIn(100, 193, 220, 210));
    Clear();
    // The same player with a guild name is the counterpart: the band that had to stay empty now
    // holds text, so the earlier check was looking in the right place.
    p->m_szGuildName = u"gg";
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    EXPECT_TRUE(AnyIn(150, 193, 170, 206)) << "a guild line";
}

TEST_F(PlayerDraw, DisplayMode2HidesAThirdGuildsName) {
    jObject_Player* p = NewPlayer(160, 150);
    p->m_szName = u"ab";
    p->m_nGuildId = 3;
    g_nDisplayMode = 2;
    // Guild 3 is neither the enemy's (1) nor the player's own (2), so the name is hidden although
    // "ab" is on the enemy list. Moving the player to guild 2 brings it back.
    g_MyInfoState.m_nEnemyGuildId = 1, g_GuildValues.nGuildId = 2;
    fixture::SetGuildWarEnemies({"ab"});
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    EXPECT_FALSE(AnyIn(100, 160, 220, 200));
    p->m_nGuildId = 2;
    project->DrawPlayer(p, 1, 0, 255, 255, 255);
    EXPECT_TRUE(AnyIn(100, 160, 220, 200));
    // These globals are put back by hand. The checks above are EXPECTs, which do not leave the
    // test when they fail, so these lines are still reached.
    fixture::SetGuildWarEnemies({});
    g_MyInfoState.m_nEnemyGuildId = 0, g_GuildValues.nGuildId = -1;
}

TEST_F(PlayerDraw, RiderNameBoardSitsByTheMountKind) {
    // The loop variable is a reference to the pointer, so the array's own entries are set and
    // whichever board is picked has frame 0.
    for (jSprite*& s : g_apNameBoardSprite) s = balloon.get();
    jObject_Player* p = NewPlayer(160, 150);
    p->m_szName = u"ab";
    p->m_nOrnamentKind = 1;
    p->m_bRiding = true;
    // The mount is found by its rider, not by an id of its own; slot 0 is the local player's.
    jObject_PET* mount = project->GetPet(1);
    ASSERT_NE(mount, nullptr);
    // The mount stands away from its rider so that the board's place shows whose point was used.
    // Kind 9210105 gives (100, 140) and a probe at (76, 158); 9210300 falls back to the rider's
    // (160, 150) and a probe at (136, 168).
    Place(*mount, 100, 100);
    mount->m_pOwner = p;
    mount->m_nServerId = 5;
    struct Case {
        int32_t kind;
        int dy;  // below the mount; -1: the player's own point
    } cases[] = {{9210105, 40}, {9210051, 0}, {9210125, 10}, {9210911, 40}, {9210300, -1}};
    for (const Case& c : cases) {
        Clear();
        mount->m_nKind = c.kind;
        project->DrawPlayer(p, 1, 0, 255, 255, 255);
        // Kind 1 on the narrow board: (X - 30 + 5, Y + 10 + 7).
        const int X = c.dy < 0 ? 160 : 100, Y = c.dy < 0 ? 150 : 100 + c.dy;
        EXPECT_EQ(Px(X - 24, Y + 18), Piece(0)) << c.kind;
    }
}

// This test has no fixture, so it calls ResetAll() itself at the end. State is carried from step
// to step on purpose: a later situation that wins while an earlier one still holds shows which is
// asked first. The colour is read only after a true result.
TEST(PlateColours, ByTheFirstMatchingSituation) {
    jObject_MyPlayer me;
    me.m_chWarSide = 2;
    me.m_byLevel = 50;
    jObject_Player p;
    uint32_t colour = 0;
    g_nTheme = 10, g_nStage = 65;
    // On stage 65 the player's side is compared with the local player's war side, 2: the same side
    // gives the blue plate, another the red one.
    p.m_nSideId = 2;
    EXPECT_TRUE(jProject::PlateColour(&p, 0, false, &me, colour));
    EXPECT_EQ(colour, 0xC83232FFu);
    p.m_nSideId = 1;
    EXPECT_TRUE(jProject::PlateColour(&p, 0, false, &me, colour));
    EXPECT_EQ(colour, 0xC8FF0000u);
    g_nStage = 62;
    EXPECT_TRUE(jProject::PlateColour(&p, 0, false, &me, colour));
    EXPECT_EQ(colour, 0x96000000u) << "stage 62: the plain plate";
    // On stage 62 the sides no longer count, and the second argument alone picks plain, blue or
    // red.
    EXPECT_TRUE(jProject::PlateColour(&p, 1, false, &me, colour));
    EXPECT_EQ(colour, 0x960000FFu);
    EXPECT_TRUE(jProject::PlateColour(&p, 2, false, &me, colour));
    EXPECT_EQ(colour, 0x96FF0000u);
    g_nTheme = 15, g_nStage = 21;
    g_FateWar.m_nState = 1;
    p.m_byFaction = 1;
    // The shade follows the level difference from the local player's 50, and the rows stand at the
    // edges of its bands: 71 is 21 above, 70 and 61 are 20 and 11 above, 60 and 40 are 10 either
    // way, 39 and 30 are 11 and 20 below, 29 is 21 below.
    struct FateCase {
        int level;
        uint32_t colour;
    } fate[] = {{70, 0xFFFF0072}, {71, 0xFFB20050}, {60, 0xA0FF0072}, {61, 0xFFFF0072},
                {40, 0xA0FF0072}, {39, 0x64FF0072}, {30, 0x64FF0072}, {29, 0x32FF0072}};
    for (const FateCase& f : fate) {
        p.m_byLevel = static_cast<uint8_t>(f.level);
        EXPECT_TRUE(jProject::PlateColour(&p, 0, true, &me, colour));
        EXPECT_EQ(colour, f.colour) << f.level;
    }
    p.m_byFaction = 3;
    EXPECT_FALSE(jProject::PlateColour(&p, 0, true, &me, colour)) << "a faction outside 0-2";
    EXPECT_TRUE(jProject::PlateColour(&p, 0, false, &me, colour)) << "without the channel flag";
    EXPECT_EQ(colour, 0x96000000u);
    p.m_nServerId = 44;
    // The match is in the fourth place, behind a stranger and two -1 entries, so the whole list
    // has to be searched and not just its start.
    SetPartyMembers({9, -1, -1, 44});
    EXPECT_TRUE(jProject::PlateColour(&p, 0, false, &me, colour));
    EXPECT_EQ(colour, 0xC8B85000u);
    SetPartyMembers({});
    p.m_byPlateStyle = 5;
    EXPECT_FALSE(jProject::PlateColour(&p, 0, false, &me, colour));
    // The plate style is still 5, which alone gave no plate, so the mark is asked before the
    // style. The league flag below then refuses a player who is still marked, so it comes before
    // the mark.
    p.m_byMarked = 1;
    EXPECT_TRUE(jProject::PlateColour(&p, 0, false, &me, colour));
    EXPECT_EQ(colour, 0xC8FF0000u);
    g_PvpLeague.m_bActive = true;
    EXPECT_FALSE(jProject::PlateColour(&p, 0, false, &me, colour)) << "league flag off its arena";
    g_PvpLeague.m_bActive = false;
    ResetAll();
}

}  // namespace
