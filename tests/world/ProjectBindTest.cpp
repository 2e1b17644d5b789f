// Stage preparation after a project file is read: the stage's files, the binding of definitions
// to their loaded files (with the name check of each list), of placements to definitions, the
// monster definition lookup and the minimap image.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/AccountGrade.h"
#include "ProjectFixture.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"
#include "world/MapDrawInputs.h"
#include "world/jMap.h"

namespace {

using worldfix::ProjectTest;

// A sprite file whose stored name is `stored`, and a motion the same.
std::vector<uint8_t> SpriteNamed(const std::string& stored) {
    // A frame without an image is enough, as these tests look only at the stored name and at
    // whether a sprite was bound.
    fixture::FrameRecord f;
    f.hasImage = false;
    return fixture::WriteSprite(stored, stored, {f});
}
std::vector<uint8_t> MotionNamed(const std::string& stored) {
    return fixture::SimpleMotion({fixture::Frame(1, 0)}, stored);
}

// A template because the definition records are separate types that share these two members.
template <typename T>
void Name(T& record, const char16_t* sprite, const char16_t* motion) {
    record.szSpriteName = sprite;
    record.szMotionName = motion;
}

class ProjectBindTest : public ProjectTest {};

// Without a map record the call returns 0. With one it returns 1 even when a listed sprite cannot
// be loaded: the failure is reported as code 18 and only the loaded sprite is counted.
TEST_F(ProjectBindTest, LoadStageResourcesNeedsTheMapHeaderRecord) {
    EXPECT_EQ(project->LoadStageResources(), 0);
    Write("Data/a.spr", fixture::SimpleSprite(1));
    Write("Data/a.mot", fixture::SimpleMotion({fixture::Frame(1, 0)}));
    Write("Data/t.til", fixture::WriteTileFile(3, nullptr));
    project->m_pMapRecord = new jMapRecord();
    project->m_pMapRecord->nKind = 2;
    // The tile file is named while the kind is still 2, so the null tile set below shows that the
    // kind decides and not the name.
    project->m_pMapRecord->szTileDataName = u"/Data/t.til";
    project->LoadedSpriteNames[0] = u"/Data/a.spr";
    project->LoadedSpriteNames[1] = u"/Data/none.spr";
    project->LoadedSpriteNamesCount = 2;
    project->LoadedMotionNames[0] = u"/Data/a.mot";
    project->LoadedMotionNamesCount = 1;
    EXPECT_EQ(project->LoadStageResources(), 1);
    // Not a tiled map: no tile set; the names load into the object lists, a failure reported.
    EXPECT_EQ(project->m_pTileData, nullptr);
    EXPECT_EQ(project->ObjectSpriteDataListCount, 1);
    EXPECT_EQ(project->ObjectMotionDataListCount, 1);
    EXPECT_EQ(TakeFaultCodes(), (std::vector<unsigned>{18}));
    // Only the kind changes between the two calls, and kind 1 is the one that loads the tile set.
    project->m_pMapRecord->nKind = 1;
    EXPECT_EQ(project->LoadStageResources(), 1);
    ASSERT_NE(project->m_pTileData, nullptr);
    EXPECT_EQ(std::u16string(project->m_szTileDataName), u"/Data/t.til");
}

// Monster definitions compare both names slash-normalised and case-folded; NPC and equipment-NPC
// definitions the stored name with the record's name as written or slash-normalised; Other
// definitions not at all. A mismatch is reported and the loaded file kept.
TEST_F(ProjectBindTest, BindersCheckTheLoadedNamesEachInItsWay) {
    g_nAccountGrade = 1;
    Write("a/B.spr", SpriteNamed("a/B.spr"));
    Write("a/B.mot", MotionNamed("a/B.mot"));
    Write("c.spr", SpriteNamed("other.spr"));
    Write("c.mot", MotionNamed("other.mot"));
    // One definition list: how to make a single record in it, how to read the sprite bound to that
    // record, and the fault codes expected when the names agree and when they do not.
    struct Case {
        const char* list;
        std::function<void(jProject&, const char16_t*, const char16_t*)> make;  // one record with these names
        std::function<jSprite*(jProject&)> bound;
        std::vector<unsigned> matching, mismatching;
    };
    const Case cases[] = {
        {"monster",
         [](jProject& p, const char16_t* s, const char16_t* m) {
             p.m_pDefinitionsA = new MonsterDefinitionRecord[100];
             p.m_nDefinitionACount = 1;
             Name(p.m_pDefinitionsA[0], s, m);
         },
         [](jProject& p) { return p.m_pDefinitionsA[0].pSprite; }, {}, {13, 14}},
        {"NPC",
         [](jProject& p, const char16_t* s, const char16_t* m) {
             p.m_pDefinitionsB = new NPCDefinitionRecord[1];
             p.m_nDefinitionBCount = 1;
             Name(p.m_pDefinitionsB[0], s, m);
         },
         [](jProject& p) { return p.m_pDefinitionsB[0].pSprite; }, {}, {15, 16}},
        {"Other",
         [](jProject& p, const char16_t* s, const char16_t* m) {
             p.m_pDefinitionsC = new OtherDefinitionRecord[1];
             p.m_nDefinitionCCount = 1;
             Name(p.m_pDefinitionsC[0], s, m);
         },
         [](jProject& p) { return p.m_pDefinitionsC[0].pSprite; }, {}, {}},
        {"equipment NPC",
         [](jProject& p, const char16_t* s, const char16_t* m) {
             p.m_pDefinitionsD = new EquipNPCDefinitionRecord[1];
             p.m_nDefinitionDCount = 1;
             Name(p.m_pDefinitionsD[0], s, m);
         },
         [](jProject& p) { return p.m_pDefinitionsD[0].pSprite; }, {}, {15, 16}},
    };
    for (const Case& c : cases) {
        for (bool match : {true, false}) {
            // A new project for each round, so that no list, count or loaded file carries over
            // from the last one.
            project = std::make_unique<jProject>();
            project->m_DataFolder = u"./";
            // BindDefinitions refuses to run without an object definition list, so one blank
            // record is supplied, at the price of the two codes taken off below.
            project->m_pObjectDefinitions = new ObjectDefinitionRecord[1];
            project->m_nObjectDefinitionCount = 1;
            // A\b.spr reaches the file a/B.spr in spite of the other slash and letter case, and
            // every list accepts the name. c.spr loads too, but the name stored inside it is
            // other.spr, which is the mismatch.
            if (match)
                c.make(*project, u"A\\b.spr", u"A\\b.mot");
            else
                c.make(*project, u"c.spr", u"c.mot");
            // The message store is global; emptying it leaves only the lines of this round.
            g_SystemMsg2 = CSystemMsg();
            ASSERT_TRUE(project->BindDefinitions()) << c.list;
            EXPECT_NE(c.bound(*project), nullptr) << c.list;
            // The empty object definition names nothing that loads.
            std::vector<unsigned> codes = TakeFaultCodes();
            // Stops here if there are fewer than two codes, because the reads and the erase below
            // would run past the end.
            ASSERT_GE(codes.size(), 2u) << c.list;
            EXPECT_EQ(codes[0], 18u);
            EXPECT_EQ(codes[1], 20u);
            // What is left after the blank object definition's two codes comes from the list under
            // test.
            codes.erase(codes.begin(), codes.begin() + 2);
            EXPECT_EQ(codes, match ? c.matching : c.mismatching) << c.list << (match ? " matching" : " mismatching");
        }
    }
    // The store was emptied at the start of each round, so this sees only the last one, the
    // equipment NPC mismatch.
    EXPECT_FALSE(SystemLines().empty());
}

// The fault codes come at either grade; only the chat line depends on it, being absent at grade 0
// and present at grade 2.
TEST_F(ProjectBindTest, MismatchLinesGoToStaffOnly) {
    Write("c.spr", SpriteNamed("other.spr"));
    Write("c.mot", MotionNamed("other.mot"));
    for (int grade : {0, 2}) {
        project = std::make_unique<jProject>();
        project->m_DataFolder = u".";
        // The list exists but its count is left alone, so no blank record is bound and codes 18
        // and 20 do not appear as they do in the test above.
        project->m_pObjectDefinitions = new ObjectDefinitionRecord[1];
        project->m_pDefinitionsA = new MonsterDefinitionRecord[100];
        project->m_nDefinitionACount = 1;
        // Here the slash stands at the front of the names and the folder is a bare dot, where the
        // test above has it at the end of the folder.
        Name(project->m_pDefinitionsA[0], u"/c.spr", u"/c.mot");
        g_nAccountGrade = grade;
        g_SystemMsg2 = CSystemMsg();
        project->BindDefinitions();
        EXPECT_EQ(TakeFaultCodes(), (std::vector<unsigned>{13, 14}));
        const auto lines = SystemLines();
        const bool shown =
            std::find(lines.begin(), lines.end(), u"[GM]몹 mot 경로명에 문제가 생겼습니다. 코드에러 발생합니다.") != lines.end();
        EXPECT_EQ(shown, grade == 2);
    }
}

// An NPC definition is ready to bind, yet the call gives up before it makes a sprite list or
// reports a fault. The monster binder likewise returns false when its own list is absent.
TEST_F(ProjectBindTest, BindDefinitionsNeedsTheObjectDefinitionList) {
    project->m_pDefinitionsB = new NPCDefinitionRecord[1];
    project->m_nDefinitionBCount = 1;
    EXPECT_FALSE(project->BindDefinitions());
    EXPECT_EQ(project->ObjectSpriteDataList, nullptr);
    EXPECT_FALSE(project->BindMonsterDefinitions());
    EXPECT_TRUE(TakeFaultCodes().empty());
}

// Each placement is joined to the definition whose nId equals its nKind, looked up only in the
// definitions that belong to its list. A kind nobody defines leaves pDefinition null and the call
// still succeeds; an absent placement list makes it fail.
TEST_F(ProjectBindTest, PlacementsTakeTheDefinitionTheirKindNames) {
    project->m_pObjectDefinitions = new ObjectDefinitionRecord[2];
    project->m_nObjectDefinitionCount = 2;
    project->m_pObjectDefinitions[0].nId = 7;
    project->m_pObjectDefinitions[1].nId = 8;
    project->m_pDefinitionsB = new NPCDefinitionRecord[1];
    project->m_nDefinitionBCount = 1;
    project->m_pDefinitionsB[0].nId = 9;
    project->m_pDefinitionsD = new EquipNPCDefinitionRecord[1];
    project->m_nDefinitionDCount = 1;
    // The same id as the NPC definition on purpose: the placements in lists B and D both say 9 and
    // must end at different records.
    project->m_pDefinitionsD[0].nId = 9;
    // Holds the addresses of the project's pointers, so the loop below can give each layer its
    // array.
    PlacementRecord** objects[8] = {&project->m_pBackgroundLayer1, &project->m_pBackgroundLayer2,
                                    &project->m_pBackgroundLayer3, &project->m_pPlacements4,
                                    &project->m_pPlacements5,      &project->m_pPlacements6,
                                    &project->m_pPlacements7,      &project->m_pBackgroundLayer8};
    for (PlacementRecord** list : objects) *list = new PlacementRecord[200];
    project->m_pPlacementsB = new PlacementRecord[100];
    project->m_pPlacementsC = new PlacementRecord[100];
    project->m_pPlacementsD = new PlacementRecord[100];
    EXPECT_FALSE(project->BindPlacements());  // the monster list is missing
    project->m_pMonsterList = new MonsterPlacementRecord[60];

    project->m_pPlacements4[0].nKind = 8;
    project->m_pPlacements4[1].nKind = 99;
    project->m_nPlacements4Count = 2;
    project->m_pBackgroundLayer8[0].nKind = 7;
    project->m_nBackgroundLayer8Count = 1;
    project->m_pPlacementsB[0].nKind = 9;
    project->m_nPlacementsBCount = 1;
    project->m_pPlacementsC[0].nKind = 9;
    project->m_nPlacementsCCount = 1;
    project->m_pPlacementsD[0].nKind = 9;
    project->m_nPlacementsDCount = 1;
    ASSERT_TRUE(project->BindPlacements());
    EXPECT_EQ(project->m_pPlacements4[0].pDefinition, &project->m_pObjectDefinitions[1]);
    EXPECT_EQ(project->m_pPlacements4[1].pDefinition, nullptr);
    EXPECT_EQ(project->m_pBackgroundLayer8[0].pDefinition, &project->m_pObjectDefinitions[0]);
    EXPECT_EQ(project->m_pPlacementsB[0].pDefinition, &project->m_pDefinitionsB[0]);
    EXPECT_EQ(project->m_pPlacementsC[0].pDefinition, nullptr);  // list C holds no kind 9
    EXPECT_EQ(project->m_pPlacementsD[0].pDefinition, &project->m_pDefinitionsD[0]);
}

// The limit is on the count, not on the search: with 99 the last record is found, but with 100
// nothing is, not even the first. A negative count finds nothing either.
TEST_F(ProjectBindTest, FindMonsterDataSearchesAtMostNinetyNineDefinitions) {
    project->m_pDefinitionsA = new MonsterDefinitionRecord[100];
    // All 100 records get an id, so a null result cannot come from an unfilled record.
    for (int i = 0; i < 100; ++i) project->m_pDefinitionsA[i].nId = 5000 + i;
    project->m_nDefinitionACount = 3;
    EXPECT_EQ(project->FindMonsterData(5002), &project->m_pDefinitionsA[2]);
    project->m_nDefinitionACount = 99;
    EXPECT_EQ(project->FindMonsterData(5098), &project->m_pDefinitionsA[98]);
    project->m_nDefinitionACount = 100;
    EXPECT_EQ(project->FindMonsterData(5000), nullptr);
    project->m_nDefinitionACount = -1;
    EXPECT_EQ(project->FindMonsterData(5000), nullptr);
}

// The minimap is the map's pixel size times the scale, truncated, odd sides made even.
using MinimapTest = worldfix::ProjectDeviceTest;

TEST_F(MinimapTest, SizeFollowsTheMapBounds) {
    // The sizes in the table are worked out for this scale and mean nothing at another.
    ASSERT_FLOAT_EQ(g_fMinimapScale, 0.09375f);
    struct Case {
        int w, h, mw, mh;
    };
    // 1000 x 600 gives 93.75 x 56.25, cut to 93 x 56 and then made 94 x 56. 3220 gives 301.875,
    // cut to 301 and raised to 302, while 3200 gives exactly 300 and stays.
    const Case cases[] = {{1000, 600, 94, 56}, {3200, 1600, 300, 150}, {3220, 1600, 302, 150}, {1024, 768, 96, 72}};
    for (const Case& c : cases) {
        // CreateMinimap keeps an image that already exists, so the old one has to go before the
        // new bounds can count.
        project->DeleteMinimap();
        delete project->m_pMap;
        project->m_pMap = new jMap();
        project->m_pMap->SetBounds({0, 0, c.w, c.h});
        ASSERT_TRUE(project->CreateMinimap()) << c.w;
        ASSERT_NE(project->MinimapImage, nullptr);
        EXPECT_EQ(project->MinimapImage->m_nWidth, c.mw) << c.w;
        EXPECT_EQ(project->MinimapImage->m_nHeight, c.mh) << c.h;
        // A new image also restarts the blink, at 200 and falling.
        EXPECT_EQ(project->MinimapBlinkAlpha, 200);
        EXPECT_EQ(project->MinimapBlinkRising, 0);
    }
}

TEST_F(MinimapTest, CreatedOnceAndRefusedWithoutATexture) {
    project->m_pMap = new jMap();
    project->m_pMap->SetBounds({0, 0, 640, 320});
    // PrepareMinimap must leave the global clip rectangle as it found it.
    const RECT clip = g_rcClip;
    ASSERT_TRUE(project->PrepareMinimap());
    jDib16* first = project->MinimapImage;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(g_rcClip.left, clip.left);
    EXPECT_EQ(g_rcClip.right, clip.right);
    // A mark: making a new image would set this back to 200, so the 5 surviving shows that the
    // second call returned early with the first image.
    project->MinimapBlinkAlpha = 5;
    EXPECT_TRUE(project->CreateMinimap());
    EXPECT_EQ(project->MinimapImage, first);
    EXPECT_EQ(project->MinimapBlinkAlpha, 5);

    // Larger than a texture can be (100,000 px gives 9,376), or no device: no image, false;
    // PrepareMinimap is still true.
    project->DeleteMinimap();
    project->m_pMap->SetBounds({0, 0, 100000, 320});
    EXPECT_FALSE(project->CreateMinimap());
    EXPECT_EQ(project->MinimapImage, nullptr);
    // Back to a size that worked above, so that the lack of a device is the only reason left for
    // having no image.
    project->m_pMap->SetBounds({0, 0, 640, 320});
    g_pD3DDevice = nullptr;
    EXPECT_TRUE(project->PrepareMinimap());
    EXPECT_EQ(project->MinimapImage, nullptr);
}

}  // namespace
