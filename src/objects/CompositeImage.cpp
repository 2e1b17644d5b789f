/*
 * Composes a character in a memory image, copies that to a texture and draws it as one picture, so
 * that scale, angle and colour act on the whole. The order is Ready, Clear, the blits, Upload,
 * DrawAt; Upload uses the texture untested, so Ready must have returned true. With the shared
 * image, one character must be drawn before the next is composed.
 */
#include "objects/CompositeImage.h"

#include <algorithm>
#include <cstring>

#include "core/ScreenSize.h"
#include "media/device/PixelRoutines16.h"
#include "media/device/jSpriteFrame.h"
#include "media/device/jD3DDevice.h"
#include "objects/jObject.h"
#include "platform/GfxFormat.h"
#include "platform/GfxSurface.h"

CompositeImage& CompositeImage::Shared() {
    static CompositeImage c;
    return c;
}

// The device is remembered last, so a failed creation is tried again on the next call.
bool CompositeImage::Ready() {
    if (!g_pD3DDevice) return false;
    if (m_pDevice != g_pD3DDevice || !m_Image.m_pTexture) {
        m_Image.ReleaseTexture();
        if (!CreateDibTexture(m_Image.m_pTexture, kSide, kSide, plat::gfx::Fmt::A1R5G5B5, nullptr, 0)) return false;
        m_Image.m_nWidth = m_Image.m_nHeight = m_Image.m_nDrawWidth = m_Image.m_nDrawHeight = kSide;
        m_Image.m_nPixelCount = kSide * kSide;
        m_pDevice = g_pD3DDevice;
    }
    return true;
}

// One memset: an element loop would be compared at every step under coverage instrumentation.
void CompositeImage::Clear() { std::memset(m_Pixels.data(), 0, m_Pixels.size() * sizeof(uint16_t)); }

// Pixels are read as uint16_t, hence the two-byte test, and the byte pitch is halved into pixels.
// A 40 x 60 image without offsets gets its corner at (108, 186).
void CompositeImage::BlitBody(jDib16& img) {
    if (!img.m_pTexture || plat::gfx::BytesPerPixel(img.m_pTexture->Format()) != 2) return;
    plat::gfx::Texture& tex = *img.m_pTexture;
    plat::gfx::Locked lock = tex.Lock();
    if (lock.bits)
        BltKey16(m_Pixels.data(), lock.pitch / 2, kSide, kSide, reinterpret_cast<const uint16_t*>(lock.bits),
                 img.m_nWidth, img.m_nHeight, kOriginX + img.m_nOffsetX - img.m_nWidth / 2,
                 kOriginY + img.m_nOffsetY - img.m_nHeight / 2, 0);
    tex.Unlock();
}

// Copied row by row because the texture's pitch may exceed the 512 bytes of an image row.
void CompositeImage::Upload() {
    plat::gfx::Texture& tex = *m_Image.m_pTexture;
    plat::gfx::Locked lock = tex.Lock();
    if (lock.bits)
        for (int y = 0; y < kSide; ++y)
            std::copy_n(m_Pixels.data() + static_cast<size_t>(y) * kSide, kSide,
                        reinterpret_cast<uint16_t*>(lock.bits + static_cast<size_t>(y) * lock.pitch));
    tex.Unlock();
}

// Moves the corner so that the anchor lands on the point: (400, 300) puts the corner at (272, 84).
void CompositeImage::DrawAt(int x, int y, int8_t direction, float scale, float angle, uint32_t colour) {
    m_Image.DrawEx(x - kOriginX, y - kOriginY, direction, scale, angle, colour, 0.0f, 0.0f);
}

bool CompositeImage::PlaceBody(jObject& o, const RECT& view, jSpriteFrame** body, int* dx, int* dy, int* fx,
                               int* fy) {
    *body = o.GetFrameSprite();
    if (!*body || !(*body)->m_pImage || !o.GetDrawPos(view, dx, dy) || !o.GetFrameOffset(fx, fy)) return false;
    // A turned body can reach beyond its upright half sizes, so the screen test below does not
    // apply to it.
    if (o.GetAngle() != 0.0f) return true;
    const float scale = o.GetScale();
    // dx and dy are the body's centre: 100 pixels wide at scale 1, it is off the left edge from dx
    // = -50 downwards.
    const float hw = (*body)->m_pImage->m_nWidth * scale / 2.0f, hh = (*body)->m_pImage->m_nHeight * scale / 2.0f;
    return !(*dx <= -hw || *dx >= GetScreenWidth() + hw || *dy <= -hh || *dy >= GetScreenHeight() + hh);
}
