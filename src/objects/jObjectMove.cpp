// Positions of a jObject and the movement steps the object kinds call once per update step.
// Directions and distances are single precision while positions stay doubles, as the kinds'
// paths were tuned with.
#include <cmath>

#include "media/device/AngleTables.h"
#include "objects/jObject.h"

namespace {
constexpr float kPi = 3.1415f;
constexpr float kMaxStepSpeed = 32.0f;

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The unit vector of (x, y, 0); a zero vector stays zero.
void Normalize(float x, float y, float* ux, float* uy, float* uz) {
    const float len = std::sqrt(x * x + y * y);
    if (len > 0.0f) {
        *ux = x / len;
        *uy = y / len;
    } else {
        *ux = *uy = 0.0f;
    }
    *uz = 0.0f;
}
}  // namespace

// Rounds to the nearest tenth by flooring after adding half a tenth: 12.34 becomes 123.9, then
// 123, then 12.3. Floor also serves below zero, where -1.27 gives -1.3.
double RoundTenth(double v) { return std::floor((v + 0.05) * 10.0) / 10.0; }
float RoundTenth(float v) { return static_cast<float>(RoundTenth(static_cast<double>(v))); }

void jObject::SetPos(double x, double y) {
    m_dX.Set(RoundTenth(x));
    m_dY.Set(RoundTenth(y));
}

// The getters round only what they return. The step methods store unrounded positions, so slow
// movement still adds up between calls.
double jObject::GetX() const { return RoundTenth(m_dX.Get()); }
double jObject::GetY() const { return RoundTenth(m_dY.Get()); }
double jObject::GetZ() const { return RoundTenth(m_dZ.Get()); }

void jObject::GetPosition(double* x, double* y) const {
    *x = GetX();
    *y = GetY();
}

void jObject::MoveBy(double dx, double dy) {
    m_dX.Set(RoundTenth(m_dX.Get() + dx));
    m_dY.Set(RoundTenth(m_dY.Get() + dy));
}

void jObject::SetTarget(float x, float y, float z) {
    m_fTargetX = x;
    m_fTargetY = y;
    m_fTargetZ = z;
    m_bHasTarget = true;
}

