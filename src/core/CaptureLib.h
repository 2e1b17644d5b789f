#pragma once
#include <cstdint>

// Holder of the video-capture library: no module and no interface until a capture starts
// (the library does not exist here, so none ever does).
struct CCaptureLib {
    void* m_hModule = nullptr;
    void* m_pCapture = nullptr;
    // What the library reports of a running capture (elapsed ms, file size, frame rate); with no
    // library these stay 0.
    int m_nElapsedMs = 0;
    int64_t m_nFileBytes = 0;
    int m_nFrameRate = 0;
};
extern CCaptureLib* g_pCaptureLib;
