// The blocks of the skill-id chain that set effects out in front of the caster: effects ahead
// or on the target, rows and rings of effects, strikes falling in front, the effects the
// spawner places by itself, and the four-part strike around a target point.
#include <initializer_list>

#include "media/PackLookup.h"
#include "objects/SkillIdChainSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "world/MapMath.h"
#include "world/jMap.h"
#include "world/jProject.h"

using mapmath::Trunc;

namespace skillchain {
namespace {

int8_t DirSkillIdChainRows(const Chain& c) { return static_cast<int8_t>(c.d); }
int8_t Count(const Chain& c) { return static_cast<int8_t>(c.N); }

void SetSkill(const Chain& c, jObject_Effect* e) { e->SetSkill(c.Id(), static_cast<uint8_t>(c.caster.level)); }

// Under the marks rule: the record flag, the effect value and the skill once more.
void MarkSkill(const Chain& c, jObject_Effect* e) {
    if (!c.caster.rules.marks) return;
    framefx::Mark(c.caster, e);
    SetSkill(c, e);
}

// The same pair SplitAttach gives for a negative id: kind 0, id -1.
void Unattach(jObject_Effect* e) {
    e->m_byTargetKind = 0;
    e->m_nTargetId = -1;
}

// Attach kind and id as the blocks name them, straight onto the effect.
void AttachTo(jObject_Effect* e, int kind, int id) {
    // Both values are narrowed, the kind to 8 bits and the id to 16. Blocks that call ListAttach
    // afterwards use this as a preset which the list may replace.
    e->m_byTargetKind = static_cast<uint8_t>(kind);
    e->m_nTargetId = static_cast<int16_t>(id);
}

// 33202 and 31301: on the target, or 200 ahead.
void OnTargetOrAhead(Chain& c, float scale) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    e->SetDirection(DirSkillIdChainRows(c));
    e->m_fSpeed = 0.0f;
    e->m_byHitCount = Count(c);
    // A scale of 0 means the effect keeps the size it was created with.
    if (scale > 0.0f) e->SetScale(scale);
    ListAttach(c, e, c.T(0), false);
    // The fallback sets the target point and the position together, so the effect stands on its
    // own target point. At x 500 facing -1 that is x 300.
    if (!PlaceOnTarget(e, c.X, c.Y)) PlaceAhead(e, c.X + 200 * c.d, c.Y);
}
void Ahead33202(Chain& c) { OnTargetOrAhead(c, 0.0f); }
void Ahead31301(Chain& c) { OnTargetOrAhead(c, 2.0f); }

// Having an entry is what matters: it ends the table search, so these ids do not fall through to
// DefaultBlock and get an effect in front of the caster.
void Nothing(Chain&) {}

// A bare skill effect of the target-effect kind, unattached, with the skill and the count.
jObject_Effect* Plain(Chain& c) {
    // No position is set here. A caller that wants another place than the creation point moves the
    // effect afterwards.
    jObject_Effect* e = c.SkillEffect(c.caster.secKind);
    if (!e) return nullptr;
    Unattach(e);
    e->m_byHitCount = Count(c);
    SetSkill(c, e);
    return e;
}

void Drop32107(Chain& c) {
    jObject_Effect* e = c.SkillEffect(c.caster.secKind);
    if (!e) return;
    // Starts high and falls forward: from a caster at (500, 300) facing 1 it goes from (550, 100)
    // to (670, 310).
    e->SetPos(c.X + 50 * c.d, c.Y - 200);
    e->SetTarget(static_cast<float>(c.X + 170 * c.d), static_cast<float>(c.Y + 10), 0.0f);
    e->m_fSpeed = 28.0f;
    Unattach(e);
    e->m_byHitCount = Count(c);
    SetSkill(c, e);
    MarkSkill(c, e);
}

void Ahead32101(Chain& c) {
    jObject_Effect* e = Plain(c);
    if (!e) return;
    MarkSkill(c, e);
    // Range step 1 leaves the effect in place and each further step moves it 50 along the facing,
    // so step 3 gives 100.
    e->MoveBy(c.d * (c.s - 1) * 50.0, 0.0);
}

// 32207, 51302: the main effect of the frame event is finished here; nothing new is made.
void Main32207(Chain& c) {
    // The pointer is null when the frame event made no main effect or the caster was run without
    // one; then there is nothing to finish.
    jObject_Effect* e = c.caster.mainEffect;
    if (!e) return;
    Unattach(e);
    e->m_byHitCount = Count(c);
    SetSkill(c, e);
    e->m_nParam1 = 1;
}

void Behind33401(Chain& c) {
    if (jObject_Effect* e = Plain(c)) e->SetPos(c.X - 10 * c.d, c.Y);
}

void Shot31208(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    e->SetDirection(DirSkillIdChainRows(c));
    e->m_fSpeed = 15.0f;
    e->SetScale(1.0f);
    e->m_byHitCount = Count(c);
    // Called with false, so with target kind 0 the effect keeps the attachment it got at creation.
    ListAttach(c, e, c.T(0), false);
    ShootFromCaster(c, e);
}

// 32305: a row of falling effects, one per target up to the four offsets there are.
void Row32305(Chain& c) {
    const int s = c.s;
    // The offsets spread evenly about the caster as the range step grows: step 3 gives -100, -50,
    // 50 and 100, while step 1 gives 0 for all four. They count only when no target can be
    // followed.
    const int offsets[4] = {50 - 50 * s, 25 - 25 * s, 25 * s - 25, 50 * s - 50};
    const int count = c.N < 4 ? c.N : 4;
    for (int i = 0; i < count; ++i) {
        jObject_Effect* e = c.Toward();
        // A failed creation costs only its own place in the row; the other effects are still made.
        if (!e) continue;
        e->SetDirection(DirSkillIdChainRows(c));
        e->m_fSpeed = 30.0f;
        e->SetScale(2.0f);
        e->m_byHitCount = 1;
        if (!PlaceOnTarget(e, c.X, c.Y)) PlaceAhead(e, c.X + c.d * offsets[i], c.Y);
        // Reads the target point that either branch above has just set, so it must stay after
        // them. The effect heads 16 below that point.
        e->SetTarget(e->m_fTargetX, e->m_fTargetY + 16, 0.0f);
    }
}

// 32209: a shot with a child of effect kind 1286 that it does not carry along.
void Shot32209(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    e->SetDirection(DirSkillIdChainRows(c));
    e->m_fSpeed = 15.0f;
    e->SetScale(2.0f);
    Fade(e, false, 0.0f);
    e->SetPos(c.X + 28 * c.d, c.Y - 30);
    // Called with true: even with target kind 0 the kind and first id are written onto the effect.
    ListAttach(c, e, c.T(0), true);
    e->m_byHitCount = Count(c);
    // The child is optional: when it cannot be attached, the shot is still aimed and flies. Its
    // position mirrors with the facing, but its direction is fixed at 1.
    if (jObject_Effect* child =
            AttachCharacterEffect(e, GetEffectSprite(1286), GetEffectMotion(1286), kFixedChildKind, 3)) {
        child->SetPos(c.X + 90 * c.d, c.Y - 30);
        child->SetDirection(1);
        child->SetLoop(false);
        child->SetScale(2.0f);
    }
    AimAhead(c, e, 28.0f, 30.0f);
}

void Shot31109(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    ListAttach(c, e, c.T(0), true);
    e->SetScale(2.0f);
    e->SetPos(c.X + 18 * c.d, c.Y - 52);
    e->SetDirection(DirSkillIdChainRows(c));
    e->m_fSpeed = 15.0f;
    e->m_byHitCount = Count(c);
    AimAhead(c, e, 100.0f, 35.0f);
}

void Orbit31408(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    ListAttach(c, e, c.T(0), false);
    e->m_fSpeed = 30.0f;
    e->m_byHitCount = 1;
    e->ChangeAction(1);
    e->SetDirection(DirSkillIdChainRows(c));
    e->m_nMoveAngle = 270;
    if (!PlaceOnTarget(e, c.X, c.Y)) {
        // Without a target the point lies 50 per range step ahead: x 500, step 3, facing 1 gives
        // 650. The effect itself starts on the caster, and the line after the branch aims 25 above
        // the point in both cases.
        SetTargetPoint(e, c.X + c.d * c.s * 50.0, c.Y);
        e->SetPos(c.X, c.Y);
    }
    e->SetTarget(e->m_fTargetX, e->m_fTargetY - 25, 0.0f);
}

// 31407: ahead by the range step, kept 20 pixels inside the map.
void Ahead31407(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    Unattach(e);
    e->m_fSpeed = 5.0f;
    e->m_byHitCount = Count(c);
    e->ChangeAction(1);
    e->SetDirection(DirSkillIdChainRows(c));
    e->m_fAlpha = 1.0f;
    // With x 1950, step 2, facing 1 and a map 2000 wide, 2050 passes the edge and becomes 1980. A
    // negative x becomes 20, while one from 0 to 20 is left alone. Without a map the width is
    // unknown, so only the left edge is held.
    double px = c.X + c.d * c.s * 50.0;
    const jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    const double width = map ? map->GetBounds().right - map->GetBounds().left : 0.0;
    if (px < 0)
        px = 20;
    else if (map && px > width)
        px = width - 20;
    e->SetPos(px, c.Y);
}

void Ring31409(Chain& c) {
    // Modulo 360 these are 225, 135, 45 and 315, the four diagonals. All four effects start on the
    // caster and differ only in this angle and in the index 0-3 stored by SetRange.
    static constexpr int kAngles[4] = {225, 495, 405, 315};
    for (int i = 0; i < 4; ++i) {
        jObject_Effect* e = c.Toward();
        if (!e) continue;
        Unattach(e);
        e->ChangeAction(1);
        e->SetDirection(DirSkillIdChainRows(c));
        e->m_fSpeed = 150.0f;
        e->m_byHitCount = 1;
        e->m_nMoveAngle = kAngles[i];
        SetRange(e, i);
        e->SetPos(c.X, c.Y);
    }
}

void Wave32409(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    Unattach(e);
    e->SetDirection(DirSkillIdChainRows(c));
    e->m_fSpeed = 30.0f;
    e->m_byHitCount = Count(c);
    e->m_fAlpha = 1.0f;
    e->SetPos(c.X, c.Y - 20);
    // The target has the same height as the start, 20 above the caster, so the wave travels level.
    // Range step 4 sends it 200 ahead.
    e->SetTarget(static_cast<float>(c.X + c.d * c.s * 50.0), static_cast<float>(c.Y - 20), 0.0f);
}

void Shot52405(Chain& c) {
    jObject_Effect* e = c.TargetEffect(c.K(), 0, 0, 0);
    if (!e) return;
    // A preset: ListAttach below replaces it, except with target kind 0 or a mixed list whose
    // first id is negative, where the local player's id stays.
    AttachTo(e, c.K(), c.caster.localPlayerId);
    e->SetDirection(DirSkillIdChainRows(c));
    e->m_fSpeed = 30.0f;
    e->m_byHitCount = Count(c);
    e->m_fAlpha = 255.0f;
    ListAttach(c, e, c.T(0), false);
    if (!PlaceOnTarget(e, c.X, c.Y)) {
        SetTargetPoint(e, c.X + 200 * c.d, c.Y - 20);
        e->SetPos(c.X + 20 * c.d, c.Y - 20);
    }
}

// 31403: four strikes falling from 140 above onto the caster's height, farther ahead each (a
// copy's from 200 above, 100 apart and slower).
void Rain31403(Chain& c) {
    const bool low = c.caster.rules.lowRain31403;
    const int step = low ? 65 : 100, rise = low ? 140 : 200;
    const float speed = low ? 20.0f : 17.0f;
    for (int n = 0; n < 4; ++n) {
        jObject_Effect* e = c.Toward();
        if (!e) continue;
        // The low form falls at 90, 155, 220 and 285 ahead, the other at 90, 190, 290 and 390.
        const int o = 90 + step * n;
        e->ChangeAction(1);
        Unattach(e);
        e->SetDirection(DirSkillIdChainRows(c));
        e->m_fSpeed = speed;
        e->m_byHitCount = Count(c);
        e->m_fAlpha = 255.0f;
        e->SetPos(c.X + o * c.d, c.Y - rise);
        // The target takes its x from the effect, so SetPos has to come first; the strike then
        // falls straight down to the caster's height. The range values after it run 0, 3, 6 and 9.
        e->SetTarget(static_cast<float>(e->GetX()), static_cast<float>(c.Y), 0.0f);
        SetRange(e, 3 * n);
    }
}

// The id of the player slot (active) whose object id is the effect's own, the caster's copied at
// creation; -1 when none has it.
int CasterSlotId(const jObject_Effect* e) {
    if (!g_pProject) return -1;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        const jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == e->m_nServerId) return p->m_nServerId;
    }
    return -1;
}

