// The soul suction in the world of the current map: four souls from the board's corners into
// its centre, one soul from the centre into the side's soul icon at tick 40, and the gauge line
// of the local side at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "game/MyInfoState.h"
#include "gui/CGUIListBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "objects/jObject_Item.h"
#include "stage/EffectPacks.h"
#include "support/ItemFileWriter.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "VLKeeperGame.h"

namespace vlkeepersuctiontest {

// The first id is the worn soul item; the other two are the kinds of the flying objects, one set
// for the corners and one for the icon. The capacity is written into the soul's record and is what
// the gauge is measured against.
constexpr int32_t kSoul = 8510005, kCornerSoul = 9900004, kIconSoul = 9900007;
constexpr uint32_t kCapacity = 80, kGaugeColour = 0xff9632ff;
// The camera stands away from the origin, so a soul placed in screen coordinates instead of map
// coordinates misses the expected position.
constexpr double kCameraX = 300, kCameraY = 120;

// Sets up a map, a project, item data and a worn soul in the program's globals, then starts a
// suction on a side and lets Update() run its 80 ticks down. The flying souls are read back from
// the project's item list, the gauge text from the message list and the charm pieces from the
// particles. SetUp() and TearDown() mirror each other because the item table, the icons, the
// project pointer and the equipment are shared globals.
class VLKeeperSuction : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ItemFileWriter w;
        ItemRec8510000 r = fixture::MakeItem<ItemRec8510000>(kSoul);
        // With a capacity of 80 and the 60 that Wear() stores below, the expected gauge is 75.
        r.d1[0] = kCapacity;
        w.items.cat15.Append(r);
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        for (int32_t id : {kCornerSoul, kIconSoul}) {
            icons.push_back(fixture::MakeSolidSprite({{8, 8, 0xFFFFFF}}));
            ASSERT_TRUE(icons.back());
            // The icon table gets a bare pointer; the sprite belongs to the fixture's icons
            // vector, so TearDown() has to take the entry out before the fixture is destroyed.
            g_mapItemIcon[id].pSprite = icons.back().get();
        }
        packs.AddRange(23, 9900001, 9909998);  // the souls' motion pack
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 3000, 2000});
        map.SetCameraPos(static_cast<float>(kCameraX), static_cast<float>(kCameraY));
        project->m_pMap = &map;
        g_pProject = project.get();
        // Slot 5 of the equipment holds the worn soul. Its old content is kept so that the test
        // leaves the global as it found it.
        savedWorn = g_MyInfoState.m_aEquip[5];
        Wear(kSoul, 60);
        game = vlkfix::InstallGame();
    }
    void TearDown() override {
        vlkfix::RemoveGame(game);
        g_MyInfoState.m_aEquip[5] = savedWorn;
        // The map is a member of the fixture, so the project lets go of it before it is destroyed.
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        project.reset();
        for (int32_t id : {kCornerSoul, kIconSoul}) g_mapItemIcon.erase(id);
        // Loading an item file without records replaces the table and takes the soul's record out
        // of it.
        const auto bytes = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    }
    // Clears the slot before filling it, so nothing of the item worn before remains. The value is
    // the amount in the soul, not a percentage, in spite of the field's name: 60 against a
    // capacity of 80 reads as 75.
    static void Wear(int32_t id, int16_t value) {
        g_MyInfoState.m_aEquip[5] = _ITEM_INFO();
        g_MyInfoState.m_aEquip[5].nItemID = id;
        g_MyInfoState.m_aEquip[5].sPercent = value;
    }
    // The item list keeps inactive entries too, so both the flag and the kind are checked. The
    // pointers lead into the project's own list.
    std::vector<jObject_Item*> Souls(int kind) {
        std::vector<jObject_Item*> out;
        for (jObject_Item& o : project->m_Items)
            if (o.m_bActive && o.m_nKind == kind) out.push_back(&o);
        return out;
    }
    // Enters the running state 5 directly, without the countdown. The window gets a fixed place,
    // (10, 20), from which the expected map positions are worked out, and is shown because a
    // hidden one drops its texts.
    void Solo() {
        game->Start(1, 1, -1);
        game->m_SoloDialog.SetLocation(10, 20);
        game->m_SoloDialog.SetVisible(true);
        game->m_nState = 5;
    }
    // Starts a duel against player 20 in state 12, with the window at (30, 40). The argument
    // chooses which of the two sides is the local one.
    void Duel(bool sideA) {
        game->Start(0, sideA ? 1 : 0, 20);
        game->m_DuelDialog.SetLocation(30, 40);
        game->m_DuelDialog.SetVisible(true);
        game->m_nState = 12;
    }
    std::vector<std::pair<std::u16string, uint32_t>> Lines(bool duel) { return vlkfix::ListLines(*game, duel); }

    fixture::TestDisplay display{800, 600};
    fixture::ScopedTextTables texts{{{1015011, "Soul gauge %d"}}, {}};
    packfix::ScopedPacks packs;
    std::vector<std::unique_ptr<jSprite>> icons;
    jMap map;
    std::unique_ptr<jProject> project;
    _ITEM_INFO savedWorn;
    std::unique_ptr<CVLKeeper> game;
};

