// The blocks of the skill-id chain that send effects at the skill's targets: pairs attached to
// the first targets, projectiles toward them, strikes that fall onto them and effects that
// stand on them or ahead of the caster.
#include <cmath>

#include "objects/SkillIdChainSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "world/MapMath.h"
#include "world/jProject.h"

using mapmath::Trunc;

namespace skillchain {
namespace {

int8_t DirSkillIdChainTargets(const Chain& c) { return static_cast<int8_t>(c.d); }

void SetSkillSkillIdChainTargets(const Chain& c, jObject_Effect* e) { e->SetSkill(c.Id(), static_cast<uint8_t>(c.caster.level)); }

// Under the marks rule: the record flag, the effect value and the skill once more.
void MarkSkillSkillIdChainTargets(const Chain& c, jObject_Effect* e) {
    if (!c.caster.rules.marks) return;
    framefx::Mark(c.caster, e);
    SetSkillSkillIdChainTargets(c, e);
}

void UnattachSkillIdChainTargets(jObject_Effect* e) {
    e->m_byTargetKind = 0;
    e->m_nTargetId = -1;
}

// The last settings of the blocks that stand on their target or before the caster.
void SettleSkillIdChainTargets(const Chain& c, jObject_Effect* e) {
    e->m_byTargetKind = 0;
    e->m_byHitCount = static_cast<int8_t>(c.N);
    SetSkillSkillIdChainTargets(c, e);
    e->m_fSpeed = 0.0f;
}

// 10209, 11106: two effects attached from the first two targets.
void Pair(Chain& c) {
    const Attach a0 = TargetAttach(c, c.T(0), -1);
    c.TargetEffect(a0.kind, a0.id, Trunc(c.X + 40 * c.d), Trunc(c.Y - 35));
    const Attach a1 = TargetAttach(c, c.T(1), -1);
    c.TargetEffect(a1.kind, a1.id, Trunc(c.X - 30 * c.d), Trunc(c.Y - 25));
}

}  // namespace

void ShootFromCaster(Chain& c, jObject_Effect* e) {
    const bool found = PlaceOnTarget(e, c.X, c.Y);
    e->SetPos(c.X, c.Y);
    if (!found) SetTargetPoint(e, c.X + c.d * (c.s - 1) * 50.0, c.Y);
    e->m_fStartX = static_cast<float>(e->GetX());
    e->m_fStartY = static_cast<float>(e->GetY());
    const int distance = Trunc(std::fabs(e->GetX() - e->m_fTargetX));
    e->m_nLife = distance;
    SetRange(e, distance);
    HeadToTargetPoint(e, c.d);
}

namespace {

// 33111: three projectiles at most per start of the skill, however many frame events fire.
void Counted(Chain& c) {
    int32_t& count = c.caster.spawnCount;
    if (count >= 3) return;
    jObject_Effect* e = c.Toward();
    ++count;
    if (!e) return;
    e->SetDirection(DirSkillIdChainTargets(c));
    e->m_fSpeed = 15.0f;
    e->SetScale(1.0f);
    e->m_byHitCount = 1;
    e->m_fHitExtraValue = c.caster.value;
    c.RecordFlag(&e->m_byHitExtra);
    ListAttach(c, e, c.T(0), false);
    ShootFromCaster(c, e);
}

// 61103 and 62103: ahead of the caster by the record's x offset (not mirrored), fading in, with
// the record's target count and flag.
void FadeInFromRows(Chain& c, jObject_Effect* e, int offsetLevel, int ahead) {
    float xo = 0.0f;
    uint8_t count = 0;
    if (c.Row(2, &xo, offsetLevel)) xo = static_cast<float>(Trunc(xo));
    if (c.RecordTargetCount(&count)) e->m_byHitCount = static_cast<int8_t>(count);
    c.RecordFlag(&e->m_byHitExtra);
    e->SetDirection(DirSkillIdChainTargets(c));
    e->SetPos(c.X + xo + ahead * c.d, c.Y + 20);
    Fade(e, true, -1.0f);
    SetSkillSkillIdChainTargets(c, e);
}

void FromRows61103(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    float v = 0.0f;
    e->m_fSpeed = c.Row(3, &v) ? v : 0.0f;
    if (c.Row(4, &v)) e->m_fHitExtraValue = v;
    FadeInFromRows(c, e, -1, 10);
}

// 62103 reads its offset at the level a fresh effect carries, before its skill is set.
void FromRows62103(Chain& c) {
    jObject_Effect* e = c.SkillEffect(c.caster.secKind);
    if (!e) return;
    float v = 0.0f;
    if (c.Row(3, &v)) e->m_fHitExtraValue = v;
    FadeInFromRows(c, e, e->m_bySkillLevel, 140);
}

void Strike62603(Chain& c) {
    jObject_Effect* e = c.SkillEffect(1911);
    if (!e) return;
    UnattachSkillIdChainTargets(e);
    e->SetTarget(0.0f, 0.0f, 0.0f);
    e->m_byHitCount = static_cast<int8_t>(c.N);
    SetSkillSkillIdChainTargets(c, e);
    SetRange(e, c.Range());
    e->SetDirection(DirSkillIdChainTargets(c));
    c.RecordFlag(&e->m_byHitExtra);
    float v = 0.0f;
    if (c.Row(2, &v)) e->m_fHitExtraValue = v;
    if (c.Row(4, &v)) e->m_fSpeed = v;
    ListAttach(c, e, c.T(0), true);
    if (!PlaceOnTarget(e, c.X, c.Y)) e->SetPos(c.X + 250 * c.d, c.Y - 50);
}

// 33207. It also asks for a character effect of the target-effect kind, which the character
// effect creation does not make (that kind is a skill effect's).
void OnTarget33207(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    e->SetDirection(DirSkillIdChainTargets(c));
    Fade(e, true, -1.0f);
    ListAttach(c, e, c.T(0), true);
    if (!PlaceOnTarget(e, c.X, c.Y)) e->SetPos(c.X + c.d * (c.s - 1) * 80.0, c.Y);
    SettleSkillIdChainTargets(c, e);
    if (jObject_Effect* g = c.CharEffect(c.caster.secKind, Trunc(c.X), Trunc(c.Y)))
        g->SetDirection(e->GetDirection());
}

// 13311, 14311: three shots aimed ahead, reaching 0.2, 0.4 and 0.6 of the standard range.
void Fan13311(Chain& c) {
    for (int i = 0; i < 3; ++i) {
        jObject_Effect* e = c.SkillEffect(c.caster.secKind);
        if (!e) continue;
        e->SetPos(c.d == 1 ? c.X + 30 : c.X - 30, c.Y + 15);
        ListAttach(c, e, c.T(0), true);
        e->m_byHitCount = static_cast<int8_t>(c.N);
        e->m_byTargetKind = 0;
        SetSkillSkillIdChainTargets(c, e);
        e->m_fSpeed = 8.0f;
        SetRange(e, c.Range() * (i + 1) * 6 / 30);
        if (c.K() >= 1) e->SetDirection(1);
        AimAhead(c, e, 100.0f, 35.0f);
    }
}

// 13407, 14207 and 13506: two effects behind the caster attached from the first two targets.
void Behind(Chain& c, const int (&dx)[2], const int (&dy)[2]) {
    const int x = Trunc(c.X), y = Trunc(c.Y);
    for (int i = 0; i < 2; ++i) {
        const Attach a = TargetAttach(c, c.T(i), c.T(i));
        if (jObject_Effect* e = c.TargetEffect(a.kind, a.id, x - c.d * dx[i], y - dy[i]))
            e->m_fSpeed = static_cast<float>(20 - 2 * i);
    }
}
void Behind13407(Chain& c) { Behind(c, {10, 30}, {55, 25}); }
void Behind13506(Chain& c) { Behind(c, {0, 10}, {40, 25}); }

// 13207, 14107: two unattached effects that hand their second attach to what follows them.
void Handover(Chain& c) {
    const int x = Trunc(c.X), y = Trunc(c.Y);
    const int px[2] = {x + 30 * c.d, x}, py[2] = {y - 39, y - 19};
    for (int i = 0; i < 2; ++i) {
        jObject_Effect* e = c.TargetEffect(0, -1, px[i], py[i]);
        if (!e) continue;
        e->m_nSubTarget = c.caster.secKind;
        e->SetDirection(DirSkillIdChainTargets(c));
        e->m_byLevel = static_cast<uint8_t>(c.s);
        if (c.caster.rules.handoverAtSpeed)
            e->m_fSpeed = 20.0f;
        else
            e->SetSkillUseCount(c.caster.useCount);
        const Attach a = SplitAttach(c.T(i));
        e->m_bySavedTargetKind = static_cast<uint8_t>(a.kind);
        e->m_nSavedTargetId = static_cast<int16_t>(a.id);
    }
}

// The falling strikes: over the target monsters found in slot order, then in front of the
// caster up to the count. The front is bounded by the six target ids either way.
struct Fall {
    int count;        // effects in all
    bool heightStop;  // the scan stops at a height of 260 (else at the count)
    bool attack;      // attack value and facing set
};

void FallOne(Chain& c, const Fall& f, int n, double x, double y, double tx, double ty) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    e->SetPos(x, y);
    e->SetTarget(static_cast<float>(tx), static_cast<float>(ty), 0.0f);
    e->m_fSpeed = static_cast<float>(30 - 3 * n);
    if (f.attack) {
        e->m_nAttack = c.caster.attack;
        e->SetDirection(DirSkillIdChainTargets(c));
    }
    MarkSkillSkillIdChainTargets(c, e);
}

void Falls(Chain& c, const Fall& f) {
    int n = 0;
    if (c.K() == 2 && g_pProject) {
        int next = 0, h = 200;
        for (int slot = 0; slot < jProject::kMonsters && next < 6; ++slot) {
            jObject_Monster* m = g_pProject->GetMonster(slot);
            if (!m || !m->m_bActive) continue;
            if (f.heightStop ? h >= 260 : n >= f.count) break;
            if (m->m_nServerId != c.T(next)) continue;
            const int mx = Trunc(m->GetX()), my = Trunc(m->GetY());
            if (c.d == 1)
                FallOne(c, f, n, mx - 100, my - h, mx + 20, my);
            else
                FallOne(c, f, n, mx + 100, my - h, mx - 20, my);
            ++n, h += 20, ++next;
        }
    }
    for (; n < f.count; ++n) {
        const int off = 100 + 50 * n, h = 200 + 20 * n;
        if (c.d == 1)
            FallOne(c, f, n, c.X + off - 100, c.Y - h, c.X + off + 20, c.Y);
        else
            FallOne(c, f, n, c.X - off + 100, c.Y - h, c.X - off - 20, c.Y);
    }
}
void Falls13307(Chain& c) { Falls(c, {3, true, true}); }
void Falls10305(Chain& c) { Falls(c, {c.N < 6 ? c.N : 6, false, false}); }

// 31308: one effect high above each target (or ahead of the caster), dropping onto it.
void Drops31308(Chain& c) {
    const int count = c.N < 6 ? c.N : 6;
    for (int n = 0; n < count; ++n) {
        jObject_Effect* e = c.Toward();
        if (!e) continue;
        e->SetDirection(DirSkillIdChainTargets(c));
        ListAttach(c, e, c.T(n), true);
        e->m_fSpeed = 30.0f;
        e->SetScale(1.8f);
        e->m_byHitCount = 1;
        if (PlaceOnTarget(e, c.X, c.Y)) {
            e->SetPos(e->GetX(), e->GetY() - 384);
        } else {
            SetTargetPoint(e, c.X + 90 * (n + 1) * c.d, c.Y);
            e->SetPos(e->m_fTargetX, c.Y - 384);
        }
        e->SetTarget(e->m_fTargetX, e->m_fTargetY + 16, 0.0f);
        MarkSkillSkillIdChainTargets(c, e);
    }
}

// 32301: one effect above and behind each target (or a point ahead), stacked 40 higher each.
void Dives32301(Chain& c) {
    const int count = c.N < 6 ? c.N : 6;
    for (int n = 0; n < count; ++n) {
        jObject_Effect* e = c.Toward();
        if (!e) continue;
        e->SetDirection(DirSkillIdChainTargets(c));
        ListAttach(c, e, c.T(n), true);
        e->m_fSpeed = 30.0f;
        e->m_byHitCount = 1;
        if (PlaceOnTarget(e, c.X, c.Y)) {
            e->SetPos(e->GetX() - 160 * c.d, e->GetY() - 350 - 40 * n);
        } else {
            SetTargetPoint(e, c.X + 100 * (n + 1) * c.d, c.Y);
            e->SetPos(e->m_fTargetX - 160 * c.d, c.Y - 350 - 40 * n);
        }
        e->SetTarget(e->m_fTargetX, e->m_fTargetY, 0.0f);
    }
}

// 52402: a skill effect of kind 1726 raised above the caster and a projectile at it, both sent
// ahead by the range step.
void Pair52402(Chain& c) {
    jObject_Effect* a = c.SkillEffect(1726);
    jObject_Effect* b = c.Toward();
    const float tx = static_cast<float>(c.X + c.d * c.s * 50.0), ty = static_cast<float>(c.Y - 20);
    if (b) {
        UnattachSkillIdChainTargets(b);
        b->SetDirection(DirSkillIdChainTargets(c));
        b->m_byHitCount = static_cast<int8_t>(c.N);
        b->SetPos(c.X, c.Y);
        b->SetTarget(tx, ty, 0.0f);
    }
    if (a) {
        a->SetPos(c.X, c.Y);
        UnattachSkillIdChainTargets(a);
        a->SetTarget(0.0f, 0.0f, 0.0f);
        a->m_byHitCount = static_cast<int8_t>(c.N);
        SetSkillSkillIdChainTargets(c, a);
        SetRange(a, c.Range());
        a->SetDirection(DirSkillIdChainTargets(c));
        a->m_fSpeed = a->m_nParam1 > 0 ? 32.0f : 0.0f;
        a->SetPos(c.X, c.Y - 100);
        a->SetTarget(tx, ty, 0.0f);
    }
}

// 51202, 52202, 51402: on the target, or 200 ahead of the record's x offset (a copy's 51402
// takes none).
void Ahead51202(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    float xo = 0.0f;
    if ((c.Id() != 51402 || c.caster.rules.offset51402) && c.Row(3, &xo)) xo = static_cast<float>(Trunc(xo));
    e->SetDirection(DirSkillIdChainTargets(c));
    e->m_fSpeed = 0.0f;
    e->m_byHitCount = static_cast<int8_t>(c.N);
    ListAttach(c, e, c.T(0), false);
    if (!PlaceOnTarget(e, c.X + xo, c.Y)) {
        SetTargetPoint(e, c.X + 200 * c.d, c.Y);
        e->SetPos(c.X + xo + 200 * c.d, c.Y);
    }
}

// The main kind as a character effect at the caster, facing as the skill effect does.
void MainAsCharEffect(Chain& c, jObject_Effect* e) {
    if (jObject_Effect* g = c.CharEffect(c.caster.mainKind, Trunc(c.X), Trunc(c.Y)))
        g->SetDirection(e->GetDirection());
}

void OnTarget52302(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    MainAsCharEffect(c, e);
    ListAttach(c, e, c.T(0), true);
    if (!PlaceOnTarget(e, c.X, c.Y)) e->SetPos(c.X + c.d * (c.s - 1) * 30.0, c.Y);
    SettleSkillIdChainTargets(c, e);
}

void Ground33305(Chain& c) {
    jObject_Effect* e = c.SkillEffect(1780);
    if (!e) return;
    UnattachSkillIdChainTargets(e);
    e->m_byHitCount = static_cast<int8_t>(c.N);
    SetSkillSkillIdChainTargets(c, e);
    e->m_fSpeed = 0.0f;
    e->SetScale(1.0f);
    e->SetPos(c.X + c.d * c.s * 60.0, c.Y);
    e->m_fHitExtraValue = c.caster.value;
    SetRange(e, c.s * 100);
}

// 33308 and its twins: on the target or a little ahead, fading in; 52303 and 51303 show the
// main kind at the caster too, and 51303 takes its value from row 4.
void OnTargetFading(Chain& c, bool charEffect, bool rowValue) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    c.RecordFlag(&e->m_byHitExtra);
    float v = c.caster.value;
    if (!rowValue || c.Row(4, &v)) e->m_fHitExtraValue = v;
    e->SetDirection(DirSkillIdChainTargets(c));
    if (charEffect) MainAsCharEffect(c, e);
    Fade(e, true, -1.0f);
    ListAttach(c, e, c.T(0), true);
    if (!PlaceOnTarget(e, c.X, c.Y)) e->SetPos(c.X + c.d * (c.s - 1) * 30.0, c.Y);
    SettleSkillIdChainTargets(c, e);
}
void OnTarget33308(Chain& c) { OnTargetFading(c, false, false); }
void OnTarget52303(Chain& c) { OnTargetFading(c, true, false); }
void OnTarget51303(Chain& c) { OnTargetFading(c, true, true); }

constexpr Block kSkillIdChainTargetsBlocks[] = {
    {10209, Pair},          {11106, Pair},          {33111, Counted},       {61103, FromRows61103},
    {62103, FromRows62103}, {62603, Strike62603},   {33207, OnTarget33207}, {13311, Fan13311},
    {14311, Fan13311},      {13407, Behind13407},   {14207, Behind13407},   {13506, Behind13506},
    {13207, Handover},      {14107, Handover},      {13307, Falls13307},    {14307, Falls13307},
    {10305, Falls10305},    {11305, Falls10305},    {31308, Drops31308},    {32301, Dives32301},
    {52402, Pair52402},     {51202, Ahead51202},    {52202, Ahead51202},    {51402, Ahead51202},
    {52302, OnTarget52302}, {33305, Ground33305},   {33308, OnTarget33308}, {52303, OnTarget52303},
    {51303, OnTarget51303},
};

}  // namespace

std::span<const Block> TargetBlocks() { return kSkillIdChainTargetsBlocks; }

}  // namespace skillchain
