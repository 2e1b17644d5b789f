// The sample world as the client reads it from the sample folder: both stages load whole through
// the project loader; each portal leads to a point standing on the ground of a stage of the
// sample world, outside that stage's own portals, and the two portals lead to each other's
// stage; the loader places the sample NPC near the entry point with its talk script, which says its
// line through the real script engine; the name table names it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ResourceConfig.h"
#include "features/CTutorial.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "game/MyInfoState.h"
#include "game/NpcSpeech.h"
#include "game/ScriptEngine.h"
#include "media/PackLookup.h"
#include "net/PacketRecords.h"
#include "objects/jObject_NPC.h"
#include "platform/FileSystem.h"
#include "support/FixtureCharts.h"
#include "support/MyInfoStateReset.h"
#include "support/SampleDataCache.h"
#include "support/SampleTutorialMap.h"
#include "support/SampleEventNpc.h"
#include "support/SampleMonsterFight.h"
#include "support/SampleStoreNpc.h"
#include "support/SampleWorld.h"
#include "support/NpcStoreTables.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"
#include "support/NpcDialogSetUp.h"
#include "tables/TblClasses.h"
#include "core/MapNumbers.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameDialogs.h"
#include "ui/NpcDialog.h"
#include "ui/handlers/npc/NpcStoreOpening.h"
#include "ui/handlers/npc/NpcStoreState.h"
#include "world/NpcRegistry.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::u16string StagePath(int theme, int stage) {
    return u"./Data/Project/t" + Wide(std::to_string(theme)) + u"_s" + Wide(std::to_string(stage)) + u".prj";
}

class SampleWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_display.Ready());
        ASSERT_TRUE(fixture::CopySampleData(m_folder.Path()));
        plat::fs::InvalidateCache();
        fixture::ResetMyInfoState();
    }
    void TearDown() override {
        g_mapNpcByKind.clear();
        CloseScriptState();
        fixture::ResetMyInfoState();
        plat::fs::InvalidateCache();
    }
    // A fresh project loaded from the sample folder (its working folder at the time).
    std::unique_ptr<jProject> Load(int theme, int stage) {
        auto p = std::make_unique<jProject>();
        p->m_DataFolder = u".";
        EXPECT_TRUE(p->LoadProject(StagePath(theme, stage).c_str())) << theme << "/" << stage;
        return p;
    }

    fixture::TestDisplay m_display{1024, 768};
    fixture::ScopedCwd m_folder{"sampleworld"};
};

TEST_F(SampleWorld, EachPortalLeadsOntoTheOtherStagesGround) {
    fixture::LoadFromFixtureFolder(m_folder.Path(), [&] {
        ASSERT_EQ(fixture::SampleRunPortals().size(), 11u);
        for (const fixture::SamplePortal& portal : fixture::SampleRunPortals()) {
            SCOPED_TRACE(std::to_string(portal.theme) + "/" + std::to_string(portal.stage));
            auto from = Load(portal.theme, portal.stage);
            ASSERT_TRUE(from->m_bLoaded);
            EXPECT_EQ(from->m_nTheme, portal.theme);
            EXPECT_EQ(from->m_nStage, portal.stage);
            // The stage's portals, as the loader keeps them, in the order listed: this one among
            // them, and no other.
            int index = 0, count = 0;
            for (const fixture::SamplePortal& other : fixture::SampleRunPortals()) {
                if (other.theme != portal.theme || other.stage != portal.stage) continue;
                if (&other == &portal) index = count;
                ++count;
            }
            GateArea* gate = from->GetGateArea(index);
            ASSERT_NE(gate, nullptr);
            EXPECT_EQ(from->GetGateArea(count), nullptr);
            EXPECT_EQ(gate->rc.left, portal.left);
            EXPECT_EQ(gate->rc.right, portal.right);
            // A player standing on the ground inside the box is in the portal.
            const int ground = fixture::SampleGroundY(portal.theme, portal.stage);
            EXPECT_LE(gate->rc.top, ground);
            EXPECT_GE(gate->rc.bottom, ground);
            ASSERT_NE(from->GetMap(), nullptr);
            EXPECT_EQ(from->GetMap()->GetTileAttr(1, (portal.left + portal.right) / 2, ground), 1);
            const int theme = gate->anValue[0], stage = gate->anValue[1], x = gate->anValue[2], y = gate->anValue[3];
            EXPECT_TRUE(fixture::IsSampleRunMap(theme, stage));
            EXPECT_NE(theme * 100 + stage, portal.theme * 100 + portal.stage);  // the other stage
            // The target point stands on that stage's ground, clear of its portals, so the player
            // who arrives is not sent on by the next press of Down.
            auto to = Load(theme, stage);
            ASSERT_NE(to->GetMap(), nullptr);
            EXPECT_EQ(to->GetMap()->GetTileAttr(1, x, y), 1) << x << ", " << y;
            EXPECT_LE(to->GetMap()->GetTileAttr(1, x, y - 1), 0) << x << ", " << y - 1;  // neither ground nor wall
            ASSERT_NE(to->GetGateArea(0), nullptr);
            for (int i = 0; GateArea* back = to->GetGateArea(i); ++i)
                EXPECT_FALSE(x >= back->rc.left && x <= back->rc.right && y >= back->rc.top && y <= back->rc.bottom) << i;
            // The portal's arch is drawn where it is.
            bool arch = false;
            for (int i = 0; i < from->m_nObjectDefinitionCount; ++i)
                arch = arch || std::u16string(from->m_pObjectDefinitions[i].szName) == u"portal";
            EXPECT_TRUE(arch);
        }
    });
}

