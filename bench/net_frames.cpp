// Game frames: small packets through the receive stream, resynchronisation through garbage,
// unwrapping of server wrappers, packing of a 16 KB request, initialising and reading the
// largest player list, the check word's CRC-32 by zlib and libdeflate side by side, the packet
// cipher, and the whole receive path of a compressed, enciphered stream, each beside memcpy of
// the same bytes.
//
// Targets, as ratios to memcpy of the same bytes in the same run (CipherMemcpy/65536): the
// cipher >= 2 GB/s per core and the compressed, enciphered receive path >= 0.5 GB/s per core
// of stream bytes (about 1/16 and 1/64 of a memcpy that runs at 32 GB/s).
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "protocol/CChannelServer.h"
#include "net/CPacketCipher.h"
#include "net/CTcpRecvBuffer.h"
#include "core/Lzf.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketWrapper.h"
#include "support/GameFraming.h"
#include "support/ProtocolPeers.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Body(size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((i * 31) ^ (i >> 3));
    return b;
}

// The two buffers of a baseline copy, each starting a page. Two buffers allocated one after
// the other lie a few bytes apart modulo 4 KB, and there the string move that glibc's memcpy
// uses from a few kilobytes on can run twenty times slower than elsewhere on some processors:
// the baseline measures the copy, not that corner.
struct CopyPair {
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint8_t, Free> src, dst;
    size_t n;
    explicit CopyPair(const Bytes& from) : n(from.size()) {
        const size_t room = (n + 4095) / 4096 * 4096;
        src.reset(static_cast<uint8_t*>(std::aligned_alloc(4096, room)));
        dst.reset(static_cast<uint8_t*>(std::aligned_alloc(4096, room)));
        std::memcpy(src.get(), from.data(), n);
        std::memset(dst.get(), 0, room);
    }
    void Copy() {
        std::memcpy(dst.get(), src.get(), n);
        benchmark::ClobberMemory();
    }
};

// Appends chunk and takes every packet out of it, once per iteration.
void CutAll(benchmark::State& state, const Bytes& chunk) {
    CTcpRecvBuffer s;
    Bytes dst(CTcpRecvBuffer::kCapacity);
    for (auto _ : state) {
        s.Append(chunk.data(), static_cast<int>(chunk.size()));
        int n;
        while ((n = s.GetPacket(dst.data())) > 0) benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chunk.size()));
}

// 64 KB of 32-byte packets, appended and cut again.
void SmallPackets(benchmark::State& state) {
    const Bytes one = fixture::GamePacket(81, Body(20));
    Bytes chunk;
    while (chunk.size() + one.size() <= 65536) chunk.insert(chunk.end(), one.begin(), one.end());
    CutAll(state, chunk);
}
BENCHMARK(SmallPackets);

void SmallPacketsMemcpy(benchmark::State& state) {
    CopyPair c(Bytes(65536, 1));
    for (auto _ : state) c.Copy();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.n));
}
BENCHMARK(SmallPacketsMemcpy);

// 128 KB of bytes without a valid header, then one packet.
void ResyncThroughGarbage(benchmark::State& state) {
    Bytes garbage(CTcpRecvBuffer::kCapacity - 32);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7 + 3);
    const Bytes tail = fixture::GamePacket(17, Body(20));
    garbage.insert(garbage.end(), tail.begin(), tail.end());
    CTcpRecvBuffer s;
    Bytes dst(CTcpRecvBuffer::kCapacity);
    for (auto _ : state) {
        s.Reset();
        s.Append(garbage.data(), static_cast<int>(garbage.size()));
        benchmark::DoNotOptimize(s.GetPacket(dst.data()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * garbage.size()));
}
BENCHMARK(ResyncThroughGarbage)->Unit(benchmark::kMicrosecond);

