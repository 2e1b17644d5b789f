#pragma once
// What the appliers of the players' datagrams share: the target a datagram names (the local
// player, another player or a shadow), the roles the local and the other players keep in
// fields of different names, and the checks of what a peer sends.
#include <cmath>
#include <cstdint>

#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"

class jObject_Item;
class jObject_PlayerShadow;

// The pet-state flag of the field messages (0 or -1: a pet's warp shows its effect) and the
// watch mode's focus player (-1 none); no message says which of its fields gives them.
extern int8_t g_nPetStateFlag;
extern int32_t g_nFocusPlayerIndex;

namespace peer {

// The packet id of a datagram's header.
inline uint16_t DatagramId(const uint8_t* d) { return static_cast<uint16_t>(d[2] | d[3] << 8); }
// The shadow forms of the players' messages.
inline bool IsShadowId(uint16_t id) { return id >= 384 && id <= 390; }

// The object a player datagram speaks of: the local player for its own index under a plain id,
// else the first in-use remote player (plain id) or shadow (shadow id) with the index. With
// skipDead a player in action 20 is never matched and the local player in action 20 ignores
// the message. Nothing without a loaded map.
struct PeerTarget {
    jObject_MyPlayer* me = nullptr;
    jObject_Player* other = nullptr;  // a remote player, or a shadow when `shadow`
    bool shadow = false;
    jObject* Object() const { return me ? static_cast<jObject*>(me) : static_cast<jObject*>(other); }
};
PeerTarget SelectPeerTarget(uint16_t id, int32_t index, bool skipDead);

// The roles of the player records under their names here.
inline int32_t& JumpKind(jObject_MyPlayer& me) { return me.m_nRideState; }
inline int32_t& JumpKind(jObject_Player& p) { return p.m_nJumpState; }
inline bool ModeKindIs5(const jObject_MyPlayer& me) { return me.m_cSpecialMode == 5; }
inline bool ModeKindIs5(const jObject_Player& p) { return p.m_byTransformMode == 5; }
inline int32_t SecondHold(const jObject_MyPlayer& me) { return me.m_nHoldCounter; }
inline int32_t SecondHold(const jObject_Player&) { return 0; }
// A posed player is one whose kite flies: it hangs in the air at speed 0 in action 14.
inline bool Posed(const jObject_MyPlayer& me) { return me.m_Kite.m_bActive; }
inline bool Posed(const jObject_Player& p) { return p.m_Kite.m_bActive; }
// The local player's jump decoration is its own state's (the server gives it).
inline void SetJumpDecoration(jObject_MyPlayer&, uint8_t) {}
inline void SetJumpDecoration(jObject_Player& p, uint8_t decoration) { p.m_chDustKind = decoration; }

// When the player last stood idle (ms), its spell values and its timers.
inline uint32_t& IdleSince(jObject_MyPlayer& me) { return me.m_dwCombatTime; }
inline uint32_t& IdleSince(jObject_Player& p) { return p.m_dwStanceTime; }
template <typename P>
void SetSpellValues(P& p, int32_t a, int32_t b) {
    p.m_nSpellValueA = a;
    p.m_nSpellValueB = b;
}
template <typename P>
void SetStealthTimer(P& p, int32_t steps) {
    p.m_nStealthTimer = steps;
}
// The hold of a soul spell's pose. The local player's own skill use set its hold already; the
// relayed copy leaves it.
inline void SetSpellHold(jObject_MyPlayer&) {}
inline void SetSpellHold(jObject_Player& p) { p.m_nSkillCountdown = 20; }
template <typename P>
void SetCastPose(P& p) {
    p.m_nCastPoseTimer = 14;
}

// An item of that id bursting out at (x, y) with its icon, owned by a player: small, still and
// hidden at first, then growing toward its place. Null when the item pool is full.
jObject_Item* SpawnBurstItem(int itemId, double x, double y, int32_t owner);

// Another player's (or shadow's) skill message without the lookup: false, with a log line,
// for fields no skill can have (a negative skill or effect kind, a level above 40, an unknown target mode,
// more than six targets, a parameter that is no number).
const char* SkillRefusal(const uint8_t* datagram);
bool ApplySkillToPlayer(jObject_Player& p, const uint8_t* datagram);

// A speed from a peer: false for no number, else held to +-kPeerSpeed.
constexpr float kPeerSpeed = 100.0f;
inline bool PeerSpeed(float v, float* out) {
    if (!std::isfinite(v)) return false;
    *out = v < -kPeerSpeed ? -kPeerSpeed : v > kPeerSpeed ? kPeerSpeed : v;
    return true;
}

// An action a peer names: 0 or more, and below the motion's action count when the object has a
// motion.
bool PeerActionAllowed(jObject& o, int action);

}  // namespace peer

// A condition as the hit and condition messages give it: the column of the condition table
// (a defence or a condition message), the code, the condition's skill and level, the value of
// code 11 and the duration of code 5.
struct PeerCondition {
    static constexpr int kDefence = 1, kCondition = 2;
    int column = kCondition;
    int code = 0;
    int32_t skill = 0;
    int level = 0;
    int32_t value = 0;
    int32_t duration = 0;
};
