// Which effect an attack shows: the costume's by job, the weapon family's projectile, and the
// loaded ammunition's, with what a shot spends.
#include <gtest/gtest.h>

#include <memory>

#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "objects/jObject_PlayerShadow.h"
#include "support/GridFileWriter.h"
#include "support/LocalPlayerWorld.h"
#include "ui/CommonUI.h"
#include "world/jProject.h"

namespace {

// Drives a fresh MyInfoState per test and checks which effect number an attack yields and how much
// ammunition it costs. Worn or previewed costume and job give a costume effect; when that is 0,
// the weapon's or the loaded ammunition's kind shows instead. The cash shop preview and the option
// dialog are globals that change the outcome, so the tests set them directly and TearDown puts
// them back.
class CostumeAndAmmunition : public ::testing::Test {
protected:
    void SetUp() override {
        s = std::make_unique<MyInfoState>();
        // Both GetProjectileKind and UseAmmunition answer 0 while this is false, so each test
        // starts with it set.
        s->m_bLoaded = true;
    }
    void TearDown() override {
        // The cash shop outlives the fixture; a preview left on would make the next test ignore
        // its worn costume.
        GetCashShop()->m_byPreviewMode = 0;
        GetCashShop()->m_nPreviewCostume = 0;
        g_OptionDialog.RemoveControl(11071);
    }
    // The costume and job stay set after the call, so a later GetProjectileKind or UseAmmunition
    // in the same test sees them too.
    int CostumeFor(int32_t costume, int job) {
        s->m_aEquip[20].nItemID = costume;
        s->m_cJob1 = static_cast<int8_t>(job);
        return s->GetCostumeAttackEffect();
    }
    // The array index is 2 for the page that m_cAmmoPage numbers 3.
    _ITEM_INFO& Ammo(int slot) { return s->m_aInven[2][slot]; }
    std::unique_ptr<MyInfoState> s;
};

TEST_F(CostumeAndAmmunition, ACostumeGivesTheKindOfItsListForTheJob) {
    struct Case {
        int32_t costume;
        int job, kind;
    } cases[] = {
        {7410036, 2, 1183}, {7410036, 3, 1183},  {7410036, 6, 1183},  {7410036, 5, 1184},  {7410036, 1, 0},
        {7410061, 2, 10016}, {7410061, 5, 10017}, {7410061, 1, 10017}, {7410006, 3, 1164},  {7410006, 4, 1161},
        {7410002, 5, 1168},  {7410002, 2, 0},     {7410009, 6, 1169},  {7410009, 5, 0},     {7419129, 2, 10052},
        {7410004, 2, 0},     {7410264, 5, 10327}, {7418036, 1, 10303}, {0, 2, 0},           {-3, 2, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CostumeFor(c.costume, c.job), c.kind) << c.costume << " job " << c.job;
}

TEST_F(CostumeAndAmmunition, APreviewedCostumeTakesThePlaceOfTheWornOne) {
    s->m_anPreviewItem[6] = 7410061;
    EXPECT_EQ(CostumeFor(7410036, 2), 10016);
    // Zero means no preview here, so the worn costume counts again: 1183 instead of 10016.
    s->m_anPreviewItem[6] = 0;
    EXPECT_EQ(CostumeFor(7410036, 2), 1183);
    // The cash shop's preview decides alone, and shows a few costumes otherwise.
    GetCashShop()->m_byPreviewMode = 1;
    EXPECT_EQ(CostumeFor(7410036, 2), 0) << "nothing previewed";
    struct Case {
        int32_t costume;
        int job, worn, previewed;
    } cases[] = {{7410046, 5, 1198, 1197}, {7410051, 2, 1164, 0},       {7410071, 6, 10036, 10037},
                 {7410087, 6, 10060, 10061}, {7410241, 2, 10084, 10080}, {7419158, 5, 10085, 10081},
                 {7410036, 5, 1184, 1184}};
    for (const Case& c : cases) {
        // The previous round left the preview on, and the worn reading needs it off.
        GetCashShop()->m_byPreviewMode = 0;
        EXPECT_EQ(CostumeFor(c.costume, c.job), c.worn) << c.costume;
        GetCashShop()->m_byPreviewMode = 1;
        GetCashShop()->m_nPreviewCostume = c.costume;
        // Wearing nothing proves that the effect comes from the previewed id: 7410046 for job 5
        // gives 1198 worn but 1197 previewed.
        EXPECT_EQ(CostumeFor(0, c.job), c.previewed) << c.costume;
    }
}

TEST_F(CostumeAndAmmunition, TheCostumeSwitchLeavesTheWeaponsProjectile) {
    ASSERT_TRUE(g_OptionDialog.AddCheckBox(11071, 0, 0, nullptr, 0, false, true));
    s->m_aEquip[21].nItemID = 7930011;
    EXPECT_EQ(CostumeFor(7410036, 2), 0);
    EXPECT_EQ(s->GetProjectileKind(0), 1121);
    g_OptionDialog.GetCheckBox(11071)->SetChecked(false);
    EXPECT_EQ(s->GetProjectileKind(0), 1183) << "the costume's effect wins";
    struct Case {
        int32_t weapon;
        int kind;
    } cases[] = {{7940011, 1151}, {17940000, 1151}, {8040000, 1101}, {18049999, 1101}, {7930010, 0}, {0, 0}};
    // Without this the costume's 1183 would hide the kind of every weapon below.
    s->m_aEquip[20].Clear();
    for (const Case& c : cases) {
        s->m_aEquip[21].nItemID = c.weapon;
        EXPECT_EQ(s->GetProjectileKind(0), c.kind) << c.weapon;
    }
    // The last round left weapon 0, which gave 0 with argument 0, so 1101 comes from the argument
    // alone.
    EXPECT_EQ(s->GetProjectileKind(1), 1101) << "no unlimited ammunition, no costume";
    s->m_bLoaded = false;
    EXPECT_EQ(s->GetProjectileKind(0), 0);
}

TEST_F(CostumeAndAmmunition, AmmunitionShootsTheProjectileOfItsId) {
    struct Case {
        int32_t ammo;
        int kind;
    } cases[] = {{8880011, 1101}, {8880091, 1109}, {8880101, 1110}, {8880211, 1111}, {8880221, 1112},
                 {8880111, 1113}, {8880181, 1120}, {8880311, 1121}, {8880441, 1134}, {8880511, 1151},
                 {8880551, 1155}, {8880012, 0},    {8880561, 0},    {8880191, 0}};
    s->m_cAmmoSlot = 5;
    for (const Case& c : cases) {
        Ammo(5).nItemID = c.ammo;
        // Refilled each round, because a shot that yields a kind takes one away.
        Ammo(5).sCount = 10;
        EXPECT_EQ(s->UseAmmunition(1, 0), c.kind) << c.ammo;
        // An id without a projectile spends nothing, so the count stays at 10.
        EXPECT_EQ(Ammo(5).sCount, c.kind ? 9 : 10) << c.ammo;
    }
    // A costume's effect replaces the ammunition's, and the shot still spends.
    Ammo(5).nItemID = 8880091;
    s->m_aEquip[20].nItemID = 7410036;
    s->m_cJob1 = 2;
    EXPECT_EQ(s->UseAmmunition(2, 0), 1183);
    // The last case had kind 0 and left 10; this shot asks for two, so 8 remain.
    EXPECT_EQ(Ammo(5).sCount, 8);
}

TEST_F(CostumeAndAmmunition, OnlyAUsableSlotOfPage3IsEverSpent) {
    s->m_aEquip[0].nItemID = 8040001;  // shoots 1101 by itself
    Ammo(30).nItemID = 8880091;
    // Stocked with valid arrows, so the slot limit is what refuses them.
    Ammo(30).sCount = 10;
    s->m_cAmmoSlot = 30;  // beyond the 24 usable slots
    EXPECT_EQ(s->UseAmmunition(1, 0), 1101);
    EXPECT_EQ(Ammo(30).sCount, 10);
    s->m_cAmmoSlot = 3;
    s->m_cAmmoPage = 2;
    EXPECT_EQ(s->UseAmmunition(1, 0), 1101);
    // No selection and no shadow to choose one: the weapon's kind.
    s->m_cAmmoPage = 3;
    s->m_cAmmoSlot = -1;
    Ammo(0).nItemID = 8880091;
    Ammo(0).sCount = 10;
    EXPECT_EQ(s->UseAmmunition(1, 0), 1101);
    EXPECT_EQ(Ammo(0).sCount, 10);
    s->m_cAmmoSlot = 0;
    // Slot 0 on page 3 is selected and stocked, so the second argument alone causes the 0 and the
    // unspent arrows.
    EXPECT_EQ(s->UseAmmunition(1, 2), 0) << "mode 2";
    EXPECT_EQ(Ammo(0).sCount, 10);
    s->m_bLoaded = false;
    EXPECT_EQ(s->UseAmmunition(1, 0), 0);
}

TEST_F(CostumeAndAmmunition, TheFirstShadowLetsTheFirstArrowsBeChosen) {
    fixture::LocalPlayerWorld world(16, 12, fixture::FloorRow(16, 8, 10), {3, 2});
    g_pProject = world.project.get();
    s->m_aEquip[0].nItemID = 8040001;
    // Comes first in slot order but is passed over; slot 4 then wins over slot 6, and its id
    // 8880121 gives 1114.
    Ammo(1).nItemID = 8880311;  // not of 8880011-8880181
    Ammo(1).sCount = 10;
    Ammo(4).nItemID = 8880121;
    Ammo(4).sCount = 10;
    Ammo(6).nItemID = 8880021;
    Ammo(6).sCount = 10;
    EXPECT_EQ(s->UseAmmunition(1, 0), 1101) << "the shadow is not in use";
    world.project->m_Shadows.Get(0)->m_bActive = true;
    EXPECT_EQ(s->UseAmmunition(1, 0), 1114);
    EXPECT_EQ(Ammo(4).sCount, 9);
    EXPECT_EQ(Ammo(6).sCount, 10);
    EXPECT_EQ(s->m_cAmmoSlot, -1) << "the choice is made again each shot";
    world.project->m_Shadows.Get(0)->m_bActive = false;
    // The project belongs to the local world, which is destroyed at the end of the test, so the
    // global must not keep pointing at it.
    g_pProject = nullptr;
}

TEST_F(CostumeAndAmmunition, ThePreviewSpendsNothing) {
    GetCashShop()->m_byPreviewMode = 1;
    s->m_cAmmoSlot = 1;
    Ammo(1).nItemID = 8880111;
    Ammo(1).sCount = 4;
    EXPECT_EQ(s->UseAmmunition(3, 0), 1113);
    // Three were asked for and the kind was answered, yet all four remain.
    EXPECT_EQ(Ammo(1).sCount, 4);
}

}  // namespace
