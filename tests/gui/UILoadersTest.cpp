// The interface loaders: game-master reports, the slots they leave, the packs they store, and
// the pack accessors.
#include <algorithm>
#include <memory>
#include <string>

#include "core/AccountGrade.h"
#include "gui/GUISprites.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jSpritePack.h"
#include "platform/MessageBox.h"
#include "platform/MessagePump.h"
#include "platform/Window.h"
#include "support/FixtureDir.h"
#include "support/GuiHarness.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"

namespace {

// Runs the loaders on small files written to a fixture directory and on paths that do not exist,
// then checks the result, the caller's slot and the message boxes recorded. The loaders work on
// globals: the account grade decides whether a failure is reported, the sprite registry and the
// pack list receive what was loaded. A test that stores packs has to create the list first, and
// TearDown frees it and puts the other globals back.
class UILoadersTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        // Read after the base's SetUp, so TearDown restores the grade the harness chose.
        m_grade = g_nAccountGrade;
        plat::dialog::ClearRecords();
    }
    void TearDown() override {
        g_nAccountGrade = m_grade;
        g_bGMDebugView = g_bGMDevView = false;
        // Slot 5 is the registry entry these tests load into; emptied here, it does not carry a
        // sprite into the next test.
        g_GUISprites[5].Clear();
        delete g_pSpritePackList;
        // The pointer must go back to null after the delete: PacksAreStoredOnlyWhenEveryFileLoads
        // starts by checking the loader without a list. Tests that made no list delete a null
        // pointer, which does nothing.
        g_pSpritePackList = nullptr;
        plat::dialog::ClearRecords();
        GuiHarness::TearDown();
    }
    // Counts exact matches of both text and caption, since the loaders report under two captions,
    // "Error" and "LoadFail".
    static int Boxes(const std::u16string& text, const std::u16string& caption) {
        int n = 0;
        for (const auto& r : plat::dialog::Records()) n += r.text == text && r.caption == caption;
        return n;
    }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) { return m_files.Write(name, bytes).string(); }
    // Turns each byte into one UTF-16 unit without decoding, which is right for ASCII paths.
    static std::u16string W(const std::string& s) { return std::u16string(s.begin(), s.end()); }

    int m_grade = 0;
    fixture::FixtureDir m_files{"uiload"};
};

TEST_F(UILoadersTest, GameMastersAreGradesOneAndTwo) {
    struct Case {
        int grade;
        bool debug, dev;
        // The expected results for the inputs above. A view needs both its own flag and a game
        // master's grade: grade 1 with the dev flag alone has the dev view, while grade 3 with
        // both flags has neither.
        bool gm, debugView, devView;
    } cases[] = {
        {0, true, true, false, false, false}, {1, false, false, true, false, false}, {2, true, false, true, true, false},
        {1, false, true, true, false, true},  {3, true, true, false, false, false},  {-1, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        g_nAccountGrade = c.grade;
        g_bGMDebugView = c.debug;
        g_bGMDevView = c.dev;
        EXPECT_EQ(IsGameMaster(), c.gm) << c.grade;
        EXPECT_EQ(IsGMDebugView(), c.debugView) << c.grade;
        EXPECT_EQ(IsGMDevView(), c.devView) << c.grade;
    }
}

TEST_F(UILoadersTest, AMissingFileIsReportedToGameMastersOnlyAndLeavesNothingBehind) {
    const std::u16string path = u"no/such/file.spr";
    const std::u16string text = u"FileLoadFail [" + path + u"]";
    for (int grade : {0, 1}) {
        g_nAccountGrade = grade;
        plat::dialog::ClearRecords();
        // Both pointers start out non-null, so the nulls below show that a failed load clears the
        // slot, not that it was never filled.
        jSprite* sprite = new jSprite;
        jMotion* motion = new jMotion;
        jSprite fixed;
        EXPECT_FALSE(LoadSprite(sprite, path.c_str()));
        EXPECT_EQ(sprite, nullptr);
        EXPECT_FALSE(LoadMotion(motion, path.c_str()));
        EXPECT_EQ(motion, nullptr);
        EXPECT_FALSE(ReadSpriteFile(fixed, path.c_str()));
        EXPECT_EQ(NewSprite(path.c_str(), 0), nullptr);
        EXPECT_FALSE(LoadRegistrySpriteByPath(5, path.c_str()));
        EXPECT_EQ(GetGUISprite(5), nullptr);
        // One box for each of the five loading calls above; asking for the empty registry slot
        // adds none. With grade 0 the calls fail in the same way but silently.
        EXPECT_EQ(Boxes(text, u"Error"), grade == 1 ? 5 : 0) << grade;
    }
}

TEST_F(UILoadersTest, TheReportCutsThePathTo127Characters) {
    g_nAccountGrade = 2;
    const std::u16string path(200, u'p');
    // The cut is made to the path, not to the finished message, so the closing bracket still
    // follows the 127 characters.
    ReportFileLoadFail(path.c_str());
    EXPECT_EQ(Boxes(u"FileLoadFail [" + path.substr(0, 127) + u"]", u"Error"), 1);
}

TEST_F(UILoadersTest, LoadersFillTheirSlotsAndTheRegistry) {
    const std::string spr = Write("ok.spr", fixture::SimpleSprite(3));
    const std::string mot = Write("ok.mot", fixture::SimpleMotion({fixture::Frame(4, 0)}, "ok.mot"));
    // A null slot is accepted: the loader makes the object and the caller owns it, hence the
    // deletes below.
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    ASSERT_TRUE(LoadSprite(sprite, W(spr).c_str()));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetFrameCount(), 3);
    ASSERT_TRUE(LoadMotion(motion, W(mot).c_str()));
    EXPECT_NE(motion, nullptr);
    delete sprite;
    delete motion;

    EXPECT_TRUE(LoadRegistrySpriteByPath(5, W(spr).c_str()));
    ASSERT_NE(GetGUISprite(5), nullptr);
    // The registry hands out the address of its own table entry, so this pointer must not be
    // deleted.
    EXPECT_EQ(GetGUISprite(5), &g_GUISprites[5]);
    EXPECT_EQ(GetGUISprite(5)->GetFrameCount(), 3);
    // Numbers outside the table are refused.
    EXPECT_FALSE(LoadRegistrySpriteByPath(kGUISpriteCount, W(spr).c_str()));
    EXPECT_FALSE(LoadRegistrySpriteByPath(-1, W(spr).c_str()));
    // The count is one past the last valid number, so this checks the upper bound exactly.
    EXPECT_EQ(GetGUISprite(kGUISpriteCount), nullptr);
    EXPECT_EQ(GetGUISprite(-1), nullptr);
}

