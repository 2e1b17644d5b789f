#pragma once
// The pacing of the fixed update steps: the elapsed time of the pass, the accumulator and the
// seconds per step. The frame function of the shell runs the steps; a login resets the pacing.
extern float g_fFrameTime;
extern float g_fFrameAccum;
extern float g_fFramePeriod;

// The FRAME option of the options file (0 when there is none).
float FrameOption();
// Seconds per update step: at engine start 1 / (FRAME + 40 + FRAME), after a reset 1 / (40 + FRAME).
float EngineFramePeriod(float frame);
float PacingFramePeriod(float frame);
void ResetFramePacing();

// One entry of the pacing table: an accumulator that is behind while it is not negative.
class FrameSkip {
public:
    virtual ~FrameSkip() = default;
    bool Update(float seconds);
    bool IsBehind() const { return accum >= 0.0f; }

    float accum = 0.0f;
    float period = 0.025f;
};
extern FrameSkip g_FrameSkip[2];
// Restarts one entry of the pacing table after a long blocking step.
void ResetFrameSkipEntry(int index);
