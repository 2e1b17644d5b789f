// The VLKeeper game's pet icons read back from the back buffer: whose pet each static shows by
// the side flag, the full-charge glow against the pet item's record, and which pulse it takes.
#include <gtest/gtest.h>

#include <memory>

#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/ItemFileWriter.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderBoardPets.h"
#include "StaticRenderFixture.h"

namespace boardpetstest {

constexpr int32_t kMine = 8510005, kTheirs = 8510006, kOthers = 8510007, kNoMaximum = 8510008;
constexpr int32_t kOutOfRange = 9210001;  // a pet of another range: no charge record
constexpr uint32_t kCapacity = 80;
// Indexed like the ids in SetUp and like icons, so an index in a test case names pet, sprite and
// colour together.
constexpr uint32_t kIconColour[] = {0x2060A0, 0xA06020, 0x20A060, 0x606060, 0x904090};
constexpr uint32_t kGlow = 0xFA32FA;

// Each test starts with a full local pet (80 of 80), a full pet in the first soul record and one
// at 10 of 80 in the second. Both pulses stand at 255, so a glow that is drawn covers its pixels
// completely and can be matched by exact colour.
class VLKeeperPets : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        fixture::ItemFileWriter w;
        for (int32_t id : {kMine, kTheirs, kOthers, kNoMaximum}) {
            ItemRec8510000 r = fixture::MakeItem<ItemRec8510000>(id);
            // The first d1 entry is the maximum the charge is measured against; 0 stands for a
            // record that has none.
            r.d1[0] = id == kNoMaximum ? 0 : kCapacity;
            w.items.cat15.Append(r);
        }
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        const int32_t ids[] = {kMine, kTheirs, kOthers, kNoMaximum, kOutOfRange};
        for (int i = 0; i < 5; ++i) {
            icons[i] = fixture::MakeSolidSprite({{40, 40, kIconColour[i]}});
            ASSERT_TRUE(icons[i]);
            // The map gets a plain pointer while icons keeps ownership, so TearDown has to erase
            // these entries before the sprites die with the fixture.
            g_mapItemIcon[ids[i]].pSprite = icons[i].get();
        }
        game = std::make_unique<CVLKeeper>();
        g_pVLKeeper = game.get();
        // g_MyInfoState outlives the test, so whatever Wear and the pulse settings overwrite is
        // kept here for TearDown.
        savedWorn = g_MyInfoState.m_aEquip[5];
        savedPulse[0] = g_MyInfoState.m_nEquipBlinkAlpha, savedPulse[1] = g_MyInfoState.m_nOtherBlinkAlpha;
        Wear(kMine, 80);
        g_MyInfoState.m_nEquipBlinkAlpha = g_MyInfoState.m_nOtherBlinkAlpha = 255;
        game->m_aSouls[0] = {kTheirs, 80};
        game->m_aSouls[1] = {kOthers, 10};
    }
    void TearDown() override {
        g_MyInfoState.m_aEquip[5] = savedWorn;
        g_MyInfoState.m_nEquipBlinkAlpha = savedPulse[0], g_MyInfoState.m_nOtherBlinkAlpha = savedPulse[1];
        game.reset();
        for (int32_t id : {kMine, kTheirs, kOthers, kNoMaximum, kOutOfRange}) g_mapItemIcon.erase(id);
        const auto bytes = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        StaticRenderFixture::TearDown();
    }
    // Replaces the whole equipment entry, so no field from an earlier pet survives into the next
    // case.
    void Wear(int32_t id, int16_t value) {
        g_MyInfoState.m_aEquip[5] = _ITEM_INFO();
        g_MyInfoState.m_aEquip[5].nItemID = id;
        g_MyInfoState.m_aEquip[5].sPercent = value;
    }
    // The static drawn at the dialog's corner (100, 100): the 40-pixel icon's colour beyond the
    // 34-pixel glow box, and whether the glow covers the icon's middle.
    struct Shown {
        uint16_t icon;
        bool glow;
    };
    Shown Show(int id) {
        CGUIStatic* s = Add(id, 0, 0);
        Draw(*s);
        // The icon covers 100 to 139 on both axes: 137 is still icon but past the glow, while 115
        // lies under both.
        const Shown r{At(137, 137), At(115, 115) == fixture::Rgb565(kGlow)};
        // Leaves the dialog empty for the next call; s must not be used after this.
        m_dialog.RemoveAllControls();
        return r;
    }
    static uint16_t C(int i) { return fixture::Rgb565(kIconColour[i]); }

    std::unique_ptr<CVLKeeper> game;
    _ITEM_INFO savedWorn;
    int32_t savedPulse[2] = {};
    std::unique_ptr<jSprite> icons[5];
};

