#pragma once
// A 2D drawing layer for a 16-bit 800 x 600 display: primary and off-screen surfaces,
// colour fills and keys, clipped blits, software blends on 16-bit pixels and saving a
// bitmap file. The client never creates it (its global stays null); it works on
// surfaces in memory.
#include <cstdint>
#include <string>
#include <vector>

struct jRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct jSurface16 {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint16_t> pixels;
    bool bColorKey = false;
    uint16_t wColorKey = 0;
    bool bSystemMemory = true;
    uint16_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

class jDraw {
public:
    static constexpr uint16_t kTransparent = 0xF81F;
    static constexpr int kOk = 0;
    static constexpr int kInvalidParams = -1;
    static constexpr int kWorkPixels = 800 * 600;

    jDraw();
    ~jDraw();

    int Create(void* window, int width, int height, int bitsPerPixel, bool fullScreen);
    int CreateOffScreen(jSurface16** out, int width, int height, bool anyMemory);
    void RestoreDisplay();
    void ReleaseSurface(jSurface16* surface);

    uint16_t MakeColor16(int r, int g, int b) const;
    int FillColor(jSurface16* surface, uint16_t color, const jRect* rect = nullptr);
    int SetColorKey(jSurface16* surface, uint16_t color);
    // Copies src (or its rectangle) to (x, y) of dst, clipped to dst; with the key,
    // source pixels equal to the source's colour key are skipped.
    int Blt(jSurface16* dst, int x, int y, jSurface16* src, const jRect* srcRect, bool useColorKey);
    int InitPalette();

    // Software operations on 16-bit surfaces.
    void CopyImage16(jSurface16* dst, const uint16_t* image, int width, int height);
    void CopyRgb555Masked(jSurface16* dst, const uint16_t* image, int width, int height);
    void CopyArgb32(jSurface16* dst, const uint32_t* image, int width, int height);
    void Blend50(jSurface16* dst, const jSurface16* src);
    void FillNonKey(jSurface16* surface, uint16_t color);

    // Writes a .bmp: 16-bit and deeper surfaces are written as 24 bits per pixel.
    bool SaveBitmap(const jSurface16& surface, const std::string& file) const;

    int32_t m_nWidth = 800;
    int32_t m_nHeight = 600;
    int32_t m_nBitsPerPixel = 16;
    bool m_bFullScreen = false;
    uint8_t m_bRgb565 = 1;
    int32_t m_nDesktopBits = 16;
    uint32_t m_dwCoopLevel = 0;
    int32_t m_nLastResult = kOk;
    uint32_t m_dwFadeTick = 0;
    jSurface16* m_pPrimary = nullptr;
    jSurface16* m_pBack = nullptr;
    std::vector<uint16_t> m_WorkBuffer;
    int32_t m_anSlots[100][4];
    uint8_t m_aSum5[32][32], m_aMax5[32][32], m_aScreen5[32][32];
    uint8_t m_aSum6[64][64], m_aMax6[64][64], m_aScreen6[64][64];

private:
    std::vector<jSurface16*> m_Surfaces;
};

extern jDraw* g_pDraw;
