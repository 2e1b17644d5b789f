// NPCs and pets in the back buffer: the view test before the particles' random draws, the name
// plates, the world-event looks, the markers; the pets' plate offsets, glow and refusals.
#include "WorldDrawFixture.h"

#include "media/CParticleManager.h"
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "platform/Crt.h"
#include "world/WorldDraw.h"

namespace {
using namespace drawfix;

// Draws a single NPC or pet per call and judges the result from back-buffer pixels, from the
// object's changed fields or from the state of the random sequence. The two fixtures share the
// helpers of WorldDraw, and PetDraw adds the viewer and the owner that a pet's drawing depends on.
// Each test sets object fields and globals before the call, as the drawing code reads both.
// Pictures stay in the buffer between calls, so a check for an empty screen comes before the first
// successful draw or after Clear.
class NpcDraw : public WorldDraw {};

TEST_F(NpcDraw, TheViewTestComesBeforeTheParticleDraws) {
    CParticleManager particles;
    g_pParticleManager = &particles;
    // Seeding with 1 again restarts the same sequence, so the next Rand tells how many numbers the
    // drawing used: `first` means none, `second` means one.
    plat::Srand(1);
    const int first = plat::Rand(), second = plat::Rand();
    // A first number divisible by 12 would start a particle, which could draw further numbers and
    // spoil the count of one expected below.
    ASSERT_NE(first % 12, 0);  // one draw when no particle starts
    jObject_NPC npc;
    Place(npc, 5000, 200);  // far right of the view
    npc.m_nKind = 4300009;
    plat::Srand(1);
    project->DrawNPC(&npc, 1, 255, 255, 255, 255);
    EXPECT_EQ(plat::Rand(), first) << "out of view: no random draw";
    npc.SetPos(160, 200);
    plat::Srand(1);
    project->DrawNPC(&npc, 1, 255, 255, 255, 255);
    EXPECT_EQ(plat::Rand(), second) << "in view: one draw";
    // The manager is a local of this test, so the global must not keep pointing at it after the
    // test returns.
    g_pParticleManager = nullptr;
}

TEST_F(NpcDraw, NamePlateForKindsFrom4200001WithTheFlag) {
    // The plate needs both the flag and a kind from 4200001 to 4899999. The kinds 4200000 and
    // 4900000 sit just outside either end and stay bare even with the flag set.
    struct Case {
        int32_t kind;
        bool flag, plate;
    } cases[] = {{4200000, true, false}, {4200001, true, true},  {4200001, false, false},
                 {4899999, true, true},  {4900000, true, false}, {4300009, true, true}};
    for (const Case& c : cases) {
        Clear();
        jObject_NPC npc;
        Place(npc, 160, 200);
        npc.m_nKind = c.kind;
        npc.m_bShow = c.flag;
        project->DrawNPC(&npc, 1, 255, 255, 255, 255);
        // Without a name the plate is 4 x 15 centred 10 below the point.
        EXPECT_EQ(Px(159, 210) != kBlack, c.plate) << c.kind << " " << c.flag;
    }
}

TEST_F(NpcDraw, OnlyInThePassOfItsLayerAndNotInWatchMode) {
    jObject_NPC npc;
    Place(npc, 160, 200);
    project->DrawNPC(&npc, 2, 255, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn());
    g_MyStage.m_bWatchMarkedOnly = true;
    project->DrawNPC(&npc, 1, 255, 255, 255, 255);
    EXPECT_FALSE(AnyDrawn());
    g_MyStage.m_bWatchMarkedOnly = false;
    // The same NPC is drawn last with both obstacles gone, which proves that the blank screens
    // above came from the pass number and the watch flag and not from a missing picture.
    project->DrawNPC(&npc, 1, 255, 255, 255, 255);
    EXPECT_TRUE(BodyAt(160, 200));
}

TEST_F(NpcDraw, WorldEventSetsColourOrAction) {
    auto two = objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}, {"b", {objfix::LayerFrame(1, 0)}}});
    jObject_NPC npc;
    Place(npc, 160, 200);
    npc.m_pMotion = two.get();
    npc.m_nKind = 4300121;
    g_wWorldEventAlpha = 0x40;
    project->DrawNPC(&npc, 1, 255, 255, 255, 255);
    // The event alpha becomes the top byte over white: 0x40 gives 0x40FFFFFF.
    EXPECT_EQ(npc.m_dwColor, 0x40FFFFFFu);
    npc.m_nKind = 4300105;
    npc.m_dwColor = 0x12345678;
    g_nEventGauge = 999;
    // Action 1 is set first so that the fall back to 0 at a gauge of 999 is visible. At 1000 the
    // action becomes 1, and the odd colour set above shows that this kind leaves the colour alone.
    npc.SetAction(1);
    project->DrawNPC(&npc, 1, 255, 255, 255, 255);
    EXPECT_EQ(npc.GetAction(), 0);
    EXPECT_EQ(npc.m_dwColor, 0x12345678u);
    g_nEventGauge = 1000;
    project->DrawNPC(&npc, 1, 255, 255, 255, 255);
    EXPECT_EQ(npc.GetAction(), 1);
    npc.m_nKind = 4300106;
    project->DrawNPC(&npc, 1, 255, 255, 255, 255);
    EXPECT_EQ(npc.m_dwColor, 0xFFFFFFFFu);
    npc.m_pMotion = motion.get();
}

