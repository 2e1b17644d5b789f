// Loading every table class from a large generated set, against parsing the same bytes
// from memory and against only reading them from memory. Targets, against the same run: the
// parse at least 400 MB/s (about 1/20 of the plain read from memory, 8 GB/s here), and loading
// from files at most 1.5 times the parse.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "core/ResourceConfig.h"
#include "platform/MessageBox.h"
#include "support/FixtureDir.h"
#include "support/TblCatalogue.h"
#include "tables/CTblChart.h"

namespace {

// The filter tables hold up to 30,000 words; every table gets that many records.
constexpr int kRecords = 30000;

struct TableSet {
    fixture::FixtureDir dir{"tblbench"};
    CResourceCfg cfg{u"./Config/Resource.cfg"};
    std::vector<std::vector<uint8_t>> files;
    std::vector<size_t> recordSizes;
    size_t bytes = 0;

    TableSet() {
        std::filesystem::current_path(dir.Path());
        cfg.CheckResourcePaths();
        g_pResourceCfg = &cfg;
        for (const auto& c : fixture::TblClassCases()) {
            bool textKey = !c.spec.texts.empty() && c.spec.texts[0] == 0;
            auto f = fixture::TblSpecFile(c.spec, textKey ? 1 : kRecords, "text", false);
            dir.Write("zKorea/Chart/" + c.spec.file, f);
            bytes += f.size();
            recordSizes.push_back(c.spec.recordSize);
            files.push_back(std::move(f));
        }
    }
};

TableSet& Set() {
    static TableSet s_set;
    return s_set;
}

void BM_LoadEveryTableFromFiles(benchmark::State& state) {
    TableSet& set = Set();
    for (auto _ : state) {
        for (const auto& c : fixture::TblClassCases()) {
            int n = c.loadOnly();
            benchmark::DoNotOptimize(n);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(set.bytes));
}
BENCHMARK(BM_LoadEveryTableFromFiles)->Unit(benchmark::kMillisecond);

void BM_ParseEveryTableFromMemory(benchmark::State& state) {
    TableSet& set = Set();
    for (auto _ : state) {
        for (size_t i = 0; i < set.files.size(); ++i) {
            TblImage img;
            TblParse(set.files[i].data(), set.files[i].size(), set.recordSizes[i], img);
            benchmark::DoNotOptimize(img.nCount);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(set.bytes));
}
BENCHMARK(BM_ParseEveryTableFromMemory)->Unit(benchmark::kMillisecond);

void BM_ReadSameBytesFromMemory(benchmark::State& state) {
    TableSet& set = Set();
    std::vector<uint8_t> sink;
    for (auto _ : state) {
        for (const auto& f : set.files) {
            sink.assign(f.begin(), f.end());
            benchmark::DoNotOptimize(sink.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(set.bytes));
}
BENCHMARK(BM_ReadSameBytesFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
