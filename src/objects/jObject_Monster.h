#pragma once
// A monster standing, walking, flying, fighting and dying on the map: the members only monsters
// need, the per-step update, the action-state machine with its handlers, ground movement, world
// contact with the local player and pet, the frame events that turn motion frames into attack
// effects, and the two owned effects that stick to it. Monsters live only in the 60 slots of
// the map project's monster pool.
#include <cstdint>
#include <string>
#include <vector>

#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"

class jObject_Effect;
class jSprite;
class jMotion;

// The record of request 690 (a monster's signal to the field server).
using MonsterEventRecord = PKT_MONSTER_EVENT;

// Spin step of kind 1013004 in degrees per update, and the updates the two slow-fading bosses
// wait once dead.
extern int g_nSpinStep;
extern uint8_t g_nBossFadeDelay;
// Updates until the next touch report may go out; the stage update lowers it.
extern int g_nTouchReportCooldown;
// Touch immunity of developer accounts: nothing sets it, and the account check exists only in
// debug builds.
extern uint8_t g_bDeveloperGuard;
#ifndef NDEBUG
// The developer accounts of a debug build; a release build has no such list.
extern std::vector<std::u16string> g_DeveloperAccounts;
#endif

class jObject_Monster : public jObject, public HitPoint {
public:
    jObject_Monster();
    ~jObject_Monster() override;

    bool Process(const RECT& view) override;
    bool ProcessBounds(int left, int top, int right, int bottom) override;
    bool Update() override;
    void Draw(const RECT& view, uint32_t colour) override;
    void Reset() override;

    float GetAlpha() const { return m_fAlpha > 255.0f ? 255.0f : m_fAlpha; }
    void SetTeam(int team) { m_nTeam = static_cast<int8_t>(team); }
    int GetTeam() const { return m_nTeam; }

    // Accessors of the members others write.
    int GetEmitAngle() const { return m_nEmitAngle; }
    void SetEmitAngle(int v) { m_nEmitAngle = v; }
    int GetEmitPattern() const { return m_nEmitPattern; }
    void SetEmitPattern(int v) { m_nEmitPattern = v; }
    bool GetEmitSide() const { return m_bEmitSide; }
    void SetEmitSide(bool v) { m_bEmitSide = v; }
    int GetLeftGround() const { return m_bLeftGround; }
    void SetLeftGround(int v) { m_bLeftGround = v; }
    int GetLastDamage() const { return m_nLastDamage; }
    void SetLastDamage(int v) { m_nLastDamage = v; }
    int GetAttackPattern() const { return m_nAttackPattern; }
    void SetAttackPattern(int v) { m_nAttackPattern = v; }
    uint8_t GetAttackAttr() const { return m_nAttackAttr; }
    void SetAttackAttr(uint8_t v) { m_nAttackAttr = v; }
    uint16_t GetAttack() const { return m_wAttack; }
    void SetAttack(uint16_t v) { m_wAttack = v; }
    uint16_t GetTouchAttack() const { return m_wTouchAttack; }
    void SetTouchAttack(uint16_t v) { m_wTouchAttack = v; }
    int GetStatusTime() const { return m_nStatusTime; }
    void SetStatusTime(int v) { m_nStatusTime = v; }
    uint8_t GetMark() const { return m_nMark; }
    void SetMark(uint8_t v) { m_nMark = v; }
    int GetMarkTime() const { return m_nMarkTime; }
    void SetMarkTime(int v) { m_nMarkTime = v; }
    jObject* GetAttached2() const { return m_pAttached2; }
    void SetAttached2(jObject* o) { m_pAttached2 = o; }
    void DeleteAttached2();
    // Deletes the attachment (the status effect) and clears it.
    void DeleteAttachment() {
        delete m_pAttached;
        m_pAttached = nullptr;
    }

    // The per-frame function: the action's handler, frame events, world contact.
    bool UpdateAction();
    void OnIdle();
    void OnWalk();
    void OnAttack();
    void OnHit();
    void OnDeathSlide();
    void OnJump();
    void OnFall();
    void OnAttack2();
    void OnKnockDown();
    void OnAppear();
    void OnDeath();
    void OnSkill();
    void OnSpiralShot();
    void OnCrossShot();
    void OnStarShot();
    void OnSignal();

    // Movement on the tile map.
    void WalkOnGround();
    void FlyToTarget();
    void MoveAirborne();

    // Frame events and effect creation.
    void RunFrameEvents();
    void CreateDefaultEffect();
    void CreateTargetedEffect();
    void HandOverEffect(jObject_Effect* effect);
    void ShootEffect(int unused, int reach, int rise, float speed, float scale, float alpha, int8_t factor,
                     float aimAngle, int offsetX, int offsetY);

    // Server ids -9 to -2 are monsters the client runs by itself.
    bool IsClientSide() const { return m_nServerId >= -9 && m_nServerId <= -2; }
    bool IsFlier() const { return m_nMoveType == 3; }
    int IdleAction() const { return m_nKind == 1000037 ? m_nIdleAction : 0; }