TEST_F(NpcDraw, AttachedObjectAndClickMarker) {
    jObject_NPC npc;
    Place(npc, 160, 290);
    npc.m_nKind = 4391112;
    auto* attached = new jObject;  // owned by the NPC
    Place(*attached, 0, 0);
    npc.m_pMarker = attached;
    project->DrawNPC(&npc, 1, 255, 255, 255, 255);
    // Drawing moves the attached object to the NPC's x and 280 above it: 290 - 280 = 10. The NPC
    // stands low in the view so that this point is still on screen.
    EXPECT_EQ(attached->GetY(), 10.0);
    EXPECT_TRUE(BodyAt(160, 10));
    jObject click;
    Place(click, 0, 0);
    g_pClickMarker = &click;
    // Linear is set beforehand so that a filter changed for the marker and not put back would be
    // noticed.
    g_pD3DDevice->GetDevice()->SetFilter(plat::gfx::Filter::Linear);
    npc.m_nKind = 4314023;
    Clear();
    project->DrawNPC(&npc, 1, 255, 255, 255, 255);
    // The marker goes 6 left of and 130 above the NPC: 160 - 6 = 154 and 290 - 130 = 160.
    EXPECT_EQ(click.GetX(), 154.0);
    EXPECT_EQ(click.GetY(), 160.0);
    EXPECT_TRUE(BodyAt(154, 160));
    EXPECT_EQ(g_pD3DDevice->GetDevice()->CurrentFilter(), plat::gfx::Filter::Linear) << "the saved filter is back";
    g_nMarkerMode = 2;
    npc.m_nKind = 4314058;
    click.SetPos(0, 0);
    project->DrawNPC(&npc, 1, 255, 255, 255, 255);
    EXPECT_EQ(click.GetY(), 0.0) << "marker mode 2";
}

class PetDraw : public WorldDraw {
protected:
    jObject_MyPlayer me;
    jObject_Player owner;
};

// Both offsets count down from the pet's y and depend on kind and grade: 9210101 has its text at
// 30 for grade 5 but at 50 for grade 6. Hiding others removes the plate in the grade 5 case, yet
// 9210131 at grade 7 keeps its own.
TEST_F(PetDraw, OthersPetPlateOffsetsByGroupAndGrade) {
    struct Case {
        int32_t kind;
        int grade;
        bool hideOthers;
        int text, plate;  // plate -1: none
    } cases[] = {
        {9210101, 5, false, 30, 35}, {9210101, 5, true, 30, -1}, {9210101, 6, false, 50, 55},
        {9210131, 7, true, 50, 60},  {9210121, 3, false, 40, 45}, {9210121, 6, false, 15, 20},
        {9210001, 1, false, 15, 20},
    };
    for (const Case& c : cases) {
        Clear();
        jObject_PET pet;
        Place(pet, 160, 150);
        pet.m_nKind = c.kind;
        pet.m_cLevel.Set(static_cast<uint8_t>(c.grade));
        pet.m_szName = u"ab";
        pet.m_pOwner = &owner;
        me.m_bHideOthers = c.hideOthers;
        // An unmarked owner would make the whole pet vanish while others are hidden, so the rows
        // with hideOthers need this mark to show any text.
        owner.m_byMarked = 1;
        EXPECT_FALSE(project->DrawPetPlate(&pet, 1, &me));
        // The name's glyph rows start at the text offset; the plate (16 x 15) reaches 2 left of it.
        EXPECT_EQ(Px(155, 150 + c.text), kWhite) << c.kind << " " << c.grade;
        // The row just above the text is black unless the plate, which starts 7 above its centre,
        // covers it. For text 30 and plate 35 the plate starts at 28 and covers row 29; for 50 and
        // 60 it starts at 53, leaving row 49 black.
        EXPECT_EQ(Px(155, 150 + c.text - 1) == kBlack, c.plate < 0 || c.plate - 7 > c.text - 1)
            << c.kind << " " << c.grade;
        if (c.plate >= 0)
            EXPECT_NE(Px(153, 150 + c.plate), kBlack) << c.kind << " " << c.grade;
        else
            EXPECT_EQ(Px(153, 150 + c.text + 2), kBlack) << c.kind << " " << c.grade;
    }
}

