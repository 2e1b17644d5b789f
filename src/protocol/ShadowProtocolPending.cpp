// TODO(protocol): packet 391's handler (summon and dismissal of a shadow), the removal of a
// shadow by id, and the appliers of the shadow's peer messages, until the field protocol and
// world sync land.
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

constexpr int kShadowPacketSize = 20;
constexpr int32_t kShadowSkills[] = {31206, 32206};
// Row 1 of the shadow skill's values holds the strength percentage per level.
constexpr int kStrengthRow = 1;
constexpr float kMaxSpeed = 200.0f;
constexpr float kMaxCoordinate = 1.0e6f;

template <typename T>
T At(const uint8_t* r, size_t o) {
    T v;
    std::memcpy(&v, r + o, sizeof v);
    return v;
}

// The player's value times the strength ratio, toward zero, held inside the cell's range.
template <typename T>
T Scaled(double value, double ratio) {
    const double v = std::trunc(value * ratio);
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    return static_cast<T>(v < lo ? lo : v > hi ? hi : v);
}

// The avatar setter's least form: the worn layers' art and item ids of the source.
template <typename Source>
void CopyLook(jObject_PlayerShadow& s, Source& from) {
    s.m_szName = from.m_szName;
    const auto layer = [](jMotionInstance& to, const jMotionInstance& src) { to.m_nItemId = src.m_nItemId; };
    if (from.m_AvatarDress.m_pSprite) s.SetAvatarDress(from.m_AvatarDress.m_pSprite, from.m_AvatarDress.m_pMotion);
    if (from.m_AvatarDress2.m_pSprite) s.SetAvatarDress2(from.m_AvatarDress2.m_pSprite, from.m_AvatarDress2.m_pMotion);
    if (from.m_AvatarEye.m_pSprite) s.SetAvatarEye(from.m_AvatarEye.m_pSprite, from.m_AvatarEye.m_pMotion);
    if (from.m_AvatarFace.m_pSprite) s.SetAvatarFace(from.m_AvatarFace.m_pSprite, from.m_AvatarFace.m_pMotion);
    if (from.m_AvatarFace2.m_pSprite) s.SetAvatarFace2(from.m_AvatarFace2.m_pSprite, from.m_AvatarFace2.m_pMotion);
    if (from.m_AvatarHair.m_pSprite) s.SetAvatarHair(from.m_AvatarHair.m_pSprite, from.m_AvatarHair.m_pMotion);
    if (from.m_AvatarMantle.m_pSprite) s.SetAvatarMantle(from.m_AvatarMantle.m_pSprite, from.m_AvatarMantle.m_pMotion);
    if (from.m_AvatarWeapon.m_pSprite)
        s.SetAvatarWeapon(from.m_AvatarWeapon.m_pSprite, from.m_AvatarWeapon.m_pMotion, true);
    layer(s.m_AvatarDress, from.m_AvatarDress);
    layer(s.m_AvatarDress2, from.m_AvatarDress2);
    layer(s.m_AvatarEye, from.m_AvatarEye);
    layer(s.m_AvatarFace, from.m_AvatarFace);
    layer(s.m_AvatarFace2, from.m_AvatarFace2);
    layer(s.m_AvatarHair, from.m_AvatarHair);
    layer(s.m_AvatarMantle, from.m_AvatarMantle);
    layer(s.m_AvatarWeapon, from.m_AvatarWeapon);
    layer(s.m_AvatarHairAccessory, from.m_AvatarHairAccessory);
    layer(s.m_AvatarWeaponAcc, from.m_AvatarWeaponAcc);
}

const LearnedSkillPending* ShadowSkill() {
    for (int32_t id : kShadowSkills) {
        const LearnedSkillPending* s = g_MyPlayerState.FindSkill(id);
        if (s && s->nSkillId > 0) return s;
    }
    return nullptr;
}

