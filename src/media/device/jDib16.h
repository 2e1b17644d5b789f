#pragma once
// One frame image: its record from a sprite, image or tile file, its texture on the
// display device, and the drawing forms every sprite draw ends in.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/GfxFormat.h"
#include "platform/WinRect.h"

namespace plat::gfx {
class Texture;
}
class MediaFile;

// The stage's unrotated-draw flag: sprites are drawn without their rotation while it is set.
extern bool g_bNoRotateDraw;

class jDib16 {
public:
    jDib16();
    ~jDib16();
    jDib16(const jDib16&) = delete;
    jDib16& operator=(const jDib16&) = delete;

    bool Read(MediaFile& file, bool load);
    bool LoadFile(const std::u16string& path);
    void Reset();
    void ReleaseTexture();

    // Drawing (nothing without a device or a texture).
    void DrawQuad(int x, int y, int w, int h, float u0, float v0, float du, float dv, uint32_t colour);
    void DrawRect(int x, int y, int left, int top, int right, int bottom, uint32_t colour);
    void DrawSized(int x, int y, int w, int h, int8_t direction, uint32_t colour);
    void DrawStretch(int x, int y, int w, int h, int8_t direction, uint32_t colour);
    void DrawEx(int x, int y, int8_t direction, float scale, float angle, uint32_t colour, float px, float py);
    void DrawExXY(int x, int y, int8_t direction, float scaleX, float scaleY, float angle, uint32_t colour, float px,
                  float py);
    void DrawExGrow(int x, int y, int8_t direction, float addW, float addH, float angle, uint32_t colour, float px,
                    float py);
    void DrawPart(int x, int y, const RECT& source, int8_t direction, float scale, uint32_t colour, float px, float py);
    void DrawPartSized(int x, int y, int w, int h, const RECT& source, int8_t direction, uint32_t colour);
    // The scaled and turned quad always through the turning vertex program, however small the
    // turn (the forms above draw small turns as rectangles).
    void DrawTurned(int x, int y, int8_t direction, float drawnW, float fullW, float fullH, float angle,
                    uint32_t colour, float px, float py);

    std::u16string m_szName;
    int32_t m_nFormat = 1;
    int32_t m_nBlend = 0;
    int32_t m_nKeep = 2;
    uint8_t m_Key[3] = {255, 0, 255};
    RECT m_rcClip = {0, 0, 0, 0};
    std::unique_ptr<plat::gfx::Texture> m_pTexture;
    uint16_t m_nWidth = 0, m_nHeight = 0;
    uint16_t m_nDrawWidth = 0, m_nDrawHeight = 0;
    int32_t m_nOffsetX = 0, m_nOffsetY = 0;
    int32_t m_nPixelCount = 0;

private:
    // Common body of the scaled and rotated forms: sizes already computed.
    void DrawTransformed(int x, int y, int8_t direction, float drawnW, float fullW, float fullH, float angle,
                         uint32_t colour, float px, float py);
};

// How far a quad turned about its centre may move a pixel (and a texel under it) and still be
// drawn as the unturned rectangle.
inline constexpr double kSmallTurnMaxShift = 0.25;
// Whether a quad of quadW x quadH pixels over a texW x texH texture, turned by angle degrees
// about its centre (pivot px, py of 0), moves no point more than kSmallTurnMaxShift pixels or texels.
bool TurnsAsRect(float angle, float px, float py, int quadW, int quadH, int texW, int texH);

// Texture format of a frame format code (DXT codes 6-10 give their FourCC).
plat::gfx::Fmt DibTextureFormat(int32_t formatCode);
// Creates a texture; for DXT formats reads byteSize bytes of a compressed image from file.
bool CreateDibTexture(std::unique_ptr<plat::gfx::Texture>& out, int width, int height, plat::gfx::Fmt format,
                      MediaFile* file, uint32_t byteSize);
bool SkipDibPixels(MediaFile& file, int32_t pixelCount, int32_t formatCode, uint32_t byteSize);
