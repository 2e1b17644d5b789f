// The companions round their caster: the chain 1791 -> 1793 -> 1794 -> 1795 made at frame 2 of
// each appearing animation, their places beside the caster, the life from the skill's value
// row, the fade over the last updates and the end when the caster takes on another shape.
#include <vector>

#include "KindStepFixture.h"
#include "support/MotionWriter.h"

using kindfix::kMe;

namespace {

constexpr int kRemoteOwner = 33;
constexpr int kSkill = 31702;

struct Place {
    int kind, dx, dy;
};
// Where each companion hovers beside its caster, whichever way the caster faces.
constexpr Place kPlaces[] = {{1791, 100, -40}, {1793, 50, -100}, {1794, -50, -100}, {1795, -100, -40}};

class Companions : public kindfix::KindSteps {
protected:
    void SetUp() override {
        KindSteps::SetUp();
        // Value row 1 of the skill by level: 1.0, 1.25, 0 (levels 1-3); the rows past it unused.
        SkillDataRec r;
        r.id = kSkill;
        for (int k = 0; k < 3; ++k) r.effects.push_back(SkillEffect{});
        r.effects[1].values[0] = 1.0f;
        r.effects[1].values[1] = 1.25f;
        r.effects[1].values[2] = 0.0f;
        const auto bytes = fixture::SkillDataFile({r});
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    // A companion in a fresh slot, with appearing frames of four updates each: frame 2 shows
    // with a delay of 3 on its ninth update and the last frame comes up on its twelfth.
    jObject_Effect* Companion(int kind, int owner, int action = 0, int timer = 100) {
        jObject_Effect* e = Fresh(kind, 0, 0, owner, &appear);
        e->ChangeAction(action);
        e->Timer() = timer;
        e->SetSkill(kSkill, 2);
        return e;
    }
    fixture::EffectArt appear = fixture::UniformEffectArt({4, 2}, 4);
};

// The motion the companions' art carries in the effect pack: an appearing animation of four
// frames of four updates and a staying one of two frames of two.
std::vector<uint8_t> CompanionMotion() {
    fixture::MotionRecord m;
    m.name = "companion";
    m.actions.push_back({0, "appear", std::vector<jMotionFrame>(4, fixture::Frame(4, 0)), -1});
    m.actions.push_back({1, "stay", std::vector<jMotionFrame>(2, fixture::Frame(2, 0)), -1});
    return fixture::WriteMotion(m);
}

TEST_F(Companions, GoldenRunOfTheChainRoundItsCaster) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    stayfix::WithEffectPack pack({1791, 1793, 1794, 1795}, 39, CompanionMotion());
    ASSERT_TRUE(pack.ok);
    const struct {
        const char* owner;
        int id;
    } owners[] = {{"local", kMe}, {"remote", kRemoteOwner}};
    for (const auto& o : owners) {
        for (jObject_Effect& e : project->m_Effects) e.m_bActive = false;
        jObject_Player* remote = Remote(0, kRemoteOwner, 600, 400);
        me.SetPos(1000, 500);
        me.SetDirection(1);
        jObject* caster = o.id == kMe ? static_cast<jObject*>(&me) : remote;
        jObject_Effect* first = o.id == kMe ? stage->CreateMySkillEffect(&me, 1791, 50, 1, 0, 0)
                                            : stage->CreatePlayerSkillEffect(remote, 1791, 50, 1);
        ASSERT_NE(first, nullptr);
        first->Timer() = 60;  // what its cast gives it
        first->SetSkill(kSkill, 2);
        first->m_byHitCount = 1;

        // Each makes the next on its ninth update; the new one gets its first update in the same
        // pass (a higher slot). Each lives its timer (60 for the first, 1.25 x 40 for the others)
        // and then 15 updates: 26 fading updates from the one with 10 left.
        const int made[] = {0, 9, 17, 25};
        const int freed[] = {75, 73, 81, 89};
        std::vector<int> madeAt(4, 0), freedAt(4, 0);
        jObject_Effect* live[4] = {first, nullptr, nullptr, nullptr};
        for (int pass = 1; pass <= 95; ++pass) {
            if (pass == 31) {
                caster->SetPos(caster->GetX() - 100, caster->GetY() - 50);
                caster->SetDirection(-1);  // the places do not turn with it
            }
            stage->UpdateObjects();
            for (int i = 0; i < 4; ++i) {
                const auto all = AllOfKind(kPlaces[i].kind);
                if (!live[i] && !all.empty()) {
                    live[i] = all[0];
                    madeAt[i] = pass;
                }
                if (live[i] && !live[i]->m_bActive && !freedAt[i]) freedAt[i] = pass;
                EXPECT_LE(all.size(), 1u) << o.owner << " pass " << pass;
            }
            if (pass == 30 || pass == 31 || pass == 60) {
                for (int i = 0; i < 4; ++i) {
                    ASSERT_NE(live[i], nullptr) << o.owner << " " << kPlaces[i].kind;
                    ASSERT_TRUE(live[i]->m_bActive) << pass;
                    const double x = caster->GetX() + kPlaces[i].dx, y = caster->GetY() + kPlaces[i].dy;
                    EXPECT_EQ(live[i]->GetX(), x) << o.owner << " " << kPlaces[i].kind << " pass " << pass;
                    EXPECT_EQ(live[i]->GetY(), y) << o.owner << " " << kPlaces[i].kind << " pass " << pass;
                    const int left = static_cast<int>(caster->GetX()) - 160, top = static_cast<int>(caster->GetY()) - 120;
                    const auto [px, py] = screen.Draw(*live[i], left, top);
                    EXPECT_NEAR(px, x - left, 2.0) << o.owner << " " << kPlaces[i].kind;
                    EXPECT_NEAR(py, y - top, 2.0) << o.owner << " " << kPlaces[i].kind;
                }
            }
            if (pass == 30) {
                // 1795 has had six updates and still appears; the first stays and loops.
                EXPECT_EQ(live[3]->GetAction(), 0);
                EXPECT_EQ(live[0]->GetAction(), 1);
                EXPECT_TRUE(live[0]->IsLoop());
            }
            if (pass == 60) {
                // The first has 0 left and has faded 11 times (from its 50th update); the last,
                // made on pass 25, has 36 updates behind it and 14 to go, at full alpha.
                EXPECT_EQ(live[0]->Timer(), 0);
                EXPECT_EQ(live[0]->m_fAlpha, 145.0f);
                EXPECT_EQ(live[3]->Timer(), 14);
                EXPECT_EQ(live[3]->m_fAlpha, 255.0f);
            }
        }
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(madeAt[i], made[i]) << o.owner << " " << kPlaces[i].kind;
            ASSERT_NE(live[i], nullptr);
            EXPECT_EQ(live[i]->m_nParam2, 50);
            EXPECT_EQ(live[i]->m_nAttack, 50);
            EXPECT_EQ(live[i]->m_nServerId, o.id);
        }
        for (int i = 0; i < 4; ++i) EXPECT_EQ(freedAt[i], freed[i]) << o.owner << " " << kPlaces[i].kind;
    }
}

