/*
 * Checks game packets in both directions: a receive buffer that cuts a byte stream into packets,
 * and the packing of outgoing requests. Bytes enter through Append, and GetPacket takes out one
 * packet per call, skipping data that fails the check word, keeping an unfinished packet for the
 * next read and unpacking compressed wrappers. Server wrappers hold plain LZF data, while client
 * wrappers are enciphered and carry a four-byte check word. Both reuse the 12-byte header: the
 * magic field holds the unpacked length, and the length field leaves out the header, which an
 * ordinary packet's length includes.
 */
#include "net/CPacketCipher.h"
#include "net/CTcpRecvBuffer.h"
#include "net/GameHeader.h"
#include "core/Lzf.h"
#include "net/PacketSeq.h"
#include "net/PacketWrapper.h"
#include "support/GameFraming.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// With the default base the bytes run 1 to 7 and repeat, so none is zero and a body cannot be
// mistaken for a cleared output buffer.
Bytes Body(size_t n, uint8_t base = 1) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(base + i % 7);
    return b;
}

// A failed ASSERT in a helper returns from the helper alone; the calling test is marked failed but
// runs on.
void Feed(CTcpRecvBuffer& s, const Bytes& b) { ASSERT_EQ(s.Append(b.data(), static_cast<int>(b.size())), 1); }

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct Out {
    Bytes buf = Bytes(CTcpRecvBuffer::kCapacity);
    int Get(CTcpRecvBuffer& s) {
        // Cleared before each call, so bytes of an earlier packet cannot satisfy First() or Id().
        std::fill(buf.begin(), buf.end(), 0);
        return s.GetPacket(buf.data());
    }
    Bytes First(int n) const { return Bytes(buf.begin(), buf.begin() + n); }
    // The id is the second little-endian word of the header: bytes 0x44 0x01 give 0x0144, which is
    // 324.
    uint16_t Id() const { return static_cast<uint16_t>(buf[2] | buf[3] << 8); }
};

}  // namespace

TEST(RecvBuffer, AppendTakesExactlyTheFreeSpace) {
    CTcpRecvBuffer s;
    Bytes big(CTcpRecvBuffer::kCapacity - 5, 0x11);
    EXPECT_EQ(s.Append(big.data(), static_cast<int>(big.size())), 1);
    const uint8_t five[6] = {1, 2, 3, 4, 5, 6};
    // An append is all or nothing: with five bytes free, six are refused and the fill level does
    // not move.
    EXPECT_EQ(s.Append(five, 6), 0);  // one byte more than fits
    EXPECT_EQ(s.Fill(), CTcpRecvBuffer::kCapacity - 5);
    EXPECT_EQ(s.Append(five, 5), 1);
    EXPECT_EQ(s.Fill(), CTcpRecvBuffer::kCapacity);
    EXPECT_EQ(s.Data()[CTcpRecvBuffer::kCapacity - 1], 5);
    EXPECT_EQ(s.Append(five, 1), 0);
    EXPECT_EQ(s.Append(nullptr, 1), 0);
    s.Reset();
    EXPECT_EQ(s.Fill(), 0);
    EXPECT_EQ(s.Append(five, 0), 0);
    EXPECT_EQ(s.Append(five, -1), 0);
    EXPECT_EQ(s.Fill(), 0);
}

