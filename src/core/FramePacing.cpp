/*
 * Holds the step timing and derives step periods from the FRAME option. A reset recomputes the
 * period, clears the accumulator and restarts entry 1 of the skip table.
 */
#include "core/FramePacing.h"

#include "core/CIniFile.h"

float g_fFrameTime = 0.0f;
float g_fFrameAccum = 0.0f;
float g_fFramePeriod = 0.025f;

float FrameOption() { return g_pOptions ? g_pOptions->GetFrame() : 0.0f; }

float EngineFramePeriod(float frame) { return static_cast<float>(1.0 / static_cast<float>(frame + 40.0 + frame)); }

float PacingFramePeriod(float frame) { return static_cast<float>(1.0 / static_cast<float>(frame + 40.0)); }

void ResetFramePacing() {
    g_fFramePeriod = PacingFramePeriod(FrameOption());
    g_fFrameAccum = 0.0f;
    ResetFrameSkipEntry(1);
}

FrameSkip g_FrameSkip[2];

bool FrameSkip::Update(float seconds) {
    accum += seconds;
    if (accum < 0.0f) return false;
    // From 0, adding 0.01 returns true and leaves -0.015 with a period of 0.025.
    accum -= period;
    return true;
}

void ResetFrameSkipEntry(int index) {
    if (index < 0 || index >= 2) return;
    g_FrameSkip[index].accum = 0.0f;
}
