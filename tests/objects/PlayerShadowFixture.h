#pragma once
// The local player and its shadow (slot 0 of the world's shadow pool) on a tile map of our grid
// writer: a floor of attribute 1 in row 10 (feet at y 335) over 40 columns, cells a test adds
// on top, 32 actions of two 4-tick frames, skill records of our writer, the generator seeded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "objects/ObjectFixture.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PlayerShadow.h"
#include "platform/Crt.h"
#include "support/ScrambledFileWriter.h"
#include "world/WorldFixture.h"

namespace shfix {

constexpr double kStandY = 335;
constexpr int kColumns = 40;
constexpr int kMe = 77;

// The floor row with the extra cells replacing the floor cells they name.
inline std::vector<fixture::GridCellSpec> Cells(const std::vector<fixture::GridCellSpec>& extra) {
    std::vector<fixture::GridCellSpec> cells;
    for (const fixture::GridCellSpec& f : fixture::FloorRow(kColumns, 10, 16)) {
        bool replaced = false;
        for (const fixture::GridCellSpec& e : extra)
            replaced = replaced || (e.layer == f.layer && e.column == f.column && e.row == f.row);
        if (!replaced) cells.push_back(f);
    }
    cells.insert(cells.end(), extra.begin(), extra.end());
    return cells;
}

// Ground (or a wall) of one layer over columns [first, last] of a row, surface at height.
inline std::vector<fixture::GridCellSpec> Ground(int row, int first, int last, int attr = 1, int height = 16,
                                              int layer = 1) {
    std::vector<fixture::GridCellSpec> cells;
    for (int c = first; c <= last; ++c) {
        fixture::GridCellSpec s;
        s.layer = layer, s.column = c, s.row = row, s.tile = 0, s.attr = attr, s.height = height;
        cells.push_back(s);
    }
    return cells;
}

inline std::vector<fixture::GridCellSpec> Join(std::vector<std::vector<fixture::GridCellSpec>> parts) {
    std::vector<fixture::GridCellSpec> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

inline std::vector<objfix::ActionSpec> Actions() {
    std::vector<objfix::ActionSpec> a;
    for (int i = 0; i < 32; ++i) a.push_back({"a" + std::to_string(i), {objfix::LayerFrame(4, 0), objfix::LayerFrame(4, 0)}});
    return a;
}

// The C runtime's generator (multiplier 214013, increment 2531011, bits 16-30): the draws a
// seed gives, for choosing seeds in the tests.
inline std::vector<int> Draws(unsigned seed, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        seed = seed * 214013u + 2531011u;
        out.push_back(static_cast<int>((seed >> 16) & 0x7FFF));
    }
    return out;
}

class ShadowWorld : public ::testing::Test {
protected:
    explicit ShadowWorld(const std::vector<fixture::GridCellSpec>& extra = {})
        : grid(kColumns, 20, Cells(extra)), world(&grid.map), motion(objfix::MakeMotion(Actions())) {
        grid.map.SetBounds({0, 0, kColumns * 32, 640});
        me = std::make_unique<jObject_MyPlayer>();
        me->m_pMotion = motion.get();
        me->m_bActive = me->m_bShow = true;
        me->m_byLayer = 1;
        me->m_nServerId = kMe;
        me->ChangeAction(0);
        me->SetPos(500, kStandY);
        g_pMyPlayer = me.get();
        g_nMyPlayerIndex = kMe;
        g_MyInfoState.m_Combat.Clear();
        g_MyInfoState.ClearSkillLists();
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
        g_MyInfoState.m_byField49 = g_MyInfoState.m_byTimer86Value = 0;
        g_MyInfoState.m_byField48 = g_MyInfoState.m_byTimer85Value = 0;
        g_MyInfoState.ClearSkillLists();
        g_M000011Tbl = M000011Tbl();
        plat::Srand(1);
        s = world->m_Shadows.Get(0);
        Body(*s, 400);
        s->m_nServerId = kMe;
        s->m_pOwner = me.get();
        s->m_bShadowCopy = 1;
    }
    ~ShadowWorld() override {
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        g_MyInfoState.m_Combat.Clear();
        g_MyInfoState.ClearSkillLists();
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
        g_MyInfoState.ClearSkillLists();
        g_MyInfoState.m_byField49 = g_MyInfoState.m_byTimer86Value = 0;
        g_MyInfoState.m_byField48 = g_MyInfoState.m_byTimer85Value = 0;
        g_MyInfoState.m_bLoaded = false;
        g_M000011Tbl = M000011Tbl();
    }
    // A pool object standing on the floor at x with the test's motion.
    void Body(jObject_Player& o, double x, double y = kStandY) {
        o.Reset();
        o.m_pMotion = motion.get();
        o.m_bActive = o.m_bShow = true;
        o.m_byLayer = 1;
        o.ChangeAction(0);
        o.SetPos(x, y);
    }
    // Skill records (id, type byte) whose value row k at level L is 10 k + L, row 1 overridden
    // by `strength` when given.
    void Skills(const std::vector<std::pair<int, uint8_t>>& ids, float strength = -1.0f, int rows = 3) {
        std::vector<SkillDataRec> recs;
        for (auto [id, type] : ids) {
            SkillDataRec r;
            r.id = id;
            r.b1 = type;
            r.v3 = -1;  // the second job of a fresh player state
            for (int k = 0; k < rows; ++k) {
                SkillEffect fx;
                for (int l = 0; l < kSkillLevels; ++l)
                    fx.values[l] = k == 1 && strength >= 0.0f ? strength : static_cast<float>(10 * k + l + 1);
                r.effects.push_back(fx);
            }
            recs.push_back(r);
        }
        const auto bytes = fixture::SkillDataFile(recs);
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    void Owner(double x, double y) { me->SetPos(x, y); }
    // The shadow at (x, y) and its owner at (ox, oy), sensed.
    void Place(double x, double y, double ox, double oy) {
        s->SetPos(x, y);
        Owner(ox, oy);
        s->SenseOwner();
    }

    worldfix::GridMap grid;
    worldfix::CurrentProject world;
    std::unique_ptr<jMotion> motion;
    std::unique_ptr<jObject_MyPlayer> me;
    jObject_PlayerShadow* s = nullptr;
};

}  // namespace shfix