// Each refusal is undone before the next is set, so a single cause is at work at a time. The final
// draw, with none left, shows that the pet could be seen all along.
TEST_F(PetDraw, OthersPetNeedsItsOwnerShown) {
    jObject_PET pet;
    Place(pet, 160, 150);
    pet.m_szName = u"ab";
    EXPECT_FALSE(project->DrawPetPlate(&pet, 1, &me));
    EXPECT_FALSE(AnyDrawn()) << "no owner";
    pet.m_pOwner = &owner;
    owner.m_byHidden = 1;
    project->DrawPetPlate(&pet, 1, &me);
    EXPECT_FALSE(AnyDrawn()) << "hidden owner";
    owner.m_byHidden = 0;
    me.m_bHideOthers = true;
    project->DrawPetPlate(&pet, 1, &me);
    EXPECT_FALSE(AnyDrawn()) << "unmarked owner while hiding others";
    me.m_bHideOthers = false;
    g_nTheme = 101;
    project->DrawPetPlate(&pet, 1, &me);
    EXPECT_FALSE(AnyDrawn()) << "theme 101";
    g_nTheme = 0;
    pet.m_nStop = 1;
    project->DrawPetPlate(&pet, 1, &me);
    EXPECT_FALSE(AnyDrawn()) << "stopped";
    pet.m_nStop = 0;
    project->DrawPetPlate(&pet, 1, &me);
    EXPECT_TRUE(AnyDrawn());
}

// The scale grows by 0.04 for each count below 30: at 10 it is 1 + 20 * 0.04 = 1.8. The alpha is
// 0xC8 at 26 and 30, and from 25 down it is 8.5 times the counter, truncated: 25 gives 212 (0xD4)
// and 1 gives 8.
TEST(PetGlow, ScaleAndAlphaFollowTheCounter) {
    struct Case {
        int v;
        uint32_t colour;
        float scale;
    } cases[] = {{30, 0xC8FFFFFF, 1.0f}, {26, 0xC8FFFFFF, 1.16f}, {25, 0xD4FFFFFF, 1.2f},
                 {10, 0x55FFFFFF, 1.8f}, {1, 0x08FFFFFF, 2.16f}};
    for (const Case& c : cases) {
        uint32_t colour = 0;
        float scale = 0.0f;
        worlddraw::PetGlowLook(c.v, colour, scale);
        EXPECT_EQ(colour, c.colour) << c.v;
        EXPECT_FLOAT_EQ(scale, c.scale) << c.v;
    }
}

TEST_F(PetDraw, MissingGlowSpriteLeavesTheRestOfThePet) {
    jObject_PET pet;
    Place(pet, 160, 150);
    pet.m_pOwner = &owner;
    pet.m_nGlow = 30;
    project->DrawPetPlate(&pet, 1, &me);
    EXPECT_TRUE(BodyAt(160, 150));
}

TEST_F(PetDraw, OthersPetBlinksWhileItsCountdownIsOdd) {
    jObject_PET pet;
    Place(pet, 160, 150);
    pet.m_pOwner = &owner;
    const struct {
        int countdown;
        bool drawn;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        // Without clearing, the body drawn at an even count would still be there when the
        // following odd count is checked.
        Clear();
        pet.SetCountdown(c.countdown);
        project->DrawPetPlate(&pet, 1, &me);
        EXPECT_EQ(BodyAt(160, 150), c.drawn) << c.countdown;
    }
}

TEST_F(PetDraw, OtherLayerDrawsOnlyTheBalloonInPassOne) {
    jObject_PET pet;
    Place(pet, 160, 150);
    pet.m_pOwner = &owner;
    pet.m_byLayer = 2;
    // The name would give visible text if the layer were not compared with the pass. The pet gets
    // no balloon here, so the screen must stay empty.
    pet.m_szName = u"ab";
    project->DrawPetPlate(&pet, 1, &me);
    EXPECT_FALSE(AnyDrawn());
}

TEST_F(PetDraw, LocalPetDrawsOnlyWhileNotBlocked) {
    jObject_PET* pet = project->GetPet(0);
    ASSERT_NE(pet, nullptr);
    Place(*pet, 160, 150);
    project->DrawMyPetPlate(1);
    EXPECT_TRUE(BodyAt(160, 150));
    Clear();
    g_byPetMode = 1;
    project->DrawMyPetPlate(1);
    EXPECT_FALSE(AnyDrawn()) << "mode 1 with the plate block clear";
    // A non-zero block value lets the pet be drawn in mode 1, the reverse of what the name
    // suggests.
    g_byPetPlateBlock = 1;
    project->DrawMyPetPlate(1);
    EXPECT_TRUE(BodyAt(160, 150));
    Clear();
    pet->m_nStop = 1;
    project->DrawMyPetPlate(1);
    EXPECT_FALSE(AnyDrawn()) << "stopped: no body";
    // This pet belongs to the project and not to the test, so its changed state is reset here.
    pet->Reset();
}

}  // namespace
