// The entry of the skill-id chain, the local player's caster and the steps the blocks share.
#include "objects/SkillIdChain.h"

#include <cmath>
#include <initializer_list>

#include "core/Vec3.h"
#include "data/M000011Tbl.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/SkillIdChainSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace skillchain {

// Facing is reduced to -1 or 1, with every value but -1 counting as 1, so offsets multiplied by d
// mirror cleanly. Position, range step and count are copies: a block that changes the caster does
// not change them.
Chain::Chain(SkillCaster& c) : caster(c) {
    X = c.X;
    Y = c.Y;
    d = c.f == -1 ? -1 : 1;
    s = c.rangeStep;
    N = c.targetCount;
}

int Chain::T(int i) const { return caster.Target(i); }

// Stamps the whole list's count on the effect, narrowed to a signed byte. Null comes back when the
// caster makes no effect, so callers test for it.
jObject_Effect* Chain::TargetEffect(int attachKind, int attachId, int x, int y) {
    jObject_Effect* e = caster.TargetEffect(attachKind, attachId, x, y);
    if (e) e->m_byHitCount = static_cast<int8_t>(caster.targetCount);
    return e;
}

// Starts with a count of 1; blocks whose single effect stands for the whole list overwrite it.
jObject_Effect* Chain::Toward() {
    jObject_Effect* e = caster.TargetEffectToward(K(), 0, 0, 0, 0);
    if (e) e->m_byHitCount = 1;
    return e;
}

jObject_Effect* Chain::CharEffect(int kind, int x, int y) { return caster.CharEffect(kind, x, y, 0); }

// A negative level means the caster's own. False leaves out untouched, so a caller's preset
// survives a missing row, while a level out of range still returns true and writes 0.
bool Chain::Row(int row, float* out, int level) const {
    const ::SkillEffect* r = M000011Tbl::GetValueRow(g_M000011Tbl.Find(Id()), row);
    if (!r) return false;
    const int l = level < 0 ? caster.level : level;
    // Levels come from skill messages as signed bytes: one outside 1-40 has no value.
    *out = l >= 1 && l <= kSkillLevels ? r->values[l - 1] : 0.0f;
    return true;
}

bool Chain::RecordFlag(uint8_t* out) const { return caster.RecordFlag(Id(), out); }

bool Chain::RecordTargetCount(uint8_t* out) const {
    const SkillDataRec* rec = g_M000011Tbl.Find(Id());
    if (!rec) return false;
    *out = rec->byHitCount;
    return true;
}

// Ids from 10000 on are monsters: 10025 gives {2, 25}, 25 gives {1, 25}, and a negative id gives
// {0, -1}, attached to nothing.
Attach SplitAttach(int t) {
    if (t >= 10000) return {2, t - 10000};
    if (t >= 0) return {1, t};
    return {0, -1};
}

Attach TargetAttach(const Chain& c, int t, int negativeId) {
    const int k = c.K();
    if (k == 4) return SplitAttach(t);
    if (k == 0) return {0, -1};
    return t >= 0 ? Attach{k, t} : Attach{0, negativeId};
}

// Unlike TargetAttach, keeps the raw kind for a negative id: kind 4 with id -1 stays {4, -1}.
Attach SpawnAttach(const Chain& c, int t) {
    const int k = c.K();
    if (k == 4 && t >= 0) return SplitAttach(t);
    return {k, t};
}

// A mixed list keeps kind 4 on the effect and only strips the offset, so 10025 is stored as id 25.
// A negative mixed id, or kind 0 without zeroGivesId, leaves the effect's attachment as it was.
void ListAttach(const Chain& c, jObject_Effect* e, int t, bool zeroGivesId) {
    const int k = c.K();
    if (k == 4) {
        if (t < 0) return;
        e->m_byTargetKind = 4;
        e->m_nTargetId = static_cast<int16_t>(t >= 10000 ? t - 10000 : t);
        return;
    }
    if (k == 0 && !zeroGivesId) return;
    e->m_byTargetKind = static_cast<uint8_t>(k);
    e->m_nTargetId = static_cast<int16_t>(t);
}

void SetTargetPoint(jObject_Effect* e, double x, double y) {
    e->m_fTargetX = static_cast<float>(x);
    e->m_fTargetY = static_cast<float>(y);
}

