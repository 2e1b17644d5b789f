// Map spots (636) and the level-up event (976) from the loopback field server: the spot's
// time and place, its effect on the map, its notice and icon; the reward states and the event
// window's two lists rebuilt from the reward table.
#include <array>
#include <memory>

#include "PlayerStateSession.h"
#include "core/LocalePath.h"
#include "core/MapNumbers.h"
#include "core/ResourceConfig.h"
#include "gui/CGUIManager.h"
#include "media/device/jD3DDevice.h"
#include "platform/GfxDevice.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/EffectPacks.h"
#include "stage/MyStage.h"
#include "support/ScopedCwd.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxMCol.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using statefix::Body;
using statefix::Bytes;
using statefix::Item;
using statefix::Put;

class MapSpots : public statefix::PlayerStateSession {
protected:
    // The notices are looked up by these ids. The two with %s take the name carried by the
    // message.
    MapSpots()
        : PlayerStateSession({{1100133, "spot one"},
                              {1022077, "spot three"},
                              {1015220, "%s lit it"},
                              {1015221, "%s let it out"},
                              {1052019, "side zero"}}) {}
    void SetUp() override {
        PlayerStateSession::SetUp();
        project = std::make_unique<jProject>();
        g_pProject = project.get();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        map.SetCameraPos(0, 0);
        // The project only borrows the map, which is a member of this fixture.
        project->m_pMap = &map;
        // A device first: the effect pictures make their images on it.
        g_DisplayEnvironment = VdDisplayEnvironment{};
        device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(device->Create(nullptr, kW, kH, true));
        device->SetScreenTransform(kW, kH);
        g_pD3DDevice = device.get();
        g_rcClip = {0, 0, kW, kH};
        // The effect kinds the tests look for, 2605 to 2607 and 2739, lie inside this range.
        packs.AddRange(41, 2001, 3000);
        g_nTheme = 1;
        // The icons the tests expect on the bar are among these items.
        Items({Item(8871411), Item(8871421), Item(8871431), Item(8871413), Item(8871465)});
    }
    // The globals point at members of the fixture, so they are cleared here, before those members
    // are destroyed.
    void TearDown() override {
        g_pD3DDevice = nullptr;
        g_rcClip = {0, 0, 1024, 768};
        g_DisplayEnvironment = VdDisplayEnvironment{};
        // map is declared after project and is therefore destroyed first, so the project must let
        // go of it beforehand.
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        // A test may have set this to a player on its own stack.
        g_pMyPlayer = nullptr;
        g_nTheme = g_nStage = 0;
        // Spot places are globals and would carry over into the next test.
        for (SpotPos& p : g_aSpotPos) p = SpotPos{};
        g_SideSpotPos[0] = g_SideSpotPos[1] = g_NamedSpotPosA = g_NamedSpotPosB = SpotPos{};
        g_nNamedSpotKind = 0;
        PlayerStateSession::TearDown();
    }
    // Builds the body of message 636 from the kind, the place, the time and the name. The tests
    // use a time of 0 to end a spot.
    static Bytes Spot(uint16_t kind, int16_t x, int16_t y, int32_t time, const char* name = "") {
        Bytes b = Body(636);
        Put(b, 12, kind);
        Put(b, 14, x);
        Put(b, 16, y);
        Put(b, 20, time);
        // The name starts at offset 24 of the message, which is index 12 here because the body
        // leaves out the 12 bytes before it. At most 20 bytes are copied, so a name of 20 or more
        // characters arrives without a terminator.
        for (size_t i = 0; name[i] && i < 20; ++i) b[24 - 12 + i] = static_cast<uint8_t>(name[i]);
        return b;
    }
    // Stopped effects may remain in the project's list, so only active ones count. The pointers
    // lead into that list and are for use before the next delivery.
    std::vector<jObject_Effect*> EffectsOf(int kind) {
        std::vector<jObject_Effect*> out;
        for (jObject_Effect& e : project->m_Effects)
            if (e.m_nKind == kind && e.m_bActive) out.push_back(&e);
        return out;
    }
    static constexpr int kW = 640, kH = 480;
    std::unique_ptr<jProject> project;
    jMap map;
    std::unique_ptr<jD3DDevice> device;
    packfix::ScopedPacks packs;
};

TEST_F(MapSpots, ASpotStoresItsTimeLoopsItsEffectAndShowsOneIcon) {
    Deliver(636, Spot(1, 300, 200, 2400));
    EXPECT_EQ(g_MyInfoState.m_nSpotTime1, 2400);
    EXPECT_EQ(g_aSpotPos[0].x, 300);
    EXPECT_EQ(g_aSpotPos[0].y, 200);
    // Kinds 1, 2 and 3 use the effects 2605, 2606 and 2607.
    const auto effects = EffectsOf(2605);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(effects[0]->IsLoop());
    EXPECT_EQ(effects[0]->GetX(), 300.0);
    EXPECT_EQ(effects[0]->GetY(), 200.0);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, u"spot one");
    EXPECT_EQ(Lines()[0].r, 50);
    EXPECT_EQ(Lines()[0].g, 255);
    EXPECT_EQ(Lines()[0].b, 50);
    EXPECT_EQ(Icons(), (std::vector<int>{8871411}));
    // The same spot again refreshes what is there and must not add a second icon.
    Deliver(636, Spot(1, 300, 200, 2400));
    EXPECT_EQ(Icons(), (std::vector<int>{8871411}));
}

