// The fitting preview: a chosen grid entry is tried on, the lists' rules take conflicting
// selections off and clear parts of the last try-on look, and the composed look is what the
// stage applies (its last applied record is kept for the test).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "features/CashShop.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/jMotion.h"
#include "media/jMotionInstance.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/ByteReader.h"
#include "stage/MyStage.h"
#include "support/CashShopWindow.h"
#include "support/ItemFileWriter.h"
#include "support/MotionWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/SampleStringTable.h"
#include "support/SolidSprite.h"

namespace cashfittingtest {

using L = CashShopLook;

// Tries grid entries on through CashShop::TryOnEntry and checks the selections and the look that
// results. The fixture gives the player an own look in m_CharInfo and copies it to
// m_PreviewCharInfo. A test fills list entries with item ids, calls Try and reads the composed
// look back with Base. Because each composed look is the base for the next, the order of the Try
// calls matters, and trying the same entry again takes it off. Some tests also attach a local
// player with a body motion, to see the pose and the worn accessory follow the look.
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
        // Preview and own look start out equal, so a later difference comes from a try-on or from
        // a test that edits m_CharInfo afterwards.
        std::memcpy(shop.m_PreviewCharInfo, shop.m_CharInfo, 192);
    }
    void TearDown() override {
        fixture::ResetMyInfoState();
        g_MessageBoxDialog.SetVisible(false);
        g_nMessageBoxKind = -1;
        g_byMyPcBangType = 0;
        g_pMyPlayer = nullptr;
        // The item table is global, so records loaded by a test are replaced with an empty file.
        // Tests that loaded nothing skip the work.
        if (m_bItemsLoaded) {
            const auto empty = fixture::ItemFileWriter().Plain();
            g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        }
    }
    // Mantle records of the gender given (0 either, 1, 2).
    void MantleRecords(std::initializer_list<std::pair<int32_t, uint8_t>> rows) {
        fixture::ItemFileWriter w;
        for (auto [id, sex] : rows) {
            auto r = fixture::MakeItem<ItemRec8410000>(id);
            r.sexLimit = sex;
            w.items.cat7.Append(r);
        }
        const auto bytes = w.Plain();
        // Set before the load is checked, so that TearDown also cleans up after a load that
        // failed.
        m_bItemsLoaded = true;
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    bool m_bItemsLoaded = false;
    // A body motion with the thirteen actions the poses need.
    static bool Poses(jMotion& body) {
        fixture::MotionRecord rec;
        rec.name = "body";
        for (int a = 0; a <= 12; ++a) rec.actions.push_back({a, "pose", {fixture::Frame(1, 0)}, -1});
        const auto bytes = fixture::WriteMotion(rec);
        vd::ByteReader reader(bytes);
        return body.Read(reader);
    }
    // Writes the ids from entry 0 on and leaves later entries as they were. The list's size is not
    // checked, so the caller must not pass more ids than it holds.
    void Rows(int subTab, std::initializer_list<int32_t> ids) {
        _CASHSHOP_ITEM* list = shop.m_Lists.List(subTab);
        int i = 0;
        for (int32_t id : ids) list[i++].nItemID = id;
    }
    // Looks up the category that belongs to the sub tab, so a test names just the list and the
    // entry. With reselect false, a second call for the same entry takes it off.
    bool Try(int subTab, int index, bool reselect = false) {
        return shop.TryOnEntry(CashShopCategoryOf(subTab), subTab, index, reselect);
    }
    // The composed look: it becomes the base the next try-on starts from.
    int32_t Base(size_t at) { return L::Get(shop.m_PreviewCharInfo, at); }
    fixture::CashShopWindow window;
    CashShop& shop = window.Shop();
};

TEST_F(CashShopFitting, AHairTakesTheTriedHatOffAndLeavesNoHat) {
    Rows(1117, {8610001});
    Rows(1113, {9010001});
    ASSERT_TRUE(Try(1117, 0));
    EXPECT_EQ(Base(L::kHat), 8610001);
    ASSERT_TRUE(Try(1113, 0));
    EXPECT_EQ(shop.Selected(1117), -1);
    EXPECT_EQ(Base(L::kHair), 9010001);
    // The hat field becomes -1 rather than going back to the own look's value: a tried-on hair is
    // shown with no hat.
    EXPECT_EQ(Base(L::kHat), -1);
    EXPECT_EQ(Base(L::kHat), -1) << "the composed look became the base";
    // The hair list of the other gender is refused.
    Rows(1114, {9010002});
    EXPECT_FALSE(Try(1114, 0));
    EXPECT_EQ(shop.Selected(1114), -1);
}

