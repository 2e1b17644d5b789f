// The once-a-frame upkeep of the players' ornaments and kites, the minimap blink it starts with,
// and the list of nearby players.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "ui/CGUIListControl.h"
#include "media/device/jSprite.h"
#include "objects/ObjectFixture.h"
#include "objects/jSwingOrnament.h"
#include "tables/TblClasses.h"
#include "tables/TblTestEnv.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Drives jProject with hand-set players and checks what one call leaves behind. The Upkeep tests
// call UpdateAttachments, each call standing for one frame, and read the ornament, kite and name
// plate of players placed against a camera at (100, 100). The PlayerList tests fill player slots
// and call FillPlayerList, which finds its list control through the global g_GUIManager by window
// and control id. Both fixtures build a new project for each test and undo their global or
// borrowed pointers before the objects behind them go.
TEST(SwingOrnament, PausesThenSwingsAQuarterAFrameToFifteen) {
    struct Case {
        int frames;
        int counter;
        bool swing;
        float phase;
        bool down;
    } cases[] = {
        {0, 0, false, 0.0f, false},    {1, 1, false, 0.0f, false},     {320, 320, false, 0.0f, false},
        {321, 0, true, 0.25f, false},  {322, 0, true, 0.5f, false},    {380, 0, true, 15.0f, false},
        {381, 0, false, 0.0f, true},   {382, 1, false, 0.0f, true},    {702, 0, true, 0.25f, true},
        {762, 0, false, 0.0f, false},
    };
    // Each case starts a new ornament, so its frames count from zero. The counter runs to 320,
    // frame 321 starts the swing at 0.25, and 60 steps of 0.25 reach 15 at frame 380. Frame 381
    // ends the swing and flips m_bDown, so the second swing starts at 381 + 321 = 702 and the flag
    // is back after 762.
    for (const Case& c : cases) {
        jSwingOrnament o;
        for (int i = 0; i < c.frames; ++i) o.Advance();
        EXPECT_EQ(o.m_nCounter, c.counter) << c.frames;
        EXPECT_EQ(o.m_bSwing, c.swing) << c.frames;
        EXPECT_FLOAT_EQ(o.m_fPhase, c.phase) << c.frames;
        EXPECT_EQ(o.m_bDown, c.down) << c.frames;
    }
}

// The ornament is never advanced here, so its phase is 0 and the two points stand the full 15
// apart: 60 and 75, then 75 and 60.
TEST(SwingOrnament, TheUpDownFlagSwapsWhichPointHangsLower) {
    jSwingOrnament o;
    o.Place(40, 60);
    EXPECT_EQ(o.m_Point1.x, 40);
    EXPECT_EQ(o.m_Point2.x, 40);
    EXPECT_EQ(o.m_Point1.y, 60);
    EXPECT_EQ(o.m_Point2.y, 75);
    o.m_bDown = true;
    o.Place(40, 60);
    EXPECT_EQ(o.m_Point1.y, 75);
    EXPECT_EQ(o.m_Point2.y, 60);
}

// The sprite and motion are owned here and only lent to the players. TearDown destroys the project
// before the fixture's members go, so no player outlives the picture it points to.
class Upkeep : public ::testing::Test {
protected:
    void SetUp() override {
        project = std::make_unique<jProject>();
        project->ResetWorld();
        map.SetBounds({0, 0, 8000, 3000});
        map.m_fCameraX = 100;
        map.m_fCameraY = 100;
        project->m_pMap = &map;
    }
    void TearDown() override {
        // The map is a member of the fixture, not a heap object, so the project must let go of it
        // before it is destroyed.
        project->m_pMap = nullptr;
        project.reset();
    }
    // A player in use at (x, y) with a 4 x 4 frame (its view test needs one).
    template <typename P>
    void Place(P& p, double x, double y) {
        p.SetSprite(sprite.get());
        p.m_pMotion = motion.get();
        p.SetAction(0);
        p.SetPos(x, y);
        p.m_bActive = true;
    }
    // The sprites are empty; the tests look only at whether the pointers are still set, which
    // tells if the upkeep released the kite.
    static void GiveKite(jKite& k) {
        k.m_pKiteSprite = new jSprite;
        k.m_pWireSprite = new jSprite;
    }

