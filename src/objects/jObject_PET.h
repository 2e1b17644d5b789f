#pragma once
// The pet that follows a player: its state, its modes, its speech, its drawing and what the local
// player's own pet reports to the peers and the field server. The per-kind movement of ground
// and flying pets lives in jObject_PETGround*.cpp and jObject_PETFlying*.cpp.
//
// Base fields the pet uses under the base's names: m_bActive (in use), m_bShow (visible),
// m_byLayer (tile layer), m_nDirection (facing), m_nServerId (the owner's player index),
// m_fSpeed (horizontal speed), m_fMaxSpeed (vertical speed, through jObject::SetSpeed) and
// m_fAccel (the dying pet's slide).
#include <cstdint>

#include "core/jString.h"
#include "core/jValue.h"
#include "media/jMotionInstance.h"
#include "objects/jObject.h"

class jSprite;
class jMotion;
class jMap;
class jObject_Player;
class jObject_Monster;
struct PetItemRec;

constexpr int kPetSayOccasions = 11;
constexpr int kPetActionTimers = 14;

// Frame counter of the mode time, 0..39.
extern int g_nPetTick;
// Frames each speech occasion still waits, shared by all pets.
extern int g_anPetSayCooldown[kPetSayOccasions];
// The mode last asked for or put in force for the local pet.
extern uint8_t g_cPetModeNow;
// The global pet flag: 1 keeps pets of 9210000-9299999 (but 9230000-9239999) off the equipment
// and out of the pet item uses. No Part names what sets it, so it stays 0.
extern uint8_t g_bPetFlag;

class jObject_PET : public jObject {
public:
    jObject_PET();
    ~jObject_PET() override;

    // --- virtual operations -----------------------------------------------------------------
    bool ChangeAction(int action) override;  // 11
    void SetCountdown(int n) override { m_nCountdownCell.Set(n); }  // 20
    int GetCountdown() override { return m_nCountdownCell.Get(); }  // 21
    // The whole frame, in view or not; false (after a reset) without owner.
    bool Process(const RECT& view) override;  // 23
    // The frame step is part of Process.
    bool Update() override { return true; }  // 25
    void Reset() override;                     // 27
    // Attaches the pet to its owner (local: the local player's own pet); false, nothing changed,
    // without owner, pet record, motion, first frame of action 0 or its image.
    virtual bool SetOwner(jObject* owner, bool local);  // 29

    // --- modes, riding, combat --------------------------------------------------------------
    void SetMode(int16_t mode);
    void CycleMode(int step);
    void SetRide(bool ride);
    bool GetRide() const { return m_bRide.Get(); }
    bool IsAttackable();
    bool IsCombatRestricted() const;
    int GetMaxHP() const;
    // The life cell the level table fills with its maximum (a knocked-out pet gets 0).
    void SetLife(int value) { m_nHP.Set(value); }
    int GetMode() const { return m_cMode.Get(); }
    uint8_t GetLevel() const { return m_cLevel.Get(); }
    // Levels outside 1-10 are held to the nearer end.
    void SetLevel(int level) { m_cLevel.Set(static_cast<uint8_t>(level > 10 ? 10 : level < 1 ? 1 : level)); }
    // The share of a hit the pet takes for its shielded owner, reported with the next damage report.
    void SetShieldDamage(int damage) { m_nDamage.Set(damage); }
    // What the effect hits read and leave on the pet: evasion (percent) and defence, the damage
    // of the latest hit for the pet's update (-1 a miss), and whether it shields its owner from
    // the effects that catch players.
    int GetEvasion() const { return m_nEvasion.Get(); }
    int GetDefence() const { return m_nStatN.Get(); }
    void SetHitDamage(int damage) { m_nDamage.Set(damage); }
    bool IsShielding() const { return m_bShielding != 0; }
    uint8_t m_bShielding = 0;
    // The pet window gauge's maximum.
    int GetGaugeBase() const { return m_nGaugeMax; }
    void SetPackedTime(int32_t packed);

