#pragma once
// The summoned copy of a player's character: one slot of the world's pool of 250 (slot 0 the
// local player's own). It is a remote player in every other respect; only the local player's
// shadow decides anything here (following its owner over the platforms, fighting with the
// owner's skills, reporting itself to the peers), the others are driven by those reports.
#include <cstdint>

#include "objects/jObject_Player.h"

class jMap;

class jObject_PlayerShadow : public jObject_Player {
public:
    static constexpr int kAttackCooldown = 80;
    static constexpr int kStuckLimit = 20;
    static constexpr float kFadeStep = 5.625f;
    static constexpr float kFadeInAlpha = 150.0f;
    static constexpr float kGravity = 1.4f;
    static constexpr float kTopArcSpeed = 9.5f;

    jObject_PlayerShadow() = default;
    ~jObject_PlayerShadow() override = default;

    bool Process(const RECT& view) override;
    bool ProcessBounds(int left, int top, int right, int bottom) override;
    bool Update() override;
    void Reset() override;

    void AttachOwner(jObject* owner);
    void SenseOwner();
    void RequestWarp();
    void SetAttackCooldown() { m_nAttackCooldown = kAttackCooldown; }
    void SetTargetMonster(int id);
    void SetTargetPlayer(int id);
    bool Think();
    void ChaseTarget();

    // The movement planner: it only sets facing, speeds, jump state, landing x and action.
    void FollowOwner();
    bool ShouldWalkToOwner(float threshold);
    bool PlanJump();
    int TryJumpToCell(int maxDx, int maxDy, int column, int row, int direction);
    int ProbeGround();
    bool CanWalkTo(int layer, double tx, double ty);
    bool SetWalkSpeed(bool limit);
    bool JumpUp();
    bool JumpTo(float landingX);
    void CheckLanding();
    bool IsOwnerTooFar();
    bool PlaceNearOwner();

    // Fighting with the owner's skills and the reports to the peers.
    bool CastOwnerSkill();
    void SendState();

    // Whether the owner is this client's own player (only then does the shadow decide).
    bool OwnerIsLocal() const;
    jObject* GetOwner() const { return m_pOwner; }

    // --- the shadow's own fields, in their order ---
    jObject* m_pOwner = nullptr;
    jMap* m_pMap = nullptr;
    double m_dWorkX = 0.0, m_dWorkY = 0.0;
    double m_dOwnerX = 0.0, m_dOwnerY = 0.0;
    uint8_t m_bOwnerJumping = 0;
    uint8_t m_bOwnerHideMode = 0;
    float m_fLandingX = -1.0f;
    float m_fOwnerDistance = 0.0f;
    uint8_t m_bCanWalkToOwner = 0;
    int32_t m_nGroundProbe = 0;
    int32_t m_nWarpCountdown = 0;
    uint8_t m_byReportState = 0;  // 0 none, 1 warp asked, 2 placed beside the owner
    uint8_t m_byReportedState = 0;
    double m_dLastX = 0.0, m_dLastY = 0.0;
    double m_dJumpStartX = 0.0, m_dJumpStartY = 0.0;
    int32_t m_nAttackCooldown = 0;
    int32_t m_nStuckCount = 0;
    uint8_t m_bFollowing = 0;
    uint8_t m_bJustLanded = 0;
    int32_t m_nTargetMonsterId = -1;
    int32_t m_nTargetPlayerId = -1;
    int32_t m_nFadeState = 0;  // 0 none, 1 fading in, 2 fading out
    // What the reports compare with: the facing, speed and action last reported.
    int8_t m_chSentDirection = 0;
    float m_fSentSpeed = 0.0f;
    int32_t m_nSentAction = 0;

    // The ground point ProbeGround leaves for the jump planner, shared by all shadows.
    static int s_nGroundX, s_nGroundY;

private:
    bool OwnerStillThere() const;
    // The jump action with its rise (the vertical speed) and jump state, from the working place.
    void StartJump(float rise, int state);
    bool Busy();
    void FaceOwner() { SetDirection(m_dOwnerX > m_dWorkX ? 1 : -1); }
    // The arc toward the owner at start speed 0 (capped at the top speed), landing on its x.
    void ArcToOwner(double fromX, double fromY, int direction);
    void StepFade();
};
