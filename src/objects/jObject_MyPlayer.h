#pragma once
// The character the user steers: one object, built in place by the map project and reused
// across warps through Reset. It keeps loop flag, facing, scale, angle, action, frame and
// frame delay in fields of its own, so every caller that asks through the jObject operations
// sees these. Its per-frame step runs the action process once; the action process ends with
// the tail that falls, lands, resolves hits and tells the peers and the field server what
// changed.
#include <cstdint>
#include <string>
#include <vector>

#include "media/CParticleManager.h"
#include "media/jMotionInstance.h"
#include "objects/PlayerHitFields.h"
#include "objects/PlayerLineFields.h"
#include "objects/PlayerRecordFields.h"
#include "objects/WorldObjects.h"
#include "objects/PlayerSkillStateFields.h"
#include "objects/jKite.h"
#include "objects/jNamePlate.h"
#include "objects/jSwingOrnament.h"
#include "objects/PlayerServerValues.h"
#include "objects/jObject.h"
#include "protocol/CVardelune_Musa.h"

class jObject_Effect;
struct PKT_UDP_PLAYER_MOVE;
class jObject_PET;
class jObject_Monster;
class jDib16;

// Stage values the local player's step reads and writes (main thread only).
extern uint8_t g_bMyPlayerProtected;   // the protection countdown or a delayed warp runs
extern uint8_t g_bPlayerDied;          // set at death and while a delayed warp counts down
extern uint8_t g_bLowHpShown;          // the low-HP warning is on screen
extern uint8_t g_bMusaChangeDone;      // a Musa form change of kind 1 completed
extern uint8_t g_bGuildMarkOption;     // guild names and marks are shown
extern uint8_t g_bGuildNameRefresh;    // the guild name is to be read again
extern char16_t g_szGuildMarkRefresh[20];  // key of a mark whose file changed

// What the monsters' touches and the world's drawing read and write on the local player beyond
// its own fields; a reset player holds these defaults again.
struct LocalPlayerContactFields {
    // Touch gates: all must be at rest for a monster's body to touch the player.
    int8_t m_nTouchState = 0;
    uint8_t m_bTouchOff = 0;
    int32_t m_nEngageId = -1;
    uint8_t m_bEngaged = 0;
    int8_t m_nPoseState = 0;
    uint8_t m_nSlotSel1 = 255, m_nSlotSel2 = 255;
    int32_t m_nBusyValue = 0;
    bool m_bInPvpMatch = false;
    // The switches of the three passive skills sit with the skill states
    // (PlayerSkillStateFields); what the rolls gave is kept in the counter-roll flags the damage
    // report reads.
    // The event-state byte a signalling monster compares with 1.
    uint8_t m_byEventState = 0;
    // The event-side byte: with event state 3, side 1 marks the side whose chat lines carry the
    // side text.
    uint8_t m_byEventSide = 0;
    // The couple mark the server gives the local player (0 none), as a remote player keeps its own.
    uint8_t m_byCoupleMark = 0;
    // The motion-time and motion-frame test values the game-master chat commands write.
    int32_t m_nMotionTimeTest = 0;
    int32_t m_nMotionFrameTest = 0;
    // The state of skill 33403, which the server sets with message 1851.
    uint8_t m_bySkill33403State = 0;
    // The hide-others switch and what the world's drawing compares other players with.
    bool m_bHideOthers = false;
    int32_t m_nTeamId = 0;
    uint8_t m_byNation = 255, m_byLevel = 0, m_byFaction = 255;
    // The effect state the server gives (2 and 3 let other players' kind-1248 effects act as
    // monster effects), the team on the team-match maps (-1 none) and the condition a hit
    // leaves pending for the update to start and report (0 none).
    uint8_t m_byServerEffectState = 0;
    int8_t m_byMatchTeam = -1;
    int32_t m_nPendingCondition = 0;
    // The skill id and level that the next damage report names for the condition.
    int32_t m_nHitSkillId = 0;
    uint8_t m_byHitSkillLevel = 0;
    // The lock state the field server sets (1-3; above 0 refuses every skill); the hold flags
    // sit with the skill states.
    int8_t m_nLockState = 0;
    // The balloon's look: transformed, the raise and its class.
    uint8_t m_byTransformed = 0;
    uint8_t m_byRaise = 0;
    uint8_t m_byRaiseClass = 255;
    // What the effects that stay on the player read and write: the skill being cast (0 none),
    // the special state a cast effect clears, the class byte of the player record, the charge
    // of the current skill, and the stance and aura flags the field server sets.
    int32_t m_nCastSkillId = 0;
    uint8_t m_byCastSkillLevel = 0;  // the level of m_nCastSkillId
    uint8_t m_bySpecialState = 0;
    void SetSpecialState(uint8_t state) { m_bySpecialState = state; }
    uint8_t m_chCharClass = 0;
    uint8_t m_byChargeLevel = 0;
    uint8_t m_bStance31105 = 0, m_bStance32105 = 0, m_bStance31606 = 0, m_bStance32606 = 0;
    uint8_t m_bAura2751 = 0, m_bAura2626 = 0, m_bAura2677 = 0;
};