TEST_F(Companions, TheFollowUpIsSetUpFromTheCompanionAndItsSkillLevel) {
    me.m_nAttackDamage = 999;  // the casters' own attack values are not handed on
    jObject_Player* remote = Remote(1, kRemoteOwner, 600, 400);
    remote->m_nSkillAttackValue = 888;
    struct Case {
        const char* what;
        int owner, skill, level, timer;
    };
    const Case cases[] = {
        {"level 2", kMe, kSkill, 2, 50},       {"level 1, remote", kRemoteOwner, kSkill, 1, 40},
        {"a row value of 0", kMe, kSkill, 3, 0}, {"level 0 from the network", kMe, kSkill, 0, 0},
        {"level 200", kRemoteOwner, kSkill, 200, 0},
        {"no record: the creator's timer", kMe, 99999, 2, 0},
    };
    for (const Case& c : cases) {
        for (jObject_Effect* f : AllOfKind(1794)) f->m_bActive = false;
        jObject_Effect* e = Companion(1793, c.owner);
        e->SetSkill(c.skill, static_cast<uint8_t>(c.level));
        e->SetDirection(-1);
        e->m_nAttack = 77;
        e->m_byTargetKind = 2;
        e->m_byHitCount = 3;
        e->m_bFade = 1;
        e->m_fFadeStep = -1.0f;
        std::vector<int> madeAt;
        for (int u = 1; u <= 12; ++u) {
            const size_t before = AllOfKind(1794).size();
            Step(e);
            if (AllOfKind(1794).size() > before) madeAt.push_back(u);
        }
        EXPECT_EQ(madeAt, (std::vector<int>{9})) << c.what;
        EXPECT_EQ(e->GetAction(), 1) << c.what;
        const auto made = AllOfKind(1794);
        ASSERT_EQ(made.size(), 1u) << c.what;
        jObject_Effect* n = made[0];
        const jObject& caster = c.owner == kMe ? static_cast<const jObject&>(me) : *remote;
        EXPECT_EQ(n->Timer(), c.timer) << c.what;
        EXPECT_EQ(n->m_nParam2, c.timer) << c.what;
        EXPECT_EQ(n->m_nAttack, 77) << c.what;
        EXPECT_EQ(n->GetDirection(), -1) << c.what;
        EXPECT_EQ(n->m_bFade, 0);
        EXPECT_EQ(n->m_fFadeStep, 0.0f);
        EXPECT_EQ(n->m_fAlpha, 255.0f);
        EXPECT_EQ(n->GetX(), caster.GetX() - 50) << c.what;
        EXPECT_EQ(n->GetY(), caster.GetY() - 100) << c.what;
        EXPECT_EQ(n->m_byTargetKind, 2);
        EXPECT_EQ(n->m_byHitCount, 3);
        EXPECT_EQ(n->m_nSkillId, c.skill);
        EXPECT_EQ(n->m_bySkillLevel, c.level);
        EXPECT_EQ(n->m_fSpeed, 0.0f);
        EXPECT_EQ(n->m_nServerId, c.owner);
        e->m_bActive = false;
    }
}

