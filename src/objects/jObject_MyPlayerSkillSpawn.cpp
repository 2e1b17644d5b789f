// The local player's two skill-effect spawners, the building blocks its skill routines share,
// the skill ground slide and the blocked dash.
#include <algorithm>
#include <cmath>

#include "data/M000011Tbl.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/SkillCompanions.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace skillstep {

jMap* CurrentMap() { return g_pProject ? g_pProject->GetMap() : nullptr; }

// True on the last frame once its delay has run below 1, so the final frame is shown in full
// before an action ends.
bool MotionEnd(jObject& o) { return o.IsLastFrame() && o.GetFrameDelay() < 1; }

// Both values must match exactly. Callers rely on this to act at one moment of a motion rather
// than through a whole frame.
bool Trigger(jObject& o, int f, int d) { return o.GetFrame() == f && o.GetFrameDelay() == d; }

// Returns false and leaves `out` untouched for a level outside 1..kSkillLevels or a missing row,
// so callers set a default first. Levels count from 1: level 3 reads values[2].
bool SkillValue(const jObject_MyPlayer& p, int row, float* out) {
    const int level = p.m_chSkillLevel;
    if (level < 1 || level > kSkillLevels) return false;
    const SkillEffect* r = M000011Tbl::GetValueRow(g_M000011Tbl.Find(p.m_nSkillID), row);
    if (!r) return false;
    *out = r->values[level - 1];
    return true;
}

// Same contract as SkillValue: `out` is written only when the record exists.
bool SkillDataByte(int skillId, uint8_t* out) {
    const SkillDataRec* rec = g_M000011Tbl.Find(skillId);
    if (!rec) return false;
    *out = rec->byHitExtra;
    return true;
}

// The values are pixels and counts: one past a million pixels is no value a map can use.
int WholeValue(float v) { return std::isfinite(v) && std::fabs(v) < 1e6f ? static_cast<int>(v) : 0; }

// Can return null, so callers test the result before using it.
jObject_Effect* NewSkillEffect(jObject_MyPlayer& p, int kind) {
    return g_MyStage.CreateMySkillEffect(&p, kind, p.GetAttackDamage(), 1, 0, 0);
}

// Coordinates are cut to whole pixels, 100.9 to 100. The owner is given by server id, and the
// effect takes the player's layer.
jObject_Effect* CharEffect(jObject_MyPlayer& p, int kind, double x, double y, int8_t direction, int mode) {
    return g_MyStage.CreateCharEffect(p.m_nServerId, kind, static_cast<int>(x), static_cast<int>(y), direction,
                                      p.m_byLayer, mode, 1);
}

// Gives the effect the player's skill but no target, no speed and plain scale. Anything different
// must be set after this call, or it is overwritten.
void Setup(jObject_Effect* e, const jObject_MyPlayer& p) {
    if (!e) return;
    e->m_byTargetKind = 0;
    e->m_nTargetId = -1;
    e->m_byAttribute = p.m_cSkillAttr;
    e->SetSkill(p.m_nSkillID, static_cast<uint8_t>(p.m_chSkillLevel));
    e->m_fSpeed = 0.0f;
    e->SetScale(1.0f);
}

void SetRange(jObject_Effect* e, int range) {
    if (e) e->m_nParam1 = e->m_nParam2 = range;
}

// The common first step of the skill actions: it counts the call and turns looping off, so the
// motion can run to the end that MotionEnd waits for.
void TickLoopOff(jObject_MyPlayer& p) {
    ++p.m_nActionSteps;
    if (p.IsLoop()) p.SetLoop(false);
}

void RushParticles(jObject_MyPlayer& p) {
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(1012, GetEffectSprite(2210), GetEffectMotion(2210), 0, static_cast<float>(p.GetX()),
                                  static_cast<float>(p.GetY()), 1, 0.0f, p.m_byLayer, false, 0, 0.0f, 0.0f, 0.0f,
                                  1.0f, p.GetDirection() == 1 ? 1 : -1, false);
}

