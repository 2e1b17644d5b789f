/*
 * Loads image records into textures and draws them as quads through the sprite vertex program.
 * Read parses a record's header, checks its sizes against the rest of the file, then either fills
 * a texture or passes over the pixels so that the next record can follow. The drawing forms work
 * out position and size and end in DrawQuad, which sets colour, blend and quad constants but
 * relies on its caller to have bound the texture. Turned draws load a rotation before that and put
 * the identity back afterwards. g_nLiveTextures rises in CreateDibTexture and falls in
 * ReleaseTexture, so a texture has to pass through both.
 */
#include "media/device/jDib16.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "core/ScreenSize.h"
#include "core/CLog.h"
#include "core/CMonitorWnd.h"
#include "core/TextUtil.h"
#include "media/device/MediaFile.h"
#include "media/device/PixelRoutines16.h"
#include "media/device/jD3DDevice.h"
#include "platform/GfxMath.h"
#include "platform/ImageFile.h"

using plat::gfx::Fmt;

// DrawEx tests this flag; DrawExXY and DrawExGrow turn their quads whatever it holds.
bool g_bNoRotateDraw = false;

namespace {
constexpr int kMaxTextureSide = 8192;

// Cuts toward zero, so 10.9 gives 10 and -10.9 gives -10. DrawTurned negates after the cut, which
// keeps mirrored and plain quads the same size.
inline int TruncDib(float v) { return static_cast<int>(v); }

bool IsDxtCode(int32_t code) { return code >= 6 && code <= 10; }

// Compressed codes carry their own byte size; code 4 takes four bytes a pixel and the rest two.
// The sum is done in 64 bits because a count of 2147483647 at four bytes is 8589934588, which
// would wrap in 32. A negative count yields 0 here, so Read tests for it separately.
uint64_t PixelBytes(int32_t code, int32_t count, uint32_t byteSize) {
    if (IsDxtCode(code)) return byteSize;
    const uint64_t n = count < 0 ? 0 : static_cast<uint64_t>(count);
    return code == 4 ? 4 * n : 2 * n;
}

// Texture failures go to the debug monitor, in the client code page.
void TextureLine(const char16_t* what, const std::u16string& path) {
    const std::u16string line = std::u16string(what) + u" [" + path + u"]";
    char narrow[512];
    WideToAnsi(narrow, line.c_str(), g_nCodePage, sizeof narrow);
    // The text goes in as an argument, so a percent sign in a path is not taken for a format code.
    CMonitorWnd::Print("%s", narrow);
}
}  // namespace

// Unknown codes also get A1R5G5B5, but the fill step in Read accepts codes 1, 3, 4 and 5 only, so
// such a record passes the format check and is refused there.
Fmt DibTextureFormat(int32_t code) {
    switch (code) {
    case 1:
    case 3: return Fmt::A1R5G5B5;
    case 4: return Fmt::A8R8G8B8;
    case 5: return Fmt::A4R4G4B4;
    case 6: return Fmt::DXT1;
    case 7: return Fmt::DXT2;
    case 8: return Fmt::DXT3;
    case 9: return Fmt::DXT4;
    case 10: return Fmt::DXT5;
    default: return Fmt::A1R5G5B5;
    }
}

bool SkipDibPixels(MediaFile& file, int32_t count, int32_t code, uint32_t byteSize) {
    const uint64_t n = PixelBytes(code, count, byteSize);
    auto& r = file.Reader();
    if (n > r.Remaining()) {
        r.Skip(r.Remaining() + 1);  // marks the reader failed: the file is short
        return false;
    }
    // The count is now known to fit in what remains, so narrowing it to size_t loses nothing.
    return r.Skip(static_cast<size_t>(n));
}

