#pragma once
// The update-step counter 0..2400 of the frame function; periodic work of every folder reads it.
extern int g_nFrameCount;
