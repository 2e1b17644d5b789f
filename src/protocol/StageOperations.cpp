// Stage operations that the message handlers share: the transformation bodies, the two player
// auras a code switches, and the hit-point drain.
#include <cstring>
#include <string>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/PeerAppliers.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// Kind 11 is left out on purpose of the ranges, as are 0 and everything above 17; the body arrays
// are indexed only after this test.
bool IsTransformKind(int kind) { return (kind >= 1 && kind <= 10) || (kind >= 12 && kind <= 17); }

struct AuraKind {
    int skill, effect;
};
// Codes 13-15 switch aura A, every other code aura B.
AuraKind AuraOf(int code) { return code >= 13 && code <= 15 ? AuraKind{14411, 2736} : AuraKind{11410, 2517}; }

}  // namespace

bool MyStage::LoadTransformBody(const char16_t* spriteName, const char16_t* motionName, int kind) {
    // A kind without a body has nothing to load and counts as success.
    if (!IsTransformKind(kind)) return true;
    if (!spriteName || !motionName) return false;
    jSprite*& sprite = m_apTransformBodySprite[kind];
    jMotion*& motion = m_apTransformBodyMotion[kind];
    // The objects are made once for each kind and reused, so a repeated load fills the same
    // pointers.
    if (!sprite) sprite = new jSprite();
    if (!motion) motion = new jMotion();
    // Cleared before loading and set only when both files are in, so a failure halfway makes both
    // getters return null.
    m_abTransformBodyLoaded[kind] = 0;
    if (!sprite->Load(std::u16string(spriteName) + u".spr")) return false;
    if (!motion->Load((std::u16string(motionName) + u".mot").c_str())) return false;
    m_abTransformBodyLoaded[kind] = 1;
    return true;
}

jSprite* MyStage::GetTransformBodySprite(int kind) {
    return IsTransformKind(kind) && m_abTransformBodyLoaded[kind] ? m_apTransformBodySprite[kind] : nullptr;
}
jMotion* MyStage::GetTransformBodyMotion(int kind) {
    return IsTransformKind(kind) && m_abTransformBodyLoaded[kind] ? m_apTransformBodyMotion[kind] : nullptr;
}

void MyStage::ApplyAuraToggle(const uint8_t* record) {
    if (!g_pProject || !g_pProject->GetMap() || !record) return;
    const int32_t index = PeerField<int32_t>(record, 12);
    // Read as signed: a negative code gives a negative remainder, so it matches neither the 3 nor
    // the 5 below.
    const int code = static_cast<int8_t>(record[16]);
    const AuraKind aura = AuraOf(code);
    const bool auraA = aura.effect == 2736;
    jObject* player = nullptr;
    uint8_t* flag = nullptr;
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_pMyPlayer;
        if (!me || !g_MyInfoState.FindSkill(aura.skill)) return;
        // The last digit is the action: 15 switches aura A on, 13 switches it off and removes the
        // icons, 14 only switches it off. Code 5 does the same as 15 for aura B.
        if (code % 10 == 3) {
            RemoveSkillStateIcon(aura.skill);
            RemoveBuffIcon(aura.skill);
        }
        player = me;
        flag = auraA ? &m_bMyAuraA : &m_bMyAuraB;
    } else {
        jObject_Player* p = FindPeerPlayer(index);
        if (!p) return;
        // The slot is the distance from player 0, so the players must lie in one array; the check
        // keeps it inside the flag arrays.
        const int slot = static_cast<int>(p - g_pProject->GetPlayer(0));
        if (slot < 0 || slot >= kPeerAuraSlots) return;
        player = p;
        flag = auraA ? &m_abPeerAuraA[slot] : &m_abPeerAuraB[slot];
    }
    // Switching off only lowers the flag; the effect object is not touched here.
    if (code % 10 != 5) {
        *flag = 0;
        return;
    }
    if (jObject_Effect* e = CreateCharEffect(index, aura.effect, static_cast<int>(player->GetX()),
                                             static_cast<int>(player->GetY()) - 45, 1, player->m_byLayer, 0, 1)) {
        if (auraA) {
            e->m_bFade = 0;
            e->m_fFadeStep = 0.0f;
        } else {
            e->ChangeAction(2);
        }
    }
    *flag = 1;
}

int MyStage::DrainHitPoints(int frame) {
    jObject_MyPlayer* me = g_pMyPlayer;
    // Drains on every 40th frame, frame 0 included.
    if (frame % 40 != 0 || !me) return 0;
    int32_t& hp = g_MyInfoState.m_nHP;
    // Never takes the last point: 1500 loses 1000, 800 loses 799 and 1 loses 0.
    const int amount = hp <= 1 ? 0 : (hp <= 1000 ? hp - 1 : 1000);
    hp -= amount;
    // Lifts a value already at 0 or below to 1.
    if (hp < 1) hp = 1;
    me->SendDamage(amount, true, amount);
    PKT_CS_70 r;
    r.Init();
    // The server is told on each drain, even when the amount is 0.
    r.Set<int32_t>(12, amount);
    r.Set<int16_t>(16, 0);
    r.Set<int16_t>(28, 0);
    g_FieldServer.Send(r.Data(), PKT_CS_70::kSize);
    return amount;
}