// Compressed formats are decoded here on the CPU and come back as a filled A8R8G8B8 texture, with
// their bytes taken from the file. Other formats come back for the caller to fill, and nothing is
// read from the file. On false, out is null and the live count is unchanged.
bool CreateDibTexture(std::unique_ptr<plat::gfx::Texture>& out, int width, int height, Fmt format, MediaFile* file,
                      uint32_t byteSize) {
    // This frees an old texture without lowering g_nLiveTextures or unbinding it from the device,
    // so the owner must call ReleaseTexture first, as Read does.
    out.reset();
    const std::u16string path = file ? file->Path() : std::u16string();
    if (!g_pD3DDevice || !g_pD3DDevice->GetDevice()) return false;
    if (plat::gfx::IsCompressed(format)) {
        if (!file) return false;
        const uint8_t* bytes = file->Reader().Take(byteSize);
        if (!bytes) return false;
        plat::image::Bitmap bmp;
        if (!plat::image::DecodeDds(bytes, byteSize, 0x00FF00FFu, bmp)) return false;
        // Sides of 1 to 8192 keep the divisions below valid. The area bound after this lets a 64
        // by 64 image fill at most 256 by 256, and a decoded image with no pixels fills nothing,
        // so the sampling loop cannot run on it.
        if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) return false;
        // The texture takes the record's size; a DDS of another size is stretched to it
        // (nearest texel), within a bound tied to the decoded image.
        if (static_cast<uint64_t>(width) * height > 16ull * bmp.w * bmp.h) return false;
        auto tex = std::make_unique<plat::gfx::Texture>(width, height, Fmt::A8R8G8B8);
        for (int y = 0; y < height; ++y) {
            // Rounding down keeps the index below bmp.h: 4 source rows over 8 texture rows are
            // read as 0, 0, 1, 1, 2, 2, 3, 3. The product is 64-bit so it cannot overflow before
            // the division.
            const int sy = static_cast<int>(static_cast<int64_t>(y) * bmp.h / height);
            uint8_t* row = tex->Row(y);
            for (int x = 0; x < width; ++x) {
                const int sx = static_cast<int>(static_cast<int64_t>(x) * bmp.w / width);
                const uint32_t v = bmp.At(sx, sy);
                std::memcpy(row + 4 * x, &v, 4);
            }
        }
        out = std::move(tex);
        ++g_nLiveTextures;
        return true;
    }
    if (!g_pD3DDevice->CheckTextureFormat(format)) {
        TextureLine(u"Err_NOTAVAILABLE", path);
        return false;
    }
    // The fixed side limit applies together with the device's own, so the smaller of the two
    // decides.
    const plat::gfx::Caps caps = g_pD3DDevice->GetDevice()->GetCaps();
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide ||
        width > caps.maxTextureWidth || height > caps.maxTextureHeight) {
        TextureLine(u"Err_INVALIDCALL", path);
        return false;
    }
    try {
        out = std::make_unique<plat::gfx::Texture>(width, height, format);
    } catch (const std::bad_alloc&) {
        TextureLine(u"Err_OUTOFMEMORY", path);
        return false;
    }
    ++g_nLiveTextures;
    out->Lock();
    out->Unlock();
    return true;
}

// m_rcClip is used by DrawPart and DrawPartSized; the other forms cull against the global
// g_rcClip.
jDib16::jDib16() { m_rcClip = {0, 0, GetScreenWidth(), GetScreenHeight()}; }

jDib16::~jDib16() { ReleaseTexture(); }

// The device is given a raw pointer when a sprite is drawn, so a texture that is still bound is
// unbound before it is freed. The early return makes repeated calls harmless and keeps the live
// count from falling twice.
void jDib16::ReleaseTexture() {
    if (!m_pTexture) return;
    if (g_pD3DDevice && g_pD3DDevice->GetDevice() && g_pD3DDevice->GetDevice()->CurrentTexture() == m_pTexture.get())
        g_pD3DDevice->GetDevice()->SetTexture(nullptr);
    m_pTexture.reset();
    --g_nLiveTextures;
}

