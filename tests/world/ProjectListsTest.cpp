// The project's sprite and motion lists: one load per file, the lookups by stored name, the
// registries, the united slots by model row, and the fault reports of each list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/AccountGrade.h"
#include "ProjectFixture.h"
#include "core/ModelPathTables.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "support/MotionWriter.h"
#include "world/ProjectSpriteReclaim.h"

namespace {

using worldfix::ProjectTest;

std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }

bool Contains(const std::vector<std::u16string>& lines, const std::u16string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

class ProjectListsTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        // Names here carry no leading separator, so the folder ends with one.
        project->m_DataFolder = u"./";
        BuildSeanceModelTable();
        BuildDollModelTable();
        BuildPetModelTable();
    }
    void Sprite(const std::string& name) { Write(name, fixture::SimpleSprite(1)); }
    void Motion(const std::string& name) { Write(name, fixture::SimpleMotion({fixture::Frame(1, 0)})); }
};

TEST_F(ProjectListsTest, TheThreeHundredthObjectSpriteLoadsAndTheNextRequestIsRefused) {
    g_nAccountGrade = 1;
    for (int i = 0; i < 301; ++i) Sprite("s" + std::to_string(i) + ".spr");
    jSprite* first = nullptr;
    for (int i = 0; i < 300; ++i) {
        jSprite* s = project->LoadObjectSpriteData(U("s" + std::to_string(i) + ".spr").c_str());
        ASSERT_NE(s, nullptr) << i;
        if (i == 0) first = s;
    }
    EXPECT_EQ(project->ObjectSpriteDataListCount, 300);
    EXPECT_TRUE(Contains(MonitorLines(), u"ObjectSpriteDataListCount - 300"));
    EXPECT_TRUE(TakeFaultCodes().empty());
    // Full: refused whether the name is new or already loaded.
    EXPECT_EQ(project->LoadObjectSpriteData(u"s300.spr"), nullptr);
    EXPECT_EQ(project->LoadObjectSpriteData(u"s0.spr"), nullptr);
    EXPECT_EQ(TakeFaultCodes(), (std::vector<unsigned>{17, 17}));
    EXPECT_TRUE(Contains(SystemLines(), u"[GM]프로젝트상에 일반오브젝트 spr 갯수가 범주를 벗어났습니다. 코드에러 발생합니다."));
    EXPECT_EQ(project->ObjectSpriteDataListCount, 300);
    EXPECT_EQ(project->FindObjectSprite(u"s0.spr"), first);
}

// A file is loaded once however its name is written: separators either way, letters in any
// case, with or without the data folder, or as the whole path it was loaded from. A sprite is
// also found by its bare file name. Files of the same name in other folders stay apart.
TEST_F(ProjectListsTest, ASpriteIsLoadedOnceWhicheverWayItsNameIsWritten) {
    Sprite("a.spr");
    Sprite("Data/b.spr");
    Sprite("Other/b.spr");
    jSprite* a = project->LoadObjectSpriteData(u"a.spr");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(project->LoadObjectSpriteData(u"A.SPR"), a);
    EXPECT_EQ(project->FindObjectSprite(u"a.Spr"), a);
    EXPECT_EQ(project->ObjectSpriteDataListCount, 1);

    jSprite* b = project->LoadObjectSpriteData(u"Data/b.spr");
    ASSERT_NE(b, nullptr);
    for (const char16_t* form : {u"Data\\b.spr", u"/Data/b.spr", u"\\DATA\\B.SPR", u"./Data/b.spr", u".\\data\\b.spr",
                                 u"Data//b.spr", u"Data/./b.spr", u"B.spr"}) {
        const std::string shown(form, form + std::char_traits<char16_t>::length(form));
        EXPECT_EQ(project->LoadObjectSpriteData(form), b) << shown;
        EXPECT_EQ(project->FindObjectSprite(form), b) << shown;
    }
    EXPECT_EQ(project->ObjectSpriteDataListCount, 2);
    jSprite* other = project->LoadObjectSpriteData(u"/Other/b.spr");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, b);
    EXPECT_EQ(project->ObjectSpriteDataListCount, 3);
    EXPECT_EQ(project->FindObjectSprite(u"Other\\B.SPR"), other);
    // The registry holds the name of each file loaded, as it was asked for first.
    EXPECT_EQ(project->LoadedSpriteNamesCount, 3);
    EXPECT_EQ(std::u16string(project->LoadedSpriteNames[1]), u"Data/b.spr");
}

