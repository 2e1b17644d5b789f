// The developer overlay as the back buffer shows it: only for grades 1 and 2 with the switch
// that F9 toggles; its column of lines from y 90, the centred label and memory line, and the
// hit-point lines of the special monsters from y 465.
#include <memory>

#include "StageRenderFixture.h"
#include "core/AccountGrade.h"
#include "media/input/cInputLayer.h"
#include "platform/Input.h"
#include "support/ScopedTextTables.h"

namespace {

namespace pi = plat::input;
using renderstage::kBlack;

class DeveloperOverlay : public renderstage::StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        // The grade is global and the tests change it, so it is kept here and put back by
        // TearDown.
        m_nSavedGrade = g_nAccountGrade;
        g_bDeveloperOverlay = 0;
    }
    void TearDown() override {
        g_nAccountGrade = m_nSavedGrade;
        g_bDeveloperOverlay = 0;
        // Monsters switched on by a test are switched off again while the project can still be
        // reached.
        for (jObject_Monster& m : project->m_Monsters) m.m_bActive = false;
        StageRender::TearDown();
    }
    // Whether a line of text lies at y (its 16-pixel row) from x 10.
    bool LineAt(int y) { return AnyIn(10, y, 200, y + 10); }
    // Fills one slot with an active monster of this kind. The maximum is fixed at 100, so hp is
    // also the percentage left.
    jObject_Monster& Monster(int slot, int kind, int hp) {
        jObject_Monster& m = *project->GetMonster(slot);
        m.m_bActive = true;
        m.m_nKind = kind;
        m.m_nHP = hp;
        m.m_nMaxHP = 100;
        return m;
    }
    int m_nSavedGrade = 0;
    // The two format texts the hit-point lines use, in place for as long as the fixture lives.
    fixture::ScopedTextTables texts{{{1060061, "HP %d / %d"}, {1060069, "HP %d / %d"}}, {}};
};

TEST_F(DeveloperOverlay, OnlyGradesOneAndTwoWithTheSwitchSeeIt) {
    struct Case {
        int grade;
        uint8_t on;
        bool drawn;
    };
    // Grades 0 and 3 see nothing even with the switch on, and grade 1 nothing with it off: both
    // conditions must hold.
    for (const Case& c : {Case{0, 1, false}, Case{3, 1, false}, Case{1, 0, false}, Case{1, 1, true}, Case{2, 1, true}}) {
        g_nAccountGrade = c.grade;
        g_bDeveloperOverlay = c.on;
        EXPECT_EQ(IsDeveloperOverlayOn(), c.drawn) << c.grade;
        // The back buffer is cleared for each case, or lines drawn by an earlier one would count
        // as drawn here.
        Clear();
        stage->DrawDeveloperOverlay();
        EXPECT_EQ(AnyDrawn(), c.drawn) << "grade " << c.grade << ", switch " << int{c.on};
    }
}

TEST_F(DeveloperOverlay, TheColumnRunsFromNinetyToFourFiftyFiveWithTheLabelAndMemoryLine) {
    g_nAccountGrade = 1;
    g_bDeveloperOverlay = 1;
    stage->DrawDeveloperOverlay();
    // The rows are 15 apart, except for one wider gap of 20 between 120 and 140.
    for (int y : {90, 105, 120, 140, 155, 170, 185, 200, 215, 230, 245, 260, 275, 290, 305, 320, 335, 350, 365, 380,
                  395, 410, 425, 440, 455})
        EXPECT_TRUE(LineAt(y)) << y;
    EXPECT_FALSE(AnyIn(0, 0, 300, 85)) << "nothing above the column on its left";
    EXPECT_FALSE(AnyIn(0, 472, 1023, 767)) << "no monster lines without monsters";
    // "[F9 PUSH]" centred 130 right of the middle at y 20, in yellow; the memory line at y 40.
    bool yellow = false;
    // 0xFFE0 is yellow in 16-bit 5-6-5 colour: red and green full, blue zero. One such pixel in
    // the label's area is enough.
    for (int x = 600; x < 700 && !yellow; ++x)
        for (int y = 18; y < 32 && !yellow; ++y) yellow = Px(x, y) == 0xFFE0;
    EXPECT_TRUE(yellow);
    EXPECT_FALSE(AnyIn(560, 18, 600, 32)) << "the label is centred on 642";
    EXPECT_TRUE(AnyIn(400, 40, 620, 52)) << "the memory line";
}

TEST_F(DeveloperOverlay, WithoutAMapTheListPositionAndMemoryLinesAreLeftOut) {
    g_nAccountGrade = 2;
    g_bDeveloperOverlay = 1;
    project->m_pMap = nullptr;
    stage->DrawDeveloperOverlay();
    // These rows must be there without a map as well. Row 335 is in neither list, so this test
    // makes no statement about it.
    for (int y : {90, 105, 120, 140, 155, 170, 185, 200, 215, 230, 245, 260, 275, 290})
        EXPECT_TRUE(LineAt(y)) << y << ": one of the first fourteen";
    for (int y : {305, 320, 350, 365, 380, 395, 410, 425, 440, 455}) EXPECT_FALSE(LineAt(y)) << y;
    EXPECT_FALSE(AnyIn(300, 38, 580, 52)) << "no memory line";
    // Put back for the tear-down. The checks above are EXPECTs, so this line is reached even when
    // one of them fails.
    project->m_pMap = &map;
}

TEST_F(DeveloperOverlay, TheSpecialMonstersWithHitPointsGetOneLineEachInStepsOfTwenty) {
    g_nAccountGrade = 1;
    g_bDeveloperOverlay = 1;
    // Only slots 0 and 3 qualify, by kind and by hit points above 0. Lines are numbered by
    // monsters shown and not by slot, so slot 3 gets the second line at 465 + 20 = 485.
    Monster(0, 999007, 40);
    Monster(1, 999008, 0);      // dead
    Monster(2, 1000001, 50);    // another kind
    Monster(3, 999008, 70);
    stage->DrawDeveloperOverlay();
    EXPECT_TRUE(AnyIn(10, 465, 200, 478));
    EXPECT_TRUE(AnyIn(10, 485, 200, 498));
    EXPECT_FALSE(AnyIn(0, 500, 1023, 767)) << "two lines only";
}

TEST_F(DeveloperOverlay, F9TogglesTheSwitchForGradesOneAndTwo) {
    pi::SetHeadless(true);
    pi::ResetForTest();
    cInputLayer* saved = g_pInputLayer;
    auto layer = std::make_unique<cInputLayer>(false);
    layer->SetupDevices(nullptr);
    g_pInputLayer = layer.get();
    // The switch reacts to the key going down, so each press first runs an update with all the
    // keys up. Without it the second press would look like a key still held. 0x43 is the
    // DirectInput scan code of F9.
    auto pressF9 = [&] {
        for (int k = 0; k < 256; ++k) pi::SetKey(k, false);
        layer->Update();
        pi::SetKey(0x43, true);
        layer->Update();
        stage->ProcessDeveloperSection7();
    };
    g_nAccountGrade = 3;
    // Grade 3 may press the key, but the switch must stay at 0.
    pressF9();
    EXPECT_EQ(g_bDeveloperOverlay, 0) << "grade 3";
    g_nAccountGrade = 2;
    pressF9();
    EXPECT_EQ(g_bDeveloperOverlay, 1);
    pressF9();
    EXPECT_EQ(g_bDeveloperOverlay, 0);
    // The global gets its old layer back before this one is destroyed, so it never points at a
    // freed object.
    g_pInputLayer = saved;
    layer.reset();
    pi::ResetForTest();
}

}  // namespace
