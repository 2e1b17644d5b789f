// Character skill effects that do their work by casting other skill effects for their owner:
// at a frame tick through the owner's own cast, at their last frame at the owner's first target,
// or on every update that shows a marked frame, the marker naming the follow-up.
#include <initializer_list>

#include "stage/MyStageEffectHandOverSteps.h"
#include "stage/MyStageEffects.h"

namespace {

using namespace handover;

constexpr Who Both = Who::Both;

// A marker kind: the loop off, the follow-up of every marker frame shown, freed as its last
// frame shows.
constexpr ChainRow Marked(int32_t kind, int32_t marker, std::initializer_list<SetUp> setUp) {
    ChainRow r{kind, marker, Moment::Marker, static_cast<int16_t>(marker), 0, Maker::OwnerOrFound, Attack::Caster,
               Pair::None, 0, false, {{Do::StopLooping, 0, 0}, {Do::Spawn, 0, 0}, {Do::FreeOnLastFrame, 0, 0}}, {}};
    int i = 0;
    for (const SetUp& s : setUp) r.setUp[i++] = s;
    return r;
}
// Kinds 2682, 2689 and 2690: a follow-up without a target, behind its caster.
constexpr ChainRow BehindCaster(int32_t kind, int32_t marker, bool hitExtra) {
    if (hitExtra)
        return Marked(kind, marker,
                      {{Op::TargetKind, Both, 0, 0}, {Op::TargetId, Both, -1, 0}, {Op::CopyHits, Both, 0, 0},
                       {Op::CopySkill, Both, 0, 0}, {Op::CopyHitExtraValue, Both, 0, 0}, {Op::RecordHitExtra, Both, 0, 0},
                       {Op::PlaceFromCaster, Both, -10, 0}});
    return Marked(kind, marker,
                  {{Op::TargetKind, Both, 0, 0}, {Op::TargetId, Both, -1, 0}, {Op::CopyHits, Both, 0, 0},
                   {Op::CopySkill, Both, 0, 0}, {Op::PlaceFromCaster, Both, -10, 0}});
}
// Kind 2681: a follow-up flying ahead (s 1) or behind (s -1) of the effect, from dy.
constexpr ChainRow FlyFromEffect(int32_t marker, int s, int16_t dy) {
    return Marked(2681, marker,
                  {{Op::CopySkill, Both, 0, 0}, {Op::FaceSpawner, Both, s, 0}, {Op::Speed, Both, 21, 0},
                   {Op::UnitScale, Both, 0, 0}, {Op::Hits, Both, 1, 0}, {Op::PlaceFromEffect, Both, 30 * s, dy},
                   {Op::FlyToChargePoint, Both, s, 0}});
}
// Kind 2688: a follow-up flying ahead of its caster, from dy.
constexpr ChainRow FlyFromCaster(int32_t marker, int16_t dy) {
    return Marked(2688, marker,
                  {{Op::RecordSpeed, Both, 0, 3}, {Op::CopySkill, Both, 0, 0}, {Op::FaceCaster, Both, 0, 0},
                   {Op::UnitScale, Both, 0, 0}, {Op::CopyHits, Both, 0, 0}, {Op::RecordHitValue, Both, 0, 4},
                   {Op::RecordHitExtra, Both, 0, 0}, {Op::PlaceFromCaster, Both, 30, dy}, {Op::FlyToChargePoint, Both, 1, 1}});
}

// clang-format off
constexpr ChainRow kCasts[] = {
    {2670, 1884, Moment::Tick, 2, 2, Maker::OwnerCast, Attack::Caster, Pair::None, 0, false,
     {{Do::KeepLooping, 0, 0}, {Do::Spawn, 0, 0}, {Do::FreeOnLastFrame, 0, 0}},
     {{Op::FaceSpawner, Both, 1, 0}, {Op::RecordSpeed, Both, 0, 3}, {Op::PlaceFromEffect, Both, -10, 0},
      {Op::CopyTargetKind, Both, 0, 0}, {Op::CopyTargetId, Both, 0, 0}, {Op::CopySkill, Both, 0, 0}, {Op::RecordHits, Both, 0, 0},
      {Op::RecordHitExtra, Both, 0, 0}, {Op::RecordHitValue, Both, 0, 4}, {Op::RecordTimer50, Both, 0, 2}}},
    {2665, 1875, Moment::Tick, 3, 2, Maker::OwnerCast, Attack::Caster, Pair::OfTarget, 33504, false,
     {{Do::KeepLooping, 0, 0}, {Do::Spawn, 0, 0}, {Do::FreeOnLastFrame, 0, 0}},
     {{Op::FaceCaster, Both, 0, 0}, {Op::TimerByCharge, Both, 50, 0}, {Op::PlaceFromEffect, Both, 100, 0},
      {Op::CopyTargetKind, Both, 0, 0}, {Op::CopyTargetId, Both, 0, 0}, {Op::CopySkill, Both, 0, 0}, {Op::CopyHitExtra, Both, 0, 0},
      {Op::RecordHits, Both, 33504, 0}, {Op::RecordSpeed, Both, 33504, 3}}},
    {2680, 1932, Moment::LastFrame, 0, 0, Maker::TargetCast, Attack::Caster, Pair::OfCasterTarget, 0, false,
     {{Do::SpawnThenFree, 0, 0}},
     {{Op::AimFromCaster, Both, 0, 0}, {Op::RecordHitExtra, Both, 53103, 0}, {Op::RecordHitValue, Both, 53103, 3},
      {Op::RecordHits, Both, 53103, 0}, {Op::CopySkill, Both, 0, 0}, {Op::FaceSpawner, Both, 1, 0}}},
    FlyFromEffect(1946, 1, 0),
    FlyFromEffect(1947, -1, 0),
    FlyFromEffect(1948, 1, -50),
    FlyFromEffect(1949, -1, -50),
    BehindCaster(2682, 1951, false),
    Marked(2687, 1959,
           {{Op::FaceCaster, Both, 0, 0}, {Op::Speed, Both, 15, 0}, {Op::UnitScale, Both, 0, 0}, {Op::CopyHits, Both, 0, 0},
            {Op::CopySkill, Both, 0, 0}, {Op::PlaceFromCaster, Both, 30, 0}}),
    FlyFromCaster(1962, -25),
    FlyFromCaster(1963, -75),
    FlyFromCaster(1964, -25),
    BehindCaster(2689, 1965, false),
    BehindCaster(2690, 1966, true),
};
// clang-format on

}  // namespace

void RunCastFollowUps(EffectStep& step) { RunChain(step, kCasts); }