    int32_t m_nActionTick = 0;
    int32_t m_nAttackNo = 0;
    int32_t m_nDamage = 0;
    int32_t m_nLastDamage = 0;
    int32_t m_bLeftGround = 0;
    int32_t m_nDeath = 0;
    float m_fAlpha = 255.0f;
    bool m_bFading = false;
    float m_fFadeStep = 0.0f;
    bool m_bReportTouch = false;
    int8_t m_nTeam = -1;
    int32_t m_nChaseId = -1;
    uint16_t m_wSpawnNo = 0;
    uint8_t m_nLevel = 0;
    int32_t m_nMaxHP = 0;
    int32_t m_nHP = 0;
    uint16_t m_wAttack = 0;
    uint16_t m_wTouchAttack = 0;
    uint16_t m_wValue3 = 0;
    int32_t m_nValue4 = 0;
    uint8_t m_nMoveType = 0;
    uint8_t m_nType = 0;
    int32_t m_nAttackPattern = -1;
    int32_t m_nTargetIndex = -1;
    uint8_t m_nAttackAttr = 0;
    uint8_t m_nStatus = 0;
    int32_t m_nStatusTime = 0;
    int32_t m_nStatusValue2 = 0;
    int32_t m_nStatusValue = 1;
    uint8_t m_nMark = 255;
    int32_t m_nMarkTime = 0;
    int32_t m_nShowEffect = -1;
    // The last action record's extra byte, and the appear record's gauge byte that sets the boss
    // HP bar's bar count (byte / 50 + 1).
    int8_t m_byExtra = 0;
    uint8_t m_byGaugeByte = 0;
    int32_t m_nDamage2Kind = -1;
    int32_t m_nDamage2 = 0;
    int32_t m_nEmitAngle = 0;
    int32_t m_nEmitPattern = 0;
    bool m_bEmitSide = false;
    int8_t m_nIdleAction = 0;
    int8_t m_nStatusIcon = -1;
    // The contact point of the last body contact test with this monster first (world x, y).
    uint16_t m_wValue6 = 0;
    uint16_t m_wValue7 = 0;
    // What effect hits read and write: not touchable, guarded (hit only in hit state 3), the
    // hit state, marked by a reported hit, the war side (1 or 2) and state of a war structure,
    // the last hit's attack and attacker, and the variant an effect handed on.
    bool m_bUntouchable = false;
    bool m_bHitGuard = false;
    int32_t m_nHitState = 0;
    bool m_bMarked = false;
    uint8_t m_byWarSide = 0;
    int32_t m_nWarStructState = 0;
    int32_t m_nHitAttack = 0;
    int32_t m_nLastAttackerId = -1;
    int32_t m_nVariantMark = -1;
    jObject* m_pAttached = nullptr;
    jObject* m_pAttached2 = nullptr;
    uint8_t m_nAttached2Mode = 0;
    // Set when the client-side damage in m_nDamage has been applied; cleared when new damage
    // arrives (a different value, or after the knock-back cleared it).
    bool m_bDamageApplied = false;
    // On the map of theme 1, stage 1 the attack effects of a monster whose hit flag is clear
    // deal 1; nothing sets the flag yet.
    uint8_t m_bHitFlag = 0;
    bool GetHitFlag() const { return m_bHitFlag != 0; }

private:
    void RunHandler(int action);
    void StepStatusEffect();
    void StepSubEffect();
    void ShowHealthFrames();
    void EmitSparks();
    bool SlideStep();
    void StandOrWalk();
    void SetLoopOn();
    void SetLoopOff();
    void ColourFromAlpha();
    void Spin();
    void FireEmbers(int action);
    void EndBarrage(bool spin);
    void FireSpiral();
    void FireCross();
    void FireStar();
    void FireBurst();
    // World contact; false when the player step stops the per-frame function.
    bool WorldContact();
    void LedgeRule(double x, double y);
    void PushPlayers();
    void TakeClientDamage();
    void Gravity(double x, double y);
    void TurnClientSide();
    void ShowStatusNumber();
    void KeepInBounds();
    void PetStep();
    // 0 goes on, 1 the per-frame function returns false.
    int PlayerStep();
    jObject_Effect* Create();
    bool RunLayout(int id);
};

// The explosion that plays where two bosses die.
class MonsterExplosion {
public:
    MonsterExplosion() = default;
    ~MonsterExplosion();
    MonsterExplosion(const MonsterExplosion&) = delete;
    MonsterExplosion& operator=(const MonsterExplosion&) = delete;
    void Start(int16_t x, int16_t y, bool active, int16_t count, const char16_t* spritePath,
               const char16_t* motionPath);
    void Update();
    void Clear();
    bool m_bActive = false;
    int16_t m_nCount = -1;
    int16_t m_nX = -1, m_nY = -1;
    jSprite* m_pSprite = nullptr;
    jMotion* m_pMotion = nullptr;
};
extern MonsterExplosion g_MonsterExplosion;
