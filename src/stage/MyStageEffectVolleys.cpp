// The visible casts of the shooting skills. They stay on their owner and, at set moments of
// their animation, make the owner fire: 1240 four diagonal shots and one more per later frame,
// 1252 six shots to both sides, 1235 a fan of five, and 1251 one aimed shot after a charge,
// whose flight it then takes over itself. The shots are made through the owner so that they
// carry its id, attack and charge; the casting effect then places and aims them.
#include "stage/MyStageEffectVolleys.h"

#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "media/jMotion.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace castvia {

// These overload pairs let the templates CastFan and CastAimedShot serve the local and a remote
// player with one body. The kind stays on the caster after the cast, which is why a later cast may
// leave it unset.
void SetCastKind(jObject_MyPlayer& p, int kind) { p.m_sSkillTargetEffectKind = static_cast<int16_t>(kind); }
void SetCastKind(jObject_Player& p, int kind) { p.m_sSkillTargetEffectKind = static_cast<int16_t>(kind); }
// The target point comes before the start point. Callers that pass zeros for both must place and
// aim the returned effect themselves.
jObject_Effect* Projectile(jObject_MyPlayer& p, int targetKind, int tx, int ty, int x, int y) {
    return p.SpawnSkillEffectAt(targetKind, tx, ty, x, y);
}
jObject_Effect* Projectile(jObject_Player& p, int targetKind, int tx, int ty, int x, int y) {
    return p.CreateTargetEffectToward(static_cast<uint8_t>(targetKind), tx, ty, x, y);
}
jObject_Effect* SkillEffect(jObject_MyPlayer& p, int targetKind, int16_t targetId, int x, int y) {
    return p.SpawnSkillEffect(targetKind, targetId, x, y, 0, 0, 0, 0);
}
jObject_Effect* SkillEffect(jObject_Player& p, int targetKind, int16_t targetId, int x, int y) {
    return p.CreateTargetEffect(static_cast<uint8_t>(targetKind), targetId, x, y);
}

}  // namespace castvia

namespace {

using namespace effstep;

// Rounds toward zero, so 80.9 becomes 80 and -80.9 becomes -80.
int TruncVolleys(double v) { return static_cast<int>(v); }

struct OffsetVolleys {
    int16_t x, y;
};
// Start and target of each shot index, from the owner's place.
struct ShotPath {
    OffsetVolleys start, target;
};

// Indexes 0 and 1 go right, up then down; 2 and 3 mirror them to the left. Negative y is upward.
constexpr ShotPath k1240Paths[] = {
    {{74, -84}, {377, -144}},
    {{74, -21}, {377, 144}},
    {{-74, -84}, {-377, -144}},
    {{-74, -21}, {-377, 144}},
};
// Indexes 0-2 go right from top to bottom, 3-5 go left from bottom to top. The sides are absolute:
// facing only picks the index and never mirrors a path.
constexpr ShotPath k1252Paths[] = {
    {{50, -60}, {2596, -617}}, {{50, -35}, {811, -35}},   {{50, -20}, {2596, 537}},
    {{-50, -20}, {-2596, 537}}, {{-50, -35}, {-811, -35}}, {{-50, -60}, {-2596, -617}},
};

// 1240: the shot index of frames 0-3 facing right and facing left; frames 5 on fire index 0.
constexpr int8_t k1240Index[4][2] = {{0, 2}, {1, 3}, {2, 0}, {3, 1}};
// 1252: the shot index of frames 2-4 at frame delay 4 and 2, owner facing right and left.
constexpr int8_t k1252Index[3][2][2] = {{{0, 3}, {1, 4}}, {{2, 5}, {3, 0}}, {{4, 1}, {5, 2}}};

// 1235: the five shots of the fan, as (start dy, target dx ahead, target dy).
struct FanShot {
    // The start has no x here because all five shots leave from 65 pixels ahead of the owner.
    int16_t sy, tx, ty;
};
constexpr FanShot k1235Fan[] = {{-31, 374, -31}, {-46, 355, -105}, {-60, 325, -163}, {-16, 355, 43}, {-2, 325, 101}};

struct PlaceVolleys {
    double x = 0.0, y = 0.0;
    int8_t dir = 1;
};
PlaceVolleys OwnerPlaceVolleys(MyStage& stage, jObject_Effect& e) {
    PlaceVolleys p;
    stage.GetOwnerPlace(&e, &p.x, &p.y, &p.dir);
    return p;
}

// Compares ids only, so callers still have to check that a local player exists.
bool IsLocal(const jObject_Effect& e) { return e.m_nServerId == g_nMyPlayerIndex; }

// The lowest matching slot wins; null means that no active remote player has the owner's id.
jObject_Player* FirstRemote(const jObject_Effect& e) {
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == e.m_nServerId) return p;
    }
    return nullptr;
}
jObject_PlayerShadow* FirstShadow(const jObject_Effect& e) {
    for (int i = 0; i < jProject::kShadows; ++i) {
        jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(i);
        if (s && s->m_bActive && s->m_nServerId == e.m_nServerId) return s;
    }
    return nullptr;
}