// A motion is found by the whole path it was loaded from, data folder included, and by the name
// inside the data folder; a bare file name does not find it.
TEST_F(ProjectListsTest, AMotionIsLoadedOnceWhicheverWayItsPathIsWritten) {
    Motion("Data/m.mot");
    jMotion* m = project->LoadObjectMotionData(u"Data/m.mot");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(project->FindObjectMotion(u".\\DATA\\M.mot"), m);
    EXPECT_EQ(project->FindObjectMotion(u"Data/m.mot"), m);
    EXPECT_EQ(project->LoadObjectMotionData(u"/Data/m.mot"), m);
    EXPECT_EQ(project->LoadObjectMotionData(u"Data\\M.MOT"), m);
    EXPECT_EQ(project->FindObjectMotion(u"m.mot"), nullptr);
    EXPECT_EQ(project->ObjectMotionDataListCount, 1);
    EXPECT_EQ(project->LoadedMotionNamesCount, 1);
}

// The monster lists and the united lists share the lookup.
TEST_F(ProjectListsTest, TheMonsterAndUnitedListsFindTheirFilesAgain) {
    Sprite("Data/Monster/m1.spr");
    Motion("Data/Monster/m1.mot");
    jSprite* s = project->LoadMonsterSpriteData(u"/Data/Monster/m1.spr");
    jMotion* m = project->LoadMonsterMotionData(u"/Data/Monster/m1.mot");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(project->LoadMonsterSpriteData(u"\\Data\\Monster\\M1.spr"), s);
    EXPECT_EQ(project->LoadMonsterMotionData(u"./Data/Monster/m1.mot"), m);
    EXPECT_EQ(project->MonsterSpriteDataListCount, 1);
    EXPECT_EQ(project->MonsterMotionDataListCount, 1);

    const int32_t seance = g_SeanceModelPaths[0].id;
    jSprite* u = project->LoadUnitedSprite(u"/Data/Monster/m1.spr", 2, 0, seance, 0);
    ASSERT_NE(u, nullptr);
    EXPECT_NE(u, s);  // a list of its own
    EXPECT_EQ(project->LoadUnitedSprite(u"/DATA/monster/m1.spr", 2, 0, seance, 0), u);
    EXPECT_EQ(project->FindUnitedSprite(u"./Data/Monster/m1.spr", 2), u);
    EXPECT_EQ(project->ObjectSprUnitedCnt[2], 1);

    // An entry the reclaim pass cleared is loaded anew when asked for, not found empty.
    struct Current {
        jProject* saved = g_pProject;
        explicit Current(jProject* p) { g_pProject = p; }
        ~Current() { g_pProject = saved; }
    } current(project.get());
    ReclaimProjectSprites(2);
    EXPECT_TRUE(u->m_Frames.empty());
    EXPECT_EQ(project->ObjectSprUnitedCnt[2], 0) << "the cleared load no longer counts";
    EXPECT_EQ(project->FindUnitedSprite(u"/Data/Monster/m1.spr", 2), nullptr);
    EXPECT_EQ(project->LoadUnitedSprite(u"/Data/Monster/m1.spr", 2, 0, seance, 0), u);
    EXPECT_FALSE(u->m_Frames.empty());
    EXPECT_EQ(project->ObjectSprUnitedCnt[2], 1);
}

TEST_F(ProjectListsTest, AFailedLoadReportsAndLeavesTheCount) {
    struct Case {
        const char* list;
        std::function<bool(jProject&)> load;  // true when it returned something
        std::function<int(jProject&)> count;
        unsigned code;
        std::u16string line;
    };
    const Case cases[] = {
        {"object sprites", [](jProject& p) { return p.LoadObjectSpriteData(u"/none.spr") != nullptr; },
         [](jProject& p) { return p.ObjectSpriteDataListCount; }, 18,
         u"[GM]프로젝트상에 일반오브젝트 spr 경로명이 의심됩니다. 코드에러 발생합니다."},
        {"object motions", [](jProject& p) { return p.LoadObjectMotionData(u"/none.mot") != nullptr; },
         [](jProject& p) { return p.ObjectMotionDataListCount; }, 20,
         u"[GM]프로젝트상에 일반오브젝트 mot 경로명이 의심됩니다. 코드에러 발생합니다."},
        {"monster sprites", [](jProject& p) { return p.LoadMonsterSpriteData(u"/none.spr") != nullptr; },
         [](jProject& p) { return p.MonsterSpriteDataListCount; }, 22,
         u"[GM]프로젝트상에 몬스터 spr 경로명이 의심됩니다. 코드에러 발생합니다."},
        {"monster motions", [](jProject& p) { return p.LoadMonsterMotionData(u"/none.mot") != nullptr; },
         [](jProject& p) { return p.MonsterMotionDataListCount; }, 23,
         u"[GM]프로젝트상에 몬스터 mot 경로명이 의심됩니다. 코드에러 발생합니다."},
        {"name leading out of the data folders",
         [](jProject& p) { return p.LoadObjectSpriteData(u"/../outside.spr") != nullptr; },
         [](jProject& p) { return p.ObjectSpriteDataListCount; }, 18,
         u"[GM]프로젝트상에 일반오브젝트 spr 경로명이 의심됩니다. 코드에러 발생합니다."},
    };
    Write("../outside.spr", fixture::SimpleSprite(1));
    for (int grade : {0, 2}) {
        g_nAccountGrade = grade;
        for (const Case& c : cases) {
            g_SystemMsg2 = CSystemMsg();
            EXPECT_FALSE(c.load(*project)) << c.list;
            EXPECT_EQ(c.count(*project), 0) << c.list;
            EXPECT_EQ(TakeFaultCodes(), std::vector<unsigned>{c.code}) << c.list;
            // Only staff accounts get the red line.
            EXPECT_EQ(Contains(SystemLines(), c.line), grade == 2) << c.list;
        }
    }
    std::filesystem::remove(cwd.Path().parent_path() / "outside.spr");
}

