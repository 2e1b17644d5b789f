// The party window's rows: each row shows the next member other than the local player, its two
// gauges and its potion; read back from the back buffer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ItemRef.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "protocol/PartyTable.h"
#include "scenes/MyResource.h"
#include "support/MyInfoStateReset.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderParty.h"
#include "StaticRenderFixture.h"

namespace {

// Fills the global party table, adds one static to the fixture's dialog at (100, 100), draws it
// and measures pixels of a colour that the test's own sprite supplies. The static's id picks both
// the row and the part of it: ids 38012, 38013 and 38015 serve the first row, and ten more leads
// to the next. The table, the inventory state and the held item are globals that outlive a test,
// so they are reset before and after it.
constexpr uint32_t kGaugeRgb = 0xF02020, kPotionRgb = 0x2040F0;
constexpr int32_t kPotion = 8800011;

class PartyRows : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        m_dialog.m_nID = 38000;
        Reset();
        m_gauge = fixture::MakeSolidSprite({{100, 3, kGaugeRgb}, {100, 3, kGaugeRgb}});
        m_potion = fixture::MakeSolidSprite({{20, 20, kPotionRgb}});
        // The icon map holds a bare pointer while the fixture owns the sprite, so TearDown erases
        // the entry before the member is destroyed.
        g_mapItemIcon[kPotion].pSprite = m_potion.get();
    }
    void TearDown() override {
        g_mapItemIcon.erase(kPotion);
        Reset();
        StaticRenderFixture::TearDown();
    }
    static void Reset() {
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        g_nMyPlayerIndex = -1;
        g_HeldItem.Reset();
        fixture::ResetMyInfoState();
    }
    // The status array stores the maximum first and the current value second, the reverse of the
    // parameter order here.
    static void Member(int entry, int32_t index, int hp, int maxHp) {
        PartyEntry& e = g_PartyTable.m_aEntries[entry];
        e.nIndex = index;
        e.anStatus[0] = maxHp;
        e.anStatus[1] = hp;
    }
    // The lit width of row k's first gauge.
    int GaugeWidth(int row) {
        // Row 2, for example, is static 38033. The gauge frames are 100 pixels wide, so a lit
        // pixel stands for one percent, and the row read is the middle one of the three the gauge
        // covers.
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Add(38013 + 10 * row, 7, 27);
        s->m_pSprite = m_gauge.get();
        s->m_nButtonState = 0;
        Draw(*s);
        return CountRow(fixture::Rgb565(kGaugeRgb), 100 + 27 + 1);
    }

    // The width between the first and the last pixel of a row that is not black.
    int LitSpan(int y) {
        // Counts from edge to edge, so black pixels between the two ends are included. It serves
        // where a tint makes the exact colour unsuitable for counting.
        int left = -1, right = -1;
        for (int x = 0; x < 1024; ++x)
            if (At(x, y) != 0) {
                if (left < 0) left = x;
                right = x;
            }
        return left < 0 ? 0 : right - left + 1;
    }

    std::unique_ptr<jSprite> m_gauge, m_potion;
};

TEST_F(PartyRows, RowsSkipTheLocalPlayersOwnEntry) {
    // Entry 1 carries the local index 7 and is passed over, so entries 0 and 2 become rows 0 and 1
    // with widths 30 and 80, and nobody is left for row 2.
    g_nMyPlayerIndex = 7;
    Member(0, 5, 30, 100);
    Member(1, 7, 100, 100);
    Member(2, 9, 80, 100);
    EXPECT_EQ(GaugeWidth(0), 30);
    EXPECT_EQ(GaugeWidth(1), 80);
    EXPECT_EQ(GaugeWidth(2), 0);
    // Without a local player index every entry is a row of its own.
    g_nMyPlayerIndex = -1;
    EXPECT_EQ(GaugeWidth(1), 100);
}

TEST_F(PartyRows, AnEmptyEntryLeavesItsRowEmptyEvenWithLaterEntriesFilled) {
    // Reset leaves the local index at -1, so no entry is skipped here. Entry 1 stays empty and
    // still takes up row 1; the member of entry 2 does not move up.
    Member(0, 5, 50, 100);
    Member(2, 9, 60, 100);
    EXPECT_EQ(GaugeWidth(0), 50);
    EXPECT_EQ(GaugeWidth(1), 0);
    EXPECT_EQ(GaugeWidth(2), 60);
}

TEST_F(PartyRows, OnlyFiveRowsAreShown) {
    // Entry m gets 10 * (m + 1) percent, which makes the width tell the entry: row 4 must show
    // entry 4 with 50.
    for (int m = 0; m < kPartyEntries; ++m) Member(m, 10 + m, 10 * (m + 1), 100);
    EXPECT_EQ(GaugeWidth(4), 50);
    // A sixth row has no drawing of its own: the static's own sprite frame shows.
    m_dialog.RemoveAllControls();
    CGUIStatic* s = Add(38063, 7, 27);
    EXPECT_FALSE(DrawGameStatic(*s));
}