TEST_F(CashShopFitting, TheSameCellTwiceTakesItOffUnlessItsBuyButtonWasPressed) {
    Rows(1123, {8410001, 8410002});
    ASSERT_TRUE(Try(1123, 1));
    EXPECT_EQ(Base(L::kMantle), 8410002);
    // With reselect true the entry is already selected and stays so; the same call with false,
    // below, toggles it off.
    ASSERT_TRUE(Try(1123, 1, true));
    EXPECT_EQ(shop.Selected(1123), 1) << "a buy or gift press keeps it on";
    EXPECT_EQ(Base(L::kMantle), 8410002);
    ASSERT_TRUE(Try(1123, 1));
    EXPECT_EQ(shop.Selected(1123), -1);
    // The own look set up here has no mantle, so taking the tried one off leads back to 0.
    EXPECT_EQ(Base(L::kMantle), 0);
    EXPECT_TRUE(shop.m_PreviewHistory.empty()) << "taken off the try-on list too";
}

TEST_F(CashShopFitting, AWeaponAccessoryTakesTheWeaponOffAndItsRemovalRestoresTheOwnWeapon) {
    Rows(1124, {8010001});
    Rows(1126, {7410001});
    ASSERT_TRUE(Try(1124, 0));
    EXPECT_EQ(Base(L::kWeapon), 8010001);
    ASSERT_TRUE(Try(1126, 0));
    // Weapon and accessory exclude each other as selections. Dropping the tried 8010001 brings
    // back the own 8010500, not an empty hand.
    EXPECT_EQ(shop.Selected(1124), -1);
    EXPECT_EQ(Base(L::kWeaponAcc), 7410001);
    EXPECT_EQ(Base(L::kWeapon), 8010500) << "the own weapon";
    EXPECT_EQ(shop.m_nPreviewCostume, 7410001);
    ASSERT_TRUE(Try(1126, 0));
    EXPECT_EQ(Base(L::kWeapon), 8010500);
    // Removing the accessory restores the own one, and m_nPreviewCostume follows it from 7410001
    // to 7410500.
    EXPECT_EQ(Base(L::kWeaponAcc), 7410500);
    EXPECT_EQ(shop.m_nPreviewCostume, 7410500);
}

TEST_F(CashShopFitting, APackageHairTakesTheHairListsOffAndLeavesNoHat) {
    Rows(1113, {9010001});
    ASSERT_TRUE(Try(1113, 0));
    // (In the first package list items from 8010255 up stand for the package itself.)
    Rows(1153, {7700001});
    _CASHSHOP_PACKAGE& p = shop.m_Lists.Packages(1153)[0];
    // Two entries count: a hair and a mantle. The other three are zeroed so that no stale ids are
    // left in the package.
    p.wCount = 2;
    p.aItem[0].nItemID = 9010777;
    p.aItem[1].nItemID = 8410777;
    for (int i = 2; i < 5; ++i) p.aItem[i].nItemID = 0;
    ASSERT_TRUE(Try(1153, 0));
    // The package brings its own hair, so the hair chosen singly in list 1113 must lose its
    // selection, or two hairs would be chosen at once.
    EXPECT_EQ(shop.Selected(1113), -1);
    EXPECT_EQ(Base(L::kHair), 9010777);
    EXPECT_EQ(Base(L::kHat), -1);
    EXPECT_EQ(Base(L::kMantle), 8410777);
    EXPECT_EQ(shop.m_nDroppedPackage, 0);
}

TEST_F(CashShopFitting, TheComposedLookKeepsTheOwnBodyAndItsFlagBytes) {
    // These two values are set after SetUp copied the own look, so the preview does not have them
    // yet. Finding them there later shows that composing reads them from m_CharInfo.
    L::Set(shop.m_CharInfo, L::kBody, 1234);
    shop.m_CharInfo[166] = 7;
    Rows(1111, {9110001});
    ASSERT_TRUE(Try(1111, 0));
    EXPECT_EQ(shop.m_byPreviewMode, 1);
    // (The copy put on the player clears bytes 157 and 159: seen on the player in the mall's test.)
    for (int at : {157, 158, 159}) EXPECT_EQ(shop.m_PreviewCharInfo[at], 1) << "the base keeps them: " << at;
    EXPECT_EQ(Base(L::kBody), 1234);
    EXPECT_EQ(shop.m_PreviewCharInfo[166], 7);
    EXPECT_EQ(Base(L::kEye), 9110001);
}