TEST_F(Companions, TheLastCompanionIsMadeBelowItsPlaceUntilItsFirstUpdate) {
    me.SetDirection(-1);
    jObject_Effect* e = Companion(1794, kMe);
    Run(e, 9);
    const auto made = AllOfKind(1795);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetX(), 900.0);
    EXPECT_EQ(made[0]->GetY(), 540.0);
    Step(made[0]);
    EXPECT_EQ(made[0]->GetX(), 900.0);
    EXPECT_EQ(made[0]->GetY(), 460.0);
    // The last of the chain makes nothing through its whole appearing animation.
    jObject_Effect* last = Companion(1795, kMe);
    auto live = [&] {
        int n = 0;
        for (jObject_Effect& f : project->m_Effects) n += f.m_bActive;
        return n;
    };
    const int before = live();
    EXPECT_EQ(Run(last, 16), 16);
    EXPECT_EQ(last->GetAction(), 1);
    EXPECT_EQ(live(), before);
}

TEST_F(Companions, TheFadeFreesAStayingCompanionOnThe26thUpdateFrom10Left) {
    const struct {
        int timer, freedOn;
    } cases[] = {{0, 26}, {1, 26}, {10, 26}, {11, 26}, {12, 27}, {40, 55}};
    for (const auto& c : cases) {
        jObject_Effect* e = Companion(1795, kMe, 1, c.timer);
        EXPECT_EQ(Run(e, 100), c.freedOn) << c.timer;
        EXPECT_EQ(e->Timer(), 0) << c.timer;
        EXPECT_EQ(e->m_fAlpha, -5.0f) << c.timer;  // 255 - 26 x 10
    }
    // Appearing, it fades as well but is freed only once it stays: the switch to action 1 at
    // its last frame (update 39 of 40 one-update frames), then the next update.
    fixture::EffectArt longAppear = fixture::UniformEffectArt({40, 2}, 1);
    jObject_Effect* e = Fresh(1795, 0, 0, kMe, &longAppear);
    EXPECT_EQ(Run(e, 39), 39);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->m_fAlpha, 255.0f - 390.0f);
    EXPECT_EQ(Run(e, 10), 1);
}

