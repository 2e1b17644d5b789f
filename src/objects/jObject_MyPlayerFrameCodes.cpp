// The frame-code block: the rules its branches share, the local player as a caster, the
// dispatch over frame codes, the run dust and the release frame.
#include <cmath>

#include "media/sound/EffectSound.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/jMotion.h"
#include "objects/MyPlayerFrameCaster.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/SkillCasterFields.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace framefx {

// Reacts to the code carried by the player's current animation frame by spawning skill effects,
// particles and sounds. ProcessFrameCode copies the player into a LocalSkillCaster, RunFrameCode
// picks the branch for the code, and Commit writes the copy back at the end. Branches work on the
// caster rather than on the player, so a change such as clearing a used kind reaches the player at
// a Commit. The framefx helpers are small setters shared by the branches, and their callers test
// the effect for null first.
float Row(int skillId, int row, int level) { return SkillRowValue(skillId, row, level); }

// Level L reads float L of the row; at level 40 that would lie past it, so 40 reads its own.
float RowAbove(int skillId, int row, int level) {
    // Level 3 asks for level 4. A negative level is passed on unchanged, not raised by one.
    return Row(skillId, row, level >= 0 && level < kSkillLevels ? level + 1 : level);
}

bool HasRecord(int skillId) { return g_M000011Tbl.Find(skillId) != nullptr; }

void FadeOff(jObject_Effect* e) { Fade(e, 0, 0.0f); }

void Fade(jObject_Effect* e, uint8_t flag, float step) {
    e->m_bFade = flag;
    e->m_fFadeStep = step;
}

void Range(jObject_Effect* e, int r) { skillstep::SetRange(e, r); }

// For kind 4 an id of 10000 or more has 10000 taken off before it is stored, so 10007 and 7 both
// end as 7. A negative id with kind 4 leaves both target fields as they were, while the other
// kinds copy the id whatever its sign.
void CopyTarget(const SkillCaster& c, jObject_Effect* e) {
    const int t0 = c.T0();
    if (c.targetKind != 4) {
        e->m_byTargetKind = static_cast<uint8_t>(c.targetKind);
        e->m_nTargetId = static_cast<int16_t>(t0);
    } else if (t0 >= 10000) {
        e->m_byTargetKind = 4;
        e->m_nTargetId = static_cast<int16_t>(t0 - 10000);
    } else if (t0 >= 0) {
        e->m_byTargetKind = 4;
        e->m_nTargetId = static_cast<int16_t>(t0);
    }
}

// Overwrites the hit count, so a row that wants a different count has to set it after this call.
void Stamp(const SkillCaster& c, jObject_Effect* e) {
    e->m_byHitCount = static_cast<int8_t>(c.targetCount);
    e->SetSkill(c.skillId, static_cast<uint8_t>(c.level));
}

// Does nothing when the caster's rules switch marks off. The result of RecordFlag is ignored, so
// the value is stored whether or not the flag was found.
void Mark(const SkillCaster& c, jObject_Effect* e) {
    if (!c.rules.marks) return;
    c.RecordFlag(c.skillId, &e->m_byHitExtra);
    e->m_fHitExtraValue = c.value;
}

void Unattached(const SkillCaster& c, jObject_Effect* e) {
    e->m_byTargetKind = 0;
    e->m_nTargetId = -1;
    Stamp(c, e);
}

void Place(jObject_Effect* e, double x, double y) { e->SetPos(x, y); }

void StartDelay(jObject_Effect* e, int ticks) {
    e->m_bDelayed = 1;
    e->m_nDelay = ticks;
}

// A negative kind stands for kFixedChildKind. The art number selects both the sprite and the
// motion.
jObject_Effect* Child(jObject_Effect* host, int art, int action, int kind) {
    return AttachCharacterEffect(host, GetEffectSprite(art), GetEffectMotion(art), kind < 0 ? kFixedChildKind : kind,
                                 action);
}

void Aim(const SkillCaster& c, jObject_Effect* e) {
    if (g_pProject)
        g_pProject->AimAtTarget(static_cast<float>(c.rawX), static_cast<float>(c.rawY), 100.0f, 35.0f, c.f, e, 500.0f);
}

// Also false when there is no project. Callers then supply a point of their own, and some read
// m_fFollowX and m_fFollowY after either outcome.
bool Follow(const SkillCaster& c, jObject_Effect* e) {
    return g_pProject && g_pProject->FollowTarget(static_cast<float>(c.rawX), static_cast<float>(c.rawY), e) != 0;
}

}  // namespace framefx

