#pragma once
// The kind-step world with what the volleys and the chain links add: the local player known to
// the world as well as to the stage, skill records with seven value rows, and the shots a cast
// made, found by kind in slot order.
#include <vector>

#include "KindStepFixture.h"
#include "protocol/LoginState.h"
#include "objects/EffectKindAdjust.h"

namespace volleyfix {

using kindfix::Durations;
using kindfix::kMe;

class Volleys : public kindfix::KindSteps {
protected:
    void SetUp() override {
        KindSteps::SetUp();
        project->m_pMyPlayer = &me;
        me.m_chSkillTargetCount = 5;  // charge 5: shots carry a timer of 200
        me.m_sSkillTargetEffectKind = 0;
        g_nAccountGrade = 0;
        g_nLinkTargetA = g_nLinkTargetB = -1;
    }
    void TearDown() override {
        project->m_pMyPlayer = nullptr;
        g_nAccountGrade = 0;
        g_nLinkTargetA = g_nLinkTargetB = -1;
        KindSteps::TearDown();
    }
    // Records of the skills with seven value rows (row k at level L is 10 k + L), extra-hit
    // byte 9.
    void SevenRowSkills(std::initializer_list<int> ids) {
        std::vector<std::pair<int, uint8_t>> hits;
        for (int id : ids) hits.push_back({id, 8});
        Skills(hits, 7);
    }
};

}  // namespace volleyfix