TEST_F(PartyRows, GaugesAreCutToWholePercentsAndAMaximumOfZeroShowsNone) {
    struct Case {
        // The percent is cut, not rounded: 2 of 3 gives 66. A maximum of zero or less yields 0
        // without a division, and the result stays within 0 to 100. The last case needs a wide
        // product, since 2000000000 * 100 does not fit in 32 bits.
        int current, maximum, percent;
    } const cases[] = {{50, 100, 50}, {1, 3, 33}, {2, 3, 66}, {0, 100, 0},  {-5, 100, 0},
                       {10, 0, 0},    {10, -4, 0}, {300, 100, 100}, {2000000000, 2000000000, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(PartyGaugePercent(c.current, c.maximum), c.percent) << c.current << "/" << c.maximum;
        Member(0, 5, c.current, c.maximum);
        EXPECT_EQ(GaugeWidth(0), c.percent) << c.current << "/" << c.maximum;
    }
}

TEST_F(PartyRows, TheMembersPotionIsDrawnFromTheAssignedPlaceAndLiftsWhileHeld) {
    Member(0, 5, 1, 1);
    g_MyInfoState.m_bLoaded = true;
    g_MyInfoState.m_aInven[2][4].nItemID = kPotion;
    g_MyInfoState.m_aInven[2][4].sCount = 3;
    m_dialog.RemoveAllControls();
    CGUIStatic* s = Add(38015, 92, 4);
    const uint16_t potion = fixture::Rgb565(kPotionRgb), number = fixture::Rgb565(0x64FF64);
    Draw(*s);
    EXPECT_EQ(Count(potion).inside, 0) << "no place assigned";
    PartyEntry& e = g_PartyTable.m_aEntries[0];
    // The page counts from one and the slot from zero: page 3, slot 4 names m_aInven[2][4], filled
    // above.
    e.nItemPage = 3;
    e.nItemSlot = 4;
    Draw(*s);
    Lit icon = Count(potion);
    EXPECT_EQ(icon.right - icon.left + 1, 20);
    // The icon is centred on x = 209, so its 20 columns are 199 to 218, and 417 / 2 cuts to 208.
    EXPECT_EQ((icon.left + icon.right) / 2, 100 + 92 + 17 - 1);
    EXPECT_GT(Count(number).inside, 0) << "the row's number";
    // Held on the mouse from that place, the icon is drawn larger.
    g_HeldItem.nItemID = kPotion;
    g_HeldItem.nPage = 3;
    g_HeldItem.nSlot = 4;
    Draw(*s);
    EXPECT_EQ(Count(potion).inside, 0) << "tinted, not the plain colour";
    EXPECT_EQ(LitSpan(121), 27);
    // Page and item still match, so the slot alone decides that this is another place and the icon
    // returns to its plain size.
    g_HeldItem.nSlot = 5;
    Draw(*s);
    EXPECT_EQ(LitSpan(121), 20) << "held from another place";
    // An emptied place draws nothing at all.
    g_HeldItem.Reset();
    g_MyInfoState.m_aInven[2][4].nItemID = 0;
    Draw(*s);
    EXPECT_EQ(Count(potion).inside + Count(number).inside, 0);
}

TEST_F(PartyRows, TheFirstRowMarksALeaderWhoIsNotTheLocalPlayer) {
    auto crown = fixture::MakeSolidSprite({{8, 8, 0xE0E020}});
    // The pack is shared and its holder const, hence the cast. The crown is local to this test, so
    // the pointer must be cleared again before the test ends.
    auto* holder = const_cast<MyResource::Holder*>(g_MyResource.FindHolder(u"Party_King_Other.spr"));
    ASSERT_NE(holder, nullptr);
    holder->pSprite = crown.get();
    g_nMyPlayerIndex = 7;
    Member(0, 5, 1, 1);
    Member(1, 7, 1, 1);
    Member(2, 9, 1, 1);
    struct Case {
        int id, leader;
        bool inParty, marked;
    } const cases[] = {{38012, 5, true, true}, {38012, 5, false, false}, {38012, 7, true, false},
                       {38022, 5, true, false}};
    for (const Case& c : cases) {
        g_PartyTable.m_aEntries[0].nIndex = c.leader;
        PartyTable::SetInParty(c.inParty);
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Add(c.id, 48, 9);
        Draw(*s);
        const Lit lit = Count(fixture::Rgb565(0xE0E020));
        // The crown is 8 x 8, so a complete, unclipped mark has 64 pixels.
        EXPECT_EQ(lit.inside, c.marked ? 64 : 0) << c.id << " leader " << c.leader << " " << c.inParty;
        if (c.marked) EXPECT_EQ(lit.left, 100) << "at the dialog's own place";
    }
    holder->pSprite = nullptr;
}

}  // namespace
