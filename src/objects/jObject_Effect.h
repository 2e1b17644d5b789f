#pragma once
// Every skill flash, projectile, spark and monster attack on screen: a world object of the
// world's pool of 400 with fading and growing, a delayed start, draw offsets, an owned child,
// the hit state of the hit processing and a snapshot of the caster's values.
//
// The base object's members carry the effect's common names: m_nServerId is the owner's id,
// m_bShow the hit flag (cleared with m_bActive when a fade ends), m_nParam1 the timer the
// kind steps count (m_nParam2 the value it started with), m_fSpeed the flight speed,
// m_fMaxSpeed the ground search depth, m_bFlag4 the ground walk, jObject::m_byLayer the map
// layer it moves on and m_fTargetX/m_fTargetY the flight's target point.
#include <cstdint>

#include "core/jValue.h"
#include "objects/jObject.h"

// Set while the show of numbered effects that an item triggers runs; an effect of state 19
// clears it when its fade ends.
extern bool g_bEffectShowActive;

// The kind of a child that the effect never loops, places or turns.
constexpr int32_t kFixedChildKind = 999990000;

class jObject_Effect : public jObject {
public:
    jObject_Effect();
    ~jObject_Effect() override;

    // Process and ProcessBounds are the base's: Update only while the effect is in the view.
    bool Update() override;
    void Draw(const RECT& view, uint32_t colour) override;
    void Reset() override;

    // The kinds that go on showing after their last hit or after reaching their target.
    bool IsLingeringSkillKind() const;
    // The monster kinds that stay alive when they touch a target that cannot be hit then.
    bool IsLingeringMonsterKind() const;
    static bool IsLingeringSkillKind(int32_t kind);
    static bool IsLingeringMonsterKind(int32_t kind);
    // One step along the map's two surface layers; false when it did not move.
    bool FollowGround();

    // Accessors of the effect code.
    float GetAlpha() const { return m_fAlpha > 255.0f ? 255.0f : m_fAlpha; }
    void SetTargetId(int16_t id) { m_nTargetId = id; }
    int16_t GetTargetIdAt(int i) const { return InList(i) ? m_anTargetIds[i] : int16_t(-1); }
    void SetSkill(int32_t skill, uint8_t level) { m_nSkillId = skill, m_bySkillLevel = level; }
    void SetStruckMonster(int i, int16_t id) {
        if (InList(i)) m_anHitIds[i] = id;
    }
    int16_t GetStruckMonster(int i) const { return InList(i) ? m_anHitIds[i] : int16_t(-1); }
    void SetStruckPlayer(int i, int16_t id) {
        if (InList(i)) m_anHitPlayerIds[i] = id;
    }
    int16_t GetStruckPlayer(int i) const { return InList(i) ? m_anHitPlayerIds[i] : int16_t(-1); }
    void SetBonusCount(uint8_t n) {
        if (n <= 10) m_byBonusCount = n;
    }
    void SetLinkedKind(int16_t kind) { m_nLinkedKind = kind; }
    int GetParameter() const { return m_Parameter.Get(); }
    void SetParameter(int v) { m_Parameter.Set(v); }
    int GetParameter2() const { return m_Parameter2.Get(); }
    int8_t GetCasterValue() const { return m_CasterValue.Get(); }
    int32_t GetLinkValue() const { return m_nLinkValue; }
    void SetCastSerial(int32_t v) { m_nCastSerial = v; }
    void SetSubTarget(int16_t v) { m_nSubTarget = v; }
    // Deletes the attached child; the link is null afterwards in every case.
    void ReleaseChild();

    // The map layer (1 or 2) the effect moves on.
    uint8_t GetMapLayer() const { return jObject::m_byLayer; }
    void SetMapLayer(uint8_t layer) { jObject::m_byLayer = layer; }
    // The timer the kind steps count down.
    int32_t& Timer() { return m_nParam1; }

