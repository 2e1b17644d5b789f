#pragma once
// One bitmap for small images outside the display device (guild marks): load, make,
// read and write pixels, save as BMP, and draw one bitmap scaled into another.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ImageFile.h"

// Pixel formats of Create, with their GDI+ values.
constexpr int PixelFormat16bppRGB565 = 0x00021006;
constexpr int PixelFormat24bppRGB = 0x00021808;
constexpr int PixelFormat32bppARGB = 0x0026200A;

// A bitmap and the status of its last operation (0 = Ok, as GDI+ numbers them).
struct VdGdiBitmap {
    plat::image::Bitmap pixels;
    int format = PixelFormat32bppARGB;
    int lastStatus = 0;
};

class jGDIPLUS {
public:
    jGDIPLUS();
    virtual ~jGDIPLUS();
    jGDIPLUS(const jGDIPLUS&) = delete;
    jGDIPLUS& operator=(const jGDIPLUS&) = delete;

    void LoadFromFile(const std::u16string& path);
    void Create(int width, int height, int pixelFormat);
    void Release();
    bool GetPixel(int x, int y, uint32_t* argb);
    bool SetPixel(int x, int y, uint32_t argb);
    bool SaveBmp(const std::u16string& path);

    VdGdiBitmap* Bitmap() { return m_pBitmap.get(); }
    static int LiveCount();
    static int Startups();  // times the image service was started

private:
    std::unique_ptr<VdGdiBitmap> m_pBitmap;
};

// Index of the encoder with the MIME type (exact, case-sensitive), or -1.
int GetEncoderClsid(const char16_t* mimeType, int* clsid);
bool DrawGdiplusScaled(jGDIPLUS* source, jGDIPLUS* target, int x, int y, int width, int height);