// A board's corners and centre in map coordinates: window + static + camera.
struct BoardPlace {
    int kind;
    bool duel;
    double left, top, size;
};

TEST_F(VLKeeperSuction, FourSoulsFlyFromTheBoardsCornersIntoItsCentre) {
    const BoardPlace cases[] = {
        {200, false, 10 + 23 + kCameraX, 20 + 56 + kCameraY, 328},
        {201, false, 10 + 23 + kCameraX, 20 + 56 + kCameraY, 328},
        {202, true, 30 + 20 + kCameraX, 40 + 238 + kCameraY, 248},
        {203, true, 30 + 394 + kCameraX, 40 + 238 + kCameraY, 248},
    };
    for (const BoardPlace& c : cases) {
        SCOPED_TRACE(c.kind);
        // Souls of the previous kind are switched off first, or they could be counted among the
        // four of this one.
        for (jObject_Item& o : project->m_Items) o.m_bActive = false;
        if (c.duel) Duel(true);
        else Solo();
        // Kind 203 belongs to side B of a duel; the other three are started on side A.
        VLKeeperSide& side = c.kind == 203 ? game->m_SideB : game->m_SideA;
        side.StartSuction(c.kind);
        EXPECT_EQ(side.nSuctionTimer, 80);
        const std::vector<jObject_Item*> souls = Souls(kCornerSoul);
        ASSERT_EQ(souls.size(), 4u);
        // A set makes the check independent of the order in which the corners send their souls.
        // The coordinates are sums of whole numbers, so comparing doubles exactly works.
        std::set<std::pair<double, double>> corners;
        for (jObject_Item* o : souls) {
            corners.insert({o->GetX(), o->GetY()});
            EXPECT_TRUE(o->m_bHasTarget);
            EXPECT_FLOAT_EQ(o->m_fTargetX, static_cast<float>(c.left + c.size / 2));
            EXPECT_FLOAT_EQ(o->m_fTargetY, static_cast<float>(c.top + c.size / 2));
            EXPECT_EQ(o->GetAction(), 2);
            EXPECT_FLOAT_EQ(o->GetScale(), 0.05f);
            EXPECT_FLOAT_EQ(o->m_fSpeed, 4.0f);
            EXPECT_FLOAT_EQ(o->m_fWobble, 0.0f);
            EXPECT_EQ(o->m_nFadeTimer, 400);
            EXPECT_FLOAT_EQ(o->m_fAccel, 1.0f);
        }
        const std::set<std::pair<double, double>> expected = {{c.left, c.top},
                                                              {c.left + c.size, c.top},
                                                              {c.left, c.top + c.size},
                                                              {c.left + c.size, c.top + c.size}};
        EXPECT_EQ(corners, expected);
    }
}

