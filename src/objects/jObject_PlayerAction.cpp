// Another player's action process: the guards, the weapon look of its skill, the per-action
// handler, the common steps and the tail. It replays what the owner's messages set and sends
// nothing.
#include <cmath>
#include <cstdint>

#include "core/CLog.h"
#include "core/WorldLeaving.h"
#include "media/PackLookup.h"
#include "objects/BarrierMonsters.h"
#include "objects/WeaponLook.h"
#include "objects/jObject_Player.h"
#include "world/jProject.h"

namespace {

using Handler = void (jObject_Player::*)();

// The handlers by action.
constexpr Handler kHandlers[32] = {
    &jObject_Player::HandleAction0,  &jObject_Player::HandleAction1,  &jObject_Player::HandleAction2,
    &jObject_Player::HandleAction3,  &jObject_Player::HandleAction4,  &jObject_Player::HandleAction5,
    &jObject_Player::HandleAction6,  &jObject_Player::HandleAction7,  &jObject_Player::HandleAction8,
    &jObject_Player::HandleAction9,  &jObject_Player::HandleAction10, &jObject_Player::HandleAction11,
    &jObject_Player::HandleAction12, &jObject_Player::HandleAction13, &jObject_Player::HandleAction14,
    &jObject_Player::HandleAction15, &jObject_Player::HandleAction16, &jObject_Player::HandleAction17,
    &jObject_Player::HandleAction18, &jObject_Player::HandleAction19, &jObject_Player::HandleAction20,
    &jObject_Player::HandleAction21, &jObject_Player::HandleAction22, &jObject_Player::HandleAction23,
    &jObject_Player::HandleAction24, &jObject_Player::HandleAction25, &jObject_Player::HandleAction26,
    &jObject_Player::HandleAction27, &jObject_Player::HandleAction28, &jObject_Player::HandleAction29,
    &jObject_Player::HandleAction30, &jObject_Player::HandleAction31,
};

// The loop flag each action needs (1 on, 0 off, -1 left to the skill handler).
constexpr int8_t kLoop[32] = {1, 1, 1, 1, 1, 0, 1, 1, 0, 1, -1, -1, -1, 0, 1, -1,
                              -1, 0, 0, 1, 0, 0, 0, -1, 0, -1, 0, -1, 1, -1, 0, -1};

// The fastest move any rule makes in one frame is a 60-pixel hop; a speed a message set far
// beyond that (or not a number) would send the moves' pixel searches past every bound.
constexpr float kMaxSpeed = 200.0f;

void CheckSpeed(float& v, const char* what, int id) {
    if (std::isfinite(v) && std::fabs(v) <= kMaxSpeed) return;
    g_Log.Write("player %d: %s %g out of range, dropped", id, what, static_cast<double>(v));
    v = 0.0f;
}

}  // namespace

bool jObject_Player::ProcessAction() {
    if (!g_pProject || g_bLeaving || m_sSkillEffectKind < 0 || m_sSkillTargetEffectKind < 0 || m_nSkillID < 0 ||
        m_chSkillLevel < 0)
        return false;
    CheckSpeed(m_fSpeed, "speed", m_nServerId);
    CheckSpeed(m_fMaxSpeed, "vertical speed", m_nServerId);
    CheckSpeed(m_fAccel, "slide speed", m_nServerId);
    barriers::BeginStep(this);
    SetPrevPos(m_dX.Get(), m_dY.Get());
    if (m_bRunMark && GetAction() != 2) {
        m_bRunMark = 0;
        m_nRunMarkTick = 0;
    }
    // The skill's weapon look, every id of 1 or more; the worn weapon comes back after it.
    StepWeaponLook(*this, m_nWeaponLookId);
    // The action is the base's; a value a message left outside 0-31 runs no handler.
    const int action = jObject::GetAction();
    if (action >= 0 && action < 32 && kHandlers[action]) {
        const bool loop = kLoop[action] == 1;
        if (IsLoop() != loop) SetLoop(loop);
        (this->*kHandlers[action])();
    }
    if (m_nSkillID <= 0 && m_nWeaponLookId > 0) m_nWeaponLookId = 0;
    CVardelune_Musa::StepCutIn();
    if (m_nMusaState == 1) jObject::SetAction(19);
    ProcessSkillBlocks();
    ProcessTail();
    barriers::EndStep();
    return true;
}
