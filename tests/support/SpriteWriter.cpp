/*
 * Builds binary images of sprite, image, tile and DDS data in memory, as byte vectors that callers
 * can save or hand to a reader. The Image functions fill an ImageRecord, and the Write functions
 * turn records into bytes by appending to one growing vector, where the order of calls is the file
 * layout. Counts and sizes held in the records are written without being checked against the data,
 * so a test can produce files that contradict themselves.
 */
#include "support/SpriteWriter.h"

#include <algorithm>
#include <cstring>

#include "platform/ByteReader.h"

namespace fixture {

namespace {
// Shifting makes the byte order little-endian whatever the host is: 0x00000102 becomes 02 01 00
// 00. Negative values arrive here cast to unsigned, so -1 becomes FF FF FF FF.
void Put32SpriteWriter(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
void PutName(std::vector<uint8_t>& v, const std::string& s) {
    const size_t at = v.size();
    // The field grows before data() is taken, since resizing may move the buffer. A short name is
    // padded with zeros; one of 128 bytes or more is cut and leaves no terminating zero.
    v.resize(at + 128, 0);
    std::memcpy(v.data() + at, s.data(), std::min<size_t>(s.size(), 128));
}
void PutBoxes(std::vector<uint8_t>& v, const std::vector<std::array<int32_t, 4>>& boxes, int32_t count) {
    // A given count stands alone even if boxes is not empty: a count of 3 writes just 03 00 00 00.
    // Otherwise the real size is followed by 16 bytes for each box.
    if (count >= 0) {
        Put32SpriteWriter(v, static_cast<uint32_t>(count));
        return;
    }
    Put32SpriteWriter(v, static_cast<uint32_t>(boxes.size()));
    for (const auto& b : boxes)
        for (int32_t x : b) Put32SpriteWriter(v, static_cast<uint32_t>(x));
}
}  // namespace

ImageRecord Image16(int32_t format, int32_t w, int32_t h, const std::vector<uint16_t>& pixels) {
    ImageRecord r;
    r.format = format;
    r.width = w;
    r.height = h;
    // Taken from the dimensions, not from pixels.size(), so the two differ when the caller passes
    // more or fewer pixels than w x h.
    r.pixelCount = w * h;
    // Sized once: the sample data writes screen-sized images, byte by byte far too slowly.
    r.data.resize(pixels.size() * 2);
    uint8_t* out = r.data.data();
    for (uint16_t p : pixels) {
        *out++ = static_cast<uint8_t>(p);
        *out++ = static_cast<uint8_t>(p >> 8);
    }
    return r;
}

ImageRecord Image32(int32_t w, int32_t h, const std::vector<uint32_t>& argb) {
    ImageRecord r;
    r.format = 4;
    r.width = w;
    r.height = h;
    r.pixelCount = w * h;
    r.data.resize(argb.size() * 4);
    uint8_t* out = r.data.data();
    // 0xFF112233 is stored as 33 22 11 FF.
    for (uint32_t p : argb)  // little-endian: blue, green, red, alpha
        for (int i = 0; i < 4; ++i) *out++ = static_cast<uint8_t>(p >> (8 * i));
    return r;
}

ImageRecord ImageDds(int32_t format, int32_t w, int32_t h, const std::vector<uint8_t>& dds) {
    ImageRecord r;
    r.format = format;
    r.width = w;
    r.height = h;
    r.pixelCount = w * h;
    r.data = dds;
    return r;
}

// The record appended to v, its pixels copied once.
static void AppendImageRecord(std::vector<uint8_t>& v, const ImageRecord& image) {
    Put32SpriteWriter(v, static_cast<uint32_t>(image.format));
    Put32SpriteWriter(v, static_cast<uint32_t>(image.blend));
    Put32SpriteWriter(v, static_cast<uint32_t>(image.keep));
    v.insert(v.end(), image.key, image.key + 3);
    Put32SpriteWriter(v, static_cast<uint32_t>(image.width));
    Put32SpriteWriter(v, static_cast<uint32_t>(image.height));
    Put32SpriteWriter(v, static_cast<uint32_t>(image.pixelCount));
    // Just the compressed formats carry a byte length before their data. For the others the bytes
    // follow pixelCount directly.
    if (image.format >= 6 && image.format <= 10) Put32SpriteWriter(v, static_cast<uint32_t>(image.data.size()));
    v.insert(v.end(), image.data.begin(), image.data.end());
}

std::vector<uint8_t> WriteImageRecord(const ImageRecord& image) {
    std::vector<uint8_t> v;
    // The fixed fields take 27 bytes, or 31 with the length, so 40 covers them without a second
    // allocation.
    v.reserve(40 + image.data.size());
    AppendImageRecord(v, image);
    return v;
}

// An upper estimate used for reserving: the fixed part of a frame is 13 bytes. Boxes left out
// because of a given count are still added in, which costs spare capacity but no correctness.
static size_t FrameBytes(const FrameRecord& f) {
    return 64 + 16 * (f.body.size() + f.attack.size()) + (f.hasImage ? 40 + f.image.data.size() : 0);
}

static void AppendFrame(std::vector<uint8_t>& v, const FrameRecord& frame) {
    Put32SpriteWriter(v, static_cast<uint32_t>(frame.value));
    PutBoxes(v, frame.body, frame.bodyCount);
    PutBoxes(v, frame.attack, frame.attackCount);
    v.push_back(frame.hasImage ? 1 : 0);
    if (frame.hasImage) AppendImageRecord(v, frame.image);
}

std::vector<uint8_t> WriteFrame(const FrameRecord& frame) {
    std::vector<uint8_t> v;
    v.reserve(FrameBytes(frame));
    AppendFrame(v, frame);
    return v;
}

std::vector<uint8_t> WriteSprite(const std::string& name, const std::string& name2,
                                 const std::vector<FrameRecord>& frames, int32_t frameCount) {
    std::vector<uint8_t> v;
    // Two 128-byte names and the 4-byte frame count.
    size_t total = 260;
    for (const auto& f : frames) total += FrameBytes(f);
    v.reserve(total);
    PutName(v, name);
    PutName(v, name2);
    // All frames are written whatever count is given: two frames with a frameCount of 5 yield a
    // header of 5 and two frames.
    Put32SpriteWriter(v, static_cast<uint32_t>(frameCount < 0 ? static_cast<int32_t>(frames.size()) : frameCount));
    for (const auto& f : frames) AppendFrame(v, f);
    return v;
}

std::vector<uint8_t> WriteTileFile(int32_t value, const ImageRecord* image) {
    std::vector<uint8_t> v;
    Put32SpriteWriter(v, static_cast<uint32_t>(value));
    // A null image leaves a five-byte file: the value and a zero flag.
    v.push_back(image ? 1 : 0);
    if (image) {
        const auto img = WriteImageRecord(*image);
        v.insert(v.end(), img.begin(), img.end());
    }
    return v;
}

std::vector<uint8_t> WriteDds(int dxt, int32_t w, int32_t h, const std::vector<uint8_t>& blocks) {
    std::vector<uint8_t> v;
    Put32SpriteWriter(v, 0x20534444u);  // "DDS "
    // The header size leaves out the four magic bytes, so blocks start at offset 128. The runs of
    // zeros below keep the fields at their fixed offsets.
    Put32SpriteWriter(v, 124);
    Put32SpriteWriter(v, 0x1007 | 0x80000);  // caps, height, width, pixel format, linear size
    Put32SpriteWriter(v, static_cast<uint32_t>(h));
    Put32SpriteWriter(v, static_cast<uint32_t>(w));
    Put32SpriteWriter(v, static_cast<uint32_t>(blocks.size()));
    Put32SpriteWriter(v, 0);  // depth
    Put32SpriteWriter(v, 1);  // mip levels
    for (int i = 0; i < 11; ++i) Put32SpriteWriter(v, 0);
    Put32SpriteWriter(v, 32);  // pixel format size
    Put32SpriteWriter(v, 4);   // FourCC present
    // The base value is "DXT0" in little-endian order, and dxt is added to its last character: 1
    // gives 0x31545844, "DXT1". It must stay a single digit.
    Put32SpriteWriter(v, 0x30545844u + static_cast<uint32_t>(dxt) * 0x01000000u);
    for (int i = 0; i < 5; ++i) Put32SpriteWriter(v, 0);
    Put32SpriteWriter(v, 0x1000);  // caps: texture
    for (int i = 0; i < 4; ++i) Put32SpriteWriter(v, 0);
    v.insert(v.end(), blocks.begin(), blocks.end());
    return v;
}

// The order of the colours matters: c0 > c1 selects four opaque colours, otherwise index 3 means
// transparent black. Indices of 1 give pixel 0 the colour c1 and the other fifteen c0.
std::vector<uint8_t> Dxt1Block(uint16_t c0, uint16_t c1, uint32_t indices) {
    std::vector<uint8_t> v = {static_cast<uint8_t>(c0), static_cast<uint8_t>(c0 >> 8), static_cast<uint8_t>(c1),
                              static_cast<uint8_t>(c1 >> 8)};
    Put32SpriteWriter(v, indices);
    return v;
}

}  // namespace fixture
