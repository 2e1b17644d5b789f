// The per-frame blinks of full charge items and the HUD sparkles the player state throws
// through its emitters, drawn into the device's back buffer; the chance of a charge sparkle
// and the global emitter list.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/FrameRate.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateUpdate.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/DisplayTestDevice.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "protocol/CharacterView.h"
#include "stage/MyStage.h"
#include "support/ItemFileWriter.h"
#include "support/MessageBoxProbe.h"
#include "support/MotionWriter.h"
#include "support/ScopedGameDialog.h"
#include "support/SparkleArt.h"
#include "ui/ItemProcessWindow.h"
#include "ui/CWindowMode.h"
#include "ui/SlotMark.h"

namespace {

using fixture::SparkleArt;
using Box = std::array<int, 4>;  // left, top, right, bottom of the pixels of one colour

constexpr int32_t kCharge = 8510005;  // a charge item of the 8510000 range
// The full charge, stored in the record's d1[0]. A charge of 80 is 100 %, while 79 is 98.75 %, cut
// to 98, and so not full.
constexpr uint32_t kCapacity = 80;

using DialogHolder = fixture::ScopedGameDialog;

// Each test gets a drawing device, an item table with known charge items and a fresh MyInfoState.
// It sets up items, dialogs or flags, lets Update throw particles into the state's emitters,
// counts them with Particles, and then draws one emitter through ColourBox to see where its colour
// lands. The dialogs matter as much as the items, since the sparkles take their places from them.
class HudSparkles : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        g_nRenFps = 60;
        // A fixed seed makes the thrown positions and chances repeat from run to run with the same
        // C library.
        std::srand(7);
        art = std::make_unique<SparkleArt>();
        fixture::ItemFileWriter w;
        ItemRec8510000 charge = fixture::MakeItem<ItemRec8510000>(kCharge);
        charge.d1[0] = kCapacity;
        w.items.cat15.Append(charge);
        ItemRec8510000 empty = fixture::MakeItem<ItemRec8510000>(kCharge + 1);  // no capacity
        w.items.cat15.Append(empty);
        for (int32_t id : {8849051, 8849052, 8849053, 8849054}) {
            ItemRec8800000 r = fixture::MakeItem<ItemRec8800000>(id);
            r.d1 = 40;  // the full charge of the charge slot's items
            w.items.cat11.Append(r);
        }
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        s = std::make_unique<MyInfoState>();
        s->ResetForStage();
        s->m_bLoaded = true;
        s->m_nMaxHP = s->m_nHP = 100;  // no low-HP blink in the way
        s->m_nMaxMP = s->m_nMP = 100;
        g_OtherCharInfo = OtherCharInfo();
        g_ItemProcessWindow = {};
        g_EmitterList = EmitterList();
        // Saved because the charge slot test moves to another theme and stage, where its sparkle
        // is held back.
        savedTheme = g_nTheme, savedStage = g_nStage;
        g_nTheme = 1, g_nStage = 1;
    }
    void TearDown() override {
        // The state goes first, with the art and the device after it, so that no emitter outlives
        // the sprites it draws.
        s.reset();
        g_OtherCharInfo = OtherCharInfo();
        g_ItemProcessWindow = {};
        g_EmitterList = EmitterList();
        g_MyStage.m_nExpRate = 100;
        g_nSlotMarkedItemId = 0;
        // This list and g_pItemProperty can still hold pointers to locals of the finished test,
        // also when an ASSERT ended it early, so both are emptied here.
        g_WindowModeList.clear();
        g_pItemProperty = nullptr;
        g_bPropertyBusy = 0;
        fixture::ResetMessageBox();
        g_nTheme = savedTheme, g_nStage = savedStage;
        // A file with nothing appended is loaded over the test's records, so the charge items do
        // not reach later tests.
        const auto bytes = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        art.reset();
        g_nRenFps = 0;
        DisplayTest::TearDown();
    }
    // Despite its name, percent is the raw charge: it is measured against the record's capacity,
    // so 80 is full for kCharge and 200 is past full.
    static _ITEM_INFO Charge(int32_t id, int16_t percent) {
        _ITEM_INFO it;
        it.nItemID = id;
        it.sPercent = percent;
        return it;
    }
    // Whether a 16-bit pixel shows the colour, allowing for the slight fade of a new particle.
    static bool Shows(uint16_t px, uint16_t argb1555) {
        const uint16_t colour = SparkleArt::Rgb565(argb1555);
        // Works on the 5-6-5 bit fields of the pixel. Green has one bit more than red and blue, so
        // its slack is 6 where theirs is 3, about the same share of the range.
        const auto near = [](int a, int b, int slack) { return a >= b - slack && a <= b + slack; };
        return near(px >> 11, colour >> 11, 3) && near(px >> 5 & 63, colour >> 5 & 63, 6) &&
               near(px & 31, colour & 31, 3);
    }
    // The box of the back buffer's pixels of one colour after draw, on black.
    template <typename Draw>
    Box ColourBox(uint16_t colour, Draw draw) {
        m_device->Clear(0xFF000000, 1.0f);
        m_device->BeginScene();
        draw();
        m_device->EndScene();
        // Stays at -1 when no pixel matches, so the tests check b[0] >= 0 before they compare
        // places.
        Box b{-1, -1, -1, -1};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (!Shows(Px(x, y), colour)) continue;
                if (b[0] < 0 || x < b[0]) b[0] = x;
                // Rows are scanned from the top, so the first hit fixes the top and the latest one
                // the bottom. Within a row x starts over, so left and right need a real minimum
                // and maximum.
                if (b[1] < 0) b[1] = y;
                b[2] = std::max(b[2], x);
                b[3] = y;
            }
        return b;
    }
    // Takes all four bounds as inclusive.
    static bool Inside(const Box& b, int left, int top, int right, int bottom) {
        return b[0] >= left && b[1] >= top && b[2] <= right && b[3] <= bottom;
    }
    // Counts what layer 0 still holds, older throws included, so tests clear the emitter before
    // they look for a new one.
    int Particles(int emitter) { return s->Emitter(emitter)->Layer(0).Count(); }
    // A sprite of n frames of the given width (frames of 4 pixels high).
    std::unique_ptr<jSprite> Strip(int frames, int width) {
        auto sprite = std::make_unique<jSprite>();
        MediaFile file(fixture::SimpleSprite(frames, 0x0001, width, 4), u"hud.spr");
        EXPECT_TRUE(sprite->Read(file, true));
        return sprite;
    }

    std::unique_ptr<SparkleArt> art;
    std::unique_ptr<MyInfoState> s;
    int savedTheme = 0, savedStage = 0;
};

}  // namespace