    // --- drawing ----------------------------------------------------------------------------
    void SetOverlay(jSprite* sprite, jMotion* motion);
    void SyncOverlay();
    // kind: a kind id that forces facing right when it is the pet's own.
    void DrawPet(const RECT& view, int pass, int32_t kind);
    bool UpdatePreview();
    void DrawPreview();

    // --- frame logic and speech -------------------------------------------------------------
    // The frame step is jObject::StepFrame, which leaves times and countdowns alone.
    void Say(int occasion, int line, bool noCooldown);
    int GetSayBand() const;
    void ChooseSay1();
    void ChooseSay2();

    // --- small accessors --------------------------------------------------------------------
    // The experience the pet windows show.
    int32_t GetExp() const { return m_nExp; }
    int32_t m_nExp = 0;
    void SetLoopCount(int n) { m_nLoopCount = n < 0 ? 0 : n; }
    int GetLoopCount() const { return m_nLoopCount; }
    void SetActionTimer(int n);
    int GetActionTimer();
    int GetOwnerAction() const;
    void RequestWarp() {
        if (m_cWarpState == 0) m_cWarpState = 1;
    }
    void ClearSynced() { m_bSynced = 0; }
    void SetAttackDelay();
    jObject_Player* FindTargetPlayer() const;
    jObject_Monster* FindTargetMonster() const;
    // The local player's own pet: its owner's index is the local player's.
    bool IsLocalPet() const;

    // --- network (the local pet's send steps) -----------------------------------------------
    void SendGroundState();
    void SendFlyingState();
    // The mode request and its peer notice after a mode took effect.
    void SendModeChange();

    // --- per-kind sounds, flying and ground logic (jObject_PETFlying*, jObject_PETGround*) ---
    // The near rule: the local player within 499 px aside and dyLimit px up or down.
    bool IsNearLocalPlayer(int dyLimit) const;
    void PlayPetSound(int slot, const char16_t* file);
    bool StartPetMove(bool constantSpeed, bool near);
    void RunFlyingPetAction();
    void FlyingPetIdle();
    void FlyingPetGrowl();
    void FlyingPetHowl();
    void FlyingPetMove();
    void FlyingPetDie();
    void FlyingPetIdle2();
    void FlyingPetIdle3();
    void FlyingPetFall();
    void MoveFlyingPet();
    void FollowOwner();
    void ApproachOwner();
    void GuardOwner();
    void ChaseTarget();
    bool CollectItem(bool busy);
    jObject* FindItemForPet();
    bool StartGroundMove(bool constantSpeed, bool near);
    void JumpStraight();
    void JumpTo(float landX);
    void FollowOwnerOnFoot();
    bool WalkToOwner(float threshold);
    bool PlanJump();
    int FindLanding(int layer, int cellX, int cellY, int direction);
    bool CanWalkTo(int layer);
    void RunGroundPetAction();
    void GroundPetJump();

