#pragma once
// What the map objects' behaviour shares between the objects of a kind: process-wide values
// that every object of the kind advances (zero at start; the map change keeps them).
#include <cstdint>

struct MapObjectShared {
    int32_t nCircleAngle = 0;  // 3103024's circling heading, 0-358
    int32_t nFollowStep = 0;   // 3103025's step counter, 0-5
    float fFollowX = 0.0f, fFollowY = 0.0f;          // where 3103025 stood at step 0
    float fFollowStepX = 0.0f, fFollowStepY = 0.0f;  // the step it made then
    int32_t nDriftPause = 0;  // 3190014's pause after one left its area
    int32_t nBurstPause = 0;  // 3203001's pause after a burst
};
extern MapObjectShared g_MapObjectShared;

// The behaviour a map-object kind has (kNone for the kinds without one).
enum class MapObjectBehaviour : uint8_t {
    kNone, kTurn, kTurnBack, kPatrol, kSwing, kRandomFrame, kDriftLeft, kSpinDrift, kScroll, kWaterfallAt,
    kWaterfall, kSparkles, kSprays, kBursts, kTakeOff, kSmokePuff, kWeatherLight, kRaidGauge, kRaidFadeIn,
    kWakeUp, kCastleGate, kWarSmoke, kFlyFast, kFlySlow, kScene
};
MapObjectBehaviour MapObjectBehaviourOf(int32_t kind);