TEST_F(SampleWorld, TheSampleNpcsStandNearTheEntryAndSayTheirLines) {
    std::u16string(u"Alder").copy(g_MyInfoState.m_szName, 5);
    const struct {
        int32_t kind, x;
        std::string script;
        const char16_t *name, *line;
    } npcs[] = {
        {fixture::kSampleNpcKind, fixture::kSampleNpcX, fixture::SampleNpcScriptName(), u"Maren",
         u"Welcome to the Sample Fields, Alder. The portal at the east end leads to the second field."},
        {fixture::kSampleEventNpcKind, fixture::kSampleEventNpcX, fixture::SampleEventNpcScriptName(), u"Tilda",
         u"The festival is on, Alder. Mark your attendance."},
    };
    fixture::LoadFromFixtureFolder(m_folder.Path(), [&] {
        ASSERT_NE(OpenScriptState(), nullptr);
        auto first = Load(1, 1);
        NPCNameTbl names;
        for (const auto& c : npcs) {
            const auto found = g_mapNpcByKind.find(c.kind);
            ASSERT_NE(found, g_mapNpcByKind.end()) << c.kind;
            auto* npc = dynamic_cast<jObject_NPC*>(found->second);
            ASSERT_NE(npc, nullptr);
            EXPECT_TRUE(npc->m_bActive);
            EXPECT_EQ(npc->GetX(), c.x);
            // A short walk from where the world entry puts the player (600).
            EXPECT_LT(600 - npc->GetX(), 400) << c.kind;
            // Its talk script is the file the loader named for it, and says the line with the
            // player's name in it.
            EXPECT_TRUE(npc->m_strScript.size() > c.script.size() &&
                        npc->m_strScript.compare(npc->m_strScript.size() - c.script.size(), std::string::npos,
                                                 c.script) == 0)
                << npc->m_strScript;
            EXPECT_FALSE(RunNpcSayScript(g_pLuaState, npc));
            EXPECT_EQ(npc->m_strSay, c.line);
            EXPECT_EQ(std::u16string(names.GetName(c.kind)), c.name);
            EXPECT_TRUE(names.IsShowName(c.kind));
        }
    });
}


TEST_F(SampleWorld, ThePedlarsStoreButtonOpensItsStoreOnTheSampleTables) {
    fixture::LoadFromFixtureFolder(m_folder.Path(), [&] {
        ASSERT_NE(OpenScriptState(), nullptr);
        fixture::DestroyNpcDialog();
        fixture::BuildNpcDialog();
        BuildCharacterDialogs();
        BuildPartyTradeDialogs();
        g_pNpcStorelTbl = new NpcStorelTbl;
        g_pNpcStoreItemTbl = new NpcStoreItemTbl;
        g_nTheme = 1, g_nStage = 1;
        auto first = Load(1, 1);
        const auto found = g_mapNpcByKind.find(fixture::kSampleStoreNpcKind);
        ASSERT_NE(found, g_mapNpcByKind.end());
        auto* npc = dynamic_cast<jObject_NPC*>(found->second);
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(npc->GetX(), fixture::kSampleStoreNpcX);
        EXPECT_FALSE(RunNpcSayScript(g_pLuaState, npc));
        CGUIButton* button = g_NpcDialog.GetButton(49008);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->m_nKeptValue, fixture::kSampleStoreNpcKind);
        EXPECT_EQ(g_nStoreNpcId, fixture::kSampleStoreNumber);
        EXPECT_TRUE(OpenNpcStore(button));
        EXPECT_TRUE(g_Dialog27000.IsVisible());
        auto* list = dynamic_cast<CGUIListBoxMCol*>(g_Dialog27000.GetControl(27004, GUI_CONTROL_LISTBOX_MCOL));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->GetItem(0), nullptr);
        EXPECT_EQ(list->GetItem(0)->nItemID[0], 8100001);
        EXPECT_EQ(list->GetItem(0)->nItemID[1], 8100002);
        EXPECT_EQ(list->GetItem(1), nullptr);
        EXPECT_EQ(std::u16string(g_Dialog27000.GetStatic(27003)->GetText()), u"Pedlar's wares");
        DestroyGameDialogs();
        fixture::DestroyNpcDialog();
        delete g_pNpcStorelTbl;
        delete g_pNpcStoreItemTbl;
        g_pNpcStorelTbl = nullptr;
        g_pNpcStoreItemTbl = nullptr;
        g_nTheme = g_nStage = 0;
        ResetNpcStoreState();
    });
}

}  // namespace

