// The fitting preview: a chosen grid entry is tried on, the lists' rules take conflicting
// selections off and clear parts of the last try-on look, and the composed look is what the
// stage applies (its last applied record is kept for the test).
#include <gtest/gtest.h>

#include <cstring>

#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "stage/MyStage.h"
#include "support/CashShopWindow.h"
#include "support/MyInfoStateReset.h"

namespace cashfittingtest {

using L = CashShopLook;

class CashShopFitting : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::ResetMyInfoState();
        g_MyInfoState.m_cSex = 1;
        g_MessageBoxDialog.SetVisible(false);
        g_nMessageBoxKind = -1;
        // The player's own look: hair, a hat, a weapon and its accessory.
        L::Set(shop.m_CharInfo, L::kHair, 9010500);
        L::Set(shop.m_CharInfo, L::kWeapon, 8010500);
        L::Set(shop.m_CharInfo, L::kWeaponAcc, 7410500);
        std::memcpy(shop.m_PreviewCharInfo, shop.m_CharInfo, 192);
        g_MyStage.m_nApplyCharInfoCalls = 0;
    }
    void TearDown() override {
        fixture::ResetMyInfoState();
        g_MessageBoxDialog.SetVisible(false);
        g_nMessageBoxKind = -1;
        g_byMyPcBangType = 0;
    }
    void Rows(int subTab, std::initializer_list<int32_t> ids) {
        _CASHSHOP_ITEM* list = shop.m_Lists.List(subTab);
        int i = 0;
        for (int32_t id : ids) list[i++].nItemID = id;
    }
    bool Try(int subTab, int index, bool reselect = false) {
        return shop.TryOnEntry(CashShopCategoryOf(subTab), subTab, index, reselect);
    }
    int32_t Applied(size_t at) const { return L::Get(g_MyStage.m_abAppliedCharInfo, at); }
    int32_t Base(size_t at) { return L::Get(shop.m_PreviewCharInfo, at); }
    fixture::CashShopWindow window;
    CashShop& shop = window.Shop();
};

TEST_F(CashShopFitting, AHairTakesTheTriedHatOffAndLeavesNoHat) {
    Rows(1117, {8610001});
    Rows(1113, {9010001});
    ASSERT_TRUE(Try(1117, 0));
    EXPECT_EQ(Applied(L::kHat), 8610001);
    ASSERT_TRUE(Try(1113, 0));
    EXPECT_EQ(shop.Selected(1117), -1);
    EXPECT_EQ(Applied(L::kHair), 9010001);
    EXPECT_EQ(Applied(L::kHat), -1);
    EXPECT_EQ(Base(L::kHat), -1) << "the composed look became the base";
    // The hair list of the other gender is refused.
    Rows(1114, {9010002});
    EXPECT_FALSE(Try(1114, 0));
    EXPECT_EQ(shop.Selected(1114), -1);
}

TEST_F(CashShopFitting, TheSameCellTwiceTakesItOffUnlessItsBuyButtonWasPressed) {
    Rows(1123, {8410001, 8410002});
    ASSERT_TRUE(Try(1123, 1));
    EXPECT_EQ(Applied(L::kMantle), 8410002);
    ASSERT_TRUE(Try(1123, 1, true));
    EXPECT_EQ(shop.Selected(1123), 1) << "a buy or gift press keeps it on";
    EXPECT_EQ(Applied(L::kMantle), 8410002);
    ASSERT_TRUE(Try(1123, 1));
    EXPECT_EQ(shop.Selected(1123), -1);
    EXPECT_EQ(Applied(L::kMantle), 0);
    EXPECT_TRUE(shop.m_PreviewHistory.empty()) << "taken off the try-on list too";
}