// Puts back the values a new object starts with, except m_szName, which keeps the last loaded
// name.
void jDib16::Reset() {
    ReleaseTexture();
    m_nFormat = 1;
    m_nBlend = 0;
    m_nKeep = 2;
    m_Key[0] = 255;
    m_Key[1] = 0;
    m_Key[2] = 255;
    m_rcClip = {0, 0, GetScreenWidth(), GetScreenHeight()};
    m_nWidth = m_nHeight = m_nDrawWidth = m_nDrawHeight = 0;
    m_nOffsetX = m_nOffsetY = 0;
    m_nPixelCount = 0;
}

// The name is the part after the last slash of either kind, so "a/b\c.img" leaves "c.img". It is
// set even if the file then fails to open.
bool jDib16::LoadFile(const std::u16string& path) {
    m_szName = path;
    const size_t cut = m_szName.find_last_of(u"/\\");
    if (cut != std::u16string::npos) m_szName.erase(0, cut + 1);
    MediaFile file;
    if (!file.Open(path)) return false;
    return Read(file, true);
}

// True does not promise a texture: with load false, or with a compressed format the device lacks,
// only the header fields and draw size are set. The old texture is gone whatever the result.
bool jDib16::Read(MediaFile& file, bool load) {
    ReleaseTexture();
    auto& r = file.Reader();
    m_nFormat = r.I32();
    m_nBlend = r.I32();
    m_nKeep = r.I32();
    r.ReadBytes(m_Key, 3);
    const int32_t w = r.I32();
    const int32_t h = r.I32();
    m_nPixelCount = r.I32();
    if (!r.Ok()) return false;
    // Only the low 16 bits of each side are kept, so a stored 65537 becomes 1; the pixel count
    // check further down uses these reduced sizes.
    m_nWidth = static_cast<uint16_t>(w & 0xFFFF);
    m_nHeight = static_cast<uint16_t>(h & 0xFFFF);

    Fmt texFormat = DibTextureFormat(m_nFormat);
    uint32_t byteSize = 0;
    // Compressed records alone have this extra field, placed between the pixel count and the data.
    // Skipping it for them would shift the reads that follow by four bytes.
    if (IsDxtCode(m_nFormat)) {
        byteSize = r.U32();
        if (!r.Ok()) return false;
    }
    // Sizes are checked against what the file holds before anything is made.
    const uint64_t dataBytes = PixelBytes(m_nFormat, m_nPixelCount, byteSize);
    if (m_nPixelCount < 0 || dataBytes > r.Remaining()) {
        g_Log.WriteW(u"image record larger than its file [%s]", file.Path().c_str());
        r.Skip(r.Remaining() + 1);
        return false;
    }
    // Without a device nothing is made, but the pixels are passed over all the same, so that the
    // record after this one is read from its start.
    if (!g_pD3DDevice || !g_pD3DDevice->GetDevice()) {
        SkipDibPixels(file, m_nPixelCount, m_nFormat, byteSize);
        return false;
    }
    const bool supported = g_pD3DDevice->CheckTextureFormat(texFormat);
    // An unsupported compressed format becomes a header-only read that still succeeds, unlike the
    // uncompressed case below, which converts or fails.
    if (IsDxtCode(m_nFormat) && !supported) load = false;
    if (!load) {
        m_nDrawWidth = m_nWidth;
        m_nDrawHeight = m_nHeight;
        SkipDibPixels(file, m_nPixelCount, m_nFormat, byteSize);
        return true;
    }
    // The fill below reads width times height pixels, so another count would leave the reader off
    // the start of the next record: 100 by 50 must state 5000. The skip goes by the stated count,
    // since that was checked against the file.
    if (!IsDxtCode(m_nFormat) && static_cast<int64_t>(m_nWidth) * m_nHeight != m_nPixelCount) {
        g_Log.WriteW(u"image record with a pixel count unlike its size [%s]", file.Path().c_str());
        SkipDibPixels(file, m_nPixelCount, m_nFormat, byteSize);
        return false;
    }
    if (!supported) {
        // Code 4 is the one format with a fallback: its 32-bit pixels are packed into 16 bits as
        // they are copied.
        if (texFormat == Fmt::A8R8G8B8) {
            texFormat = Fmt::A4R4G4B4;
        } else {
            SkipDibPixels(file, m_nPixelCount, m_nFormat, byteSize);
            return false;
        }
    }
    if (!CreateDibTexture(m_pTexture, m_nWidth, m_nHeight, texFormat, &file, byteSize)) {
        // A compressed record's bytes were already taken inside CreateDibTexture, so skipping
        // again would eat into the next record. Other formats are still unread at this point.
        if (!IsDxtCode(m_nFormat)) SkipDibPixels(file, m_nPixelCount, m_nFormat, byteSize);
        return false;
    }
    if (IsDxtCode(m_nFormat)) {
        m_nDrawWidth = m_nWidth;
        m_nDrawHeight = m_nHeight;
        m_nOffsetX = m_nOffsetY = 0;
        return true;
    }
    if (m_pTexture->W() != m_nWidth || m_pTexture->H() != m_nHeight) {
        SkipDibPixels(file, m_nPixelCount, m_nFormat, byteSize);
        return false;
    }
    // Fill level 0 row by row at its own pitch.
    const plat::gfx::Locked level = m_pTexture->Lock();
    const int w16 = m_nWidth, h16 = m_nHeight;
    bool ok = true;
    if (m_nFormat == 4 && texFormat == Fmt::A8R8G8B8) {
        for (int y = 0; y < h16 && ok; ++y) ok = r.ReadBytes(level.bits + static_cast<size_t>(y) * level.pitch, 4u * w16);
    } else if ((m_nFormat == 1 || m_nFormat == 3 || m_nFormat == 5) && texFormat == DibTextureFormat(m_nFormat)) {
        for (int y = 0; y < h16 && ok; ++y) ok = r.ReadBytes(level.bits + static_cast<size_t>(y) * level.pitch, 2u * w16);
    } else if (m_nFormat == 4 && texFormat == Fmt::A4R4G4B4) {
        // The product fits in 32 bits because CreateDibTexture refused sides above 8192, which
        // caps it at 268435456 bytes.
        const uint8_t* src = r.Take(4u * w16 * h16);
        ok = src != nullptr;
        for (int y = 0; y < h16 && ok; ++y) {
            uint16_t* row = reinterpret_cast<uint16_t*>(level.bits + static_cast<size_t>(y) * level.pitch);
            for (int x = 0; x < w16; ++x) {
                const uint8_t* p = src + (static_cast<size_t>(y) * w16 + x) * 4;
                // Source bytes run blue, green, red, alpha, and the top four bits of each are
                // kept: 10 80 FF FF in hex becomes 0xFF81.
                const uint16_t v = static_cast<uint16_t>(((p[3] >> 4) << 12) | ((p[2] >> 4) << 8) | ((p[1] >> 4) << 4) | (p[0] >> 4));
                if (v != 0) row[x] = v;  // keyed copy: 0 is not written
            }
        }
    } else {
        SkipDibPixels(file, m_nPixelCount, m_nFormat, byteSize);
        m_pTexture->Unlock();
        return false;
    }
    // Unlocked before the result is tested, so a short read does not leave the texture locked.
    m_pTexture->Unlock();
    if (!ok) return false;
    m_nDrawWidth = m_nWidth;
    m_nDrawHeight = m_nHeight;
    m_nOffsetX = m_nOffsetY = 0;
    return true;
}