TEST_F(Companions, EveryCompanionOfACasterThatTransformsEndsOnItsNextUpdate) {
    jObject_Player* remote = Remote(1, kRemoteOwner, 600, 400);
    for (bool localTransforms : {true, false}) {
        for (jObject_Effect& f : project->m_Effects) f.m_bActive = false;
        me.m_byTransformed = localTransforms;
        remote->m_byTransformed = !localTransforms;
        std::vector<jObject_Effect*> mine = {Companion(1791, kMe, 1), Companion(1794, kMe), Companion(1795, kMe, 1)};
        std::vector<jObject_Effect*> theirs = {Companion(1793, kRemoteOwner, 1), Companion(1795, kRemoteOwner)};
        stage->UpdateObjects();
        for (jObject_Effect* e : mine) {
            EXPECT_EQ(e->m_bActive, !localTransforms) << e->m_nKind;
            // The rest of the step still ran: it was put beside the caster.
            EXPECT_NE(e->GetX(), 0.0) << e->m_nKind;
        }
        for (jObject_Effect* e : theirs) EXPECT_EQ(e->m_bActive, localTransforms) << e->m_nKind;
    }
    // Freed at its tick, it still makes its follow-up.
    for (jObject_Effect& f : project->m_Effects) f.m_bActive = false;
    me.m_byTransformed = 0;
    jObject_Effect* e = Companion(1791, kMe);
    Run(e, 8);
    me.m_byTransformed = 1;
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(AllOfKind(1793).size(), 1u);
}

TEST_F(Companions, WithoutItsCasterACompanionStaysPutMakesNothingAndStillFades) {
    const struct {
        const char* what;
        int owner;
        bool mePresent, meActive;
    } cases[] = {{"a remote owner out of the slots", kRemoteOwner, true, true},
                 {"no local player object", kMe, false, true},
                 {"an inactive local player", kMe, true, false}};
    for (const auto& c : cases) {
        for (jObject_Effect& f : project->m_Effects) f.m_bActive = false;
        stage->m_pMyPlayer = c.mePresent ? &me : nullptr;
        me.m_bActive = c.meActive;
        me.m_byTransformed = 1;  // a caster that is not there cannot end its companions
        jObject_Effect* e = Companion(1791, c.owner, 0, 20);
        e->SetPos(300, 200);
        // Appearing for 12 updates, then staying until the fade from update 10 has run 26 times.
        EXPECT_EQ(Run(e, 100), 35) << c.what;
        EXPECT_EQ(e->GetX(), 300.0) << c.what;
        EXPECT_EQ(e->GetY(), 200.0) << c.what;
        EXPECT_TRUE(AllOfKind(1793).empty()) << c.what;
    }
}

TEST_F(Companions, ThePlacesDoNotTurnWithTheCaster) {
    for (int8_t dir : {1, -1}) {
        for (const Place& p : kPlaces) {
            for (int action : {0, 1}) {
                me.SetDirection(dir);
                jObject_Effect* e = Companion(p.kind, kMe, action);
                Step(e);
                EXPECT_EQ(e->GetX(), 1000.0 + p.dx) << p.kind << " facing " << int(dir) << " action " << action;
                EXPECT_EQ(e->GetY(), 500.0 + p.dy) << p.kind;
                e->m_bActive = false;
            }
        }
    }
}

}  // namespace
