// The event board's record, setters, per-step state and the two messages that fill it.
#include "stage/EventBoard.h"

#include <cstring>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {
template <typename T>
void Delete(T*& p) {
    // Nulling the pointer makes a repeated Release harmless, as deleting null does nothing.
    delete p;
    p = nullptr;
}

// The popup's alpha at a fade step: held over 1-40, up over 41-80, full to 200, down to 240.
// Both ramps are taken modulo 256, as the byte they land in.
void RampAlpha(int step, uint8_t& alpha) {
    // Step 41 gives 261, stored as 5, and step 80 gives 510, stored as 254. On the way down step
    // 201 gives -7, stored as 249, and step 240 gives -256, stored as 0.
    if (step >= 41 && step <= 80)
        alpha = static_cast<uint8_t>(step * 255 / 40);
    else if (step >= 81 && step <= 200)
        alpha = 255;
    else if (step >= 201 && step <= 240)
        alpha = static_cast<uint8_t>((200 - step) * 255 / 40 - 1);
}

// Copies the bytes because the field may lie at an odd address; the value is taken in the
// machine's own byte order.
int16_t ReadI16(const uint8_t* p) {
    int16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
}  // namespace

CEventBoard::~CEventBoard() { Release(); }

// Returns the board to its idle state as well as freeing its objects. With m_bActive at 0, Update,
// TickTimer and the marker and slot setters do nothing until the board is activated again.
void CEventBoard::Release() {
    Delete(m_pBaseObject);
    Delete(m_pSprState), Delete(m_pSprArrow), Delete(m_pSprStateBar), Delete(m_pSprClock);
    Delete(m_pSprMap), Delete(m_pSprDigits), Delete(m_pSprWarpMap), Delete(m_pSprStar);
    Delete(m_pSprBase);
    Delete(m_pMotBase);
    m_nNoticeKind = 0;
    m_dMarkerAX = m_dMarkerAY = m_dMarkerBX = m_dMarkerBY = m_dMarkerCX = m_dMarkerCY = -1.0;
    m_byAlpha = 0;
    m_nFadeStep = 0;
    m_nClockRemaining = 0;
    m_dwClockTick = 0;
    m_nState = 0;
    m_nPopupKind = 0;
    m_bWarpMapOpen = 0;
    m_nHoverCode = 0;
    m_bActive = 0;
    m_dwNoticeStart = plat::clock::Ms();
}

// A position that arrives while the board is inactive is dropped, not kept for later.
void CEventBoard::SetMarkerA(double x, double y) {
    if (m_bActive) m_dMarkerAX = x, m_dMarkerAY = y;
}
void CEventBoard::SetMarkerB(double x, double y) {
    if (m_bActive) m_dMarkerBX = x, m_dMarkerBY = y;
}
void CEventBoard::SetMarkerC(double x, double y) {
    if (m_bActive) m_dMarkerCX = x, m_dMarkerCY = y;
}

void CEventBoard::SetSlot(int slot, int maximum, int current) {
    // Valid slots are 0 to 4; others are ignored.
    if (!m_bActive || slot < 0 || slot > 4) return;
    m_anSlotMax[slot] = maximum;
    m_anSlotCur[slot] = current;
}

// All edges are inclusive. At 800x600 the point (400, 340) lies in the boxes of both 31 and 33,
// and 31 is returned because it is listed first; reordering the list would hide the middle column.
// 0 means no region.
int CEventBoard::HoverCodeAt(int mx, int my, int w, int h) {
    const int cx = w / 2, cy = h / 2;
    struct Region {
        int code, x0, x1, y0, y1;
    };
    // The first matching region wins: the middle column goes before the wide side boxes.
    const Region regions[] = {
        {31, cx - 40, cx + 39, cy + 33, cy + 97},  {32, cx - 40, cx + 39, cy - 32, cy + 32},
        {33, cx - 120, cx + 40, cy + 33, cy + 97}, {34, cx + 40, cx + 119, cy + 33, cy + 97},
        {35, cx - 120, cx + 40, cy - 32, cy + 32}, {36, cx + 40, cx + 119, cy - 32, cy + 32},
        {37, cx - 40, cx + 39, cy - 97, cy - 33},
    };
    for (const Region& r : regions)
        if (mx >= r.x0 && mx <= r.x1 && my >= r.y0 && my <= r.y1) return r.code;
    return 0;
}

