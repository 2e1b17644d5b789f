#pragma once
// The ornament that swings beside a player: a pause of 320 frames, then a swing whose phase
// grows by a quarter to 15, after which its two draw points change places.
#include <cstdint>

struct OrnamentPoint {
    int32_t x = 0, y = 0;
};

class jSwingOrnament {
public:
    static constexpr int kPauseFrames = 320;
    static constexpr float kPhaseEnd = 15.0f;
    static constexpr float kPhaseStep = 0.25f;
    static constexpr int kDrop = 15;  // the lower point hangs this far below the upper

    // One frame of the pause counter and the swing phase.
    void Advance();
    // Both points at x; the one the up/down flag selects 15 pixels lower.
    void Place(int x, int y);

    int32_t m_nCounter = 0;  // 0-320
    bool m_bSwing = false;
    float m_fPhase = 0.0f;   // 0-15
    bool m_bDown = false;
    OrnamentPoint m_Point1, m_Point2;
};