// 51102, 52102: an effect that stays where it was made, attached to the player at this client;
// a copy's to its caster found in the player slots (51102 as a player, with the effect value).
void Stay(Chain& c, bool flag) {
    jObject_Effect* e = c.SkillEffect(c.caster.secKind);
    if (!e) return;
    if (flag) e->m_byHitExtra = 1;
    // Without the rule the effect is tied to the local player's id under the list's target kind.
    // With it, the caster is searched in the slots, and when none matches, the target id stays as
    // created while the kind is still written.
    if (!c.caster.rules.stayOnCaster) {
        AttachTo(e, c.K(), c.caster.localPlayerId);
    } else {
        e->m_byTargetKind = static_cast<uint8_t>(flag ? 1 : c.K());
        const int id = CasterSlotId(e);
        if (id >= 0) e->m_nTargetId = static_cast<int16_t>(id);
        if (flag) e->m_fHitExtraValue = c.caster.value;
    }
    e->m_byHitCount = Count(c);
    SetSkill(c, e);
    SetRange(e, c.Range());
    e->m_fSpeed = 0.0f;
}
void Stay51102(Chain& c) { Stay(c, true); }
void Stay52102(Chain& c) { Stay(c, false); }

void Shot51502(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    e->ChangeAction(1);
    // The caster's id is a preset that ListAttach replaces whenever the list gives an attachment.
    AttachTo(e, c.K(), c.caster.casterId);
    e->SetDirection(DirSkillIdChainRows(c));
    e->m_fSpeed = 20.0f;
    e->m_byHitCount = Count(c);
    e->m_fAlpha = 255.0f;
    ListAttach(c, e, c.T(0), false);
    if (!PlaceOnTarget(e, c.X, c.Y)) PlaceAhead(e, c.X + 200 * c.d, c.Y - 20);
}