// Decodes one target entry: 10003 becomes kind 2 with id 3, and 57 becomes kind 1 with id 57. A
// negative entry keeps its value and takes ownKind.
void VolleyTarget(jObject_Effect* e, int entry, int ownKind) {
    if (!e) return;
    if (entry >= 10000) {
        e->m_byTargetKind = 2;
        e->m_nTargetId = static_cast<int16_t>(entry - 10000);
    } else if (entry >= 0) {
        e->m_byTargetKind = 1;
        e->m_nTargetId = static_cast<int16_t>(entry);
    } else {
        e->m_byTargetKind = static_cast<uint8_t>(ownKind);
        e->m_nTargetId = static_cast<int16_t>(entry);
    }
}

// Returns false just when there is no map, and then the player is left untouched. Otherwise speed,
// ride and airborne state are cleared before the move, even if the dash turns out to cover no
// distance.
bool StopAndDash(jObject_MyPlayer& p, int d, float lift, bool flatStart) {
    jMap* map = CurrentMap();
    if (!map) return false;
    p.m_fSpeed = 0.0f;
    p.m_fMaxSpeed = 0.0f;
    p.m_nRideState = 0;
    p.m_bAirborne = 0;
    const MapStep s = map->GetDashMove(p.GetX(), p.GetY() + 1, p.GetDirection(), d, true);
    // y grows downwards, so subtracting lift raises the player. With flatStart a dy of exactly 1
    // counts as level ground: a lift of 10 then gives -10 instead of -9.
    p.MoveWithBlockers(s.dx, (flatStart && s.dy == 1.0f ? 0.0f : s.dy) - lift);
    return true;
}

void Fan(jObject_MyPlayer& p, int kind, int8_t dirArg, const int (&dx)[3], const int (&dy)[3],
         const int (&range)[3]) {
    const int8_t dir = p.GetDirection();
    // The origin is read once, so all three shots spread from the same point.
    const double px = RoundTenth(p.GetX()), py = RoundTenth(p.GetY());
    for (int i = 0; i < 3; ++i) {
        jObject_Effect* e = CharEffect(p, kind, px, py, dirArg, 0);
        // A shot that cannot be made is skipped; the others keep their own offsets, ranges and
        // target slots.
        if (!e) continue;
        e->m_byTargetKind = static_cast<uint8_t>(p.m_chSkillTargetKind);
        e->m_byAttribute = p.m_cSkillAttr;
        e->SetSkill(p.m_nSkillID, static_cast<uint8_t>(p.m_chSkillLevel));
        e->ChangeAction(0);
        e->SetDirection(dir);
        e->SetLoop(false);
        e->SetScale(1.0f);
        e->SetPos(px + dir * dx[i], py + dy[i]);
        SetRange(e, range[i]);
        // An empty slot borrows the first target: slots 5, -1, 8 give targets 5, 5, 8. If the
        // first slot is empty too, the shot has id -1.
        e->m_nTargetId = p.m_asSkillTargetId[i] == -1 ? p.m_asSkillTargetId[0] : p.m_asSkillTargetId[i];
    }
}

jObject_Effect* SwingEffect(jObject_MyPlayer& p, int kind) {
    jObject_Effect* e = NewSkillEffect(p, kind);
    if (!e) return nullptr;
    e->SetPos(p.GetX(), p.GetY());
    e->m_byAttribute = p.m_cSkillAttr;
    e->SetSkill(p.m_nSkillID, static_cast<uint8_t>(p.m_chSkillLevel));
    e->SetDirection(p.GetDirection());
    e->SetLoop(false);
    return e;
}

}  // namespace skillstep

using namespace skillstep;

namespace {

using skillcompanion::CompanionOf;
using skillcompanion::PlainSwing;

int StyleEffect(uint8_t style) { return skillcompanion::AttributeEffect(style); }

}  // namespace

