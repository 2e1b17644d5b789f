// TODO(protocol): the appliers of the shadow's peer messages, until world sync lands.
#include "protocol/ShadowProtocolPending.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/ByteReader.h"
#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "game/MyPlayerValuesPending.h"
#include "net/CUdpClient.h"
#include "net/UdpPeerMessages.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PlayerShadow.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// Both limits apply to the magnitude, so negative values pass down to the same bound.
constexpr float kMaxSpeed = 200.0f;
constexpr float kMaxCoordinate = 1.0e6f;

template <typename T>
T At(const uint8_t* r, size_t o) {
    // Copies the bytes instead of casting the pointer, as a field in a raw record need not be
    // aligned for T. The offset is not checked against a length: the furthest read is byte 56, in
    // message 388, so callers must pass a complete record.
    T v;
    std::memcpy(&v, r + o, sizeof v);
    return v;
}

// The active shadows with an id, in slot order.
template <typename F>
void ForShadows(int32_t id, F f) {
    // Without a project there are no shadows, and the message is then used up without effect.
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kShadows; ++i) {
        jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(i);
        // The loop does not stop at the first match: f runs for each active shadow with the id,
        // and not at all when there is none.
        if (s && s->m_bActive && s->m_nServerId == id) f(*s);
    }
}

// NaN and infinity fail here, before they can reach a position or speed. A value equal to the
// limit passes.
bool Finite(float v, float limit) { return std::isfinite(v) && std::fabs(v) <= limit; }

bool CheckPlace(uint16_t id, float x, float y) {
    if (Finite(x, kMaxCoordinate) && Finite(y, kMaxCoordinate)) return true;
    g_Log.Write("shadow message %d with position (%g, %g) out of range, dropped", id, static_cast<double>(x),
                static_cast<double>(y));
    return false;
}

bool CheckMotion(uint16_t id, int8_t facing, float speed) {
    // A facing of 0 is refused, and so is a speed of 200.5 or -200.5.
    if ((facing == 1 || facing == -1) && Finite(speed, kMaxSpeed)) return true;
    g_Log.Write("shadow message %d with facing %d and speed %g out of range, dropped", id, facing,
                static_cast<double>(speed));
    return false;
}

bool CheckSkill(uint16_t id, int32_t skill, int level, int targetKind, int16_t cast, int16_t released) {
    // Kind 3 is refused although it lies between accepted kinds. A level equal to kSkillLevels
    // passes, while an effect kind of -1 does not.
    const bool kindOk = targetKind == 0 || targetKind == 1 || targetKind == 2 || targetKind == 4;
    if (skill >= 0 && level >= 0 && level <= kSkillLevels && kindOk && cast >= 0 && released >= 0) return true;
    g_Log.Write("shadow message %d with skill %d level %d target kind %d effect kinds %d/%d out of range, dropped", id,
                skill, level, targetKind, cast, released);
    return false;
}

void ApplyWarp(const uint8_t* r) {
    const int32_t id = At<int32_t>(r, 12);
    const float x = At<float>(r, 16), y = At<float>(r, 20);
    const uint8_t state = At<uint8_t>(r, 24);
    if (state > 2) {
        g_Log.Write("shadow warp for %d with state %d, dropped", id, state);
        return;
    }
    // State 0 does not move the shadow, so its coordinates are neither used nor checked.
    if (state != 0 && !CheckPlace(390, x, y)) return;
    ForShadows(id, [&](jObject_PlayerShadow& s) {
        s.m_nWarpCountdown = state == 1 ? 10 : state == 2 ? 5 : 0;
        if (state != 0) {
            s.SetPos(x, y);
            // Speed, landing point, stuck count and jump are reset together with the place, so
            // that movement from before the warp does not carry on at the new position.
            s.m_fSpeed = 0.0f;
            s.m_fLandingX = -1.0f;
            s.m_nStuckCount = 0;
            s.SetSpeed(0.0f);
            s.m_bAirborne = 0;
            s.m_nJumpState = 0;
            // The position is read back after SetPos, so the effect appears at the new place, with
            // 15 added to y. It is created once for each matching shadow.
            g_MyStage.CreateCharEffect(id, 2212, static_cast<int>(s.GetX()), static_cast<int>(s.GetY()) + 15,
                                       s.GetDirection(), s.m_byLayer, 1, 0);
        }
        s.m_byReportState = state;
    });
}

}  // namespace

