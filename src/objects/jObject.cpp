#include "objects/jObject.h"

#include <cstdint>
#include <cstring>

#include "core/FrameCounter.h"
#include "media/jMotion.h"
#include "platform/Clock.h"

jObject::jObject() = default;

// Sprite and motion belong to the world's lists or to the caller: nothing is freed here.
jObject::~jObject() = default;

namespace {

// The clock of an update step: the objects updated in one step of the frame counter take the
// stamp read at the first of them, as a timer that ticks between steps gives; a full world
// updates thousands of objects a step, and a clock read for each was a few per cent of the
// frame. A stamp read by ResetTime in the step is the step's from then on, so that no object's
// time runs back. A virtual clock is read as it is: tests move it between updates of one step.
struct StepStamp {
    int step = -1;
    uint32_t ms = 0;
};
thread_local StepStamp t_stepStamp;

uint32_t StepClockMs() {
    if (plat::clock::IsVirtualClock()) return plat::clock::Ms();
    StepStamp& s = t_stepStamp;
    if (s.step != g_nFrameCount) s.step = g_nFrameCount, s.ms = plat::clock::Ms();
    return s.ms;
}

uint32_t ResetClockMs() {
    const uint32_t now = plat::clock::Ms();
    if (!plat::clock::IsVirtualClock()) t_stepStamp = {g_nFrameCount, now};
    return now;
}

// Whether any unit of the buffer is set, terminator or not. Read eight bytes at a time into
// four sums, so that the loads do not wait on one another: one running sum made this read
// cost as much as the rest of a reset.
bool HoldsAnyUnit(const jString& s) {
    static_assert(sizeof s.m_szText % 32 == 0, "the buffer is read in blocks of four words");
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.m_szText);
    auto word = [p](size_t at) {
        uint64_t w;
        std::memcpy(&w, p + at, sizeof w);
        return w;
    };
    uint64_t a = 0, b = 0, c = 0, d = 0;
    for (size_t at = 0; at < sizeof s.m_szText; at += 32)
        a |= word(at), b |= word(at + 8), c |= word(at + 16), d |= word(at + 24);
    return (a | b | c | d) != 0;
}

}  // namespace

void jObject::Reset() {
    m_nKind = 0;
    m_nServerId = -1;
    m_nValue = 0;
    // Most objects never carry a name, and reading the buffer costs far less than clearing it
    // again; either way it ends all zero.
    if (HoldsAnyUnit(m_szName)) m_szName.Clear();
    m_nOwnerId = -1;
    m_nLinkId = -1;
    m_pSprite.Set(nullptr);
    m_pMotion = nullptr;
    m_nState = 0;
    m_bActive = m_bShow = m_bFlag = false;
    SetLoop(true);
    SetDirection(1);
    SetScale(1.0f);
    SetAngle(0.0f);
    // The motion is gone, so both are refused: a reused slot keeps its indices.
    SetAction(0);
    SetFrame(0);
    SetFrameDelay(0);
    SetFrameChanged(false);
    m_fColor1 = m_fColor2 = m_fColor3 = m_fColor4 = 255.0f;
    m_dwColor = 0xFFFFFFFF;
    m_nCoordMode = 1;
    m_nParam1 = m_nParam2 = 0;
    m_dX.Set(0.0);
    m_dY.Set(0.0);
    m_nCountdown = m_nCountdown2 = 0;
    m_byLayer = 0;
    m_dwStartTime = m_dwPrevTime = m_dwTime = 0;
    m_nParam3 = 0;
    m_bFlag2 = true;
    m_fParam = 0.0f;
    m_bFlag3 = false;
    m_bFlag4 = false;
    m_fMaxSpeed = 0.0f;
    m_bFlag5 = false;
    m_bHit = false;
    m_fAccel = 0.0f;
    m_fParam2 = 0.0f;
    m_fSpeed = 0.0f;
    m_nMoveAngle = 0;
    m_fTargetX = m_fTargetY = m_fTargetZ = 0.0f;
    m_bHasTarget = false;
    m_fDirX = m_fDirY = m_fDirZ = 0.0f;
}

void jObject::ResetTime() { m_dwStartTime = m_dwPrevTime = m_dwTime = ResetClockMs(); }

void jObject::UpdatePulse() {
    if (m_bPulseDown) {
        m_nPulse -= 8;
        if (m_nPulse <= 150) {
            m_nPulse = 150;
            m_bPulseDown = false;
        }
    } else {
        m_nPulse += 10;
        if (m_nPulse > 254) {
            m_nPulse = 255;
            m_bPulseDown = true;
        }
    }
}

// --- actions and frames ----------------------------------------------------------------------

jMotionAction* jObject::CurrentAction() {
    if (!m_pMotion) return nullptr;
    return m_pMotion->GetAction(GetAction());
}

bool jObject::SetAction(int action) {
    if (!m_pMotion || !m_pMotion->GetAction(action)) return false;
    m_nAction = action;
    return true;
}

bool jObject::ChangeAction(int action) {
    SetAction(action);
    ResetFrame();
    ResetFrameDelay();
    return true;
}

