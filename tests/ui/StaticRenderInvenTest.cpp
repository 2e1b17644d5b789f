// The jewel places of the inventory window: a jewel held from an item page lights the places the
// jewel table lets it into, read back from the device's back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/ItemRef.h"
#include "data/StartupDataSets.h"
#include "game/MyInfoState.h"
#include "gui/GUISprites.h"
#include "gui/HoverInfo.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/ByteReader.h"
#include "support/MotionWriter.h"
#include "media/jSpritePack.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "protocol/PartyTable.h"
#include "scenes/MyResource.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/SocketTableFile.h"
#include "objects/jObject.h"
#include "ui/StaticRenderHud.h"
#include "support/SolidSprite.h"
#include "tables/TblRecords.h"
#include "ui/StaticRenderInven.h"
#include "ui/StaticRenderStatus.h"
#include "StaticRenderFixture.h"

namespace {

// Draws equipment places one at a time and counts pixels in colours chosen to tell icon, highlight
// and jewel mark apart. The first tests combine the held item, the hovered slot, the socket table
// and inspect mode, and check which of them light a place or show the jewel set into it. Others
// call the table lookups and the growth percentage directly. The last group draws place 11015 as
// part of dialog 18000, with a leader's crown, a pet effect and a charge glow. Sprites and tables
// go into globals, so TearDown has to take out what SetUp put in.
constexpr int32_t kWorn = 9010005, kJewel = 1250000, kSetJewel = 1250050;
constexpr uint32_t kIconRgb = 0x20A040, kBlankRgb = 0x2040F0, kMarkRgb = 0xF02020, kOtherMarkRgb = 0xF0F000;
constexpr int kBlank = 672, kSocketMarks = 673;

class JewelPlaces : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        Reset();
        m_icon = fixture::MakeSolidSprite({{20, 20, kIconRgb}});
        // The map only borrows the icon, so TearDown must erase the entry before m_icon is
        // destroyed.
        g_mapItemIcon[kWorn].pSprite = m_icon.get();
        ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[kBlank], {{10, 10, kBlankRgb}}));
        // Frame 4 is the mark of the 1250000 family; the others would show in another colour.
        std::vector<fixture::SolidFrame> marks(7, {4, 4, kOtherMarkRgb});
        marks[4] = {4, 4, kMarkRgb};
        ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[kSocketMarks], marks));
        for (int slot = 0; slot < 25; ++slot) g_MyInfoState.m_aEquip[slot].nItemID = kWorn;
        // Places 11013 (slot 1, fit 1) and 11014 (slot 4, fit 7).
        ASSERT_TRUE(fixture::LoadSocketRows({{kJewel, 1, {1, 7}}}));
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
        fixture::ClearSocketRows();
        g_HeldItem.Reset();
        g_HoverInfo.Reset();
        g_bViewOtherEquip = 0;
        g_OtherSheet = StatusSheetValues();
    }
    // Draws one place alone and counts the highlight's and the jewel mark's pixels.
    struct Seen {
        int blank, mark, otherMark;
    };
    // The place's origin is (120, 140) and it is the sole control in the dialog, so the counted
    // pixels belong to it. A highlight alone gives 10 x 10 = 100, a mark 4 x 4 = 16.
    Seen DrawPlace(int id) {
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Add(id, 20, 40);
        Draw(*s);
        // Only the place's own square can be lit.
        const uint16_t blank = fixture::Rgb565(kBlankRgb), mark = fixture::Rgb565(kMarkRgb),
                       other = fixture::Rgb565(kOtherMarkRgb);
        Seen seen{0, 0, 0};
        for (int y = 120; y < 200; ++y)
            for (int x = 100; x < 180; ++x) {
                const uint16_t p = At(x, y);
                seen.blank += p == blank, seen.mark += p == mark, seen.otherMark += p == other;
            }
        return seen;
    }

    std::unique_ptr<jSprite> m_icon;
};

constexpr int kPlaces[] = {11008, 11009, 11010, 11011, 11012, 11013, 11014, 11015, 11016, 11018, 11019,
                           11022, 11023, 11024, 11026, 11046, 11047, 11054, 11055, 11056, 11082};

