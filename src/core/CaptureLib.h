#pragma once
// Holder of the video-capture library: no module and no interface until a capture starts
// (the library does not exist here, so none ever does).
struct CCaptureLib {
    void* m_hModule = nullptr;
    void* m_pCapture = nullptr;
};
extern CCaptureLib* g_pCaptureLib;
