/*
 * Pins down the byte format of CPacketCipher. Transform is an XOR stream built from the working
 * key, a 16-bit generator and a byte derived from the length, so the same call enciphers and
 * deciphers, provided the length is the same. Two framings use it: EncryptWithCrc puts the check
 * word in the last four bytes and enciphers it too, while EncryptAppendCrc enciphers first and
 * adds a plain check word over the result. The later tests compare Transform with SerialTransform,
 * a byte-by-byte model that reads the working key from the object, over many keys, lengths and
 * alignments.
 */
#include "net/CPacketCipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

CPacketCipher Keyed() {
    CPacketCipher c;
    c.SetKeyA(0x11223344u, 0x55667788u);
    return c;
}

std::vector<uint8_t> Bytes(size_t n, uint8_t base) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(base + i * 7);
    return v;
}

}  // namespace

// The function leaves out the final inversion of the common CRC-32, whose value for abc is
// 0x352441C2. With no bytes it hands back the start value.
TEST(PacketCipher, CheckWordOfAbcIsUncomplementedCrc) {
    const uint8_t abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(CPacketCipher::Crc32(abc, 3, CPacketCipher::kCrcStart), 0xCADBBE3Du);
    EXPECT_EQ(~CPacketCipher::Crc32(abc, 3, CPacketCipher::kCrcStart), 0x352441C2u);
    EXPECT_EQ(CPacketCipher::Crc32(abc, 0, 0x1234u), 0x1234u);
}

// Since no inversion is applied at the end, the result for the first 37 bytes serves directly as
// the start value for the other 63.
TEST(PacketCipher, CrcCanBeFedInPieces) {
    const auto data = Bytes(100, 3);
    const uint32_t whole = CPacketCipher::Crc32(data.data(), 100, CPacketCipher::kCrcStart);
    const uint32_t part = CPacketCipher::Crc32(data.data(), 37, CPacketCipher::kCrcStart);
    EXPECT_EQ(CPacketCipher::Crc32(data.data() + 37, 63, part), whole);
}

TEST(PacketCipher, TransformTwiceRestoresInput) {
    const CPacketCipher c = Keyed();
    for (size_t n : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(9), size_t(1000)}) {
        const auto plain = Bytes(n, 11);
        std::vector<uint8_t> enc(n), dec(n);
        c.Transform(plain.data(), enc.data(), n);
        c.Transform(enc.data(), dec.data(), n);
        EXPECT_EQ(dec, plain) << n;
    }
}

// The length byte is the same at each position of one call, so the two outputs differ by one
// constant XOR at all ten shared positions. A message therefore has to be deciphered with its full
// length, not in parts with their own lengths.
TEST(PacketCipher, KeystreamDependsOnLength) {
    const CPacketCipher c = Keyed();
    const auto plain = Bytes(11, 0);
    std::vector<uint8_t> e10(10), e11(11);
    c.Transform(plain.data(), e10.data(), 10);
    c.Transform(plain.data(), e11.data(), 11);
    for (size_t i = 0; i < 10; ++i) EXPECT_NE(e10[i], e11[i]) << i;
}

TEST(PacketCipher, TransformWorksInPlace) {
    const CPacketCipher c = Keyed();
    auto buf = Bytes(33, 5);
    const auto orig = buf;
    std::vector<uint8_t> copy(33);
    c.Transform(orig.data(), copy.data(), 33);
    c.Transform(buf.data(), buf.data(), 33);
    EXPECT_EQ(buf, copy);
}

TEST(PacketCipher, EncryptWithCrcRoundTrip) {
    const CPacketCipher c = Keyed();
    auto plain = Bytes(40, 1);
    // Copied before the call, because EncryptWithCrc writes the check word over the last four
    // bytes of its input buffer.
    const auto data = std::vector<uint8_t>(plain.begin(), plain.end() - 4);
    std::vector<uint8_t> enc(40), dec(40);
    ASSERT_TRUE(c.EncryptWithCrc(40, plain.data(), enc.data()));
    // The caller's buffer now carries the check word of its first 36 bytes.
    uint32_t word;
    std::memcpy(&word, plain.data() + 36, 4);
    EXPECT_EQ(word, CPacketCipher::Crc32(plain.data(), 36, CPacketCipher::kCrcStart));
    // The length argument of both calls counts the check word, so 40 bytes give back 36 of data.
    EXPECT_EQ(c.DecryptWithCrc(40, enc.data(), dec.data()), 36);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), dec.begin()));
}