// --- drawing ------------------------------------------------------------------------------

namespace {
// Null when there is no device or no texture; the drawing forms stop on it, so an image read
// without its pixels draws nothing.
plat::gfx::Device* DrawDevice(const jDib16& d) {
    if (!g_pD3DDevice || !d.m_pTexture) return nullptr;
    return g_pD3DDevice->GetDevice();
}

// The pivot also selects the axis. With both values below 10000 the quad turns about Z and is
// shifted by px, py. From 10000 up, py selects a turn about Y, otherwise px selects one about X
// with 10000 taken off it. For px 10030, py 0 and 90 degrees, p is 30, q is about -30 and the
// shift about -30, -30.
void SetRotation(plat::gfx::Device* dev, float angle, float px, float py) {
    using namespace plat::gfx;
    const float rad = angle * 3.1415f / 180.0f;
    Mat4 m;
    if (px < 10000.0f && py < 10000.0f) {
        m = Multiply(RotationZ(rad), Translation(px, py, 0.0f));
    } else {
        const bool aboutY = py >= 10000.0f;
        const float p = aboutY ? px : px - 10000.0f;
        const double exact = static_cast<double>(angle) * 0.017453292519943278;
        const float c = static_cast<float>(std::cos(exact)), s = static_cast<float>(std::sin(exact));
        const float q = p * c - p * s;
        m = Multiply(aboutY ? RotationY(rad) : RotationX(rad), Translation(q, q * c + q * s, 0.0f));
    }
    // The transposed matrix fills constants 4 to 7. DrawQuad writes 0 and 1, so setting the quad
    // leaves the rotation in place.
    const Mat4 t = Transpose(m);
    dev->SetVertexShaderConstantF(4, &t.m[0][0], 4);
}

// Unturned draws do not write constants 4 to 7, so without this they would inherit the last
// rotation.
void ClearRotation(plat::gfx::Device* dev) {
    const plat::gfx::Mat4 id;
    dev->SetVertexShaderConstantF(4, &id.m[0][0], 4);
}
}  // namespace

