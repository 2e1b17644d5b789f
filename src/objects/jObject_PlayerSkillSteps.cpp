// The building blocks of another player's skill handlers.
#include "objects/jObject_PlayerSkillSteps.h"

#include "media/sound/EffectSound.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/MyPlayerFrameCaster.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace pskill {

jMap* Map() { return skillstep::CurrentMap(); }

bool At(jObject& o, int f, int d) { return skillstep::Trigger(o, f, d); }

// Still true if the exact tick was passed over, where At would miss it, but it can hold on several
// calls in a row.
bool AtMost(jObject& o, int f, int d) { return o.GetFrame() == f && o.GetFrameDelay() <= d; }

bool MotionEnd(jObject& o) { return skillstep::MotionEnd(o); }

float Row(const jObject_Player& p, int row) { return framefx::Row(p.m_nSkillID, row, p.m_chSkillLevel); }

bool HasRecord(const jObject_Player& p) { return framefx::HasRecord(p.m_nSkillID); }

void RecordFlag(const jObject_Player& p, jObject_Effect* e) { skillstep::SkillDataByte(p.m_nSkillID, &e->m_byHitExtra); }

int Whole(float v) { return skillstep::WholeValue(v); }

// The first step adds no reach: step 1 gives 0 and step 3 gives 100. Step 0 gives -50, so callers
// that need a real range test for at least 1.
int StandardRange(const jObject_Player& p) { return p.m_byRangeStep * 50 - 50; }

jObject_Effect* Skill(jObject_Player& p, int kind) {
    return g_MyStage.CreatePlayerSkillEffect(&p, kind, p.m_nSkillAttackValue, 1);
}

jObject_Effect* SkillBasic(jObject_Player& p, int kind) {
    jObject_Effect* e = Skill(p, kind);
    if (e) Basics(p, e);
    return e;
}

void Stamp(const jObject_Player& p, jObject_Effect* e) {
    e->m_byHitCount = static_cast<int8_t>(p.m_chSkillTargetCount);
    e->SetSkill(p.m_nSkillID, static_cast<uint8_t>(p.m_chSkillLevel));
}

void Basics(const jObject_Player& p, jObject_Effect* e) {
    // Overwrites the attach target, speed and first range value, so it has to run before a caller
    // sets its own.
    e->m_byTargetKind = 0;
    e->m_nTargetId = -1;
    Stamp(p, e);
    e->m_fSpeed = 0.0f;
    e->m_nParam1 = 0;
}

void Range(jObject_Effect* e, int r) { skillstep::SetRange(e, r); }

jObject_Effect* Char(jObject_Player& p, int kind, double x, double y, int8_t facing) {
    // The casts cut toward zero, so 100.7 becomes 100; a caller that needs the exact position sets
    // it afterwards.
    return g_MyStage.CreateCharEffect(p.m_nServerId, kind, static_cast<int>(x), static_cast<int>(y), facing,
                                      p.m_byLayer, 0, 1);
}

jObject_Effect* CharAtPlayer(jObject_Player& p, int kind) {
    jObject_Effect* e = Char(p, kind, p.GetX(), p.GetY(), 1);
    if (!e) return nullptr;
    e->SetSkill(p.m_nSkillID, static_cast<uint8_t>(p.m_chSkillLevel));
    // Replaces the whole-pixel position and the fixed facing that Char was given with the player's
    // own.
    e->SetPos(p.GetX(), p.GetY());
    e->SetDirection(p.GetDirection());
    e->SetLoop(false);
    framefx::FadeOff(e);
    return e;
}

void MixedAttach(const jObject_Player& p, jObject_Effect* e, int t) {
    // For kinds other than 4 the entry is the id itself and is written even when negative.
    if (p.m_chSkillTargetKind != 4) {
        e->m_byTargetKind = static_cast<uint8_t>(p.m_chSkillTargetKind);
        e->m_nTargetId = static_cast<int16_t>(t);
    } else if (t >= 10000) {
        e->m_byTargetKind = 4;
        e->m_nTargetId = static_cast<int16_t>(t - 10000);
    } else if (t >= 0) {
        e->m_byTargetKind = 4;
        e->m_nTargetId = static_cast<int16_t>(t);
    }
}

void HitTarget(const jObject_Player& p, int t, uint8_t* kind, int16_t* id) {
    const int k = p.m_chSkillTargetKind;
    *kind = 0;
    *id = -1;
    // Leaves the "no target" pair, kind 0 and id -1, for an empty entry or a skill without a
    // target kind.
    if (k <= 0 || t < 0) return;
    // The mixed list is split by the offset: 25 gives kind 1 with id 25, 10025 gives kind 2 with
    // id 25.
    if (k == 4) {
        *kind = t >= 10000 ? 2 : 1;
        *id = static_cast<int16_t>(t >= 10000 ? t - 10000 : t);
    } else {
        *kind = static_cast<uint8_t>(k);
        *id = static_cast<int16_t>(t);
    }
}