    // --- fields -----------------------------------------------------------------------------
    jValue<bool> m_bRide;   // the pet's own movement is stopped
    jValue<bool> m_bCarry;  // the owner is mounted on the pet
    int32_t m_nJumpKind = 0;
    int32_t m_nSentJumpKind = 0;
    jValue<int32_t> m_nReturnAction;  // the action that action 5 leads into
    jValue<int32_t> m_nHitCell;       // m_nReturnAction as last sent
    jValue<int32_t> m_nAttackValue;
    jValue<int32_t> m_nDamage;  // taken and not applied yet; -1 a touch that missed
    jValue<int32_t> m_nSentDamage;
    int32_t m_nReserved1 = 0, m_nReserved2 = 0;
    jValue<int32_t> m_nDeathState;  // 1: falls while dying
    jValue<int32_t> m_nSentDeathState;
    float m_fFadeAlpha = 0.0f;
    uint8_t m_cTargetKind = 0;  // 0 none, 1 player, 2 monster
    int16_t m_nTargetId = -1;
    int16_t m_anOtherIds[5] = {-1, -1, -1, -1, -1};
    // The record the stage fills when the pet casts a pet skill (the one above is its attack
    // record): the kind and six target entries.
    int8_t m_chSkillTargetKind = 0;
    int16_t m_asSkillTargetId[6] = {-1, -1, -1, -1, -1, -1};
    jValue<int32_t> m_nSayGroup;  // row of the pet speech data
    jString m_strText;
    jValue<uint8_t> m_cLevel;  // 1..10
    int32_t m_nGaugeMax = 0;
    int32_t m_nGauge = 0;
    int32_t m_nReserved3 = 0;
    jValue<int32_t> m_nMaxHP;
    jValue<int32_t> m_nHP;
    // The condition value the ride check wants at 0 or 1. The pet messages' condition is the
    // pet's life above, which would refuse every healthy pet; no message sets this one, so it
    // keeps 0.
    int32_t m_nRideCondition = 0;
    int32_t m_nStatL = 0;
    int32_t m_nModeTime = 0;
    int32_t m_nAccessoryId = 0;  // 9220011..9229999, 0 none
    int32_t m_nFadeMode = 0;     // 0 opaque, 1 fading in, 2 fading out
    jValue<uint16_t> m_wStatM;
    jValue<int32_t> m_nStatN;  // sent with each damage report; a monster's touch takes it as defence
    jObject* m_pOwner = nullptr;
    jObject* m_pFollow = nullptr;  // what the pet steers at
    jValue<int16_t> m_nModeDelay;
    jValue<int16_t> m_nRequestedMode;
    jValue<uint8_t> m_cMode;  // 0 collect items, 1 follow, 2 second follow, 3 guard
    jValue<uint8_t> m_cState2;
    uint8_t m_cFollowState = 4;
    uint8_t m_cMoveClass = 0;  // 1 ground, 2 flying
    uint8_t m_cBehaviour = 0;  // 1, 2 or 3
    float m_fJumpLandX = -1.0f;
    jValue<int32_t> m_nAttackDelay;
    int32_t m_nPickupDelay = 0;
    jValue<int32_t> m_nCountdownCell;
    int32_t m_nWarpTime = 0;
    uint8_t m_cWarpState = 0;  // 1 asked for, 2 being done
    uint8_t m_cSentWarpState = 0;
    int32_t m_nStuckCount = 0;
    // The position at the end of the last movement step (the pet's own, not the base's pair).
    double m_dPrevX = 0.0, m_dPrevY = 0.0;
    jValue<double> m_dJumpX, m_dJumpY;
    jValue<int32_t> m_nEvasion;  // percent
    uint8_t m_cMoveMode = 0;     // 0 stopped, 1 constant speed, 2 accelerating
    uint8_t m_cSentMoveMode = 0;
    float m_fMoveSpeedMax = 0.0f;
    float m_fSentMoveSpeedMax = 0.0f;
    uint8_t m_bToItem = 0;
    uint8_t m_cGoalKind = 0;  // 0 none, 1 player, 2 monster, 4 item
    uint8_t m_cSentGoalKind = 0;
    int32_t m_nGoalId = 0;
    int32_t m_nSentGoalId = 0;
    uint8_t m_bPickedUp = 0;
    float m_fGoalOffsetX = 0.0f, m_fGoalOffsetY = 0.0f;
    float m_fRideVSpeed = 0.0f;
    float m_fSentRideVSpeed = 0.0f;
    int32_t m_nLoopCount = 0;
    int32_t m_nLoopCount2 = 0;
    int32_t m_anActionTimer[kPetActionTimers] = {};
    uint8_t m_bHurtSay = 0;
    int32_t m_nSayIndex = -1;  // occasion of the line shown
    int32_t m_nSayLine = 0;
    int32_t m_nSayTime = 0;  // at most 200
    uint8_t m_bSynced = 0;
    int32_t m_nImageHeight = 80;
    uint8_t m_bHitFlag = 0;
    int32_t m_nHurtTime = 0;
    uint8_t m_bAtTop = 0;  // pushed down from above the map this frame
    int32_t m_nHitSource = -1;
    int32_t m_nStatO = 0, m_nStatP = 0;
    int32_t m_anPackedTime[5] = {};
    int32_t m_nReserved4 = 0;
    jMotionInstance m_Overlay;  // the accessory