TEST(PacketCipher, FlippedBitFailsCheckWordButStillDeciphers) {
    const CPacketCipher c = Keyed();
    // The bits lie in bytes 0, 12 and 19; the last of them is inside the check word.
    for (size_t bit : {size_t(0), size_t(100), size_t(159)}) {
        auto plain = Bytes(20, 9);
        std::vector<uint8_t> enc(20), dec(20);
        c.EncryptWithCrc(20, plain.data(), enc.data());
        enc[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        // The output is filled even when -1 is returned. XOR keeps each byte at its position, so
        // one flipped bit spoils one byte.
        EXPECT_EQ(c.DecryptWithCrc(20, enc.data(), dec.data()), -1) << bit;
        size_t differing = 0;
        for (size_t i = 0; i < 20; ++i) differing += dec[i] != plain[i];
        EXPECT_EQ(differing, 1u) << bit;
    }
}

TEST(PacketCipher, EmptyDataHasOnlyTheCheckWord) {
    const CPacketCipher c = Keyed();
    uint8_t plain[4] = {}, enc[4], dec[4];
    ASSERT_TRUE(c.EncryptWithCrc(4, plain, enc));
    EXPECT_EQ(c.DecryptWithCrc(4, enc, dec), 0);
}

TEST(PacketCipher, AppendCrcRoundTrip) {
    const CPacketCipher c = Keyed();
    const auto plain = Bytes(25, 2);
    std::vector<uint8_t> wire(29), back(25);
    int wireLen = 0, backLen = 0;
    // Here the length is that of the data alone, and the callee adds four for the check word: 25 +
    // 4 = 29.
    ASSERT_TRUE(c.EncryptAppendCrc(25, plain.data(), &wireLen, wire.data()));
    EXPECT_EQ(wireLen, 29);
    // The appended check word covers the enciphered bytes and stays plain.
    uint32_t word;
    std::memcpy(&word, wire.data() + 25, 4);
    EXPECT_EQ(word, CPacketCipher::Crc32(wire.data(), 25, CPacketCipher::kCrcStart));
    ASSERT_TRUE(c.CheckCrcDecrypt(29, wire.data(), &backLen, back.data()));
    EXPECT_EQ(backLen, 25);
    EXPECT_EQ(back, plain);
}

// The length byte is made from the 25 data bytes, not the 29 on the wire, so the enciphered part
// equals a direct Transform of the data.
TEST(PacketCipher, AppendCrcLengthByteCountsDataOnly) {
    const CPacketCipher c = Keyed();
    const auto plain = Bytes(25, 2);
    std::vector<uint8_t> wire(29), direct(25);
    int wireLen = 0;
    c.EncryptAppendCrc(25, plain.data(), &wireLen, wire.data());
    c.Transform(plain.data(), direct.data(), 25);
    EXPECT_TRUE(std::equal(direct.begin(), direct.end(), wire.begin()));
}

TEST(PacketCipher, CheckCrcDecryptRefusesMismatchWithoutDeciphering) {
    const CPacketCipher c = Keyed();
    const auto plain = Bytes(12, 4);
    std::vector<uint8_t> wire(16);
    std::vector<uint8_t> out(12, 0xEE);
    int wireLen = 0, outLen = 0;
    c.EncryptAppendCrc(12, plain.data(), &wireLen, wire.data());
    wire[3] ^= 0x40;
    EXPECT_FALSE(c.CheckCrcDecrypt(16, wire.data(), &outLen, out.data()));
    // The length is written even on refusal while the output keeps its 0xEE, so a caller must go
    // by the return value.
    EXPECT_EQ(outLen, 12);
    EXPECT_EQ(out, std::vector<uint8_t>(12, 0xEE));
}

TEST(PacketCipher, LengthsBelowFourAreRefused) {
    const CPacketCipher c = Keyed();
    uint8_t buf[3] = {1, 2, 3}, out[3] = {9, 9, 9};
    int len = 77;
    EXPECT_FALSE(c.EncryptWithCrc(3, buf, out));
    EXPECT_EQ(c.DecryptWithCrc(3, buf, out), -1);
    EXPECT_FALSE(c.CheckCrcDecrypt(3, buf, &len, out));
    EXPECT_EQ(out[0], 9);
    // Below four bytes there is no room for a check word. Unlike on a mismatch, the length is left
    // alone too.
    EXPECT_EQ(len, 77);
}

TEST(PacketCipher, WorkingKeyIsXorOfPairs) {
    CPacketCipher c;
    c.SetKeyB(0xF0F0F0F0u, 0x0000FFFFu);
    c.SetKeyA(0x0F0F0F0Fu, 0x12345678u);
    // SetKeyA brings the working key up to date itself; no UpdateKey call is needed before
    // WorkKey.
    EXPECT_EQ(c.WorkKey()[0], 0xFFFFFFFFu);
    EXPECT_EQ(c.WorkKey()[1], 0x0000FFFFu ^ 0x12345678u);
}

TEST(PacketCipher, EqualPairsGiveZeroWorkingKey) {
    CPacketCipher c;
    c.SetKeyB(0xDEADBEEFu, 0x01020304u);
    c.SetKeyA(0xDEADBEEFu, 0x01020304u);
    EXPECT_EQ(c.WorkKey()[0], 0u);
    EXPECT_EQ(c.WorkKey()[1], 0u);
    // With a zero working key the stream is the generator and length byte alone.
    uint8_t zero[2] = {0, 0}, out[2];
    c.Transform(zero, out, 2);
    const uint8_t len = static_cast<uint8_t>(2 * CPacketCipher::kLengthFactor);
    // The first byte uses the high byte of the seed as it is; the generator steps only after a
    // byte is made.
    EXPECT_EQ(out[0], static_cast<uint8_t>((CPacketCipher::kSeed >> 8) ^ len));
    const uint16_t g1 = static_cast<uint16_t>(CPacketCipher::kSeed * CPacketCipher::kMultiplier);
    EXPECT_EQ(out[1], static_cast<uint8_t>((g1 >> 8) ^ len));
}

TEST(PacketCipher, GeneratorStepsModulo65536OverLongBuffers) {
    // With a zero working key the stream shows the generator itself: each step multiplies
    // by the constant and keeps the low 16 bits, however long the buffer.
    CPacketCipher c;
    c.SetKeyB(0, 0);
    c.SetKeyA(0, 0);
    for (size_t n : {size_t(6), size_t(7), size_t(64), size_t(4099)}) {
        const std::vector<uint8_t> zero(n, 0);
        std::vector<uint8_t> out(n);
        c.Transform(zero.data(), out.data(), n);
        const uint8_t len = static_cast<uint8_t>(n * CPacketCipher::kLengthFactor);
        uint32_t g = CPacketCipher::kSeed;
        for (size_t i = 0; i < n; ++i) {
            ASSERT_EQ(out[i], static_cast<uint8_t>((g >> 8) ^ len)) << n << " at " << i;
            // Both factors are below 65536, so the product fits in 32 bits before the mask cuts
            // it.
            g = (g * CPacketCipher::kMultiplier) & 0xFFFFu;
        }
    }
    // Two steps by hand: 0x6A3D * 0x8C35 = 0x3A2F5AA1 -> 0x5AA1, 0x5AA1 * 0x8C35 -> 0xCF55.
    uint8_t zero3[3] = {}, out3[3];
    c.Transform(zero3, out3, 3);
    const uint8_t len3 = static_cast<uint8_t>(3 * CPacketCipher::kLengthFactor);
    // The generator's high bytes for the three positions are 0x6A, 0x5A and 0xCF, each XORed with
    // the one length byte.
    EXPECT_EQ(out3[1], 0x5A ^ len3);
    EXPECT_EQ(out3[2], 0xCF ^ len3);
}

TEST(PacketCipher, ConstructorLoadsDefaultsAndUpdateKeyDerives) {
    CPacketCipher c;
    EXPECT_EQ(c.KeyA()[0], CPacketCipher::kDefaultKeyA[0]);
    EXPECT_EQ(c.KeyB()[1], CPacketCipher::kDefaultKeyB[1]);
    c.UpdateKey();
    EXPECT_EQ(c.WorkKey()[0], CPacketCipher::kDefaultKeyA[0] ^ CPacketCipher::kDefaultKeyB[0]);
}

TEST(PacketCipher, DifferentKeysGiveDifferentStreams) {
    CPacketCipher a = Keyed(), b = Keyed();
    // Only the lowest bit of the first word differs from the key in Keyed. That word is used low
    // byte first, so position 0 changes and position 1 does not.
    b.SetKeyA(0x11223345u, 0x55667788u);
    const auto plain = Bytes(16, 0);
    std::vector<uint8_t> ea(16), eb(16);
    a.Transform(plain.data(), ea.data(), 16);
    b.Transform(plain.data(), eb.data(), 16);
    EXPECT_NE(ea, eb);
    EXPECT_NE(ea[0], eb[0]);
    EXPECT_EQ(ea[1], eb[1]);
}

namespace {

// The keystream as the cipher describes it, one generator step per byte.
std::vector<uint8_t> SerialTransform(const CPacketCipher& c, const std::vector<uint8_t>& in) {
    uint8_t key[8];
    // Low byte first: 0x11223344 gives 44 33 22 11, whatever the byte order of the machine.
    for (int w = 0; w < 2; ++w)
        for (int b = 0; b < 4; ++b) key[w * 4 + b] = static_cast<uint8_t>(c.WorkKey()[w] >> (8 * b));
    const uint8_t length = static_cast<uint8_t>(in.size() * CPacketCipher::kLengthFactor);
    std::vector<uint8_t> out(in.size());
    uint32_t g = CPacketCipher::kSeed;
    for (size_t i = 0; i < in.size(); ++i) {
        out[i] = static_cast<uint8_t>(in[i] ^ key[i % 8] ^ (g >> 8) ^ length);
        g = (g * CPacketCipher::kMultiplier) & 0xFFFF;
    }
    return out;
}

}  // namespace

TEST(PacketCipher, TransformMatchesTheSerialGeneratorAtEveryLength) {
    const CPacketCipher c = Keyed();
    // Short tails, word edges, the generator's lap of 16384 bytes and past two laps.
    for (size_t n : {size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{15}, size_t{16}, size_t{63}, size_t{257},
                     size_t{16383}, size_t{16384}, size_t{16385}, size_t{16391}, size_t{40000}}) {
        const std::vector<uint8_t> plain = Bytes(n, static_cast<uint8_t>(n));
        std::vector<uint8_t> out(n);
        c.Transform(plain.data(), out.data(), n);
        EXPECT_EQ(out, SerialTransform(c, plain)) << "length " << n;
    }
}

TEST(PacketCipher, TransformOfUnalignedBuffersMatchesTheSerialGenerator) {
    const CPacketCipher c = Keyed();
    const std::vector<uint8_t> plain = Bytes(1000, 3);
    // Offsets 3 and 5 give input and output different alignments within a word.
    std::vector<uint8_t> src(1003), dst(1005);
    std::memcpy(src.data() + 3, plain.data(), plain.size());
    c.Transform(src.data() + 3, dst.data() + 5, plain.size());
    EXPECT_EQ(std::vector<uint8_t>(dst.begin() + 5, dst.end()), SerialTransform(c, plain));
}

TEST(PacketCipher, TransformMatchesTheSerialGeneratorOverKeysOffsetsAndLengths) {
    // The word loop folds the key into one 64-bit mask: every key byte must land on its own
    // position whatever the key, the buffers' alignment and the length's tail.
    const uint32_t keys[][2] = {{0, 0},
                                {0xFFFFFFFFu, 0xFFFFFFFFu},
                                {0x00000001u, 0x80000000u},
                                {0x11223344u, 0x55667788u},
                                {0xDEADBEEFu, 0x01020304u},
                                {CPacketCipher::kDefaultKeyA[0], CPacketCipher::kDefaultKeyA[1]}};
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 80; ++n) lengths.push_back(n);
    for (size_t n : {size_t{1023}, size_t{1024}, size_t{1031}, size_t{16376}, size_t{16377}, size_t{16392},
                     size_t{32768}, size_t{32775}})
        lengths.push_back(n);
    for (const auto& key : keys) {
        CPacketCipher c;
        // Only pair A changes. Pair B keeps its constructor default, so {0, 0} gives a working key
        // equal to the default pair B, and the last entry gives the one derived from both
        // defaults.
        c.SetKeyA(key[0], key[1]);
        for (size_t n : lengths) {
            const std::vector<uint8_t> plain = Bytes(n, static_cast<uint8_t>(n + key[0]));
            const std::vector<uint8_t> expected = SerialTransform(c, plain);
            // Input offsets 0, 3 and 6 meet output offsets 0 to 7, which makes 24 pairs for each
            // key and length.
            for (size_t inOff = 0; inOff < 8; inOff += 3) {
                for (size_t outOff = 0; outOff < 8; ++outOff) {
                    // Eight spare input bytes are enough for an offset of 6, and 16 spare output
                    // bytes leave at least nine after the result to be checked against the fill.
                    std::vector<uint8_t> src(n + 8, 0xA5), dst(n + 16, 0x5A);
                    // memcpy may not be given a null pointer even for zero bytes, and data() of an
                    // empty vector may be null.
                    if (n) std::memcpy(src.data() + inOff, plain.data(), n);
                    c.Transform(src.data() + inOff, dst.data() + outOff, n);
                    ASSERT_TRUE(std::equal(expected.begin(), expected.end(), dst.begin() + outOff))
                        << "key " << key[0] << ", length " << n << ", offsets " << inOff << "/" << outOff;
                    // Nothing is written around the output.
                    for (size_t j = 0; j < outOff; ++j) ASSERT_EQ(dst[j], 0x5A);
                    for (size_t j = outOff + n; j < dst.size(); ++j) ASSERT_EQ(dst[j], 0x5A);
                }
                // In place at the same offset.
                std::vector<uint8_t> buf(n + 8, 0);
                if (n) std::memcpy(buf.data() + inOff, plain.data(), n);
                // Input and output are the same bytes here, so each must be read before it is
                // overwritten.
                c.Transform(buf.data() + inOff, buf.data() + inOff, n);
                ASSERT_TRUE(std::equal(expected.begin(), expected.end(), buf.begin() + inOff))
                    << "in place, key " << key[0] << ", length " << n << ", offset " << inOff;
            }
        }
    }
}