float jObject::GetDistance(double x, double y) const {
    const double dx = x - m_dX.Get(), dy = y - m_dY.Get();
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

float jObject::GetDistanceToTarget() const { return GetDistance(m_fTargetX, m_fTargetY); }

// atan2 gets x before y here, so 0 degrees points toward smaller y, 90 toward larger x and -90
// toward smaller x.
float jObject::GetAngleTo(double x, double y) const {
    return static_cast<float>(std::atan2(x - m_dX.Get(), m_dY.Get() - y) * 180.0 / static_cast<double>(kPi));
}

float jObject::GetAngleToTarget() const { return GetAngleTo(m_fTargetX, m_fTargetY); }

// The turn is relative to the side faced: a level target has angle 90 on the right and -90 on the
// left, and both end near 0. A target with the same x takes the left branch.
void jObject::FaceToward(double x, double y) {
    const float a = GetAngleTo(x, y);
    if (static_cast<float>(x - m_dX.Get()) > 0.0f) {
        SetDirection(1);
        SetAngle(a - 90.0f);
    } else {
        SetDirection(-1);
        SetAngle(a + 90.0f);
    }
}

void jObject::SetDirectionToward(float x, float y, float) {
    Normalize(x - static_cast<float>(m_dX.Get()), y - static_cast<float>(m_dY.Get()), &m_fDirX, &m_fDirY, &m_fDirZ);
}

void jObject::SetSpeed(float speed) { m_fMaxSpeed = speed > 30.0f ? 30.0f : speed; }

// Accelerates, moves one step and returns the distance covered, 0 when nothing moved. With
// m_fSpeed 4, m_fAccel 1 and a target at (+6, +8), the heading is (0.6, 0.8), the speed 5, the
// step (3, 4) and the result 5.
float jObject::MoveToward(double x, double y, int maxSpeed) {
    const double x0 = m_dX.Get(), y0 = m_dY.Get();
    if (x0 == x && y0 == y) return 0.0f;
    const float ddx = static_cast<float>(x) - static_cast<float>(x0), ddy = static_cast<float>(y) - static_cast<float>(y0);
    const float len = std::sqrt(ddx * ddx + ddy * ddy);
    Normalize(ddx, ddy, &m_fDirX, &m_fDirY, &m_fDirZ);
    m_fSpeed = m_fAccel + m_fSpeed;
    if (m_fSpeed < 0.0f) m_fSpeed = 0.0f;
    if (m_fSpeed > static_cast<float>(maxSpeed)) m_fSpeed = static_cast<float>(maxSpeed);
    // Storing the target itself instead of a computed point prevents overshoot and lets the exact
    // comparison at the top succeed on the next call.
    if (len < m_fSpeed) {
        m_dX.Set(x);
        m_dY.Set(y);
    } else {
        m_dX.Set(x0 + m_fSpeed * m_fDirX);
        m_dY.Set(y0 + m_fDirY * m_fSpeed);
    }
    const double mx = m_dX.Get() - x0, my = m_dY.Get() - y0;
    return static_cast<float>(std::sqrt(mx * mx + my * my));
}

bool jObject::StepToTarget() {
    if (!m_bHasTarget) return false;
    // The target loses its fraction here. A landing step still covers some distance and so reports
    // false; flag and target are cleared on a later call that moves nothing.
    if (MoveToward(static_cast<int>(m_fTargetX), static_cast<int>(m_fTargetY), 32) != 0.0f) return false;
    m_bHasTarget = false;
    m_fTargetX = m_fTargetY = m_fTargetZ = 0.0f;
    return true;
}

bool jObject::StepToTargetFast() {
    if (!m_bHasTarget) return false;
    if (MoveToward(m_fTargetX, m_fTargetY, 150) != 0.0f) return false;
    m_bHasTarget = false;
    m_fTargetX = m_fTargetY = m_fTargetZ = 0.0f;
    return true;
}

bool jObject::StepToObject(const jObject* other) {
    if (!other) return false;
    return MoveToward(static_cast<int>(other->m_dX.Get()), static_cast<int>(other->m_dY.Get()), 32) == 0.0f;
}

bool jObject::MoveTowardScaled(int x, int y, float factor) {
    const double x0 = m_dX.Get(), y0 = m_dY.Get();
    if (x0 == x && y0 == y) return true;
    const float ddx = static_cast<float>(x) - static_cast<float>(x0), ddy = static_cast<float>(y) - static_cast<float>(y0);
    const float len = std::sqrt(ddx * ddx + ddy * ddy);
    Normalize(ddx, ddy, &m_fDirX, &m_fDirY, &m_fDirZ);
    m_fSpeed = Clamp(m_fSpeed + m_fAccel, 0.0f, kMaxStepSpeed);
    if (len < m_fSpeed) {
        m_dX.Set(x);
        m_dY.Set(y);
    } else {
        m_dX.Set(x0 + m_fSpeed * factor * m_fDirX);
        m_dY.Set(y0 + m_fSpeed * factor * m_fDirY);
    }
    return m_dX.Get() == x && m_dY.Get() == y;
}

// Does not test m_bHasTarget, and on arrival clears only that flag; the target coordinates stay.
bool jObject::StepToTargetScaled(float factor) {
    if (!MoveTowardScaled(static_cast<int>(m_fTargetX), static_cast<int>(m_fTargetY), factor)) return false;
    m_bHasTarget = false;
    return true;
}

// push: 30 for CurveToward (L x 30 / v), 100 and 50 for the others (L x (p / v) / v).
bool jObject::Homing(double x, double y, int push, bool loose) {
    // Turns the heading and moves one step at m_fSpeed without accelerating. A result of true does
    // not mean the position equals the target: the loose test returns without moving, and the last
    // landing branch stores the aim point.
    const double x0 = m_dX.Get(), y0 = m_dY.Get();
    if (loose && x0 >= x - 10 && x0 <= x + 10 && y0 >= y - 10 && y0 <= y + 10) return true;
    if (x0 == x && y0 == y) return true;
    const float len = GetDistance(x, y);
    if (m_fSpeed > static_cast<float>(static_cast<int>(len))) {
        m_dX.Set(x);
        m_dY.Set(y);
        return true;
    }
    // A standing object (speed 0) has no push distance: it aims straight at the target
    // instead of at a point infinitely far along its heading.
    float k = 0.0f;
    if (m_fSpeed != 0.0f)
        k = push == 30 ? len * 30.0f / m_fSpeed : len * (static_cast<float>(push) / m_fSpeed) / m_fSpeed;
    // The limit keeps the conversions to int below in range for a unit heading; past it the object
    // aims straight at the target.
    if (!std::isfinite(k) || std::fabs(k) > 1.0e9f) k = 0.0f;
    // The aim point lies beyond the target along the present heading, so the path bends gradually.
    // From (0, 0) with heading (1, 0) and speed 10 toward (0, 100), push 30 gives k = 300 and aims
    // at (300, 100); push 100 gives k = 100 and aims at (100, 100), a sharper turn.
    const double ax = x + static_cast<int>(m_fDirX * k), ay = y + static_cast<int>(k * m_fDirY);
    Normalize(static_cast<float>(ax - x0), static_cast<float>(ay - y0), &m_fDirX, &m_fDirY, &m_fDirZ);
    const float len2 = GetDistance(ax, ay);
    if (m_fSpeed > static_cast<float>(static_cast<int>(len2))) {
        m_dX.Set(ax);
        m_dY.Set(ay);
        return true;
    }
    m_dX.Set(x0 + m_fSpeed * m_fDirX);
    m_dY.Set(y0 + m_fSpeed * m_fDirY);
    return false;
}

bool jObject::CurveToward(double x, double y) { return Homing(x, y, 30, false); }
bool jObject::CurveTowardTight(double x, double y) { return Homing(x, y, 100, false); }
bool jObject::CurveTowardLoose(double x, double y) { return Homing(x, y, 50, true); }

bool jObject::CurveToTarget() {
    if (!CurveTowardLoose(static_cast<int>(m_fTargetX), static_cast<int>(m_fTargetY))) return false;
    m_bHasTarget = false;
    return true;
}

namespace {
// One axis of the eased approach: velocity in hundredths of a pixel per step.
void EaseAxis(jValue<double>& pos, jValue<int16_t>& vel, float target, int divisor) {
    double p = pos.Get();
    int v = vel.Get();
    if (p < target) {
        v += 10;
        if (v >= 400) v = 400;
        p += static_cast<double>(v) / divisor;
        // Crossing at more than 100 leaves the axis 1 past the target, so it swings through and
        // the other branch then takes 10 off per step; at 100 or less it settles on the target.
        if (p >= target) p = v > 100 ? target + 1.0 : target;
    } else if (p > target) {
        v -= 10;
        if (v <= -400) v = -400;
        p += static_cast<double>(v) / divisor;
        if (p <= target) p = v <= -100 ? target : target - 1.0;
    }
    vel.Set(static_cast<int16_t>(v));
    pos.Set(p);
}
}  // namespace

bool jObject::EaseToTarget() {
    if (!m_bHasTarget) return false;
    // Both axes must match in the same call. An axis already on its target takes neither branch of
    // EaseAxis, so it waits there and keeps its velocity.
    if (m_dX.Get() == m_fTargetX && m_dY.Get() == m_fTargetY) {
        m_bHasTarget = false;
        return true;
    }
    // A divisor of 0 would throw the object to infinity: such a step does not move.
    if (m_nVelDivisor == 0) return false;
    EaseAxis(m_dX, m_nVelX, m_fTargetX, m_nVelDivisor);
    EaseAxis(m_dY, m_nVelY, m_fTargetY, m_nVelDivisor);
    return false;
}

float jObject::StepAlongDirection() {
    m_fSpeed += m_fAccel;
    if (m_fSpeed < 0.0f) m_fSpeed = 0.0f;
    const double mx = m_fSpeed * m_fDirX, my = m_fSpeed * m_fDirY;
    m_dX.Set(m_dX.Get() + mx);
    m_dY.Set(m_dY.Get() + my);
    return static_cast<float>(std::sqrt(mx * mx + my * my));
}

void jObject::StepAlongDirectionClamped() {
    m_fSpeed = Clamp(m_fSpeed + m_fAccel, 0.0f, kMaxStepSpeed);
    m_dX.Set(m_dX.Get() + static_cast<float>(m_fDirX * m_fSpeed));
    m_dY.Set(m_dY.Get() + static_cast<float>(m_fDirY * m_fSpeed));
}

int jObject::StepAlongAngle() {
    int i = m_nMoveAngle;
    if (i > 359) i %= 359;  // 359, not 360: a heading of 360 moves at 1 degree
    // A negative heading neither moves the object nor changes its speed, and must not reach the
    // tables as an index.
    if (i < 0) return 0;
    m_fSpeed = Clamp(m_fSpeed + m_fAccel, 0.0f, kMaxStepSpeed);
    m_dX.Set(m_dX.Get() + g_CosTable[i] * m_fSpeed);
    m_dY.Set(m_dY.Get() + -g_SinTable[i] * m_fSpeed);
    return 1;
}

// Takes a step at once, so calling StepAlongAngle as well in the same update moves the object
// twice.
int jObject::SetMoveAngle(int degrees) {
    m_nMoveAngle = degrees;
    return StepAlongAngle();
}