    std::unique_ptr<jProject> project;
    jMap map;
    std::unique_ptr<jSprite> sprite = objfix::MakeSprite({objfix::Solid16(4, 4, 0xFFFF)});
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}});
};

TEST_F(Upkeep, StartsWithTheMinimapBlink) {
    project->MinimapBlinkAlpha = 200;
    project->MinimapBlinkRising = 0;
    project->UpdateAttachments();
    // Rising is 0, so the alpha falls by 4 a frame: 200, 196, 192.
    EXPECT_EQ(project->MinimapBlinkAlpha, 196);
    project->m_pMap = nullptr;  // the blink runs without a map too
    project->UpdateAttachments();
    EXPECT_EQ(project->MinimapBlinkAlpha, 192);
}

TEST_F(Upkeep, TheLocalPlayersOrnamentAndKiteFollowItsScreenPoint) {
    jObject_MyPlayer& me = *project->GetMyPlayer();
    Place(me, 300, 400);  // screen point (200, 300) at camera (100, 100)
    me.m_byKiteFlag = 1;
    project->UpdateAttachments();
    EXPECT_EQ(me.m_Ornament.m_nCounter, 1);
    EXPECT_EQ(me.m_Ornament.m_Point1.x, 200);
    EXPECT_EQ(me.m_Ornament.m_Point1.y, 300);
    EXPECT_EQ(me.m_Ornament.m_Point2.y, 315);
    // The kite's anchor is the screen point moved by (220, -307), so (200, 300) gives (420, -7).
    EXPECT_EQ(me.m_Kite.m_nAnchorX, 200 + 220);
    EXPECT_EQ(me.m_Kite.m_nAnchorY, 300 - 307);

    me.m_byKiteFlag = 0;  // a kite not flying stays where it was
    me.SetPos(500, 400);
    project->UpdateAttachments();
    // The screen point is now x 400, so a kite still following would be at 620.
    EXPECT_EQ(me.m_Kite.m_nAnchorX, 420);
    EXPECT_EQ(me.m_Ornament.m_Point1.x, 400);
}

// The plate shows the guild tag at first; after its idle ticks the name slides in over 60
// frames and takes the tag's place; its texts stand at the screen point, the shown one 15 below.
TEST_F(Upkeep, TheLocalPlayersNamePlateSwapsNameAndGuildTagAtItsScreenPoint) {
    jObject_MyPlayer& me = *project->GetMyPlayer();
    Place(me, 300, 400);  // screen point (200, 300)
    project->UpdateAttachments();
    EXPECT_EQ(me.m_Plate.m_ptNameText.x, 200);
    EXPECT_EQ(me.m_Plate.m_ptNameText.y, 300);
    EXPECT_EQ(me.m_Plate.m_ptGuildText.y, 315) << "the tag is the one shown";
    EXPECT_FALSE(me.m_Plate.m_bPlateShowBoth);
    // The idle ticks, then the frames of the slide, then one more in which the turn has passed to
    // the name.
    const int frames = static_cast<int>(jNamePlate::kIdleTicks) + static_cast<int>(jNamePlate::kScrollEnd / jNamePlate::kScrollStep) + 1;
    // Starts at 1 because one frame was already run above.
    for (int i = 1; i < frames; ++i) project->UpdateAttachments();
    EXPECT_TRUE(me.m_Plate.m_bPlateNameTurn) << "the name's turn after the slide";
    EXPECT_EQ(me.m_Plate.m_ptNameText.y, 315);
    EXPECT_EQ(me.m_Plate.m_ptGuildText.y, 300);
    me.SetPos(500, 400);
    project->UpdateAttachments();
    EXPECT_EQ(me.m_Plate.m_ptGuildText.x, 400) << "the plate follows the player";
}