TEST_F(CashShopFitting, EmptyEntriesAndThePcBangTabForOtherPlayersChangeNothing) {
    Rows(1121, {9510001});
    // A copy of the look before the refused try-on, to compare byte for byte.
    uint8_t before[L::kBytes];
    std::memcpy(before, shop.m_PreviewCharInfo, sizeof before);
    EXPECT_FALSE(Try(1121, 5)) << "no item there";
    EXPECT_EQ(shop.m_byPreviewMode, 0) << "nothing composed";
    EXPECT_EQ(std::memcmp(before, shop.m_PreviewCharInfo, sizeof before), 0) << "the look is as it was";
    // Indexes outside the list, below and above, must be turned away and not used to read an
    // entry.
    EXPECT_FALSE(shop.TryOnEntry(1101, 1111, -1, false));
    EXPECT_FALSE(shop.TryOnEntry(1101, 1111, 300, false));
    Rows(1161, {8610009});
    g_byMyPcBangType = 0;
    EXPECT_FALSE(Try(1161, 0));
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_nMessageBoxKind, 31102);
    EXPECT_EQ(shop.Selected(1161), -1);
    g_MessageBoxDialog.SetVisible(false);
    // With a nonzero type the entry is selected and no box appears, yet the result is still false.
    // For this tab, false does not mean that nothing happened; check the selection instead.
    g_byMyPcBangType = 2;
    EXPECT_FALSE(Try(1161, 0)) << "a tab 1106 click ends after its effects";
    EXPECT_EQ(shop.Selected(1161), 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(CashShopFitting, APackageWithAnItemOfTheOtherGenderChangesNothing) {
    // The player's gender is 1, so 8410777 fits and 8410778 does not.
    MantleRecords({{8410777, 1}, {8410778, 2}});
    Rows(1123, {8410001});
    ASSERT_TRUE(Try(1123, 0));
    uint8_t before[L::kBytes];
    std::memcpy(before, shop.m_PreviewCharInfo, sizeof before);
    Rows(1153, {7700001, 7700002});
    _CASHSHOP_PACKAGE* packages = shop.m_Lists.Packages(1153);
    // The first package fits the player; the second's third item is for the other gender.
    for (int n = 0; n < 2; ++n) {
        _CASHSHOP_PACKAGE& p = packages[n];
        p.wCount = 3;
        p.aItem[0].nItemID = 9010777;
        p.aItem[1].nItemID = 8410777;
        // The packages differ in this third item alone. The refusal therefore has to come from
        // looking through the whole package before anything is reset or composed.
        p.aItem[2].nItemID = n == 0 ? 8410777 : 8410778;
        for (int i = 3; i < 5; ++i) p.aItem[i].nItemID = 0;
    }
    EXPECT_FALSE(Try(1153, 1));
    EXPECT_EQ(shop.Selected(1153), -1);
    EXPECT_EQ(shop.Selected(1123), 0) << "no reset of the try-on";
    EXPECT_EQ(std::memcmp(before, shop.m_PreviewCharInfo, sizeof before), 0) << "no look composed";
    EXPECT_EQ(Base(L::kMantle), 8410001);
    // The first package is accepted, which shows that the refusal above was due to the third item
    // and not to the package list or the setup.
    ASSERT_TRUE(Try(1153, 0));
    EXPECT_EQ(shop.Selected(1153), 0);
    EXPECT_EQ(Base(L::kHair), 9010777);
}

TEST_F(CashShopFitting, ASpecialWeaponTakesItsPoseAndHidesTheWornAccessory) {
    const std::unique_ptr<jSprite> worn = fixture::MakeSolidSprite({{4, 4, 0x808080}});
    jMotion body;
    ASSERT_TRUE(Poses(body));
    jObject_MyPlayer me;
    me.m_pMotion = &body;
    g_pMyPlayer = &me;
    jMotionInstance& accessory = me.m_AvatarWeaponAcc;
    accessory.m_pSprite = worn.get();
    accessory.m_bShown = 1;
    struct Case {
        int32_t weapon;
        bool special;
    } const cases[] = {{8090111, true}, {8010001, false}, {8090192, true}, {8090112, false}, {8090183, true}};
    // Special and plain weapons alternate, so the pose is both entered and left more than once: 12
    // with the accessory hidden, then 0 with it shown again. The last one is special, which the
    // removal below depends on.
    Rows(1124, {8090111, 8010001, 8090192, 8090112, 8090183});
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Try(1124, i));
        EXPECT_EQ(me.GetAction(), cases[i].special ? 12 : 0) << cases[i].weapon;
        EXPECT_EQ(shop.m_bSpecialWeaponPose, cases[i].special ? 1 : 0) << cases[i].weapon;
        EXPECT_EQ(accessory.m_bShown, cases[i].special ? 0 : 1) << cases[i].weapon;
    }
    // The special weapon taken off: the own weapon is not a change, so the pose goes.
    ASSERT_TRUE(Try(1124, 4));
    EXPECT_EQ(me.GetAction(), 0);
    EXPECT_EQ(accessory.m_bShown, 1);
    // Without a worn accessory nothing is shown.
    accessory.m_pSprite = nullptr;
    accessory.m_bShown = 0;
    ASSERT_TRUE(Try(1124, 1));
    EXPECT_EQ(accessory.m_bShown, 0);
    // The sprite and the motion belong to this test's locals and TearDown runs after they are
    // gone, so the borrowed pointers and the global are cleared here.
    g_pMyPlayer = nullptr;
    accessory.m_pSprite = nullptr;
    me.m_pMotion = nullptr;
}

