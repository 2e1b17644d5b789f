// Mixing cost of the sound driver: one device buffer of 1024 frames with all 50 voices
// of the sound player busy (44.1 kHz sources and half-rate ones that are resampled).
#include <benchmark/benchmark.h>

#include "platform/Audio.h"
#include "support/SoundFixtures.h"

// Both benchmarks build their wave data in memory before the timed loop, so the loops measure
// Render and DecodeWav and not the making of the tones. The mixer is pulled by hand, one block per
// iteration.
static void BM_MixFiftyVoices(benchmark::State& state) {
    plat::audio::SetBackend(plat::audio::Backend::Headless);
    auto driver = plat::audio::Driver::Open(44100, 16, 2);
    auto full = fixture::WavPcm16(44100, 2, fixture::SineTone(44100, 2, 44100, 440.0, 3000));
    auto half = fixture::WavPcm16(22050, 1, fixture::SineTone(22050, 1, 22050, 330.0, 3000));
    for (int i = 0; i < 50; ++i) {
        plat::audio::Voice* v = driver->Allocate();
        const auto& wav = i % 2 ? half : full;
        v->SetWav(wav.data(), wav.size());
        // The second argument takes the values 0, 0.25, 0.5, 0.75 and 1 in turn: voice 7 gets 2 /
        // 4.0 = 0.5.
        v->SetVolumePan(0.5f, (i % 5) / 4.0f);
        v->SetLoopCount(0);
        v->Start();
    }
    // 1024 frames of two channels need 2048 samples.
    std::vector<int16_t> out(2048);
    for (auto _ : state) {
        driver->Render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixFiftyVoices);

static void BM_DecodeImaAdpcm(benchmark::State& state) {
    auto wav = fixture::WavImaAdpcm(22050, 2, fixture::SineTone(22050, 2, 22050, 440.0, 8000), 1024);
    plat::audio::Pcm pcm;
    for (auto _ : state) {
        plat::audio::DecodeWav(wav.data(), wav.size(), pcm);
        benchmark::DoNotOptimize(pcm.samples.data());
    }
    // Counts the encoded file, not the larger decoded output.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wav.size()));
}
BENCHMARK(BM_DecodeImaAdpcm);

BENCHMARK_MAIN();
