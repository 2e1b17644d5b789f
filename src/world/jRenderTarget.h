#pragma once
// An off-screen surface swapped in as the display device's render target while the minimap
// is drawn into it, the screen's target given back afterwards.
#include <memory>

#include "platform/GfxFormat.h"

namespace plat::gfx {
class Surface;
}

class jRenderTarget {
public:
    jRenderTarget();
    ~jRenderTarget();
    jRenderTarget(const jRenderTarget&) = delete;
    jRenderTarget& operator=(const jRenderTarget&) = delete;

    bool Create(int width, int height, plat::gfx::Fmt format, bool lockable);
    bool Begin();
    bool End();
    void Release();
    int GetWidth() const;
    int GetHeight() const;
    plat::gfx::Surface* GetSurface() const { return m_pSurface.get(); }

private:
    std::unique_ptr<plat::gfx::Surface> m_pSurface;
    plat::gfx::Surface* m_pSavedTarget = nullptr;
    // The software device keeps its depth buffer with the back buffer: the saved depth-stencil
    // surface is that back buffer, and a target without it draws without a depth test.
    plat::gfx::Surface* m_pSavedDepth = nullptr;
};
