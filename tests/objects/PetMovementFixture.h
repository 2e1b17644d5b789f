#pragma once
// Pets of the real pool of a current project over a tile map of our grid writer, with the
// local player as the owner (or another player of the pool), pet records loaded from a pet
// data file of our writer, and a motion of fourteen alike actions. The frame is the pet's
// own per-kind step followed by its frame step, as the pet's frame runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "objects/ObjectFixture.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "platform/Crt.h"
#include "stage/PetHold.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/GridFileWriter.h"
#include "support/MapWorld.h"
#include "world/jProject.h"

namespace petmove {

constexpr int kMyIndex = 7;
constexpr int kOtherIndex = 42;

// The per-level values the pet logic reads from the record (columns Q-T of every line).
struct LevelValues {
    int attackRange = 100, searchRadius = 400, pickupReach = 30, attackSpeedClass = 3;
};

// Loads one pet record per kind id into the item manager. A pet table load replaces the whole
// table, and other tests load their own tables, so every load writes each kind asked for so far
// and the manager itself says whether a kind is still there.
inline void LoadPetRecords(const std::vector<int32_t>& kinds, LevelValues v = {}) {
    static std::vector<std::pair<int32_t, LevelValues>> asked;
    bool missing = false;
    for (int32_t k : kinds) {
        if (!g_ItemManager.FindItem9210000(k)) missing = true;
        if (std::none_of(asked.begin(), asked.end(), [k](const auto& a) { return a.first == k; }))
            asked.emplace_back(k, v);
    }
    if (!missing) return;
    auto cols = fixture::EtbLetterColumns(26, 0);
    cols[1].type = 2;
    fixture::EtbWriter w(cols, 10);
    for (size_t r = 0; r < asked.size(); ++r) {
        const LevelValues& values = asked[r].second;
        w.AddNamedRow({{u"A", asked[r].first}, {u"B", std::u16string(u"pet")}, {u"D", int32_t{1}}});
        for (int line = 0; line < 10; ++line) {
            w.Set(static_cast<int>(r), line, u"Q", int32_t{values.attackRange});
            w.Set(static_cast<int>(r), line, u"R", int32_t{values.searchRadius});
            w.Set(static_cast<int>(r), line, u"S", int32_t{values.pickupReach});
            w.Set(static_cast<int>(r), line, u"T", int32_t{values.attackSpeedClass});
        }
    }
    static fixture::FixtureDir dir("petrecords");
    static int files = 0;
    const auto path = dir.Write("Pet" + std::to_string(files++) + ".etb", w.Packed());
    ASSERT_TRUE(g_ItemManager.LoadPets(path.u16string().c_str()));
}

// Fourteen actions of four (or more) frames of three ticks.
inline std::unique_ptr<jMotion> PetMotion(int frames = 4) {
    std::vector<objfix::ActionSpec> specs;
    for (int a = 0; a < 14; ++a)
        specs.push_back({"a" + std::to_string(a), std::vector<jMotionFrame>(frames, objfix::LayerFrame(3, 0))});
    return objfix::MakeMotion(specs);
}

class PetWorld : public ::testing::Test {
protected:
    PetWorld(int columns, int rows, std::vector<fixture::GridCellSpec> cells)
        : world(columns, rows, cells), motion(PetMotion()) {}

    void SetUp() override {
        plat::Srand(1);
        g_PetFrame = PetFrameContext{};  // no pet of an earlier world
        g_nMyPlayerIndex = kMyIndex;
        g_bPetModeLocked = 0;
        g_MyInfoState.m_byField49 = g_MyInfoState.m_byTimer86Value = 0;
        me.m_bActive = me.m_bShow = true;
        me.m_nServerId = kMyIndex;
        me.m_byLayer = 1;
        g_pMyPlayer = &me;
    }
    void TearDown() override {
        FreeEffects();
        g_PetFrame = PetFrameContext{};
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        for (_ITEM_INFO& slot : g_MyInfoState.m_aInven[0]) slot = _ITEM_INFO();
        g_MyInfoState.m_aEquip[10] = _ITEM_INFO();  // the worn pet
        g_MyInfoState.m_Combat.Clear();
        g_MyInfoState.m_byField49 = g_MyInfoState.m_byTimer86Value = 0;
        g_MyInfoState.m_bLoaded = false;
    }

    // A pet of the pool attached to the owner by hand: kind, move class, level, mode 1.
    jObject_PET* MakePet(int32_t kind, uint8_t moveClass, jObject* owner, double x, double y, uint8_t level = 1) {
        LoadPetRecords({kind});
        jObject_PET* p = world.project->GetPet(1);
        p->Reset();
        p->m_pMotion = motion.get();
        p->m_nKind = kind;
        p->m_bActive = p->m_bShow = true;
        p->m_cMoveClass = moveClass;
        p->m_cBehaviour = 1;
        p->m_cLevel.Set(level);
        p->m_cMode.Set(1);
        p->m_pOwner = owner;
        p->m_nServerId = owner ? owner->m_nServerId : -1;
        p->m_byLayer = 1;
        p->SetPos(x, y);
        p->ChangeAction(0);
        return p;
    }

    // The frame of the action carries the effect id as its frame event.
    void SetFrameEvent(int action, int frame, int16_t id) { motion->GetAction(action)->GetFrame(frame)->sEffect = id; }
    // The pet shows the frame of the action on its last tick, when the frame event happens.
    static void ShowLastTick(jObject_PET* p, int action, int frame) {
        p->ChangeAction(action);
        p->SetFrame(frame);
        p->SetFrameDelay(1);
    }
    // The effects of the world's pool in use, in slot order.
    std::vector<jObject_Effect*> LiveEffects() {
        std::vector<jObject_Effect*> live;
        for (jObject_Effect& e : world.project->m_Effects)
            if (e.m_bActive) live.push_back(&e);
        return live;
    }
    void FreeEffects() {
        for (jObject_Effect& e : world.project->m_Effects) e.Reset();
    }

    // One frame of the pet's per-kind logic and its frame step.
    void Frame(jObject_PET* p) {
        if (p->m_cMoveClass == 1)
            ProcessGroundPet(p);
        else
            ProcessFlyingPet(p);
        p->StepFrame();
    }
    void Frames(jObject_PET* p, int n) {
        for (int i = 0; i < n; ++i) Frame(p);
    }

    fixture::MapWorld world;
    std::unique_ptr<jMotion> motion;
    jObject_MyPlayer me;
};

}  // namespace petmove