// The shared corner quad is placed by its centre and size, in screen pixels and in texture
// fractions. A negative width mirrors it about the same centre: x 100 with w 40, and x 140 with w
// -40, both centre on 120.
void jDib16::DrawQuad(int x, int y, int w, int h, float u0, float v0, float du, float dv, uint32_t colour) {
    plat::gfx::Device* dev = DrawDevice(*this);
    if (!dev) return;
    // Callers already hold this mutex when they get here, so it has to be recursive. They take it
    // before binding the texture so that no other holder can change the binding before the draw.
    std::lock_guard lk(dev->Mutex());
    dev->SetTextureFactor(colour);
    g_pD3DDevice->SetBlendMode(m_nBlend == 1 ? 0x400 : 0);
    const float c[8] = {static_cast<float>(x) + static_cast<float>(w) * 0.5f,
                        static_cast<float>(y) + static_cast<float>(h) * 0.5f,
                        static_cast<float>(w),
                        static_cast<float>(h),
                        u0 + du * 0.5f,
                        v0 + dv * 0.5f,
                        du,
                        dv};
    dev->SetVertexShaderConstantF(0, c, 2);
    dev->DrawSpriteFan(g_SpriteQuad, 4);
}

// Draws a part of the texture at its own size, with the part's corner at x, y. On a 64 wide
// texture, left 16 and right 48 give a quad 32 pixels wide that starts at 0.25 and spans 0.5.
void jDib16::DrawRect(int x, int y, int left, int top, int right, int bottom, uint32_t colour) {
    plat::gfx::Device* dev = DrawDevice(*this);
    if (!dev) return;
    if (x + m_nWidth < g_rcClip.left || y + m_nHeight < g_rcClip.top || x >= g_rcClip.right || y >= g_rcClip.bottom)
        return;
    // The sizes are divisors below.
    if (m_nWidth == 0 || m_nHeight == 0) return;
    std::lock_guard lk(dev->Mutex());
    dev->SetTexture(m_pTexture.get());
    const float W = m_nWidth, H = m_nHeight;
    DrawQuad(x, y, right - left, bottom - top, left / W, top / H, right / W - left / W, bottom / H - top / H, colour);
}

