#include "core/Lzf.h"

#include <gtest/gtest.h>
#include <lzf.h>

#include <cstdio>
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

namespace {

using Bytes = std::vector<uint8_t>;

// A fixed generator, so that every run checks the same inputs.
struct Lcg {
    uint32_t s;
    uint32_t Next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
};

Bytes Compressed(const Bytes& plain) {
    Bytes packed(plain.size() + plain.size() / 16 + 64);
    const unsigned n = lzf_compress(plain.data(), static_cast<unsigned>(plain.size()), packed.data(),
                                    static_cast<unsigned>(packed.size()));
    packed.resize(n);
    return packed;
}

// Decodes in with both decoders into outputs of outLength bytes that start out alike: the
// same length, and on success the same bytes across the whole output (nothing written past
// the produced length).
::testing::AssertionResult SameAsLibrary(const uint8_t* in, size_t inLength, size_t outLength) {
    Bytes want(outLength + 1, 0xA5), got(outLength + 1, 0xA5);
    const size_t w = lzf_decompress(in, static_cast<unsigned>(inLength), want.data(), static_cast<unsigned>(outLength));
    const size_t g = LzfDecompress(in, inLength, got.data(), outLength);
    if (w != g) return ::testing::AssertionFailure() << "produced " << g << ", the library " << w;
    if (w != 0 && want != got) return ::testing::AssertionFailure() << "bytes differ from the library's";
    return ::testing::AssertionSuccess();
}

// Plain inputs that give every kind of token: text with short references, long runs
// (distance 1), short periods (references overlapping what they copy), long repeats
// (the longest references), incompressible bytes (long literal runs) and their mixtures.
std::vector<Bytes> PlainInputs() {
    std::vector<Bytes> v;
    Lcg r{7};
    Bytes text;
    char line[64];
    for (int i = 0; text.size() < 3000; ++i) {
        const int len = std::snprintf(line, sizeof line, "friend%04d|online|zone %d|level %d;", i, i % 9, i % 120);
        text.insert(text.end(), line, line + len);
    }
    v.push_back(text);
    v.push_back(Bytes(2000, 0));
    for (size_t period = 1; period <= 20; ++period) {
        Bytes b(700 + period * 13);
        for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>((i % period) * 37 + 1);
        v.push_back(b);
    }
    Bytes noise(3000);
    for (auto& c : noise) c = static_cast<uint8_t>(r.Next());
    v.push_back(noise);
    Bytes mixed;
    while (mixed.size() < 6000) {
        const size_t kind = r.Next() % 3, len = 1 + r.Next() % 300;
        for (size_t i = 0; i < len; ++i)
            mixed.push_back(kind == 0 ? static_cast<uint8_t>(r.Next()) : kind == 1 ? 'x' : static_cast<uint8_t>("abcdefgh"[i % 8]));
    }
    v.push_back(mixed);
    for (size_t n = 1; n <= 80; ++n) v.push_back(Bytes(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n)));
    return v;
}

}  // namespace

// Valid streams: the exact output room, one byte short (refused), more room, and every
// truncation of the stream, each decoded as the library decodes it.
TEST(LzfDecompress, MatchesTheLibraryOnValidAndCutStreams) {
    for (const Bytes& plain : PlainInputs()) {
        const Bytes packed = Compressed(plain);
        ASSERT_FALSE(packed.empty());
        for (size_t room : {plain.size(), plain.size() - 1, plain.size() + 1, plain.size() + 300, size_t{8192}})
            if (room > 0) {
                EXPECT_TRUE(SameAsLibrary(packed.data(), packed.size(), room)) << plain.size() << " into " << room;
            }
        Bytes out(plain.size());
        ASSERT_EQ(LzfDecompress(packed.data(), packed.size(), out.data(), out.size()), plain.size());
        EXPECT_EQ(out, plain);
        for (size_t cut = 1; cut < packed.size(); ++cut)
            ASSERT_TRUE(SameAsLibrary(packed.data(), cut, plain.size() + 300)) << plain.size() << " cut at " << cut;
    }
}

// Damaged streams: bytes of valid streams changed at random, and random bytes, decoded into
// small and large outputs; the same length (or refusal) as the library every time.
TEST(LzfDecompress, MatchesTheLibraryOnDamagedStreams) {
    Lcg r{12345};
    const std::vector<Bytes> plains = PlainInputs();
    for (int round = 0; round < 4000; ++round) {
        Bytes in;
        if (round % 4 == 3) {
            in.resize(1 + r.Next() % 600);
            for (auto& c : in) c = static_cast<uint8_t>(r.Next());
        } else {
            in = Compressed(plains[r.Next() % plains.size()]);
            const int changes = 1 + static_cast<int>(r.Next() % 4);
            for (int k = 0; k < changes; ++k) in[r.Next() % in.size()] = static_cast<uint8_t>(r.Next());
        }
        const size_t room = round % 2 ? 8192 : 1 + r.Next() % 2000;
        ASSERT_TRUE(SameAsLibrary(in.data(), in.size(), room)) << "round " << round;
    }
}

