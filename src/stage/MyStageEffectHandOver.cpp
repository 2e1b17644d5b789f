// Steps of multi-part skills that make the next effect of the skill at one moment of their
// animation: combos that strike forward in steps, a charge that releases a shot, a seeker that
// bursts on arrival, and the chain that the target of the skill carries on in its own name.
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStageEffectHandOverSteps.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace handover;

// Shorthands for the second field of each Op entry in the table below. The 1742 row shows why the
// narrow ones exist: its next effect is placed at 0, -40 under L and at 20, -40 under R.
constexpr Who B = Who::Both, L = Who::Local, R = Who::Remote;

// clang-format off
constexpr ChainRow kChains[] = {
    {1748, 1749, Moment::Tick, 8, 3, Maker::EveryHolder, Attack::Caster, Pair::None, 0, false,
     {{Do::StopLooping, 0, 0}, {Do::Spawn, 0, 0}, {Do::FreeAtLastFrame, 0, 0}},
     {{Op::CopySkill, B, 0, 0}, {Op::CopyHitExtraValue, L, 0, 0}, {Op::FadeOut, B, -1, 0}, {Op::FaceSpawner, L, 1, 0},
      {Op::Hits, B, 2, 0}, {Op::CopyAttack, B, 0, 0}, {Op::CopyTargetId, B, 0, 0}, {Op::PlaceFromEffect, B, 0, 0}}},
    {1737, 1738, Moment::Tick, 1, 4, Maker::EveryHolder, Attack::Caster, Pair::None, 0, false,
     {{Do::StopLooping, 0, 0}, {Do::Spawn, 0, 0}, {Do::FreeAtLastFrame, 0, 0}},
     {{Op::CopySkill, B, 0, 0}, {Op::Hits, B, 2, 0}, {Op::CopyAttack, B, 0, 0}, {Op::CopyTargetId, B, 0, 0},
      {Op::PlaceFromEffect, B, 100, 0}}},
    {1742, 1743, Moment::Tick, 2, 2, Maker::EveryHolder, Attack::Caster, Pair::None, 0, false,
     {{Do::StopLooping, 0, 0}, {Do::Spawn, 0, 0}, {Do::FreeAtLastFrame, 0, 0}},
     {{Op::CopySkill, B, 0, 0}, {Op::CopyHitExtraValue, B, 0, 0}, {Op::Hits, B, 2, 0}, {Op::CopyAttack, B, 0, 0},
      {Op::CopyTargetId, B, 0, 0}, {Op::FaceSpawner, L, 1, 0}, {Op::PlaceFromEffect, L, 0, -40},
      {Op::FaceCaster, R, 0, 0}, {Op::PlaceFromEffect, R, 20, -40}}},
    {1759, 1760, Moment::Tick, 3, 3, Maker::EveryHolder, Attack::Caster, Pair::None, 0, false,
     {{Do::FreeAtLastFrame, 0, 0}, {Do::Spawn, 0, 0}},
     {{Op::CopySkill, B, 0, 0}, {Op::Hits, B, 1, 0}, {Op::CopyAttack, B, 0, 0}, {Op::CopyTargetId, B, 0, 0},
      {Op::PlaceFromEffect, B, 80, 0}}},
    {1760, 1761, Moment::Tick, 3, 3, Maker::EveryHolder, Attack::Caster, Pair::None, 0, false,
     {{Do::FreeAtLastFrame, 0, 0}, {Do::Spawn, 0, 0}},
     {{Op::CopySkill, B, 0, 0}, {Op::Hits, B, 1, 0}, {Op::CopyAttack, B, 0, 0}, {Op::CopyTargetId, B, 0, 0},
      {Op::PlaceFromEffect, B, 80, 0}}},
    {1863, 1864, Moment::LastFrameOut, 0, 0, Maker::EveryHolder, Attack::Caster, Pair::None, 0, false,
     {{Do::FollowOwnerOrFound, 0, 0}, {Do::SpawnThenFree, 0, 0}},
     {{Op::CopySkill, B, 0, 0}, {Op::Hits, B, 1, 0}, {Op::TimerByCharge, B, 40, 0}, {Op::Speed, B, 20, 0},
      {Op::CopyAttack, B, 0, 0}, {Op::CopyTargetId, B, 0, 0}, {Op::CopyHitExtraValue, B, 0, 0},
      {Op::CopyHitExtra, B, 0, 0}, {Op::PlaceFromEffect, B, 80, -30}}},
    {1778, 1779, Moment::LastFrameOut, 0, 0, Maker::MineOrFound, Attack::Caster, Pair::None, 0, false,
     {{Do::SpawnThenFree, 0, 0}},
     {{Op::CopySkill, B, 0, 0}, {Op::Hits, B, 1, 0}, {Op::CopyAttack, B, 0, 0}, {Op::CopyTargetId, B, 0, 0},
      {Op::PlaceFromEffect, B, 20, 0}}},
    {1829, 1830, Moment::Tick, 2, 1, Maker::OwnerOrFound, Attack::Zero, Pair::None, 0, false,
     {{Do::ReadOwnerPlace, 0, 0}, {Do::FollowOwner, 0, -30}, {Do::Spawn, 0, 0}, {Do::FreeAtLastFrame, 0, 0}},
     {{Op::Timer, B, 200, 0}, {Op::PlaceFromOwner, B, 50, -35}, {Op::NoLoop, B, 0, 0}, {Op::NoFade, B, 0, 0},
      {Op::TargetKind, B, 0, 0}, {Op::CopyHits, B, 0, 0}, {Op::CopySkill, B, 0, 0}, {Op::CopySpeed, B, 0, 0},
      {Op::FaceSpawner, B, 1, 0}, {Op::CopyAttack, B, 0, 0}, {Op::CopyHitExtraValue, B, 0, 0},
      {Op::CopyHitExtra, B, 0, 0}}},
    {1247, 1248, Moment::Arrival, 0, 0, Maker::MineOrFound, Attack::Effect, Pair::None, 0, false,
     {{Do::StopLooping, 0, 0}, {Do::FreeWhenInvisible, 0, 0}, {Do::FadeOnLastFrame, -20, 0}, {Do::Spawn, 0, 0}},
     {{Op::CopyTargetKind, B, 0, 0}, {Op::CopyTargetId, B, 0, 0}, {Op::Hits, B, 1, 0}, {Op::CopySkill, B, 0, 0},
      {Op::Timer, B, 1, 0}, {Op::Speed, B, 0, 0}, {Op::PlaceFromEffect, B, 0, 0}}},
    {1960, 1961, Moment::Marker, 1961, 0, Maker::OwnerOrFound, Attack::Caster, Pair::None, 0, true,
     {{Do::StopLooping, 0, 0}, {Do::Spawn, 0, 0}, {Do::StandAheadOfOwner, 5, 0}, {Do::FreeOnLastFrame, 0, 0}},
     {{Op::PlaceFromCaster, B, 0, 0}, {Op::TargetOfCaster, B, 0, 0}, {Op::RecordHitExtra, L, 0, 0},
      {Op::CopyHits, B, 0, 0}, {Op::CopySkill, B, 0, 0}, {Op::Timer, B, 0, 0}, {Op::Speed, B, 0, 0}}},
    {1589, 1590, Moment::Spent, 0, 0, Maker::OwnerOrFound, Attack::Caster, Pair::None, 0, false,
     {{Do::KeepLooping, 0, 0}, {Do::SpendFlight, 0, 0}, {Do::Spawn, 0, 0}},
     {{Op::TargetKind, B, 0, 0}, {Op::TargetId, B, -1, 0}, {Op::Hits, B, 1, 0}, {Op::CopySkill, B, 0, 0},
      {Op::PlaceFromEffect, B, 0, 0}, {Op::Speed, B, 0, 0}, {Op::NoFade, B, 0, 0}, {Op::NoFadeStep, B, 0, 0}}},
};
// clang-format on