TEST_F(ProjectListsTest, MonsterListsReportOneCodeForAFullList) {
    g_nAccountGrade = 2;
    project->LoadMonsterSpriteData(u"/none.spr");  // allocates the list
    project->LoadMonsterMotionData(u"/none.mot");
    TakeFaultCodes();
    project->MonsterSpriteDataListCount = 450;
    project->MonsterMotionDataListCount = 450;
    EXPECT_EQ(project->LoadMonsterSpriteData(u"/x.spr"), nullptr);
    EXPECT_EQ(project->LoadMonsterMotionData(u"/x.mot"), nullptr);
    EXPECT_EQ(TakeFaultCodes(), (std::vector<unsigned>{22, 23}));
    EXPECT_TRUE(Contains(SystemLines(), u"[GM]프로젝트상에 몬스터 mot 허용갯수가 초과되었습니다. 코드에러 발생합니다."));
    project->MonsterSpriteDataListCount = 0;
    project->MonsterMotionDataListCount = 0;
}

TEST_F(ProjectListsTest, RegistriesKeepEachNameOnceAndAtMostThreeHundred) {
    EXPECT_TRUE(project->AddSpriteName(u"Data\\A.spr"));
    EXPECT_FALSE(project->AddSpriteName(u"data/a.SPR"));
    EXPECT_TRUE(project->AddMotionName(u"a.mot"));
    EXPECT_EQ(project->LoadedSpriteNamesCount, 1);
    for (int i = 1; i < 300; ++i) EXPECT_TRUE(project->AddSpriteName(U("n" + std::to_string(i)).c_str()));
    EXPECT_FALSE(project->AddSpriteName(u"one more"));
    EXPECT_EQ(project->LoadedSpriteNamesCount, 300);
    // Loading goes on with a full registry.
    Sprite("late.spr");
    EXPECT_NE(project->LoadObjectSpriteData(u"late.spr"), nullptr);
}

// United slots follow the model's row: a grown doll (grade 6 and above) takes the second row,
// a pet of form 2 keeps the first row whatever its grade.
TEST_F(ProjectListsTest, UnitedSlotsFollowTheModelRow) {
    g_nAccountGrade = 1;
    Sprite("d5.spr");
    Sprite("d6.spr");
    Sprite("p.spr");
    Motion("d5.mot");
    const int32_t doll = g_DollModelPaths[0].id;
    const int32_t pet = g_PetModelPaths[0].id;
    jSprite* young = project->LoadUnitedSprite(u"d5.spr", 1, 5, doll, 0);
    jSprite* grown = project->LoadUnitedSprite(u"d6.spr", 1, 6, doll, 0);
    ASSERT_NE(young, nullptr);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(young, &project->ObjectSprUnitedList[1][0]);
    EXPECT_EQ(grown, &project->ObjectSprUnitedList[1][1]);
    EXPECT_EQ(project->ObjectSprUnitedCnt[1], 2);
    EXPECT_TRUE(Contains(MonitorLines(), u"ObjectSprUnitedList - 2 type - 1"));
    jSprite* petSprite = project->LoadUnitedSprite(u"p.spr", 0, 9, pet, 2);
    EXPECT_EQ(petSprite, &project->ObjectSprUnitedList[0][0]);
    EXPECT_EQ(project->FindUnitedSprite(u"D6.SPR", 1), grown);
    EXPECT_EQ(project->FindUnitedSprite(u"d6.spr", 0), nullptr);
    // Found again in any slot, without counting.
    EXPECT_EQ(project->LoadUnitedSprite(u"d6.spr", 1, 0, 0, 0), grown);
    EXPECT_EQ(project->ObjectSprUnitedCnt[1], 2);

    jMotion* m = project->LoadUnitedMotion(u"d5.mot", 1, 5, doll, 0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m, &project->ObjectMotUnitedList[1][0]);
    EXPECT_EQ(project->FindUnitedMotion(u"./D5.MOT", 1), m);
    EXPECT_TRUE(Contains(MonitorLines(), u"ObjectMotUnitedCnt - 1 type - 1"));
    EXPECT_TRUE(TakeFaultCodes().empty());

    // An id without a row, or a row beyond the list, fails like a bad file.
    EXPECT_EQ(project->LoadUnitedSprite(u"x.spr", 1, 0, 9239999, 0), nullptr);
    EXPECT_EQ(project->LoadUnitedSprite(u"y.spr", 1, 0, 9231124, 0), nullptr);  // row 200
    EXPECT_EQ(TakeFaultCodes(), (std::vector<unsigned>{18, 18}));
}

