#pragma once
// A local player on a small map of the current project: 32 actions of two 4-tick frames, a
// floor of attribute 1 in row 10 (feet at y 335) over a map 1000 pixels wide and 640 high,
// the field requests cleared and the generator seeded.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "net/CFieldServer.h"
#include "objects/ObjectFixture.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "protocol/WarpReply.h"
#include "stage/EffectPacks.h"
#include "world/WorldFixture.h"

namespace mpfix {

constexpr double kStandY = 335;

inline std::vector<fixture::GridCellSpec> Floor(int attr = 1) {
    std::vector<fixture::GridCellSpec> cells = fixture::FloorRow(32, 10, 16);
    for (auto& c : cells) c.attr = attr;
    return cells;
}

inline std::vector<objfix::ActionSpec> Actions(int frames = 2, int16_t delay = 4) {
    std::vector<objfix::ActionSpec> a;
    for (int i = 0; i < 32; ++i) {
        objfix::ActionSpec s{"a" + std::to_string(i), {}};
        for (int f = 0; f < frames; ++f) s.frames.push_back(objfix::LayerFrame(delay, 0));
        a.push_back(s);
    }
    return a;
}

// An effect that counts its deletions.
struct CountedEffect : jObject_Effect {
    explicit CountedEffect(int* deaths, int kind = 0) : m_pDeaths(deaths) { m_nKind = kind; }
    ~CountedEffect() override { ++*m_pDeaths; }
    int* m_pDeaths;
};

class MyPlayerWorld : public ::testing::Test {
protected:
    explicit MyPlayerWorld(int frames = 2, int16_t delay = 4, int attr = 1)
        : grid(32, 20, Floor(attr)), world(&grid.map), motion(objfix::MakeMotion(Actions(frames, delay))) {
        grid.map.SetBounds({0, 0, 1000, 640});
        p = std::make_unique<jObject_MyPlayer>();
        p->m_pMotion = motion.get();
        p->m_bActive = p->m_bShow = true;
        p->m_byLayer = 1;
        p->m_nServerId = 4321;
        p->ChangeAction(0);
        p->SetPos(500, kStandY);
        g_pMyPlayer = p.get();
        g_FieldServer.m_Sent.clear();
        g_MyInfoState.m_Combat.Clear();
        g_MyInfoState.ClearSkillLists();
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
        g_nMyPlayerIndex = 77;
        g_nTheme = 3;
        g_nStage = 7;
        world.project->m_nTheme = 3;
        world.project->m_nStage = 7;
        plat::Srand(1);
        packs.AddEffectRanges();
    }
    ~MyPlayerWorld() override {
        g_pMyPlayer = nullptr;
        p.reset();
        g_FieldServer.m_Sent.clear();
        g_nMyPlayerIndex = -1;
        g_nTheme = g_nStage = 0;
        g_bMyPlayerProtected = g_bPlayerDied = g_bLowHpShown = 0;
        g_sFacingLock = 0;
        g_nSeanceBonusSkill = 0;
        g_MyInfoState.m_Combat.Clear();
        g_MyInfoState.ClearSkillLists();
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
    }
    // The field requests of that id sent so far.
    std::vector<std::vector<uint8_t>> Sent(uint16_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : g_FieldServer.m_Sent)
            if (r.size() >= 4 && (r[2] | r[3] << 8) == id) out.push_back(r);
        return out;
    }
    template <typename T>
    static T At(const std::vector<uint8_t>& r, size_t o) {
        T v{};
        if (o + sizeof v <= r.size()) std::memcpy(&v, r.data() + o, sizeof v);
        return v;
    }
    // The live effects of the world's pool in slot order, of one kind or of all.
    std::vector<jObject_Effect*> Pool(int kind = -1) {
        std::vector<jObject_Effect*> out;
        for (int i = 0; i < jProject::kEffects; ++i) {
            jObject_Effect* e = world->GetEffect(i);
            if (e && e->m_bActive && (kind < 0 || e->m_nKind == kind)) out.push_back(e);
        }
        return out;
    }
    // A player standing quietly on the floor: nothing left to report.
    void Settle() {
        p->m_chSentDirection = p->GetDirection();
        p->m_fSentSpeed = p->m_fSpeed;
    }

    worldfix::GridMap grid;
    worldfix::CurrentProject world;
    std::unique_ptr<jMotion> motion;
    // The stage's creators take each kind's pictures from its pack.
    packfix::ScopedPacks packs;
    std::unique_ptr<jObject_MyPlayer> p;
};

}  // namespace mpfix
