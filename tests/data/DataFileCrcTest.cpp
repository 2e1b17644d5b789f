#include "data/DataFileCrc.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/CStreamCipher.h"

namespace {
std::vector<uint8_t> DataFileCrcTestBytes(size_t n, uint32_t seed) {
    std::vector<uint8_t> v(n);
    uint32_t x = 0x9E3779B9u ^ seed;
    for (uint8_t& b : v) x ^= x << 13, x ^= x >> 17, x ^= x << 5, b = static_cast<uint8_t>(x >> 7);
    return v;
}
}  // namespace

// The wide check word is the narrow one's register for every length about its block sizes
// (16, 64 and 256 bytes) and the start of the wide form, any start register and any place of
// the bytes in memory, up to a few megabytes.
TEST(DataFileCrc, WideRegisterIsTheNarrowOneForEveryLengthStartAndPlace) {
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 1100; ++n) lengths.push_back(n);
    for (size_t n : {size_t{4095}, size_t{4096}, size_t{16383}, size_t{16384}, size_t{16401}, size_t{65536 + 37},
                     size_t{1} << 20, (size_t{3} << 20) + 255})
        lengths.push_back(n);
    const auto bytes = DataFileCrcTestBytes((size_t{3} << 20) + 300, 1);
    for (const uint32_t start : {CStreamCipher::kCrcStart, 0u, 0x12345678u}) {
        for (const size_t n : lengths) {
            const size_t place = n % 5;
            const uint32_t narrow = DataFileCrc32Narrow(bytes.data() + place, n, start);
            ASSERT_EQ(DataFileCrc32(bytes.data() + place, n, start), narrow)
                << n << " bytes at " << place << ", start " << start << (DataFileCrcIsWide() ? " (wide)" : "");
            ASSERT_EQ(narrow, CStreamCipher::Crc32(bytes.data() + place, n, start));
        }
    }
}

// All-zero and all-one runs, where a fold that dropped a half or a lane would still agree on
// random bytes only by chance, and a single changed bit anywhere in a long run.
TEST(DataFileCrc, WideRegisterFollowsEveryBitOfLongRuns) {
    for (const uint8_t fill : {uint8_t{0}, uint8_t{0xFF}}) {
        std::vector<uint8_t> run(5000, fill);
        for (const size_t bit : {size_t{0}, size_t{7}, size_t{127}, size_t{128}, size_t{2047}, size_t{2048},
                                 size_t{20000}, size_t{39999}}) {
            run[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
            EXPECT_EQ(DataFileCrc32(run.data(), run.size(), CStreamCipher::kCrcStart),
                      CStreamCipher::Crc32(run.data(), run.size(), CStreamCipher::kCrcStart))
                << "fill " << int{fill} << ", bit " << bit;
            run[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        }
    }
}
