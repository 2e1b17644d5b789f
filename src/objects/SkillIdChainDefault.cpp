// The end of the skill-id chain: the homing volleys, the effect of skill 33402, and the one
// target effect in front of the caster that every other skill id makes, adjusted for a few.
#include "data/M000011Tbl.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/SkillIdChainSteps.h"
#include "objects/jObject_Effect.h"
#include "world/MapMath.h"

using mapmath::Trunc;

namespace skillchain {
namespace {

int8_t Dir(const Chain& c) { return static_cast<int8_t>(c.d); }

// The volleys: homing shots from in front of the caster, each starting 5 later than the last.
void Volley(Chain& c, int count) {
    for (int n = 0; n < count; ++n) {
        const Attach a = SpawnAttach(c, c.T(0));
        jObject_Effect* e = c.TargetEffect(a.kind, a.id, Trunc(c.X) + 100 * c.d, Trunc(c.Y) - 35);
        if (!e) continue;
        float speed = 0.0f;
        if (c.Row(3, &speed)) e->m_fSpeed = speed;
        Homing(c, e);
        e->m_nLife = 5 * n;
    }
}
void Volley3(Chain& c) { Volley(c, 3); }
void Volley4(Chain& c) { Volley(c, 4); }

// 33402: an effect of kind 1952 that keeps the caster's own first range value.
void Stay33402(Chain& c) {
    jObject_Effect* e = c.SkillEffect(1952);
    if (!e) return;
    e->m_fHitExtraValue = c.caster.value;
    e->SetPos(c.X + 30 * c.d, c.Y);
    e->SetDirection(Dir(c));
    e->m_bFade = 1;
    e->m_byTargetKind = 0;
    e->m_nTargetId = -1;
    e->m_byHitCount = static_cast<int8_t>(c.N);
    e->SetSkill(c.Id(), static_cast<uint8_t>(c.caster.level));
    skillstep::SkillDataByte(33402, &e->m_byHitExtra);
    e->m_nParam1 = c.caster.ownRange;
    e->m_fFadeStep = 0.0f;
    e->m_fSpeed = 0.0f;
    e->SetScale(1.0f);
}

constexpr Block kBlocks[] = {
    {10212, Volley3}, {1003, Volley3}, {11112, Volley3}, {13210, Volley4}, {14110, Volley4}, {33402, Stay33402},
};

// The adjustments of the default effect, by the skill id the spawner left.
void RowSpeed(const Chain& c, jObject_Effect* e, int row) {
    float v = 0.0f;
    if (c.Row(row, &v)) e->m_fSpeed = v;
}

void Adjust(Chain& c, jObject_Effect* e) {
    switch (c.Id()) {
    case 31309:
        e->SetScale(2.0f);
        e->m_fSpeed = 10.0f;
        e->m_fAlpha = 1.0f;
        Fade(e, true, 15.0f);
        return;
    case 13509: e->m_fSpeed = 32.0f; return;
    case 33302: e->SetPos(c.X - 20 * c.d, c.Y + 20); return;
    case 33306:
        e->SetDirection(Dir(c));
        Fade(e, false, 0.0f);
        e->m_fHitExtraValue = c.caster.value;
        return;
    case 31211:
    case 32211:
        RowSpeed(c, e, 4);
        Homing(c, e);
        return;
    case 33109:
        e->m_fSpeed = 15.0f;
        e->SetDirection(Dir(c));
        Homing(c, e);
        return;
    case 31411:
        RowSpeed(c, e, 5);
        e->MoveBy(0.0, -10.0);
        return;
    case 33311:
        e->SetDirection(Dir(c));
        RowSpeed(c, e, 3);
        e->m_fHitExtraValue = c.caster.value;
        e->m_nParam1 = 40 * c.s;
        e->SetPos(c.X + 20, c.Y + 20);
        return;
    case 8:
    case 9:
    case 10:
        e->SetDirection(Dir(c));
        e->m_fSpeed = 20.0f;
        e->SetPos(c.X + 30 * c.d, c.Y - 35);
        AimAhead(c, e, 100.0f, 35.0f);
        return;
    case 31607:
        e->m_fSpeed = 20.0f;
        Fade(e, false, 0.0f);
        return;
    case 33411:
    case 63403:
        c.RecordFlag(&e->m_byHitExtra);
        Fade(e, true, 0.0f);
        e->SetPos(c.X + 10 * c.d, c.Y);
        e->m_fAlpha = 255.0f;
        return;
    default: return;
    }
}

}  // namespace

std::span<const Block> VolleyBlocks() { return kBlocks; }

void DefaultBlock(Chain& c) {
    const Attach a = SpawnAttach(c, c.T(0));
    if (jObject_Effect* e = c.TargetEffect(a.kind, a.id, Trunc(c.X) + 20 * c.d, Trunc(c.Y) - 35)) Adjust(c, e);
}

}  // namespace skillchain
