/*
 * Steps one piece through the frames of its motion and draws the layers, on the device or into a
 * 256 by 256 picture of 16-bit pixels. The owner sets m_pSprite and m_pMotion, and Process then
 * advances the frame and the particles while the piece is in view. Frame data is looked up through
 * GetMotionFrame, and m_nLayer selects which of the three layers the helpers read. The layer
 * drawing methods set it before they call a helper, and LayerGuard puts it back to 0. A pooled
 * object goes through Reset first, which also provides the particle manager.
 */
#include "media/jMotionInstance.h"

#include <cstring>
#include <vector>

#include "core/ScreenSize.h"
#include "media/CParticleManager.h"
#include "media/device/PixelRoutines16.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "platform/GfxSurface.h"
#include "media/WorldQueries.h"

namespace {
// The cast cuts toward zero, so 2.7 gives 2 and -2.7 gives -2.
int TruncInstance(double v) { return static_cast<int>(v); }
constexpr int kBufferSize = 256;

// Restores the queried layer to 0 however a drawing operation returns.
struct LayerGuard {
    int32_t& layer;
    ~LayerGuard() { layer = 0; }
};

// A1R5G5B5 with the alpha bit set, the picture's own format.
uint16_t PackArgb1555(uint8_t r, uint8_t g, uint8_t b) {
    // Each channel keeps its upper five bits. Red 255, green 128 and blue 8 become 31, 16 and 1,
    // which pack to 0xFE01.
    return static_cast<uint16_t>(0x8000 | ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
}
}  // namespace

jMotionInstance::~jMotionInstance() { ReleaseParticles(); }

// The pointer is nulled after the delete, so a further call, such as the one from the destructor,
// returns at once.
void jMotionInstance::ReleaseParticles() {
    if (!m_pParticles) return;
    m_pParticles->Clear();
    delete m_pParticles;
    m_pParticles = nullptr;
}

// m_fScale and the effect fields are not touched here and keep their values across a reset.
void jMotionInstance::Reset() {
    // A world reset passes every pooled object through here: the manager it already holds is
    // emptied and restarted as a new one would be, instead of freed and allocated again.
    if (m_pParticles) {
        m_pParticles->Clear();
        m_pParticles->m_fGravity = 0.0f;
    } else {
        m_pParticles = new CParticleManager;
    }
    m_pParticles->Start();
    m_nItemId = 0;
    m_dwColor = 0xFFFFFFFF;
    m_pSprite = nullptr;
    m_pMotion = nullptr;
    m_nLayer = 0;
    m_bShown = 0;
    m_bLoop = 1;
    m_cDirection = 1;
    m_nAction = 0;
    m_nFrame = 0;
    m_nFrameTicks = 0;
    m_bFrameChanged = 0;
    m_nPosMode = 1;
    m_dX = m_dY = 0.0;
}

int jMotionInstance::FrameCount() { return m_pMotion ? m_pMotion->GetFrameCount(m_nAction) : 0; }

// The frame index and its ticks stay as they were. If the new action is shorter, GetMotionFrame
// returns nullptr until SetFrame or ResetFrame brings the index back into range.
bool jMotionInstance::SetAction(int action) {
    if (!m_pMotion || action < 0 || action >= m_pMotion->m_nActionCount) return false;
    m_nAction = action;
    return true;
}

bool jMotionInstance::SetFrame(int frame) {
    const int n = FrameCount();
    if (n <= 0 || frame < 0 || frame >= n) return false;
    m_nFrame = frame;
    return true;
}

// The ticks are not reloaded; LoadFrameDuration does that for the frame now chosen.
bool jMotionInstance::ResetFrame() {
    if (FrameCount() <= 0) return false;
    m_nFrame = 0;
    return true;
}

bool jMotionInstance::NextFrame() {
    const int n = FrameCount();
    if (m_nFrame + 1 < n) {
        ++m_nFrame;
        return true;
    }
    // At the end the index is held on the last frame, which also pulls back an index left over
    // from a longer action. With 4 frames, index 3 stays 3 and index 7 becomes 3, and both return
    // false.
    m_nFrame = n > 0 ? n - 1 : 0;
    return false;
}

bool jMotionInstance::IsLastFrame() {
    const int n = FrameCount();
    return n > 0 && m_nFrame == n - 1;
}

bool jMotionInstance::LoadFrameDuration() {
    jMotionFrame* f = GetMotionFrame();
    m_nFrameTicks = f ? f->sDuration : 0;
    return f != nullptr;
}

// One call is one tick. A frame loaded with duration 3 counts 2, 1, 0, and the third call moves
// on. Durations of 0 and 1 both last a single call, because the count is lowered before it is
// tested.
bool jMotionInstance::Advance() {
    if (!GetMotionFrame()) return false;
    --m_nFrameTicks;
    if (IsLastFrame()) {
        if (m_nFrameTicks > 0) {
            m_bFrameChanged = 0;
        } else {
            // A looping motion starts over at frame 0 with its duration loaded. A motion that does
            // not loop stays on the last frame with 0 ticks, so each later call reports
            // m_bFrameChanged as 1 again.
            if (m_bLoop) {
                m_nFrame = 0;
                LoadFrameDuration();
            } else {
                m_nFrameTicks = 0;
            }
            m_bFrameChanged = 1;
        }
    } else if (m_nFrameTicks > 0) {
        m_bFrameChanged = 0;
    } else {
        NextFrame();
        LoadFrameDuration();
        m_bFrameChanged = 1;
    }
    return true;
}

bool jMotionInstance::Process(const RECT& view) {
    // A piece out of view stands still: neither its frame nor its particles move on. The same
    // holds for a piece whose current layer has no sprite frame, as IsInView is then false.
    if (!IsInView(view)) return false;
    Advance();
    if (m_pParticles) {
        EmitDecoration(1);
        // Without a loaded world map the particles are still updated, with a size and camera
        // position of 0.
        int w = 0, h = 0, cx = 0, cy = 0;
        if (WorldMapLoaded()) {
            const RECT b = WorldMapBounds();
            w = b.right - b.left;
            h = b.bottom - b.top;
            cx = static_cast<int>(WorldCameraX());
            cy = static_cast<int>(WorldCameraY());
        }
        m_pParticles->Update(w, h, cx, cy);
    }
    return true;
}

// Looked up afresh on each call, so a changed motion, action or frame takes effect at once. A null
// motion or an index out of range gives nullptr.
jMotionFrame* jMotionInstance::GetMotionFrame() {
    if (!m_pMotion) return nullptr;
    jMotionAction* a = m_pMotion->GetAction(m_nAction);
    return a ? a->GetFrame(m_nFrame) : nullptr;
}

// Outputs are written only when there is a current frame. A layer number other than 1 or 2 reads
// layer 0.
bool jMotionInstance::LayerValues(int& sprite, int& x, int& y, int& pass) {
    jMotionFrame* f = GetMotionFrame();
    if (!f) return false;
    switch (m_nLayer) {
    case 1: sprite = f->sSprite1; x = f->sX1; y = f->sY1; pass = f->sPass1; break;
    case 2: sprite = f->sSprite2; x = f->sX2; y = f->sY2; pass = f->sPass2; break;
    default: sprite = f->sSprite0; x = f->sX0; y = f->sY0; pass = f->sPass0; break;
    }
    return true;
}

// Gives -1 when there is no frame, and also when the layer is empty, since an unused layer stores
// -1 as its sprite.
int jMotionInstance::GetSpriteFrameIndex() {
    int s, x, y, p;
    return LayerValues(s, x, y, p) ? s : -1;
}

jSpriteFrame* jMotionInstance::GetSpriteFrame() {
    if (!m_pSprite) return nullptr;
    const int i = GetSpriteFrameIndex();
    // The index comes from the motion file and may not fit this sprite, so it is tested against
    // the sprite's count and against the vector it indexes. The pointer returned leads into that
    // vector and lasts only as long as its elements stay in place.
    if (i < 0 || i >= m_pSprite->GetFrameCount() || static_cast<size_t>(i) >= m_pSprite->m_Frames.size())
        return nullptr;
    return &m_pSprite->m_Frames[i];
}

// The offset is scaled but neither mirrored nor moved by the piece's position, unlike
// GetLayerScreenPos.
bool jMotionInstance::GetLayerOffset(int& ox, int& oy) {
    int s, x, y, p;
    if (!LayerValues(s, x, y, p)) return false;
    ox = TruncInstance(x * m_fScale);
    oy = TruncInstance(y * m_fScale);
    return true;
}

bool jMotionInstance::GetScreenPos(const RECT& view, int& x, int& y) {
    if (!GetMotionFrame()) return false;
    // In mode 2 the position is already in screen coordinates. In the other modes it is a world
    // position, and the view's corner is subtracted.
    if (m_nPosMode == 2) {
        x = TruncInstance(m_dX);
        y = TruncInstance(m_dY);
    } else {
        x = TruncInstance(m_dX - view.left);
        y = TruncInstance(m_dY - view.top);
    }
    return true;
}

bool jMotionInstance::GetLayerScreenPos(const RECT& view, int& x, int& y) {
    int s, lx, ly, p;
    if (!LayerValues(s, lx, ly, p)) return false;
    const double px = m_nPosMode == 2 ? m_dX : m_dX - view.left;
    const double py = m_nPosMode == 2 ? m_dY : m_dY - view.top;
    // The sum is cut to an integer once, after scaling and mirroring. With m_dX 500, view.left
    // 100, a layer offset of 10 and scale 1, direction 1 gives 410 and direction -1 gives 390.
    x = TruncInstance(px + lx * m_fScale * m_cDirection);
    y = TruncInstance(py + ly * m_fScale);
    return true;
}

bool jMotionInstance::GetLayerRect(const RECT& view, RECT& out) {
    int s, lx, ly, p;
    jSpriteFrame* sf = GetSpriteFrame();
    if (!sf || !LayerValues(s, lx, ly, p)) return false;
    const int ox = m_nPosMode == 2 ? 0 : view.left, oy = m_nPosMode == 2 ? 0 : view.top;
    RECT size{};
    if (!sf->GetSizeRect(&size)) return false;
    const int w = TruncInstance((size.right - size.left) * m_fScale), h = TruncInstance((size.bottom - size.top) * m_fScale);
    // The rectangle is centred on the piece and then moved by the layer offset. A frame 40 wide at
    // scale 1.5 is 60 wide, so a piece at 400 starts at 370, and an offset of 10 shifts it by 15
    // to span 385 to 445.
    const int left0 = TruncInstance(m_dX - ox - w / 2), top0 = TruncInstance(m_dY - oy - h / 2);
    const float dxs = m_cDirection * m_fScale * lx;
    out = {TruncInstance(left0 + dxs), TruncInstance(m_fScale * ly + top0), TruncInstance(dxs + left0 + w), TruncInstance(m_fScale * ly + top0 + h)};
    return true;
}

// Tests the rectangle of the layer in m_nLayer, which is layer 0 outside a drawing method.
// Touching an edge counts as in view.
bool jMotionInstance::IsInView(const RECT& view) {
    RECT r{};
    if (!GetLayerRect(view, r)) return false;
    // The rectangle is relative to the view's corner, so only the view's width and height matter.
    // In mode 2 the limits are those of the screen.
    const int w = m_nPosMode == 2 ? GetScreenWidth() : view.right - view.left;
    const int h = m_nPosMode == 2 ? GetScreenHeight() : view.bottom - view.top;
    return r.left <= w && r.right >= 0 && r.top <= h && r.bottom >= 0;
}

void jMotionInstance::DrawCurrentLayer(const RECT* view, float angle, uint32_t colour) {
    jSpriteFrame* sf = GetSpriteFrame();
    if (!sf) return;
    int x = 0, y = 0;
    static const RECT kZero = {0, 0, 0, 0};
    // A null view counts as one with its corner at 0, 0, so world coordinates are then used as
    // screen coordinates.
    if (!GetLayerScreenPos(view ? *view : kZero, x, y)) return;
    sf->DrawCenterEx(x, y, m_cDirection, m_fScale, angle, colour, 0.0f, 0.0f);
}

// Draws the layers of the current frame that belong to the pass. The three tests are independent,
// so layers sharing a pass are drawn in the order 0, 1, 2. The angle turns layer 0 alone, and not
// in the own-colour pass.
void jMotionInstance::DrawLayers(const RECT* view, int pass, uint32_t colour, float angle) {
    // The guard resets m_nLayer on every return path. A value left at 1 or 2 would make later
    // calls such as IsInView measure the wrong layer.
    LayerGuard guard{m_nLayer};
    jMotionFrame* f = GetMotionFrame();
    if (!f) return;
    const bool own = pass == kOwnColourPass;
    const uint32_t c = own ? colour : m_dwColor;
    if (f->sPass0 == pass) {
        m_nLayer = 0;
        if (own) {
            DrawCurrentLayer(view, 0.0f, colour);
        } else {
            // Texture stage switching for brightened owners has no counterpart in the software
            // device: particles are drawn modulated in either case.
            if (WorldProjectOpen() && m_pParticles && view)
                m_pParticles->Render(*view, 0, 255, 255, 255, TruncInstance(m_dX), TruncInstance(m_dY));
            DrawCurrentLayer(view, angle, m_dwColor);
        }
    }
    if (f->sPass1 == pass) {
        m_nLayer = 1;
        DrawCurrentLayer(view, 0.0f, c);
    }
    if (f->sPass2 == pass) {
        m_nLayer = 2;
        DrawCurrentLayer(view, 0.0f, c);
    }
}

// The pass of layer 0 decides for both layers. Layer 1 takes its place when asked for and when it
// has a sprite frame; otherwise layer 0 is drawn. The layer 1 branch uses m_dwColor even in the
// own-colour pass.
void jMotionInstance::DrawLayer(const RECT* view, int pass, int preferSecond, uint32_t colour) {
    LayerGuard guard{m_nLayer};
    jMotionFrame* f = GetMotionFrame();
    if (!f || f->sPass0 != pass) return;
    if (preferSecond > 0) {
        m_nLayer = 1;
        if (GetSpriteFrame()) {
            DrawCurrentLayer(view, 0.0f, m_dwColor);
            return;
        }
    }
    m_nLayer = 0;
    DrawCurrentLayer(view, 0.0f, pass == kOwnColourPass ? colour : m_dwColor);
}

// The angle also selects the layer: any angle but 0 draws layer 1 turned, and 0 draws layer 2
// upright. Each layer is tested against its own pass.
void jMotionInstance::DrawLayerRotated(const RECT* view, int pass, float angle) {
    LayerGuard guard{m_nLayer};
    jMotionFrame* f = GetMotionFrame();
    if (!f) return;
    static const RECT kZero = {0, 0, 0, 0};
    const RECT& v = view ? *view : kZero;
    if (angle != 0.0f) {
        if (f->sPass1 != pass) return;
        m_nLayer = 1;
        jSpriteFrame* sf = GetSpriteFrame();
        int x = 0, y = 0;
        if (!sf || !sf->m_pImage || !GetLayerScreenPos(v, x, y)) return;
        const int hw = sf->m_pImage->m_nWidth / 2, hh = sf->m_pImage->m_nHeight / 2;
        // The angle is multiplied by the direction so that a mirrored piece turns the mirrored
        // way. An image of 64 by 40 is moved by 32 and 20 before it is drawn.
        sf->DrawCenterEx(x - hw, y - hh, m_cDirection, m_fScale, angle * m_cDirection, m_dwColor, 0.0f,
                         static_cast<float>(hh));
    } else {
        if (f->sPass2 != pass) return;
        m_nLayer = 2;
        jSpriteFrame* sf = GetSpriteFrame();
        int x = 0, y = 0;
        if (!sf || !sf->m_pImage || !GetLayerScreenPos(v, x, y)) return;
        sf->DrawCenterEx(x, y, m_cDirection, m_fScale, 0.0f, m_dwColor, static_cast<float>(sf->m_pImage->m_nHeight / 2),
                         0.0f);
    }
}

// Takes frame 0 of the sprite whatever sprite the motion frame names, and the caller's position
// without scale or direction. The motion frame serves only to match the pass.
void jMotionInstance::DrawFirstFrameAt(int x, int y, int pass, uint32_t colour) {
    jMotionFrame* f = GetMotionFrame();
    if (!m_pSprite || m_pSprite->GetFrameCount() <= 0 || m_pSprite->m_Frames.empty() || !f || f->sPass0 != pass)
        return;
    m_pSprite->m_Frames[0].DrawEx(x, y, 1, 1.0f, 0.0f, pass == kOwnColourPass ? colour : m_dwColor, 0.0f, 0.0f);
}

// Copies the layer in m_nLayer into the picture, so the caller must have set it. The offset
// follows m_fScale, but the pixels are copied at their own size.
void jMotionInstance::CopyLayerToBuffer(const RECT* view, uint16_t* buffer, int dx, int dy, bool formatAware) {
    jSpriteFrame* sf = GetSpriteFrame();
    if (!sf || !sf->m_pImage || !buffer) return;
    jDib16& img = *sf->m_pImage;
    int ox = 0, oy = 0;
    if (!GetLayerOffset(ox, oy)) return;
    // A layer with blend 1 goes to the device through DrawCenterEx and leaves the buffer as it
    // was.
    if (formatAware && img.m_nBlend == 1) {
        int x = ox, y = oy;
        if (view) GetLayerScreenPos(*view, x, y);
        sf->DrawCenterEx(x, y, m_cDirection, m_fScale, 0.0f, 0x64646464, 0.0f, 0.0f);
        return;
    }
    if (!img.m_pTexture) return;
    const int w = img.m_nWidth, h = img.m_nHeight;
    // The image is centred on column 128 and row 216 of the picture before offsets. An image 40 by
    // 60 with no offsets starts at 128 - 20 = 108 and 216 - 30 = 186.
    const int x = img.m_nOffsetX + ox - dx * m_cDirection - w / 2 + 128;
    const int y = img.m_nOffsetY + oy - h / 2 - dy + 216;
    plat::gfx::Texture& tex = *img.m_pTexture;
    plat::gfx::Locked lock = tex.Lock();
    if (!lock.bits) return;
    if (formatAware && img.m_nFormat == 4 && img.m_nBlend == 0) {
        // 32-bit layer: packed into the picture's A1R5G5B5 with the alpha bit set.
        std::vector<uint16_t> conv(static_cast<size_t>(w) * h, 0);
        // The image size and the texture size are both limits, as the two may differ. Points
        // outside the texture keep the 0 that conv was filled with.
        for (int row = 0; row < h && row < tex.H(); ++row) {
            const uint8_t* src = lock.bits + static_cast<size_t>(row) * lock.pitch;
            for (int col = 0; col < w && col < tex.W(); ++col) {
                const uint8_t* px = src + col * 4;
                const uint8_t a = px[3];
                if (a == 0) continue;
                uint16_t v = PackArgb1555(px[2], px[1], px[0]);
                if (img.m_nKeep != 4 && a != 255) {
                    // Blended over what the picture already holds at that point.
                    const int bx = x + col, by = y + row;
                    uint16_t under = 0;
                    // A point that falls outside the picture has nothing under it to read and is
                    // mixed with 0.
                    if (bx >= 0 && by >= 0 && bx < kBufferSize && by < kBufferSize)
                        under = buffer[by * kBufferSize + bx];
                    // The mix is done on five-bit channels with alpha from 0 to 255. Alpha 128
                    // with 31 over 0 gives 31 * 128 / 255 = 15.
                    auto mix = [a](int s, int d) { return (s * a + d * (255 - a)) / 255; };
                    const int r = mix(px[2] >> 3, (under >> 10) & 31), g = mix(px[1] >> 3, (under >> 5) & 31),
                              b = mix(px[0] >> 3, under & 31);
                    v = static_cast<uint16_t>(0x8000 | (r << 10) | (g << 5) | b);
                }
                conv[static_cast<size_t>(row) * w + col] = v;
            }
        }
        BltScaledOver16(buffer, kBufferSize, kBufferSize, conv.data(), w, h, 1.0f, 1.0f, x, y, 0);
    } else {
        // The pitch is in bytes and the pixels are 16 bits wide, so half of it is the row length
        // in pixels.
        BltKey16(buffer, lock.pitch / 2, kBufferSize, kBufferSize, reinterpret_cast<const uint16_t*>(lock.bits), w, h,
                 x, y, 0);
    }
    // Unlocking comes after both branches because the second one reads straight from lock.bits.
    tex.Unlock();
}

void jMotionInstance::DrawLayerToBuffer(const RECT* view, int pass, int preferSecond, uint16_t* buffer, int dx,
                                        int dy) {
    LayerGuard guard{m_nLayer};
    jMotionFrame* f = GetMotionFrame();
    if (!f || f->sPass0 != pass) return;
    if (preferSecond > 0) {
        m_nLayer = 1;
        if (GetSpriteFrame()) {
            CopyLayerToBuffer(view, buffer, dx, dy, false);
            return;
        }
    }
    m_nLayer = 0;
    CopyLayerToBuffer(view, buffer, dx, dy, false);
}

// The angle picks layer 1 or 2 as in DrawLayerRotated, but the pixels are copied unturned.
void jMotionInstance::DrawLayerRotatedToBuffer(int pass, float angle, uint16_t* buffer, int dx, int dy) {
    LayerGuard guard{m_nLayer};
    jMotionFrame* f = GetMotionFrame();
    if (!f) return;
    const int layer = angle != 0.0f ? 1 : 2;
    if ((layer == 1 ? f->sPass1 : f->sPass2) != pass) return;
    m_nLayer = layer;
    CopyLayerToBuffer(nullptr, buffer, dx, dy, false);
}

// Layer 0 alone is copied format-aware, so blend 1 and 32-bit images are treated specially there
// and not in layers 1 and 2.
void jMotionInstance::DrawLayersToBuffer(const RECT* view, int pass, uint16_t* buffer, int dx, int dy) {
    LayerGuard guard{m_nLayer};
    jMotionFrame* f = GetMotionFrame();
    if (!f) return;
    if (f->sPass0 == pass) {
        m_nLayer = 0;
        CopyLayerToBuffer(view, buffer, dx, dy, true);
    }
    if (f->sPass1 == pass) {
        m_nLayer = 1;
        CopyLayerToBuffer(view, buffer, dx, dy, false);
    }
    if (f->sPass2 == pass) {
        m_nLayer = 2;
        CopyLayerToBuffer(view, buffer, dx, dy, false);
    }
}