TEST_F(CashShopFitting, ATransformationNeedsItsArtAndItsRemovalGivesTheBodyBack) {
    jMotion body;
    ASSERT_TRUE(Poses(body));
    jObject_MyPlayer me;
    me.m_pMotion = &body;
    g_pMyPlayer = &me;
    Rows(1133, {8699101});
    me.m_nActionHold = 7, me.m_cPoseHold = 3;
    // Try returns true although the art is missing: the entry is selected, but the player's body
    // stays as it is. The next call for this entry therefore takes it off.
    ASSERT_TRUE(Try(1133, 0));
    EXPECT_EQ(me.m_byTransformed, 0) << "no avatar art for the item: not tried on";
    EXPECT_EQ(me.m_pMotion, &body);
    EXPECT_EQ(me.m_nActionHold, 7) << "nothing tried on: the action's holds stay";
    // Taken off with the player transformed: the pose of its own body again, its action's two
    // hold counters cleared.
    me.m_byTransformed = 1;
    me.ChangeAction(5);
    ASSERT_TRUE(Try(1133, 0));
    EXPECT_EQ(shop.Selected(1133), -1);
    EXPECT_EQ(me.m_byTransformed, 0);
    EXPECT_EQ(me.GetAction(), 0);
    EXPECT_EQ(me.m_nActionHold, 0);
    EXPECT_EQ(me.m_cPoseHold, 0);
    // In the last tab's lists the transformation's class comes off the same way.
    Rows(1182, {8699102});
    // Already transformed this time: a try-on without art must leave the flag at 1, and just the
    // removal clears it.
    me.m_byTransformed = 1;
    ASSERT_TRUE(Try(1182, 0));
    EXPECT_EQ(me.m_byTransformed, 1) << "taking the item on without its art changes nothing";
    me.ChangeAction(5);
    ASSERT_TRUE(Try(1182, 0));
    EXPECT_EQ(me.m_byTransformed, 0);
    g_pMyPlayer = nullptr;
    me.m_pMotion = nullptr;
}

TEST_F(CashShopFitting, ThePcBangTabTellsOtherPlayersWhyAndStandsAsideOfAPaymentPage) {
    fixture::SampleStringTable strings;
    ASSERT_TRUE(strings.Loaded());
    InitMessageBoxDialog();
    Rows(1161, {8610009});
    // Runs once without and once with a payment page. The question and its text are the same both
    // times; with the page open the box is also moved to 565,120.
    for (int paying : {0, 1}) {
        shop.m_nPayMode = paying;
        // Hidden at the start of each round, so that seeing it afterwards proves this call showed
        // it.
        g_MessageBoxDialog.SetVisible(false);
        EXPECT_FALSE(Try(1161, 0));
        ASSERT_TRUE(g_MessageBoxDialog.IsVisible());
        EXPECT_EQ(g_nMessageBoxKind, 31102);
        CGUIStatic* text = g_MessageBoxDialog.GetStatic(kMessageBoxTextId);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::u16string(text->GetText()), u"This tab is for PC-bang players.");
        if (paying) {
            EXPECT_EQ(g_MessageBoxDialog.m_x, 565);
            EXPECT_EQ(g_MessageBoxDialog.m_y, 120);
        }
    }
    shop.m_nPayMode = 0;
}

}  // namespace cashfittingtest
