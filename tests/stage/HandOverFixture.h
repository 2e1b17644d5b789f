#pragma once
// The kind-step world with what the hand-over and cast tests add: skill records with six value
// rows and the updates on which follow-ups of a kind appeared.
#include <utility>
#include <vector>

#include "KindStepFixture.h"

namespace handfix {

using kindfix::Durations;
using kindfix::kMe;

class HandOverSteps : public kindfix::KindSteps {
protected:
    void TearDown() override {
        project->m_pMyPlayer = nullptr;
        KindSteps::TearDown();
    }
    // Records whose hit-count byte is hits, extra-hit byte hits + 1 and whose value row k at
    // level L is 10 k + L + a tenth (rows 0-5).
    void Records(std::vector<std::pair<int, uint8_t>> list) { Skills(std::move(list), 6, 0.1f); }
    // Steps the effect up to n updates (while it lives); the updates on which live effects of
    // the kind grew in number, once per new one.
    std::vector<int> MadeAt(jObject_Effect* e, int kind, int n) {
        std::vector<int> at;
        for (int u = 1; u <= n && e->m_bActive; ++u) {
            const size_t before = AllOfKind(kind).size();
            Step(e);
            for (size_t k = before; k < AllOfKind(kind).size(); ++k) at.push_back(u);
        }
        return at;
    }
    void FreeAll(int kind) {
        for (jObject_Effect* f : AllOfKind(kind)) f->m_bActive = false;
    }
};

}  // namespace handfix