TEST_F(MapSpots, TheSpotsEffectIsDrawnAtItsPlace) {
    Deliver(636, Spot(2, 300, 200, 2400));
    const auto effects = EffectsOf(2606);
    ASSERT_EQ(effects.size(), 1u);
    // The back buffer starts out black, so a pixel that is not zero afterwards comes from the
    // effect.
    device->Clear(0, 1.0f);
    // Full opacity is set by hand so that the picture shows without waiting for any fade.
    effects[0]->m_fAlpha = 255.0f;
    effects[0]->Draw(RECT{0, 0, kW, kH}, 0xFFFFFFFF);
    // Counts lit pixels in a square of 17 by 17 around the point. Nothing is clipped, so the point
    // must lie at least 8 pixels inside the buffer.
    auto litNear = [&](int x, int y) {
        const plat::gfx::Surface& s = *device->GetDevice()->BackBuffer();
        int n = 0;
        for (int py = y - 8; py <= y + 8; ++py)
            for (int px = x - 8; px <= x + 8; ++px) {
                uint16_t v;
                // Pixels are 16 bits wide, so column px begins at byte 2 * px. Copying the bytes
                // avoids any question of alignment.
                std::memcpy(&v, s.Row(py) + 2 * px, 2);
                n += v != 0;
            }
        return n;
    };
    EXPECT_GT(litNear(300, 200), 0);
    // A far corner must stay dark, or a picture filling the whole screen would pass as well.
    EXPECT_EQ(litNear(100, 400), 0);
}

TEST_F(MapSpots, AnEndedSpotRemovesItsIconAndItsEffectStops) {
    // The second icon belongs to something else and has to stay when the spot's own icon goes.
    bar.Show({8871431, 8890001});
    Deliver(636, Spot(3, 10, 20, 0));
    EXPECT_EQ(g_MyInfoState.m_nSpotTime3, 0);
    EXPECT_EQ(Icons(), (std::vector<int>{8890001}));
    // The end of a numbered spot gives no notice, unlike the end of a named one.
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(EffectsOf(2607).empty());  // made inactive
}

