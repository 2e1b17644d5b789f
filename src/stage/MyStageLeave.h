#pragma once
// What the leave sequence asks of the shell and the files it reads.
#include <cstdint>

// The shell applies a changed resolution (device, screen rectangles, dialogs); registered at
// start-up, nothing until then.
extern void (*g_pfnStageApplyResolution)();

// The relogin's account is copied narrow in at most this many bytes.
constexpr int kReloginAccountBytes = 256;

// The number on the first line of .\DATA\common.dat (read bounded, atoi); 0 when the file is
// missing or holds no number.
uint32_t ReloginClientNumber();
