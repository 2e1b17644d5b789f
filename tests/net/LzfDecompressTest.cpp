#include "core/Lzf.h"

#include <gtest/gtest.h>
#include <lzf.h>

#include <vector>

TEST(LzfDecompress, RoundTripAndRefusals) {
    std::vector<uint8_t> plain(1000);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i % 13);
    std::vector<uint8_t> packed(1200);
    const unsigned n = lzf_compress(plain.data(), 1000, packed.data(), 1200);
    ASSERT_GT(n, 0u);
    std::vector<uint8_t> out(1000);
    EXPECT_EQ(LzfDecompress(packed.data(), n, out.data(), out.size()), 1000u);
    EXPECT_EQ(out, plain);
    // Output too small, empty input, damaged back reference.
    EXPECT_EQ(LzfDecompress(packed.data(), n, out.data(), 999), 0u);
    EXPECT_EQ(LzfDecompress(packed.data(), 0, out.data(), out.size()), 0u);
    const uint8_t badRef[] = {0xE0, 0xFF, 0xFF};
    EXPECT_EQ(LzfDecompress(badRef, sizeof badRef, out.data(), out.size()), 0u);
}