// n is value / limit x 50, cut to a whole number and held at bound - 1; the chance is one in bound
// - n. For 25 of 100 that is 12.5, so n = 12 and 51 - 12 = 39. The result 1 means a sparkle every
// time and 0 means none, so the two must not be mixed up.
TEST(ChargeSparkleChance, IsOneInBoundLessNWithNHeldBelowTheBound) {
    struct Case {
        double value, limit;
        int bound, chance;
    } cases[] = {
        {25, 100, 51, 39},   // n = 12
        {80, 80, 51, 1},     // full: n = 50
        {103, 100, 51, 1},   // n = 51 would divide by zero: held at 50
        {500, 100, 51, 1},   // far past the limit
        {1, 100, 51, 0},     // n = 0: no sparkle
        {0, 100, 51, 0},
        {-40, 100, 51, 0},
        {10, 0, 51, 0},      // no limit: no sparkle
        {100, 100, 52, 2},   // the charge slot: full is 1 in 2
        {50, 100, 52, 27},   // n = 25
        {103, 100, 52, 1},   // n = 51
        {105, 100, 52, 1},   // n = 52 held at 51
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChargeSparkleChance(c.value, c.limit, c.bound), c.chance) << c.value << "/" << c.limit << " " << c.bound;
}

TEST_F(HudSparkles, AFullChargeItemBlinksFromEitherRecord) {
    struct Case {
        _ITEM_INFO item;
        bool blinks;
    } cases[] = {
        {Charge(kCharge, 80), true},       // 100 %
        {Charge(kCharge, 200), true},      // past full
        {Charge(kCharge, 79), false},      // 98 %
        {Charge(kCharge + 1, 80), false},  // a record without capacity
        {Charge(8510999, 80), false},      // no record
    };
    for (const Case& c : cases) {
        for (bool other : {false, true}) {
            // The blink goes on from its stored height and direction, so both records are put back
            // to 0 before each single step.
            s->m_nEquipBlinkAlpha = s->m_nEquipBlinkDir = s->m_nOtherBlinkAlpha = s->m_nOtherBlinkDir = 0;
            // Just one of the two records holds the item, so the last check of the loop can show
            // that the other record's blink stays still.
            s->m_aEquip[5] = other ? _ITEM_INFO() : c.item;
            g_OtherCharInfo.aItem[5] = other ? c.item : _ITEM_INFO();
            s->Update();
            EXPECT_EQ(other ? s->m_nOtherBlinkAlpha : s->m_nEquipBlinkAlpha, c.blinks ? 8 : 0)
                << c.item.nItemID << " " << c.item.sPercent << " other " << other;
            EXPECT_EQ(other ? s->m_nEquipBlinkAlpha : s->m_nOtherBlinkAlpha, 0);
        }
    }
}

