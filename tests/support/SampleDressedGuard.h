#pragma once
// The dressed guard of the second field and the quiz hall: an equipment NPC worn in pieces of his
// own (a coat, a helmet, a spear and eyes, in the sample's avatar packs) over a bare figure, and
// the plain NPC of his id at his place, by which the talk key and a click reach him, in a picture
// of his figure's box with nothing to see in it.
#include <cstdint>

namespace fixture {

inline constexpr char kSampleGuardName[] = "Brann";
inline constexpr int32_t kSampleGuardKind = 2100001, kSampleGuardX = 1700;
inline constexpr char kSampleGuardFigure[] = "/Data/OBJ/NPC/dressed_guard", kSampleGuardTalkPoint[] = "/Data/OBJ/NPC/guard_post";
inline constexpr int32_t kSampleGuardCoat = 8110091, kSampleGuardHelmet = 8610091, kSampleGuardSpear = 8010091,
                         kSampleGuardEyes = 9110091;
inline constexpr uint32_t kSampleGuardCoatRgb = 0x8C1C2C, kSampleGuardHelmetRgb = 0xB08D57, kSampleGuardSpearRgb = 0x9AA4AE,
                          kSampleGuardEyesRgb = 0x203048;

}  // namespace fixture