// 52502: the shot and a character effect of kind 2595 where it would stand ahead.
void Shot52502(Chain& c) {
    jObject_Effect* e = c.Toward();
    // Made before the shot is tested for null, so the character effect appears even when the shot
    // could not be created. It is attached with the raw kind and first id, not split.
    if (jObject_Effect* g = c.CharEffect(2595, Trunc(c.X + 200 * c.d), Trunc(c.Y - 20))) {
        g->SetDirection(DirSkillIdChainRows(c));
        AttachTo(g, c.K(), c.T(0));
    }
    if (!e) return;
    // Row leaves this 0 when the row is missing, so the shot then gets speed 0 and not the one it
    // was created with.
    float speed = 0.0f;
    c.Row(3, &speed);
    e->m_fSpeed = speed;
    e->SetDirection(DirSkillIdChainRows(c));
    e->m_byHitCount = Count(c);
    ListAttach(c, e, c.T(0), false);
    if (!PlaceOnTarget(e, c.X, c.Y)) PlaceAhead(e, c.X + 200 * c.d, c.Y - 20);
}

// The effects the spawner places by itself, 40 pixels ahead (one for 33407) at the heights given.
void Placed(Chain& c, int ahead, std::initializer_list<int> rises) {
    // The offset is added before truncation and the effects are left as the creator makes them.
    // Rises go upward: with y 300, a rise of 40 places the effect at 260.
    const int x = Trunc(c.X + ahead * c.d), y = Trunc(c.Y);
    for (int rise : rises) c.TargetEffect(0, -1, x, y - rise);
}
void Placed13502(Chain& c) { Placed(c, 40, {40, 30, 35}); }
void Placed10503(Chain& c) { Placed(c, 40, {35, 30}); }
void Placed10507(Chain& c) { Placed(c, 40, {35}); }
void Placed51505(Chain& c) { Placed(c, 40, {0}); }
void Placed33407(Chain& c) { Placed(c, 1, {0}); }