// Each way a stream can be malformed, at its start and after enough bytes for the wide
// copies, refused as the library refuses it.
TEST(LzfDecompress, RefusesMalformedTokens) {
    struct Case {
        const char* what;
        Bytes tail;
    };
    const std::vector<Case> cases = {
        {"reference before the output's start", {0x3F, 0xFF}},
        {"long reference before the output's start", {0xFF, 0x01, 0xFF}},
        {"literal run past the input's end", {0x05, 'a', 'b'}},
        {"reference without its distance byte", {0x20}},
        {"long reference without its length byte", {0xE0}},
        {"long reference without its distance byte", {0xE0, 0x05}},
        {"literal run past the output's end", {0x1F, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                              16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
        {"reference past the output's end", {0xE0, 0xFF, 0x00}},
    };
    // 31 literal bytes, then references of 9 bytes at distance 1 as a lead-in.
    Bytes lead = {0x1E};
    for (int i = 0; i < 31; ++i) lead.push_back(static_cast<uint8_t>('a' + i % 26));
    for (int i = 0; i < 40; ++i) lead.insert(lead.end(), {0xE0, 0x00, 0x00});
    const size_t leadOut = 31 + 40 * 9;
    for (const Case& c : cases) {
        for (bool withLead : {false, true}) {
            Bytes in = withLead ? lead : Bytes{};
            in.insert(in.end(), c.tail.begin(), c.tail.end());
            // Output room: what the lead-in makes and 20 bytes more.
            const size_t room = (withLead ? leadOut : 0) + 20;
            EXPECT_TRUE(SameAsLibrary(in.data(), in.size(), room)) << c.what;
            Bytes out(room);
            EXPECT_EQ(LzfDecompress(in.data(), in.size(), out.data(), out.size()), 0u) << c.what;
        }
    }
    // A reference reaching exactly the first byte is taken, one byte further is refused,
    // mid-stream as well as at the end.
    for (size_t extra : {size_t{0}, size_t{1}}) {
        const size_t distance = leadOut + extra;
        const Bytes ref = {static_cast<uint8_t>(0x20 | ((distance - 1) >> 8)), static_cast<uint8_t>((distance - 1) & 0xFF)};
        for (size_t padding : {size_t{0}, size_t{3}}) {
            Bytes in = lead;
            in.insert(in.end(), ref.begin(), ref.end());
            for (size_t i = 0; i < padding; ++i) in.insert(in.end(), lead.begin(), lead.end());
            EXPECT_TRUE(SameAsLibrary(in.data(), in.size(), 8192));
            Bytes out(8192);
            EXPECT_EQ(LzfDecompress(in.data(), in.size(), out.data(), out.size()) == 0, extra == 1) << distance;
        }
    }
    // A reference before the start in the middle of a long stream, with room to spare.
    for (const Bytes& bad : {cases[0].tail, cases[1].tail}) {
        Bytes in = lead;
        in.insert(in.end(), bad.begin(), bad.end());
        for (int i = 0; i < 3; ++i) in.insert(in.end(), lead.begin(), lead.end());
        EXPECT_TRUE(SameAsLibrary(in.data(), in.size(), 8192));
        Bytes out(8192);
        EXPECT_EQ(LzfDecompress(in.data(), in.size(), out.data(), out.size()), 0u);
    }
}

// References of every short length at every short distance, where they overlap what they
// copy and where they do not, in the bulk of a stream and at its end.
TEST(LzfDecompress, ShortReferencesAtShortDistances) {
    Bytes lead = {0x1F};
    for (int i = 0; i < 32; ++i) lead.push_back(static_cast<uint8_t>(i * 7 + 1));
    Bytes in = lead;
    for (size_t distance = 1; distance <= 40; ++distance)
        for (size_t total = 3; total <= 20; ++total) {
            const size_t field = total - 2;
            const uint8_t low = static_cast<uint8_t>(distance - 1);
            if (field < 7) {
                in.insert(in.end(), {static_cast<uint8_t>(field << 5), low});
            } else {
                in.insert(in.end(), {0xE0, static_cast<uint8_t>(field - 7), low});
            }
            in.insert(in.end(), {0x00, static_cast<uint8_t>(distance * 3 + total)});
        }
    for (size_t cut : {in.size(), in.size() - 2, in.size() - 50})
        EXPECT_TRUE(SameAsLibrary(in.data(), cut, 20000)) << cut;
}