TEST_F(VLKeeperSuction, AtTickFortyOneSoulFliesIntoTheIconAndTheEndTellsTheGauge) {
    Solo();
    game->m_SideA.StartSuction(200);
    // The suction timer starts at 80. These 39 calls bring it down to 41, and the next one reaches
    // 40, where the single soul appears.
    for (int tick = 79; tick > 40; --tick) {
        game->Update();
        ASSERT_TRUE(Souls(kIconSoul).empty()) << tick;
    }
    game->Update();
    const std::vector<jObject_Item*> souls = Souls(kIconSoul);
    ASSERT_EQ(souls.size(), 1u);
    jObject_Item& o = *souls[0];
    // From the centre of board 29254 to 17 pixels inside the corner of icon 29258 (433, 216).
    EXPECT_EQ(o.GetX(), 10 + 23 + 164 + kCameraX);
    EXPECT_EQ(o.GetY(), 20 + 56 + 164 + kCameraY);
    EXPECT_FLOAT_EQ(o.m_fTargetX, static_cast<float>(10 + 433 + 17 + kCameraX));
    EXPECT_FLOAT_EQ(o.m_fTargetY, static_cast<float>(20 + 216 + 17 + kCameraY));
    EXPECT_EQ(o.GetAction(), 2);
    EXPECT_FLOAT_EQ(o.GetScale(), 2.0f);
    EXPECT_FLOAT_EQ(o.m_fSpeed, 4.0f);
    EXPECT_FLOAT_EQ(o.m_fWobble, 10.0f);
    EXPECT_EQ(o.m_nFadeTimer, 10);
    EXPECT_FLOAT_EQ(o.m_fAccel, 400.0f);
    const size_t before = Lines(false).size();
    // Another 39 calls leave the timer at 1, so the text has to come from the call that brings it
    // to 0.
    for (int tick = 39; tick > 0; --tick) game->Update();
    EXPECT_EQ(Lines(false).size(), before) << "nothing before the end";
    game->Update();
    EXPECT_EQ(game->m_SideA.nSuctionTimer, 0);
    const auto lines = Lines(false);
    ASSERT_EQ(lines.size(), before + 1);
    // 60 x 100 / 80 = 75.
    EXPECT_EQ(lines.back().first, u"Soul gauge 75");  // 60 of 80
    EXPECT_EQ(lines.back().second, kGaugeColour);
    // The timer rests at 0 afterwards; one more tick shows that the text belongs to reaching 0,
    // not to being there.
    game->Update();
    EXPECT_EQ(Lines(false).size(), before + 1) << "told once";
}

TEST_F(VLKeeperSuction, OnlyTheLocalSideOfADuelIsToldItsGauge) {
    for (bool sideA : {true, false}) {
        SCOPED_TRACE(sideA);
        for (jObject_Item& o : project->m_Items) o.m_bActive = false;
        Duel(sideA);
        game->m_SideA.StartSuction(202);
        game->m_SideB.StartSuction(203);
        // Both timers stand at 40 after these calls, so each side has sent its soul to its own
        // icon.
        for (int tick = 0; tick < 40; ++tick) game->Update();
        std::set<std::pair<float, float>> targets;
        for (jObject_Item* o : Souls(kIconSoul)) targets.insert({o->m_fTargetX, o->m_fTargetY});
        // The two icons lie in one row, at x 630 and 690 and y 387 in the map.
        const std::set<std::pair<float, float>> icons = {
            {static_cast<float>(30 + 283 + 17 + kCameraX), static_cast<float>(40 + 210 + 17 + kCameraY)},
            {static_cast<float>(30 + 343 + 17 + kCameraX), static_cast<float>(40 + 210 + 17 + kCameraY)}};
        EXPECT_EQ(targets, icons);
        const size_t before = Lines(true).size();
        for (int tick = 0; tick < 40; ++tick) game->Update();
        const auto lines = Lines(true);
        // Both suctions end within the same 40 ticks, yet one line is added: the other side's end
        // is silent, whichever side is local.
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_EQ(lines.back().first, u"Soul gauge 75");
    }
}