// The chain the skill's target carries on: each stage stands by its target (k ahead by the
// target's facing, dy up or down) and makes the next one in the target's name.
struct TargetChainRow {
    // Matched against the effect's own kind, and the kind it makes: 1710 makes 1711, that makes
    // 1712, and that makes 1713. 1713 has no row in either table, so the chain stops there.
    int32_t kind, next;
    // Only the x offset is turned by the target's facing; dy is added as it stands.
    int16_t ahead, dy;
    // Without facesTarget the effect keeps its own facing, though its place still depends on the
    // target's.
    bool keepsLooping, facesTarget;
};
// Searched before kChains, so a kind listed here never reaches RunChain.
constexpr TargetChainRow kTargetChain[] = {
    {1710, 1711, 150, -60, true, false},
    {1711, 1712, 160, 0, false, true},
    {1712, 1713, 180, -30, false, true},
};

// Moves the effect to its target on every update, then makes the next stage at a single tick. The
// flag must agree with the real type of the target, because the casts below rely on it unchecked:
// true for the local player object, false for a remote one.
void CarryOn(MyStage& stage, jObject_Effect& e, const TargetChainRow& row, jObject& target, bool local) {
    const int8_t td = target.GetDirection();
    // For kind 1710 and a target at 500, 300 with facing -1, this gives x = 500 - 150 = 350 and y
    // = 300 - 60 = 240.
    e.SetPos(target.GetX() + static_cast<double>(row.ahead * td), target.GetY() + row.dy);
    if (row.facesTarget) e.SetDirection(td);
    // Everything above runs on each update and everything below only at this tick; without the
    // test each update would make another follow-up.
    if (!effstep::AtFrameTick(e, 1, 1)) return;
    jObject_Effect* f = nullptr;
    if (local) {
        auto& me = static_cast<jObject_MyPlayer&>(target);
        // The attack value is the target's own, not the one stored in the effect that hands over.
        f = stage.CreateMySkillEffect(&me, row.next, me.GetAttackDamage(), 1, 0, 0);
        if (f) f->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    } else {
        auto& p = static_cast<jObject_Player&>(target);
        f = stage.CreatePlayerSkillEffect(&p, row.next, p.m_nSkillAttackValue, 1);
        // The remote branch takes skill and level from what the player is casting at this moment,
        // while the local branch copies them from the effect.
        if (f) f->SetSkill(p.m_nCastSkillId, p.m_byCastSkillLevel);
    }
    if (!f) return;
    // The next stage finds its target again through this id and the target kind, so both have to
    // be handed on or the chain would lose its target.
    f->SetTargetId(e.m_nTargetId);
    f->m_byTargetKind = e.m_byTargetKind;
    f->m_byHitCount = 1;
    // Of the six pairings of stage and side, only the local step from 1710 to 1711 leaves this
    // field as the creating call set it.
    if (!(local && row.kind == 1710)) f->m_byHitExtra = 1;
}