TEST_F(CashShopFitting, AWeaponAccessoryTakesTheWeaponOffAndItsRemovalRestoresTheOwnWeapon) {
    Rows(1124, {8010001});
    Rows(1126, {7410001});
    ASSERT_TRUE(Try(1124, 0));
    EXPECT_EQ(Applied(L::kWeapon), 8010001);
    ASSERT_TRUE(Try(1126, 0));
    EXPECT_EQ(shop.Selected(1124), -1);
    EXPECT_EQ(Applied(L::kWeaponAcc), 7410001);
    EXPECT_EQ(Applied(L::kWeapon), 8010500) << "the own weapon";
    EXPECT_EQ(shop.m_nPreviewCostume, 7410001);
    ASSERT_TRUE(Try(1126, 0));
    EXPECT_EQ(Base(L::kWeapon), 8010500);
    EXPECT_EQ(Applied(L::kWeaponAcc), 7410500);
    EXPECT_EQ(shop.m_nPreviewCostume, 7410500);
}

TEST_F(CashShopFitting, APackageHairTakesTheHairListsOffAndLeavesNoHat) {
    Rows(1113, {9010001});
    ASSERT_TRUE(Try(1113, 0));
    // (In the first package list items from 8010255 up stand for the package itself.)
    Rows(1153, {7700001});
    _CASHSHOP_PACKAGE& p = shop.m_Lists.Packages(1153)[0];
    p.wCount = 2;
    p.aItem[0].nItemID = 9010777;
    p.aItem[1].nItemID = 8410777;
    for (int i = 2; i < 5; ++i) p.aItem[i].nItemID = 0;
    ASSERT_TRUE(Try(1153, 0));
    EXPECT_EQ(shop.Selected(1113), -1);
    EXPECT_EQ(Applied(L::kHair), 9010777);
    EXPECT_EQ(Applied(L::kHat), -1);
    EXPECT_EQ(Applied(L::kMantle), 8410777);
    EXPECT_EQ(shop.m_nDroppedPackage, 0);
}

TEST_F(CashShopFitting, TheAppliedLookClearsBytes157And159AndKeepsTheOwnBody) {
    L::Set(shop.m_CharInfo, L::kBody, 1234);
    shop.m_CharInfo[166] = 7;
    Rows(1111, {9110001});
    ASSERT_TRUE(Try(1111, 0));
    ASSERT_EQ(g_MyStage.m_nApplyCharInfoCalls, 1);
    EXPECT_EQ(g_MyStage.m_abAppliedCharInfo[157], 0);
    EXPECT_EQ(g_MyStage.m_abAppliedCharInfo[159], 0);
    EXPECT_EQ(g_MyStage.m_abAppliedCharInfo[158], 1);
    EXPECT_EQ(shop.m_PreviewCharInfo[157], 1) << "the base keeps them";
    EXPECT_EQ(Applied(L::kBody), 1234);
    EXPECT_EQ(g_MyStage.m_abAppliedCharInfo[166], 7);
    EXPECT_EQ(Applied(L::kEye), 9110001);
}

TEST_F(CashShopFitting, EmptyEntriesAndThePcBangTabForOtherPlayersChangeNothing) {
    Rows(1121, {9510001});
    EXPECT_FALSE(Try(1121, 5)) << "no item there";
    EXPECT_EQ(g_MyStage.m_nApplyCharInfoCalls, 0);
    EXPECT_FALSE(shop.TryOnEntry(1101, 1111, -1, false));
    EXPECT_FALSE(shop.TryOnEntry(1101, 1111, 300, false));
    Rows(1161, {8610009});
    g_byMyPcBangType = 0;
    EXPECT_FALSE(Try(1161, 0));
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_nMessageBoxKind, 31102);
    EXPECT_EQ(shop.Selected(1161), -1);
    g_MessageBoxDialog.SetVisible(false);
    g_byMyPcBangType = 2;
    EXPECT_FALSE(Try(1161, 0)) << "a tab 1106 click ends after its effects";
    EXPECT_EQ(shop.Selected(1161), 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

}  // namespace cashfittingtest
