#pragma once
// The effects that hand over to a follow-up effect: at one moment of their action (a frame
// tick, a frame marker, the last frame, the arrival at their point or the end of their flight)
// they make the next effect of the skill in a character's name and hand it their skill, target
// and hit data. Each kind is a row: the steps of its body in order, the moment, who casts the
// follow-up and the set-up steps the new effect gets, read by one interpreter.
#include <cstdint>

struct EffectStep;
class MyStage;
class jObject;
class jObject_Effect;

namespace handover {

// One step of a body, in the order the row lists them.
enum class Do : uint8_t {
    End = 0,
    StopLooping,
    KeepLooping,
    FreeWhenInvisible,
    FadeOnLastFrame,    // a: the fade step
    FreeAtLastFrame,    // a: the frame delay at or below which it is freed
    FreeOnLastFrame,
    ReadOwnerPlace,     // the owner's place, read for the set-up steps that start from it
    FollowOwner,        // (a, b) from the owner: the active local player or the first remote
    FollowOwnerOrFound, // the same, a missing local player replaced by the remote holder
    Spawn,              // the row's follow-up, when its moment holds
    SpawnThenFree,      // the same, and the effect is freed when the moment held
    StandAheadOfOwner,  // the effect on its owner's place, a pixels ahead by its own facing
    SpendFlight,        // the flight toward the target point; the rest waits while it runs
};
struct BodyStep {
    Do what;
    int16_t a, b;
};

// When a row's follow-up is made.
enum class Moment : uint8_t {
    Tick,          // frame n while the frame delay is exactly d
    LastFrame,     // the last frame shows
    LastFrameOut,  // the last frame shows and its delay has run out
    Marker,        // the current frame's marker is n, on every update it shows
    Arrival,       // the step to the target point ended there while hits are left (they go to 0)
    Spent,         // the flight is spent in action 0 (action 1 follows); in another action it
                   // ends with its last frame
};

// Who makes the follow-up.
enum class Maker : uint8_t {
    EveryHolder,   // the local player (when there) or every remote player holding the owner id
    OwnerOrFound,  // the active local player, else the remote player that owns the effect
    MineOrFound,   // the local player for a local effect (when there), else the remote owner
    OwnerCast,     // the owner's own skill-effect cast at the effect, with the row's target pair
    TargetCast,    // the owner's cast ahead of it at its first target (the effect ends after)
};
enum class Attack : uint8_t { Caster, Zero, Effect };
enum class Pair : uint8_t { None, OfTarget, OfCasterTarget };

// Set-up steps of the follow-up, for both casters or only a local or a remote one.
enum class Op : uint8_t {
    End = 0,
    CopySkill,
    CopyHitExtra,
    CopyHitExtraValue,
    CopyHits,
    CopyAttack,
    CopyTargetKind,
    CopyTargetId,
    CopySpeed,
    Hits,            // a
    TargetKind,      // a
    TargetId,        // a
    Timer,           // a
    Speed,           // a
    UnitScale,
    FadeOut,         // a
    NoLoop,
    NoFade,
    NoFadeStep,
    FaceSpawner,     // a × the effect's facing
    FaceCaster,
    PlaceFromEffect, // (x + a × d, y + b) from the effect
    PlaceFromCaster, // (x + a × d, y + b) from the caster and its facing
    PlaceFromOwner,  // (x + a × d, y + b) from the owner's place read before
    TimerByCharge,   // the caster's charge × a
    TargetOfCaster,  // the target from the caster's target mode and its fourth target
    RecordHitExtra,  // from the record of skill a (0: the effect's skill), when there is one
    RecordHits,
    RecordSpeed,     // value row b
    RecordHitValue,  // value row b into the hit extra value
    RecordTimer50,   // value row b × 50
    AimFromCaster,   // the world's aim from 50 below the caster, 100 ahead and 35 up, at 500
    FlyToChargePoint,  // a: +1 ahead or -1 behind; b: 0 from the effect, 1 from the caster
};
enum class Who : uint8_t { Both, Local, Remote };
struct SetUp {
    Op op;
    Who who;
    int32_t a;
    int16_t b;
};

constexpr int kBodySteps = 6;
constexpr int kSetUps = 14;
struct ChainRow {
    int32_t kind;
    int32_t followUp;
    Moment moment;
    int16_t n, d;
    Maker maker;
    Attack attack;
    Pair pair;
    // The skill whose value row 2 becomes the caster's charge before an owner cast (0 none).
    int32_t chargeSkill;
    // The caster's pending effect kind is cleared after each attempt.
    bool clearsPending;
    BodyStep body[kBodySteps];
    SetUp setUp[kSetUps];
};

// Runs the body of the first row of the effect's kind; every row of that kind whose moment
// holds makes its follow-up at the Spawn step. False when no row has the kind.
bool RunChain(EffectStep& step, const ChainRow* rows, int count);
template <int N>
bool RunChain(EffectStep& step, const ChainRow (&rows)[N]) {
    return RunChain(step, rows, N);
}

// A float of a data file or a position made a whole number toward zero; a value that no int
// holds (or not a number) gives 0.
int TruncOrZero(double v);

}  // namespace handover

// The kinds that hand over to the next stage of their skill, and the character effects that
// cast their follow-ups at frame ticks, markers and their last frame.
void RunHandOver(EffectStep& step);
void RunCastFollowUps(EffectStep& step);