// 25 steps of 8 reach 200 exactly, which turns the direction to 1; the next frame takes off 6 and
// gives 194.
TEST_F(HudSparkles, TheFullBlinkRisesByEightToTwoHundredAndFallsBySix) {
    s->m_aEquip[5] = Charge(kCharge, 80);
    for (int i = 0; i < 25; ++i) s->Update();
    EXPECT_EQ(s->m_nEquipBlinkAlpha, 200);
    EXPECT_EQ(s->m_nEquipBlinkDir, 1);
    s->Update();
    EXPECT_EQ(s->m_nEquipBlinkAlpha, 194);
    // Once the item is no longer full the blink stays where it is.
    s->m_aEquip[5].sPercent = 10;
    s->Update();
    EXPECT_EQ(s->m_nEquipBlinkAlpha, 194);
    EXPECT_EQ(s->m_nEquipBlinkDir, 1);
}

// Emitter 1 serves the player's own item and emitter 2 the one in the character view. At 80 of 80
// the chance is one in one, so a single Update is certain to throw.
TEST_F(HudSparkles, AFullChargeItemSparklesOverTheHud) {
    DialogHolder hud(18000, 10, 10);
    s->m_aEquip[5] = Charge(kCharge, 80);
    s->Update();
    ASSERT_EQ(Particles(1), 1);
    EXPECT_EQ(Particles(2), 0);
    // Icon 9900004 at the HUD's place plus 8 to 31, a fifth of its size, drifting a little.
    const Box b = ColourBox(SparkleArt::IconColour(9900004), [&] { s->DrawEmitter(0, 0, false, false); });
    ASSERT_GE(b[0], 0);
    // With the HUD at 10 the box runs from 15 to 48 both ways: offsets 8 to 31, 4 more for the
    // shrunken icon and 3 of slack for the drift.
    EXPECT_TRUE(Inside(b, 10 + 8 - 3, 10 + 8 - 3, 10 + 31 + 4 + 3, 10 + 31 + 4 + 3)) << b[0] << "," << b[1];
    // The character view's item goes through emitter 2.
    s->m_aEquip[5] = _ITEM_INFO();
    g_OtherCharInfo.aItem[5] = Charge(kCharge, 80);
    s->Update();
    EXPECT_EQ(Particles(2), 1);
    const Box other = ColourBox(SparkleArt::IconColour(9900004), [&] { s->DrawEmitter(0, 0, true, false); });
    EXPECT_GE(other[0], 0);
}

TEST_F(HudSparkles, NoSparkleWithoutTheHudOrForAnEmptyItem) {
    s->m_aEquip[5] = Charge(kCharge, 80);
    // The item is full and would sparkle every frame, so the zero is due to the missing dialog
    // 18000 alone.
    s->Update();
    EXPECT_EQ(Particles(1), 0);
    DialogHolder hud(18000, 10, 10);
    s->m_aEquip[5] = Charge(kCharge, 0);
    // With no charge the chance is 0. Many frames are run because one without a sparkle would
    // prove little about a random throw.
    for (int i = 0; i < 50; ++i) s->Update();
    EXPECT_EQ(Particles(1), 0);
}