TEST_F(VLKeeperSuction, WithoutTheSoulsRecordNoGaugeIsTold) {
    const int32_t worn[] = {0, 8510999, 9210001};  // nothing, no record, outside the soul range
    for (int32_t id : worn) {
        SCOPED_TRACE(id);
        Solo();
        // The amount is again 60, so the missing text depends on the item id and its record alone.
        // The suction still runs to its end without it.
        Wear(id, 60);
        game->m_SideA.StartSuction(200);
        const size_t before = Lines(false).size();
        for (int tick = 0; tick < 80; ++tick) game->Update();
        EXPECT_EQ(game->m_SideA.nSuctionTimer, 0);
        EXPECT_EQ(Lines(false).size(), before);
    }
}

// The charms carried on any inventory page with a clear flag byte light their interface piece
// (32 for 8950601, 110 for 8950608) over the local side's soul icon when the suction ends.
TEST_F(VLKeeperSuction, TheCarriedCharmsLightUpOverTheSoulIcon) {
    packs.AddNumberPieces();
    CParticleManager* saved = g_pParticleManager;
    // A local manager takes the place of the global one, so the layer read below holds what this
    // test produced. The old pointer is put back before the local object goes out of scope.
    CParticleManager particles;
    particles.Start();
    g_pParticleManager = &particles;
    // The pages are treated as one run of slots, which lets the whole inventory be saved, cleared
    // and restored in one step.
    _ITEM_INFO* const inven = &g_MyInfoState.m_aInven[0][0];
    constexpr int kSlots = MyInfoState::kInvenPages * MyInfoState::kInvenSlots;
    const std::vector<_ITEM_INFO> savedInven(inven, inven + kSlots);
    struct Case {
        int32_t first, second;  // items on pages 2 and 5
        uint8_t secondFlag;
        std::vector<int> pieces;
    } cases[] = {
        {8950601, 8950608, 0, {32, 110}},
        {8950601, 8950608, 1, {32}},
        {0, 8950608, 0, {110}},
        {8950602, 8950607, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " " << int(c.secondFlag));
        particles.Clear();
        std::fill(inven, inven + kSlots, _ITEM_INFO());
        // Array index 1 is page 2 and index 4 is page 5; the far slot 70 shows that the search
        // goes beyond the first slots.
        g_MyInfoState.m_aInven[1][5].nItemID = c.first;
        g_MyInfoState.m_aInven[4][70].nItemID = c.second;
        g_MyInfoState.m_aInven[4][70].byFlag = c.secondFlag;
        Solo();
        game->m_SideA.StartSuction(200);
        for (int tick = 0; tick < 80; ++tick) game->Update();
        std::vector<int> pieces;
        auto& list = particles.Layer(1);
        list.First();
        for (int i = 0; i < list.Count(); ++i) {
            tagPARTICLELIST* b = list.Next();
            // The layer may hold other effects, so blocks of another kind are passed over.
            if (!b || b->particles[0].kind != 1035) continue;
            const tagPARTICLE& p = b->particles[0];
            // The piece is recognised by comparing sprite pointers, and the results keep the order
            // of the list, so 32 has to come before 110.
            for (int k : {32, 110})
                if (p.sprite == GetUIPackSprite(k)) pieces.push_back(k);
            EXPECT_EQ(p.motion, GetUIPackMotion(0));
            // At the soul icon 29258 (433, 216), 17 pixels inside its corner, in the map.
            EXPECT_FLOAT_EQ(p.x, static_cast<float>(10 + 433 + 17 + kCameraX));
            EXPECT_FLOAT_EQ(p.y, static_cast<float>(20 + 216 + 17 + kCameraY));
        }
        EXPECT_EQ(pieces, c.pieces);
    }
    std::copy(savedInven.begin(), savedInven.end(), inven);
    g_pParticleManager = saved;
}

}  // namespace vlkeepersuctiontest