TEST(RecvBuffer, GetPacketCutsTheStreamByCheckWord) {
    const Bytes a = fixture::GamePacket(20, Body(28));
    const Bytes headerOnly = fixture::GamePacket(324, {});
    struct Case {
        const char* what;
        Bytes stream;
        Bytes expected;   // the packet delivered by the first call (empty: none)
        int leftAfter;    // bytes still buffered after that call
    };
    Bytes zeroMagic = fixture::GamePacket(30, Body(4));
    // Rewrites the header of a 16-byte packet with magic 0. The packet must still be delivered,
    // because the check word decides and not the magic value.
    WriteGameHeader(zeroMagic.data(), 0x0000, 30, 16, 0);
    const Case cases[] = {
        {"one header-only packet", headerOnly, headerOnly, 0},
        {"three garbage bytes first", Cat({{0xDE, 0xAD, 0x01}, a}), a, 0},
        {"check word off by one", Cat({fixture::BadCheckPacket(20, Body(28), 1), headerOnly}), headerOnly, 0},
        {"magic 0 with a matching check word", zeroMagic, zeroMagic, 0},
        {"two packets in one read", Cat({a, headerOnly}), a, 12},
        {"eleven bytes", Bytes(a.begin(), a.begin() + 11), {}, 11},
        {"header of a longer packet", Bytes(a.begin(), a.begin() + 39), {}, 39},
    };
    // Each case gets its own buffer, so bytes left over from one stream cannot shift the next.
    // Packet a is 12 + 28 = 40 bytes, so its first 39 must wait untouched, as must 11 bytes, which
    // do not even make a header.
    for (const Case& c : cases) {
        CTcpRecvBuffer s;
        Feed(s, c.stream);
        Out o;
        const int n = o.Get(s);
        EXPECT_EQ(n, static_cast<int>(c.expected.size())) << c.what;
        if (n > 0) { EXPECT_EQ(o.First(n), c.expected) << c.what; }
        EXPECT_EQ(s.Fill(), c.leftAfter) << c.what;
    }
}

TEST(RecvBuffer, APacketOffByOneIsNeverDelivered) {
    CTcpRecvBuffer s;
    // One packet's check word is too high by one and the other's too low, so a comparison that
    // tolerates either side would deliver id 77.
    for (int delta : {1, -1}) Feed(s, fixture::BadCheckPacket(77, Body(20), delta));
    Out o;
    while (o.Get(s) > 0) EXPECT_NE(o.Id(), 77);
    // Once nothing more is delivered, less than one header may remain; a larger rest would mean
    // that the search stopped at a position it could still have judged.
    EXPECT_LT(s.Fill(), 12);
}

TEST(RecvBuffer, ASplitPacketArrivesAfterTheSecondRead) {
    const Bytes p = fixture::GamePacket(100, Body(300));
    CTcpRecvBuffer s;
    Out o;
    // The cut lies behind the header, so the full length of 12 + 300 = 312 is already known, and
    // the 100 bytes must stay buffered until the rest arrives.
    Feed(s, Bytes(p.begin(), p.begin() + 100));
    EXPECT_EQ(o.Get(s), 0);
    EXPECT_EQ(s.Fill(), 100);
    Feed(s, Bytes(p.begin() + 100, p.end()));
    ASSERT_EQ(o.Get(s), 312);
    EXPECT_EQ(o.First(312), p);
    EXPECT_EQ(s.Fill(), 0);
}

TEST(RecvBuffer, AShortLengthFieldIsDeliveredWithThatLength) {
    Bytes p(16, 0xAB);
    WriteGameHeader(p.data(), kGameMagic, 5, 8, 0);  // a length field below the header
    CTcpRecvBuffer s;
    Feed(s, p);
    Out o;
    // The length field is taken at its word even below 12: 8 of the 16 bytes are handed over and
    // the other 8 stay.
    EXPECT_EQ(o.Get(s), 8);
    EXPECT_EQ(s.Fill(), 8);
}

TEST(RecvBuffer, AWrapperOfLengthFortyNeedsFiftyTwoBytes) {
    // A packet whose compressed form is exactly 40 bytes long.
    Bytes packet;
    Bytes w;
    // Tries growing bodies until one compresses to 40 bytes, which makes a wrapper of 12 + 40 =
    // 52. The result depends on the compressor, so the assertion after the loop confirms that a
    // fitting size was found.
    for (size_t n = 20; n < 400 && w.size() != 52; ++n) {
        Bytes body(n);
        for (size_t i = 0; i < n; ++i) body[i] = static_cast<uint8_t>((i * 37 + i / 5) & 0xFF);
        packet = fixture::GamePacket(66, body);
        w = fixture::ServerWrapper(packet);
    }
    ASSERT_EQ(w.size(), 52u);
    CTcpRecvBuffer s;
    Out o;
    // One byte short of the wrapper. Code that read the length field of 40 as including the header
    // would already try to unpack here.
    Feed(s, Bytes(w.begin(), w.begin() + 51));
    EXPECT_EQ(o.Get(s), 0);
    EXPECT_EQ(s.Fill(), 51);
    Feed(s, Bytes(w.begin() + 51, w.end()));
    ASSERT_EQ(o.Get(s), static_cast<int>(packet.size()));
    EXPECT_EQ(o.First(static_cast<int>(packet.size())), packet);
    EXPECT_EQ(s.Fill(), 0);
}