void SummonOwnShadow(MyStage& stage) {
    const LearnedSkillPending* skill = ShadowSkill();
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!skill || !me) return;
    const SkillDataRec* rec = g_M000011Tbl.Find(skill->nSkillId);
    if (!rec) return;
    const SkillEffect* row = M000011Tbl::GetValueRow(rec, kStrengthRow);
    const int level = skill->chLevel;
    if (!row || level < 1 || level > kSkillLevels) {
        g_Log.Write("shadow skill %d at level %d has no strength value (%d value rows), no shadow", skill->nSkillId,
                    level, static_cast<int>(rec->effects.size()));
        return;
    }
    const double ratio = static_cast<double>(row->values[level - 1]) / 100.0;
    double x = 0.0, y = 0.0;
    me->GetPosition(&x, &y);
    jObject_PlayerShadow* s = stage.SpawnPlayerShadow(me->m_pSprite.Get(), me->m_pMotion, me->m_nKind, 0, x, y,
                                                      me->GetDirection(), me, 1);
    if (!s) return;
    CopyLook(*s, *me);
    s->m_nServerId = g_nMyPlayerIndex;
    MyPlayerStatePending& st = g_MyPlayerState;
    for (int i = 0; i < 4; ++i) {
        st.anShadowW[i] = static_cast<int32_t>(Scaled<uint32_t>(static_cast<uint32_t>(st.anW[i]), ratio));
        st.asShadowCombat[i] = Scaled<int16_t>(st.asCombat[i], ratio);
    }
}

void SummonOthersShadow(MyStage& stage, int32_t id) {
    jObject_Player* owner = nullptr;
    for (int i = 0; g_pProject && i < jProject::kPlayers && !owner; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == id) owner = p;
    }
    if (!owner) return;
    double x = 0.0, y = 0.0;
    owner->GetPosition(&x, &y);
    jObject_PlayerShadow* s = stage.SpawnPlayerShadow(owner->m_pSprite.Get(), owner->m_pMotion, owner->m_nKind, 0, x,
                                                      y, owner->GetDirection(), owner, 0);
    if (!s) return;
    CopyLook(*s, *owner);
    s->m_nServerId = id;
}

// The active shadows with an id, in slot order.
template <typename F>
void ForShadows(int32_t id, F f) {
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kShadows; ++i) {
        jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(i);
        if (s && s->m_bActive && s->m_nServerId == id) f(*s);
    }
}

bool Finite(float v, float limit) { return std::isfinite(v) && std::fabs(v) <= limit; }

bool CheckPlace(uint16_t id, float x, float y) {
    if (Finite(x, kMaxCoordinate) && Finite(y, kMaxCoordinate)) return true;
    g_Log.Write("shadow message %d with position (%g, %g) out of range, dropped", id, static_cast<double>(x),
                static_cast<double>(y));
    return false;
}

bool CheckMotion(uint16_t id, int8_t facing, float speed) {
    if ((facing == 1 || facing == -1) && Finite(speed, kMaxSpeed)) return true;
    g_Log.Write("shadow message %d with facing %d and speed %g out of range, dropped", id, facing,
                static_cast<double>(speed));
    return false;
}

bool CheckSkill(uint16_t id, int32_t skill, int level, int targetKind, int16_t cast, int16_t released) {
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
    if (state != 0 && !CheckPlace(390, x, y)) return;
    ForShadows(id, [&](jObject_PlayerShadow& s) {
        s.m_nWarpCountdown = state == 1 ? 10 : state == 2 ? 5 : 0;
        if (state != 0) {
            s.SetPos(x, y);
            s.m_fSpeed = 0.0f;
            s.m_fLandingX = -1.0f;
            s.m_nStuckCount = 0;
            s.SetSpeed(0.0f);
            s.m_bAirborne = 0;
            s.m_nJumpState = 0;
            g_MyStage.CreateCharEffect(id, 2212, static_cast<int>(s.GetX()), static_cast<int>(s.GetY()) + 15,
                                       s.GetDirection(), s.m_byLayer, 1, 0);
        }
        s.m_byReportState = state;
    });
}

}  // namespace