bool jObject::SetActionByName(const char16_t* name) {
    if (!m_pMotion || !name) return false;
    for (int i = 0; i < m_pMotion->m_nActionCount; ++i) {
        const jMotionAction* a = m_pMotion->GetAction(i);
        // Through the slot, so that an object keeping its action elsewhere stores it there.
        if (a && a->m_szName == name) return SetAction(i);
    }
    return false;
}

bool jObject::SetFrame(int frame) {
    jMotionAction* a = CurrentAction();
    if (!a || !a->GetFrame(frame)) return false;
    m_nFrame = frame;
    return true;
}

bool jObject::ResetFrameDelay() {
    if (const jMotionFrame* f = GetFrameData()) {
        SetFrameDelay(f->sDuration);
        return true;
    }
    SetFrameDelay(0);
    return false;
}

jMotionFrame* jObject::GetFrameData() {
    jMotionAction* a = CurrentAction();
    return a ? a->GetFrame(GetFrame()) : nullptr;
}

jMotionFrame* jObject::MotionFrameOf(const MotionFields& m) {
    jMotionAction* a = m_pMotion ? m_pMotion->GetAction(m.action) : nullptr;
    return a ? a->GetFrame(m.frame) : nullptr;
}

int jObject::GetFrameSpriteIndex() {
    const jMotionFrame* f = GetFrameData();
    return f ? SpriteIndexOf(*f) : -1;
}

int jObject::SpriteIndexOf(const jMotionFrame& f) const {
    switch (m_nFrameLayer) {
    case 1: return f.sSprite1;
    case 2: return f.sSprite2;
    default: return f.sSprite0;
    }
}

int jObject::GetFrameEffectId() {
    const jMotionFrame* f = GetFrameData();
    return f ? f->sEffect : -1;
}

namespace {
int FrameCount(jMotionAction* a) { return a && a->m_pFrames ? a->m_nFrameCount : 0; }
}  // namespace

bool jObject::ResetFrame() {
    if (FrameCount(CurrentAction()) <= 0) return false;
    SetFrame(0);
    return true;
}

bool jObject::SetLastFrame() {
    const int n = FrameCount(CurrentAction());
    if (n <= 0) return false;
    SetFrame(n - 1);
    return true;
}

bool jObject::NextFrame() {
    const int n = FrameCount(CurrentAction());
    if (n <= 0) return false;
    SetFrame(GetFrame() + 1);
    if (GetFrame() < n) return true;
    SetFrame(n - 1);
    return false;
}

bool jObject::PrevFrame() {
    if (FrameCount(CurrentAction()) <= 0) return false;
    SetFrame(GetFrame() - 1);
    if (GetFrame() >= 0) return true;
    SetFrame(0);
    return false;
}

bool jObject::IsLastFrame() {
    const int n = FrameCount(CurrentAction());
    return n > 0 && n == GetFrame() + 1;
}

bool jObject::IsFirstFrame() { return CurrentAction() && GetFrame() == 0; }

bool jObject::Process(const RECT& view) {
    if (!IsInView(view)) return false;
    Update();
    return true;
}

bool jObject::ProcessBounds(int left, int top, int right, int bottom) {
    const RECT r{left, top, right, bottom};
    return Process(r);
}

bool jObject::Update() {
    m_dwPrevTime = m_dwTime;
    m_dwTime = StepClockMs();
    if (!(m_bOwnMotionFields ? GetFrameData() : MotionFrameOf(GetMotionFields()))) return false;
    if (--m_nCountdown < 0) m_nCountdown = 0;
    if (--m_nCountdown2 < 0) m_nCountdown2 = 0;
    StepFrame();
    return true;
}

void jObject::StepFrame() { m_bOwnMotionFields ? StepFrameAs<true>() : StepFrameAs<false>(); }

// Own: through the accessors, which a class may give fields of its own; otherwise jObject's,
// called as such (they inline).
template <bool Own>
void jObject::StepFrameAs() {
    const auto delay = [this] {
        if constexpr (Own) return GetFrameDelay();
        else return jObject::GetFrameDelay();
    };
    const auto setDelay = [this](int d) {
        if constexpr (Own) SetFrameDelay(d);
        else jObject::SetFrameDelay(d);
    };
    const auto changed = [this](bool c) {
        if constexpr (Own) SetFrameChanged(c);
        else jObject::SetFrameChanged(c);
    };
    const auto last = [this] {
        if constexpr (Own) return IsLastFrame();
        else {
            const int n = FrameCount(m_pMotion ? m_pMotion->GetAction(m_nAction) : nullptr);
            return n > 0 && n == m_nFrame + 1;
        }
    };
    const auto loop = [this] {
        if constexpr (Own) return IsLoop();
        else return jObject::IsLoop();
    };
    const auto resetDelay = [this] {
        if constexpr (Own) ResetFrameDelay();
        else jObject::ResetFrameDelay();
    };
    setDelay(delay() - 1);
    if (last()) {
        if (delay() < 1) {
            if (loop()) {
                ResetFrame();
                resetDelay();
            } else {
                setDelay(0);
            }
            changed(true);
            return;
        }
    } else if (delay() < 1) {
        NextFrame();
        resetDelay();
        changed(true);
        return;
    }
    changed(false);
}