using namespace framefx;

// --- the local player as a caster ----------------------------------------------------------------

LocalSkillCaster::LocalSkillCaster(jObject_MyPlayer& player) : p(player) {
    ReadCasterFields(*this, p);
    localPlayerId = p.m_nServerId;
    // Kept as 1 or -1 so that offsets can be multiplied by it: with X at 100, X + f * 35 is 135
    // for direction 1 and 65 for any other direction.
    f = p.GetDirection() == 1 ? 1 : -1;
    action = p.GetAction();
    motionState = p.GetAttackMotion();
    attack = p.GetAttackDamage();
    warSide = p.m_chWarSide;
    partyId = p.m_nPartyId;
    allegianceId = p.m_nAllegianceId;
    useCount = p.GetSkillUseCount();
}

// Must run after the last change to the copy, or the player keeps its old fields.
void LocalSkillCaster::Commit() { WriteCasterFields(*this, p); }

jObject_Effect* LocalSkillCaster::SkillEffect(int kind, int damage, bool sound) {
    return g_MyStage.CreateMySkillEffect(&p, kind, damage, sound ? 1 : 0, 0, 0);
}

jObject_Effect* LocalSkillCaster::CharEffect(int kind, int x, int y, uint8_t musaFlag) {
    return g_MyStage.CreateCharEffect(casterId, kind, x, y, 1, layer, musaFlag, 1);
}

jObject_Effect* LocalSkillCaster::OwnEffect(int kind) {
    return AddMyPlayerEffect(&p, GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, 1);
}

// The spawners read the player's kinds and may clear its skill id: both sides stay in step.
jObject_Effect* LocalSkillCaster::TargetEffect(int attachKind, int attachId, int x, int y) {
    Commit();
    jObject_Effect* e = p.SpawnSkillEffect(attachKind, static_cast<int16_t>(attachId), x, y, 0, 0, 0, 0);
    // Row, Stamp and Mark calls made later through this caster use the id the spawner left, not
    // the one from before the spawn.
    skillId = p.m_nSkillID;
    return e;
}

jObject_Effect* LocalSkillCaster::TargetEffectToward(int attachKind, int tx, int ty, int x, int y) {
    Commit();
    return p.SpawnSkillEffectAt(attachKind, tx, ty, x, y);
}

bool SkillCaster::RecordFlag(int id, uint8_t* out) const { return skillstep::SkillDataByte(id, out); }

void SkillCaster::Particles(int particleKind, int effect, int actionNo) {
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(particleKind, GetEffectSprite(effect), GetEffectMotion(effect), actionNo,
                                  static_cast<float>(X), static_cast<float>(Y), 1, 0.0f, layer, false, 0, 0.0f, 0.0f,
                                  0.0f, 1.0f, f, false);
}

void SkillCaster::Sound(int slot, const char16_t* path) { PlayEffectSound(slot, path, 0, 0); }

// Looks at equipment slot 0 alone, so the result is 0 or 1. Both ends count: 18040000 and 18049999
// give 1, 18050000 gives 0.
int LocalSkillCaster::WandCount() const {
    const int item = g_MyInfoState.m_aEquip[0].nItemID;
    return item >= 18040000 && item <= 18049999 ? 1 : 0;
}

// --- the block -----------------------------------------------------------------------------------

