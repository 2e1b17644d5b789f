// Sprite packs (lazy and eager) and motion packs from arbitrary bytes.
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"
#include "media/device/jD3DDevice.h"
#include "media/jSpritePack.h"
#include "support/MotionWriter.h"

namespace {
// The device is created and published in the global once, before the first pack is read, and it
// stays for the whole run.
void Device() {
    static jD3DDevice* d = [] {
        auto* dev = new jD3DDevice();
        dev->Create(nullptr, 64, 64, true);
        g_pD3DDevice = dev;
        return dev;
    }();
    (void)d;
}
}  // namespace

// Each of the four readings gets its own reader, since reading moves the position, and its own
// pack, whose entries are deleted before it goes out of scope. Both seeds therefore pass through
// the sprite and the motion reader alike.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Device();
    for (bool eager : {false, true}) {
        vd::ByteReader r(data, size);
        jSpritePack p;
        p.ReadSprites(r, u"fuzz.csp", eager);
        p.DeleteEntries();
    }
    for (bool extended : {false, true}) {
        vd::ByteReader r(data, size);
        jSpritePack p;
        p.ReadMotions(r, extended);
        p.DeleteEntries();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const auto sprite = fixture::SimpleSprite(2);
    const auto motion = fixture::SimpleMotion({fixture::Frame(1, 0)});
    out->push_back(fixture::WriteSpritePack({{1, 2, {10, 11}, sprite}, {0, 0, {12}, sprite}}));
    out->push_back(fixture::WriteMotionPack({{1, 2, {10}, motion}, {0, 0, {12, 13}, motion}}));
}