// The owner casts one shot of its current cast kind (after setting it when kind is given).
jObject_Effect* OwnerCastsProjectile(MyStage& stage, jObject_Effect& e, int kind) {
    // The zeros are placeholders: both callers give the shot its start and target through AimShot
    // afterwards. With kind 0 the shot uses whatever kind the caster already holds.
    if (IsLocal(e)) {
        jObject_MyPlayer* me = stage.m_pMyPlayer;
        if (!me) return nullptr;
        if (kind) castvia::SetCastKind(*me, kind);
        return castvia::Projectile(*me, 0, 0, 0, 0, 0);
    }
    jObject_Player* p = FirstRemote(e);
    if (!p) return nullptr;
    if (kind) castvia::SetCastKind(*p, kind);
    return castvia::Projectile(*p, 0, 0, 0, 0, 0);
}

// With the owner at (1000, 500), path 0 of 1240 starts at (1074, 416) and aims at (1377, 356).
void AimShot(jObject_Effect& shot, const PlaceVolleys& o, const ShotPath& path) {
    shot.m_fTargetX = static_cast<float>(o.x + path.target.x);
    shot.m_fTargetY = static_cast<float>(o.y + path.target.y);
    shot.SetPos(o.x + path.start.x, o.y + path.start.y);
    shot.SetTarget(shot.m_fTargetX, shot.m_fTargetY, 0.0f);
}

void Run1240(MyStage& stage, jObject_Effect& e) {
    StopLooping(e);
    FreeAtLastFrame(e);
    SnapToOwner(stage, e);
    const int frame = e.GetFrame();
    // OnFrameStart keeps this to one shot per frame instead of one per update. Frame 4 is a pause
    // between the four table shots and the later ones.
    if (frame == 4 || !OnFrameStart(e, frame)) return;
    // The effect's own facing picks the column, whereas 1252 uses the owner's. On frame 2 facing
    // left, the table gives index 0, the upper right shot.
    const int side = e.GetDirection() == 1 ? 0 : 1;
    const int i = frame < 4 ? k1240Index[frame][side] : 0;
    const PlaceVolleys o = OwnerPlaceVolleys(stage, e);
    jObject_Effect* shot = OwnerCastsProjectile(stage, e, 1239);
    if (!shot) return;
    shot->m_byTargetKind = 0;
    shot->m_byHitCount = 1;
    FadeOut(*shot, -12.75f);
    AimShot(*shot, o, k1240Paths[i]);
    shot->SetSkill(31201, e.m_bySkillLevel);
    shot->m_byOwnerKind = e.m_byOwnerKind;
    // A nonzero owner kind takes the charge from a shadow instead of what the cast left in the
    // timer. Level 1 gives timer 0, level 3 gives 100.
    if (shot->m_byOwnerKind) {
        jObject_PlayerShadow* s = nullptr;
        if (IsLocal(e)) {
            // The local player's shadow is taken from slot 0 without comparing ids; a remote one
            // is searched by id.
            jObject_PlayerShadow* zero = g_pProject->m_Shadows.Get(0);
            s = zero && zero->m_bActive ? zero : nullptr;
        } else {
            s = FirstShadow(e);
        }
        if (s) shot->Timer() = s->m_byChargeLevel * 50 - 50;
    }
    // Must follow the timer change above, since speed comes from it: timer 100 gives speed 5.
    shot->m_fSpeed = static_cast<float>(shot->Timer() / 20.0);
}