namespace {

constexpr const char16_t* kReleaseSound = u"sound/Skill_Effect/Skill_D_10_1.wav";

// The release frame's steps, each tested on its own.
void ReleaseMusa(SkillCaster& c) {
    if (!c.musa || !CVardelune_Musa::IsBlockEffectKind(c.skillId)) return;
    if (jObject_Effect* e = c.SkillEffect(c.mainKind, c.attack, false)) {
        Place(e, c.X, c.Y);
        Stamp(c, e);
        c.Sound(146, kReleaseSound);
    }
}

void ReleaseSecond(SkillCaster& c) {
    jObject_Effect* e = c.SkillEffect(c.secKind, c.attack, true);
    // Cleared before the checks below, so the kind is used up even when no effect was made or it
    // is not 1288.
    c.secKind = 0;
    if (!e || e->m_nKind != 1288) return;
    FadeOff(e);
    e->SetScale(2.0f);
    Place(e, c.X + c.f * 18, c.Y - 30);
    Mark(c, e);
    // The child is placed from the caster, not from its host: 55 ahead against the host's 18, so
    // 37 further on.
    if (jObject_Effect* child = Child(e, 1288, 1)) {
        Place(child, c.X + c.f * 55, c.Y - 27);
        child->SetDirection(1);
        child->SetLoop(false);
        child->SetScale(2.0f);
    }
}

void Release31310(SkillCaster& c) {
    if (jObject_Effect* e = c.SkillEffect(c.mainKind, c.attack, true)) {
        e->m_fSpeed = 5.0f;
        Place(e, c.X + c.f * 19, c.Y - 35);
        e->m_byTargetKind = 0;
        e->m_nTargetId = -1;
        Stamp(c, e);
        e->SetScale(2.0f);
        Mark(c, e);
    }
    // Outside the test on purpose of order: the kind is used up even if creating the effect
    // failed.
    c.mainKind = 0;
}

// Shares offset, scale and speed with Release31310, but carries the caster's target and the
// standard range and is aimed, where the other one has its target cleared.
void Release32310(SkillCaster& c) {
    if (jObject_Effect* e = c.SkillEffect(c.mainKind, c.attack, true)) {
        e->SetScale(2.0f);
        e->m_fSpeed = 5.0f;
        Place(e, c.X + c.f * 19, c.Y - 35);
        CopyTarget(c, e);
        Range(e, c.StandardRange());
        Stamp(c, e);
        Aim(c, e);
        Mark(c, e);
    }
    c.mainKind = 0;
}

void Release32307(SkillCaster& c) {
    if (jObject_Effect* e = c.SkillEffect(c.mainKind, c.attack, c.rules.releaseSounds)) {
        Place(e, c.X, c.Y - 42);
        e->ChangeAction(1);
        Stamp(c, e);
        Mark(c, e);
    }
}

void ReleaseSounding(SkillCaster& c) {
    if (jObject_Effect* e = c.SkillEffect(c.mainKind, c.attack, c.rules.releaseSounds)) {
        Place(e, c.X, c.Y);
        Stamp(c, e);
        c.SoundAt(146, kReleaseSound);
    }
}

// Slots of ids that a row leaves out are zero, and the search skips zero, so a skill id of 0 can't
// match an empty slot.
struct ReleaseRow {
    int ids[4];
    void (*run)(SkillCaster&);
};
constexpr ReleaseRow kReleaseRows[] = {
    {{31302, 32302, 31305, 31307}, ReleaseSecond}, {{31310}, Release31310},        {{32310}, Release32310},
    {{32307}, Release32307},                       {{10312, 11312}, ReleaseSounding},
};

// The search doesn't stop at a match, so an id listed in two rows would run both. ReleaseMusa is
// tested apart from the table and doesn't prevent a row from running.
void ReleaseFrame(SkillCaster& c) {
    ReleaseMusa(c);
    for (const ReleaseRow& r : kReleaseRows)
        for (int id : r.ids)
            if (id != 0 && id == c.skillId) r.run(c);
}

// Fade mode 2 suppresses the dust whatever the weather. The action is 0 for code 500 and 1 for
// code 501.
void RunDust(SkillCaster& c, int action, int fadeMode, int weatherKind) {
    if (fadeMode != 2 && (weatherKind == 3 || weatherKind == 4)) c.Particles(1027, 2232, action);
}

}  // namespace

void RunFrameCode(SkillCaster& c, int code, int fadeMode, int weatherKind) {
    switch (code) {
    case 500: RunDust(c, 0, fadeMode, weatherKind); break;
    case 501: RunDust(c, 1, fadeMode, weatherKind); break;
    case 1201: RunAttackFrame(c); break;
    case 1202: ReleaseFrame(c); break;
    case 2204: RunCastFrame(c); break;
    default: break;
    }
}

void jObject_MyPlayer::ProcessFrameCode() {
    // A frame can stay up for several ticks. Acting only while the delay reads 1 keeps the
    // remaining ticks from spawning its effects again.
    if (GetFrameDelay() != 1) return;
    const jMotionFrame* frame = GetFrameData();
    if (!frame) return;
    LocalSkillCaster c(*this);
    RunFrameCode(c, frame->sEffect, m_chFadeMode, g_MyStage.m_nWeatherKind);
    // Runs for codes without a branch too, which then write back what was read.
    c.Commit();
}
