// The per-kind draws of shop stalls, equipment NPCs, seances, kind-3 pets and player shadows,
// the monster kinds without plate or bar and the name-board ornaments, in the back buffer.
#include "WorldDrawFixture.h"

#include "objects/WorldObjects.h"
#include "stage/MyStage.h"

namespace {
using namespace drawfix;

// Places objects at known spots, runs one jProject draw call and reads the result back from the
// back buffer through Px, BodyAt and AnyDrawn. A test often takes the same object through several
// states, so each step inherits what the earlier ones set, and the order of the statements
// matters. Clear wipes the pixels between steps, but not the state of the objects or globals.
// Where a draw returns a bool, that result is checked apart from the pixels, because a call can
// return true and still draw nothing.
class KindDraw : public WorldDraw {};

// The three refusals come first because they must leave the buffer black; no Clear is then needed
// before the one draw that succeeds.
TEST_F(KindDraw, ShopTitleLiesOnItsPlateInItsOwnLayerOnly) {
    jObject_SHOPNPC shop;
    Place(shop, 160, 200);
    shop.m_strTitle = u"ab";
    project->DrawShop(&shop, 2, 255, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn()) << "another layer";
    g_MyStage.m_bWatchMarkedOnly = true;
    project->DrawShop(&shop, 1, 255, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn()) << "watch mode";
    g_MyStage.m_bWatchMarkedOnly = false;
    shop.m_bShow = false;
    project->DrawShop(&shop, 1, 255, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn()) << "not live";
    shop.m_bShow = true;
    project->DrawShop(&shop, 1, 255, 255, 255, 255);
    EXPECT_EQ(shop.m_dwColor, 0xFFFFFFFFu);
    // Nothing may still wait in the font queue when DrawShop returns, otherwise the title pixel
    // read next would not be there yet.
    EXPECT_EQ(g_pFontManager->GetQueuedCount(), 0);
    // The plate: 12 + 4 by 15 centred 10 below (152-167, 203-217); the title centred 5 below.
    EXPECT_EQ(Px(155, 210), kWhite);
    // x 153 is inside the plate (160 - 8 = 152) but left of the 12 wide title, which starts at
    // 154. The plate's shade is left open: it just has to differ from both background and text.
    // 151 and 218 are the first column and row outside.
    const uint16_t plate = Px(153, 210);
    EXPECT_NE(plate, kBlack);
    EXPECT_NE(plate, kWhite);
    EXPECT_EQ(Px(151, 210), kBlack);
    EXPECT_EQ(Px(153, 218), kBlack);
}

TEST_F(KindDraw, EquipmentNpcShowsItsBalloonElseItsMarker) {
    jObject_EquipNPC npc;
    Place(npc, 160, 200);
    jObject marker;
    Place(marker, 60, 60);
    npc.m_pMarker = &marker;
    project->DrawEquipNPC(&npc, 1, 255, 255, 255, 255);
    EXPECT_TRUE(BodyAt(60, 60)) << "marker without a balloon";
    Clear();
    npc.SetChatLine(u"ab");
    project->DrawEquipNPC(&npc, 1, 255, 255, 255, 255);
    EXPECT_FALSE(BodyAt(60, 60)) << "the balloon replaces the marker";
    // The expected balloon pixel is in row 178, above the NPC's y of 200.
    EXPECT_EQ(Px(147, 200 - 4 - 15 - 3), Piece(25));
    // marker is declared after npc and so destroyed first; npc must not keep its address.
    npc.m_pMarker = nullptr;
}

// Kind 4318026 needs one of the two phases to be 3, whichever it is: 3/0 and 0/3 draw, 0/0 and 2/4
// do not. Kind 4318001 is the reverse and vanishes when either phase is 3. Its neighbour 4318002
// is drawn even at 3/3.
TEST_F(KindDraw, EventKindsShowOnlyInTheirPhase) {
    struct Case {
        int32_t kind;
        uint8_t lower, upper;
        bool drawn;
    } cases[] = {
        {4318026, 3, 0, true}, {4318026, 0, 3, true}, {4318026, 0, 0, false}, {4318026, 2, 4, false},
        {4318001, 0, 0, true}, {4318001, 3, 0, false}, {4318001, 0, 3, false}, {4318002, 3, 3, true},
    };
    for (const Case& c : cases) {
        g_EventPhases.byLowerPhase = c.lower;
        g_EventPhases.byUpperPhase = c.upper;
        for (int equip = 0; equip < 2; ++equip) {
            Clear();
            jObject_NPC npc;
            jObject_EquipNPC enpc;
            Place(npc, 160, 200);
            Place(enpc, 160, 200);
            npc.m_nKind = enpc.m_nKind = c.kind;
            // With a chat line set, a hidden kind has to suppress its balloon too, since AnyDrawn
            // reacts to any pixel.
            npc.SetChatLine(u"ab");
            enpc.SetChatLine(u"ab");
            if (equip)
                project->DrawEquipNPC(&enpc, 1, 255, 255, 255, 255);
            else
                project->DrawNPC(&npc, 1, 255, 255, 255, 255);
            EXPECT_EQ(AnyDrawn(), c.drawn) << c.kind << " " << int(c.lower) << "/" << int(c.upper) << " " << equip;
        }
    }
}

// Body, aura, mark and summon effect sit at four separate places, so each pixel probe answers for
// one of them.
TEST_F(KindDraw, SeanceAuraShowsOnlyWithoutASummonEffectAndTheMarkOnlyForMine) {
    jObject_Seance s;
    Place(s, 160, 200);
    s.SetAlpha(255.0f);
    s.m_fAppearScale = 1.0f;
    s.m_pAura = new jObject_Effect();
    s.m_pMark = new jObject_Effect();
    Place(*s.m_pAura, 40, 40);
    Place(*s.m_pMark, 120, 40);
    project->DrawMySeance(&s, 1);
    EXPECT_TRUE(BodyAt(160, 200));
    EXPECT_TRUE(BodyAt(40, 40));
    EXPECT_TRUE(BodyAt(120, 40));
    Clear();
    // While m_pSummonFx is set it takes the aura's place; the aura object itself stays attached.
    s.m_pSummonFx = new jObject();
    Place(*s.m_pSummonFx, 80, 40);
    project->DrawMySeance(&s, 1);
    EXPECT_FALSE(BodyAt(40, 40));
    EXPECT_TRUE(BodyAt(80, 40));
    Clear();
    jObject_MyPlayer me;
    EXPECT_TRUE(project->DrawSeance(&s, 1, &me));
    EXPECT_TRUE(BodyAt(160, 200));
    EXPECT_FALSE(BodyAt(120, 40)) << "another player's Seance shows no quest mark";
    Clear();
    g_nTheme = 101;
    project->DrawMySeance(&s, 1);
    EXPECT_FALSE(AnyDrawn()) << "theme 101";
}

TEST_F(KindDraw, OthersSeanceFollowsHideOthersAndItsOwner) {
    jObject_MyPlayer me;
    jObject_Seance s;
    Place(s, 160, 200);
    s.SetAlpha(255.0f);
    s.m_fAppearScale = 1.0f;
    s.m_nServerId = 7;
    // The owner is found through the server id: an active player in the project's pool with id 7
    // matches the seance's m_nServerId. Without this entry, the later change of m_byMarked would
    // have nothing to act on.
    jObject_Player* owner = project->GetFreePlayer();
    ASSERT_NE(owner, nullptr);
    owner->m_bActive = true;
    owner->m_nServerId = 7;
    EXPECT_FALSE(project->DrawSeance(&s, 1, nullptr)) << "no local player";
    EXPECT_TRUE(project->DrawSeance(&s, 1, &me));
    EXPECT_TRUE(BodyAt(160, 200));
    Clear();
    me.m_bHideOthers = true;
    // Hiding the seance still returns true; false is returned for the missing local player above
    // and for the duel mismatch below.
    EXPECT_TRUE(project->DrawSeance(&s, 1, &me));
    EXPECT_FALSE(AnyDrawn()) << "unmarked owner while hiding others";
    owner->m_byMarked = 1;
    EXPECT_TRUE(project->DrawSeance(&s, 1, &me));
    EXPECT_TRUE(BodyAt(160, 200));
    Clear();
    // The duel field draws only the second match index's seances.
    g_nTheme = 102, g_nStage = 5;
    // Index 0 is filled first to show that it does not count. Hide-others is still on and the
    // owner still marked, so the match index alone decides between the two results.
    g_MyStage.m_anDuelMatchIndex[0] = 7;
    EXPECT_FALSE(project->DrawSeance(&s, 1, &me));
    g_MyStage.m_anDuelMatchIndex[1] = 7;
    EXPECT_TRUE(project->DrawSeance(&s, 1, &me));
    EXPECT_TRUE(BodyAt(160, 200));
}

// The blink drops the body at countdowns 1 and 3 and keeps it at 0, 2 and 4; the call returns true
// in both cases.
TEST_F(KindDraw, Kind3PetBlinksOnOddCountdownsAndShowsItsPlate) {
    jObject_MyPlayer me;
    jObject_Player owner;
    jObject_PET pet;
    Place(pet, 160, 200);
    pet.m_pOwner = &owner;
    struct Case {
        int countdown;
        bool body;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {4, true}};
    for (const Case& c : cases) {
        Clear();
        pet.SetCountdown(c.countdown);
        EXPECT_TRUE(project->DrawKind3Pet(&pet, 1, &me));
        EXPECT_EQ(BodyAt(160, 200), c.body) << c.countdown;
    }
    // Back to an even countdown, so that the blink plays no part in the plate checks.
    pet.SetCountdown(0);
    Clear();
    pet.m_szName = u"ab";
    EXPECT_TRUE(project->DrawKind3Pet(&pet, 1, &me));
    EXPECT_EQ(Px(155, 220), kWhite) << "name 15 below on its plate";
    EXPECT_NE(Px(153, 220), kBlack) << "the plate 20 below";
    Clear();
    pet.m_bCarry.Set(true);
    EXPECT_TRUE(project->DrawKind3Pet(&pet, 1, &me));
    EXPECT_EQ(Px(155, 220), kBlack) << "no plate while mounted";
    pet.m_bCarry.Set(false);
    Clear();
    // A ridden pet draws nothing yet returns true, whereas a hidden owner below makes the call
    // return false.
    pet.m_pRider = &owner;
    EXPECT_TRUE(project->DrawKind3Pet(&pet, 1, &me));
    EXPECT_FALSE(AnyDrawn()) << "ridden";
    pet.m_pRider = nullptr;
    owner.m_byHidden = 1;
    EXPECT_FALSE(project->DrawKind3Pet(&pet, 1, &me));
    owner.m_byHidden = 0;
    me.m_bHideOthers = true;
    EXPECT_TRUE(project->DrawKind3Pet(&pet, 1, &me));
    EXPECT_FALSE(AnyDrawn()) << "unmarked owner while hiding others";
    // Hide-others is still on, and on layer 1 that gave true; the false here shows that the layer
    // mismatch decides first.
    EXPECT_FALSE(project->DrawKind3Pet(&pet, 2, &me)) << "another layer";
}

// Pixel (153, 220) lies on the plate and well away from the body, which is drawn at (160, 200)
// whatever the name is.
TEST_F(KindDraw, MyKind3PetPlateNeedsANameThatIsNotASpace) {
    jObject_PET pet;
    Place(pet, 160, 200);
    for (const char16_t* name : {u" ", u""}) {
        Clear();
        pet.m_szName = name;
        project->DrawMyKind3Pet(&pet, 1);
        EXPECT_EQ(Px(153, 220), kBlack);
    }
    pet.m_szName = u"ab";
    // The name is now a valid one, so the switch alone keeps the plate away. That pixel stays
    // black, and the last draw therefore needs no Clear.
    g_bHideNames = true;
    project->DrawMyKind3Pet(&pet, 1);
    EXPECT_EQ(Px(153, 220), kBlack) << "hide-names switch";
    g_bHideNames = false;
    project->DrawMyKind3Pet(&pet, 1);
    EXPECT_NE(Px(153, 220), kBlack);
    EXPECT_TRUE(BodyAt(160, 200));
}

// The attached part at (60, 60) is drawn at all four countdowns, while the body drops out at 1 and
// 3. Neither appears until a costume layer is shown.
TEST_F(KindDraw, ShadowBlinkShowsPartsAndBodyOnEvenCountdowns) {
    jObject_PlayerShadow sh;
    Place(sh, 160, 200);
    AttachedPart part;
    Place(part, 60, 60);
    sh.m_Parts.push_back(&part);
    project->DrawPlayerShadow(&sh, 1, 255, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn()) << "no costume layer active";
    sh.m_AvatarWeaponAcc.m_bShown = 1;
    struct Case {
        int countdown;
        bool body;
    } cases[] = {{0, true}, {3, false}, {2, true}, {1, false}};
    for (const Case& c : cases) {
        Clear();
        sh.SetCountdown(c.countdown);
        project->DrawPlayerShadow(&sh, 1, 255, 255, 255, 255);
        EXPECT_EQ(BodyAt(160, 200), c.body) << c.countdown;
        EXPECT_TRUE(BodyAt(60, 60)) << c.countdown;
    }
    Clear();
    // The countdown is still 1 from the last case, which already suppresses the body. The part
    // would be drawn at 1, so its absence is what proves the effect of the counter.
    sh.m_chStealthCount = 1;
    project->DrawPlayerShadow(&sh, 1, 255, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn()) << "hidden counter";
}

// Plate and bar must agree for each kind listed. Many entries come in pairs around an edge:
// 1006002 is shown and 1006003 hidden, 1006012 hidden and 1006013 shown.
TEST(MonsterPlates, TheListedKindsShowNeitherPlateNorBar) {
    struct Case {
        int32_t kind;
        bool shown;
    } cases[] = {
        {1090007, false}, {1090010, true},  {1090004, true},  {1090005, false}, {1090009, false},
        {1006002, true},  {1006003, false}, {1006012, false}, {1006013, true},  {1018505, false},
        {1018506, true},  {1018511, false}, {1018523, false}, {1018524, true},  {1099801, false},
        {1099802, false}, {1099803, true},  {1060073, false}, {1015020, true},  {1015021, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsMonsterPlateShown(c.kind), c.shown) << c.kind;
        EXPECT_EQ(IsMonsterBarShown(c.kind), c.shown) << c.kind;
    }
}

// The frame depends on the count modulo 130: 250 - 130 = 120, so 250 gives frame 11 just as 120
// does, and 130 is back at the resting frame 10.
TEST_F(KindDraw, Kind11OrnamentBlinksInTheLastTenOf130Frames) {
    g_apNameBoardSprite[0] = balloon.get();
    struct Case {
        int count, frame;
    } cases[] = {{0, 10},   {119, 10},  {120, 11},  {121, 11},  {122, 12}, {123, 12},
                 {124, 13}, {127, 13},  {128, 12},  {129, 12},  {130, 10}, {250, 11}};
    for (const Case& c : cases) {
        Clear();
        g_nFrameCount = c.count;
        project->DrawNameBoardOrnament(11, 40, 0, 100, 100, 0);
        EXPECT_EQ(Px(106, 108), Piece(c.frame)) << c.count;
    }
}

TEST_F(KindDraw, OrnamentFramesOffsetsAndRefusals) {
    // Every slot gets the same sprite, so a match proves the frame and the offset but not which
    // slot was used.
    for (jSprite*& s : g_apNameBoardSprite) s = balloon.get();
    struct Case {
        int kind, width, set, frame, dx, dy;
    } cases[] = {
        {1, 40, 0, 0, 5, 7},    {1, 67, 1, 0, 6, 11},   {1, 91, 3, 0, 4, 11},  {7, 66, 0, 6, 0, 5},
        {7, 90, 2, 6, 0, 9},    {7, 91, 3, 6, -1, 9},   {12, 40, 0, 14, 5, 7}, {19, 40, 0, 22, 5, 7},
        {31, 40, 0, 35, 5, 7},  {32, 40, 0, 36, 5, 7},  {33, 40, 0, 37, 5, 7}, {37, 40, 0, 45, 5, 7},
        {38, 40, 0, 47, 5, 7},  {38, 91, 3, 37, 4, 11}, {39, 40, 0, 49, 5, 7}, {39, 91, 3, 39, 4, 11},
        {40, 40, 1, 48, 5, 7},  {40, 91, 3, 39, 4, 11},
    };
    for (const Case& c : cases) {
        Clear();
        project->DrawNameBoardOrnament(c.kind, c.width, c.set, 100, 100, 10);
        // The base 111, 101 is the position 100, 100 plus the last argument 10 in x and one pixel
        // each way. Kind 7 at width 91 has dx -1 and is read at (110, 110).
        EXPECT_EQ(Px(111 + c.dx, 101 + c.dy), Piece(c.frame)) << c.kind << " " << c.width;
    }
    // Kinds 0 and 41 lie just outside the accepted ends 1 and 40, both of which appear in the
    // table above. Sets -1 and 4 do the same for 0 to 3.
    for (int bad : {0, 41, -3}) {
        Clear();
        project->DrawNameBoardOrnament(bad, 40, 0, 100, 100, 0);
        EXPECT_FALSE(AnyDrawn()) << bad;
    }
    for (int set : {-1, 4}) {
        project->DrawNameBoardOrnament(1, 40, set, 100, 100, 0);
        EXPECT_FALSE(AnyDrawn()) << set;
    }
}

}  // namespace
