#pragma once
// The screen of the running resolution: one of five fixed sizes, less the task bar when the
// window covers the whole desktop. The shell sets the index and the full-desktop state.
extern int g_nResolution;
// The index into the configured resolution list and its last valid index; no start-up step
// reads a list of resolutions, so both stay 0.
extern int g_nResolutionIndex, g_nResolutionCount;
extern bool g_bFullDesktop;

int GetScreenWidth();
int GetScreenHeight();
int GetBaseScreenWidth();
int GetBaseScreenHeight();
int GetScreenOffsetX();
// The full size of the running resolution, the task bar not taken off.
int GetResolutionWidth();
int GetResolutionHeight();
// The full size of resolution index 0-4; false (nothing written) for another index.
bool GetResolutionSize(int index, int* width, int* height);