TEST_F(JewelPlaces, AHeldJewelLightsExactlyThePlacesItsRowAllows) {
    g_HeldItem.Set(kJewel, 2, 3);
    // Drawing the places that must stay dark matters as much as the two that light: the row's
    // codes 1 and 7 belong to 11013 and 11014.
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
    // 1299999 gets a row with code 1, the one for place 11013, and still must not light it, so a
    // matching row alone is not enough.
    ASSERT_TRUE(fixture::LoadSocketRows({{kJewel, 1, {1, 7}}, {1299999, 1, {1}}}));
    // Pages 1 and 5 light the place while 0 and 6 do not, which fixes both ends of the page range.
    for (const Case& c : cases) {
        g_HeldItem.Set(c.id, c.page, 0);
        EXPECT_EQ(DrawPlace(11013).blank, c.lit ? 100 : 0) << c.id << " from page " << c.page;
    }
}

TEST_F(JewelPlaces, TheSetJewelShowsWhileLitOrWhileTheMouseIsOverThePlace) {
    // Slot 4 belongs to place 11014 and slot 6 to 11008. The held jewel fits the first and not the
    // second, so both ways of showing a set jewel can be tried apart.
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
    // The slot is unchanged; another dialog id here, or another first value below, is enough to
    // make the hover not count.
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
    // Own jewel, held jewel and hover are all set as they would be to light the place, so the dark
    // result comes from inspect mode.
    g_MyInfoState.m_aEquip[4].anState10[0] = kSetJewel;
    const Seen seen = DrawPlace(11014);
    EXPECT_EQ(seen.blank, 0);
    EXPECT_EQ(seen.mark, 0);
    EXPECT_GT(Count(fixture::Rgb565(kIconRgb)).inside, 0) << "the inspected item itself is drawn";
}

// Takes the place of the equipment effect and records how often it is drawn and the last colour
// passed in, so calls can be checked without looking at pixels.
struct CountingEffect : jObject {
    int draws = 0;
    uint32_t colour = 0;
    void Draw(const RECT&, uint32_t c) override { ++draws, colour = c; }
};

TEST_F(JewelPlaces, TheUpgradeEffectIsDrawnByTheJewelPlacesOnly) {
    CountingEffect effect;
    g_pEquipEffect = &effect;
    struct Case {
        int id;
        int draws;
    } const cases[] = {{11013, 1}, {11014, 1}, {11015, 0}, {11016, 0}};
    for (const Case& c : cases) {
        effect.draws = 0;
        DrawPlace(c.id);
        EXPECT_EQ(effect.draws, c.draws) << c.id;
    }
    EXPECT_EQ(effect.colour, 0xFFFFFFFFu);
    effect.draws = 0;
    g_bViewOtherEquip = 1;
    for (int slot = 0; slot < 25; ++slot) g_OtherSheet.anEquip[slot] = kWorn;
    DrawPlace(11013);
    EXPECT_EQ(effect.draws, 0) << "not in inspect mode";
    // effect ends with this test, so the global pointer has to be cleared before that; the draw
    // that follows checks that a null effect is simply skipped.
    g_pEquipEffect = nullptr;
    DrawPlace(11013);  // and none without an effect
}

// The socket table's flag columns E-O are the places 0-10; the codes behind them read 0.
TEST(JewelFit, ACodeOutsideTheRowOrAnUnknownJewelNeverFits) {
    // A plain TEST has no fixture, so this one loads and clears the socket table itself. The
    // second row repeats the id with code 3, and code 3 must still not fit: the two rows are not
    // merged.
    ASSERT_TRUE(fixture::LoadSocketRows({{1230000, 1, {0, 10}}, {1230000, 2, {3}}}));
    struct Case {
        int32_t id;
        int code;
        bool fit, familySlot;
    } const cases[] = {{1230000, 0, true, true},    {1230000, 10, true, true},   {1230000, 3, false, false},
                       {1230000, 11, false, false}, {1230000, 12, false, false}, {1230000, 22, false, false},
                       {1230000, 23, false, false}, {1230000, -1, false, false}, {1230001, 0, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsJewelFit(c.id, c.code), c.fit) << c.id << " code " << c.code;
        EXPECT_EQ(IsItemFamilySlot(c.id, c.code), c.familySlot) << c.id << " place " << c.code;
    }
    fixture::ClearSocketRows();
    EXPECT_FALSE(IsJewelFit(1230000, 0));
}

}  // namespace

