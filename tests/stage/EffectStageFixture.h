#pragma once
// A world with a 2000 x 1000 map, a stage that is ready, the local player and effects and
// monsters drawn with our own effect art, for the effect step tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SafeState.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "net/CFieldServer.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "stage/EffectPacks.h"
#include "support/EffectArt.h"
#include "support/LearnedSkills.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace efffix {

constexpr int kMe = 7;

// Little-endian bytes of (value, width) fields, for the records the tests expect on the wire.
inline std::vector<uint8_t> Le(std::initializer_list<std::pair<int64_t, int>> fields) {
    std::vector<uint8_t> out;
    for (auto [v, n] : fields)
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return out;
}

class EffectStage : public ::testing::Test {
protected:
    void SetUp() override {
        project = std::make_unique<jProject>();
        g_pProject = project.get();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        map.SetCameraPos(0, 0);
        project->m_pMap = &map;
        stage = std::make_unique<MyStage>();
        stage->m_bLoaded = true;
        // The creators take each kind's pictures from its pack.
        packs.AddEffectRanges();
        me.m_bActive = true;
        me.m_bShow = true;
        me.m_nServerId = kMe;
        me.SetPos(1000, 500);
        stage->m_pMyPlayer = &me;
        g_nMyPlayerIndex = kMe;
        g_nSafeState = 0;
        g_MyInfoState.m_nGuildWarState = 0;
        g_nTheme = 1;
        g_nStage = 1;
        g_nHitBonusA = g_nHitBonusB = 0;
        g_bHitBonusPending = false;
        fixture::SetLearnedSkills({});
        g_MyInfoState.m_mapSkillUseCount.clear();
        g_FieldServer.m_Sent.clear();
        plat::Srand(1);
    }
    void TearDown() override {
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_nMyPlayerIndex = -1;
        g_nTheme = g_nStage = 0;
        fixture::SetLearnedSkills({});
        g_MyInfoState.m_wStateWord = 0;
        g_MyInfoState.m_mapSkillUseCount.clear();
        g_FieldServer.m_Sent.clear();
    }
    // An effect of the kind in the next free slot, owned by the local player unless told.
    jObject_Effect* Spawn(int kind, double x, double y, int owner = kMe, fixture::EffectArt* a = nullptr) {
        jObject_Effect* e = project->GetFreeEffect();
        if (!e) return nullptr;
        fixture::EffectArt& use = a ? *a : art;
        e->m_nKind = kind;
        e->m_nServerId = owner;
        e->SetSprite(use.sprite.get());
        e->m_pMotion = use.motion.get();
        e->ChangeAction(0);
        e->SetLoop(false);
        e->SetPos(x, y);
        e->m_bActive = true;
        e->m_bShow = true;
        return e;
    }
    jObject_Monster* Monster(int slot, int id, double x, double y) {
        jObject_Monster* m = project->GetMonster(slot);
        m->Reset();
        m->m_nKind = 1000100;
        m->m_nServerId = id;
        m->SetSprite(art.sprite.get());
        m->m_pMotion = art.motion.get();
        m->ChangeAction(0);
        m->SetPos(x, y);
        m->m_bActive = true;
        m->m_bShow = true;
        m->m_byLayer = 1;
        return m;
    }
    // Effects of the kind in the pool that are live.
    int LiveOfKind(int kind) {
        int n = 0;
        for (jObject_Effect& e : project->m_Effects) n += e.m_bActive && e.m_nKind == kind;
        return n;
    }
    jObject_Effect* FirstOfKind(int kind) {
        for (jObject_Effect& e : project->m_Effects)
            if (e.m_bActive && e.m_nKind == kind) return &e;
        return nullptr;
    }
    void Step(jObject_Effect* e) {
        e->Update();
        stage->ProcessEffect(e);
    }

    packfix::ScopedPacks packs;
    std::unique_ptr<jProject> project;
    jMap map;
    std::unique_ptr<MyStage> stage;
    jObject_MyPlayer me;
    // Two actions of four frames of three updates each, 64 x 64 with a full body box.
    fixture::EffectArt art = fixture::UniformEffectArt({4, 4}, 3);
};

}  // namespace efffix
