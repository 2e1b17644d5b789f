// Message 391, the shadow copy of a player: a state of 1 or more summons it anew at the player
// (the local player's with the shadow skill's share of eight of its statistics), a lower state
// lets it fade, and the local player's state 0 takes the skill's icons away.
#include <cmath>
#include <limits>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PlayerShadow.h"
#include "platform/ByteReader.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Twelve bytes come before the payload, which is the player's index at 12 and the state at 16,
// both 32-bit: 12 + 4 + 4 = 20.
constexpr int kShadowPacketSize = 20;
constexpr int32_t kShadowSkills[] = {31206, 32206};
// Row 1 of the shadow skill's values holds the strength percentage per level.
constexpr int kStrengthRow = 1;
// The player's value times the strength ratio, toward zero, held inside the cell's range.
template <typename T>
T ShadowScaled(double value, double ratio) {
    // Clamps before the cast, since converting a double outside the target's range is undefined.
    // With int16_t, 250 at ratio 0.35 gives 87, while 30000 at 1.5 gives 45000 and is held at
    // 32767.
    const double v = std::trunc(value * ratio);
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    return static_cast<T>(v < lo ? lo : v > hi ? hi : v);
}

// The avatar setter's least form: the worn layers' art and item ids of the source.
template <typename Source>
void CopyShadowLook(jObject_PlayerShadow& s, Source& from) {
    s.m_szName = from.m_szName;
    // Carries over the item id alone; sprite and motion go through the setters below.
    const auto layer = [](jMotionInstance& to, const jMotionInstance& src) { to.m_nItemId = src.m_nItemId; };
    // A layer the source doesn't wear has no sprite, so its setter is skipped and the shadow keeps
    // what it was spawned with.
    if (from.m_AvatarDress.m_pSprite) s.SetAvatarDress(from.m_AvatarDress.m_pSprite, from.m_AvatarDress.m_pMotion);
    if (from.m_AvatarDress2.m_pSprite) s.SetAvatarDress2(from.m_AvatarDress2.m_pSprite, from.m_AvatarDress2.m_pMotion);
    if (from.m_AvatarEye.m_pSprite) s.SetAvatarEye(from.m_AvatarEye.m_pSprite, from.m_AvatarEye.m_pMotion);
    if (from.m_AvatarFace.m_pSprite) s.SetAvatarFace(from.m_AvatarFace.m_pSprite, from.m_AvatarFace.m_pMotion);
    if (from.m_AvatarFace2.m_pSprite) s.SetAvatarFace2(from.m_AvatarFace2.m_pSprite, from.m_AvatarFace2.m_pMotion);
    if (from.m_AvatarHair.m_pSprite) s.SetAvatarHair(from.m_AvatarHair.m_pSprite, from.m_AvatarHair.m_pMotion);
    if (from.m_AvatarMantle.m_pSprite) s.SetAvatarMantle(from.m_AvatarMantle.m_pSprite, from.m_AvatarMantle.m_pMotion);
    if (from.m_AvatarWeapon.m_pSprite)
        s.SetAvatarWeapon(from.m_AvatarWeapon.m_pSprite, from.m_AvatarWeapon.m_pMotion, true);
    // Item ids are copied even for layers without a sprite. The hair and weapon accessories get
    // their id here but no art.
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

// Takes the first learned skill in list order, so 31206 wins over 32206 when both are known; null
// when neither is.
const _SKILL_INFO* ShadowSkill() {
    for (int32_t id : kShadowSkills) {
        const _SKILL_INFO* s = g_MyInfoState.FindSkill(id);
        if (s && s->nSkillID > 0) return s;
    }
    return nullptr;
}

// Skill, table record, value row and level are all checked before the spawn, so a failed lookup
// leaves neither a half-built shadow nor changed statistics.
void SummonOwnShadow(MyStage& stage) {
    const _SKILL_INFO* skill = ShadowSkill();
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!skill || !me) return;
    const SkillDataRec* rec = g_M000011Tbl.Find(skill->nSkillID);
    if (!rec) return;
    const SkillEffect* row = M000011Tbl::GetValueRow(rec, kStrengthRow);
    const int level = skill->cLevel;
    if (!row || level < 1 || level > kSkillLevels) {
        g_Log.Write("shadow skill %d at level %d has no strength value (%d value rows), no shadow", skill->nSkillID,
                    level, static_cast<int>(rec->effects.size()));
        return;
    }
    // Levels count from 1 and the row from 0: level 3 reads values[2], and a 45 there becomes the
    // ratio 0.45. The range check above keeps this index valid.
    const double ratio = static_cast<double>(row->values[level - 1]) / 100.0;
    double x = 0.0, y = 0.0;
    me->GetPosition(&x, &y);
    jObject_PlayerShadow* s = stage.SpawnPlayerShadow(me->m_pSprite.Get(), me->m_pMotion, me->m_nKind, 0, x, y,
                                                      me->GetDirection(), me, 1);
    if (!s) return;
    CopyShadowLook(*s, *me);
    // The fade in OnPlayerShadow finds a shadow by this id, so it must be set on each new one.
    s->m_nServerId = g_nMyPlayerIndex;
    MyCombatValues& st = g_MyInfoState.m_Combat;
    // The anW values are scaled as unsigned: a stored -1 counts as 4294967295 and at ratio 0.5
    // gives 2147483647, where signed scaling would give 0. The asCombat values stay signed 16-bit.
    for (int i = 0; i < 4; ++i) {
        st.anShadowW[i] = static_cast<int32_t>(ShadowScaled<uint32_t>(static_cast<uint32_t>(st.anW[i]), ratio));
        st.asShadowCombat[i] = ShadowScaled<int16_t>(st.asCombat[i], ratio);
    }
}

// Looks for the active player with this id and gives up quietly if there is none. Unlike the local
// summon, it needs no skill and writes no statistics.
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
    CopyShadowLook(*s, *owner);
    s->m_nServerId = id;
}

}  // namespace

void MyStage::OnPlayerShadow(const uint8_t* packet, int length) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    // Must precede the subtraction below: a length under 12 would wrap to a huge size_t.
    if (!packet || length < kShadowPacketSize) {
        g_Log.Write("shadow packet of %d bytes, shorter than %d, dropped", length, kShadowPacketSize);
        return;
    }
    vd::ByteReader r(packet + 12, static_cast<size_t>(length) - 12);
    const int32_t id = r.I32();
    const int32_t state = r.I32();
    if (!r.Ok()) return;
    const bool mine = id == g_nMyPlayerIndex;
    // Exactly 0 takes the icons away; a negative state fades the shadow but leaves them.
    const _SKILL_INFO* skill = mine && state == 0 ? ShadowSkill() : nullptr;
    if (skill) {
        RemoveSkillStateIcon(skill->nSkillID);
        RemoveBuffIcon(skill->nSkillID);
    }
    if (state <= 0) {
        if (!g_pProject) return;
        // Fades the first active shadow with this id and stops there. Alpha restarts at 255, so
        // the fade begins fully opaque.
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
    // The old shadow goes first: the fade above stops at one match, so a second shadow under the
    // same id would be left standing.
    if (g_pProject) g_pProject->RemoveShadow(id);
    if (mine)
        SummonOwnShadow(*this);
    else
        SummonOthersShadow(*this, id);
}