    uint8_t m_byLayer = 255;
    uint8_t m_byAttackBonus = 0;
    int32_t m_nLife = 0;
    uint8_t m_byOwnerType = 0;
    int32_t m_nAttack = 0;
    uint8_t m_bFade = 0;
    uint8_t m_bGrow = 0;
    float m_fFadeStep = 0.0f;
    float m_fGrowStep = 0.0f;
    float m_fAlpha = 255.0f;
    uint8_t m_bySavedTargetKind = 0;
    int16_t m_nSavedTargetId = -1;
    uint8_t m_byLevel = 0;
    // 0 nothing, 1 a player, 2 a monster, 4 the caster's nearest-target mode.
    uint8_t m_byTargetKind = 0;
    int16_t m_nTargetId = -1;
    int16_t m_anTargetIds[6] = {-1, -1, -1, -1, -1, -1};
    int8_t m_byHitCount = 0;
    int16_t m_anHitIds[6] = {-1, -1, -1, -1, -1, -1};
    int16_t m_anHitPlayerIds[6] = {-1, -1, -1, -1, -1, -1};
    int32_t m_nSkillId = 0;
    uint8_t m_bySkillLevel = 1;
    uint8_t m_byHitExtra = 0;
    float m_fHitExtraValue = 0.0f;
    int32_t m_nCasterGuildId = -1;
    int32_t m_nCasterPartyId = -1;
    int32_t m_nCasterTeamId = -1;
    uint8_t m_byCasterSnapA = 255;
    uint8_t m_byAttribute = 0;
    uint8_t m_byAttributeLevel = 0;
    int32_t m_nCasterMatchMode = -1;
    int32_t m_byCasterMatchTeam = -1;
    int32_t m_byCasterWarSide = 0;
    uint8_t m_bHitsMarked = 1;
    uint8_t m_byOwnerKind = 0;
    uint8_t m_bVariantHitPending = 0;
    int8_t m_byVariant = -1;
    uint8_t m_bHitMark = 0;
    int32_t m_nHitMarkB = -1;
    int32_t m_nHitMarkA = 0;
    uint8_t m_byCasterSnapB = 0;
    uint8_t m_bCasterAura2626 = 0;
    float m_fCondChance13208 = 0.0f;
    float m_fCondChance33206 = 0.0f;
    float m_fStartX = 0.0f;
    float m_fStartY = 0.0f;
    float m_fAimAngle = 0.0f;
    int32_t m_nCastSerial = -1;
    int32_t m_nLinkValue = -1;
    int32_t m_nDelay = 0;
    uint8_t m_bDelayed = 0;
    int32_t m_nOffsetX = 0;
    int32_t m_nOffsetY = 0;
    uint8_t m_bOffsetMode = 1;
    int16_t m_nSubTarget = 0;
    int32_t m_nCasterSnapC = -1;
    jValue<char> m_WomForm;
    uint8_t m_byWomSide = 0;
    uint8_t m_byBonusCount = 0;
    int16_t m_nLinkedKind = 0;
    jValue<int> m_Parameter;
    jValue<int> m_Parameter2;
    jValue<int8_t> m_CasterValue;
    // What monsters' attacks set besides: which side of a mirrored pair (0 left, 1 right, 255
    // none) and whether the effect has been aimed.
    uint8_t m_nSide = 255;
    uint8_t m_bAimed = 0;
    jObject* m_pChild = nullptr;
    // The world's drawing tints a format-1 kind-2520 effect without red while it is set.
    uint8_t m_bAltTint = 0;

    // What the world's aiming and following write: the next point of a flying effect, the
    // target position of the last follow, and the byte its creator gives.
    float m_fNextX = 0.0f, m_fNextY = 0.0f;
    float m_fFollowX = 0.0f, m_fFollowY = 0.0f;
    uint8_t m_byEffect = 0;

    // Updates without a change of position or timer, and what they were last (an effect that
    // can never end is freed rather than holding its slot for ever).
    int32_t m_nUnchangedSteps = 0;
    double m_dWatchX = 0.0, m_dWatchY = 0.0;
    int32_t m_nWatchTimer = 0;
    // Updates of a throw whose distance did not shrink (one thrown straight up or down moves
    // without ever landing).
    int32_t m_nSameTimerSteps = 0;

    // The local player's skill effects: the step of a basic attack (0-5, 255 none) and the
    // use count the player's step gives beside the one the creation stored.
    uint8_t m_byBasicStep = 255;
    // The travel flag and value some skill effects are given beside their skill value.
    uint8_t m_byTravel = 0;
    float m_fTravel = 0.0f;
    void SetSkillUseCount(int count) { m_Parameter2.Set(count); }
    // The stack level (kept only for 0-10) and the element byte of the weapon that cast it.
    uint8_t m_byStackLevel = 0;
    uint8_t m_byElement = 0;
    void SetStackLevel(uint8_t level) {
        if (level <= 10) m_byStackLevel = level;
    }
    // Set while this effect holds the attack sound that the live effects of its monster kind
    // share, so that a slot handed out again never inherits the hold.
    uint8_t m_bHoldsAttackSound = 0;

private:
    static bool InList(int i) { return i >= 0 && i < 6; }
};