namespace {

// The record is raw bytes, so memcpy puts kind, stage and target at offsets 0, 4 and 8 without
// relying on alignment; the rest stays zero.
TB_TAEHWASLOT GrowthRow(int32_t kind, int32_t stage, uint32_t target) {
    TB_TAEHWASLOT row{};
    std::memcpy(row.aby4, &kind, 4);
    std::memcpy(row.aby4 + 4, &stage, 4);
    std::memcpy(row.aby4 + 8, &target, 4);
    return row;
}

TEST(TaehwaGauge, ThePercentOfTheLastKindZeroRowOfTheStage) {
    // Stage 2 has three rows. The last of kind 0 has target 200, so progress 50 gives 25 percent;
    // the first would give 12.5 and the kind 1 row 100.
    const TB_TAEHWASLOT rows[] = {GrowthRow(0, 2, 400), GrowthRow(1, 2, 10), GrowthRow(0, 2, 200),
                                  GrowthRow(0, 3, 0x80000000u), GrowthRow(0, 4, 0)};
    struct Case {
        int stage;
        int32_t progress;
        float percent;
    } const cases[] = {{2, 50, 25.0f},      {2, 300, 100.0f},    {2, -20, 0.0f},   {3, 0x40000000, 50.0f},
                       {4, 10, 0.0f},        {1, 10, 0.0f},       {5, 0, 100.0f}};
    // Stage 3 shows that the target is read as unsigned: 0x40000000 of 0x80000000 is 50 percent. A
    // target of 0 or a missing row gives 0, while stage 5 is full without any row.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TaehwaGaugePercent(rows, 5, c.stage, c.progress), c.percent) << c.stage << " " << c.progress;
    EXPECT_FLOAT_EQ(TaehwaGaugePercent(nullptr, 0, 2, 50), 0.0f);
}

class TaehwaGaugeDraw : public fixture::StaticRenderFixture {
protected:
    void TearDown() override {
        g_TaehwaState = TaehwaState();
        StaticRenderFixture::TearDown();
    }
};

TEST_F(TaehwaGaugeDraw, StageFiveShowsTheWholeFrameOfItsStage) {
    std::unique_ptr<jSprite> bars = fixture::MakeSolidSprite({{40, 8, 0x202020}, {40, 8, 0x2040F0}, {40, 8, 0x404040},
                                                              {40, 8, 0x606060}, {40, 8, 0xF02020}});
    ASSERT_NE(bars, nullptr);
    CGUIStatic* s = Add(11093, 20, 40);
    s->m_pSprite = bars.get();
    g_TaehwaState.nStage = 5;
    Draw(*s);
    const fixture::StaticRenderFixture::Lit lit = Count(fixture::Rgb565(0xF02020));
    EXPECT_EQ(lit.inside, 40 * 8) << "frame 4, whole";
    EXPECT_EQ(lit.left, 120);
    g_TaehwaState.nStage = 2;  // no growth table: an empty gauge
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0x2040F0)).inside, 0);
    // bars is released when this function ends while the static lives on in the fixture's dialog,
    // so it has to let go of the sprite first.
    s->m_pSprite = nullptr;
}

// The head-up display's slot 5: the leader's crown at the display's corner and the glow of a
// full charge stone, neither in the inventory window.
class HudSlot5 : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        fixture::ResetMyInfoState();
        fixture::ItemFileWriter w;
        ItemRec8510000 stone = fixture::MakeItem<ItemRec8510000>(kStone);
        stone.d1[0] = 200;
        w.items.cat15.Append(stone);
        const std::vector<uint8_t> bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        m_icon = fixture::MakeSolidSprite({{20, 20, kIconRgb}});
        g_mapItemIcon[kStone].pSprite = m_icon.get();
        // FindHolder gives a const holder, but the test has to swap the sprite in it; the old
        // pointer is kept in m_savedCrown for TearDown.
        m_crown = const_cast<MyResource::Holder*>(g_MyResource.FindHolder(u"Party_King_My.spr"));
        ASSERT_NE(m_crown, nullptr);
        m_savedCrown = m_crown->pSprite;
        m_crownSprite = fixture::MakeSolidSprite({{12, 8, kCrownRgb}});
        m_crown->pSprite = m_crownSprite.get();
        g_MyInfoState.m_aEquip[5].nItemID = kStone;
    }
    void TearDown() override {
        // The holder must get its old sprite back before m_crownSprite is destroyed, or it would
        // keep a dangling pointer.
        m_crown->pSprite = m_savedCrown;
        g_mapItemIcon.erase(kStone);
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        g_nMyPlayerIndex = -1;
        fixture::ResetMyInfoState();
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        StaticRenderFixture::TearDown();
    }
    static constexpr int32_t kStone = 8510031;
    static constexpr uint32_t kIconRgb = 0x20A040, kCrownRgb = 0xF0C020;
    std::unique_ptr<jSprite> m_icon, m_crownSprite;
    MyResource::Holder* m_crown = nullptr;
    jSprite* m_savedCrown = nullptr;
};

