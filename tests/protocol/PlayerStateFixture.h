#pragma once
// The skill-state messages against the loopback field server: a project over a map with the
// local player (index 7) at (300, 400), two slots of another player (index 21) at (602, 500) and
// (605, 500), a third player (22) at (900, 500), the character-effect pack of kinds 178-181 and
// 2001-3000, and a fresh local player state around each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/EffectPacks.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MotionWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/StageRulesSkills.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace statefix {

using Bytes = std::vector<uint8_t>;
constexpr int kMe = 7, kOther = 21, kThird = 22;

// A body of n bytes (the packet less its 12-byte header) with values at packet offsets.
struct Field {
    int offset, width;
    int64_t value;
};
inline Bytes Body(size_t n, std::initializer_list<Field> fields) {
    Bytes b(n, 0);
    for (const Field& f : fields) {
        const auto v = static_cast<uint64_t>(f.value);
        // A field past a short body is left out, as the shorter message leaves it.
        if (f.offset - 12 + f.width > static_cast<int>(n)) continue;
        for (int i = 0; i < f.width; ++i)
            b[static_cast<size_t>(f.offset - 12 + i)] = static_cast<uint8_t>(v >> (8 * i));
    }
    return b;
}

// The character-effect pack: one picture and five actions of four frames for every kind.
inline void InstallCharEffectPack() {
    fixture::MotionRecord rec;
    rec.name = "fx";
    for (int a = 0; a < 5; ++a) {
        fixture::MotionActionRecord act;
        act.name = "a";
        for (int i = 0; i < 4; ++i) act.frames.push_back(fixture::Frame(2, 0));
        rec.actions.push_back(act);
    }
    // Kinds 178-181 and the table effects 400-401 sit in the first effect pack, 2001-3000 in the
    // character effects' pack.
    for (const auto& [slot, ids] : {std::pair{47, packfix::Ids({{178, 181}, {400, 401}})},
                                    std::pair{41, packfix::Ids({{2001, 3000}})}}) {
        packfix::ReadInto(*g_pSpritePackList, slot, {{0, 0, ids, fixture::SimpleSprite(1)}},
                          {{0, 0, ids, fixture::WriteMotion(rec)}});
    }
}

class PlayerStateTest : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        fixture::ResetMyInfoState();
        InstallCharEffectPack();
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nMyPlayerIndex = kMe;
        me.m_bActive = true;
        me.m_nServerId = kMe;
        me.SetPos(300.0, 400.0);
        fixture::Dress(me, art);
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        for (int slot : {2, 5}) {
            jObject_Player* p = project->GetPlayer(slot);
            p->m_bActive = true;
            p->m_nServerId = kOther;
            p->SetPos(600.0 + slot, 500.0);
            fixture::Dress(*p, art);
        }
        jObject_Player* third = project->GetPlayer(8);
        third->m_bActive = true;
        third->m_nServerId = kThird;
        third->SetPos(900.0, 500.0);
        fixture::Dress(*third, art);
        g_MyInfoState.m_bLoaded = true;
    }
    void TearDown() override {
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        g_MyStage.m_bMyAuraA = g_MyStage.m_bMyAuraB = 0;
        std::memset(g_MyStage.m_abPeerAuraA, 0, sizeof g_MyStage.m_abPeerAuraA);
        std::memset(g_MyStage.m_abPeerAuraB, 0, sizeof g_MyStage.m_abPeerAuraB);
        me.ClearAttachedEffects();
        fixture::ResetMyInfoState();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        FieldSessionTest::TearDown();
    }
    bool Send(uint16_t id, const Bytes& body, bool wrapped = false) {
        return fixture::DeliverInOrder(peer, {fixture::GamePacket(id, body)}, wrapped);
    }
    jObject_Player& Slot(int i) { return *project->GetPlayer(i); }
    // The in-use effects of the pool of that kind.
    std::vector<jObject_Effect*> PoolOfKind(int kind) {
        std::vector<jObject_Effect*> out;
        for (int i = 0; i < jProject::kEffects; ++i) {
            jObject_Effect* e = project->GetEffect(i);
            if (e && e->m_bActive && e->m_nKind == kind) out.push_back(e);
        }
        return out;
    }
    void ClearPool() {
        for (int i = 0; i < jProject::kEffects; ++i) project->GetEffect(i)->m_bActive = false;
    }
    // The effect of that kind in a player's own list, null when there is none.
    template <typename P>
    static jObject_Effect* Attached(P& p, int kind) {
        for (int i = 0; i < p.GetAttachedEffectCount(); ++i)
            if (jObject_Effect* e = p.GetAttachedEffect(i); e && e->m_nKind == kind) return e;
        return nullptr;
    }
    // An effect of the pool owned by a player, as the stage's scans see one.
    void PlaceInPool(int owner, int kind) {
        jObject_Effect* e = project->GetEffect(399);
        e->m_bActive = true;
        e->m_nKind = kind;
        e->m_nServerId = owner;
    }

    packfix::ScopedPacks packs;
    // Every player's art: 24 actions of four frames.
    fixture::EffectArt art = fixture::UniformEffectArt(std::vector<int>(24, 4), 1);
    jMap map;
    std::unique_ptr<jProject> project;
    jObject_MyPlayer me;
};

}  // namespace statefix