jObject_Effect* jObject_MyPlayer::SpawnSkillEffect(int targetKind, int16_t targetIndex, int x, int y,
                                                   uint8_t useGiven, int skillId, int kind, int useCount) {
    // useGiven chooses between the caller's effect kind and count and the player's own kind. The
    // skill stamped on the effect is the player's in both cases; skillId just helps choose the
    // companion.
    const int k = useGiven ? kind : m_sSkillTargetEffectKind;
    jObject_Effect* e = g_MyStage.CreateMySkillEffect(this, k, m_nAttackDamage, 1, useGiven ? 1 : 0,
                                                      useGiven ? useCount : 0);
    if (!e) return nullptr;
    e->SetPos(x, y);
    e->m_byTargetKind = static_cast<uint8_t>(targetKind);
    e->m_nTargetId = targetIndex;
    e->m_byAttribute = m_cSkillAttr;
    e->SetSkill(m_nSkillID, static_cast<uint8_t>(m_chSkillLevel));
    e->m_nCasterTeamId = m_nTeamId;
    e->m_byCasterWarSide = m_chWarSide;
    SetRange(e, 50 * m_chSkillTargetCount - 50);
    // A count of 5 gives range 200 and speed 20, while a count of 1 gives range 0 and a still
    // effect. The two skills below replace this speed whatever the range.
    e->m_fSpeed = e->m_nParam1 > 0 ? 20.0f : 0.0f;
    if (m_nSkillID == 32504) e->m_fSpeed = 3.0f;
    if (m_nSkillID == 53103) e->m_fSpeed = 10.0f;
    if (targetKind > 0) e->SetDirection(1);
    const int style = StyleEffect(m_cEffectStyle);
    const int effect = m_sSkillTargetEffectKind;
    // The order matters: the effect has already been stamped with the real skill id, while
    // CompanionOf below sees -1. The player's id stays -1 after the return.
    if ((effect >= 1222 && effect <= 1227) || (effect >= 1319 && effect <= 1321)) m_nSkillID = -1;
    int companion = 0;
    if (useGiven) {
        if ((skillId == 13207 || skillId == 14107) && !PlainSwing(effect)) companion = style;
    } else {
        companion = CompanionOf(m_nSkillID, effect, style);
        // A negative answer means a basic step: the effect is marked with it and gets no
        // companion.
        if (companion < 0) {
            e->m_byBasicStep = skillcompanion::BasicStepOf(e->m_nKind);
            return e;
        }
    }
    if (companion == 0) return e;
    jObject_Effect* c =
        AttachCharacterEffect(e, GetEffectSprite(companion), GetEffectMotion(companion), companion, 0);
    // The companion is optional; the main effect is returned even if attaching fails.
    if (!c) return e;
    // This companion is shifted 50 pixels towards larger x, whichever way the player faces.
    if (companion == 2537 && !useGiven) c->SetPos(x + 50, y);
    c->SetDirection(e->GetDirection());
    if (targetKind > 0) c->SetDirection(1);
    return e;
}

// Differs from SpawnSkillEffect in aiming at a point, using attribute 1 instead of the player's,
// and moving at 32 when it has a range. No companion is attached.
jObject_Effect* jObject_MyPlayer::SpawnSkillEffectAt(int targetKind, int tx, int ty, int x, int y) {
    jObject_Effect* e = g_MyStage.CreateMySkillEffect(this, m_sSkillTargetEffectKind, m_nAttackDamage, 1, 0, 0);
    if (!e) return nullptr;
    e->SetPos(x, y);
    e->m_byTargetKind = static_cast<uint8_t>(targetKind);
    e->SetTarget(static_cast<float>(tx), static_cast<float>(ty), 0.0f);
    e->m_nCasterTeamId = m_nTeamId;
    e->m_byCasterWarSide = m_chWarSide;
    e->m_byAttribute = 1;
    e->SetSkill(m_nSkillID, static_cast<uint8_t>(m_chSkillLevel));
    SetRange(e, 50 * m_chSkillTargetCount - 50);
    e->m_fSpeed = e->m_nParam1 > 0 ? 32.0f : 0.0f;
    if (m_sSkillTargetEffectKind != 1644) e->SetDirection(1);
    return e;
}

