// Where a jObject shows on the screen, its hit tests, its draw and its minimap forms.
#include <cstring>
#include <vector>

#include "core/ScreenSize.h"
#include "media/device/PixelRoutines16.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "platform/GfxSurface.h"
#include "world/MapDrawInputs.h"

namespace {
constexpr uint16_t kMinimapKey32 = 0x7C1F;

inline int TruncDraw(double v) { return static_cast<int>(v); }

RECT ScreenRect() { return {0, 0, GetScreenWidth(), GetScreenHeight()}; }

// A 4-byte pixel (blue, green, red, alpha) as a minimap pixel; alpha 0 gives the key.
uint16_t MinimapPixel(const uint8_t* p) {
    if (p[3] == 0) return kMinimapKey32;
    return static_cast<uint16_t>(0x8000 | ((p[2] >> 3) << 10) | ((p[1] >> 3) << 5) | (p[0] >> 3));
}
}  // namespace

void jObject::LayerOffset(const jMotionFrame& f, int* ox, int* oy) const {
    switch (m_nFrameLayer) {
    case 1: *ox = f.sX1, *oy = f.sY1; break;
    case 2: *ox = f.sX2, *oy = f.sY2; break;
    default: *ox = f.sX0, *oy = f.sY0; break;
    }
}

bool jObject::GetFrameOffset(int* ox, int* oy) {
    const jMotionFrame* f = GetFrameData();
    if (!f) return false;
    FrameOffsetOf(*f, ox, oy);
    return true;
}

void jObject::FrameOffsetOf(const jMotionFrame& f, int* ox, int* oy) { FrameOffsetAt(f, GetScale(), GetDirection(), ox, oy); }

void jObject::FrameOffsetAt(const jMotionFrame& f, float scale, int8_t direction, int* ox, int* oy) const {
    int x = 0, y = 0;
    LayerOffset(f, &x, &y);
    *ox = static_cast<int>(static_cast<float>(direction) * (scale * static_cast<float>(x)));
    *oy = static_cast<int>(scale * static_cast<float>(y));
}

jSpriteFrame* jObject::GetFrameSprite() { return SpriteFrameAt(GetFrameSpriteIndex()); }

jSpriteFrame* jObject::SpriteFrameAt(int i) {
    jSprite* s = m_pSprite.Get();
    if (i < 0 || !s || s->GetFrameCount() <= 0) return nullptr;
    // The index comes from a motion file and the count from a sprite file: both are checked.
    if (i >= s->GetFrameCount() || i >= static_cast<int>(s->m_Frames.size())) return nullptr;
    return &s->m_Frames[static_cast<size_t>(i)];
}

bool jObject::GetFrameBox(RECT* out) {
    const jSpriteFrame* fs = GetFrameSprite();
    return fs && fs->GetSizeRect(out);
}

bool jObject::GetScreenRect(const RECT& view, RECT* out) {
    jSpriteFrame* frame = nullptr;
    return GetScreenRect(view, out, &frame);
}