bool ApplyShadowMessage(const UdpMessageRow& row, const uint8_t* r) {
    // False means the id belongs to another handler. Past this test every path returns true,
    // dropped messages included, so true means handled, not applied.
    if (row.wId < 384 || row.wId > 390) return false;
    const int32_t id = At<int32_t>(r, 12);
    // The origin comes from g_UdpClient and not from the record, so it must describe the message
    // being applied right now. With any other origin the local player's id is accepted.
    if (g_UdpClient.ApplyOrigin() == UdpOrigin::Peer && id == g_nMyPlayerIndex) {
        g_Log.Write("shadow message %d from a peer naming the local player %d, dropped", row.wId, id);
        return true;
    }
    // Each case makes its checks before it touches a shadow, so a refused message never leaves one
    // half updated.
    switch (row.wId) {
    case 384: {
        const int8_t facing = At<int8_t>(r, 16);
        const float speed = At<float>(r, 20), x = At<float>(r, 24), y = At<float>(r, 28);
        if (!CheckMotion(row.wId, facing, speed) || !CheckPlace(row.wId, x, y)) return true;
        ForShadows(id, [&](jObject_PlayerShadow& s) {
            s.SetDirection(facing);
            s.m_fSpeed = speed;
            s.SetPos(x, y);
        });
        return true;
    }
    case 385: {
        // These are the same four values as in message 384 at other offsets: the place comes
        // first, at 16 and 20, and the facing last, at 28.
        const float x = At<float>(r, 16), y = At<float>(r, 20), speed = At<float>(r, 24);
        const int8_t facing = At<int8_t>(r, 28);
        if (!CheckMotion(row.wId, facing, speed) || !CheckPlace(row.wId, x, y)) return true;
        ForShadows(id, [&](jObject_PlayerShadow& s) {
            s.SetPos(x, y);
            s.m_fSpeed = speed;
            s.SetDirection(facing);
        });
        return true;
    }
    case 386: {
        const uint8_t jump = At<uint8_t>(r, 16);
        const float x = At<float>(r, 20), y = At<float>(r, 24), speed = At<float>(r, 28), rise = At<float>(r, 32);
        if (!CheckPlace(row.wId, x, y)) return true;
        if (!Finite(speed, kMaxSpeed) || !Finite(rise, kMaxSpeed)) {
            g_Log.Write("shadow jump of %d with speeds %g, %g out of range, dropped", id, static_cast<double>(speed),
                        static_cast<double>(rise));
            return true;
        }
        ForShadows(id, [&](jObject_PlayerShadow& s) {
            s.m_nJumpState = jump;
            s.SetPos(x, y);
            s.m_fSpeed = speed;
            // Two separate speeds are set: m_fSpeed takes the value at 28, while SetSpeed takes
            // the rise at 32. Swapping them would change the jump.
            s.SetSpeed(rise);
            // Any non-zero jump state puts the shadow in the air. Zero takes it out again, with
            // the place and both speeds still applied.
            s.m_bAirborne = jump != 0;
        });
        return true;
    }
    case 387: {
        const int16_t a = At<int16_t>(r, 18), b = At<int16_t>(r, 20);
        // The kind follows from which id is set, -1 meaning none: a = 7 with b = -1 gives 1, and a
        // = -1 with b = 7 gives 2. Both set or both -1 gives 0, which stores -1 as the target
        // below.
        const int kind = (a != -1 && b == -1) ? 1 : (a == -1 && b != -1) ? 2 : 0;
        const int16_t cast = At<int16_t>(r, 22), released = At<int16_t>(r, 24);
        // No skill id or level is read for this message, so zeros fill those arguments and the
        // test that matters is the one on the two effect kinds.
        if (!CheckSkill(row.wId, 0, 0, kind, cast, released)) return true;
        ForShadows(id, [&](jObject_PlayerShadow& s) {
            s.m_bySkillA = At<uint8_t>(r, 16);
            s.m_nMotionState = At<uint8_t>(r, 17);
            s.m_chSkillTargetKind = static_cast<int8_t>(kind);
            // Only the first of the six target ids is written; the others keep what an earlier
            // message 388 stored.
            s.m_asSkillTargetId[0] = kind == 1 ? a : kind == 2 ? b : int16_t{-1};
            s.m_sSkillEffectKind = cast;
            s.m_sSkillTargetEffectKind = released;
            s.m_nSkillAttackValue = At<int32_t>(r, 28);
            s.m_byRangeStep = At<uint8_t>(r, 32);
            s.m_chSkillTargetCount = At<uint8_t>(r, 33);
        });
        return true;
    }
    case 388: {
        const int32_t skill = At<int32_t>(r, 20);
        const uint8_t use = At<uint8_t>(r, 24);
        const int kind = At<int8_t>(r, 26), level = At<int8_t>(r, 56);
        const int16_t cast = At<int16_t>(r, 40), released = At<int16_t>(r, 42);
        const float value = At<float>(r, 52);
        if (!CheckSkill(row.wId, skill, level, kind, cast, released) || !std::isfinite(value)) return true;
        // The use kind selects where the byte at 25 goes: 1 means the motion state and 2 the spell
        // state. Any other value has no destination.
        if (use != 1 && use != 2) {
            g_Log.Write("shadow skill of %d with use kind %d, dropped", id, use);
            return true;
        }
        ForShadows(id, [&](jObject_PlayerShadow& s) {
            // The place is sent as 16-bit integers here, so it is finite and far below
            // kMaxCoordinate by its type and needs no CheckPlace.
            s.SetPos(At<int16_t>(r, 16), At<int16_t>(r, 18));
            s.m_nSkillID = skill;
            s.m_bySkillUse = use;
            (use == 1 ? s.m_nMotionState : s.m_nSpellState) = At<uint8_t>(r, 25);
            s.m_chSkillTargetKind = static_cast<int8_t>(kind);
            // Six ids of two bytes each start at 28; the last is read at 38, just before the
            // effect kind at 40.
            for (int i = 0; i < 6; ++i) s.m_asSkillTargetId[i] = At<int16_t>(r, 28 + 2 * static_cast<size_t>(i));
            s.m_sSkillEffectKind = cast;
            s.m_sSkillTargetEffectKind = released;
            s.m_nSkillAttackValue = At<int32_t>(r, 44);
            s.m_byRangeStep = At<uint8_t>(r, 48);
            s.m_chSkillTargetCount = At<uint8_t>(r, 49);
            s.m_fCastHitValue = value;
            s.m_chSkillLevel = static_cast<int8_t>(level);
        });
        return true;
    }
    case 389: {
        const int32_t skill = At<int32_t>(r, 36);
        const int kind = At<int8_t>(r, 47), level = At<int8_t>(r, 44);
        const int16_t cast = At<int16_t>(r, 24), released = At<int16_t>(r, 26);
        const float value = At<float>(r, 40);
        if (!CheckSkill(row.wId, skill, level, kind, cast, released) || !std::isfinite(value)) return true;
        ForShadows(id, [&](jObject_PlayerShadow& s) {
            s.SetPos(At<int16_t>(r, 16), At<int16_t>(r, 18));
            s.m_chSkillTargetKind = static_cast<int8_t>(kind);
            // Kind 2 takes the id at 22, and kinds 0, 1 and 4 take the one at 20. Only the first
            // target id changes.
            s.m_asSkillTargetId[0] = kind == 2 ? At<int16_t>(r, 22) : At<int16_t>(r, 20);
            s.m_sSkillEffectKind = cast;
            s.m_sSkillTargetEffectKind = released;
            s.m_nSkillAttackValue = At<int32_t>(r, 28);
            s.m_nSpellState = At<int16_t>(r, 32);
            // Only the low byte of the 16-bit value is kept, so 258 would be stored as 2.
            s.m_byRangeStep = static_cast<uint8_t>(At<int16_t>(r, 34));
            s.m_nSkillID = skill;
            s.m_fCastHitValue = value;
            s.m_chSkillLevel = static_cast<int8_t>(level);
        });
        return true;
    }
    // The range test at the top leaves only 390 for this branch. An id added to that range without
    // a case of its own would be applied as a warp.
    default: ApplyWarp(r); return true;
    }
}