// The state of the action routines, the moves, the skill-use record beyond the fields above,
// the hit checks and the look; a reset player holds these defaults again.
struct LocalPlayerMotionFields {
    int32_t m_nActionSteps = 0;
    int32_t m_nActionValue1 = 0, m_nActionValue2 = 0;
    uint8_t m_bActionMark = 0;      // a blink brought the player here
    uint32_t m_dwCombatTime = 0;    // ms of the last combat event
    uint8_t m_bTurnAtLedge = 0;     // armed by skill actions, taken by the first ledge
    int8_t m_cHideState = 0;        // 0 shown; 1-3 the ways of being hidden
    int8_t m_cSpecialMode = 0;      // 0 normal, 1 rage, 3 transformed, 5, 6 server modes
    // The combat state the arena entry refuses above 0, the theme-77 counter and entry test, and
    // the second form flag of request 608: no message is described that sets them, so they keep
    // their start values.
    int8_t m_cCombatState = 0;
    int32_t m_nTheme77Counter = 0, m_nTheme77Entry = 0;
    uint8_t m_bSecondForm = 0;
    uint8_t m_cSpecialKind = 0;
    float m_fStealthChance = 0.0f;
    uint8_t m_cParticleColor = 0;
    int8_t m_cParticleSpeed = 0;
    // The skill-use record's members that the fields above lack.
    int32_t m_nSkillStep = 0;       // the phase of a chained skill; also the action kind
    uint8_t m_cSkillAttr = 0;
    uint8_t m_acSkillFlag[2] = {};
    uint8_t m_bDashing = 0;
    int32_t m_nSentKnockBack = 0;
    int32_t m_nSentSkillStep = 0;
    uint8_t m_cBlockState = 0;      // non-zero bars movement
    uint8_t m_bSkillMotionLeft = 0; // an action change left 10, 17, 18 or 19
    // The hit checks.
    int32_t m_nProtectSteps = 0;
    int8_t m_cGuardMode = 0;
    int8_t m_cBoardGameA = -1, m_cBoardGameB = -1;
    bool m_bDuelMode = false;
    int32_t m_nWallSlamX = 0;
    // The text balloon's item, size and the style its pack gives.
    int32_t m_nBalloonItem = -1;
    uint8_t m_cBalloonSize = 255;
    uint32_t m_dwBalloonTextColor = 0xFF010101;
    int32_t m_nBalloonTextValue = 0;
    // The moves and the movement actions.
    uint8_t m_bWallStop = 0;
    int8_t m_cStepDust = 0;
    uint8_t m_bRunEffect = 0;
    int32_t m_nRunEffectStep = 0;
    float m_fSkillRunLeft = 0.0f;
    int8_t m_cPoseHold = 0;
    // Copied into the skill sync.
    int8_t m_cSyncDirByte = 0;
    uint8_t m_cSyncFlagA = 0;
    uint8_t m_cEffectStyle = 0;
    int32_t m_nSyncValueA = 0, m_nSyncValueB = 0;
    uint8_t m_bSyncMark = 0;
    // The hair accessory's own frames and the costume variant of the stage.
    int32_t m_nHairAccFrame = 0, m_nHairAccTick = 0;
    int32_t m_nCostumeMode = 0;
    // Behind the accessors of the world objects.
    bool m_bEventBody = false;
    int32_t m_nModeValue = 0;
    // The stealth and cast-pose timers the relayed skill and spell messages set.
    int32_t m_nStealthTimer = 0, m_nCastPoseTimer = 0;
    // What the conditions of other players' hits leave: the value of condition 11, the
    // condition word (bit 7: the larger effects) and the pull of condition 38.
    int32_t m_nConditionValue = 0;
    int16_t m_sConditionWord = 0;
    uint8_t m_bCondition38 = 0;
};

// What the wind-up, the skill actions and the knock-back read beyond the fields above; a
// reset player holds these defaults again.
struct LocalPlayerSkillFields {
    int32_t m_nHoldTime = 0;          // hold of the charged skills (0 none; 10, 15, 20)
    int8_t m_cStatusMark = 0;         // a server status the wind-up waits out
    int8_t m_cLoopMotion = 0;         // above 0 keeps action 12 looping
    int32_t m_nSkillRepeat = 0;       // repeats left of a repeating motion
    int8_t m_bCounterReady[3] = {};   // the counter strike of mode 0, 1, 2 is armed
    uint8_t m_bCounterPending = 0;    // a counter strike is to be fired
    int16_t m_sBlockTime = 0;         // how long m_cBlockState lasts
    uint8_t m_bSettled = 0;           // a landing strike has ended on the ground
    int32_t m_nProjectileKind = 0;    // the projectile the running shot fires
    // The soul's extra strike of the last soul skill: its amount and kind (the soul's element
    // + 4; -1 none).
    int32_t m_nSoulStrikeValue = 0;
    int32_t m_nSoulStrikeKind = -1;
    // The toggled skill that runs (0 none), its timer and counters, and the flag its end leaves.
    int32_t m_nToggleSkill = 0;
    int32_t m_nToggleTimer = 0;
    int32_t m_anToggleCount[2] = {};
    uint8_t m_bToggleEnded = 0;
};

// What the hits of monster attacks and of other characters' skills read and leave on the local
// player beyond its own hit fields (the guard and hit state m_nHitState with a guarded hit's
// damage in m_nHitDamage, an ordinary hit's damage in m_nPendingDamage, the attacker and the
// hit attack), for its own update: the server's effect value, the two guard skills' levels and
// triggers, the skill-hit bonus, the condition guard and the pull of condition 38. A reset
// player holds these defaults again.
struct LocalPlayerCharacterHitFields {
    int32_t m_nServerEffectValue = 0;
    int8_t m_nGuard10110Level = 0, m_nGuard11110Level = 0;
    uint8_t m_bGuard10110 = 0, m_bGuard11110 = 0;
    int32_t m_nSkillHitBonus = 0;
    int32_t m_nConditionGuard = 0;
    int32_t m_nPullX = 0;
    uint8_t m_bPulled = 0;
};

// What the effect hits on players read of the local player beyond the fields above: the
// fishing and activity states that another character's catching effect respects, and the
// WhisperOfMonster form, side and flag. A reset player holds these defaults again.
struct LocalPlayerEffectHitFields {
    uint8_t m_byFishingMode = 0;
    uint8_t m_byActivityState = 0;
    jValue<char> m_WomForm;
    uint8_t m_byWomSide = 0;
    uint8_t m_byWomFlag = 0;
    // The wedding ceremony side (1 or 2) that answers the ceremony's questions; 0 none.
    int8_t m_cCeremonySide = 0;
};

