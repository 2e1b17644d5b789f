// The tile-set reader on arbitrary bytes, then the sheet draw over what it accepted.
#include <cstdint>
#include <vector>

#include "media/device/MediaFile.h"
#include "media/device/jTileData.h"
#include "support/SpriteWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MediaFile file(std::vector<uint8_t>(data, data + size), u"fuzz.til");
    jTileData tiles;
    if (!tiles.Read(file)) {
        if (tiles.m_pImage) __builtin_trap();  // a refused file keeps no half-read sheet
        return 0;
    }
    tiles.DrawRect(0, 0, 0, 0, 32, 32, 0xFFFFFFFF);
    tiles.DrawRect(-40, 5, 992, 0, 1024, 32, 0x80FFFFFF);
    tiles.Release();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const auto sheet = fixture::Image16(1, 64, 32, std::vector<uint16_t>(64 * 32, 0x7BEF));
    out->push_back(fixture::WriteTileFile(1, &sheet));
    out->push_back(fixture::WriteTileFile(0, nullptr));
    const auto dds = fixture::ImageDds(6, 4, 4, fixture::WriteDds(1, 4, 4, fixture::Dxt1Block(0xF800, 0x001F, 0)));
    out->push_back(fixture::WriteTileFile(2, &dds));
}
