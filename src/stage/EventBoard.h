#pragma once
// One of the stage's two castle-war display records: the centre popup that fades in and out,
// the arrow to a target, the state bar with its five objectives, the notice line, the clock,
// the map and the warp map. Messages 411 and 419 fill it, the object loop feeds markers and
// gauges, the stage update steps it and the stage's render slot draws it.
#include <atomic>
#include <cstddef>
#include <cstdint>

class jSprite;
class jMotion;
class jObject;

class CEventBoard {
public:
    CEventBoard() = default;
    ~CEventBoard();
    CEventBoard(const CEventBoard&) = delete;
    CEventBoard& operator=(const CEventBoard&) = delete;

    // Frees the owned pictures and the animation object and puts every field to its default.
    void Release();
    // While active: the markers (world positions).
    void SetMarkerA(double x, double y);
    void SetMarkerB(double x, double y);
    void SetMarkerC(double x, double y);
    // While active and slot 0-4: an objective's HP pair; other slots are ignored.
    void SetSlot(int slot, int maximum, int current);
    // The tracked player id while active, else -1.
    int GetTrackedId() const { return m_bActive ? m_nTrackedId : -1; }
    // One update step: the popup ramps, the state changes, the notice's expiry, the hover code.
    void Update();
    // The connect thread's tick: lowers the clock by the milliseconds since the last tick.
    // Only the clock fields (atomic) and the active flag are touched, so it needs no lock.
    void TickTimer();
    // Message 411 (the whole record, `received` bytes of it; the missing tail reads 0).
    void ApplyState(const void* message, size_t received);
    // Message 419: taken only on theme 11, stages 31-39 with side 1 or 41-49 with side 2.
    void ApplySideState(const void* message, size_t received);
    // Activation: the pictures and the base marker's animation, once while active.
    void Load();
    // Activates when inactive; a fresh ramp and clock with this popup kind and state.
    void SetState(int popupKind, int state);
    // Activates when inactive; the clock restarts at minutes:seconds (each a signed byte).
    void SetClock(int minutes, int seconds);

    // The hover code (31-37, else 0) of the warp map's region under (mx, my) on a W x H screen.
    static int HoverCodeAt(int mx, int my, int w, int h);

    static constexpr size_t kMessageSize = 24;
    static constexpr uint32_t kNoticeLifeMs = 20000;

    std::atomic<uint8_t> m_bActive{0};
    int m_nPopupKind = 0;
    // 0 idle, 1 phase popup, 10 running, 11 and 12 end popups, 13 stopped, 14 closing.
    int m_nState = 0;
    // The embedded message 411, field by field: objective states (0 open, 1 contested,
    // 2 taken), the notice byte, the tracked player id (-1 none) and the arrow's figure.
    uint8_t m_abyObjective[5] = {};
    int8_t m_chNoticeByte = 0;
    int m_nTrackedId = -1;
    int m_nTwoDigit = 0;
    uint8_t m_abyMessageTail[2] = {};
    // The notice line (1-13, 0 none) and when it came (ms).
    int m_nNoticeKind = 0;
    uint32_t m_dwNoticeStart = 0;
    // The countdown (ms) and its last tick (ms): shared with the connect thread.
    std::atomic<int> m_nClockRemaining{0};
    std::atomic<uint32_t> m_dwClockTick{0};
    int m_nFadeStep = 0;
    uint8_t m_byAlpha = 0;
    double m_dMarkerAX = -1.0, m_dMarkerAY = -1.0;
    double m_dMarkerBX = -1.0, m_dMarkerBY = -1.0;
    double m_dMarkerCX = -1.0, m_dMarkerCY = -1.0;
    int m_anSlotMax[5] = {};
    int m_anSlotCur[5] = {};
    uint8_t m_bWarpMapOpen = 0;
    int m_nHoverCode = 0;
    jSprite* m_pSprState = nullptr;     // cwstate2.spr
    jSprite* m_pSprArrow = nullptr;     // cwarrow.spr
    jSprite* m_pSprStateBar = nullptr;  // cwstate3.spr
    jSprite* m_pSprClock = nullptr;     // cwtime.spr
    jSprite* m_pSprMap = nullptr;       // cwmap.spr
    jSprite* m_pSprDigits = nullptr;    // cwnum.spr
    jSprite* m_pSprWarpMap = nullptr;   // cwwarpmap.spr
    jSprite* m_pSprStar = nullptr;      // minigame_own_star.spr
    jSprite* m_pSprBase = nullptr;      // CW_MonHaveBase.spr
    jMotion* m_pMotBase = nullptr;      // CW_MonHaveBase.mot
    jObject* m_pBaseObject = nullptr;
    // Which side's frames the map uses (1 or 2).
    uint8_t m_byOwnerSide = 0;

private:
    void ApplyNotice();
};