// Direction -1 mirrors by starting at the right edge with a negative width, which covers the same
// pixels. The cull adds the image's draw size to w and h, so it is looser than the quad itself.
void jDib16::DrawSized(int x, int y, int w, int h, int8_t direction, uint32_t colour) {
    plat::gfx::Device* dev = DrawDevice(*this);
    if (!dev) return;
    if (x + m_nDrawWidth + w < g_rcClip.left || y + m_nDrawHeight + h < g_rcClip.top || x >= g_rcClip.right ||
        y >= g_rcClip.bottom)
        return;
    std::lock_guard lk(dev->Mutex());
    dev->SetTexture(m_pTexture.get());
    if (direction == -1)
        DrawQuad(x + w, y, -w, h, 0, 0, 1, 1, colour);
    else
        DrawQuad(x, y, w, h, 0, 0, 1, 1, colour);
}

// w and h are meant for the drawn part, so the undrawn margin is added unscaled: 64 wide with 60
// drawn, stretched to 100, makes a quad of 104.
void jDib16::DrawStretch(int x, int y, int w, int h, int8_t direction, uint32_t colour) {
    DrawSized(x, y, w + m_nWidth - m_nDrawWidth, h + m_nHeight - m_nDrawHeight, direction, colour);
}

bool TurnsAsRect(float angle, float px, float py, int quadW, int quadH, int texW, int texH) {
    // Turned about the quad's own centre only: a pivot moves the whole quad.
    if (angle == 0.0f || px != 0.0f || py != 0.0f || quadW == 0 || quadH == 0) return false;
    const double turn = std::fabs(static_cast<double>(angle) * 3.1415 / 180.0);
    const double w = std::abs(quadW), h = std::abs(quadH);
    // No corner, and so no point of the quad, moves further than its radius times the turn.
    const double moved = 0.5 * std::sqrt(w * w + h * h) * turn;
    // The shift is also measured in texels, since a dense texture moves more of them per pixel. A
    // 10 by 10 quad turned 2 degrees moves about 0.247 and passes over a 10 by 10 texture, but
    // over a 20 by 20 one it is 0.49 and fails. The angle is not reduced, so 360 counts as a large
    // turn.
    const double texels = moved * std::max(texW / w, texH / h);
    return moved <= kSmallTurnMaxShift && texels <= kSmallTurnMaxShift;
}

// Rotation, texture, draw and clearing share one lock, so no other holder draws with this
// rotation. A mirrored quad starts from the drawn width but spans the full one: at x 100 with 60
// drawn of 64 it runs from 160 back to 96, leaving the drawn part on 100 to 160.
void jDib16::DrawTurned(int x, int y, int8_t direction, float drawnW, float fullW, float fullH, float angle,
                        uint32_t colour, float px, float py) {
    plat::gfx::Device* dev = DrawDevice(*this);
    if (!dev) return;
    std::lock_guard lk(dev->Mutex());
    if (angle != 0.0f) SetRotation(dev, angle, px, py);
    dev->SetTexture(m_pTexture.get());
    if (direction == -1)
        DrawQuad(TruncDib(static_cast<float>(x) + drawnW), y, -TruncDib(fullW), TruncDib(fullH), 0, 0, 1, 1, colour);
    else
        DrawQuad(x, y, TruncDib(fullW), TruncDib(fullH), 0, 0, 1, 1, colour);
    if (angle != 0.0f) ClearRotation(dev);
}

void jDib16::DrawTransformed(int x, int y, int8_t direction, float drawnW, float fullW, float fullH, float angle,
                             uint32_t colour, float px, float py) {
    // A small quad turned a little covers the pixels of the unturned one (its edges lie on whole
    // pixels and move less than the half pixel to the nearest pixel centre), and each of its
    // samples moves a quarter of a texel at most: it goes the unturned way, a rectangle.
    if (TurnsAsRect(angle, px, py, TruncDib(fullW), TruncDib(fullH), m_nWidth, m_nHeight)) angle = 0.0f;
    DrawTurned(x, y, direction, drawnW, fullW, fullH, angle, colour, px, py);
}