// What the dialogs' checks read of the local player: the state cells, flags and counters of the
// busy and personal-shop checks, the soul flag (names hidden, soul slots take presses), the flag
// byte of the store's territory discount and the three busy states that refuse a drop. A reset
// player holds these defaults again.
struct LocalPlayerDialogFields {
    int32_t m_nCountA = 0, m_nCountC = 0;
    bool m_bStateCell = false;
    int8_t m_cSecondState = 0;
    uint8_t m_byFlagR = 0;
    int8_t m_cSpecialState = 0;
    int32_t m_nFlagB = 0;
    int32_t m_nHoldCounter = 0;
    uint8_t m_byHoldFlag = 0;
    float m_fVerticalSpeed = 0.0f;
    bool m_bSoul = false;
    uint8_t m_byTerritoryFlag = 0;
    uint8_t m_byBusyA = 0, m_byBusyB = 0;
    int32_t m_nBusyC = 0;
    // The two state counters the inventory and the equipment drops test, the first also the
    // couple button (an action runs while above 0); nothing counts them, so they stay 0.
    int32_t m_nStateCounter = 0, m_nStateCounter2 = 0;
};

class jObject_MyPlayer : public jObject,
                         public CVardelune_Musa,
                         public HitPoint,
                         public LocalPlayerContactFields,
                         public LocalPlayerMotionFields,
                         public LocalPlayerSkillFields,
                         public LocalPlayerCharacterHitFields,
                         public LocalPlayerEffectHitFields,
                         public LocalPlayerDialogFields,
                         public PlayerHitFields,
                         public PlayerRecordFields,
                         public PlayerLineFields,
                         public PlayerSkillStateFields {
public:
    static constexpr int kFrameHolds = 20;
    static constexpr int kTitleUnits = 32;
    static constexpr int kGuildUnits = 20;

    jObject_MyPlayer();
    ~jObject_MyPlayer() override;

    // The plain accessors over the player's own fields.
    void SetLoop(bool loop) override { m_bLoop = loop; }
    bool IsLoop() override { return m_bLoop; }
    void SetDirection(int8_t d) override { m_chDirection = d; }
    int8_t GetDirection() override { return m_chDirection; }
    void SetScale(float s) override { m_fScale = s; }
    float GetScale() override { return m_fScale; }
    void SetAngle(float a) override { m_fAngle = a; }
    float GetAngle() override { return m_fAngle; }
    bool IsFrameChanged() override { return m_bFrameChanged; }
    void SetFrameChanged(bool changed) override { m_bFrameChanged = changed; }
    bool ChangeAction(int action) override;
    bool SetActionByName(const char16_t* name) override;
    bool SetAction(int action) override;
    int GetAction() override { return m_nAction; }
    void SetFrameDelay(int delay) override { m_nFrameDelay = delay; }
    bool ResetFrameDelay() override;
    int GetFrameDelay() override { return m_nFrameDelay; }
    bool SetFrame(int frame) override;
    int GetFrame() override { return m_nFrame; }
    void SetCountdown(int n) override { m_nCountdown = n; }
    int GetCountdown() override { return m_nCountdown; }
    bool Process(const RECT& view) override;
    bool ProcessBounds(int left, int top, int right, int bottom) override;
    bool Update() override;
    void Draw(const RECT& view, uint32_t colour) override;
    void Reset() override;
    // The second base's aura slot: EmitMusaAura.
    void OnCutInFrame() override { EmitMusaAura(); }

    // The action process: guards, weapon look, the per-action routine, the later blocks and
    // the tail. False when a guard stops it.
    bool ProcessAction();

    // Small accessors of the player.
    int GetAttackDamage() const { return m_nAttackDamage; }
    // The knock-back value is the hit damage waiting for its report (one cell, m_nPendingDamage):
    // above 0 a hit that knocks the player back, -1 a miss, 0 none.
    int GetKnockBack() const { return m_nPendingDamage; }
    void SetKnockBack(int amount) { m_nPendingDamage = amount; }
    int GetAttackMotion() const { return m_nMotionState; }
    void SetMotionState(int state) { m_nMotionState = state; }
    void SetRideState(int state) { m_nRideState = state; }
    // The jump state shares the ride state's cell; a jump takes the player off the ground, so
    // the air move runs from the next step instead of landing it where it stands.
    void SetJumpState(int state) {
        m_nRideState = state;
        if (state != 0) m_bAirborne = 1;
    }
    int GetJumpState() const { return m_nRideState; }
    void SetMountRequest(uint8_t flag) { m_bMountRequest = flag; }
    bool IsStealth() const { return m_bStealth != 0; }
    float GetAlpha() const { return m_fAlpha; }
    // An ordinary hit's damage (-1 a miss), as the hit appliers write it: the knock-back cell.
    void SetHitDamage(int32_t damage) { SetKnockBack(damage); }
    int32_t GetHitDamage() const { return GetKnockBack(); }
    // While condition 12 runs only condition 12 may be made pending.
    void SetPendingCondition(int32_t condition) {
        if (m_chCondition == 12 && condition != 12) return;
        m_nPendingCondition = condition;
    }
    void SetConditionTime(int16_t ticks) { m_sConditionTicks = ticks; }
    // Drops what the player was about to do: both slot choices none, free again (which lets
    // monsters touch and keys move it), and back to standing.
    void ResetPendingAction();
    void SetHitSkill(int32_t skillId, uint8_t level) { m_nHitSkillId = skillId, m_byHitSkillLevel = level; }
    void SetStealth(uint8_t value) { m_bStealth = value; }
    int GetSkillUseCount() const { return m_nSkillUseCount; }
    int GetSkillTargetId(int i) const { return i >= 0 && i < 6 ? m_asSkillTargetId[i] : -1; }
    void SetHitAttack(int attackId, uint8_t flag) { m_nHitAttackId = attackId, m_bHitAttackFlag = flag; }
    int8_t GetFadeMode() const { return m_chFadeMode; }
    void ClearAttachedEffects();
    // The two attached objects: the item effect and the buff effect (each deleted and cleared).
    void DeleteAttachment1();
    void DeleteAttachment2();
    int GetAttachedEffectCount() const { return static_cast<int>(m_AttachedEffects.size()); }
    // Null for an index outside the list.
    jObject_Effect* GetAttachedEffect(int i) const {
        return i >= 0 && i < GetAttachedEffectCount() ? m_AttachedEffects[static_cast<size_t>(i)] : nullptr;
    }
    void RemoveEffectsOfKind(int kind);
    bool LoadGuildMark(const char16_t* key);

    // --- the action routines, one per action the state machine runs (the skill actions 10-31
    // other than 27 and 28 bring their own) ---
    void RunActionRoutine(int action);
    void StandStep();
    void WalkStep();
    void RunStep();
    void JumpStep();
    void ProcessDashSkill();
    void JumpTakeOffStep();
    void JumpRiseStep();
    void LoopStep();
    void ProcessLanding();
    void PoseStep();
    void KiteStep();
    void ChannelStep();
    void BrakeStep();
    void AirStep();
    void ProcessJumpLaunch();
    void ProcessAirAttack();

    // --- the moves over the tile map, the blockers and the ledge turn ---
    void GroundMove();
    void AirMove();
    bool RequestFallOutWarp();
    void MoveWithBlockers(double dx, double dy);
    bool TurnAtLedge(double x, double y, float step, int direction);
    void BlockAtBarrier(int kind);
    void BlockAtBarriers();
    void UpdateTrail() { RecordAfterimage(); }

    // --- the common frame of the skill routines ---
    void ResumeAfterSkill();
    void ClearSkill();
    // Runs the slide down by d a step; true on the step it ran out.
    bool SlideDown(float d);
    void EndSkillToStance();
    void FinishDashSkill();
    void SetAttackDamage(int damage);
    void SetSentKnockBack(int value) { m_nSentKnockBack = value; }
    // Takes up a fresh knock-back value: the hit time, and for a hit the slide back of action 15
    // or 16 (the action process runs it before the routine of the action).
    void StartKnockBack();
    static constexpr int kKnockBackHitTime = 40;
    int GetSentKnockBack() const { return m_nSentKnockBack; }
    void SetSentSkillStep(int step) { m_nSentSkillStep = step; }

    // --- what monsters, effects and handlers ask ---
    bool IsHittable(bool strict);
    void ScaleDamageByAttacker(jObject_Effect* effect, int& damage);
    bool IsNearWallSlam();
    void SetSpecialMode(int8_t mode);
    bool SetBalloonTextStyle();
    void EmitMusaAura();
    void SpawnBoxParticles(int variant, int repeat, float spread);
    static bool IsRegularWeaponItem(int item) { return item < 8090011 || item > 8090020; }

    // --- the peers' messages of the motion ---
    bool SendMoveSync();
    // The move datagram (id 39) as the movement report fills it, sequence word included.
    PKT_UDP_PLAYER_MOVE MakePlayerMove();
    void SendSkillSync();

    // --- dust at the feet ---
    void RunDust();
    void TakeOffDust();
    void RiseTrail();

    // --- the avatar layers: set (clear, store, show, sync), clear and sync of each ---
    void SetAvatarWeapon(jSprite* sprite, jMotion* motion, bool clear);
#define VD_AVATAR_LAYER(Name, member)                   \
    void SetAvatar##Name(jSprite* sprite, jMotion* motion); \
    void ClearAvatar##Name();                            \
    void SyncAvatar##Name();
    VD_AVATAR_LAYER(Dress, m_AvatarDress)
    VD_AVATAR_LAYER(Dress2, m_AvatarDress2)
    VD_AVATAR_LAYER(Eye, m_AvatarEye)
    VD_AVATAR_LAYER(Face, m_AvatarFace)
    VD_AVATAR_LAYER(Face2, m_AvatarFace2)
    VD_AVATAR_LAYER(Hair, m_AvatarHair)
    VD_AVATAR_LAYER(Mantle, m_AvatarMantle)
    VD_AVATAR_LAYER(HairAccessory, m_AvatarHairAccessory)
    VD_AVATAR_LAYER(WeaponAcc, m_AvatarWeaponAcc)
#undef VD_AVATAR_LAYER
    void ClearAvatarWeapon();
    void SyncAvatarWeapon();
    // The two layers nothing fills: synced with the others, never drawn.
    void SyncAvatarSpare();
    void SyncAvatarWeapon2();
    void SetTransformBody(jSprite* sprite, jMotion* motion);
    void ClearTransformBody();
    void SyncTransformBody();
    void SetMusaPart(int index, jSprite* sprite, jMotion* motion);
    void ClearMusaPart(int index);
    void SyncMusaPart(int index);
    // The layer of an avatar pack (compared as 16 bits), null for the packs no layer shows.
    jMotionInstance* GetAvatarLayerByPack(int pack);
    void CycleHairAccessoryFrame(int item);
    // Every layer in member order; the action change leaves out the spare one after the mantle.
    void SyncAvatarLayers(bool withSpare = true);
    void SyncMusaParts();

    // --- plain accessors ---
    int8_t GetHideState() const { return m_cHideState; }
    void SetStealthChance(float chance) { m_fStealthChance = chance; }
    float GetStealthChance() const { return m_fStealthChance; }
    void SetRiding(bool riding) { m_bRiding = riding; }
    void SetShopSign(const char16_t* text, int kind);
    void ReleaseLinkedEffect();
    bool IsEventBody() const { return m_bEventBody; }
    int8_t GetPoseState() const { return m_nPoseState; }
    void SetActionKind(int kind) { m_nSkillStep = kind; }
    int GetModeValue() const { return m_nModeValue; }

    // --- the tail and its parts (split by meaning over the jObject_MyPlayer*.cpp files) ---
    void ProcessTail();
    void ReportChange();
    void ReportMovement();
    void SendPlayerJump();
    void SendAttackReport();
    void SendSpellReport();
    void SendDead();
    void SendKiteMove();
    void VerticalStep();
    void LandOnPet();
    void ArenaWall();
    void MapLimits();
    void ResolveHitState();
    void ResolvePendingDamage();
    void ApplyConditionDamage();
    void SendDefence(bool resolved, int damage);
    void SendDamage(int damage, bool condition, int taken);
    void SendTargetEffect(int kind);

    // --- fields, in declaration order ---
    int32_t m_nTickCountdown = 0;
    int32_t m_nWeaponLookId = 0;
    int32_t m_nSavedWeaponLookId = 0;
    // Kept beside the saved id so that a saved 0 (no worn weapon) is still put back.
    uint8_t m_bWeaponLookShown = 0;
    CParticleManager m_Particles;
    char16_t m_szTitle[kTitleUnits] = {};
    int32_t m_nTitleValue = 0;
    int16_t m_nTrailCount = 0;
    struct TrailPoint {
        int32_t x = 0, y = 0;
        uint8_t alpha = 0, step = 0;
    } m_Trail[6];
    uint8_t m_bAirMark = 0;
    int32_t m_anFrameHold[kFrameHolds] = {};
    int32_t m_nPartyId = -1;
    // The match group (-1 none): the player-information message names no place for it, so
    // the local player stays in none.
    int32_t m_nMatchGroup = -1;
    int32_t m_nMountWait = 0;
    uint8_t m_bMountApproach = 0;
    uint8_t m_bMountRequest = 0;
    uint8_t m_bLowHpWarning = 0;
    int32_t m_nLowHpAlpha = 50;
    int32_t m_nRideState = 0;
    int32_t m_nSentRideState = 0;
    int32_t m_nMotionState = 0;
    int32_t m_nSentMotionState = 0;
    int32_t m_nHitState = 0;
    int32_t m_nSentHitState = 0;
    // What its Seance reads: summoned, walking against a wall without moving, a hold state.
    uint8_t m_bSeanceOut = 0;
    uint8_t m_bBlocked = 0;
    int32_t m_nActionHold = 0;
    int32_t m_nHitDamage = 0;
    int32_t m_nPendingDamage = 0;
    int32_t m_nFinalDamage = 0;
    int32_t m_nSeenPendingDamage = 0;
    int32_t m_nHitAttackId = 0;
    uint8_t m_bHitAttackFlag = 1;
    int32_t m_nSpellState = 0;
    int32_t m_nSentSpellState = 0;
    int32_t m_bDead = 0;
    int32_t m_bSentDead = 0;
    float m_fAlpha = 255.0f;
    uint8_t m_bFading = 0;
    float m_fFadeStep = 0.0f;
    int32_t m_nCountdown = 0;
    int32_t m_nAllegianceId = -1;
    int32_t m_nWarpDelay = 0;
    uint8_t m_bEdgeClamped = 0;
    jKite m_Kite;
    int32_t m_nAuxCountdown = 0;
    jObject* m_pFollower = nullptr;  // owned: Reset and the destructor delete it
    uint8_t m_bRunMark = 0;
    int32_t m_nRunMarkTick = 0;
    uint8_t m_chVoiceType = 0;
    int8_t m_chWarSide = 0;
    int8_t m_chFadeMode = 0;
    uint8_t m_bAuraShown = 0;
    uint8_t m_bSpellMark = 0;
    uint8_t m_bAuraFlagA = 0, m_bAuraFlagB = 0, m_bAuraFlagC = 0, m_bAuraFlagD = 0;
    uint8_t m_bAuraFlagE = 0;
    uint8_t m_bAuraFlagF = 0;
    uint8_t m_bKeepEffect2626 = 0;
    int8_t m_chEffect2624Hold = 0;
    uint8_t m_bNoDeath = 0;
    int8_t m_chPlayMode = 0;
    uint8_t m_chPlayModeArg = 0;
    int16_t m_sHitAttrCode = 0;
    uint8_t m_chElementLevel = 0;
    uint8_t m_chElementKind = 0;
    uint8_t m_abyPropertyFlag[5] = {};  // the server's property flags of kinds 1-5
    int8_t m_chFishingState = 0;
    uint8_t m_chFishingNextState = 0;
    uint8_t m_chFishingRoll = 0;  // the bite's roll, 1-3 (0 none yet)
    int8_t m_chMiningMode = 0;
    // The player's two activity values, which the keys and the answers test: 0 the fishing
    // state, 1 the collecting stage, as the fishing and collecting messages keep them.
    int GetActivity(int k) const { return k == 0 ? m_chFishingState : m_chMiningMode; }
    int8_t m_chPoseA = -1, m_chPoseB = -1;
    uint8_t m_bLaunchTargetEffect = 0;
    uint8_t m_chSkillSpawnMode = 0;
    int32_t m_nAttackDamage = 0;
    int8_t m_chSkillTargetKind = 0;
    int16_t m_asSkillTargetId[6] = {-1, -1, -1, -1, -1, -1};
    int16_t m_sSkillEffectKind = 0;
    int16_t m_sSkillTargetEffectKind = 0;
    uint8_t m_chSkillTargetCount = 0;  // repeats left (dash hops, strikes); x 50 lifetimes
    int32_t m_nSkillID = 0;
    int8_t m_chSkillLevel = 1;
    uint8_t m_chHitKind = 0;
    float m_fSkillValue = 0.0f;
    float m_fTraGrXValue = 0.0f;  // cleared while the TraGr X item works
    int32_t m_nConditionBase = 1;
    int32_t m_nHitMonsterId = -1;
    int32_t m_nHitMonsterAttack = -1;
    int32_t m_nHitPlayerId = -1;
    uint8_t m_byRangeStep = 0;
    uint8_t m_chCondition = 0;
    int16_t m_sConditionTicks = 0;
    int32_t m_nBlinkTicks = 0;
    float m_fBobberOffset = 0.0f;
    int32_t m_nFishingBite = 0;
    int32_t m_nFishingWait = 0;
    uint8_t m_bBobberRising = 0;
    float m_fRodAngle = 0.0f;
    uint8_t m_bRodSwingUp = 0;
    int32_t m_nRodShakeTicks = 0;
    int32_t m_nMiningTarget = 0;
    int32_t m_nMiningStrikes = 0;
    uint8_t m_bMiningDone = 0;
    uint8_t m_bMiningQuiet = 0;
    // The gathering look's flag and counter (65 when the look starts).
    uint8_t m_bGathering = 0;
    int32_t m_nGatheringCount = 0;
    uint8_t m_chAuraStyle = 0;
    uint8_t m_bAuraOn = 1;
    int32_t m_nAuraBurst = 0;
    int32_t m_nGuildId = -1;
    // The movement reports' guild field: the guild id + 1 (0 none), wrapping as the 32-bit field
    // does for an id the messenger's record gave at the top of the range.
    int32_t ReportedGuildField() const { return static_cast<int32_t>(static_cast<uint32_t>(m_nGuildId) + 1u); }
    int32_t m_nGuildState = -1;
    // The guild-list record value of the messenger's own-guild reply (-1 none).
    int32_t m_nGuildRecord = -1;
    // States the shop button, the buff item and the castle-war entry refuse on; no message or
    // action of the client sets them, so they stay clear: the blocking flag, the state values W,
    // X, Y1-Y3 and Z1-Z3, the busy byte, the three buff bars, the entry's flag byte and state
    // value (3 refuses).
    uint8_t m_bUseBlocking = 0;
    int32_t m_nUseStateW = 0;
    uint8_t m_bUseStateX = 0;
    int8_t m_cUseStateY1 = 0, m_cUseStateY2 = 0;
    int32_t m_nUseStateY3 = 0;
    uint8_t m_abUseStateZ[3] = {};
    uint8_t m_bUseBusy = 0;
    uint8_t m_abBuffBar[3] = {};
    uint8_t m_byEntryFlag = 0;
    int32_t m_nEntryState = 0;
    // The wide text field whose first two characters the guild window's rate line reads as a
    // number; no message fills it, so the rate stays 0.
    char16_t m_szRateText[32] = {};
    int32_t m_nAuraRank = 0;
    uint8_t m_bWallSkipOnce = 0;
    uint8_t m_bNoAura = 0;
    char16_t m_szGuildName[kGuildUnits] = {};
    char16_t m_szGuildMarkKey[kGuildUnits] = {};
    uint8_t m_bFollowerShown = 0;
    uint8_t m_chFootPulse = 0;
    jObject_Effect* m_pLinkedEffect = nullptr;  // not owned
    float m_fLandY = 0.0f;
    int8_t m_chAuraLevel = 0;
    uint8_t m_bAuraOverride = 0;
    int32_t m_nHitValueA = 0, m_nHitValueB = 0;
    int32_t m_nSkillUseCount = -1;
    bool m_bLoop = false;
    int8_t m_chDirection = 1;
    float m_fAngle = 0.0f;
    float m_fScale = 1.0f;
    int32_t m_nFrameDelay = 0;
    int32_t m_nFrame = 0;
    int32_t m_nAction = 0;
    bool m_bFrameChanged = false;
    jMotionInstance m_AvatarDress, m_AvatarDress2, m_AvatarEye, m_AvatarFace, m_AvatarFace2, m_AvatarHair,
        m_AvatarMantle, m_AvatarSpare, m_AvatarWeapon, m_AvatarWeapon2, m_AvatarHairAccessory, m_AvatarWeaponAcc,
        m_AvatarCostume;
    char16_t m_szBalloon[128] = {};
    int32_t m_nBalloonTicks = 0;
    float m_fBalloonScale = 0.0f;
    int32_t m_nSummonId = 0;
    jDib16* m_pGuildMark = nullptr;
    uint32_t m_nNameColour = 0xFF010101;
    // The emoticon slot (owned): an emoticon or a marker object, drawn as the carried object.
    jObject* m_pTimedEffect = nullptr;
    // The aiming byte: board A's marker follows the mouse while it is set. Only its reader is
    // described, so it keeps 0.
    uint8_t m_bAiming = 0;
    // The control state (-1 normal; 0 and 1 block the keys, 3-6 special, 6 while dismounting) and
    // the action phase (0 idle, 1 attacking, 2 resting or casting, 3 special) the stage's keys
    // write and read.
    int32_t m_nControlState = -1;
    int32_t m_nActionPhase = 0;
    jObject_Effect* m_pBackEffect = nullptr;
    jObject_Effect* m_pSummonEffect = nullptr;
    std::vector<jObject_Effect*> m_AttachedEffects;

    // The hit resolution's further byte fields (all 0 after Reset).
    uint8_t m_bMarkA = 0, m_chMarkA = 0, m_bMarkB = 0, m_chMarkB = 0, m_bMarkC = 0, m_chMarkC = 0;
    uint8_t m_chDefenceMarkA = 0, m_chDefenceMarkB = 0;
    uint8_t m_bBlockFlagA = 0, m_bBlockFlagB = 0, m_bBlockFlagC = 0;
    uint8_t m_bShieldOn = 0, m_bShieldBypass = 0;
    int8_t m_chReflectLevel = 0, m_chStrikeBackLevel = 0, m_chCounterLevelA = 0, m_chCounterLevelB = 0;
    int8_t m_bCounterRollA = 0, m_bCounterRollB = 0, m_bCounterRollC = 0;

    // Movement state the tail keeps for its reports (the vertical speed is the base's
    // m_fMaxSpeed, which jObject::SetSpeed writes and caps at 30).
    uint8_t m_bAirborne = 0;
    uint8_t m_bGravity = 1;
    // A slide runs while set; its speed is the base's m_fAccel.
    uint8_t m_bSliding = 0;
    // A guard buff of the buff bar is running.
    uint8_t m_bGuardBuff = 0;
    int32_t m_nLastAction = 0;
    int8_t m_chSentDirection = 0;
    float m_fSentSpeed = 0.0f;
    int32_t m_nSpawnCount = 0;
    uint8_t m_bStealth = 0;

    // The swinging ornament over the player and whether the kite flies (1), as the world's
    // upkeep moves them.
    jSwingOrnament m_Ornament;
    uint8_t m_byKiteFlag = 0;

    // Set while the player rides its pet (the check boxes of riding-locked windows read it).
    bool m_bRiding = false;
    uint8_t m_bRideToggle = 0;  // set with m_bRiding by the pet ride toggle; the pet's send step reads it
    int32_t m_nLandingState = 0;  // 3 once the ride toggle lets the player off the pet
    // The ride check's castle-war flag and ride block: no message or window of the client sets
    // them, so the castle war refuses the ride and nothing else blocks it.
    uint8_t m_byCastleWarFlag = 0;
    uint8_t m_bRideBlocked = 0;

    // The personal-shop sign above the player; Reset leaves both alone.
    char16_t m_szShopSign[kTitleUnits] = {};
    int32_t m_nShopKind = -1;

    // --- the skill motions: the wind-up, the skill actions and the knock-back ---
    void ProcessSkillWindUp();
    void ProcessAction11();
    void ProcessAction12();
    void ProcessAction13();
    void ProcessAction15();
    void ProcessAction16();
    void ProcessAction17();
    void ProcessAction18();
    void ProcessAction21();
    void ProcessAction22();
    void ProcessAction23();
    void ProcessAction25();
    void ProcessAction26();
    void ProcessAction29();
    void ProcessAction30();
    void ProcessAction31();
    // The current skill's effect at a point (with the companion some skills show) and the one
    // sent toward a target point; null when the stage makes none.
    jObject_Effect* SpawnSkillEffect(int targetKind, int16_t targetIndex, int x, int y, uint8_t useGiven,
                                     int skillId, int kind, int useCount);
    jObject_Effect* SpawnSkillEffectAt(int targetKind, int tx, int ty, int x, int y);
    // --- the frame-code block and the frame-event step (jObject_MyPlayerFrame*.cpp) ---
    // On the last tick of a frame: the effects its frame code marks.
    void ProcessFrameCode();
    // The main effect at the effect event of the event layer; true when a skill cast fired, so
    // that the skill-id chain follows (mainEffect, when given, gets the cast's main effect or
    // null).
    bool ProcessFrameEvent(jObject_Effect** mainEffect = nullptr);
    // The ground slide of the dash skills at the current speed.
    void SkillGroundSlide();
    // A dash of d pixels ahead that stops at walls; false without a map.
    bool BlockedDash(int d);

    // Request 133 to the warp target the four warp cells hold (the stage's map pick sends it too).
    static void SendWarpRequest();

private:
    void ResetFields();
    void DeleteEffects();
    void StepFrameHeld();
    void UpdateMusaEffects();
    void UpdateFishing();
    void UpdateAuras();
    void UpdateLowHp();
    void UpdateMining();
    void UpdateSlotEffects();
    void UpdateBalloon();
    void UpdateGuild();
    void UpdateMount();
    void UpdateBuffAuras();
    void UpdateAttachedEffects();
    void SummonRule();
    void SendWarpNow();
    void RefreshWeaponLook();
    void MiniGameCatch();
    void Spawn(int kind, int effect, int action, float x, float y, float v, int layer, float f1, float f2,
               float f3, float f4, int8_t direction);
    void SendReq70(int damage, bool viaSendReq70, bool entry2, bool deathReport);
    void StrikeBack(bool pendingEntry);
    void Die(bool pendingEntry);
    void DeathMapReports();

public:
    // --- the world's drawing of the local player (jObject_MyPlayerDraw*.cpp) ---
    // The body drawn through the composite image (translucent or with afterimages).
    void DrawComposite(const RECT& view, uint32_t colour, bool afterimage);
    // The aura under the feet; the composite form asks more of the ring and culls it.
    void DrawAura(const RECT& view, uint32_t colour, bool composite);
    // The brightening of the charging skills around the weapon pass, and its end.
    void ApplyWeaponGlow();
    void EndWeaponGlow();
    // The dust burst of running, beside the player.
    void DrawRunEffect(const RECT& view);
    // One step of the afterimage trail.
    void RecordAfterimage();
    // Where the current frame is drawn when the player stands at the world point (x, y).
    bool GetTrailDrawPos(const RECT& view, int x, int y, int& outX, int& outY);
    // The badge image beside the second name line (nothing without one).
    void DrawNameBadge(int x, int y, int8_t direction, float scale, float angle, uint32_t colour, float px, float py);
    // The auras under the feet, from the player information (-1 and 0: none).
    int8_t m_cAuraA = -1, m_cAuraB = -1, m_cAuraC = -1;
    uint8_t m_bAuraD = 0;
    // The item icon beside the player while its time lasts.
    int32_t m_nIconItem = 0, m_nIconTime = 0;
    float m_fIconAngle = 0.0f;
    // The effect kind of the current attack; the bow's arrow frame falls back on it.
    int32_t m_nAttackEffectKind = 0;
    // Banners of titles 1-34 with m_szTitle; the board over the shop sign; the board-game sign.
    int8_t m_nTitle = 0;
    int8_t m_nBoardLevel = 0;
    uint8_t m_bSignOpen = 0;
    char16_t m_szSignText[kTitleUnits] = {};
    // The stall: kind and mode none, sign hidden, no sign text.
    void ClearStall() {
        m_cBoardGameA = m_cBoardGameB = -1;
        m_bSignOpen = 0;
        m_szSignText[0] = 0;
    }
    // The player's stones in five-in-a-row: 0 black, 1 white.
    uint8_t m_byOmokColour = 0;
    // The two marks of a held item (style 1-2, kind 1-3).
    int8_t m_nHeldMarkStyle = 0;
    uint8_t m_nHeldMarkKind = 0;
    // The caption line over the plate (-1 none) and the second name line with its badge.
    int32_t m_nCaption = -1;
    char16_t m_szSecondName[kTitleUnits] = {};
    int32_t m_nSecondNameStyle = 0;
    jDib16* m_pNameBadge = nullptr;  // not owned
    // The animated badge pair: a back sprite and an animated one, at their stored points.
    uint8_t m_bBadgeAnim = 0, m_bBadgeFlip = 0;
    jSprite* m_pBadgeBack = nullptr;  // not owned
    jSprite* m_pBadgeAnim = nullptr;  // not owned
    int32_t m_nBadgeBackX = 0, m_nBadgeBackY = 0, m_nBadgeAnimX = 0, m_nBadgeAnimY = 0;
    int32_t m_nBadgeOffsetX = 0, m_nBadgeOffsetY = 0;
    float m_fBadgeScaleX = 1.0f, m_fBadgeScaleY = 1.0f;
    // The layer-1 overlay and the text balloon over the player.
    int32_t m_nOverlay = 0;
    uint8_t m_bBalloon = 0;
    jObject* m_pBalloon = nullptr;  // not owned
    char16_t m_szBalloonText[kTitleUnits] = {};
    int32_t m_nBalloonTextY = 0;
    uint32_t m_dwBalloonColour = 0xFFFFFFFF;
    // A part layer that counts for drawing is filled.
    bool HasDrawnLayer();
    bool m_bPairPlay = false;
    CParticleManager* m_pParticles2 = nullptr;  // drawn over the body; not owned
    jObject* m_pMount = nullptr;                // drawn first while riding; not owned
    uint8_t m_bBoundEffectsBehind = 0;          // set: the attached effects before the body
    jObject* m_pCarriedB = nullptr;  // carried objects; not owned
    jObject* m_pCarriedC = nullptr;
    jObject* m_pCarriedD = nullptr;
    int8_t m_nStatusIcon = -1;
    // The status report's values A (an int) and B (a byte); no message or step of the client
    // sets them, so they keep 0 and the report's flags come from its other sources.
    int32_t m_nStatusValueA = 0;
    uint8_t m_byStatusValueB = 0;
    uint8_t m_bMarker = 0;
    uint8_t m_nFaction = 0;
    uint8_t m_bPlatePulse = 0;
    int32_t m_nPlatePulse = 0;
    // The name plate that swaps the name and the guild tag; the world's upkeep steps it and
    // places it at the player's screen point each frame.
    jNamePlate m_Plate;
    int32_t m_nPlateDecoration = 0;
    // The server's display values of the local player: the mark value and the companion value.
    int32_t m_nMarkValue = 0;
    // The worn title (from the player's record or the title answer): its row of the title list,
    // with that row's name shown after the job in the status window; an id no row holds shows
    // none.
    void SetTitleIndex(int32_t titleId);
    // The mark chosen in the mark window is the worn title.
    void SetMark(int id) { SetTitleIndex(id); }
    PlayerServerValues m_Server;
    // The countdown banner's two display bytes, as another player's.
    uint8_t m_abyCountdownState[2] = {};
    void SetCountdownState(uint8_t a, uint8_t b) {
        m_abyCountdownState[0] = a;
        m_abyCountdownState[1] = b;
    }
    int32_t m_nCompanionValue = 0;
    // The four layer show flags the option record (283) switches.
    uint8_t m_abOptionLayerShow[4] = {};
};

// Typed names of the local player's requests that the record table keeps by size only.
#include "net/PacketRecords.h"
struct PKT_STEALTH_369 : GameRecord<369, 16> {};

// "./UserData/GuildMark/<key>_<server index>.bmp" with every character of the key that could
// leave the folder (separators, dots, colons, controls) replaced by '_'; empty for no key.
std::u16string GuildMarkPath(const char16_t* key);
// The mark file at the path as a 16 x 16 X8R8G8B8 image (texels 0x00RRGGBB, the top byte
// clear), replacing the one in `mark`; false, with no image, when the texture cannot be made.
bool LoadGuildMarkImage(const std::u16string& path, jDib16*& mark);

// The weapon type of an item id (1-22), -1 outside every range.
int GetWeaponType(int item);
// The weapon in equipment slot 0 of the local player state is of type 3, 4, 11 or 20.
bool IsChargeWeaponEquipped();

// Skill data row k at level L of a skill: 0 without a record, a row or a level outside 1-40.
float SkillRowValue(int skillId, int row, int level);

extern jObject_MyPlayer* g_pMyPlayer;
