#pragma once
// The kind-step world with what the volleys and the chain links add: the local player known to
// the world as well as to the stage, skill records with seven value rows, and the shots a cast
// made, found by kind in slot order.
#include <vector>

#include "KindStepFixture.h"
#include "net/LoginState.h"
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
    // Records of the skills whose value row k at level L is 10 k + L, extra-hit byte 9.
    void SevenRowSkills(std::initializer_list<int> ids) {
        std::vector<SkillDataRec> recs;
        for (int id : ids) {
            SkillDataRec r;
            r.id = id;
            r.b11 = 9;
            for (int k = 0; k < 7; ++k) {
                SkillEffect fx;
                for (int l = 0; l < kSkillLevels; ++l) fx.values[l] = static_cast<float>(10 * k + l + 1);
                r.effects.push_back(fx);
            }
            recs.push_back(r);
        }
        const auto bytes = fixture::SkillDataFile(recs);
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
};

}  // namespace volleyfix
