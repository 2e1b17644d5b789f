// The field connection's receive path: random-sized pieces of a stream reassembled, checked,
// unpacked and decoded by the message table, dispatched to counting handlers; and the outbound
// wrapper (LZF, CRC-32, cipher) of a 16 KB and a 32-byte request. Each beside memcpy of the
// same bytes.
//
// Targets: receive >= 0.5 GB/s per core on small plain messages and on 20-64 KB wrapped ones;
// the wrap of a 16 KB request <= 100 us, of a 32-byte one <= 2 us.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "core/Lzf.h"
#include "net/CFieldServer.h"
#include "net/CPacketCipher.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "net/PacketWrapper.h"
#include "protocol/FieldMessageTable.h"
#include "support/FieldMessages.h"
#include "support/GameFraming.h"

namespace {

using Bytes = std::vector<uint8_t>;
int64_t g_handled = 0;

Bytes Body(size_t n, unsigned seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(((i * 31) ^ (i >> 3) ^ seed) & (i % 5 ? 0x0F : 0xFF));
    return b;
}

// Counts each packet after the table decoded it, in place of the game's handlers.
void CountingDispatch(int id, const uint8_t* packet, int received) {
    const FieldMessageRow* row = FindFieldRow(id);
    if (row && row->kind == FieldRowKind::Handled) {
        static uint8_t record[0x10000];
        if (DecodeFieldRecord(*row, packet, received, record)) ++g_handled;
        return;
    }
    g_handled += packet[2] != 0;
}

// Feeds the stream in random pieces of 1-8 KB.
void Reassemble(benchmark::State& state, const Bytes& stream, size_t messageBytes) {
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    FieldServerHooks saved = g_FieldServerHooks;
    g_FieldServerHooks = FieldServerHooks{};
    g_FieldServerHooks.dispatch = CountingDispatch;
    std::mt19937 rng(7);
    std::vector<size_t> cuts;
    for (size_t off = 0; off < stream.size();) {
        const size_t n = 1024 + rng() % 7168;
        cuts.push_back(n);
        off += n;
    }
    for (auto _ : state) {
        size_t off = 0;
        for (size_t n : cuts) {
            const size_t take = n < stream.size() - off ? n : stream.size() - off;
            if (take == 0) break;
            size_t done = 0;
            while (done < take) done += g_FieldServer.Feed(stream.data() + off + done, static_cast<int>(take - done));
            off += take;
        }
    }
    benchmark::DoNotOptimize(g_handled);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    // The messages' own bytes, as the handlers get them (the stream of wrappers is smaller).
    state.counters["message_bytes_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(messageBytes), benchmark::Counter::kIsRate);
    g_FieldServerHooks = saved;
    g_FieldServer.ResetForTest();
}

void SmallPlain(benchmark::State& state) {
    Bytes stream;
    unsigned k = 0;
    while (stream.size() < (1u << 20)) {
        const Bytes p = fixture::GamePacket(static_cast<uint16_t>(30 + k % 5), Body(20 + k % 60, k));
        stream.insert(stream.end(), p.begin(), p.end());
        ++k;
    }
    Reassemble(state, stream, stream.size());
}
BENCHMARK(SmallPlain);

struct WrappedStream {
    Bytes stream;
    std::vector<Bytes> wrappers;
    size_t messages = 0;
    WrappedStream() {
        unsigned k = 0;
        while (stream.size() < (4u << 20)) {
            const size_t n = 20000 + (k * 7919) % 45000;
            messages += n;
            wrappers.push_back(fixture::ServerWrapper(fixture::GamePacket(66, Body(n - 12, k))));
            stream.insert(stream.end(), wrappers.back().begin(), wrappers.back().end());
            ++k;
        }
    }
};

void Wrapped20To64K(benchmark::State& state) {
    static const WrappedStream w;
    Reassemble(state, w.stream, w.messages);
}
BENCHMARK(Wrapped20To64K);

// The same wrappers unpacked by LZF alone: the floor under the wrapped receive.
void Wrapped20To64KLzfOnly(benchmark::State& state) {
    static const WrappedStream w;
    static Bytes out(CFieldServer::kBufferSize);
    for (auto _ : state) {
        for (const Bytes& one : w.wrappers)
            benchmark::DoNotOptimize(LzfDecompress(one.data() + 12, one.size() - 12, out.data(), out.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.stream.size()));
    state.counters["message_bytes_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(w.messages), benchmark::Counter::kIsRate);
}
BENCHMARK(Wrapped20To64KLzfOnly);

void ReceiveMemcpy(benchmark::State& state) {
    Bytes src(1 << 20, 1), dst(1 << 20);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
}
BENCHMARK(ReceiveMemcpy);

void Wrap(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    Bytes r = Body(n, 3);
    WriteGameHeader(r.data(), kGameMagic, 16, static_cast<uint16_t>(n), 0);
    static Bytes out(kWrapperPackLimit + 64);
    CPacketCipher cipher;
    cipher.SetKeyA(1, 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            PackFieldRequest(r.data(), static_cast<int>(n), out.data(), static_cast<int>(out.size()), cipher, 5));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(Wrap)->Arg(16384)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
