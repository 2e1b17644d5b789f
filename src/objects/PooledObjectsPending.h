#pragma once
// TODO(objects): least forms of the pooled world object classes until the world objects land:
// each is a plain jObject with only the members the map project's pools, placement, aiming and
// following touch. Other players are real (objects/jObject_Player.h).
#include <cstdint>
#include <string>
#include <vector>

#include "objects/jKite.h"
#include "objects/jObject.h"
#include "objects/jObject_Effect.h"
#include "objects/jSwingOrnament.h"

#include "objects/PlayerPartsPending.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"

class jObject_PlayerShadow : public jObject {
public:
    // TODO(objects): the least of the shadow until the player shadow lands: the body draws as
    // a plain object, whichever way it is drawn.
    void DrawCharacter(const RECT& view, uint32_t colour, float, int) { m_dwColor = colour, jObject::Draw(view, colour); }
    void DrawTranslucent(const RECT& view, uint32_t colour) { m_dwColor = colour, jObject::Draw(view, colour); }
    float m_fAlpha = 255.0f;
    int32_t m_nHiddenCount = 0;
    bool m_abCostumeActive[10] = {};
    uint8_t m_bPartsFirst = 0;
    std::vector<AttachedPartPending*> m_Parts;
    jObject* m_pWeapon = nullptr;
    jObject* m_pHeld2 = nullptr;
    // TODO(objects): the aiming values a shadow's skill effects read.
    int8_t m_chSkillTargetKind = 0;
    int16_t m_asSkillTargetId[6] = {-1, -1, -1, -1, -1, -1};
    uint8_t m_byChargeLevel = 0;
};
#include "objects/jObject_Item.h"
class jObject_PET : public jObject {
public:
    // What a monster's touch reads and writes on the local pet.
    int32_t m_nDamage = 0;
    int32_t m_nStatN = 0;
    int32_t m_nEvasion = 0;
    bool m_bAttackable = true;
    jObject* m_pRider = nullptr;
    float m_fMoveValue = 0.0f;
    int32_t m_nMoveFlag = 0;
    bool IsAttackable() const { return m_bAttackable; }
    // TODO(objects): the least of a pet until the pets land.
    int GetForm() const { return m_byHiddenMode == 2 ? 0 : (m_byGrade >= 6 && m_byGrade <= 10 ? 1 : 0); }
    int GetGaugeBase() const { return m_nGaugeBase; }
    void DrawLayers(const RECT&, uint32_t) { ++m_nLayerDraws; }
    jValue<bool> m_bMount;
    uint8_t m_byGrade = 0;
    jValue<bool> m_bHide;
    uint8_t m_byHiddenMode = 0;
    int32_t m_nStop = 0;
    int32_t m_nGlow = 0;
    int32_t m_nBalloonTicks = 0;
    int32_t m_nSituation = 0;
    int32_t m_nLineIndex = 0;
    jValue<int32_t> m_nPetType;
    jValue<int32_t> m_nGauge;
    int32_t m_nGaugeBase = 0;
    int32_t m_nItemId = 0;
    int32_t m_nEquipItemId = 0;
    uint8_t m_byPlacement = 0;  // 1: a rider's name board sits at the mount's point
    int m_nLayerDraws = 0;  // counted until the extra layers are drawn
    // What the local player's mount, pet seat, mini-game catch and hit shield read and write.
    uint8_t GetLevel() const { return m_cLevel; }
    int GetMode() const { return m_cMode; }
    bool GetRide() const { return m_bRide; }
    void SetRide(bool ride) { m_bRide = ride; }
    void SetShieldDamage(int damage) { m_nShieldDamage = damage; }
    bool m_bRide = false;
    uint8_t m_cLevel = 1;
    uint8_t m_cMode = 1;         // 2: refuses a mount and shields the owner
    jObject* m_pOwner = nullptr;  // the owner character
    jObject* m_pFollow = nullptr; // the object the pet steers at
    bool m_bRideAllowed = false;
    int32_t m_nCarryState = 0;   // 2: cannot carry
    uint8_t m_byRideKind = 0;    // 1 or 2
    uint8_t m_bReady = 0;
    float m_fRideSpeedA = 0.0f, m_fRideSpeedB = 0.0f;
    uint8_t m_bLanding = 0;
    uint8_t m_bHitFlag = 0;
    int32_t m_nAttackerId = -1;
    int32_t m_nShieldDamage = 0;
};

// The local player is a real class of its own; its header includes this one for the pieces
// above, so it comes last.
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Monster.h"