TEST_F(HudSlot5, TheLeadersCrownShowsAtTheDisplaysCornerOnlyForTheLeader) {
    m_dialog.m_nID = 18000;
    CGUIStatic* s = Add(11015, 5, 5);
    g_nMyPlayerIndex = 70;
    // Entry 0 of the party table is the leader. With index 71 there the player, 70, is a mere
    // member; changing it to 70 makes the player the leader.
    g_PartyTable.m_aEntries[0].nIndex = 71;
    PartyTable::SetInParty(true);
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(kCrownRgb)).inside, 0) << "another member leads";
    g_PartyTable.m_aEntries[0].nIndex = 70;
    Draw(*s);
    const Lit crown = Count(fixture::Rgb565(kCrownRgb));
    EXPECT_EQ(crown.inside, 12 * 8);
    EXPECT_EQ(crown.left, 100);
    EXPECT_EQ(crown.top, 100);
    m_dialog.m_nID = 11000;
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(kCrownRgb)).inside, 0) << "the inventory's place shows no crown";
}

// After its place, the slot draws the player state's pet effect: the first emitter's particles
// where they stand on the screen.
TEST_F(HudSlot5, ThePlayerStatesPetEffectIsDrawnAfterThePlace) {
    m_dialog.m_nID = 18000;
    CGUIStatic* s = Add(11015, 5, 5);
    std::unique_ptr<jSprite> sprite = fixture::MakeSolidSprite({{4, 4, 0x00FF00}});
    const auto bytes = fixture::SimpleMotion({fixture::Frame(50, 0)});
    vd::ByteReader reader(bytes);
    jMotion motion;
    ASSERT_TRUE(motion.Read(reader));
    g_MyInfoState.ResetForStage();
    g_MyInfoState.m_aEquip[5].nItemID = kStone;
    CParticleManager* pet = g_MyInfoState.Emitter(0);
    ASSERT_NE(pet, nullptr);
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0x00FF00)).inside, 0) << "an empty emitter draws nothing";
    // The position is given in screen coordinates, far from the slot at (105, 105), so the
    // particle cannot be confused with the slot's own drawing.
    pet->AddEffect(1002, sprite.get(), &motion, 0, 400.0f, 300.0f, 1, 0.0f, 0, false, 0, 0.0f, 0.0f, 0.0f, 1.0f, 1, true);
    Draw(*s);
    const Lit lit = Count(fixture::Rgb565(0x00FF00));
    EXPECT_GT(lit.inside, 0);
    EXPECT_NEAR(lit.left, 400, 4);
    EXPECT_NEAR(lit.top, 300, 4);
    // By the time TearDown resets, sprite and motion are gone; this reset runs while the objects
    // given to the emitter still exist.
    fixture::ResetMyInfoState();
}

TEST_F(HudSlot5, AFullChargeGlowsOverThePlace) {
    m_dialog.m_nID = 18000;
    CGUIStatic* s = Add(11015, 5, 5);
    g_MyInfoState.m_nEquipBlinkAlpha = 200;
    struct Case {
        int16_t charge;  // of 200
        bool glows;
    } const cases[] = {{200, true}, {250, true}, {199, false}, {0, false}};  // 199 x 100 / 200 is 99
    for (const Case& c : cases) {
        // sPercent holds the raw charge, not a percentage. 250 of 200 is above full and glows just
        // like 200.
        g_MyInfoState.m_aEquip[5].sPercent = c.charge;
        Draw(*s);
        // The icon's corner (105..) lies under the 34 x 34 glow; outside the icon the glow is
        // 0xFA32FA at alpha 200 over black.
        const uint16_t glow = At(105 + 30, 105 + 1);
        // x 135 lies past the 20-pixel icon, which ends at 124, and within the glow, which ends at
        // 138, so its colour comes from the glow alone.
        EXPECT_EQ(glow != 0, c.glows) << c.charge;
        EXPECT_EQ(At(105 + 34, 105 + 1), 0) << "34 pixels wide";
    }
}

}  // namespace
