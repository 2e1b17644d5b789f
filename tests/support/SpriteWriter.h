#pragma once
// Writers of our own sprite (.spr), single-image and tile files, and of DDS images with
// DXT blocks, for tests, fuzz seeds and the sample data.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct ImageRecord {
    int32_t format = 1;
    int32_t blend = 0;
    int32_t keep = 2;
    uint8_t key[3] = {255, 0, 255};
    int32_t width = 0, height = 0;
    int32_t pixelCount = 0;      // usually width x height
    std::vector<uint8_t> data;   // pixel bytes, or the compressed image for formats 6-10
};

struct FrameRecord {
    int32_t value = 0;
    std::vector<std::array<int32_t, 4>> body;    // left, top, right, bottom (file order)
    std::vector<std::array<int32_t, 4>> attack;
    int32_t bodyCount = -1;    // -1: the number of boxes; else written as is (no boxes follow)
    int32_t attackCount = -1;
    bool hasImage = false;
    ImageRecord image;
};

// 16-bit pixels (formats 1, 3, 5) row by row.
ImageRecord Image16(int32_t format, int32_t w, int32_t h, const std::vector<uint16_t>& pixels);
// 32-bit pixels 0xAARRGGBB (format 4), stored as bytes blue, green, red, alpha.
ImageRecord Image32(int32_t w, int32_t h, const std::vector<uint32_t>& argb);
// A compressed image (formats 6-10) holding the given DDS bytes.
ImageRecord ImageDds(int32_t format, int32_t w, int32_t h, const std::vector<uint8_t>& dds);

std::vector<uint8_t> WriteImageRecord(const ImageRecord& image);
std::vector<uint8_t> WriteFrame(const FrameRecord& frame);
// frameCount < 0 writes the number of frames.
std::vector<uint8_t> WriteSprite(const std::string& name, const std::string& name2,
                                 const std::vector<FrameRecord>& frames, int32_t frameCount = -1);
std::vector<uint8_t> WriteTileFile(int32_t value, const ImageRecord* image);

// A DDS of DXT1 (fourCC 1) to DXT5 (5) blocks; blocks holds the raw block bytes.
std::vector<uint8_t> WriteDds(int dxt, int32_t w, int32_t h, const std::vector<uint8_t>& blocks);
// One DXT1 block of two 565 colours and 2-bit indices (pixel 0 in the low bits).
std::vector<uint8_t> Dxt1Block(uint16_t c0, uint16_t c1, uint32_t indices);

}  // namespace fixture