void jDib16::DrawEx(int x, int y, int8_t direction, float scale, float angle, uint32_t colour, float px, float py) {
    if (!DrawDevice(*this)) return;
    // Angle and pivot are dropped on this path. With equal full and drawn widths of 64, scale 2
    // asks for 128.
    if (g_bNoRotateDraw) {
        DrawSized(x, y, TruncDib(m_nWidth + m_nWidth * scale - m_nDrawWidth),
                  TruncDib(m_nHeight + m_nHeight * scale - m_nDrawHeight), direction, colour);
        return;
    }
    // Only unturned quads are culled, because a turned one can reach outside its unturned box.
    if (angle == 0.0f && (x + m_nDrawWidth * scale < g_rcClip.left || y + m_nDrawHeight * scale < g_rcClip.top ||
                          x >= g_rcClip.right || y >= g_rcClip.bottom))
        return;
    DrawTransformed(x, y, direction, m_nDrawWidth * scale, m_nWidth * scale, m_nHeight * scale, angle, colour, px, py);
}

void jDib16::DrawExXY(int x, int y, int8_t direction, float scaleX, float scaleY, float angle, uint32_t colour,
                      float px, float py) {
    if (!DrawDevice(*this)) return;
    if (angle == 0.0f && (x + m_nDrawWidth * scaleX < g_rcClip.left || y + m_nDrawHeight * scaleY < g_rcClip.top ||
                          x >= g_rcClip.right || y >= g_rcClip.bottom))
        return;
    DrawTransformed(x, y, direction, m_nDrawWidth * scaleX, m_nWidth * scaleX, m_nHeight * scaleY, angle, colour, px,
                    py);
}

// Grows by pixels instead of by a factor, so the undrawn margin keeps its width, where DrawEx
// would scale it.
void jDib16::DrawExGrow(int x, int y, int8_t direction, float addW, float addH, float angle, uint32_t colour, float px,
                        float py) {
    if (!DrawDevice(*this)) return;
    if (angle == 0.0f && (x + (m_nDrawWidth + addW) < g_rcClip.left || y + (m_nDrawHeight + addH) < g_rcClip.top ||
                          x >= g_rcClip.right || y >= g_rcClip.bottom))
        return;
    DrawTransformed(x, y, direction, m_nDrawWidth + addW, m_nWidth + addW, m_nHeight + addH, angle, colour, px, py);
}

// The image is drawn whole, shifted so that at scale 1 the source corner lands on x, y: s.left 10
// with x 100 starts it at 90. The source rectangle serves for that shift and for the tests, which
// refuse one reaching outside the image.
void jDib16::DrawPart(int x, int y, const RECT& s, int8_t direction, float scale, uint32_t colour, float px, float py) {
    if (s.left < 0 || s.top < 0 || s.right > m_nWidth || s.bottom > m_nHeight) return;
    if (x + (s.right - s.left) + 1 < 0 || y + (s.bottom - s.top) + 1 < 0) return;
    if (x > m_rcClip.right || y > m_rcClip.bottom) return;
    DrawEx(x - s.left, y - s.top, direction, scale, 0.0f, colour, px, py);
}

// Here the source rectangle is measured in the resized image, so it is checked against w and h and
// not against the texture.
void jDib16::DrawPartSized(int x, int y, int w, int h, const RECT& s, int8_t direction, uint32_t colour) {
    if (s.left < 0 || s.top < 0 || s.right > w || s.bottom > h) return;
    if (x + (s.right - s.left) + 1 < 0 || y + (s.bottom - s.top) + 1 < 0) return;
    if (x > m_rcClip.right || y > m_rcClip.bottom) return;
    DrawSized(x - s.left, y - s.top, w, h, direction, colour);
}
