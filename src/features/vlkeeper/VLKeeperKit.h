#pragma once
// Small helpers the mini-game's files share: texts, sounds, the developer grades, byte fields.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "media/device/SafeFormat.h"
#include "media/sound/EffectSound.h"
#include "tables/StringTbl.h"

namespace vlk {

inline std::u16string Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}
inline std::u16string TextWithNumber(int id, int64_t n) { return FormatFilled(Text(id), {n}); }
// Game-master grades 1-2 see the trace texts; any positive grade gets the board dump.
inline bool Developer() { return g_nAccountGrade >= 1 && g_nAccountGrade <= 2; }
inline void Sound(int slot, const char16_t* path) { PlayEffectSound(slot, path, 0, 0); }

inline int32_t I32(const uint8_t* r, int at) {
    int32_t v;
    std::memcpy(&v, r + at, 4);
    return v;
}
inline int8_t S8(const uint8_t* r, int at) { return static_cast<int8_t>(r[at]); }

// A coordinate 0-7, or -1 where "none" is allowed.
inline bool Coord(int v) { return v >= 0 && v < 8; }
inline bool CoordOrNone(int v) { return v == -1 || Coord(v); }
// A unit kind 1-14, or 255 (-1 as a signed byte) for none.
inline bool Kind(int v) { return (v >= 1 && v <= 14) || v == -1 || v == 255; }

constexpr uint32_t kGreen = 0xff32ff32, kGuardText = 0xff3232fa, kRed = 0xffff3232, kRefusal = 0xfffa7f7f;

}  // namespace vlk
