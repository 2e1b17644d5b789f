// The jewel places of the inventory window: a jewel held from an item page lights the places the
// jewel table lets it into, read back from the device's back buffer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ItemRef.h"
#include "data/JewelFitPending.h"
#include "game/MyInfoState.h"
#include "gui/GUISprites.h"
#include "gui/HoverInfo.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/MyInfoStateReset.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderInven.h"
#include "ui/StaticRenderStatus.h"
#include "StaticRenderFixture.h"

namespace {

constexpr int32_t kWorn = 9010005, kJewel = 1250000, kSetJewel = 1250050;
constexpr uint32_t kIconRgb = 0x20A040, kBlankRgb = 0x2040F0, kMarkRgb = 0xF02020, kOtherMarkRgb = 0xF0F000;
constexpr int kBlank = 672, kSocketMarks = 673;

class JewelPlaces : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        Reset();
        m_icon = fixture::MakeSolidSprite({{20, 20, kIconRgb}});
        g_mapItemIcon[kWorn].pSprite = m_icon.get();
        ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[kBlank], {{10, 10, kBlankRgb}}));
        // Frame 4 is the mark of the 1250000 family; the others would show in another colour.
        std::vector<fixture::SolidFrame> marks(7, {4, 4, kOtherMarkRgb});
        marks[4] = {4, 4, kMarkRgb};
        ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[kSocketMarks], marks));
        for (int slot = 0; slot < 25; ++slot) g_MyInfoState.m_aEquip[slot].nItemID = kWorn;
        JewelFitRow row;
        row.nJewelID = kJewel;
        row.abyFit[1] = 1;  // place 11013 (slot 1)
        row.abyFit[7] = 3;  // place 11014 (slot 4)
        g_JewelFitTable.push_back(row);
    }
    void TearDown() override {
        g_mapItemIcon.erase(kWorn);
        g_GUISprites[kBlank].Clear();
        g_GUISprites[kSocketMarks].Clear();
        Reset();
        StaticRenderFixture::TearDown();
    }
    static void Reset() {
        fixture::ResetMyInfoState();
        g_JewelFitTable.clear();
        g_HeldItem.Reset();
        g_HoverInfo.Reset();
        g_bViewOtherEquip = 0;
        g_OtherSheet = StatusSheetValues();
    }
    // Draws one place alone and counts the highlight's and the jewel mark's pixels.
    struct Seen {
        int blank, mark, otherMark;
    };
    Seen DrawPlace(int id) {
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Add(id, 20, 40);
        Draw(*s);
        return {Count(fixture::Rgb565(kBlankRgb)).inside, Count(fixture::Rgb565(kMarkRgb)).inside,
                Count(fixture::Rgb565(kOtherMarkRgb)).inside};
    }

    std::unique_ptr<jSprite> m_icon;
};

constexpr int kPlaces[] = {11008, 11009, 11010, 11011, 11012, 11013, 11014, 11015, 11016, 11018, 11019,
                           11022, 11023, 11024, 11026, 11046, 11047, 11054, 11055, 11056, 11082};

TEST_F(JewelPlaces, AHeldJewelLightsExactlyThePlacesItsRowAllows) {
    g_HeldItem.Set(kJewel, 2, 3);
    for (int id : kPlaces) {
        const Seen seen = DrawPlace(id);
        const bool fits = id == 11013 || id == 11014;
        EXPECT_EQ(seen.blank, fits ? 100 : 0) << id;
        EXPECT_EQ(seen.mark, 0) << "no jewel set into the worn item: " << id;
    }
}

TEST_F(JewelPlaces, OnlyAJewelHeldFromAnItemPageLightsAPlace) {
    struct Case {
        int32_t id;
        int page;
        bool lit;
    } const cases[] = {{kJewel, 1, true},     {kJewel, 5, true},     {kJewel, 0, false},
                       {kJewel, 6, false},    {1250001, 2, false},   {1200000, 2, false},
                       {1299999, 2, false}};
    JewelFitRow edge;
    edge.nJewelID = 1299999;
    edge.abyFit[1] = 1;
    g_JewelFitTable.push_back(edge);
    for (const Case& c : cases) {
        g_HeldItem.Set(c.id, c.page, 0);
        EXPECT_EQ(DrawPlace(11013).blank, c.lit ? 100 : 0) << c.id << " from page " << c.page;
    }
}

TEST_F(JewelPlaces, TheSetJewelShowsWhileLitOrWhileTheMouseIsOverThePlace) {
    g_MyInfoState.m_aEquip[4].anState10[0] = kSetJewel;
    g_MyInfoState.m_aEquip[6].anState10[0] = kSetJewel;
    EXPECT_EQ(DrawPlace(11014).mark, 0) << "nothing held, nothing hovered";
    g_HeldItem.Set(kJewel, 2, 3);
    Seen seen = DrawPlace(11014);
    EXPECT_EQ(seen.blank, 100 - 16);
    EXPECT_EQ(seen.mark, 16) << "frame 4 of the jewel marks, over the highlight";
    EXPECT_EQ(seen.otherMark, 0);
    EXPECT_EQ(DrawPlace(11008).mark, 0) << "place 11008 does not take that jewel";
    g_HeldItem.Reset();
    g_HoverInfo.Set(0, 6, 11000);
    EXPECT_EQ(DrawPlace(11008).mark, 16);
    g_HoverInfo.Set(0, 6, 36000);
    EXPECT_EQ(DrawPlace(11008).mark, 0) << "the twin dialog's hover is not this window's";
    g_HoverInfo.Set(1, 6, 11000);
    EXPECT_EQ(DrawPlace(11008).mark, 0);
}

TEST_F(JewelPlaces, InspectModeLightsNothing) {
    g_bViewOtherEquip = 1;
    for (int slot = 0; slot < 25; ++slot) g_OtherSheet.anEquip[slot] = kWorn;
    g_HeldItem.Set(kJewel, 2, 3);
    g_HoverInfo.Set(0, 4, 11000);
    g_MyInfoState.m_aEquip[4].anState10[0] = kSetJewel;
    const Seen seen = DrawPlace(11014);
    EXPECT_EQ(seen.blank, 0);
    EXPECT_EQ(seen.mark, 0);
    EXPECT_GT(Count(fixture::Rgb565(kIconRgb)).inside, 0) << "the inspected item itself is drawn";
}

TEST(JewelFit, ACodeOutsideTheRowOrAnUnknownJewelNeverFits) {
    JewelFitRow row;
    row.nJewelID = 1230000;
    row.abyFit[11] = 1;
    g_JewelFitTable.assign(1, row);
    EXPECT_TRUE(IsJewelFit(1230000, 11));
    EXPECT_FALSE(IsJewelFit(1230000, 10));
    EXPECT_FALSE(IsJewelFit(1230000, 12));
    EXPECT_FALSE(IsJewelFit(1230000, -1));
    EXPECT_FALSE(IsJewelFit(1230001, 11));
    g_JewelFitTable.clear();
}

}  // namespace
