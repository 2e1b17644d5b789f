#pragma once
// The frame function: fixed update steps against an accumulator of elapsed time, drawing
// whenever the update is not behind, and the present thread of one-processor machines.
#include "core/ClientFolder.h"
#include "core/FrameCounter.h"
#include "core/FramePacing.h"
#include <atomic>
#include <cstdint>
#include <string>

namespace plat::thread {
class AutoResetEvent;
}

extern int g_nQuitCountdown;
extern bool g_bMultiProcessor;
extern plat::thread::AutoResetEvent* g_hFrameReadyEvent;
extern plat::thread::AutoResetEvent* g_hPresentDoneEvent;

float GetFrameTime();
// Goes back to the work folder (g_szWorkDir) when the working folder is another one (letter
// case aside); each update step does this first.
void KeepCurrentFolder();
int FrameMove();
// How long the message loop may sleep before FrameMove has work: 0 when an update step is
// due or a frame would be drawn at the display's next refresh; never more than maxMs. The
// clock is read without being reset, so the pacing of the steps is untouched.
uint32_t FrameMoveIdleMs(uint32_t maxMs);

// The present thread: waits for a drawn frame, presents it, signals that it is out.
void PresentThreadProc();
bool StartPresentThread();
// Signals the thread to end and joins it; safe when none runs.
void StopPresentThread();
bool IsPresentThreadRunning();

// Back to the state at program start (first-call flags, counters, keep-alive timer).
void ResetFrameStateForTest();