void CEventBoard::Update() {
    if (!m_bActive) return;
    if (m_nState == 1 || m_nState == 11 || m_nState == 12) {
        RampAlpha(++m_nFadeStep, m_byAlpha);
        // The fade ends at step 241. State 1 goes on to 10 and keeps the board, while 11 and 12 go
        // to 14, which releases it on the next call.
        if (m_nFadeStep > 240) m_nState = m_nState == 1 ? 10 : 14;
    } else if (m_nState == 14) {
        Release();
        // Release has just deleted the objects that the rest of this step would use.
        return;
    }
    if (m_pBaseObject && g_pProject && g_pProject->GetMap()) m_pBaseObject->Process(g_pProject->GetMap()->GetViewRect());
    // The unsigned difference stays right when the millisecond counter wraps.
    if (m_nNoticeKind != 0 && plat::clock::Ms() - m_dwNoticeStart >= kNoticeLifeMs) m_nNoticeKind = 0;
    if (m_bWarpMapOpen) m_nHoverCode = HoverCodeAt(g_nMouseX, g_nMouseY, GetScreenWidth(), GetScreenHeight());
}

void CEventBoard::TickTimer() {
    if (!m_bActive || m_nClockRemaining.load() <= 0) return;
    const uint32_t now = plat::clock::Ms();
    // The exchange stores the new tick and returns the old one in a single step, so the same
    // interval is not taken off twice.
    const uint32_t last = m_dwClockTick.exchange(now);
    const int left = m_nClockRemaining.load() - static_cast<int>(now - last);
    // Held at 0: with 30 ms left and 50 ms gone the clock shows 0, not -20.
    m_nClockRemaining = left < 0 ? 0 : left;
}

void CEventBoard::ApplyNotice() {
    // A zero byte means no new notice, and one already showing runs out its own time. A nonzero
    // byte restarts the time even for the same kind.
    if (m_chNoticeByte == 0) return;
    m_nNoticeKind = m_chNoticeByte;
    m_dwNoticeStart = plat::clock::Ms();
}

void CEventBoard::ApplyState(const void* message, size_t received) {
    if (!message) return;
    // A short message is padded with zeros and a long one is cut, so the fixed offsets below read
    // defined bytes. A missing notice byte thus counts as no notice.
    uint8_t m[kMessageSize] = {};
    std::memcpy(m, message, received < kMessageSize ? received : kMessageSize);
    std::memcpy(m_abyObjective, m + 12, 5);
    m_chNoticeByte = static_cast<int8_t>(m[17]);
    m_nTrackedId = ReadI16(m + 18);
    m_nTwoDigit = ReadI16(m + 20);
    std::memcpy(m_abyMessageTail, m + 22, 2);
    ApplyNotice();
}

void CEventBoard::ApplySideState(const void* message, size_t received) {
    if (!message) return;
    // Unlike ApplyState, a short message is dropped whole here, because the fields are read
    // straight from the caller's buffer.
    if (received < kMessageSize) {
        g_Log.Write("CEventBoard: message 419 of %u bytes dropped", static_cast<unsigned>(received));
        return;
    }
    const auto* m = static_cast<const uint8_t*>(message);
    const uint8_t side = m[12];
    // The message is taken only on the maps of its own side: in theme 11, stage 35 accepts side 1
    // and stage 45 accepts side 2.
    const bool mine = g_nTheme == 11 && ((g_nStage >= 31 && g_nStage <= 39 && side == 1) ||
                                         (g_nStage >= 41 && g_nStage <= 49 && side == 2));
    if (!mine) return;
    std::memset(m_abyObjective, 0, sizeof m_abyObjective);
    // This form fills no tail, so the bytes of an earlier message are cleared.
    std::memset(m_abyMessageTail, 0, sizeof m_abyMessageTail);
    // The side byte at 12 moves the objectives and the notice one place on from ApplyState's
    // layout. The two numbers move by two, to 20 and 22, and byte 19 is not read.
    std::memcpy(m_abyObjective, m + 13, 5);
    m_chNoticeByte = static_cast<int8_t>(m[18]);
    m_nTrackedId = ReadI16(m + 20);
    m_nTwoDigit = ReadI16(m + 22);
    ApplyNotice();
}