TEST_F(UILoadersTest, SpriteAndMotionLeavesTheMotionSlotAloneWhenTheSpriteFails) {
    const std::string mot = Write("m.mot", fixture::SimpleMotion({fixture::Frame(4, 0)}, "m.mot"));
    jSprite* sprite = nullptr;
    jMotion keep;
    // The motion file is there and would load. The untouched pointer shows that a failed sprite
    // ends the call before the motion slot is changed, whereas LoadMotion's own failure sets its
    // slot to null.
    jMotion* motion = &keep;
    EXPECT_FALSE(LoadSpriteAndMotion(sprite, u"missing.spr", motion, W(mot).c_str()));
    EXPECT_EQ(motion, &keep);
}

TEST_F(UILoadersTest, TheRegistryLoaderPumpsOnlyAfterASuccessTheTwinsAlways) {
    const std::string spr = Write("r.spr", fixture::SimpleSprite(1));
    // Static, so that the hook's lambda can reach it without a capture.
    static int s_pumps = 0;
    // The comma operator counts the call and then returns 0.
    plat::SetMessagePumpHook([] { return ++s_pumps, 0; });
    struct Case {
        const char* what;
        bool (*load)(const std::u16string&);
        bool ok;
        int pumps;
    } cases[] = {
        {"registry, missing", [](const std::u16string&) { return LoadRegistrySprite(5, u"missing.spr"); }, false, 0},
        {"registry, present", [](const std::u16string& p) { return LoadRegistrySprite(5, p.c_str()); }, true, 1},
        {"twin, missing",
         [](const std::u16string&) {
             jSprite s;
             return ReadSpriteFileAndPump(s, u"missing.spr");
         },
         false, 1},
        {"twin, present",
         [](const std::u16string& p) {
             jSprite* s = nullptr;
             const bool ok = LoadSpriteAndPump(s, p.c_str());
             delete s;
             return ok;
         },
         true, 1},
    };
    for (const Case& c : cases) {
        // The counter is shared by the cases, so it starts again from zero for each.
        s_pumps = 0;
        EXPECT_EQ(c.load(W(spr)), c.ok) << c.what;
        EXPECT_EQ(s_pumps, c.pumps) << c.what;
    }
    // The hook is global and would go on counting in later tests. The loop above uses EXPECT,
    // which does not leave the test on a failure, so this line is still reached.
    plat::SetMessagePumpHook(nullptr);
}

