// BMP, PNG, JPEG and DDS decoders from arbitrary bytes.
#include <cstdint>
#include <vector>

#include "platform/ImageFile.h"
#include "support/SpriteWriter.h"

// Hands the same bytes to all three decoders in turn, so DecodeBmp and DecodeDds run whatever
// Decode made of them. The bitmap is shared, so a later decoder may start with an earlier one's
// pixels. Return values are ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::image::Bitmap bmp;
    plat::image::Decode(data, size, bmp);
    plat::image::DecodeBmp(data, size, bmp);
    plat::image::DecodeDds(data, size, 0x00FF00FF, bmp);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    plat::image::Bitmap b;
    b.w = 3;
    b.h = 2;
    // Six pixels, matching w * h = 3 * 2.
    b.argb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF808080};
    std::vector<uint8_t> bytes;
    if (plat::image::EncodeBmp24(b, bytes)) out->push_back(bytes);
    if (plat::image::EncodePng(b, bytes)) out->push_back(bytes);
    if (plat::image::EncodeJpeg(b, 80, bytes)) out->push_back(bytes);
    out->push_back(fixture::WriteDds(1, 4, 4, fixture::Dxt1Block(0xF800, 0x001F, 0x1B)));
}
