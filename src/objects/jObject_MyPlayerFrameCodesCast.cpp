// Frame code 2204: the moment a skill is cast. Rows of skill ids make their cast effects;
// the others (and the three aura skills after their row) end in the general step, which
// spawns the skill's two effects when skill execution asked for it (spawn mode 2).
#include "objects/MyPlayerFrameCaster.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/jObject_Effect.h"

using namespace framefx;

namespace {

// The player's position truncated to whole pixels, as the character effects take it.
int Tx(const SkillCaster& c) { return static_cast<int>(c.rawX); }
int Ty(const SkillCaster& c) { return static_cast<int>(c.rawY); }

jObject_Effect* Char(SkillCaster& c, int kind, uint8_t musa = 0) { return c.CharEffect(kind, Tx(c), Ty(c), musa); }

// The first step adds nothing: with c.f at 1, rangeStep 1 leaves the effect at c.X and rangeStep 4
// puts it 150 further on. This is the fallback when Follow returns false.
void Forward(const SkillCaster& c, jObject_Effect* e) { Place(e, c.X + c.f * (c.rangeStep - 1) * 50.0, c.Y); }

// Damage, ranges S x 50, fade off, facing, position, attach kind, target count, effect value
// and the stamp.
void Projectile(const SkillCaster& c, jObject_Effect* e) {
    e->m_nAttack = c.attack;
    Range(e, c.rangeStep * 50);
    FadeOff(e);
    e->SetDirection(c.f);
    // This position and the value below are only defaults. Callers that want another place or a
    // record's value must set them after Projectile, or this call overwrites them.
    Place(e, c.X, c.Y);
    e->m_byTargetKind = static_cast<uint8_t>(c.targetKind);
    e->m_byHitCount = static_cast<int8_t>(c.targetCount);
    e->m_fHitExtraValue = c.value;
    Stamp(c, e);
}

// With a record: the record flag, speed row 3 and effect value row 5.
void RecordShot(const SkillCaster& c, jObject_Effect* e) {
    // A false return leaves the speed and effect value as the caller had them, so the value from
    // Projectile stands.
    if (!c.RecordFlag(c.skillId, &e->m_byHitExtra)) return;
    e->m_fSpeed = Row(c.skillId, 3, c.level);
    e->m_fHitExtraValue = Row(c.skillId, 5, c.level);
}

// --- the rows --------------------------------------------------------------------------------------

void Pair41103(SkillCaster& c) {
    if (jObject_Effect* e = c.SkillEffect(c.mainKind, c.attack, true)) {
        e->SetScale(2.0f);
        FadeOff(e);
        Place(e, c.X + c.f * 30, c.Y - 35);
        CopyTarget(c, e);
        // Both branches place the effect again, so the 30/35 offset above only holds until here.
        if (Follow(c, e))
            Place(e, e->m_fFollowX, e->m_fFollowY);
        else
            Forward(c, e);
        // Written after CopyTarget and Follow, so the effect ends with kind 0 whatever those calls
        // left in the field.
        e->m_byTargetKind = 0;
        Stamp(c, e);
        e->m_fSpeed = 0.0f;
    }
    // Made and checked apart from the first effect, so either can appear alone. This one travels
    // at speed 20 over the standard range, while the first stands still.
    if (jObject_Effect* s = c.SkillEffect(c.secKind, c.attack, true)) {
        Place(s, c.X + c.f * 30, c.Y - 35);
        FadeOff(s);
        Stamp(c, s);
        s->m_fSpeed = 20.0f;
        Range(s, c.StandardRange());
    }
}

void Rise61101(SkillCaster& c) {
    if (jObject_Effect* e = Char(c, c.mainKind)) {
        Place(e, c.X, c.Y - 50);
        e->SetDirection(c.f);
        Fade(e, 1, 5.0f);
    }
}

// 33301 and 53302: a character effect and a shot, set up only when both were made.
bool CharAndShot(SkillCaster& c, jObject_Effect** outChar, jObject_Effect** outShot) {
    jObject_Effect* a = Char(c, c.mainKind);
    jObject_Effect* e = c.SkillEffect(c.secKind, c.attack, true);
    // On false neither out pointer is written, so callers must return without reading them.
    if (!a || !e) return false;
    a->SetDirection(c.f);
    Projectile(c, e);
    e->SetScale(1.0f);
    RecordShot(c, e);
    Place(e, c.X, c.Y - 20);
    CopyTarget(c, e);
    *outChar = a;
    *outShot = e;
    return true;
}

void Cast33301(SkillCaster& c) {
    jObject_Effect *a, *e;
    // With the rule off, the shot keeps what CharAndShot gave it: c.value, or row 5 when
    // RecordFlag returned true.
    if (!CharAndShot(c, &a, &e) || !c.rules.value33301FromRecord) return;
    // The copy's shot has no value of its own: only row 5 of a record gives it one.
    if (!HasRecord(c.skillId)) e->m_fHitExtraValue = 0.0f;
}

void Cast53302(SkillCaster& c) {
    jObject_Effect *a, *e;
    if (!CharAndShot(c, &a, &e)) return;
    // Follow is asked about the character effect, but it is the shot that is moved. Either branch
    // replaces the 20 offset CharAndShot gave it.
    if (Follow(c, a))
        Place(e, a->m_fFollowX, a->m_fFollowY);
    else
        Forward(c, e);
}

void Cast53303(SkillCaster& c) {
    jObject_Effect* e = c.SkillEffect(c.mainKind, c.attack, true);
    if (!e) return;
    Projectile(c, e);
    e->SetScale(1.0f);
    RecordShot(c, e);
    Place(e, c.X, c.Y - 20);
}

// Makes three effects, two of fixed kinds and one of the second kind, and gives them one shared
// set-up. Each may be null and is checked on its own.
void Cast33309(SkillCaster& c) {
    jObject_Effect* a = Char(c, 2632);
    jObject_Effect* b = Char(c, 2633);
    jObject_Effect* e = c.SkillEffect(c.secKind, c.attack, true);
    const bool record = HasRecord(c.skillId);
    const float row4 = Row(c.skillId, 4, c.level);
    // Like Projectile plus a speed, but a record gives the speed from row 4 here, not row 3 as in
    // RecordShot, and the effect value stays c.value.
    const auto shot = [&](jObject_Effect* x) {
        Projectile(c, x);
        if (record) x->m_fSpeed = row4;
    };
    if (e) {
        if (b) b->m_byCasterWarSide = c.warSide;
        shot(e);
        Place(e, c.X, c.Y - 20);
        CopyTarget(c, e);
    }
    if (a) {
        shot(a);
        a->m_byCasterWarSide = c.warSide;
        CopyTarget(c, a);
    }
    if (b) {
        shot(b);
        CopyTarget(c, b);
    }
}

void Cast33310(SkillCaster& c) {
    jObject_Effect* ch = Char(c, c.mainKind);
    if (ch) {
        ch->SetDirection(c.f);
        Place(ch, c.X, c.Y);
    }
    jObject_Effect* e = c.SkillEffect(c.secKind, c.attack, true);
    if (!e) return;
    // Row 1 is scaled by 40, so a row value of 2.5 gives 100. Above level 40, or without a record,
    // m_nParam1 stays as the effect was made.
    if (HasRecord(c.skillId) && c.level <= 40)
        e->m_nParam1 = skillstep::WholeValue(Row(c.skillId, 1, c.level) * 40.0f);
    // Hands the character effect's m_nParam1 to the skill effect, which is why the character
    // effect has to be made first.
    if (ch) e->m_nParam2 = ch->m_nParam1;
    e->SetDirection(c.f);
    FadeOff(e);
    Place(e, c.X + 50, c.Y);
    e->m_byTargetKind = static_cast<uint8_t>(c.targetKind);
    e->m_byHitCount = static_cast<int8_t>(c.targetCount);
    e->m_fHitExtraValue = c.value;
    Stamp(c, e);
    e->m_fSpeed = 0.0f;
}

void Ground(SkillCaster& c, bool withList) {
    jObject_Effect* e = Char(c, c.mainKind);
    if (!e) return;
    e->m_nAttack = c.attack;
    // rangeStep goes in unscaled here, unlike in Projectile: step 3 gives 3, not 150.
    Range(e, c.rangeStep);
    e->SetScale(1.0f);
    FadeOff(e);
    e->SetDirection(c.f);
    Place(e, c.X, c.Y);
    e->m_byTargetKind = static_cast<uint8_t>(c.targetKind);
    Stamp(c, e);
    e->m_fSpeed = 0.0f;
    // Copies six ids whatever the target count is, so c.targets must have at least six entries.
    if (withList)
        for (int i = 0; i < 6; ++i) e->m_anTargetIds[i] = c.targets[i];
}

void Ground31311(SkillCaster& c) { Ground(c, true); }
void Ground31312(SkillCaster& c) { Ground(c, false); }

void Own13208(SkillCaster& c) {
    jObject_Effect* e = c.OwnEffect(c.mainKind);
    if (!e) return;
    // The sound depends on the effect: it is skipped when none was made or when it lies outside
    // the view.
    if (c.InView(e)) c.Sound(177, u"sound/Skill_Effect/Skill_TH_J_7.wav");
    Range(e, c.rangeStep);
    FadeOff(e);
    e->SetDirection(c.f);
    Place(e, c.X, c.Y);
    Stamp(c, e);
    e->m_fSpeed = 0.0f;
}

void Char33303(SkillCaster& c) {
    if (jObject_Effect* e = Char(c, c.mainKind)) e->SetDirection(c.f);
}

void Cast62303(SkillCaster& c) {
    jObject_Effect* e = c.SkillEffect(c.mainKind, c.attack, true);
    if (!e) return;
    // This skill takes its effect value from row 3, where RecordShot uses row 5, and leaves the
    // speed alone.
    if (c.RecordFlag(c.skillId, &e->m_byHitExtra)) e->m_fHitExtraValue = Row(c.skillId, 3, c.level);
    Stamp(c, e);
    e->SetDirection(c.f);
    Place(e, c.X + c.f * 70, c.Y);
}

// Alpha 10 that fades in by 30 a tick.
void FadeIn(jObject_Effect* e) {
    e->m_fAlpha = 10.0f;
    Fade(e, 1, 30.0f);
}

// The own sound plays first; another player's only for an aura made inside the view.
void Aura(SkillCaster& c, int slot, const char16_t* sound, int kind, int child) {
    // On this path the sound plays even if no aura can be made afterwards.
    if (!c.rules.soundsInView) c.Sound(slot, sound);
    jObject_Effect* aura = c.OwnEffect(kind);
    if (!aura) return;
    if (c.rules.soundsInView && c.InView(aura)) c.SoundAt(slot, sound);
    FadeIn(aura);
    if (jObject_Effect* ch = Child(aura, child, 0)) FadeIn(ch);
    // Reached only when the aura exists; a missing child effect doesn't prevent it.
    c.auraShown = true;
}

void Aura31204(SkillCaster& c) { Aura(c, 628, u"sound/Skill_Effect/Skill_2J_11.wav", 2501, 2502); }
void Aura32204(SkillCaster& c) { Aura(c, 629, u"sound/Skill_Effect/Skill_2J_12.wav", 2503, 2504); }
void Aura33203(SkillCaster& c) {
    // Unlike the other two auras this one has no sound and no child effect, and it doesn't set
    // auraShown.
    if (jObject_Effect* e = c.OwnEffect(2624)) FadeIn(e);
}

// One of the skill's two kinds: a character effect, or when none is made a skill effect.
void Spawn(SkillCaster& c, int kind, uint8_t musa) {
    if (jObject_Effect* e = Char(c, kind, musa)) {
        Stamp(c, e);
        e->m_nCasterPartyId = c.partyId;
        e->m_nCasterGuildId = c.allegianceId;
        // A negative ownerByteA means there are no owner bytes; this one test decides for both.
        if (c.ownerByteA >= 0) {
            e->m_byCasterSnapA = static_cast<uint8_t>(c.ownerByteA);
            e->m_byCasterSnapB = static_cast<uint8_t>(c.ownerByteB);
        }
        Mark(c, e);
        // Two kinds take c.f as direction and 2600 is fixed at 1; other kinds keep the direction
        // they were made with.
        if (kind == 2207 || kind == 2211)
            e->SetDirection(c.f);
        else if (kind == 2600)
            e->SetDirection(1);
        return;
    }
    if (jObject_Effect* e = c.SkillEffect(kind, c.attack, true)) {
        Place(e, c.X, c.Y);
        e->m_byTargetKind = 0;
        Stamp(c, e);
        e->m_fSpeed = 0.0f;
        e->SetDirection(c.f);
        Mark(c, e);
    }
}

void GeneralStep(SkillCaster& c) {
    if (c.spawnMode != 2) return;
    // Only the main effect can carry the Musa flag, and only when the rule allows it; the second
    // effect passes 0.
    Spawn(c, c.mainKind, c.musa && c.rules.musaCharFlag ? 1 : 0);
    if (c.secKind != 0 && c.rules.castsSecond) Spawn(c, c.secKind, 0);
}

struct CastRow {
    // Shorter rows are filled up with 0, which RunCastFrame skips, so 0 can't be used as a skill
    // id here. A longer row needs a larger array.
    int ids[17];
    void (*run)(SkillCaster&);
    bool general;  // the general step follows
};

constexpr CastRow kCastRows[] = {
    {{41103, 42103, 41203, 42203, 41303, 42303, 41403, 42403, 41503, 42503, 43203, 43303, 43503, 41603, 42603,
      43103, 43403},
     Pair41103, false},
    {{61101, 61201, 61301, 61401, 61501, 61601, 62101, 62201, 62301, 62401, 62501, 62601, 63201, 63301, 63501,
      63101, 63401},
     Rise61101, false},
    {{33301}, Cast33301, false},
    {{53302}, Cast53302, false},
    {{53303}, Cast53303, false},
    {{33309}, Cast33309, false},
    {{33310}, Cast33310, false},
    {{31311, 32311}, Ground31311, false},
    {{31312, 32312, 33501}, Ground31312, false},
    {{13208}, Own13208, false},
    {{33303}, Char33303, false},
    {{62303}, Cast62303, false},
    {{31204}, Aura31204, true},
    {{32204}, Aura32204, true},
    {{33203}, Aura33203, true},
};

}  // namespace

void RunCastFrame(SkillCaster& c) {
    // The first row holding the id wins and ends the search, so an id must stand in one row only.
    // An id found in no row falls through to the general step.
    for (const CastRow& r : kCastRows)
        for (int id : r.ids)
            if (id != 0 && id == c.skillId) {
                r.run(c);
                if (r.general) GeneralStep(c);
                return;
            }
    GeneralStep(c);
}