// The item shown in slot 18670 chooses the icon, and m_nField59 is measured against that item's d1
// of 40. With 80 of 40, n would be 100 and is held at 51, so the chance is 52 - 51 = 1.
TEST_F(HudSparkles, TheChargeSlotThrowsTheIconOfItsItem) {
    DialogHolder slotDialog(18669, 40, 20);
    slotDialog->AddSlot(18670, 0, 0, 0, 24, 24, false);
    struct Case {
        int32_t item, icon;
    } cases[] = {{8849051, 9900003}, {8849052, 9900002}, {8849053, 9900001}};
    s->m_nField59 = 80;  // past the full charge of 40: every frame
    for (const Case& c : cases) {
        s->Emitter(1)->Clear();
        slotDialog->GetSlot(18670)->m_nShownId = c.item;
        s->Update();
        ASSERT_EQ(Particles(1), 1) << c.item;
        const Box b = ColourBox(SparkleArt::IconColour(c.icon), [&] { s->DrawEmitter(0, 0, false, false); });
        ASSERT_GE(b[0], 0) << c.item;
        EXPECT_TRUE(Inside(b, 40 + 8 - 3, 20 + 8 - 3, 40 + 31 + 4 + 3, 20 + 31 + 4 + 3)) << c.item;
    }
    // Another item of the range, no charge, or a league arena: nothing.
    s->Emitter(1)->Clear();
    // This item has a record with the same full charge as the others, so it is the id that gets no
    // icon, not a failed lookup.
    slotDialog->GetSlot(18670)->m_nShownId = 8849054;
    s->Update();
    slotDialog->GetSlot(18670)->m_nShownId = 8849051;
    s->m_nField59 = 0;
    s->Update();
    // The charge is put back before the move, so the arena alone can stop the last of the three
    // frames.
    s->m_nField59 = 80;
    g_nTheme = 105, g_nStage = 11;
    s->Update();
    EXPECT_EQ(Particles(1), 0);
}

// The slot named by nSelection decides both the place and the effect: 109 for slot 800001 and 110
// for slot 800002.
TEST_F(HudSparkles, TheSlotSparkleFollowsTheWindowsChosenSlot) {
    DialogHolder window(800000, 0, 0);
    window->AddSlot(800001, 30, 10, 0, 24, 24, false);
    window->AddSlot(800002, 50, 10, 0, 24, 24, false);
    window->AddSlot(800004, 0, 0, 0, 20, 20, false);
    // Handed over to the state by raw pointer; the test does not delete it. It is started before
    // the first Update can throw into it.
    s->m_apEmitter[4] = new CParticleManager;
    s->m_apEmitter[4]->Start();
    // Set once for both cases: Update leaves it standing, unlike m_bStepSparkOnce, which is used
    // up by one frame.
    s->m_bSlotSparkle = 1;
    struct Case {
        int32_t slot, x;
        int effect;
    } cases[] = {{800001, 30, 109}, {800002, 50, 110}};
    for (const Case& c : cases) {
        s->m_apEmitter[4]->Clear();
        g_ItemProcessWindow.nSelection = c.slot;
        s->Update();
        ASSERT_EQ(s->Emitter(4)->Layer(0).Count(), 1) << c.slot;
        // x: rand() % 18 + 20 / 2 - 8 + the slot's x; y: rand() % 18 + 20 / 2 - 10 + 10.
        const Box b = ColourBox(SparkleArt::EffectColour(c.effect), [&] { s->DrawEmitter4(); });
        ASSERT_GE(b[0], 0) << c.slot;
        // For the slot at x 30 the throw lands at 32 to 49 and, down the screen, at 10 to 27. The
        // box allows 6 more on each side for drift and another 6 right and below for the
        // particle's size, so x may run from 26 to 61.
        EXPECT_TRUE(Inside(b, c.x + 2 - 6, 10 - 6, c.x + 19 + 6 + 6, 27 + 6 + 6)) << c.slot << " " << b[0];
    }
    s->m_apEmitter[4]->Clear();
    g_ItemProcessWindow.nSelection = 0;
    s->Update();
    EXPECT_EQ(s->Emitter(4)->Layer(0).Count(), 0);
}