int16_t Target(const jObject_Player& p, int i) { return i >= 0 && i < 6 ? p.m_asSkillTargetId[i] : int16_t(-1); }

void Slide(jObject_Player& p, float v) {
    // Only starts the slide; the action handlers wear it down by calling SlideDecay each frame.
    p.m_bSliding = 1;
    p.m_fAccel = v;
}

void JumpStart(jObject_Player& p) {
    p.m_fSpeed = 0.0f;
    p.m_bAirborne = 1;
    p.m_nJumpState = p.m_nPrevJumpState = 1;
}

bool StopAndDash(jObject_Player& p, int distance, float dyOffset, bool keepJump) {
    // Tested before anything is written, so a false result means the player is unchanged.
    if (!Map()) return false;
    // keepJump is for dashes that follow JumpStart, whose airborne flag and jump state would be
    // lost here.
    if (!keepJump) {
        p.m_fSpeed = 0.0f;
        p.m_nJumpState = 0;
        p.m_fMaxSpeed = 0.0f;
        p.m_bAirborne = 0;
    }
    p.DashStep(distance, p.GetDirection(), dyOffset);
    return true;
}

void StartBurst(jObject_Player& p) {
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(1012, GetEffectSprite(2210), GetEffectMotion(2210), 0, static_cast<float>(p.GetX()),
                                  static_cast<float>(p.GetY()), 1, 0.0f, p.m_byLayer, false, 0, 0.0f, 0.0f, 0.0f,
                                  1.0f, p.GetDirection() == 1 ? 1 : -1, false);
}

bool InView(jObject& o) {
    jMap* map = Map();
    // Without a map nothing counts as in view, which also silences LinkedSound.
    return map && o.IsInView(map->GetViewRect());
}

void SoundAt(jObject& p, int slot, const char16_t* path) {
    // The first position passed is the listener, cut to whole pixels; the second is the sounding
    // player, left exact.
    jObject* at = g_pMyPlayer ? static_cast<jObject*>(g_pMyPlayer) : &p;
    PlayEffectSoundAt(slot, path, static_cast<float>(static_cast<int>(at->GetX())),
                      static_cast<float>(static_cast<int>(at->GetY())), static_cast<float>(p.GetX()),
                      static_cast<float>(p.GetY()));
}

void LinkedSound(jObject_Player& p) {
    if (p.m_pLinkedEffect && InView(*p.m_pLinkedEffect))
        PlayEffectSound(621, u"sound/Skill_Effect/Skill_2J_4.wav", 0, 0);
}

void Charge32201(jObject_Player& p, float slide, bool secondAction) {
    Slide(p, slide);
    StartBurst(p);
    if (Map()) {
        // The fixed distance is also written into entry 0, so later readers of the list see 50
        // instead of the received value.
        p.m_asSkillTargetId[0] = 50;
        StopAndDash(p, 50);
    }
    LinkedSound(p);
    if (jObject_Effect* e = SkillBasic(p, 1246)) {
        // Follows SkillBasic, which has just zeroed the first range value.
        Range(e, StandardRange(p));
        e->SetDirection(1);
        e->SetPos(p.GetX() + p.GetDirection() * 15, p.GetY() - 90);
        if (secondAction) e->ChangeAction(1);
    }
}

void Fan(jObject_Player& p, int kind, int8_t facingArg, const int (&dx)[3], const int (&dy)[3],
         const int (&range)[3]) {
    const int dir = p.GetDirection();
    // Rounded once for the three effects, so their offsets share one base point.
    const double px = RoundTenth(p.GetX()), py = RoundTenth(p.GetY());
    for (int i = 0; i < 3; ++i) {
        jObject_Effect* e = Char(p, kind, p.GetX(), p.GetY(), facingArg);
        // A failed creation drops that effect only; the others keep their own offsets and ranges.
        if (!e) continue;
        e->m_byTargetKind = static_cast<uint8_t>(p.m_chSkillTargetKind);
        Stamp(p, e);
        e->ChangeAction(0);
        e->SetDirection(p.GetDirection());
        e->SetLoop(false);
        e->SetScale(1.0f);
        // The x offset is mirrored by the facing: dx 45 at x 200 gives 245 facing 1 and 155 facing
        // -1.
        e->SetPos(px + dir * dx[i], py + dy[i]);
        Range(e, range[i]);
        // Entry i is written as it stands, without taking off the mixed list's 10000. If entry 0
        // is empty too, the id is -1.
        e->m_nTargetId = p.m_asSkillTargetId[i] == -1 ? p.m_asSkillTargetId[0] : p.m_asSkillTargetId[i];
    }
}

}  // namespace pskill
