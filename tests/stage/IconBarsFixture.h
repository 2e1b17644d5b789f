#pragma once
// A stage with its local player and the three icon bars in the GUI manager's list (buff bar
// 18621, skill-state bar 32100, toggle bar 18609), over a freshly built local player state.
#include "StageFixture.h"
#include "gui/CGUIStatic.h"
#include "game/MyInfoState.h"
#include "support/BuffBarHolder.h"
#include "support/MyInfoStateReset.h"

namespace barsfix {

class IconBarsTest : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        fixture::ResetMyInfoState();
        stage->m_pMyPlayer = &me;
        g_MyInfoState.m_bDetectMonsters = g_MyInfoState.m_bDetectMonstersMaster = me.m_bGuardBuff = 0;
    }
    void TearDown() override {
        stage->m_pMyPlayer = nullptr;
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bDetectMonsters = g_MyInfoState.m_bDetectMonstersMaster = me.m_bGuardBuff = 0;
        for (int& a : g_anToggleIconAlpha) a = 0;
        StageTest::TearDown();
    }
    int32_t* BuffTime() { return g_MyInfoState.m_anBuffIcon[0]; }
    int32_t* StateTime() { return g_MyInfoState.m_anSkillStateIcon[0]; }

    jObject_MyPlayer me;
    fixture::BuffBarHolder buffs{18621};
    fixture::BuffBarHolder states{32100};
    fixture::BuffBarHolder toggle{18609};
};

}  // namespace barsfix
