#include "data/DataFileCrc.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Deciphering with one lap of the keystream while the check word is worked out gives the bytes
// the cipher's own keystream XOR gives and the register of those bytes, for random keys and
// stream lengths, lengths about the fold's steps and the lap, any start register, and every
// place of the bytes in memory.
TEST(DataFileCrc, DecipherInOnePassIsTheKeystreamXorThenTheCheckWord) {
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 600; ++n) lengths.push_back(n);
    for (size_t n : {size_t{16383}, size_t{16384}, size_t{16385}, size_t{16384 + 255}, size_t{16384 + 256},
                     size_t{3 * 16384 + 300}, size_t{16 * 16384}, size_t{16 * 16384 + 4}, size_t{1} << 20})
        lengths.push_back(n);
    uint32_t x = 0xA5A5F00Du;
    auto next = [&x] { return x ^= x << 13, x ^= x >> 17, x ^= x << 5, x; };
    const auto bytes = DataFileCrcTestBytes((size_t{1} << 20) + 64, 3);
    for (const size_t n : lengths) {
        CStreamCipher cipher;
        cipher.SetKeyB(next(), next());
        cipher.SetKeyA(next(), next());
        // The stream's length sets the keystream's length byte: the bytes may be all of it or
        // its first part.
        const size_t total = n + next() % 3 * (next() % 70000);
        std::vector<uint8_t> lap(kDataFileKeystreamLap, 0);
        cipher.TransformPart(lap.data(), lap.data(), lap.size(), total);
        const uint32_t start = n % 3 == 0 ? CStreamCipher::kCrcStart : next();
        const size_t place = n % 7;
        std::vector<uint8_t> expect(bytes.begin() + static_cast<std::ptrdiff_t>(place),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(place + n));
        cipher.TransformPart(expect.data(), expect.data(), n, total);
        const uint32_t register_ = DataFileCrc32Narrow(expect.data(), n, start);
        std::vector<uint8_t> got(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(place + n));
        ASSERT_EQ(DataFileDecipherCrc32(got.data() + place, n, lap.data(), start), register_)
            << n << " bytes at " << place << (DataFileCrcIsWide() ? " (wide)" : "");
        ASSERT_TRUE(std::equal(expect.begin(), expect.end(), got.begin() + static_cast<std::ptrdiff_t>(place)))
            << n << " bytes at " << place;
        ASSERT_TRUE(std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(place), got.begin()));
    }
}