void Run1252(MyStage& stage, jObject_Effect& e) {
    StopLooping(e);
    FreeAtLastFrame(e);
    SnapToOwner(stage, e);
    const int frame = e.GetFrame(), delay = e.GetFrameDelay();
    // Three frames with two delay values each make the six shots. The delay counts down, so 4
    // comes before 2 within a frame.
    if (frame < 2 || frame > 4 || (delay != 4 && delay != 2)) return;
    if (!e.GetFrameData()) return;
    const PlaceVolleys o = OwnerPlaceVolleys(stage, e);
    // Frame 3 at delay 2 with the owner facing left reads [1][1][1], which is index 0, the upper
    // right path.
    const int i = k1252Index[frame - 2][delay == 4 ? 0 : 1][o.dir == 1 ? 0 : 1];
    jObject_Effect* shot = OwnerCastsProjectile(stage, e, 0);
    bool localShadow = false;
    // When the player could not make the shot, a shadow makes it instead: slot 0 for the local
    // owner, the first match by id for a remote one.
    if (!shot) {
        if (IsLocal(e)) {
            jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(0);
            shot = s ? castvia::Projectile(*s, 0, 0, 0, 0, 0) : nullptr;
            localShadow = true;
        } else if (jObject_PlayerShadow* s = FirstShadow(e)) {
            shot = castvia::Projectile(*s, 0, 0, 0, 0, 0);
        }
    }
    if (!shot) return;
    shot->m_byTargetKind = 0;
    // The local shadow's shots keep the speed its cast gave them.
    if (!localShadow) shot->m_fSpeed = static_cast<float>(shot->Timer()) / 13.333333f;
    shot->m_byHitCount = 1;
    FadeOut(*shot, localShadow ? -12.75f : -11.625f);
    AimShot(*shot, o, k1252Paths[i]);
    shot->SetSkill(32207, e.m_bySkillLevel);
    shot->m_byOwnerKind = e.m_byOwnerKind;
}

// Fires the fan and packs the shots that were made at the front of out without gaps, so the
// returned count bounds the valid entries. out needs room for five.
template <typename Caster>
int CastFan(Caster& c, jObject_Effect& e, const PlaceVolleys& o, int targetKind, jObject_Effect** out) {
    castvia::SetCastKind(c, 1234);
    // Facing mirrors x only. For an owner at (1000, 500) facing left, the first shot starts at
    // (935, 469) and aims at (626, 469).
    const int ed = e.GetDirection();
    int n = 0;
    for (const FanShot& f : k1235Fan) {
        jObject_Effect* s = castvia::Projectile(c, targetKind, TruncVolleys(o.x + f.tx * ed), TruncVolleys(o.y + f.ty),
                                                TruncVolleys(o.x + 65 * ed), TruncVolleys(o.y + f.sy));
        if (s) out[n++] = s;
    }
    return n;
}

// The frame delay stands at the frame's full duration: the first update the frame shows.
bool AtFullDuration(jObject_Effect& e, int frame) {
    // A frame without data never matches, so nothing fires on it.
    const jMotionFrame* f = e.GetFrameData();
    return f && e.GetFrame() == frame && e.GetFrameDelay() == f->sDuration;
}

void Run1235(MyStage& stage, jObject_Effect& e) {
    StopLooping(e);
    if (!e.GetFrameData()) {
        FreeAtLastFrame(e);
        return;
    }
    // Target kind 1 stands for players and 2 for monsters, as in the target searches of the other
    // effects.
    const int k = stage.m_bPlayerCombat ? 1 : 2;
    const PlaceVolleys o = OwnerPlaceVolleys(stage, e);
    jObject_Effect* shots[5] = {};
    int made = 0;
    const bool local = IsLocal(e);
    jObject_Player* caster = nullptr;
    if (local) {
        // Leaving early on null matters further down, where the local player is fetched again and
        // dereferenced for the hit value.
        jObject_MyPlayer* me = g_pProject->GetMyPlayer();
        if (!me) {
            FreeAtLastFrame(e);
            return;
        }
        e.SetPos(o.x, o.y);
        if (AtFullDuration(e, 3)) made = CastFan(*me, e, o, k, shots);
    } else {
        // Stops at the first match. The fan fires on frame 2 for a remote caster but on frame 3
        // for the local one.
        for (int i = 0; i < jProject::kPlayers && !caster; ++i) {
            jObject_Player* p = g_pProject->GetPlayer(i);
            if (!p || !p->m_bActive || p->m_nServerId != e.m_nServerId) continue;
            caster = p;
            e.SetPos(o.x, o.y);
            if (AtFullDuration(e, 2)) made = CastFan(*p, e, o, k, shots);
        }
    }
    // A nonzero count implies that the local player or caster was found, so reading the hit value
    // below relies on this check.
    if (made) {
        const SkillDataRec* rec = g_M000011Tbl.Find(31207);
        const float hitValue = local ? g_pProject->GetMyPlayer()->m_fSkillValue : caster->m_fCastHitValue;
        for (int n = 0; n < made; ++n) {
            jObject_Effect& s = *shots[n];
            s.SetSkill(31207, e.m_bySkillLevel);
            s.m_byHitCount = 1;
            s.m_fSpeed = local ? 20.0f : 15.0f;
            s.m_bHitsMarked = 0;
            s.m_byOwnerKind = e.m_byOwnerKind;
            // Without a table record the shots keep the hit extras their cast gave them.
            if (rec) {
                s.m_byHitExtra = rec->byHitExtra;
                s.m_fHitExtraValue = hitValue;
            }
        }
    }
    FreeAtLastFrame(e);
}