// 31501, 32501: one shot from the caster's hand with the raw target kind and first id.
void Hand(Chain& c, float speed) {
    // Nothing is split here: a mixed list passes kind 4 with an id such as 10025 unchanged.
    if (jObject_Effect* e = c.TargetEffect(c.K(), c.T(0), Trunc(c.X) + 20 * c.d, Trunc(c.Y) - 35)) e->m_fSpeed = speed;
}
void Hand31501(Chain& c) { Hand(c, 25.0f); }
void Hand32501(Chain& c) { Hand(c, 30.0f); }

void Fall31504(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    e->ChangeAction(0);
    Unattach(e);
    e->SetDirection(DirSkillIdChainRows(c));
    const bool low = c.caster.rules.lowFall31504;
    // Under the low rule the effect keeps the speed it was created with.
    if (!low) e->m_fSpeed = 20.0f;
    e->m_byHitCount = Count(c);
    e->m_fAlpha = 255.0f;
    ListAttach(c, e, c.T(0), false);
    if (!PlaceOnTarget(e, c.X, c.Y)) {
        // Starts 300 behind a point 65 per range step ahead: x 500, step 2, facing 1 gives 630 -
        // 300 = 330. The target reuses that x, so the effect only drops the 14 or 21 to the
        // caster's height.
        e->SetPos(Trunc(c.X + 65.0 * c.s * c.d) - 300 * c.d, c.Y - (low ? 14 : 21));
        e->SetTarget(static_cast<float>(e->GetX()), static_cast<float>(c.Y), 0.0f);
    }
    SetRange(e, 0);
}

