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
    // A follow-up as it was made in a pass of a golden run: where it stood with its timer, and
    // the centre of what the device drew of it.
    struct Made {
        int pass, kind;
        double x, y;
        int timer;
        std::pair<int, int> drawn;
    };
    // The effects made since the last call (live and still without art): each gets the art, is
    // drawn in the view whose corner is (left, top) and, unless kept, freed again.
    void TakeNewOnes(int pass, stayfix::Screen& screen, fixture::EffectArt& art, int left, int top, bool keep,
                     std::vector<Made>* out) {
        for (jObject_Effect& f : project->m_Effects) {
            if (!f.m_bActive || f.GetSprite()) continue;
            f.SetSprite(art.sprite.get());
            f.m_pMotion = art.motion.get();
            f.ChangeAction(0);
            out->push_back({pass, f.m_nKind, f.GetX(), f.GetY(), f.Timer(), screen.Draw(f, left, top)});
            if (!keep) f.m_bActive = false;
        }
    }
    // Each made follow-up against its expected pass, kind, place and timer, drawn on its place.
    static void ExpectMade(const std::vector<Made>& made, const std::vector<Made>& want, int left, int top) {
        ASSERT_EQ(made.size(), want.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].pass, want[i].pass) << i;
            EXPECT_EQ(made[i].kind, want[i].kind) << i;
            EXPECT_EQ(made[i].x, want[i].x) << i;
            EXPECT_EQ(made[i].y, want[i].y) << i;
            EXPECT_EQ(made[i].timer, want[i].timer) << i;
            EXPECT_EQ(made[i].drawn.first, static_cast<int>(want[i].x) - left) << i;
            EXPECT_EQ(made[i].drawn.second, static_cast<int>(want[i].y) - top) << i;
        }
    }
    void FreeAll(int kind) {
        for (jObject_Effect* f : AllOfKind(kind)) f->m_bActive = false;
    }
};

}  // namespace handfix