// Server wrappers of 1,400 bytes on the wire.
void UnwrapWrappers(benchmark::State& state) {
    Bytes packet;
    Bytes w;
    for (size_t n = 1400; w.size() < 1400; n += 8) {
        packet = fixture::GamePacket(100, Body(n));
        w = fixture::ServerWrapper(packet);
    }
    Bytes chunk;
    for (int i = 0; i < 40; ++i) chunk.insert(chunk.end(), w.begin(), w.end());
    CutAll(state, chunk);
}
BENCHMARK(UnwrapWrappers);

void PackSixteenKilobytes(benchmark::State& state) {
    Bytes req = Body(16384);
    WriteGameHeader(req.data(), kGameMagic, 396, 16384, 1);
    Bytes out(20000);
    for (auto _ : state) benchmark::DoNotOptimize(PackFieldRequest(req.data(), 16384, out.data(), 20000));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * req.size()));
}
BENCHMARK(PackSixteenKilobytes)->Unit(benchmark::kMicrosecond);

void PlayerListInitAndCopy(benchmark::State& state) {
    const Bytes packet = Body(sizeof(PKT_PLAYER_LIST));
    static PKT_PLAYER_LIST list;
    for (auto _ : state) {
        list.Init();
        list.Read(packet.data(), packet.size());
        benchmark::DoNotOptimize(list.Data());
    }
}
BENCHMARK(PlayerListInitAndCopy)->Unit(benchmark::kMicrosecond);

void PlayerListMemcpy(benchmark::State& state) {
    CopyPair c(Body(sizeof(PKT_PLAYER_LIST)));
    for (auto _ : state) c.Copy();
}
BENCHMARK(PlayerListMemcpy)->Unit(benchmark::kMicrosecond);

// The check word over a 16 KB request by each library; the client uses the faster.
const Bytes& CrcInput() {
    static const Bytes b = Body(16384);
    return b;
}

void CrcZlib(benchmark::State& state) {
    const Bytes& b = CrcInput();
    for (auto _ : state) benchmark::DoNotOptimize(~static_cast<uint32_t>(crc32_z(0, b.data(), b.size())));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.size()));
}
BENCHMARK(CrcZlib);

void CrcLibdeflate(benchmark::State& state) {
    const Bytes& b = CrcInput();
    for (auto _ : state) benchmark::DoNotOptimize(~libdeflate_crc32(0, b.data(), b.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.size()));
}
BENCHMARK(CrcLibdeflate);

void CrcCheckWord(benchmark::State& state) {
    const Bytes& b = CrcInput();
    for (auto _ : state) benchmark::DoNotOptimize(CPacketCipher::Crc32(b.data(), b.size(), CPacketCipher::kCrcStart));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.size()));
}
BENCHMARK(CrcCheckWord);

// Channel frames: 64 KB of garbage in the ring, then one frame. Without a start mark the cut
// drops the garbage in one pass; dense start marks with bad lengths cost one call each, and
// draining them all stays linear. Beside them, memcpy of the same bytes.
Bytes ChannelGarbage(bool marks) {
    Bytes g(64 * 1024);
    for (size_t i = 0; i < g.size(); ++i) g[i] = static_cast<uint8_t>((i * 13 + 1) % 0xA9);  // never 0xAA
    if (marks)
        for (size_t i = 0; i + 4 <= g.size(); i += 7) {
            g[i] = 0xAA;
            g[i + 1] = 0x55;
            g[i + 2] = 0xFF;
            g[i + 3] = 0x7F;  // length 32767: refused
        }
    const Bytes f = fixture::ChannelFrame(Body(40));
    g.insert(g.end(), f.begin(), f.end());
    return g;
}