    // General fields of the messages and the slide.
    int8_t m_cSentDirection = 0;
    float m_fSentHSpeed = 0.0f;  // cleared to force a new move message
    uint8_t m_bSliding = 0;
    int32_t m_nLastAction = 0;
    uint8_t m_bInAir = 0;

    // Named by the world drawing and the local player's mount code, which the pet itself
    // neither sets nor reads.
    jObject* m_pRider = nullptr;
    int32_t m_nStop = 0;   // the plates draw nothing
    int32_t m_nGlow = 0;   // the raise glow counter
    bool m_bRideAllowed = false;
    uint8_t m_bLanding = 0;

    // The pet record of the kind, null when the kind has none.
    const PetItemRec* Record() const;

private:
    int32_t OwnerIndex() const;
    // The send steps' pieces (jObject_PETWire.cpp).
    void DamageReport();
    void SendOtherChange();
    void StoreSentMove();
    void SendMove(float speed, uint8_t carry);
    void SendMoveBird(bool carried, uint8_t carry);
    void SendJump(bool carried);
    void SendAttack();
    void SendDamage(int16_t damage, uint8_t flag);
    void SendWarp();
    void SendDead();
    bool IsCarried() const;
    uint8_t CarryFlag() const;
    // The colour fade; true when a finished fade-out had the stage remove (reset) the pet.
    bool Fade(bool preview);
    void ModeTakesEffect();
    // The choosers' pieces (jObject_PETProcessSay.cpp).
    bool SayIfFree(int occasion, int line);
    bool ChooseSayStart();
    void ChooseIdleSay();
    void ApplyBounds();

public:
    // --- steps of the per-kind movement that the families share (jObject_PETFlying*,
    // jObject_PETGround*): added with the movement ---------------------------------------
    void SetGoal(uint8_t kind, int32_t id, jObject* goal, float offsetX, float offsetY);
    // Goal kind and id 0, no move, nothing to steer at.
    void DropGoal();
    // StartGroundMove for a ground pet, StartPetMove for the others.
    bool StartMove(bool constantSpeed, bool near);
    void RunAttackAction();
    void FlyingIdleScheme(int action);
    void SlideStep();
    void AddModeSparkle();
    // 1 two walk steps from the owner toward the pet succeed on a layer, 0 ground is missing,
    // -1 a wall blocks.
    int FindOwnerFooting();
    void GroundWalkStep();
    void GroundAirStep();
    void GroundLandingClamp();
    void GroundLandingCheck();
    void GroundPetIdle();
    void GroundPetRun();
    // The frame event of the frame shown, on its last step and not on theme 101: the owner's pet
    // attack effect (ids 4001-4499) or another pet effect (5001-5199), placed by the rows of the
    // ground or the flying family (jObject_PETFrameEffects.cpp).
    void RunFrameEvent(bool ground);
};

// The per-frame pet context: BeginPetFrame fills it at the start of each pet's per-kind step;
// every step of that pet reads it. Nothing may keep a pointer from it beyond the call.
struct PetFrameContext {
    jObject_PET* pet = nullptr;
    const PetItemRec* record = nullptr;
    double ownerX = 0.0, ownerY = 0.0, petX = 0.0, petY = 0.0;
    float ownerDistance = 0.0f;
    jMap* map = nullptr;
    bool ownerCombat = false, ownerFlag2 = false;
    // Ground pets.
    bool ownerBusy = false, walkPath = false;
    int ownerFooting = 0;  // 1 walkable, 0 no ground, -1 wall
};
extern PetFrameContext g_PetFrame;

void BeginPetFrame(jObject_PET* pet);
bool ProcessFlyingPet(jObject_PET* pet);
bool ProcessGroundPet(jObject_PET* pet);
bool PlaceFlyingPetAtOwner(jObject_PET* pet);
bool PlaceGroundPetAtOwner(jObject_PET* pet);
// Beside the owner by the pet's move class; nothing without owner.
void PlacePetAtOwner(jObject_PET* pet);
