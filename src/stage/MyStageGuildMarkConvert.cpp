// A picture the player chose becomes the guild mark: shrunk to 16 x 16, kept as RGB565 values
// column by column for the upload, shown as a texture and written as the preview bitmap.
#include <algorithm>
#include <iterator>

#include "core/CLog.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/device/jDib16.h"
#include "media/jGDIPLUS.h"
#include "platform/FileSystem.h"
#include "platform/GfxSurface.h"
#include "protocol/FieldStates.h"
#include "stage/MyStage.h"

namespace {

// The stored block, the texture and the preview all take this side, so a new value also needs a
// destination array that holds side times side values, 256 at present.
constexpr int kMarkSideConvert = 16;
constexpr char16_t kMarkFolderConvert[] = u"./UserData/GuildMark";
constexpr char16_t kPreviewFile[] = u"./Guild/Test.bmp";
// The guild messenger window shows the preview in its static 14485.
constexpr int kPreviewDialog = 14714, kPreviewStatic = 14485;

// Drops alpha and the low bits of each channel: 0xFFFF8040 gives 0xF800 | 0x0400 | 0x0008 =
// 0xFC08.
uint16_t ToRgb565(uint32_t argb) {
    const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return static_cast<uint16_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
}

// Puts the bits back in their places and leaves the lost low ones at 0, alpha too: 0xFC08 becomes
// 0x00F88040, not the 0xFFFF8040 it came from.
uint32_t FromRgb565(uint16_t v) {
    return (static_cast<uint32_t>(v & 0xF800) << 8) | (static_cast<uint32_t>(v & 0x07E0) << 5) |
           (static_cast<uint32_t>(v & 0x001F) << 3);
}

}  // namespace

bool MyStage::ConvertGuildMark(const std::u16string& path) {
    if (g_bDirectServerMode && !plat::fs::IsDir(kMarkFolderConvert)) {
        plat::fs::MakeDir(u"./UserData");
        plat::fs::MakeDir(kMarkFolderConvert);
    }

    // A picture that cannot be read leaves the previous mark as it was.
    jGDIPLUS source;
    source.LoadFromFile(path);
    VdGdiBitmap* loaded = source.Bitmap();
    if (!loaded || loaded->lastStatus != 0 || loaded->pixels.w <= 0 || loaded->pixels.h <= 0) {
        g_Log.Write("guild mark picture not loaded, previous mark kept");
        return false;
    }

    // From here the old image is gone: if the texture cannot be made, the pointer ends as null and
    // the method fails, while m_awGuildMarkBlock still holds the previous values.
    delete m_pGuildMarkImage;
    m_pGuildMarkImage = new jDib16;
    if (!CreateDibTexture(m_pGuildMarkImage->m_pTexture, kMarkSideConvert, kMarkSideConvert, plat::gfx::Fmt::X8R8G8B8,
                          nullptr, 0)) {
        delete m_pGuildMarkImage;
        m_pGuildMarkImage = nullptr;
        return false;
    }

    jGDIPLUS small;
    small.Create(kMarkSideConvert, kMarkSideConvert, PixelFormat16bppRGB565);
    DrawGdiplusScaled(&source, &small, 0, 0, kMarkSideConvert, kMarkSideConvert);
    uint16_t block[kMarkSideConvert * kMarkSideConvert];
    for (int y = 0; y < kMarkSideConvert; ++y)
        for (int x = 0; x < kMarkSideConvert; ++x) {
            // A GetPixel that writes nothing leaves opaque black here.
            uint32_t argb = 0xFF000000u;
            small.GetPixel(x, y, &argb);
            // x picks the column: pixel (2, 5) goes to 2 * 16 + 5 = 37. The texture and preview
            // loops read with the same index and have to change with it.
            block[x * kMarkSideConvert + y] = ToRgb565(argb);
        }
    std::copy(std::begin(block), std::end(block), m_awGuildMarkBlock);

    plat::gfx::Texture& tex = *m_pGuildMarkImage->m_pTexture;
    plat::gfx::Locked lock = tex.Lock();
    for (int y = 0; y < kMarkSideConvert && lock.bits; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(lock.bits + static_cast<size_t>(y) * lock.pitch);
        for (int x = 0; x < kMarkSideConvert; ++x) row[x] = FromRgb565(block[x * kMarkSideConvert + y]);
    }
    tex.Unlock();
    m_pGuildMarkImage->m_nWidth = m_pGuildMarkImage->m_nHeight = kMarkSideConvert;
    m_pGuildMarkImage->m_nPixelCount = kMarkSideConvert * kMarkSideConvert;

    jGDIPLUS preview;
    preview.Create(kMarkSideConvert, kMarkSideConvert, PixelFormat24bppRGB);
    // Filled from the block, not from the shrunken picture, so that the bitmap shows the colours
    // as RGB565 keeps them.
    for (int y = 0; y < kMarkSideConvert; ++y)
        for (int x = 0; x < kMarkSideConvert; ++x)
            preview.SetPixel(x, y, 0xFF000000u | FromRgb565(block[x * kMarkSideConvert + y]));
    if (CGUIDialog* d = FindGameDialog(kPreviewDialog); d && d->IsVisible())
        d->AddStatic(kPreviewStatic, 288, 278, nullptr, 0, false);
    // The mark itself is already in place, so a failed save is logged and the conversion still
    // counts as a success.
    if (!preview.SaveBmp(kPreviewFile)) g_Log.Write("guild mark preview not saved to ./Guild/Test.bmp");
    return true;
}