// The motion frame is looked up once: the sprite frame, its size and the layer shift all come
// from it, as they would from three lookups of the same unchanged object. The action, frame,
// scale and facing are read once, as the getters give them.
bool jObject::GetScreenRect(const RECT& view, RECT* out, jSpriteFrame** frame) {
    *frame = nullptr;
    const RECT r = m_nCoordMode == 2 ? ScreenRect() : view;
    const MotionFields m = GetMotionFields();
    const jMotionFrame* f = MotionFrameOf(m);
    if (!f) return false;
    jSpriteFrame* fs = SpriteFrameAt(SpriteIndexOf(*f));
    // The frame's size box (GetSizeRect) read from its image here: that call's box, stored a
    // field at a time and read back as a pair, stalled every view test on the store.
    const jDib16* image = fs ? fs->m_pImage.get() : nullptr;
    if (!image) return false;
    const int boxW = image->m_nWidth, boxH = image->m_nHeight;
    const float scale = m.scale;
    *frame = fs;
    // Unscaled: the 16-bit size and the layer shift are whole numbers a float holds exactly,
    // and the sums below are those of the general form, made in integers.
    if (scale == 1.0f) {
        int ox = 0, oy = 0;
        LayerOffset(*f, &ox, &oy);
        const int w = boxW, h = boxH;
        const int cx = TruncDraw(m_dX.Get() - r.left - (w / 2));
        const int cy = TruncDraw(m_dY.Get() - r.top - (h / 2));
        const int sx = m.direction * ox;
        out->left = sx + cx;
        out->top = oy + cy;
        out->right = sx + (cx + w);
        out->bottom = oy + (cy + h);
        return true;
    }
    const int w = static_cast<int>(scale * static_cast<float>(boxW));
    const int h = static_cast<int>(scale * static_cast<float>(boxH));
    const int cx = TruncDraw(m_dX.Get() - r.left - (w / 2));
    const int cy = TruncDraw(m_dY.Get() - r.top - (h / 2));
    double dx = 0, dy = 0;
    FrameShiftAt(*f, scale, m.direction, &dx, &dy);
    out->left = TruncDraw(dx + cx);
    out->top = TruncDraw(dy + cy);
    out->right = TruncDraw(dx + (cx + w));
    out->bottom = TruncDraw(dy + (cy + h));
    return true;
}

bool jObject::HitTestPoint(const RECT& view, int x, int y) {
    RECT b;
    if (!GetScreenRect(view, &b)) return false;
    return b.left < x && x < b.right && b.top < y && y < b.bottom;
}

bool jObject::IsInView(const RECT& view) {
    RECT b;
    if (!GetScreenRect(view, &b)) {
        // Without an image a 10 x 10 box around the position, so such objects still update.
        b.left = TruncDraw(m_dX.Get() - 5.0 - view.left);
        b.right = b.left + 10;
        b.top = TruncDraw(m_dY.Get() - 5.0 - view.top);
        b.bottom = b.top + 10;
    }
    return !(b.left > view.right - view.left || b.right < 0 || b.top > view.bottom - view.top || b.bottom < 0);
}

// dx, dy: the current layer's offset mirrored by the facing and scaled, as doubles.
bool jObject::FrameShift(double* dx, double* dy) {
    const jMotionFrame* f = GetFrameData();
    if (!f) return false;
    FrameShift(*f, dx, dy);
    return true;
}

void jObject::FrameShift(const jMotionFrame& f, double* dx, double* dy) { FrameShiftAt(f, GetScale(), GetDirection(), dx, dy); }

void jObject::FrameShiftAt(const jMotionFrame& f, float scale, int8_t direction, double* dx, double* dy) const {
    int ox = 0, oy = 0;
    LayerOffset(f, &ox, &oy);
    *dx = static_cast<float>(direction) * (scale * static_cast<float>(ox));
    *dy = scale * static_cast<float>(oy);
}

int jObject::GetDrawX(const RECT& view) {
    double dx = 0, dy = 0;
    if (!FrameShift(&dx, &dy)) return -1;
    return m_nCoordMode == 2 ? TruncDraw(m_dX.Get() + dx) : TruncDraw(m_dX.Get() - view.left + dx);
}

int jObject::GetDrawY(const RECT& view) {
    double dx = 0, dy = 0;
    if (!FrameShift(&dx, &dy)) return -1;
    return m_nCoordMode == 2 ? TruncDraw(m_dY.Get() + dy) : TruncDraw(m_dY.Get() - view.top + dy);
}

bool jObject::GetDrawPos(const RECT& view, int* x, int* y) {
    const jMotionFrame* f = GetFrameData();
    if (!f) return false;
    DrawPosOf(*f, view, x, y);
    return true;
}

// GetDrawX and GetDrawY of the frame f, with one shift for both.
void jObject::DrawPosOf(const jMotionFrame& f, const RECT& view, int* x, int* y) {
    DrawPosAt(f, GetScale(), GetDirection(), view, x, y);
}

