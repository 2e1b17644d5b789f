#pragma once
// A Flash movie shown inside the game's frame: the host renders frames into a 24-bit
// buffer, which is copied into an 800 x 600 X8R8G8B8 texture and drawn as a quad.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/misc/PFlashHost.h"

namespace plat::gfx {
class Texture;
}

class PFlashRun {
public:
    static constexpr int kMinimumVersion = 0x90000;
    static constexpr int kMaxPathChars = 260;

    PFlashRun();
    virtual ~PFlashRun();
    PFlashRun(const PFlashRun&) = delete;
    PFlashRun& operator=(const PFlashRun&) = delete;

    void Init();
    bool IsAvailable() const { return m_bAvailable != 0; }
    void Open(const std::u16string& path, int x, int y, int width, int height);
    void CopyFrame();
    void Render();
    bool IsFinished() const { return m_pHost && m_pHost->m_bFinished; }
    void Release();

    // Texture window (centre u, centre v, extent u, extent v) for a movie kind.
    static void TextureWindow(int movieKind, float out[4]);

    const uint8_t* m_pDibBits = nullptr;
    std::vector<uint8_t> m_CopyBuffer;
    std::u16string m_strPath;
    int32_t m_nWidth = 800;
    int32_t m_nHeight = 600;
    int32_t m_nBitsPerPixel = 24;
    int32_t m_nVersionResult = 0;
    FlashRect m_rcDraw;
    std::unique_ptr<PFlashHost> m_pHost;
    std::vector<uint32_t> m_Texture;  // X8R8G8B8 pixels, width x height
    // The device's copy of m_Texture that Render draws.
    std::unique_ptr<plat::gfx::Texture> m_pDeviceTexture;
    int32_t m_nDibPitch = 0;
    uint8_t m_bAvailable = 0;
};