// The tip sits at x 79 + w, where w is the width of the HUD sprite's frame 2 scaled by gauge /
// maximum, so it moves right as the gauge fills.
TEST_F(HudSparkles, TheGaugeTipSitsAtTheGaugesEndAndPopsWhenFull) {
    DialogHolder hud(18000, 0, 0);
    auto strip = Strip(6, 10);
    hud->AddStatic(18001, 0, 0, strip.get(), 0, false);
    s->m_sGaugeMax = 10, s->m_sGauge = 4;  // w = 10 x 4 / 10 = 4
    // The throw is random, so frames are run until one comes. The limit of 500 keeps the test from
    // hanging when none does; at two tries a frame, 1000 misses in a row are not to be expected.
    int frames = 0;
    while (Particles(3) == 0 && frames < 500) s->Update(), ++frames;
    ASSERT_GT(Particles(3), 0) << "one in six, twice a frame";
    const Box tip = ColourBox(SparkleArt::EffectColour(108), [&] { s->DrawEmitterAt3(0, 0); });
    ASSERT_GE(tip[0], 0);
    EXPECT_TRUE(Inside(tip, 79 + 4 - 6, 40 - 6, 79 + 4 + 2 + 6, 40 + 6)) << tip[0] << "," << tip[1];
    // Full with the pop running: effect 163 every frame.
    s->Emitter(3)->Clear();
    // The pop is set running by hand. With the gauge full, w is 10, so the expected place moves
    // from 83 to 89.
    s->m_sGauge = 10, s->m_bGaugePop = 1, s->m_nGaugePopTicks = 30, s->m_fGaugePopScale = 1.0f;
    s->Update();
    const Box pop = ColourBox(SparkleArt::EffectColour(163), [&] { s->DrawEmitterAt3(0, 0); });
    ASSERT_GE(pop[0], 0);
    EXPECT_TRUE(Inside(pop, 79 + 10 - 8, 40 - 8, 79 + 10 + 2 + 8, 40 + 8)) << pop[0];
    // An empty gauge, or a HUD sprite without a frame 2, throws nothing.
    s->Emitter(3)->Clear();
    s->m_sGauge = 0;
    // At one chance in six a single empty frame would say little, so 60 are run.
    for (int i = 0; i < 60; ++i) s->Update();
    EXPECT_EQ(Particles(3), 0);
}

// The control is found by number, 70822 plus the pip count, so m_nPipCount = 2 needs the static
// 70824 added here.
TEST_F(HudSparkles, TheStepSparkIsThrownOnceOverThePipControl) {
    DialogHolder pips(70820, 0, 0);
    auto back = Strip(2, 15);  // frame 1 is 15 wide: w = 10
    pips->m_pBackgroundSprite = back.get();
    pips->AddStatic(70822 + 2, 20, 20, nullptr, 0, false);
    s->m_nPipCount = 2;
    // A one-shot request: Update throws the spark and clears the flag, so the second Update below
    // must leave the cleared emitter empty.
    s->m_bStepSparkOnce = 1;
    s->Update();
    EXPECT_EQ(s->m_bStepSparkOnce, 0);
    ASSERT_GT(Particles(6), 0);
    const Box b = ColourBox(SparkleArt::EffectColour(126), [&] { s->DrawEmitterAt6(0, 0); });
    ASSERT_GE(b[0], 0);
    // The middle is the control's place plus w across and 3 down: 20 + 10 = 30 and 20 + 3 = 23,
    // with 8 of slack.
    EXPECT_TRUE(Inside(b, 30 - 8, 23 - 8, 30 + 8, 23 + 8)) << b[0] << "," << b[1];
    s->Emitter(6)->Clear();
    s->Update();
    EXPECT_EQ(Particles(6), 0);
}

TEST_F(HudSparkles, TheExperienceTipRunsOnlyAboveTheNormalRate) {
    DialogHolder hud(18000, 0, 0);
    auto strip = Strip(6, 20);
    hud->AddStatic(18001, 0, 0, strip.get(), 0, false);
    s->m_i64ExpMax = 100, s->m_i64Exp = 50;  // w = 20 x 50 / 100 = 10
    for (int i = 0; i < 60; ++i) s->Update();
    EXPECT_EQ(Particles(5), 0) << "the normal rate";
    // 100 is the normal rate, and the tip needs more than that. The experience stays at half, so
    // the rate is the one thing that changes.
    g_MyStage.m_nExpRate = 150;
    int frames = 0;
    while (Particles(5) == 0 && frames < 500) s->Update(), ++frames;
    ASSERT_GT(Particles(5), 0);
    // At 9 + w + rand() % 3 along the screen's bottom, 8 above it; drawn lifted into view.
    const int lift = GetScreenHeight() - 8 - 40;
    const Box b = ColourBox(SparkleArt::EffectColour(108), [&] { s->DrawEmitterAt5(0, -lift); });
    ASSERT_GE(b[0], 0);
    EXPECT_TRUE(Inside(b, 19 - 6, 40 - 6, 21 + 6, 40 + 6)) << b[0] << "," << b[1];
}

