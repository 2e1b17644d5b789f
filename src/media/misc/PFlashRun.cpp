/*
 * Plays a Flash movie as a textured quad on the screen. Open loads the movie and sizes the
 * buffers, CopyFrame turns the host's current 24-bit frame into 32-bit pixels in m_Texture, and
 * Render uploads those pixels and draws them. CopyFrame has to run before Render for a new frame
 * to show. After Release both do nothing until Open is called again.
 */
#include "media/misc/PFlashRun.h"

#include <algorithm>
#include <cstring>

#include "core/CLog.h"
#include "media/device/jD3DDevice.h"
#include "platform/GfxDevice.h"
#include "platform/GfxSurface.h"
#include "media/misc/StageMovie.h"

PFlashRun::PFlashRun() = default;
PFlashRun::~PFlashRun() { Release(); }

// May be called again: an existing host is kept and only the version check is repeated.
void PFlashRun::Init() {
    if (!m_pHost) m_pHost = std::make_unique<PFlashHost>();
    m_nVersionResult = m_pHost->CheckVersion(kMinimumVersion);
    m_bAvailable = m_nVersionResult == PFlashHost::kUsable;
    if (!m_bAvailable) {
        static bool told = false;
        if (!told) {
            told = true;
            g_Log.Write("Error code [%d] - Version [%d]", m_nVersionResult, m_pHost->m_nVersion);
        }
    }
}

void PFlashRun::Open(const std::u16string& path, int x, int y, int width, int height) {
    // The draw rectangle only places the quad on screen; the buffers below take their size from
    // m_nWidth and m_nHeight, and Render stretches one to the other.
    m_rcDraw = {x, y, width, height};
    m_strPath = path.substr(0, kMaxPathChars);
    if (!m_pHost) m_pHost = std::make_unique<PFlashHost>();
    m_pHost->Open(m_strPath, x, y, width, height);
    // Must follow the host's Open, which frees the old buffer and would leave this pointer
    // dangling.
    m_pDibBits = m_pHost->CreateDib(m_nWidth, m_nHeight);
    m_nDibPitch = (m_nWidth * 3 + 3) & ~3;
    m_Texture.assign(static_cast<size_t>(m_nWidth) * m_nHeight, 0);
}

void PFlashRun::CopyFrame() {
    if (!m_pHost || m_Texture.empty() || !m_pDibBits) return;
    // The result is ignored: when the frame has not changed, the buffer still holds its earlier
    // pixels and they are converted again.
    m_pHost->Update();
    const size_t bytes = static_cast<size_t>(m_nWidth) * m_nHeight * 3;
    m_CopyBuffer.resize(bytes);
    std::memcpy(m_CopyBuffer.data(), m_pDibBits, std::min(bytes, m_pHost->m_DibBits.size()));
    for (int row = 0; row < m_nHeight; ++row) {
        // Source rows step by the padded pitch, while rows of m_Texture are packed. At a width of
        // 5 that is 16 bytes against 5 pixels.
        const uint8_t* src = m_pDibBits + static_cast<size_t>(row) * m_nDibPitch;
        uint32_t* dst = m_Texture.data() + static_cast<size_t>(row) * m_nWidth;
        // Source bytes run blue, green, red, and alpha is forced to opaque: the bytes 10 20 30 in
        // hex become 0xFF302010.
        for (int col = 0; col < m_nWidth; ++col, src += 3)
            dst[col] = 0xFF000000u | (uint32_t(src[2]) << 16) | (uint32_t(src[1]) << 8) | src[0];
    }
}

// Fills the four floats that Render passes as the second shader constant; kinds not listed get the
// default window.
void PFlashRun::TextureWindow(int movieKind, float out[4]) {
    switch (movieKind) {
        case 1:
        case 2: out[0] = 0.495f, out[1] = 0.49f, out[2] = 0.95f, out[3] = 0.95f; break;
        case 5: out[0] = 0.5f, out[1] = 0.5f, out[2] = 0.8f, out[3] = 0.8f; break;
        case 11:
        case 12: out[0] = 0.49f, out[1] = 0.49f, out[2] = 0.95f, out[3] = 0.95f; break;
        default: out[0] = 0.5f, out[1] = 0.5f, out[2] = 1.0f, out[3] = 1.0f; break;
    }
}

namespace {
// A unit quad of its own at z = 0, drawn as a two-triangle fan.
constexpr float kMovieQuad[12] = {-0.5f, -0.5f, 0.0f, 0.5f, -0.5f, 0.0f, 0.5f, 0.5f, 0.0f, -0.5f, 0.5f, 0.0f};
}  // namespace

void PFlashRun::Render() {
    if (m_Texture.empty() || !g_pD3DDevice) return;
    plat::gfx::Device* dev = g_pD3DDevice->GetDevice();
    if (!dev || m_nWidth <= 0 || m_nHeight <= 0) return;
    // Guards the row copies below, which would read past m_Texture if the size had grown since
    // Open.
    if (m_Texture.size() < static_cast<size_t>(m_nWidth) * m_nHeight) return;
    // The device texture is kept between calls and rebuilt only when the movie size changes.
    if (!m_pDeviceTexture || m_pDeviceTexture->W() != m_nWidth || m_pDeviceTexture->H() != m_nHeight)
        m_pDeviceTexture = std::make_unique<plat::gfx::Texture>(m_nWidth, m_nHeight, plat::gfx::Fmt::X8R8G8B8);
    for (int row = 0; row < m_nHeight; ++row)
        std::memcpy(m_pDeviceTexture->Row(row), m_Texture.data() + static_cast<size_t>(row) * m_nWidth,
                    static_cast<size_t>(m_nWidth) * 4);
    float window[4];
    TextureWindow(GetStageMovieKind(), window);
    // Held to the end of the function, so the texture, blend and constants set here still apply at
    // the draw.
    std::lock_guard lk(dev->Mutex());
    dev->SetTexture(m_pDeviceTexture.get());
    dev->SetTextureFactor(0xFFFFFFFFu);
    // Set directly, not through the device's cached blend word.
    dev->SetBlend(plat::gfx::BlendFactor::SrcAlpha, plat::gfx::BlendFactor::InvSrcAlpha);
    // The quad spans -0.5 to 0.5, so the first register holds the rectangle's centre and size: x
    // 100 with width 40 gives centre 120.
    const float c[8] = {static_cast<float>(m_rcDraw.x) + static_cast<float>(m_rcDraw.width) * 0.5f,
                        static_cast<float>(m_rcDraw.y) + static_cast<float>(m_rcDraw.height) * 0.5f,
                        static_cast<float>(m_rcDraw.width),
                        static_cast<float>(m_rcDraw.height),
                        window[0],
                        window[1],
                        window[2],
                        window[3]};
    // Two registers of four floats, which is all of c.
    dev->SetVertexShaderConstantF(0, c, 2);
    dev->DrawSpriteFan(kMovieQuad, 4);
}

void PFlashRun::Release() {
    m_CopyBuffer.clear();
    m_CopyBuffer.shrink_to_fit();
    if (m_pHost) m_pHost->Close();
    m_pHost.reset();
    // It pointed into the host's buffer, which is now gone; null makes CopyFrame return early.
    m_pDibBits = nullptr;
    m_Texture.clear();
    m_Texture.shrink_to_fit();
    m_pDeviceTexture.reset();
}