void ChannelFrameThroughGarbage(benchmark::State& state) {
    const Bytes g = ChannelGarbage(state.range(0) != 0);
    CChannelServer conn;
    for (auto _ : state) {
        conn.Ring().Clear();
        conn.Ring().PutData(g.data(), static_cast<int>(g.size()));
        std::unique_ptr<uint8_t[]> body;
        int n = 0;
        int calls = 0;
        while (!conn.ExtractFrame(body, n) && conn.Ring().GetUsed() > 0) ++calls;
        benchmark::DoNotOptimize(calls);
        benchmark::DoNotOptimize(body.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g.size()));
}
BENCHMARK(ChannelFrameThroughGarbage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void ChannelGarbageMemcpy(benchmark::State& state) {
    CopyPair c(ChannelGarbage(false));
    for (auto _ : state) c.Copy();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.n));
}
BENCHMARK(ChannelGarbageMemcpy)->Unit(benchmark::kMicrosecond);

// The cipher over a 16 KB request (one generator lap) and over 64 KB, in place.
void CipherTransform(benchmark::State& state) {
    CPacketCipher c;
    c.SetKeyA(0x11223344u, 0x55667788u);
    Bytes b = Body(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        c.Transform(b.data(), b.data(), b.size());
        benchmark::DoNotOptimize(b.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.size()));
}
BENCHMARK(CipherTransform)->Arg(16384)->Arg(65536);

void CipherMemcpy(benchmark::State& state) {
    CopyPair c(Body(static_cast<size_t>(state.range(0))));
    for (auto _ : state) c.Copy();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.n));
}
BENCHMARK(CipherMemcpy)->Arg(16384)->Arg(65536);

// A stream of messages as the messenger connection receives them: each compressed, then
// enciphered with its check word, then framed. Per iteration 64 KB of the stream are appended,
// cut into packets, checked, deciphered and decompressed. Bytes are those of the stream; the
// baseline is CipherMemcpy/65536.
Bytes MessagePlain(int n) {
    Bytes b;
    char line[64];
    for (int i = 0; b.size() < 1500; ++i) {
        const int len = std::snprintf(line, sizeof line, "friend%04d|online|zone %d|level %d;", n * 7 + i, i % 9,
                                      (n + i) % 120);
        b.insert(b.end(), line, line + len);
    }
    return b;
}

Bytes CompressedEncipheredStream(const CPacketCipher& c) {
    Bytes stream;
    for (int n = 0;; ++n) {
        const Bytes plain = MessagePlain(n);
        Bytes packed(plain.size() + 64);
        const size_t z = LzfCompress(plain.data(), plain.size(), packed.data(), packed.size());
        Bytes wire(z + 4);
        int wireLength = 0;
        c.EncryptAppendCrc(static_cast<int>(z), packed.data(), &wireLength, wire.data());
        wire.resize(static_cast<size_t>(wireLength));
        const Bytes packet = fixture::GamePacket(81, wire);
        if (stream.size() + packet.size() > 65536) break;
        stream.insert(stream.end(), packet.begin(), packet.end());
    }
    return stream;
}

void ReceiveCompressedEnciphered(benchmark::State& state) {
    CPacketCipher c;
    c.SetKeyA(0x11223344u, 0x55667788u);
    const Bytes stream = CompressedEncipheredStream(c);
    CTcpRecvBuffer s;
    Bytes packet(CTcpRecvBuffer::kCapacity), plain(8192), out(8192);
    size_t delivered = 0;
    for (auto _ : state) {
        s.Append(stream.data(), static_cast<int>(stream.size()));
        int n;
        size_t produced = 0;
        while ((n = s.GetPacket(packet.data())) > 0) {
            const int body = n - kGameHeaderSize;
            int length = 0;
            if (!c.CheckCrcDecrypt(body, packet.data() + kGameHeaderSize, &length, plain.data()))
                state.SkipWithError("check word");
            produced += LzfDecompress(plain.data(), static_cast<size_t>(length), out.data(), out.size());
        }
        benchmark::DoNotOptimize(produced);
        delivered += produced;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    // The decompressed bytes handed on, beside the stream's.
    state.counters["plain_bytes_per_second"] = benchmark::Counter(static_cast<double>(delivered), benchmark::Counter::kIsRate);
}
BENCHMARK(ReceiveCompressedEnciphered);

}  // namespace

BENCHMARK_MAIN();
