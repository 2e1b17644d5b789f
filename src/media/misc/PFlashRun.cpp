#include "media/misc/PFlashRun.h"

#include <algorithm>
#include <cstring>

#include "core/CLog.h"
#include "media/misc/StageMovie.h"

PFlashRun::~PFlashRun() { Release(); }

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
    m_rcDraw = {x, y, width, height};
    m_strPath = path.substr(0, kMaxPathChars);
    if (!m_pHost) m_pHost = std::make_unique<PFlashHost>();
    m_pHost->Open(m_strPath, x, y, width, height);
    m_pDibBits = m_pHost->CreateDib(m_nWidth, m_nHeight);
    m_nDibPitch = (m_nWidth * 3 + 3) & ~3;
    m_Texture.assign(static_cast<size_t>(m_nWidth) * m_nHeight, 0);
}

void PFlashRun::CopyFrame() {
    if (!m_pHost || m_Texture.empty() || !m_pDibBits) return;
    m_pHost->Update();
    const size_t bytes = static_cast<size_t>(m_nWidth) * m_nHeight * 3;
    m_CopyBuffer.resize(bytes);
    std::memcpy(m_CopyBuffer.data(), m_pDibBits, std::min(bytes, m_pHost->m_DibBits.size()));
    for (int row = 0; row < m_nHeight; ++row) {
        const uint8_t* src = m_pDibBits + static_cast<size_t>(row) * m_nDibPitch;
        uint32_t* dst = m_Texture.data() + static_cast<size_t>(row) * m_nWidth;
        for (int col = 0; col < m_nWidth; ++col, src += 3)
            dst[col] = 0xFF000000u | (uint32_t(src[2]) << 16) | (uint32_t(src[1]) << 8) | src[0];
    }
}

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

void PFlashRun::Render() {
    if (m_Texture.empty()) return;
    float window[4];
    TextureWindow(GetStageMovieKind(), window);
    // TODO(media): draw the texture through the display device's sprite quad once the
    // device is on this branch; no movie can play here, so nothing is lost meanwhile.
    (void)window;
}

void PFlashRun::Release() {
    m_CopyBuffer.clear();
    m_CopyBuffer.shrink_to_fit();
    if (m_pHost) m_pHost->Close();
    m_pHost.reset();
    m_pDibBits = nullptr;
    m_Texture.clear();
    m_Texture.shrink_to_fit();
}