// 1251's shot target from the caster's target mode and first target: mode 4 reads the id as a
// pair, a negative id keeping mode 4; any other mode is taken as it is.
TargetPairValue ShotTarget(int mode, int16_t t) {
    // Mode 2 with id 37 stays {2, 37}; mode 4 with id -1 stays {4, -1}; only mode 4 with an id of
    // 0 or more is split by TargetPair.
    if (mode != 4) return {mode, t};
    if (t < 0) return {4, t};
    return TargetPair(t);
}

template <typename Caster>
jObject_Effect* CastAimedShot(Caster& c, jObject_Effect& e, int mode, int16_t first) {
    castvia::SetCastKind(c, 1250);
    const TargetPairValue t = ShotTarget(mode, first);
    // Start offset and aim use the caster's facing, not the effect's.
    const int cd = c.GetDirection();
    jObject_Effect* shot = castvia::SkillEffect(c, t.kind, static_cast<int16_t>(t.id), TruncVolleys(c.GetX()) + 20 * cd,
                                                TruncVolleys(c.GetY()) - 35);
    if (!shot) return nullptr;
    shot->SetSkill(32308, e.m_bySkillLevel);
    g_pProject->AimAtTarget(static_cast<float>(c.GetX()), static_cast<float>(c.GetY()), 100.0f, 35.0f,
                            static_cast<int8_t>(cd), shot, 500.0f);
    return shot;
}

// Until frame 5 the effect is held at its owner, on the first update of frame 5 it casts, and from
// then on it either becomes the flying kind 1250 or drifts forward.
void Run1251(MyStage& stage, jObject_Effect& e) {
    const int frame = e.GetFrame();
    const bool local = IsLocal(e);
    if (frame < 5) {
        jObject* owner = nullptr;
        double dx = 0.0, dy = 0.0;
        if (local) {
            if (stage.m_pMyPlayer && stage.m_pMyPlayer->m_bActive) owner = stage.m_pMyPlayer;
            dx = 12, dy = -35;
        } else {
            owner = FirstRemote(e);
            dx = 3, dy = -16;
        }
        // With no active owner the effect stays where it was last placed.
        if (!owner) return;
        const int od = owner->GetDirection();
        const double x = owner->GetX() + dx * od, y = owner->GetY() + dy;
        e.SetPos(x, y);
        if (e.m_pChild) e.m_pChild->SetPos(x, y);
        return;
    }
    jObject_Effect* shot = nullptr;
    if (OnFrameStart(e, 5)) {
        if (local) {
            // The local player casts only while it is in the world.
            jObject_MyPlayer* me = stage.m_pMyPlayer;
            if (me && me->m_bActive) shot = CastAimedShot(*me, e, me->m_chSkillTargetKind, me->GetSkillTargetId(0));
        } else {
            // Every matching player casts, and shot keeps the result of the last one.
            for (int i = 0; i < jProject::kPlayers; ++i) {
                jObject_Player* p = g_pProject->GetPlayer(i);
                if (p && p->m_bActive && p->m_nServerId == e.m_nServerId)
                    shot = CastAimedShot(*p, e, p->m_chSkillTargetKind, p->m_asSkillTargetId[0]);
            }
        }
    }
    // Covers a failed cast and also each later update, since the cast is tried only as frame 5
    // starts. The effect then moves 18 pixels per update along its facing.
    if (!shot) {
        e.SetPos(e.GetX() + 18 * e.GetDirection(), e.GetY());
        return;
    }
    // The effect copies the shot's target and timer so that both head for the same goal. Its own
    // hit count is 0, while the shot carries 2.
    e.m_fTargetX = shot->m_fTargetX;
    e.m_fTargetY = shot->m_fTargetY;
    e.m_byTargetKind = shot->m_byTargetKind;
    e.Timer() = shot->Timer();
    e.SetTargetId(shot->m_nTargetId);
    e.m_byHitCount = 0;
    // RunVolley has no case for 1250, so this change ends the handling here and the cast cannot
    // repeat.
    e.m_nKind = 1250;
    shot->m_byHitCount = 2;
}

}  // namespace

void RunVolley(EffectStep& step) {
    jObject_Effect& e = *step.e;
    switch (e.m_nKind) {
    case 1240: Run1240(*step.stage, e); break;
    case 1252: Run1252(*step.stage, e); break;
    case 1235: Run1235(*step.stage, e); break;
    case 1251: Run1251(*step.stage, e); break;
    default: break;
    }
}