void Shot33511(Chain& c) {
    jObject_Effect* e = c.Toward();
    if (!e) return;
    float v = 0.0f;
    // The rows differ when missing: speed falls to 0, but the extra value and the range keep what
    // creation gave them. A row 2 value of 3 gives a range of 150.
    e->m_fSpeed = c.Row(3, &v) ? v : 0.0f;
    if (c.Row(4, &v)) e->m_fHitExtraValue = v;
    c.RecordFlag(&e->m_byHitExtra);
    if (c.Row(2, &v)) e->m_nParam1 = Trunc(v * 50.0);
    e->SetDirection(DirSkillIdChainRows(c));
    e->m_byHitCount = Count(c);
    ListAttach(c, e, c.T(0), false);
    // The result is kept because the start is set after the search in both cases, 20 ahead and 30
    // above. Without a target, the target point equals that start.
    const bool found = PlaceOnTarget(e, c.X, c.Y - 30);
    e->SetPos(c.X + 20 * c.d, c.Y - 30);
    if (!found) SetTargetPoint(e, c.X + 20 * c.d, c.Y - 30);
}

// The point the four parts of 32508 gather on.
void StrikePoint(const Chain& c, int* tx, int* ty) {
    *tx = *ty = 0;
    // The point is already (0, 0) here and stays so when no slot matches or the target kind has no
    // case.
    const int t0 = c.T(0);
    switch (c.K()) {
    case 0:
        *tx = Trunc(c.X) + 100 * c.d;
        *ty = Trunc(c.Y) - 35;
        return;
    case 2:
        if (!g_pProject) return;
        for (int i = 0; i < jProject::kMonsters; ++i) {
            const jObject_Monster* m = g_pProject->GetMonster(i);
            if (m && m->m_bActive && m->m_nServerId == t0) {
                *tx = Trunc(m->GetX());
                *ty = Trunc(m->GetY());
                return;
            }
        }
        return;
    case 1: {
        if (g_pProject)
            for (int i = 0; i < jProject::kPlayers; ++i) {
                const jObject_Player* p = g_pProject->GetPlayer(i);
                if (p && p->m_bActive && p->m_nServerId == t0) {
                    *tx = Trunc(p->GetX());
                    *ty = Trunc(p->GetY());
                    break;
                }
            }
        // (0, 0) serves as the mark for not found in the slots. Only the local player's id goes on
        // to the fallback: first the local player object, then the caster itself if it carries
        // that id.
        if ((*tx != 0 || *ty != 0) || t0 != c.caster.localPlayerId) return;
        const jObject* me = g_pMyPlayer ? static_cast<const jObject*>(g_pMyPlayer) : nullptr;
        if (!me && c.caster.self->m_nServerId == t0) me = c.caster.self;
        if (me) {
            *tx = Trunc(me->GetX());
            *ty = Trunc(me->GetY());
        }
        return;
    }
    default: return;
    }
}