void MyStage::OnPlayerShadow(const uint8_t* packet, int length) {
    if (!packet || length < kShadowPacketSize) {
        g_Log.Write("shadow packet of %d bytes, shorter than %d, dropped", length, kShadowPacketSize);
        return;
    }
    vd::ByteReader r(packet + 12, static_cast<size_t>(length) - 12);
    const int32_t id = r.I32();
    const int32_t state = r.I32();
    if (!r.Ok()) return;
    const bool mine = id == g_nMyPlayerIndex;
    const LearnedSkillPending* skill = mine && state == 0 ? ShadowSkill() : nullptr;
    if (skill) {
        RemoveSkillStateIcon(skill->nSkillId);
        RemoveBuffIcon(skill->nSkillId);
    }
    if (state <= 0) {
        if (!g_pProject) return;
        for (int i = 0; i < jProject::kShadows; ++i) {
            jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(i);
            if (s && s->m_bActive && s->m_nServerId == id) {
                s->m_nFadeState = 2;
                s->m_fAlpha = 255.0f;
                return;
            }
        }
        return;
    }
    if (g_pProject) g_pProject->RemoveShadow(id);
    if (mine)
        SummonOwnShadow(*this);
    else
        SummonOthersShadow(*this, id);
}

bool ApplyShadowMessage(const UdpMessageRow& row, const uint8_t* r) {
    if (row.wId < 384 || row.wId > 390) return false;
    const int32_t id = At<int32_t>(r, 12);
    if (g_UdpClient.ApplyOrigin() == UdpOrigin::Peer && id == g_nMyPlayerIndex) {
        g_Log.Write("shadow message %d from a peer naming the local player %d, dropped", row.wId, id);
        return true;
    }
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
            s.SetSpeed(rise);
            s.m_bAirborne = jump != 0;
        });
        return true;
    }
    case 387: {
        const int16_t a = At<int16_t>(r, 18), b = At<int16_t>(r, 20);
        const int kind = (a != -1 && b == -1) ? 1 : (a == -1 && b != -1) ? 2 : 0;
        const int16_t cast = At<int16_t>(r, 22), released = At<int16_t>(r, 24);
        if (!CheckSkill(row.wId, 0, 0, kind, cast, released)) return true;
        ForShadows(id, [&](jObject_PlayerShadow& s) {
            s.m_bySkillA = At<uint8_t>(r, 16);
            s.m_nMotionState = At<uint8_t>(r, 17);
            s.m_chSkillTargetKind = static_cast<int8_t>(kind);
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
        if (use != 1 && use != 2) {
            g_Log.Write("shadow skill of %d with use kind %d, dropped", id, use);
            return true;
        }
        ForShadows(id, [&](jObject_PlayerShadow& s) {
            s.SetPos(At<int16_t>(r, 16), At<int16_t>(r, 18));
            s.m_nSkillID = skill;
            s.m_bySkillUse = use;
            (use == 1 ? s.m_nMotionState : s.m_nSpellState) = At<uint8_t>(r, 25);
            s.m_chSkillTargetKind = static_cast<int8_t>(kind);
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
            s.m_asSkillTargetId[0] = kind == 2 ? At<int16_t>(r, 22) : At<int16_t>(r, 20);
            s.m_sSkillEffectKind = cast;
            s.m_sSkillTargetEffectKind = released;
            s.m_nSkillAttackValue = At<int32_t>(r, 28);
            s.m_nSpellState = At<int16_t>(r, 32);
            s.m_byRangeStep = static_cast<uint8_t>(At<int16_t>(r, 34));
            s.m_nSkillID = skill;
            s.m_fCastHitValue = value;
            s.m_chSkillLevel = static_cast<int8_t>(level);
        });
        return true;
    }
    default: ApplyWarp(r); return true;
    }
}
