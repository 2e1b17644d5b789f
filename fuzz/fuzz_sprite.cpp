// Sprite, single-image and tile records from arbitrary bytes, read with images loaded
// on a small display device.
#include <cstdint>
#include <vector>

#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "support/SpriteWriter.h"

namespace {
// The device is created on the first call and kept, and the global pointer is set with it, so both
// readers below find a device when they load images.
jD3DDevice* Device() {
    static jD3DDevice* d = [] {
        auto* dev = new jD3DDevice();
        dev->Create(nullptr, 64, 64, true);
        g_pD3DDevice = dev;
        return dev;
    }();
    return d;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Device();
    std::vector<uint8_t> bytes(data, data + size);
    {
        // Each reader opens its own file over the same bytes, so how far the sprite reader got
        // does not matter to the image reader.
        MediaFile file(bytes, u"fuzz.spr");
        jSprite spr;
        // Only a sprite that was read in full is drawn.
        if (spr.Read(file, true)) spr.Draw(0, 1, 1);
    }
    {
        MediaFile file(bytes, u"fuzz.img");
        jDib16 dib;
        dib.Read(file, true);
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    using namespace fixture;
    FrameRecord a;
    a.hasImage = true;
    a.body = {{1, 2, 3, 4}};
    a.image = Image16(1, 3, 2, {0x8001, 0, 0x8003, 0x7C1F, 0x8005, 0xFFFF});
    FrameRecord b;
    b.hasImage = true;
    b.image = Image32(2, 2, {0xFF000000, 0x80FFFFFF, 0, 0x12345678});
    FrameRecord c;
    c.hasImage = true;
    c.image = ImageDds(6, 4, 4, WriteDds(1, 4, 4, Dxt1Block(0xF800, 0x001F, 0x1B)));
    FrameRecord d;
    d.hasImage = true;
    std::vector<uint8_t> dxt5(8, 0x7F);
    const auto blk = Dxt1Block(0x07E0, 0x001F, 0xE4);
    // A DXT5 block has 16 bytes, eight for alpha followed by a colour block of eight.
    dxt5.insert(dxt5.end(), blk.begin(), blk.end());
    d.image = ImageDds(10, 4, 4, WriteDds(5, 4, 4, dxt5));
    out->push_back(WriteSprite("seed", "two", {a, b, c, d}));
    // Bare image records, without the sprite around them, feed the second reader.
    out->push_back(WriteImageRecord(a.image));
    out->push_back(WriteImageRecord(c.image));
}