TEST_F(HudSparkles, TheWindowSparkleNeedsItsWindowMode) {
    DialogHolder window(800000, 20, 0);
    window->AddSlot(800001, 10, 10, 0, 24, 24, false);
    CWindowMode mode;
    mode.m_nModeId = 500027;
    // The list holds the address of a local, so opening the mode below is seen without adding it
    // again.
    g_WindowModeList = {&mode};
    s->Update();
    EXPECT_EQ(Particles(1), 0) << "the mode is closed";
    mode.m_bOpen = 1;
    s->Update();
    ASSERT_EQ(Particles(1), 1);
    const Box b = ColourBox(SparkleArt::IconColour(9900004), [&] { s->DrawEmitter(0, 0, false, false); });
    ASSERT_GE(b[0], 0);
    // The window at 20 and its slot at 10 give x 30. The throw adds 4 to 27 both ways, 4 for the
    // icon and 3 for the drift, so x may run from 31 to 64.
    EXPECT_TRUE(Inside(b, 30 + 4 - 3, 10 + 4 - 3, 30 + 27 + 4 + 3, 10 + 27 + 4 + 3)) << b[0] << "," << b[1];
}

TEST_F(HudSparkles, TheFirstEmitterOfTheGlobalListIsSteppedWithTheState) {
    CParticleManager first, second;
    first.Start(), second.Start();
    jSprite* icon = g_mapItemIcon[9900004].pSprite;
    // Both managers get the same moving effect, so a difference after Update can come just from
    // which of them was stepped.
    for (CParticleManager* e : {&first, &second})
        e->AddEffect(1016, icon, GetItemSpritePack(9900004), 0, 30.0f, 30.0f, 1, 0.5f, 0, false, 0, 1.0f, 1.0f,
                     0.0f, 1.0f, 1, true);
    g_EmitterList.apEmitter[0] = &first;
    g_EmitterList.apEmitter[1] = &second;
    // The comma runs First() before Next(): the walk over the layer has to be started before
    // Next() can hand out its first effect.
    const auto x = [](CParticleManager& e) { return e.Layer(0).First(), e.Layer(0).Next()->particles[0].GetX(); };
    const float firstX = x(first), secondX = x(second);
    s->Update();
    EXPECT_EQ(x(first), firstX) << "an empty list steps nothing";
    // Both pointers were already in the list; the count is what makes Update look at them.
    g_EmitterList.nCount = 2;
    s->Update();
    EXPECT_NE(x(first), firstX);
    EXPECT_EQ(x(second), secondX) << "only the first is stepped";
}

TEST_F(HudSparkles, ThePropertyWindowsStepsRunOncePerLoadedFrame) {
    CItemProperty window;
    g_pItemProperty = &window;
    // A running buff timer and both runs part-way (past their first step, before the request).
    window.m_anBuffTimer[0] = 50;
    window.m_bExtracting = window.m_bCombining = 1;
    window.m_nExtractCount = window.m_nCombineCount = 50;
    g_bPropertyBusy = 1;
    s->Update();
    EXPECT_EQ(window.m_anBuffTimer[0], 49);
    EXPECT_EQ(window.m_nExtractCount, 51);
    EXPECT_EQ(window.m_nCombineCount, 51);
    // The steps depend on a loaded player state: without it the timer stays at 49.
    s->m_bLoaded = false;
    s->Update();
    EXPECT_EQ(window.m_anBuffTimer[0], 49);
    // A vision mask that cannot be loaded ends the frame after the timers, before the others.
    s->m_bLoaded = true;
    // Pins the order inside Update: buff timers, then the vision mask, then both runs and the
    // state's own time. If the mask came last, the counts would reach 52 here.
    s->m_byCharState = 3, s->m_nCharStateTime = 10;
    s->Update();
    EXPECT_EQ(window.m_anBuffTimer[0], 48);
    EXPECT_EQ(window.m_nExtractCount, 51);
    EXPECT_EQ(window.m_nCombineCount, 51);
    EXPECT_EQ(s->m_nCharStateTime, 10);
    EXPECT_EQ(g_pMaskSprite, nullptr);
    g_bPropertyBusy = 0;
}

// The first frame takes the time from 2 to 1 and leaves the mark alone. The second reaches 0 and
// clears the timer's value, m_nField90 and the marked item together.
TEST_F(HudSparkles, TimerEightyNineTakesTheSlotsMarkWhenItRunsOut) {
    g_nSlotMarkedItemId = 8840111;
    s->m_nTimer89Time = 2, s->m_wTimer89Value = 7, s->m_nField90 = 3;
    s->Update();
    EXPECT_EQ(g_nSlotMarkedItemId, 8840111);
    s->Update();
    EXPECT_EQ(s->m_nTimer89Time, 0);
    EXPECT_EQ(s->m_wTimer89Value, 0);
    EXPECT_EQ(s->m_nField90, 0);
    EXPECT_EQ(g_nSlotMarkedItemId, 0);
}
