#pragma once
// TODO(objects): least forms of the pooled world object classes until the world objects land:
// each is a plain jObject with only the members the map project's pools, placement, aiming and
// following touch.
#include <cstdint>
#include <string>

#include "objects/jKite.h"
#include "objects/jObject.h"
#include "objects/jSwingOrnament.h"

// The point on a target where a hit is shown, in map coordinates (players and monsters).
struct HitPointPending {
    int16_t m_sHitX = 0;
    int16_t m_sHitY = 0;
};

// What hangs on a player and what the nearby-player list shows of it.
struct PlayerAttachmentsPending {
    jSwingOrnament m_Ornament;
    jKite m_Kite;
    uint8_t m_byKiteFlag = 0;  // 1: the kite flies
};

class jObject_Player : public jObject, public HitPointPending, public PlayerAttachmentsPending {
public:
    // The first status byte (shown as a number) and the four job bytes, as the player
    // information message sets them.
    uint8_t m_abStatus[5] = {};
};
class jObject_MyPlayer : public jObject, public HitPointPending, public PlayerAttachmentsPending {
public:
    // Set while the player rides its pet (the check boxes of riding-locked windows read it).
    bool m_bRiding = false;
};
class jObject_PlayerShadow : public jObject {};
class jObject_Item : public jObject {};
class jObject_Instantly_Item : public jObject {};
class jObject_PET : public jObject {};
class jObject_Seance : public jObject {
public:
    std::string m_strScript;  // its script file, client code page
};

class jObject_Effect : public jObject {
public:
    void Reset() override {
        jObject::Reset();
        m_byTargetKind = 0;
        m_nTargetId = 0;
        m_fNextX = m_fNextY = 0.0f;
        m_fFollowX = m_fFollowY = 0.0f;
        m_byEffect = 0;
    }
    // How the effect is attached: 0 none, 1 a player, 2 a monster, 4 the nearest ahead.
    uint8_t m_byTargetKind = 0;
    // The object index of the target (a player's index, a monster's slot).
    int16_t m_nTargetId = 0;
    // The next point of a flying effect, written by the aiming.
    float m_fNextX = 0.0f, m_fNextY = 0.0f;
    // The target position of the last successful follow.
    float m_fFollowX = 0.0f, m_fFollowY = 0.0f;
    // The byte its creator gives for the per-kind logic.
    uint8_t m_byEffect = 0;
};

class jObject_Monster : public jObject, public HitPointPending {
public:
    void Reset() override {
        jObject::Reset();
        m_sContactX = m_sContactY = 0;
        m_wAttack = 0;
        m_nMoveType = m_nType = 0;
    }
    // World position of the last box contact (16-bit, as the monster keeps it).
    int16_t m_sContactX = 0;
    int16_t m_sContactY = 0;
    // Copied from the monster's definition: a 16-bit value and two bytes.
    int16_t m_wAttack = 0;
    uint8_t m_nMoveType = 0;
    uint8_t m_nType = 0;
};

// The local player; null before the world is entered.
extern jObject_MyPlayer* g_pMyPlayer;

// Stores the hit point in a player, the local player or a monster; other objects keep none.
inline void SetHitPointPending(jObject* target, int16_t x, int16_t y) {
    if (auto* h = dynamic_cast<HitPointPending*>(target)) {
        h->m_sHitX = x;
        h->m_sHitY = y;
    }
}