// On success the effect's follow point becomes its target point. On false, also without a project,
// nothing is set here and the caller supplies the fallback point.
bool PlaceOnTarget(jObject_Effect* e, double x, double y) {
    if (!g_pProject || !g_pProject->FollowTarget(static_cast<float>(x), static_cast<float>(y), e)) return false;
    SetTargetPoint(e, e->m_fFollowX, e->m_fFollowY);
    return true;
}

void PlaceAhead(jObject_Effect* e, double x, double y) {
    SetTargetPoint(e, x, y);
    e->SetPos(x, y);
}

void HeadToTargetPoint(jObject_Effect* e, int facing) {
    const Vec3 to{e->m_fTargetX, e->m_fTargetY, 0.0f};
    const Vec3 from{static_cast<float>(e->GetX()), static_cast<float>(e->GetY()), 0.0f};
    Vec3 v;
    Vec3Subtract(&v, &to, &from);
    // A zero vector has no direction to normalize, so an effect already on its target point moves
    // along the facing.
    if (v.x == 0.0f && v.y == 0.0f)
        Vec3Set(&v, static_cast<float>(facing), 0.0f, 0.0f);
    else
        Vec3Normalize(&v);
    e->SetMoveDirection(v.x, v.y, 0.0f);
}

void SetRange(jObject_Effect* e, int range) { e->m_nParam1 = e->m_nParam2 = range; }

void Fade(jObject_Effect* e, bool on, float step) {
    e->m_bFade = on ? 1 : 0;
    e->m_fFadeStep = step;
}

void AimAhead(const Chain& c, jObject_Effect* e, float reach, float lift) {
    if (g_pProject)
        g_pProject->AimAtTarget(static_cast<float>(c.X), static_cast<float>(c.Y), reach, lift,
                                static_cast<int8_t>(c.d), e, 500.0f);
}

void Homing(Chain& c, jObject_Effect* e) {
    const int t0 = c.T(0);
    jObject* target = nullptr;
    switch (c.K()) {
    case 0: e->SetDirection(static_cast<int8_t>(c.d)); return;
    case 1: target = g_MyStage.FindPlayer(t0, 31); break;
    case 2: target = g_MyStage.FindMonster(t0, 31); break;
    // A mixed list names monsters from 10000 on: each id is looked up where it belongs.
    case 4: target = t0 >= 10000 ? g_MyStage.FindMonster(t0 - 10000, 31) : g_MyStage.FindPlayer(t0, 31); break;
    case 3:
        if (c.caster.rules.resetsTargetKind3) c.caster.targetKind = 0;
        return;
    default: return;
    }
    // The target may be gone: the effect drops its target kind and flies straight along the
    // facing.
    if (!target) {
        e->m_byTargetKind = 0;
        e->SetDirection(static_cast<int8_t>(c.d));
        return;
    }
    double x = 0, y = 0;
    target->GetPosition(&x, &y);
    // Aims 35 above the target's position, from wherever the effect stands now, so it must be
    // positioned before this call.
    SetTargetPoint(e, x, y - 35);
    HeadToTargetPoint(e, c.d);
}

}  // namespace skillchain

using namespace skillchain;

void RunSkillIdChain(SkillCaster& caster) {
    if (caster.secKind < 1) return;
    Chain c(caster);
    const int id = c.Id();
    // The first entry with the id wins and ends the search, so an id in an earlier table hides the
    // same id in a later one. DefaultBlock runs only when no table has it.
    for (std::span<const Block> table : {TargetBlocks(), RowBlocks(), VolleyBlocks()})
        for (const Block& b : table)
            if (b.id == id) {
                b.run(c);
                return;
            }
    DefaultBlock(c);
}

void RunSkillIdChain(jObject_MyPlayer& player) { RunSkillIdChain(player, nullptr); }

void RunSkillIdChain(jObject_MyPlayer& player, jObject_Effect* mainEffect) {
    LocalSkillCaster caster(player);
    // Must be set before the chain runs, as Main32207 reads it; Commit comes last because the
    // blocks' changes are held in the caster until then.
    caster.mainEffect = mainEffect;
    RunSkillIdChain(static_cast<SkillCaster&>(caster));
    caster.Commit();
}
