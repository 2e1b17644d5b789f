#pragma once
// What the frame-code block, the frame-event step and the effect-kind adjustment read of the
// character whose motion fires them, and the creators they make effects with. The local
// player fills one from its own fields; another caster (the remote players' twin) gives its
// own creators, attack value, record flag and caster id. The blocks write back through it
// only the fields they change (the two effect kinds, the aura flag, the linked effect).
#include <cstdint>

class jObject_Effect;

struct SkillCaster {
    virtual ~SkillCaster() = default;

    // --- creators: each gives the new effect or null ---
    // A skill effect of kinds 1001-2000 / 10000-10999 at the caster (its facing).
    virtual jObject_Effect* SkillEffect(int kind, int damage, bool sound) = 0;
    // A character effect of kinds 2001-3000 at (x, y), facing +1, on the caster's layer.
    virtual jObject_Effect* CharEffect(int kind, int x, int y, uint8_t musa) = 0;
    // An effect kept in the caster's own effect list.
    virtual jObject_Effect* OwnEffect(int kind) = 0;
    // The skill's target effect at a point, and the one sent toward a target point.
    virtual jObject_Effect* TargetEffect(int attachKind, int attachId, int x, int y) = 0;
    virtual jObject_Effect* TargetEffectToward(int attachKind, int tx, int ty, int x, int y) = 0;
    // The record flag the caster's effects of a skill carry; false without a record.
    virtual bool RecordFlag(int skillId, uint8_t* out) const = 0;
    // A particle burst at the caster (count 1, scale 1.0, the caster's layer and facing).
    virtual void Particles(int particleKind, int effect, int action) = 0;
    virtual void Sound(int slot, const char16_t* path) = 0;

    // --- who and where ---
    int casterId = -1;
    double X = 0.0, Y = 0.0;        // position rounded to 0.1
    double rawX = 0.0, rawY = 0.0;  // unrounded
    int8_t f = 1;                   // facing, +1 or -1
    uint8_t layer = 0;
    bool musa = false;
    int action = 0;
    int motionState = 0;
    int attack = 0;
    int8_t warSide = 0;
    int partyId = -1, allegianceId = -1;

    // --- the current skill ---
    int skillId = 0;
    int8_t level = 1;
    int16_t mainKind = 0, secKind = 0;
    int8_t targetKind = 0;
    int16_t targets[6] = {-1, -1, -1, -1, -1, -1};
    uint8_t targetCount = 0;
    float value = 0.0f;
    uint8_t rangeStep = 0;
    uint8_t spawnMode = 0;
    bool auraShown = false;
    jObject_Effect* linkedEffect = nullptr;

    int16_t T0() const { return targets[0]; }
    // Target number i of the list, -1 outside it.
    int16_t Target(int i) const { return i >= 0 && i < 6 ? targets[i] : int16_t(-1); }
    int StandardRange() const { return rangeStep * 50 - 50; }
};

// The rules every branch shares.
namespace framefx {

// Skill data row k of a skill at a level: 0 without a record or row, or for a level outside
// 1-40 (levels come from skill messages as signed bytes).
float Row(int skillId, int row, int level);
// The row one level above (level 40 reads its own value).
float RowAbove(int skillId, int row, int level);
bool HasRecord(int skillId);

void FadeOff(jObject_Effect* e);
void Fade(jObject_Effect* e, uint8_t flag, float step);
void Range(jObject_Effect* e, int r);
// Attach kind and id from the first target, the mixed list giving kind 4.
void CopyTarget(const SkillCaster& c, jObject_Effect* e);
// Target count and skill id and level.
void Stamp(const SkillCaster& c, jObject_Effect* e);
// No attach target (kind 0, id -1) and the stamp.
void Unattached(const SkillCaster& c, jObject_Effect* e);
void Place(jObject_Effect* e, double x, double y);
void StartDelay(jObject_Effect* e, int ticks);
// The child of an effect (kind 999990000 unless given) with the art of `art`, on an action.
jObject_Effect* Child(jObject_Effect* host, int art, int action, int kind = -1);
// jProject::AimAtTarget from the caster with (100.0, 35.0, facing, 500.0).
void Aim(const SkillCaster& c, jObject_Effect* e);
// jProject::FollowTarget from the caster; false without a world or target.
bool Follow(const SkillCaster& c, jObject_Effect* e);

}  // namespace framefx

// The frame-code block over any caster: code 500/501 run dust (only while the fade mode is
// not 2 and the weather kind is 3 or 4), 1201 the attack frame, 1202 the release frame, 2204
// the cast frame; other codes make nothing.
void RunFrameCode(SkillCaster& c, int code, int fadeMode, int weatherKind);
void RunAttackFrame(SkillCaster& c);
void RunCastFrame(SkillCaster& c);

class jObject_MyPlayer;

// The local player as a caster: its fields read once, its creators, and Commit to write the
// changed fields back.
struct LocalSkillCaster : SkillCaster {
    explicit LocalSkillCaster(jObject_MyPlayer& player);
    void Commit();

    jObject_Effect* SkillEffect(int kind, int damage, bool sound) override;
    jObject_Effect* CharEffect(int kind, int x, int y, uint8_t musa) override;
    jObject_Effect* OwnEffect(int kind) override;
    jObject_Effect* TargetEffect(int attachKind, int attachId, int x, int y) override;
    jObject_Effect* TargetEffectToward(int attachKind, int tx, int ty, int x, int y) override;
    bool RecordFlag(int skillId, uint8_t* out) const override;
    void Particles(int particleKind, int effect, int action) override;
    void Sound(int slot, const char16_t* path) override;

    jObject_MyPlayer& p;
};