TEST(RecvBuffer, ADamagedWrapperIsConsumedAndYieldsIdZero) {
    const Bytes packet = fixture::GamePacket(66, Body(200));
    // The compressed payload starts at byte 12. The three bytes written there ask for a copy from
    // 256 bytes back while the output is still empty, which the decompressor has to refuse.
    Bytes w = fixture::ServerWrapper(packet);
    // A back reference before the start of the output.
    w[12] = 0xE0;
    w[13] = 0xFF;
    w[14] = 0xFF;
    CTcpRecvBuffer s;
    Feed(s, Cat({w, fixture::GamePacket(324, {})}));
    Out o;
    // The length returned is still the 212 bytes announced by the wrapper's header, so a positive
    // result does not prove that unpacking worked; id 0 is what tells the caller. The whole
    // wrapper is consumed, which keeps the next packet in step.
    EXPECT_EQ(o.Get(s), static_cast<int>(packet.size()));
    EXPECT_EQ(o.Id(), 0);
    EXPECT_EQ(o.Get(s), 12);
    EXPECT_EQ(o.Id(), 324);
}

TEST(RecvBuffer, WrappersWithNoOrTooLargeUnpackedLengthAreDropped) {
    const Bytes packet = fixture::GamePacket(66, Body(200));
    const Bytes next = fixture::GamePacket(324, {});
    for (uint16_t unpacked : {uint16_t(0)}) {
        Bytes w = fixture::ServerWrapper(packet);
        const GameHeader h = ReadGameHeader(w.data());
        // Puts 0 where the wrapper announces its unpacked length and keeps its payload length, so
        // the wrapper can still be skipped as a whole.
        WriteGameHeader(w.data(), unpacked, kWrapperId, h.wLength, 0);
        CTcpRecvBuffer s;
        Feed(s, Cat({w, next}));
        Out o;
        EXPECT_EQ(o.Get(s), 12) << unpacked;  // the wrapper is gone, the next packet comes
        EXPECT_EQ(o.Id(), 324);
    }
    // A destination smaller than the unpacked length.
    CTcpRecvBuffer s;
    Feed(s, Cat({fixture::ServerWrapper(packet), next}));
    Bytes small(100);
    // The wrapper needs 212 bytes and 100 are offered, so it is dropped, and the same call goes on
    // to deliver the 12-byte packet behind it.
    EXPECT_EQ(s.GetPacket(small.data(), 100), 12);
    EXPECT_EQ(s.Fill(), 0);
    EXPECT_EQ(s.GetPacket(nullptr), 0);
}

TEST(Wrapper, RequestsLeaveCompressedCheckedAndEnciphered) {
    // The wrapper must carry this number in its own header, while the request's header, written
    // with 9, travels inside the compressed data and comes back unchanged.
    g_PacketSeq = 0x01020304;
    CPacketCipher cipher;
    cipher.SetKeyA(0x01234567u, 0x89ABCDEFu);
    for (size_t len : {size_t(20), size_t(432), size_t(16384)}) {
        Bytes req(len);
        for (size_t i = 12; i < len; ++i) req[i] = static_cast<uint8_t>(i * 13);
        WriteGameHeader(req.data(), kGameMagic, 108, static_cast<uint16_t>(len), 9);
        Bytes out(len + 1024);
        const int n = PackFieldRequest(req.data(), static_cast<int>(len), out.data(), static_cast<int>(out.size()), cipher,
                                       g_PacketSeq);
        ASSERT_GT(n, 12) << len;
        const GameHeader h = ReadGameHeader(out.data());
        EXPECT_EQ(h.wMagic, len);
        EXPECT_EQ(h.wId, 0x81);
        EXPECT_EQ(h.wLength + 12, n);
        // The check word is the sum of magic, id and length cut to 16 bits. For a 20-byte request
        // it is 20 + 129 + the payload length.
        EXPECT_EQ(h.wCheck, static_cast<uint16_t>(len + 0x81 + h.wLength));
        EXPECT_EQ(h.dwSeq, 0x01020304u);
        // Deciphered, the payload is the compression and its check word.
        Bytes plain(h.wLength);
        const int packed = cipher.DecryptWithCrc(h.wLength, out.data() + 12, plain.data());
        // The four bytes taken off are the encrypted check word, which must not reach the
        // decompressor.
        ASSERT_EQ(packed, h.wLength - 4);
        Bytes back(len);
        EXPECT_EQ(LzfDecompress(plain.data(), static_cast<size_t>(packed), back.data(), back.size()), len);
        EXPECT_EQ(back, req);
    }
    // The sequence number is global, so it is set back for the tests that run after this one.
    g_PacketSeq = 1;
}

