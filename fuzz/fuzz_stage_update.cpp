// The stage's update steps on arbitrary pools, flags and mouse points: the input fills player,
// monster and effect slots (ids, flags, alphas, places), the stage's switches (leave, shake,
// cursor mode, banner, darkness, the object loop's gates and boards), objects of the other
// pools and the mouse, then runs a few steps, draws the frame (or stops at its fade) and the
// lookups on ids of its own. Nothing may read out of a pool, off the screen or crash, whatever
// the values.
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzPools.h"
#include "core/MapNumbers.h"
#include "core/SceneState.h"
#include "core/MousePosition.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Seance.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

struct World {
    fixture::TestDisplay display{320, 240};
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    MyStage stage;
    jObject_MyPlayer me;
    // The objects this input placed in the pools.
    std::set<const jObject*> placed;
    fixture::EffectArt art = fixture::UniformEffectArt({3, 2}, 2, 16);
    World() {
        map.SetBounds(RECT{0, 0, 3000, 2000});
        project->m_pMap = &map;
        stage.m_bLoaded = true;
        me.m_nServerId = 7;
        fixture::Dress(me, art);
        // Every slot starts from a reset, as those an input used leave it.
        ResetPools(true);
    }
    // Only the slots this input placed, and those the steps left in use or with a kind: over
    // half of each input went to resetting thousands of slots no input touched.
    void ResetPools(bool all = false) {
        jProject& pj = *project;
        const auto ResetTouched = [this, all](auto& pool) { vdfuzz::ResetTouched(pool, placed, all); };
        ResetTouched(pj.m_Seances), ResetTouched(pj.m_Pets), ResetTouched(pj.m_Shadows);
        ResetTouched(pj.m_Items), ResetTouched(pj.m_NPCs), ResetTouched(pj.m_EquipNPCs);
        ResetTouched(pj.m_ShopNPCs), ResetTouched(pj.m_Monsters), ResetTouched(pj.m_ObjectPool1);
        ResetTouched(pj.m_ObjectPool2), ResetTouched(pj.m_ObjectPool3), ResetTouched(pj.m_ObjectPool4);
        ResetTouched(pj.m_ObjectPool5), ResetTouched(pj.m_ObjectPool6), ResetTouched(pj.m_ObjectPool7);
        ResetTouched(pj.m_ObjectPool8);
        placed.clear();
    }
    ~World() { project->m_pMap = nullptr; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    vdfuzz::Bytes in{data, size};
    g_pProject = w.project.get();
    g_nMyPlayerIndex = 7;
    MyStage& s = w.stage;
    for (jObject_Effect& e : w.project->m_Effects) e.m_bActive = false;
    for (int i = 0; i < jProject::kPlayers; ++i) w.project->GetPlayer(i)->m_bActive = false;
    for (int i = 0; i < jProject::kMonsters; ++i) w.project->GetMonster(i)->m_bActive = false;

    const uint8_t switches = in.Byte();
    s.m_pMyPlayer = (switches & 1) ? &w.me : nullptr;
    w.me.m_bActive = (switches & 2) != 0;
    s.m_nLeaveKind = (switches & 4) ? 1 : 0;
    s.m_bCameraShake = (switches & 8) ? 1 : 0;
    g_nCursorMode = (switches >> 4) & 3;
    s.m_EventBoardA.m_bWarpMapOpen = (switches & 64) ? 1 : 0;
    g_nTheme = in.Byte();
    g_nStage = in.Byte();
    g_MyInfoState.m_wTorchKind = in.Byte();
    s.m_bRegionBanner = in.Byte() & 1;
    s.m_nRegionBannerTime = static_cast<int16_t>(in.U16());
    g_nMouseX = static_cast<int16_t>(in.U16());
    g_nMouseY = static_cast<int16_t>(in.U16());
    w.map.SetCameraPos(static_cast<float>(in.U16() % 3000), static_cast<float>(in.U16() % 2000));
    w.me.SetPos(static_cast<int16_t>(in.U16()), static_cast<int16_t>(in.U16()));

    const int players = in.Byte();
    for (int i = 0; i < players; ++i) {
        jObject_Player* p = w.project->GetPlayer(in.Byte());
        if (!p) continue;
        const uint8_t f = in.Byte();
        p->m_nServerId = static_cast<int16_t>(in.U16());
        p->m_bActive = f & 1, p->m_bShow = f & 2, p->m_bFlag2 = f & 4;
        p->m_nState = (f >> 3) & 1;
        p->m_nCountdown = (f >> 4) & 3;
    }
    const int monsters = in.Byte();
    for (int i = 0; i < monsters; ++i) {
        jObject_Monster* m = w.project->GetMonster(in.Byte() % jProject::kMonsters);
        w.placed.insert(m);
        const uint8_t f = in.Byte();
        m->m_nServerId = static_cast<int16_t>(in.U16());
        m->m_bActive = f & 1, m->m_bShow = f & 2;
        m->m_nType = (f >> 2) & 7;
        m->m_fAlpha = static_cast<float>(in.U16()) / 128.0f;
    }
    const int effects = in.Byte();
    for (int i = 0; i < effects; ++i) {
        const int16_t x = static_cast<int16_t>(in.U16()), y = static_cast<int16_t>(in.U16());
        jObject_Effect* e = s.SpawnEffect(w.art.sprite.get(), w.art.motion.get(), 101 + in.Byte(), in.Byte() & 1, x,
                                          y, 0, (in.Byte() & 1) ? 1 : -1);
        if (e) e->m_nServerId = static_cast<int16_t>(in.U16());
    }
    // The object loop's switches and objects of the other pools, some with owners and kinds the
    // loop treats apart.
    const uint8_t loop = in.Byte();
    s.m_byEventHide = loop & 1, s.m_bDuelArena = (loop >> 1) & 1, g_nForcedReturnMode = (loop >> 2) & 1;
    g_MyInfoState.m_byPickLock = (loop >> 3) & 1, s.m_bModalUi = (loop >> 4) & 1;
    g_MyInfoState.m_nRaidState = (loop >> 5) & 3;
    s.m_EventBoardA.m_bActive = s.m_EventBoardB.m_bActive = (loop >> 7) & 1;
    s.m_EventBoardA.m_nTrackedId = s.m_EventBoardB.m_nTrackedId = static_cast<int16_t>(in.U16());
    s.m_abyYangYakMode[0] = in.Byte() & 3;
    static constexpr int kKinds[] = {1, 3800117, 3110401, 11000, 8990078, 1000031, 1000032, 1000034, 1000035,
                                     1000036, 1000037, 4318001, 4318026, 3001, 3009994};
    const int others = in.Byte() % 24;
    for (int i = 0; i < others; ++i) {
        const uint8_t pool = in.Byte(), slot = in.Byte();
        const int kind = kKinds[in.Byte() % std::size(kKinds)];
        const double x = static_cast<int16_t>(in.U16()), y = static_cast<int16_t>(in.U16());
        jObject* o = nullptr;
        switch (pool % 12) {
            case 0: o = w.project->m_Seances.Get(slot % jProject::kSeances); break;
            case 1: o = w.project->m_Pets.Get(slot % jProject::kPets); break;
            case 2: o = w.project->m_Shadows.Get(slot % jProject::kShadows); break;
            case 3: o = w.project->m_Items.Get(slot % jProject::kItems); break;
            case 4: o = w.project->m_NPCs.Get(slot % jProject::kNPCs); break;
            case 5: o = w.project->m_EquipNPCs.Get(slot % jProject::kEquipNPCs); break;
            case 6: o = w.project->m_ShopNPCs.Get(slot % jProject::kShopNPCs); break;
            case 7: o = w.project->m_Monsters.Get(slot % jProject::kMonsters); break;
            default: o = w.project->GetFreeObject(1 + (pool >> 4) % 8); break;
        }
        if (!o) continue;
        w.placed.insert(o);
        o->m_bActive = o->m_bShow = true;
        o->m_nKind = kind;
        o->m_bFlag = slot & 1;
        o->SetPos(x, y);
        jObject* owner = (slot & 2) ? static_cast<jObject*>(&w.me) : nullptr;
        if (auto* seance = dynamic_cast<jObject_Seance*>(o)) seance->SetOwner(owner);
        if (auto* pet = dynamic_cast<jObject_PET*>(o)) pet->m_pOwner = owner;
        if (auto* m = dynamic_cast<jObject_Monster*>(o)) m->m_nHP = slot, m->m_nMaxHP = pool;
    }
    const int steps = 1 + in.Byte() % 8;
    for (int i = 0; i < steps; ++i) s.Update();
    // A full fade draws nothing; any other value draws the whole frame.
    const uint8_t fade = in.Byte();
    g_nScreenAlpha = fade == 255 ? 255 : fade & 1 ? fade : 0;
    s.Render();
    g_nScreenAlpha = 0;
    while (in.n) {
        const int id = static_cast<int16_t>(in.U16());
        const int flags = in.Byte() & 31;
        s.FindPlayer(id, flags);
        s.FindMonster(id, flags);
        s.RemovePlayerEffects(id);
    }
    s.IsPvPAllowed(nullptr);
    // The pools of the next input start empty.
    w.ResetPools();
    delete w.me.m_pTimedEffect;
    w.me.m_pTimedEffect = nullptr;
    g_pProject = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // A full step with the local player, shake and a banner, two players, a monster fading in
    // and three effects, then lookups of their ids.
    std::vector<uint8_t> seed = {0x0B, 9, 3, 1, 1, 5, 0, 0x20, 0x01, 0x10, 0x01, 0xE8, 0x03, 0xE8, 0x03,
                                 0x10, 0x04, 0x80, 0x04};
    seed.insert(seed.end(), {2, 3, 0x07, 0x2C, 0x01, 4, 0x0F, 0x2D, 0x01});
    seed.insert(seed.end(), {1, 59, 0x03, 0x64, 0x00, 0x40, 0x7F});
    seed.insert(seed.end(), {3, 0x10, 0x04, 0x80, 0x04, 0, 0, 1, 0x2C, 0x01, 0x20, 0x04, 0x90, 0x04, 9, 1, 0,
                             0x2D, 0x01, 0x00, 0x00, 0x00, 0x00, 200, 0, 1, 0x07, 0x00});
    // The boards on and tracking id 7, raid state 2, then a boss and its guard near the player,
    // an owned Seance and a layer-1 drifter.
    seed.insert(seed.end(), {0x80 | 0x40, 0x07, 0x00, 3, 4});
    seed.insert(seed.end(), {7, 1, 7, 0x10, 0x04, 0x80, 0x04, 7, 2, 9, 0x20, 0x04, 0x80, 0x04});
    seed.insert(seed.end(), {0, 3, 0, 0x10, 0x04, 0x80, 0x04, 8, 0, 3, 0x64, 0x00, 0x64, 0x00});
    seed.insert(seed.end(), {4, 0x2C, 0x01, 31, 0x64, 0x00, 16, 0x07, 0x00, 1});
    out->push_back(seed);
    // The same with a leave pending and the cursor mode following the mouse.
    std::vector<uint8_t> leave = seed;
    leave[0] = 0x0B | 0x04 | 0x20;
    out->push_back(leave);
}