void Gather32508(Chain& c) {
    struct Part {
        float angle;  // facing +1; facing -1 mirrors it by 180 degrees
        float speed;
        int dx, dy, travel;
    };
    // Each part starts at its own offset from the common point: for a target at (600, 400) the
    // first starts at (500, 240). The travel values rise by 15, from 5 to 50, which sets the parts
    // apart in time.
    static constexpr Part kParts[4] = {
        {50, 20, -100, -160, 5}, {-130, 15, 100, 90, 20}, {130, 15, 105, -165, 35}, {-50, 20, -100, 80, 50}};
    int tx = 0, ty = 0;
    StrikePoint(c, &tx, &ty);
    for (int i = 0; i < 4; ++i) {
        jObject_Effect* e = c.TargetEffect(c.K(), c.T(0), tx, ty);
        if (!e) continue;
        const Part& p = kParts[i];
        ListAttach(c, e, c.T(0), false);
        e->ChangeAction(1);
        e->SetDirection(DirSkillIdChainRows(c));
        e->m_byHitCount = Count(c);
        e->m_fAlpha = 255.0f;
        // Turns the angle by half a circle for facing -1 and stays within -180 to 180: 50 becomes
        // -130, and -130 becomes 50. The start offsets are the same for both facings.
        e->SetAngle(c.d == 1 ? p.angle : (p.angle > 0 ? p.angle - 180 : p.angle + 180));
        e->m_fSpeed = p.speed;
        e->SetPos(tx + p.dx, ty + p.dy);
        e->m_nLife = p.travel;
        // The part's index 0-3 is kept as the effect's state, so the order of kParts matters
        // beyond this loop.
        e->m_nState = i;
        e->SetTarget(static_cast<float>(tx), static_cast<float>(ty), 0.0f);
        SetRange(e, 600);
    }
}

// Ids may share a block, but each id appears once here. An id without an entry goes on to the
// volley table and then to DefaultBlock, so removing a line changes what the skill shows.
constexpr Block kSkillIdChainRowsBlocks[] = {
    {33202, Ahead33202},  {31301, Ahead31301},  {31201, Nothing},     {32107, Drop32107},   {32101, Ahead32101},
    {32207, Main32207},   {51302, Main32207},   {33401, Behind33401}, {31208, Shot31208},   {32208, Shot31208},
    {32305, Row32305},    {32209, Shot32209},   {31109, Shot31109},   {31408, Orbit31408},  {31407, Ahead31407},
    {31409, Ring31409},   {32409, Wave32409},   {52405, Shot52405},   {31403, Rain31403},   {51102, Stay51102},
    {52102, Stay52102},   {51502, Shot51502},   {52502, Shot52502},   {13502, Placed13502}, {10503, Placed10503},
    {10507, Placed10507}, {11507, Placed10507}, {53305, Placed10507}, {53205, Placed10507}, {51305, Placed10507},
    {52305, Placed10507}, {51505, Placed51505}, {52505, Placed51505}, {33407, Placed33407}, {31501, Hand31501},
    {31504, Fall31504},   {33511, Shot33511},   {32501, Hand32501},   {33504, Nothing},     {32502, Nothing},
    {32504, Nothing},     {32508, Gather32508},
};

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const Block> RowBlocks() { return kSkillIdChainRowsBlocks; }

}  // namespace skillchain