void jObject::DrawPosAt(const jMotionFrame& f, float scale, int8_t direction, const RECT& view, int* x, int* y) {
    double dx = 0, dy = 0;
    FrameShiftAt(f, scale, direction, &dx, &dy);
    if (m_nCoordMode == 2) {
        *x = TruncDraw(m_dX.Get() + dx);
        *y = TruncDraw(m_dY.Get() + dy);
    } else {
        *x = TruncDraw(m_dX.Get() - view.left + dx);
        *y = TruncDraw(m_dY.Get() - view.top + dy);
    }
}

// The action, frame, scale and facing are read once, as the getters give them.
bool jObject::GetDrawPlace(const RECT& view, int* x, int* y, int* ox, int* oy, jSpriteFrame** fs) {
    const MotionFields m = GetMotionFields();
    const jMotionFrame* f = MotionFrameOf(m);
    if (!f) return false;
    DrawPosAt(*f, m.scale, m.direction, view, x, y);
    FrameOffsetAt(*f, m.scale, m.direction, ox, oy);
    *fs = SpriteFrameAt(SpriteIndexOf(*f));
    return true;
}

bool jObject::GetScreenPos(const RECT& view, int* x, int* y) {
    if (!GetFrameData()) return false;
    if (m_nCoordMode == 2) {
        *x = TruncDraw(m_dX.Get());
        *y = TruncDraw(m_dY.Get());
    } else {
        *x = TruncDraw(m_dX.Get() - view.left);
        *y = TruncDraw(m_dY.Get() - view.top);
    }
    return true;
}

int jObject::GetWorldDrawX(const RECT& view) {
    double dx = 0, dy = 0;
    if (!FrameShift(&dx, &dy)) return -1;
    return m_nCoordMode == 2 ? TruncDraw(m_dX.Get() + view.left + dx) : TruncDraw(m_dX.Get() + dx);
}

int jObject::GetWorldDrawY(const RECT& view) {
    double dx = 0, dy = 0;
    if (!FrameShift(&dx, &dy)) return -1;
    return m_nCoordMode == 2 ? TruncDraw(m_dY.Get() + view.top + dy) : TruncDraw(m_dY.Get() + dy);
}

bool jObject::GetWorldDrawPos(const RECT& view, int* x, int* y) {
    if (!GetFrameData()) return false;
    *x = GetWorldDrawX(view);
    *y = GetWorldDrawY(view);
    return true;
}

void jObject::Draw(const RECT& view, uint32_t) {
    int x = 0, y = 0, ox = 0, oy = 0;
    jSpriteFrame* fs = nullptr;
    if (!GetDrawPlace(view, &x, &y, &ox, &oy, &fs) || !fs || !fs->m_pImage) return;
    const float scale = GetScale();
    const int hw = static_cast<int>(scale * static_cast<float>(fs->m_pImage->m_nWidth / 2));
    const int hh = static_cast<int>(scale * static_cast<float>(fs->m_pImage->m_nHeight / 2));
    // Objects off the screen by more than half their image cost no draw call.
    if (!(-hw < x && x < GetScreenWidth() + hw && -hh < y && y < GetScreenHeight() + hh)) return;
    const float angle = GetAngle();
    if (angle == 0.0f)
        fs->DrawCenterEx(x, y, GetDirection(), scale, angle, m_dwColor, static_cast<float>(ox), static_cast<float>(oy));
    else
        fs->DrawCenterEx(x - ox, y - oy, GetDirection(), scale, angle, m_dwColor, static_cast<float>(ox),
                         static_cast<float>(oy));
    m_nFrameLayer = 0;
}

// --- minimap ----------------------------------------------------------------------------------

// The minimap point of the image's top-left corner, from layer 0's offsets whatever layer is set.
bool jObject::MinimapPoint(int* x, int* y, int* w, int* h, jSpriteFrame** out) {
    jSpriteFrame* fs = GetFrameSprite();
    if (!fs || !fs->m_pImage) return false;
    const jMotionFrame* f = GetFrameData();
    if (!f) return false;
    const float S = g_fMinimapScale, scale = GetScale();
    const int W = fs->m_pImage->m_nWidth, H = fs->m_pImage->m_nHeight;
    const int mx = static_cast<int>(static_cast<float>(GetDirection()) * (scale * (static_cast<float>(f->sX0) * S)));
    const int my = static_cast<int>(scale * (static_cast<float>(f->sY0) * S));
    const int halfW = static_cast<int>(scale * (static_cast<float>(W / 2) * S));
    const int halfH = static_cast<int>(scale * (static_cast<float>(H / 2) * S));
    *x = TruncDraw(m_dX.Get() * S + mx - halfW);
    *y = TruncDraw(m_dY.Get() * S + my - halfH);
    *w = W;
    *h = H;
    *out = fs;
    return true;
}

