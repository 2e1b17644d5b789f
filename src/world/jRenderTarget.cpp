#include "world/jRenderTarget.h"

#include <new>

#include "media/device/jD3DDevice.h"
#include "platform/GfxDevice.h"

namespace {
plat::gfx::Device* Device() { return g_pD3DDevice ? g_pD3DDevice->GetDevice() : nullptr; }

constexpr int kMaxSideRenderTarget = 8192;
}  // namespace

jRenderTarget::jRenderTarget() = default;

jRenderTarget::~jRenderTarget() { Release(); }

bool jRenderTarget::Create(int width, int height, plat::gfx::Fmt format, bool) {
    plat::gfx::Device* dev = Device();
    if (!dev || width <= 0 || height <= 0 || width > kMaxSideRenderTarget || height > kMaxSideRenderTarget || plat::gfx::IsCompressed(format) ||
        !dev->CheckFormat(format))
        return false;
    // The device still draws into the surface held: it is not replaced under it.
    if (m_pSavedTarget) return false;
    // Software surfaces are always lockable.
    auto s = std::unique_ptr<plat::gfx::Surface>(new (std::nothrow) plat::gfx::Surface(width, height, format));
    if (!s) return false;
    m_pSurface = std::move(s);
    return true;
}

bool jRenderTarget::Begin() {
    plat::gfx::Device* dev = Device();
    if (!dev || !m_pSurface) return false;
    std::lock_guard lk(dev->Mutex());
    m_pSavedTarget = dev->RenderTarget();
    m_pSavedDepth = dev->BackBuffer();
    if (!m_pSavedTarget || !m_pSavedDepth) return false;
    dev->SetRenderTarget(m_pSurface.get());
    return true;
}

bool jRenderTarget::End() {
    plat::gfx::Device* dev = Device();
    if (!dev || !m_pSavedTarget || !m_pSavedDepth) return false;
    dev->SetRenderTarget(m_pSavedTarget);
    m_pSavedTarget = m_pSavedDepth = nullptr;
    return true;
}

void jRenderTarget::Release() {
    plat::gfx::Device* dev = Device();
    if (dev && m_pSavedTarget) dev->SetRenderTarget(m_pSavedTarget);
    m_pSavedTarget = m_pSavedDepth = nullptr;
    m_pSurface.reset();
}

int jRenderTarget::GetWidth() const { return m_pSurface ? m_pSurface->W() : 0; }
int jRenderTarget::GetHeight() const { return m_pSurface ? m_pSurface->H() : 0; }
