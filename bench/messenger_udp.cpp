// The messenger connection's hot paths: frame extraction with checksum and deciphering of
// 1 KB frames (beside memcpy of the same bytes), and building one 222-byte whisper frame
// (beside a copy of the record into a 64 KB buffer).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "net/CCircularBufferSC.h"
#include "protocol/CMessengerServer.h"
#include "net/CPacketCipher.h"
#include "support/MessengerPeer.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Record(uint16_t opcode, size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((i * 31) ^ (i >> 3));
    b[0] = static_cast<uint8_t>(opcode);
    b[1] = static_cast<uint8_t>(opcode >> 8);
    return b;
}

// 64 frames of 1 KB enciphered messages, appended, extracted and deciphered per iteration.
void MessengerExtractDecipher1K(benchmark::State& state) {
    auto conn = std::make_unique<CMessengerServer>();
    CPacketCipher cipher;
    cipher.SetKeyA(1, 2);
    g_MessengerCipher.SetKeyA(1, 2);
    const Bytes one = fixture::MessengerFrame(Record(3999, 1024), 2, 1, &cipher);
    Bytes chunk;
    for (int i = 0; i < 64; ++i) chunk.insert(chunk.end(), one.begin(), one.end());
    Bytes body(CPacketManager::kMaxBody);
    for (auto _ : state) {
        conn->PacketManager().Ring().Append(chunk.data(), static_cast<int>(chunk.size()));
        int L = 0;
        while (conn->PacketManager().GetPacket(body.data(), &L)) conn->HandleFrame(body.data(), L);
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chunk.size()));
}
BENCHMARK(MessengerExtractDecipher1K);

void MessengerExtractMemcpy(benchmark::State& state) {
    Bytes src(64 * 1040, 1), dst(64 * 1040);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
}
BENCHMARK(MessengerExtractMemcpy);

void MessengerWhisperFrame(benchmark::State& state) {
    auto conn = std::make_unique<CMessengerServer>();
    const Bytes whisper = Record(3632, 222);
    for (auto _ : state) {
        benchmark::DoNotOptimize(conn->BuildFrame(whisper.data(), static_cast<int>(whisper.size())));
        benchmark::DoNotOptimize(conn->SendFrame());
    }
}
BENCHMARK(MessengerWhisperFrame);

// What the frame costs would be dominated by if every send cleared its 64 KB buffer.
void MessengerClear64K(benchmark::State& state) {
    Bytes frame(65536);
    const Bytes whisper = Record(3632, 222);
    for (auto _ : state) {
        std::memset(frame.data(), 0, frame.size());
        std::memcpy(frame.data() + 9, whisper.data(), whisper.size());
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(MessengerClear64K);

}  // namespace

BENCHMARK_MAIN();
