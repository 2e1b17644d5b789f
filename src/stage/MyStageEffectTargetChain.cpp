// The five stages that hang over their target: each of the first four makes the next through
// the effect's owner on the frame-3 tick, handing on skill and target, and the later stages
// move onto their target while frame 1 shows. Every stage ends with its animation. The stages
// and the placements by target kind are rows read by one body.
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Monster.h"
#include "stage/MyStageEffectAnchoredChains.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"

namespace {

using namespace effstep;

struct StageRowTargetChain {
    int16_t kind;
    int16_t next;        // made on the frame-3 tick; 0 for none
    bool follows;        // moves onto its target while frame 1 shows
    bool lastOfChain;    // under target kind 1 it hangs over the local player instead
};

constexpr StageRowTargetChain kStagesTargetChain[] = {
    {1724, 0, false, false},   {1732, 1733, false, false}, {1733, 1734, true, false},
    {1734, 1735, true, false}, {1735, 1736, true, false},  {1736, 0, true, true},
};

// OnMeIfTarget places on the local player when the target is its id and ends the placing;
// TargetPlayers and TargetMonsters place on every match in slot order (the last one wins);
// LocalPlayer places on the local player whatever the target.
enum class PlaceTargetChain : uint8_t { OnMeIfTarget, TargetPlayers, TargetMonsters, LocalPlayer };

struct Placing {
    PlaceTargetChain place;
    int8_t dy;  // above the character
};

struct PlaceRow {
    uint8_t targetKind;
    bool lastOfChain;  // the row of the chain's last stage
    uint8_t count;
    Placing at[3];
};

constexpr int8_t kOverPlayer = -20, kOverMonster = -40;

constexpr PlaceRow kPlaces[] = {
    {1, true, 1, {{PlaceTargetChain::LocalPlayer, kOverPlayer}}},
    {1, false, 1, {{PlaceTargetChain::TargetPlayers, kOverPlayer}}},
    {2, false, 1, {{PlaceTargetChain::TargetMonsters, kOverMonster}}},
    {4, false, 3,
     {{PlaceTargetChain::OnMeIfTarget, kOverMonster}, {PlaceTargetChain::TargetPlayers, kOverPlayer}, {PlaceTargetChain::TargetMonsters, kOverMonster}}},
};

const StageRowTargetChain* StageOfTargetChain(int32_t kind) {
    for (const StageRowTargetChain& s : kStagesTargetChain)
        if (s.kind == kind) return &s;
    return nullptr;
}

const PlaceRow* PlacesOf(const StageRowTargetChain& stage, uint8_t targetKind) {
    for (const PlaceRow& p : kPlaces)
        if (p.targetKind == targetKind && (!p.lastOfChain || stage.lastOfChain)) return &p;
    return nullptr;
}

jObject* ActiveOrNull(jObject_MyPlayer* me) { return me && me->m_bActive ? me : nullptr; }

void PlaceOver(jObject_Effect& e, jObject* who, int dy) {
    if (who) e.SetPos(who->GetX(), who->GetY() + dy);
}

// The next stage through the owner: the local player, or every remote player with the owner's
// id, of which the last call's effect is set up.
void MakeNextStage(MyStage& stage, jObject_Effect& e, int next) {
    jObject_Effect* n = nullptr;
    if (e.m_nServerId == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = stage.m_pMyPlayer;
        if (me && me->m_bActive) n = stage.CreateMySkillEffect(me, next, me->GetAttackDamage(), 1, 0, 0);
    } else {
        int slot = 0;
        while (jObject_Player* p = NextPlayerWithId(e.m_nServerId, &slot))
            n = stage.CreatePlayerSkillEffect(p, next, p->m_nSkillAttackValue, 1);
    }
    if (!n) return;
    n->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    n->SetTargetId(e.m_nTargetId);
    n->m_byTargetKind = e.m_byTargetKind;
    n->m_byHitCount = 1;
    n->SetPos(e.GetX(), e.GetY());
}

void FollowTarget(MyStage& stage, jObject_Effect& e, const PlaceRow& row) {
    for (int i = 0; i < row.count; ++i) {
        const Placing& at = row.at[i];
        int slot = 0;
        switch (at.place) {
        case PlaceTargetChain::OnMeIfTarget:
            if (e.m_nTargetId != g_nMyPlayerIndex) break;
            PlaceOver(e, ActiveOrNull(stage.m_pMyPlayer), at.dy);
            return;
        case PlaceTargetChain::TargetPlayers:
            while (jObject_Player* p = NextPlayerWithId(e.m_nTargetId, &slot)) PlaceOver(e, p, at.dy);
            break;
        case PlaceTargetChain::TargetMonsters:
            while (jObject_Monster* m = NextMonsterWithId(e.m_nTargetId, &slot)) PlaceOver(e, m, at.dy);
            break;
        case PlaceTargetChain::LocalPlayer: PlaceOver(e, ActiveOrNull(g_pMyPlayer), at.dy); break;
        }
    }
}

}  // namespace

void RunFollowingChain(EffectStep& step) {
    MyStage& stage = *step.stage;
    jObject_Effect& e = *step.e;
    const StageRowTargetChain* row = StageOfTargetChain(e.m_nKind);
    if (!row) return;
    if (row->next && AtFrameTick(e, 3, 2)) MakeNextStage(stage, e, row->next);
    if (row->follows && e.GetFrame() == 1)
        if (const PlaceRow* places = PlacesOf(*row, e.m_byTargetKind)) FollowTarget(stage, e, *places);
    FadeAndFreeOnLastFrame(e, -20.0f);
}