TEST_F(ProjectListsTest, SeancesStopAtThirtyAndUnknownKindsAreRefused) {
    g_nAccountGrade = 2;
    Sprite("sea.spr");
    for (int i = 0; i < 30; ++i) {
        const std::string name = "sea" + std::to_string(i) + ".spr";
        Sprite(name);
        const int32_t id = g_SeanceModelPaths[static_cast<size_t>(i % 18)].id;
        EXPECT_NE(project->LoadUnitedSprite(U(name).c_str(), 2, 0, id, 0), nullptr) << i;
    }
    EXPECT_EQ(project->ObjectSprUnitedCnt[2], 30);
    EXPECT_TRUE(TakeFaultCodes().empty());
    EXPECT_EQ(project->LoadUnitedSprite(u"sea.spr", 2, 0, g_SeanceModelPaths[0].id, 0), nullptr);
    EXPECT_EQ(project->LoadUnitedSprite(u"sea0.spr", 2, 0, g_SeanceModelPaths[0].id, 0), nullptr);
    EXPECT_EQ(project->LoadUnitedSprite(u"sea.spr", 3, 0, 0, 0), nullptr);
    EXPECT_EQ(project->LoadUnitedMotion(u"sea.mot", 3, 0, 0, 0), nullptr);
    EXPECT_EQ(TakeFaultCodes(), (std::vector<unsigned>{17, 17, 17, 19}));
    // The united full line carries no "[GM]" mark: shown as it stands.
    EXPECT_TRUE(Contains(SystemLines(),
                         u"프로젝트상에 OBJECT( 영물 또는 완호 또는 강령 ) spr 허용갯수가 초과되었습니다. 코드에러 발생합니다."));
}

TEST_F(ProjectListsTest, FreeResourceListsStartsEveryListAgain) {
    Sprite("a.spr");
    Motion("a.mot");
    ASSERT_NE(project->LoadObjectSpriteData(u"a.spr"), nullptr);
    ASSERT_NE(project->LoadMonsterMotionData(u"a.mot"), nullptr);
    ASSERT_NE(project->LoadUnitedSprite(u"a.spr", 2, 0, g_SeanceModelPaths[0].id, 0), nullptr);
    EXPECT_TRUE(project->FreeResourceLists());
    EXPECT_EQ(project->ObjectSpriteDataList, nullptr);
    EXPECT_EQ(project->ObjectSpriteDataListCount, 0);
    EXPECT_EQ(project->MonsterMotionDataList, nullptr);
    EXPECT_EQ(project->ObjectSprUnitedList[2], nullptr);
    EXPECT_EQ(project->ObjectSprUnitedCnt[2], 0);
    EXPECT_EQ(project->LoadedSpriteNamesCount, 0);
    EXPECT_EQ(project->LoadedMotionNamesCount, 0);
    // The registry's texts stay; the next name overwrites entry 0.
    EXPECT_EQ(std::u16string(project->LoadedSpriteNames[0]), u"a.spr");
    EXPECT_EQ(project->FindObjectSprite(u"a.spr"), nullptr);
    EXPECT_NE(project->LoadObjectSpriteData(u"a.spr"), nullptr);
    EXPECT_EQ(project->ObjectSpriteDataListCount, 1);
}

}  // namespace