TEST_F(VLKeeperPets, EachStaticShowsTheLocalOrTheOpponentsPetByTheSideFlag) {
    struct Case {
        int id;
        uint8_t side;
        int icon;
        bool glow;
    };
    // Side flag set: the first record is the local player's, the second the opponent's.
    const Case cases[] = {{29258, 1, 0, true}, {29258, 0, 0, true},  {29278, 1, 0, true},
                          {29279, 1, 2, false}, {29278, 0, 1, true}, {29279, 0, 0, true}};
    // 29258 shows the worn pet under either flag. With the flag clear, 29278 turns to the first
    // record (kTheirs, full) and 29279 to the worn pet; with it set, 29279 shows kOthers, whose 10
    // of 80 is too little to glow.
    for (const Case& c : cases) {
        game->m_bSideA = c.side;
        const Shown r = Show(c.id);
        EXPECT_EQ(r.icon, C(c.icon)) << c.id << " side " << int(c.side);
        EXPECT_EQ(r.glow, c.glow) << c.id << " side " << int(c.side);
    }
}

TEST_F(VLKeeperPets, TheGlowNeedsAFullChargeOfTheRecordsMaximum) {
    struct Case {
        int32_t id;
        int16_t value;
        bool glow;
    };
    const Case cases[] = {{kMine, 80, true},       {kMine, 79, false},     {kMine, 200, true},
                          {kMine, -80, false},     {kNoMaximum, 80, false}, {kOutOfRange, 80, false}};
    // 79 of 80 falls just short, 200 is past the maximum and still glows, and a negative value
    // does not count by its size.
    for (const Case& c : cases) {
        Wear(c.id, c.value);
        EXPECT_EQ(Show(29258).glow, c.glow) << c.id << " at " << c.value;
    }
    // 40 of 80 is 50 percent; -1 is the answer when there is no maximum to divide by, be it a zero
    // or a missing record.
    EXPECT_EQ(PetChargePercent(kMine, 40), 50);
    EXPECT_EQ(PetChargePercent(kNoMaximum, 40), -1);
    EXPECT_EQ(PetChargePercent(kOutOfRange, 40), -1);
}

TEST_F(VLKeeperPets, TheOpponentsGlowTakesTheSecondPulse) {
    game->m_bSideA = 0;  // 29278 is the opponent's, its pet full
    // A pulse of 0 makes the glow invisible although the pet is full, which shows which of the two
    // levels a static reads.
    g_MyInfoState.m_nOtherBlinkAlpha = 0;
    EXPECT_FALSE(Show(29278).glow);
    EXPECT_TRUE(Show(29279).glow) << "the local pet keeps the first pulse";
    g_MyInfoState.m_nOtherBlinkAlpha = 255;
    g_MyInfoState.m_nEquipBlinkAlpha = 0;
    EXPECT_TRUE(Show(29278).glow);
    EXPECT_FALSE(Show(29279).glow);
}

TEST_F(VLKeeperPets, NothingWithoutTheGameOrWithoutAnItem) {
    Wear(0, 0);
    EXPECT_EQ(Show(29258).icon, 0);
    Wear(kMine, 80);
    // The pet is worn and full again, so only the absent game can leave the static empty.
    g_pVLKeeper = nullptr;
    const Shown r = Show(29258);
    EXPECT_EQ(r.icon, 0);
    EXPECT_FALSE(r.glow);
}

}  // namespace boardpetstest