// Each slot stands for one state: in view, out of view, not in use with the kite flag set, and not
// in use with the flag clear. Only the third has its kite released.
TEST_F(Upkeep, RemotePlayers) {
    jObject_Player& seen = *project->GetPlayer(3);
    Place(seen, 600, 500);
    seen.m_byKiteFlag = 1;
    jObject_Player& far = *project->GetPlayer(4);
    // Its screen x is 5000 - 100 = 4900, well past the view's width of 1024.
    Place(far, 5000, 500);  // out of the 1024 x 768 view
    far.m_byKiteFlag = 1;
    far.m_Ornament.m_nCounter = 7;
    jObject_Player& freed = *project->GetPlayer(5);
    GiveKite(freed.m_Kite);
    freed.m_byKiteFlag = 1;
    jObject_Player& grounded = *project->GetPlayer(6);
    GiveKite(grounded.m_Kite);

    for (int i = 0; i < 3; ++i) project->UpdateAttachments();
    EXPECT_EQ(seen.m_Ornament.m_nCounter, 3);  // once a frame
    EXPECT_EQ(seen.m_Ornament.m_Point2.y, 415);
    EXPECT_EQ(seen.m_Kite.m_nAnchorX, 500 + 220);
    EXPECT_EQ(far.m_Ornament.m_nCounter, 7);  // out of view: the ornament stays
    // The kite is moved even when its player is out of view, unlike the ornament.
    EXPECT_EQ(far.m_Kite.m_nAnchorX, 4900 + 220);
    EXPECT_EQ(freed.m_Kite.m_pKiteSprite, nullptr);
    EXPECT_EQ(freed.m_Kite.m_pWireSprite, nullptr);
    EXPECT_NE(grounded.m_Kite.m_pKiteSprite, nullptr);  // no kite flag: nothing to release

    // A slot freed while its player flies a kite loses the kite at the next frame.
    GiveKite(seen.m_Kite);
    // The kite flag is still 1 from above, and that is what makes the upkeep release the kite of a
    // slot no longer in use.
    seen.m_bActive = false;
    project->UpdateAttachments();
    EXPECT_EQ(seen.m_Kite.m_pKiteSprite, nullptr);
    EXPECT_EQ(seen.m_Ornament.m_nCounter, 3);
}

// Puts a dialog 28017 holding list control 28018 into the global manager, the pair of ids
// FillPlayerList looks for.
class PlayerList : public TblTest {
protected:
    void SetUp() override {
        TblTest::SetUp();
        project = std::make_unique<jProject>();
        project->ResetWorld();
        window = std::make_unique<CGUIDialog>(28017);
        list = new CGUIListControl(window.get());
        list->m_nID = 28018;
        list->m_nColumns = 3;
        ASSERT_TRUE(window->AddControl(list));
        g_GUIManager.m_Dialogs.Add(window.get());
    }
    void TearDown() override {
        // The manager holds a plain pointer to the window, so the entry is removed before the
        // window is destroyed.
        g_GUIManager.m_Dialogs.RemoveAll();
        window.reset();
        project.reset();
        // The job table is a global that one test creates; clearing it keeps its titles out of the
        // next test.
        delete g_pJobGrowthTbl;
        g_pJobGrowthTbl = nullptr;
        TblTest::TearDown();
    }
    // The level, then the job steps (none unless given).
    void Player(int slot, const char16_t* name, std::vector<uint8_t> status, bool inUse = true) {
        jObject_Player& p = *project->GetPlayer(slot);
        p.m_bActive = inUse;
        p.m_szName = name;
        // Pads to one level byte and four job bytes, so that the pointer passed to SetJobSteps has
        // four bytes behind it: {12} becomes 12, 0, 0, 0, 0.
        status.resize(5, 0);
        p.m_byLevel = status[0];
        p.SetJobSteps(status.data() + 1);
    }
    std::vector<std::vector<std::u16string>> Rows() const {
        std::vector<std::vector<std::u16string>> rows;
        for (int i = 0; i < list->GetSize(); ++i) rows.push_back(list->GetItem(i)->vecText);
        return rows;
    }

    std::unique_ptr<jProject> project;
    std::unique_ptr<CGUIDialog> window;
    CGUIListControl* list = nullptr;
};