TEST(Wrapper, AHeaderOnlyRequestGoesUnchanged) {
    Bytes req(12);
    WriteGameHeader(req.data(), kGameMagic, 325, 12, 0);
    Bytes out(64);
    ASSERT_EQ(PackFieldRequest(req.data(), 12, out.data(), 64), 12);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 12), req);
}

TEST(Wrapper, ARequestThatCannotFitIsRefused) {
    Bytes req(400, 0);
    WriteGameHeader(req.data(), kGameMagic, 24, 400, 0);
    Bytes out(20);
    // Of the 20 output bytes the header takes 12 and the check word 4, which leaves 4 for the
    // compressed request. The answer is 0, not a shortened packet.
    EXPECT_EQ(PackFieldRequest(req.data(), 400, out.data(), static_cast<int>(out.size())), 0);
    EXPECT_EQ(PackFieldRequest(nullptr, 400, out.data(), 20), 0);
    // Eleven bytes cannot hold a header.
    EXPECT_EQ(PackFieldRequest(req.data(), 11, out.data(), 20), 0);
}

TEST(Wrapper, TheServerSideUnwrapsWhatTheClientPacked) {
    Bytes stream;
    std::vector<Bytes> sent;
    for (uint16_t len : {uint16_t(12), uint16_t(20), uint16_t(256)}) {
        Bytes req(len, 0x5A);
        WriteGameHeader(req.data(), kGameMagic, 21, len, 0);
        Bytes out(len + 512);
        // No cipher is passed, so the packer's default has to agree with g_FieldCipher, which the
        // splitter uses below.
        const int n = PackFieldRequest(req.data(), len, out.data(), static_cast<int>(out.size()));
        stream.insert(stream.end(), out.begin(), out.begin() + n);
        sent.push_back(req);
    }
    std::vector<fixture::ClientRequest> got;
    ASSERT_TRUE(fixture::SplitClientStream(stream, g_FieldCipher, got));
    ASSERT_EQ(got.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(got[i].packet, sent[i]) << i;
    // The 12-byte request travels bare and the 20-byte one in a wrapper, so the splitter has to
    // handle both forms in one stream.
    EXPECT_FALSE(got[0].wrapped);
    EXPECT_TRUE(got[1].wrapped);
}

TEST(RecvBuffer, SpaceFreedByTakenPacketsIsUsedByTheNextAppend) {
    const Bytes p = fixture::GamePacket(81, Body(1012));  // 1,024 bytes
    CTcpRecvBuffer s;
    for (int i = 0; i < 127; ++i) Feed(s, p);
    Out o;
    // The buffer holds 128 * 1024 bytes. Taking three of the 127 packets leaves 1,024 bytes free
    // at the end and 3,072 at the front, so neither part alone can take the next 4,096.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(o.Get(s), 1024);
    EXPECT_EQ(s.Fill(), 124 * 1024);
    EXPECT_EQ(s.Free(), 4 * 1024);
    Bytes more = Cat({p, p, p, p});
    EXPECT_EQ(s.Append(more.data(), static_cast<int>(more.size())), 1);  // needs the freed front
    EXPECT_EQ(s.Free(), 0);
    int packets = 0;
    while (o.Get(s) == 1024) {
        EXPECT_EQ(o.First(1024), p);
        ++packets;
    }
    // The 124 packets left and the 4 new ones must all come out intact, which shows that making
    // room did not damage or reorder unread data.
    EXPECT_EQ(packets, 128);
    EXPECT_EQ(s.Fill(), 0);
}