TEST_F(SampleWorld, TheTutorialMapsGroundRunsThroughItsAreasAndTheExplanationLoadsByName) {
    fixture::LoadFromFixtureFolder(m_folder.Path(), [&] {
        auto tutorialMap = Load(fixture::kSampleTutorialTheme, fixture::kSampleTutorialStage);
        ASSERT_NE(tutorialMap->GetMap(), nullptr);
        g_pProject = tutorialMap.get();
        CTutorial tutorial;
        tutorial.SetupAreas();
        g_pProject = nullptr;
        const int y = fixture::kSampleTutorialGroundY;
        const struct {
            int x, area;
        } stands[] = {{300, 12}, {700, 0}, {1200, 1}, {3400, 13}, {4400, 11}};
        for (const auto& s : stands) {
            EXPECT_EQ(tutorialMap->GetMap()->GetTileAttr(1, s.x, y), 1) << s.x;
            EXPECT_EQ(tutorial.AreaAt(s.x, y), s.area) << s.x;
        }
        // The explanation by name, as the tutorial loads it: through the resource folder table.
        CResourceCfg cfg(u"./Config/Resource.cfg");
        cfg.CheckResourcePaths();
        CResourceCfg* const keptCfg = g_pResourceCfg;
        g_pResourceCfg = &cfg;
        ResourcePathTbl paths;
        ASSERT_TRUE(paths.Load());
        g_pResourcePathTbl = &paths;
        jSprite* sprite = nullptr;
        jMotion* motion = nullptr;
        EXPECT_TRUE(LoadUIAnimation(sprite, u"opening.spr", motion, u"opening.mot"));
        // And its circle marker, which it loads beside the explanation on entering the map.
        jSprite* ring = nullptr;
        jMotion* ringMotion = nullptr;
        EXPECT_TRUE(LoadUIAnimation(ring, u"tutorial_round.spr", ringMotion, u"tutorial_round.mot"));
        EXPECT_TRUE(ring && ring->GetFrameCount() > 0 && ringMotion && ringMotion->m_nActionCount > 0);
        delete ring;
        delete ringMotion;
        g_pResourcePathTbl = nullptr;
        g_pResourceCfg = keptCfg;
        ASSERT_TRUE(sprite && motion);
        EXPECT_EQ(sprite->GetFrameCount(), 9);
        EXPECT_EQ(motion->m_nActionCount, 9);  // every action the areas play
        delete sprite;
        delete motion;
    });
}

// The quest list the local field server sends, as the client keeps it: each quest in the state
// the list means (the client takes the states from the list's state block), before and after
// the sample NPC's quest is taken.
TEST(SampleQuestList, TheClientKeepsEachQuestInTheStateTheListGivesIt) {
    fixture::ResetMyInfoState();
    g_MyInfoState.m_bLoaded = true;
    for (const bool taken : {false, true}) {
        const std::vector<uint8_t> packet = fixture::SampleQuestListPacket(taken);
        PKT_QUEST_LIST r;
        ASSERT_TRUE(r.Read(packet.data(), packet.size()));
        g_MyInfoState.SetQuest(r);
        const struct {
            int quest, state;
        } cases[] = {{fixture::kSampleKillQuest, 1}, {1, taken ? 1 : 0}, {3, 1}, {4, 0}};
        for (const auto& c : cases) EXPECT_EQ(int{g_MyInfoState.m_QuestData[c.quest].state}, c.state) << c.quest << ", taken " << taken;
    }
    fixture::ResetMyInfoState();
}

// The talk key and a click reach plain NPCs only: wherever a map of the sample world places a
// dressed (equipment) NPC, a plain NPC of his id stands at his place, by which he is talked to.
TEST(SampleWorldNpcs, EveryDressedNpcHasAPlainNpcOfHisIdWhereHeStands) {
    const struct {
        const char* map;
        fixture::ProjectSpec spec;
    } maps[] = {{"first field", fixture::SampleRunFirstStage()},  {"second field", fixture::SampleRunSecondStage()},
                {"dungeon floor", fixture::SampleRunDungeonFloor()}, {"mall", fixture::SampleRunMall()},
                {"quiz hall", fixture::SampleRunQuizHall()},     {"war map", fixture::SampleRunWarMap()},
                {"tutorial field", fixture::SampleRunTutorialMap()}};
    for (const auto& m : maps)
        for (const fixture::PlacementSpec& dressed : m.spec.equipNpcs.records) {
            bool found = false;
            for (const fixture::PlacementSpec& plain : m.spec.npcs.records)
                found = found || (plain.kind == dressed.kind && plain.x == dressed.x && plain.y == dressed.y);
            EXPECT_TRUE(found) << m.map << ": " << dressed.name << " (" << dressed.kind << ") at " << dressed.x << ", " << dressed.y;
        }
}