TEST_F(UILoadersTest, PacksAreStoredOnlyWhenEveryFileLoads) {
    // A game master's grade is needed here, as the checks below count reports that other grades do
    // not get.
    g_nAccountGrade = 1;
    const std::vector<int32_t> ids = {9900001};
    const std::string csp = Write("p.csp", fixture::WriteSpritePack({{0, 0, ids, fixture::SimpleSprite(1)}}));
    const std::string cmo = Write(
        "p.cmo", fixture::WriteMotionPack({{0, 0, ids, fixture::SimpleMotion({fixture::Frame(4, 0)}, "p.mot")}}));
    const std::u16string cspW = W(csp), cmoW = W(cmo);

    // No pack list yet.
    EXPECT_FALSE(LoadSpritePackWithMotions(23, cspW.c_str(), cmoW.c_str(), true));
    // The file exists; what is lacking is the list to store it in. This failure gives the
    // "FileLoadFail" text under "Error", while a missing pack file gives its bare path under
    // "LoadFail".
    EXPECT_EQ(Boxes(u"FileLoadFail [" + cspW + u"]", u"Error"), 1);

    g_pSpritePackList = new jSpritePackList;
    plat::dialog::ClearRecords();
    EXPECT_FALSE(LoadSpritePackWithMotions(23, u"missing.csp", cmoW.c_str(), true));
    EXPECT_EQ(Boxes(u"missing.csp", u"LoadFail"), 1);
    EXPECT_FALSE(LoadSpritePackWithMotions(23, cspW.c_str(), u"missing.cmo", true));
    EXPECT_EQ(Boxes(u"missing.cmo", u"LoadFail"), 1);
    // The second call had a good sprite pack and a missing motion pack. Pack 23 staying empty
    // shows that the sprites are not stored until the motions have loaded too.
    EXPECT_TRUE(g_pSpritePackList->GetPack(23)->m_vSprites.empty());

    ASSERT_TRUE(LoadSpritePackWithMotions(23, cspW.c_str(), cmoW.c_str(), true));
    EXPECT_EQ(g_pSpritePackList->GetPack(23)->m_vSprites.size(), 1u);
    EXPECT_EQ(g_pSpritePackList->GetPack(23)->m_vMotions.size(), 1u);
    // Registered again, the pack replaces its entries.
    ASSERT_TRUE(LoadSpritePackWithMotions(23, cspW.c_str(), cmoW.c_str(), true));
    EXPECT_EQ(g_pSpritePackList->GetPack(23)->m_vSprites.size(), 1u);
    // The loader without motions fills the sprites alone and leaves the pack's motion list empty.
    ASSERT_TRUE(LoadSpritePack(80, cspW.c_str(), true));
    EXPECT_TRUE(g_pSpritePackList->GetPack(80)->m_vMotions.empty());
}

TEST_F(UILoadersTest, PackAccessorsFollowTheItemRangesAndRefuseMissingEntries) {
    g_pSpritePackList = new jSpritePackList;
    const std::vector<int32_t> ids = {1};
    const std::string csp = Write("a.csp", fixture::WriteSpritePack({{0, 0, ids, fixture::SimpleSprite(1)}}));
    const std::string cmo = Write(
        "a.cmo", fixture::WriteMotionPack({{0, 0, ids, fixture::SimpleMotion({fixture::Frame(4, 0)}, "a.mot")}}));
    // Each pack gets its own copy of the same motion, so comparing addresses tells which pack
    // answered. Pack 81 is left out on purpose for the check at the end.
    for (int pack : {0, 22, 23, 80})
        ASSERT_TRUE(LoadSpritePackWithMotions(pack, W(csp).c_str(), W(cmo).c_str(), true)) << pack;
    auto first = [](int pack) { return &g_pSpritePackList->GetPack(pack)->m_vMotions[0]->m_Motion; };
    // The ids sit on both sides of the range edges: 1299999 still gives pack 0, 1300000 gives
    // none. The ranges of packs 22 and 23 lie inside a wide range of pack 0, so 9809998 gives 22
    // and 9809999 falls back to 0. The packs hold just id 1, so the answer is the pack's first
    // motion whatever the item's id.
    struct Case {
        int id;
        int pack;  // -1: none
    } cases[] = {
        {1099999, -1}, {1100000, 0},  {1299999, 0},  {1300000, -1}, {6799999, -1}, {6800000, 0},
        {9800001, 22}, {9809998, 22}, {9809999, 0},  {9900001, 23}, {9909998, 23}, {9909999, 0},
        {99999999, 0}, {100000000, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(GetItemSpritePack(c.id), c.pack < 0 ? nullptr : first(c.pack)) << c.id;

    // With one entry loaded, 0 is the last valid index; 1 and -1 have to give null and not read
    // outside the list.
    EXPECT_NE(GetUIPackSprite(0), nullptr);
    EXPECT_EQ(GetUIPackSprite(1), nullptr);  // the entry count
    EXPECT_EQ(GetUIPackSprite(-1), nullptr);
    EXPECT_NE(GetUIPackMotion(0), nullptr);
    EXPECT_EQ(GetSunshineSprite(0), nullptr);  // pack 81 is empty
    EXPECT_EQ(GetMonsterSignSprite(0), nullptr);
}

}  // namespace
