#pragma once
// The kind-step world for the effects that make follow-ups through their owner: the world's
// local player set, skill records with chosen value rows, and the art of the skill kinds in
// the world's effect pack (slot 39, where kinds 1001-2000 are looked up), so that every
// follow-up a spawner makes is animated and drawn like any effect: one action of four frames
// of three updates in each of two actions, an 8 x 8 square centred on the effect.
#include <cstring>
#include <memory>
#include <vector>

#include "KindStepFixture.h"

namespace spawnfix {

using kindfix::kMe;

constexpr int kOther = 55;  // a remote owner's id

// A skill record: its hit-count and extra-hit bytes and the value of each row; with `level`
// set, only that level's column holds the values (the others read 0).
struct SkillSpec {
    int id;
    uint8_t hits, extra;
    std::vector<float> rows;
    int level = 0;
};

class Spawners : public kindfix::KindSteps {
protected:
    void SetUp() override {
        KindSteps::SetUp();
        project->m_pMyPlayer = &me;
        savedPacks = g_pSpritePackList;
        g_pSpritePackList = new jSpritePackList;
        const std::vector<int32_t> ids = {1532, 1533, 1534, 1536, 1537, 1538, 1540, 1789, 1847, 1885, 1889, 1890, 1893,
                                          1894, 1899, 1900, 1927, 1934, 1938, 1482, 1483, 1485, 1782, 1783, 1683};
        const char* csp = "data/OBJ/effect/attackT.csp";
        const char* cmo = "data/OBJ/effect/attackT.cmo";
        cwd.Dir().Write(csp, fixture::WriteSpritePack({{0, 0, ids, fixture::SimpleSprite(1, 0xF800, 8, 8)}}));
        const auto frame = fixture::Frame(3, 0);
        fixture::MotionRecord motion;
        motion.name = "skill";
        for (int a = 0; a < 2; ++a) motion.actions.push_back({a, "act", {frame, frame, frame, frame}, -1});
        cwd.Dir().Write(cmo, fixture::WriteMotionPack({{0, 0, ids, fixture::WriteMotion(motion)}}));
        plat::fs::InvalidateCache();
        jSpritePack pack;
        packOk =
            pack.Load(u"./data/OBJ/effect/attackT.csp", false) && pack.LoadMotions(u"./data/OBJ/effect/attackT.cmo");
        if (packOk) g_pSpritePackList->SetPack(pack, 39);
    }
    void TearDown() override {
        delete g_pSpritePackList;
        g_pSpritePackList = savedPacks;
        project->m_pMyPlayer = nullptr;
        KindSteps::TearDown();
    }
    void Records(const std::vector<SkillSpec>& specs) {
        std::vector<SkillDataRec> recs;
        for (const SkillSpec& s : specs) {
            SkillDataRec r;
            r.id = s.id;
            r.byHitCount = s.hits;
            r.byHitExtra = s.extra;
            for (float v : s.rows) {
                SkillEffect fx;
                for (int l = 1; l <= kSkillLevels; ++l)
                    if (s.level == 0 || s.level == l) fx.values[l - 1] = v;
                r.effects.push_back(fx);
            }
            recs.push_back(r);
        }
        const auto bytes = fixture::SkillDataFile(recs);
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    // An effect of the kind in the lowest free slot above `below` free slots, so that what it
    // makes in a pass goes below it and first runs in the next pass.
    jObject_Effect* Above(int below, int kind, double x, double y, int owner, fixture::EffectArt* a) {
        std::vector<jObject_Effect*> held;
        for (int i = 0; i < below; ++i) {
            held.push_back(project->GetFreeEffect());
            held.back()->m_bActive = true;
        }
        jObject_Effect* e = Fresh(kind, x, y, owner, a);
        for (jObject_Effect* h : held) h->Reset();
        return e;
    }
    // Runs the check once for each way an effect's owner can be missing: the local player gone
    // from the stage and the world, the local player not active, another player who left (no
    // remote player is active with kOther). The local player comes back after each.
    template <class Check>
    void ForEachMissingOwner(Check check) {
        const struct {
            const char* what;
            int owner;
        } cases[] = {{"the local player left", kMe},
                     {"the local player is not active", kMe},
                     {"the other player left", kOther}};
        for (int i = 0; i < 3; ++i) {
            if (i == 0) stage->m_pMyPlayer = project->m_pMyPlayer = nullptr;
            if (i == 1) me.m_bActive = false;
            check(cases[i].owner, cases[i].what);
            stage->m_pMyPlayer = project->m_pMyPlayer = &me;
            me.m_bActive = true;
        }
    }
    // The one live effect of a kind (null when there is none or more than one).
    jObject_Effect* Only(int kind) {
        const auto all = AllOfKind(kind);
        return all.size() == 1 ? all[0] : nullptr;
    }

    bool packOk = false;

private:
    fixture::ScopedCwd cwd{"spawners"};
    jSpritePackList* savedPacks = nullptr;
};

}  // namespace spawnfix