// Picks the target by the effect's target kind: 0, 2 and 4 mean the local player, and other values
// are looked up among the remote players by server id.
void RunTargetChain(MyStage& stage, jObject_Effect& e, const TargetChainRow& row) {
    if (row.keepsLooping) effstep::KeepLooping(e);
    const uint8_t kind = e.m_byTargetKind;
    if (kind == 0 || kind == 2 || kind == 4) {
        // Only the local player carries these on; nobody when it is not there.
        if (e.m_nTargetId == g_nMyPlayerIndex && stage.m_pMyPlayer) CarryOn(stage, e, row, *stage.m_pMyPlayer, true);
    } else if (g_pProject) {
        // The scan does not stop at a match; empty slots and inactive players are passed over.
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* p = g_pProject->GetPlayer(i);
            if (p && p->m_bActive && p->m_nServerId == e.m_nTargetId) CarryOn(stage, e, row, *p, false);
        }
    }
    // Reached whether or not a target was found: with none, the effect stays where it is, makes
    // nothing and still ends with its animation.
    effstep::FadeAndFreeOnLastFrame(e, -20.0f);
}

}  // namespace

// Sends each effect down exactly one path, the target chain or the general table.
void RunHandOver(EffectStep& step) {
    for (const TargetChainRow& row : kTargetChain)
        if (row.kind == step.e->m_nKind) {
            RunTargetChain(*step.stage, *step.e, row);
            return;
        }
    RunChain(step, kChains);
}
