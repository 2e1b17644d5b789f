#pragma once
// Monsters from the real 60-slot pool of a current project over a tile map from our grid
// writer: a motion of numbered actions, each a list of frames (delay, effect id), an optional
// sprite with body and attack boxes, and the globals the monster reads put back after a test.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/CDivination.h"
#include "core/FrameCounter.h"
#include "features/minigame/CMiniGame.h"
#include "features/yut/CYutNori.h"
#include "support/MyInfoStateReset.h"
#include "core/PlayerIndex.h"
#include "core/WorldLeaving.h"
#include "features/fatewar/CFateWar.h"
#include "game/SkillExecution.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "objects/ObjectFixture.h"
#include "objects/jObject_Monster.h"
#include "platform/Crt.h"
#include "protocol/MonsterAction.h"
#include "stage/MyStage.h"
#include "support/GridFileWriter.h"
#include "world/WorldFixture.h"
#include "world/jProject.h"

namespace monfix {

// A frame: delay and effect id.
struct F {
    int16_t delay = 3;
    int16_t effect = 0;
};
using Action = std::vector<F>;

inline std::unique_ptr<jMotion> MonsterMotion(const std::vector<Action>& actions) {
    std::vector<objfix::ActionSpec> specs;
    for (size_t i = 0; i < actions.size(); ++i) {
        objfix::ActionSpec s{"a" + std::to_string(i), {}};
        for (const F& f : actions[i]) {
            jMotionFrame fr = objfix::LayerFrame(f.delay, 0);
            fr.sEffect = f.effect;
            s.frames.push_back(fr);
        }
        specs.push_back(s);
    }
    return objfix::MakeMotion(specs);
}

// Nineteen actions of four 3-tick frames unless a test gives its own.
inline std::vector<Action> PlainActions(int count = 19) { return std::vector<Action>(count, Action(4, F{})); }

// A floor in row 5 of layer 1, surface 16 pixels down: a monster stands at y = 175 (its feet one
// pixel above the surface line at 176).
constexpr int kFloorRow = 5, kFloorHeight = 16;
constexpr double kStandY = kFloorRow * 32 + kFloorHeight - 1;

class MonsterWorld : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Srand(7);
        g_bLeaving = false;
        g_nSpinStep = 0;
        g_nBossFadeDelay = 0;
        g_nTouchReportCooldown = 0;
        g_bDeveloperGuard = 0;
        g_nMyPlayerIndex = 3;
        g_nFrameCount = 0;
        g_nSeanceBonusSkill = 0;
        g_YutNori.m_nBoardState = 0;
        g_YutNori.m_bBoardActive = 0;
        g_Divination.m_bOpen = 0;
        g_FateWar.m_nState = 0;
        g_MiniGame.Reset();
        fixture::ResetMyInfoState();
        // Each damage or death record that reaches a monster writes one entry of the ring.
        g_nRecentHitIndex = 0;
        g_FieldServer.m_Sent.clear();
        g_pMyPlayer = nullptr;
    }
    void TearDown() override {
        g_pMyPlayer = nullptr;
        g_FieldServer.m_Sent.clear();
        g_bLeaving = false;
    }
    // A map of 40 x 20 cells (1280 x 640 pixels) with the given cells.
    void MakeMap(const std::vector<fixture::GridCellSpec>& cells, int width = 40, int height = 20) {
        grid = std::make_unique<worldfix::GridMap>(width, height, cells);
        world->m_pMap = &grid->map;
    }
    void MakeFloor(int columns = 40) { MakeMap(fixture::FloorRow(columns, kFloorRow, kFloorHeight)); }

    jObject_Monster* Spawn(int kind, double x, double y, int serverId = 100, std::vector<Action> actions = {}) {
        if (actions.empty()) actions = PlainActions();
        motions.push_back(MonsterMotion(actions));
        jObject_Monster* m = world->GetFreeMonster();
        if (!m) return nullptr;
        m->m_pMotion = motions.back().get();
        m->m_nKind = kind;
        m->m_bActive = m->m_bShow = true;
        m->m_nServerId = serverId;
        m->m_byLayer = 1;
        m->m_bFlag4 = true;
        m->ChangeAction(0);
        m->SetPos(x, y);
        return m;
    }
    // n updates; stops early when the monster leaves its slot.
    void Run(jObject_Monster* m, int n) {
        for (int i = 0; i < n && m->m_bActive; ++i) m->Update();
    }
    int EffectsInUse() {
        int n = 0;
        for (int i = 0; i < jProject::kEffects; ++i)
            if (world->GetEffect(i)->m_bActive) ++n;
        return n;
    }
    std::vector<jObject_Effect*> Effects() {
        std::vector<jObject_Effect*> v;
        for (int i = 0; i < jProject::kEffects; ++i)
            if (world->GetEffect(i)->m_bActive) v.push_back(world->GetEffect(i));
        return v;
    }

    worldfix::CurrentProject world;
    std::unique_ptr<worldfix::GridMap> grid;
    std::vector<std::unique_ptr<jMotion>> motions;
};

}  // namespace monfix
