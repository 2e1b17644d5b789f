#pragma once
// What the frame-code block, the frame-event step, the effect-kind adjustment and the skill-id
// chain read of the character whose motion fires them, and the creators they make effects
// with. The local player fills one from its own fields; another player's object fills one from
// its fields, with its own creators, attack value and the rules where the copy of another
// player's skill shows differently. The blocks write back through it only the fields they
// change (the two effect kinds, the skill id a spawner may clear, the target kind, the spawn
// counter, the aura flag, the linked effect).
#include <cstdint>

class jObject;
class jObject_Effect;

// Where another player's copy of a skill differs from the local player's own. All off for the
// local player.
struct CasterRules {
    // The effects the rows name take the skill record's flag (with a record) and the effect
    // value, so that the copy hits and looks as the caster's own effect does.
    bool marks = false;
    // The release frame's later steps (the second kind, 31310, 32310, 32307, 10312) sound.
    bool releaseSounds = false;
    // The aura sounds play after the aura and only for one made inside the view.
    bool soundsInView = false;
    // The cast frame's general step: the main kind with the Musa flag of the form, and the
    // second kind after it. The copy passes Musa flag 0 and shows no second kind.
    bool musaCharFlag = true;
    bool castsSecond = true;
    // Attack frame: the three effects of 10312/11312 count one target; 3033/3037 start at the
    // plain hand point; the 2041 row stamps only skills 2041 and 2045.
    bool tripleCountsOne = false;
    bool plainHand3033 = false;
    bool stampsOnly2041 = false;
    // Cast frame 33301: the shot's value only from row 5 of a record.
    bool value33301FromRecord = false;
    // Action 10 of 51403: the character effect 2621 beside it, and the effect at the feet
    // (off: 27 pixels up).
    bool char2621 = true;
    bool feet51403 = true;
    // The adjustment of the main effect by the copy's own kind table.
    bool remoteKinds = false;
    // Skill-id chain: 13207/14107 hand over at speed 20 with no use count; 51402 ahead by the
    // record's x offset; 31403 from 140 above at 65-pixel steps and speed 20 (off: 200 above,
    // 100-pixel steps, speed 17); 51102/52102 attached to the caster's own slot; 31504 keeps
    // the speed it was made with and without a target starts 14 pixels up (off: speed 20 and
    // 21 pixels up).
    bool handoverAtSpeed = false;
    bool offset51402 = true;
    bool lowRain31403 = true;
    bool stayOnCaster = false;
    bool lowFall31504 = true;
    // The homing step clears target kind 3 on the caster.
    bool resetsTargetKind3 = true;
};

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
    virtual bool RecordFlag(int skillId, uint8_t* out) const;
    // A particle burst at the caster in the world's particles (count 1, scale 1.0, the
    // caster's layer and facing).
    virtual void Particles(int particleKind, int effect, int action);
    virtual void Sound(int slot, const char16_t* path);
    // A sound from the caster's position heard at the listener's (plain for the local player).
    virtual void SoundAt(int slot, const char16_t* path) { Sound(slot, path); }
    // Whether an effect stands inside the view (the local player's own always count).
    virtual bool InView(const jObject_Effect*) const { return true; }
    // How many effects of skill 33106 the caster's wand gives (0 without one).
    virtual int WandCount() const = 0;

    CasterRules rules;

    // --- who and where ---
    jObject* self = nullptr;
    int casterId = -1;
    int localPlayerId = -1;  // the object id of the player at this client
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
    // What a cast's main effect copies beyond the skill: the attribute byte (-1 none) and the
    // shadow flag of a character effect made for it.
    int attribute = -1;
    uint8_t shadowCopy = 0;
    // Bytes the general step copies into a character effect with the party id (-1 none).
    int ownerByteA = -1, ownerByteB = 0;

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
    int32_t spawnCount = 0;  // effects of skill 33111 since it started
    int32_t useCount = 0;    // the local player's skill use counter
    int32_t ownRange = 0;    // the caster's own first range value
    jObject_Effect* mainEffect = nullptr;  // the main effect the frame event made, if any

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
// Under the marks rule: the record flag of the skill (with a record) and the effect value.
void Mark(const SkillCaster& c, jObject_Effect* e);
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

// The frame-event step over any caster: at the effect event of the event layer (a Musa part in
// the Musa form, else the weapon layer) the main effect of the attack or skill is made; true
// when the skill-id chain follows (a skill cast), with its main effect in *mainEffect.
struct AdjustInputs;
class jMotionInstance;
struct FrameEventInputs {
    int frameDelay = 0;
    int musaCode = 0;    // the event code of the Musa event part
    int weaponCode = 0;  // the event code of the weapon layer
    bool weaponShowsEffects = true;
    uint8_t launch = 0;  // a normal attack launches its target effect
    uint8_t charClass = 0;
};
bool RunFrameEvent(SkillCaster& c, const FrameEventInputs& in, const AdjustInputs& adjust,
                   jObject_Effect** mainEffect);
// The event code of a layer's current frame, 0 when the layer shows none.
int FrameEventCode(jMotionInstance& layer);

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
    int WandCount() const override;

    jObject_MyPlayer& p;
};

class jObject_Player;

// Another player's object as a caster: its fields read once, the stage's creators for another
// player's effects with the attack value of its skill, its sounds from its own position, and
// the rules where the copy of a skill differs from the local player's own. Commit writes the
// changed fields back.
struct RemoteSkillCaster : SkillCaster {
    explicit RemoteSkillCaster(jObject_Player& player);
    void Commit();

    jObject_Effect* SkillEffect(int kind, int damage, bool sound) override;
    jObject_Effect* CharEffect(int kind, int x, int y, uint8_t musa) override;
    jObject_Effect* OwnEffect(int kind) override;
    jObject_Effect* TargetEffect(int attachKind, int attachId, int x, int y) override;
    jObject_Effect* TargetEffectToward(int attachKind, int tx, int ty, int x, int y) override;
    void SoundAt(int slot, const char16_t* path) override;
    bool InView(const jObject_Effect* e) const override;
    int WandCount() const override;

    jObject_Player& p;
};

// The rules of another player's copy of a skill.
CasterRules RemoteCasterRules();