TEST_F(MapSpots, ANamedSpotNamesItsSetterAndEndsItsKind) {
    Deliver(636, Spot(8, 50, 60, 100, "Brisk"));
    EXPECT_EQ(g_nNamedSpotKind, 8);
    EXPECT_STREQ(g_szNamedSpotName, "Brisk");
    EXPECT_EQ(g_NamedSpotPosB.x, 50);
    EXPECT_EQ(Lines().back().text, u"Brisk lit it");
    // The same kind with time 0 ends the spot: the other text is shown and the kind goes back to
    // 0.
    Deliver(636, Spot(8, 50, 60, 0, "Brisk"));
    EXPECT_EQ(Lines().back().text, u"Brisk let it out");
    EXPECT_EQ(g_nNamedSpotKind, 0);
    // A named spot shows no icon at any point.
    EXPECT_TRUE(Icons().empty());
    // A name that fills its field is cut to 19 characters.
    Deliver(636, Spot(8, 50, 60, 5, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_STREQ(g_szNamedSpotName, "ABCDEFGHIJKLMNOPQRS");
}

TEST_F(MapSpots, ASideSpotConcernsOnlyItsSideOnItsTheme) {
    jObject_MyPlayer me;
    // With match team 1 the time, the place and the effect of spot 100 are still taken over, while
    // the notice and the icon are held back.
    me.m_byMatchTeam = 1;
    g_pMyPlayer = &me;
    g_MyInfoState.m_cFaction = 1;
    g_nTheme = 10;
    Deliver(636, Spot(100, 70, 80, 900));
    EXPECT_EQ(g_MyInfoState.m_nSideSpotTime100, 900);
    EXPECT_EQ(g_SideSpotPos[0].x, 70);
    EXPECT_EQ(EffectsOf(2739).size(), 1u);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Icons().empty());
    // Only the match team changes and the faction stays 1, so it is the team that decides about
    // the notice and the icon.
    me.m_byMatchTeam = 0;
    Deliver(636, Spot(100, 70, 80, 900));
    EXPECT_EQ(Lines().back().text, u"side zero");
    EXPECT_EQ(Icons(), (std::vector<int>{8871465}));
}

TEST_F(MapSpots, OtherKindsChangeNothing) {
    const Bytes before(reinterpret_cast<const uint8_t*>(&g_MyInfoState),
                       reinterpret_cast<const uint8_t*>(&g_MyInfoState.m_PetInfo));
    // These kinds lie beside or between the handled ones, such as 99 just below 100, and must fall
    // through without effect.
    for (uint16_t kind : {6, 11, 99, 102}) Deliver(636, Spot(kind, 1, 2, 300));
    EXPECT_EQ(g_MyInfoState.m_nSpotTime1 + g_MyInfoState.m_nNamedSpotTime + g_MyInfoState.m_nSideSpotTime100, 0);
    EXPECT_TRUE(EffectsOf(2605).empty());
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(Lines().empty());
}

class LevelUpEvent : public statefix::PlayerStateSession {
protected:
    void SetUp() override {
        PlayerStateSession::SetUp();
        g_nNation = 0;
        cfg = std::make_unique<CResourceCfg>(kResourceCfgPath);
        cfg->CheckResourcePaths();
        // The previous config is put back in TearDown, because cfg dies with the fixture.
        saved = g_pResourceCfg;
        g_pResourceCfg = cfg.get();
        window.m_nID = 73001;
        ASSERT_TRUE(window.AddListBoxMCol(73936, 0, 0, 100, 20, 5, &first));
        ASSERT_TRUE(window.AddListBoxMCol(73937, 0, 0, 100, 20, 5, &second));
        // The first list starts hidden so that a test can see the event showing it.
        first->SetVisible(false);
        // The manager is given the address of a member, so the window must be taken out again
        // before the fixture goes.
        g_GUIManager.m_Dialogs.Add(&window);
    }
    void TearDown() override {
        // One test removes the window itself, so it may no longer be in the list.
        const int i = g_GUIManager.m_Dialogs.IndexOf(&window);
        if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        // The loaded table is dropped so that no test sees the rows of an earlier one.
        delete g_pLevelUpEventTbl;
        g_pLevelUpEventTbl = nullptr;
        g_pResourceCfg = saved;
        for (uint8_t& s : g_abyLevelUpEventState) s = 0;
        PlayerStateSession::TearDown();
    }
    // Rows of (key, level, reward item).
    void Table(const std::vector<std::array<int64_t, 3>>& rows) {
        // Each row supplies the first four columns: key, level, a 0 and the reward item. The other
        // six are left to the writer.
        fixture::TblWriter w({{5, "nID"}, {5, "nLevel"}, {5, "nValue"}, {5, "nItemID"}, {1, "b3"}, {1, "b4"},
                              {5, "n5"}, {5, "n6"}, {5, "n7"}, {1, "b8"}});
        for (const auto& r : rows) w.Row({r[0], r[1], int64_t{0}, r[2]});
        // The file goes below the scoped working directory, and it must be there before the event
        // is delivered.
        cwd.Dir().Write("zKorea/Chart/tb_LevelUpEvent.tbl", w.Bytes());
    }
    // Walks a list until the getter returns null, which marks its end. The two lists keep their
    // entries in different stores, hence the flag.
    static std::vector<int32_t> ItemsOf(CGUIListBoxMCol* list, bool second) {
        std::vector<int32_t> out;
        for (int i = 0;; ++i) {
            const LevelRewardEntry* e = second ? list->GetList9Item(i) : list->GetList8Item(i);
            if (!e) break;
            out.push_back(e->nItemID);
        }
        return out;
    }
    fixture::ScopedCwd cwd{"levelup"};
    std::unique_ptr<CResourceCfg> cfg;
    CResourceCfg* saved = nullptr;
    CGUIDialog window;
    CGUIListBoxMCol* first = nullptr;
    CGUIListBoxMCol* second = nullptr;
};

TEST_F(LevelUpEvent, TheStatesAreKeptAndBothListsRebuiltWithoutAccumulating) {
    // Row 2 has item 0 and is left out. Row 3 shows that only 0 means no reward, since the
    // negative item -7 is listed.
    Table({{1, 10, 8010001}, {2, 20, 0}, {3, 30, -7}, {4, 40, 8010004}});
    Bytes b = Body(976);
    // The ten states run 0, 1, 2, 0 and so on, so a shifted or shortened copy would not match.
    for (int i = 0; i < 10; ++i) b[i] = static_cast<uint8_t>(i % 3);
    Deliver(976, b);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(g_abyLevelUpEventState[i], i % 3) << i;
    const std::vector<int32_t> listed = {8010001, -7, 8010004};
    EXPECT_EQ(ItemsOf(first, false), listed);
    EXPECT_EQ(ItemsOf(second, true), listed);
    EXPECT_TRUE(first->m_bVisible);
    // A second delivery must replace the entries: three remain, not six.
    Deliver(976, b);
    EXPECT_EQ(ItemsOf(first, false), listed);
    EXPECT_EQ(ItemsOf(second, true), listed);
}

TEST_F(LevelUpEvent, TheStatesAreStoredWithTheWindowClosed) {
    Table({{1, 10, 8010001}});
    const int i = g_GUIManager.m_Dialogs.IndexOf(&window);
    // With the window out of the manager there is nothing to fill, yet the states must still be
    // kept.
    g_GUIManager.m_Dialogs.Remove(i);
    Bytes b = Body(976);
    // Index 9 is the last of the ten states, so the whole array has to be copied.
    b[9] = 2;
    Deliver(976, b);
    EXPECT_EQ(g_abyLevelUpEventState[9], 2);
    EXPECT_TRUE(ItemsOf(first, false).empty());
}

}  // namespace