// Level 0, a slot not in use and a name with "GM" anywhere in it each keep a player out. The name
// test minds letter case: "xGMx" and "GMaster" are dropped, "Gm" and "gM" stay. Rows come in slot
// order, and slot 249 is still reached.
TEST_F(PlayerList, ListsPlayersInUseWithAStatusAndNoGameMasterName) {
    Player(0, u"Alpha", {12});
    Player(1, u"Zero", {0});
    Player(2, u"Away", {30}, false);
    Player(3, u"xGMx", {40});
    Player(4, u"Gm", {41});
    Player(5, u"gM", {42});
    Player(6, u"GMaster", {43});
    Player(249, u"Last", {255});
    // A row from an earlier fill, which must be gone afterwards.
    list->AddItem(u"old row", 0, 0, 0);
    project->FillPlayerList();
    const std::vector<std::vector<std::u16string>> want = {
        {u"12", u"Alpha", u""}, {u"41", u"Gm", u""}, {u"42", u"gM", u""}, {u"255", u"Last", u""}};
    EXPECT_EQ(Rows(), want);
    for (int i = 0; i < list->GetSize(); ++i) {
        EXPECT_EQ(list->GetItem(i)->dwColor, 0xFFFFFFFFu);
        EXPECT_EQ(list->GetItem(i)->nFlag, 1);
    }
}

// The job steps are turned into the three numbers in columns c, f and s, and the row that has all
// three gives its szName, not its szSecond.
TEST_F(PlayerList, TheThirdColumnIsTheJobTitleOfTheFourJobBytes) {
    std::vector<fixture::TblColumn> cols = {{5, "nID"}, {7, "szName"}, {7, "szSecond"}, {1, "c"}, {1, "f"}, {1, "s"}};
    for (int i = 0; i < 4; ++i) cols.push_back({5, "pad"});
    fixture::TblWriter w(cols);
    w.Row({int64_t{1}, std::string("Squire"), std::string("Squire II"), int64_t{1}, int64_t{0}, int64_t{2}});
    w.Row({int64_t{2}, std::string("Knight"), std::string("Knight II"), int64_t{3}, int64_t{1}, int64_t{2}});
    // The file has to be there before the table object is made, since nothing loads it afterwards.
    Write("tb_JobGrowth.tbl", w.Bytes());
    g_pJobGrowthTbl = new JobGrowthTbl;
    Player(0, u"First", {10, 2, 0, 0, 0});  // first job step 2 → (1, 0, 2)
    Player(1, u"Second", {20, 2, 3, 0, 0});  // second step 3 → (3, 1, 2)
    // No row fits step 99, so the title falls back to "NonData" and the player is still listed.
    Player(2, u"Unknown", {30, 99, 0, 0, 0});
    project->FillPlayerList();
    ASSERT_EQ(list->GetSize(), 3);
    EXPECT_EQ(list->GetItem(0)->vecText[2], u"Squire");
    EXPECT_EQ(list->GetItem(1)->vecText[2], u"Knight");
    EXPECT_EQ(list->GetItem(2)->vecText[2], u"NonData");
}

TEST_F(PlayerList, NothingWithoutTheWindowOrItsListControl) {
    Player(0, u"Alpha", {12});
    g_GUIManager.m_Dialogs.RemoveAll();
    project->FillPlayerList();
    EXPECT_EQ(list->GetSize(), 0);

    // A control of that id of another type is not the list.
    CGUIDialog other(28017);
    auto* box = new CGUIControl(&other);
    box->m_nID = 28018;
    // Even the list box type does not make this plain control a CGUIListControl, so the fill must
    // leave it alone.
    box->m_nType = GUI_CONTROL_LISTBOX;
    ASSERT_TRUE(other.AddControl(box));
    g_GUIManager.m_Dialogs.Add(&other);
    project->FillPlayerList();
    // The local dialog ends with this test body, before TearDown runs, so it is taken out of the
    // manager here.
    g_GUIManager.m_Dialogs.RemoveAll();
    EXPECT_EQ(list->GetSize(), 0);
}

}  // namespace