// --- the moves of the skill actions ------------------------------------------------------------

void jObject_MyPlayer::SkillGroundSlide() {
    // One call moves the player one step of m_fSpeed pixels along the ground. Each check that
    // fails returns without moving, so the caller's speed is left as it was.
    jMap* map = CurrentMap();
    if (!map || !map->m_pMapData) return;
    const int dir = GetDirection();
    const float s = m_fSpeed;
    const int layer = m_byLayer;
    const double x = GetX(), y = GetY();
    // A speed from a skill record may be anything: a target off the map moves nothing.
    const double target = x + dir * static_cast<double>(s);
    // Written as a negated range so that a NaN target fails as well. It must come before the cast
    // below, since converting a float too large for int is undefined.
    if (!(target > 0.0 && target < map->m_pMapData->GetWidth() * 32.0)) return;
    const int nx = static_cast<int>(target);
    // Keeps a margin at both edges: a map 100 cells wide is 3200 pixels, and the target must lie
    // from 25 to 3175.
    if (!(nx > 24 && nx <= map->m_pMapData->GetWidth() * 32 - 25)) return;
    const auto wall = [](int attr) { return attr == 4 || attr == 6 || attr == 7; };
    // The player's column inside its 32-pixel cell; the small addition absorbs rounding error just
    // below a whole pixel.
    const int cx = static_cast<int>(x + 0.05) % 32;
    // Tells whether a step leaves the current cell. From column 20 facing right, 8 pixels end at
    // 28, inside; 12 end at 32, outside. A wall blocks only a step that leaves the cell.
    const auto outside = [cx, dir](float distance) {
        const float c = static_cast<float>(cx) + dir * distance;
        return c < 0.0f || c > 31.0f;
    };
    bool blocked = false;
    // A step shorter than a cell can be judged by its end point alone; a longer one could jump
    // over a wall, so each cell on the way is probed.
    if (s < 32.0f) {
        blocked = wall(map->GetTileAttr(layer, nx, static_cast<int>(y - 1))) && outside(s);
    } else {
        int c0, r0, c1, r1;
        jMap::PixelToCell(x, y, c0, r0);
        jMap::PixelToCell(nx, y - 1, c1, r1);
        const int n = std::abs(c1 - c0);
        for (int k = 1; k <= n && !blocked; ++k) {
            // Probes go every 32 pixels, and the last uses the exact distance: a step of 70 that
            // crosses two cells is probed at 32 and at 70.
            const float d = k < n ? static_cast<float>(k * 32) : s;
            blocked = wall(map->GetTileAttr(layer, static_cast<int>(x + dir * d), static_cast<int>(y - 1))) &&
                      outside(d);
        }
    }
    if (y < 0 || map->IsOnGround(layer, x, y + 1) != 1 || blocked) return;
    MapStep step = map->GetGroundStep(layer, x, y + 1, s, static_cast<int8_t>(dir));
    // A rise or drop of 2 pixels or more is tried again once at 85% of the speed, so 10 becomes
    // 8.5. The second result is used whatever its height.
    if (step.dy <= -2.0f || step.dy >= 2.0f)
        step = map->GetGroundStep(layer, x, y + 1, RoundTenth(s * 0.85f), static_cast<int8_t>(dir));
    MoveWithBlockers(step.dx, step.dy);
    // x and y were read before the move, so the step is added to find the destination. A player on
    // layer 2 changes to layer 1 when that layer has ground there.
    if (layer == 2 && map->IsOnGround(1, x + step.dx, y + step.dy + 1) == 1) m_byLayer = 1;
}

// A dash with no lift and no levelling of the first pixel; the result is false when there is no
// map.
bool jObject_MyPlayer::BlockedDash(int d) { return StopAndDash(*this, d, 0.0f, false); }