void jObject::DrawOnMinimap(plat::gfx::Surface* target) {
    if (!target) return;
    int X = 0, Y = 0, W = 0, H = 0;
    jSpriteFrame* fs = nullptr;
    if (!MinimapPoint(&X, &Y, &W, &H, &fs)) return;
    const plat::gfx::Texture* tex = fs->m_pImage->m_pTexture.get();
    if (!tex || W <= 0 || H <= 0) return;
    const float S = g_fMinimapScale, scale = GetScale();
    const int dw = static_cast<int>(scale * (static_cast<float>(W) * S));
    const int dh = static_cast<int>(scale * (static_cast<float>(H) * S));
    if (dw <= 0 || dh <= 0) return;
    const bool mirror = static_cast<uint8_t>(GetDirection()) == 255;
    // The device's stretched surface copy: nearest texel, no key and no blending.
    for (int j = 0; j < dh; ++j) {
        const int ty = Y + j;
        if (ty < 0 || ty >= target->H()) continue;
        const int sy = static_cast<int>(static_cast<int64_t>(j) * H / dh);
        for (int i = 0; i < dw; ++i) {
            const int tx = X + i;
            if (tx < 0 || tx >= target->W()) continue;
            int sx = static_cast<int>(static_cast<int64_t>(i) * W / dw);
            if (mirror) sx = W - 1 - sx;
            target->SetArgb(tx, ty, tex->GetArgb(sx, sy));
        }
    }
}

void jObject::BlitToMinimapBuffer(uint16_t* buffer, int width, int height) {
    if (!buffer || width <= 0 || height <= 0) return;
    int X = 0, Y = 0, W = 0, H = 0;
    jSpriteFrame* fs = nullptr;
    if (!MinimapPoint(&X, &Y, &W, &H, &fs)) return;
    plat::gfx::Texture* tex = fs->m_pImage->m_pTexture.get();
    if (!tex || W <= 0 || H <= 0 || tex->W() < W || tex->H() < H) return;
    // The pixel size is taken from the texture itself, so a 4-byte image kept in a 16-bit
    // texture (a device without 32-bit textures) is never read as 4-byte pixels.
    const bool wide = tex->Bpp() == 4;
    std::vector<uint16_t> pixels(static_cast<size_t>(W) * H);
    const plat::gfx::Locked level = tex->Lock();
    for (int y = 0; y < H; ++y) {
        const uint8_t* row = level.bits + static_cast<size_t>(y) * level.pitch;
        uint16_t* out = pixels.data() + static_cast<size_t>(y) * W;
        if (wide)
            for (int x = 0; x < W; ++x) out[x] = MinimapPixel(row + 4 * x);
        else
            std::memcpy(out, row, 2u * W);
    }
    tex->Unlock();
    const float s = GetScale() * g_fMinimapScale;
    const uint32_t key = wide ? kMinimapKey32 : 0;
    if (GetDirection() == -1)
        BltScaledMirror16(buffer, width, height, pixels.data(), W, H, s, s, X, Y, key);
    else
        BltScaled16(buffer, width, height, pixels.data(), W, H, s, s, X, Y, key);
}

void jObject::DrawMinimapFrame() {
    int X = 0, Y = 0, W = 0, H = 0;
    jSpriteFrame* fs = nullptr;
    if (!MinimapPoint(&X, &Y, &W, &H, &fs)) return;
    const float k = GetScale() * g_fMinimapScale;
    fs->DrawStretch(X - 1, Y - 1, static_cast<int>(k * static_cast<float>(W) + 2.0f),
                    static_cast<int>(k * static_cast<float>(H) + 2.0f), GetDirection(), 0xFFFFFFFF);
}
