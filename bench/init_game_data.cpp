// Start-up data loading on a generated full-size data set, beside plainly reading the same bytes.
// Target: the loading at most twice the plain read of the same run. The plain read reads the
// files the loading opens, each once: they are found by watching the data set's folders (the
// kernel's file events) while the loading runs once. It opens and reads them as the loading's
// whole-file reads do, into memory that is not cleared first.
#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CheckRuns.h"
#include "core/ResourceConfig.h"
#include "app/InitGameData.h"
#include "data/M000011Tbl.h"
#include "media/CCursorSet.h"
#include "platform/FileSystem.h"
#include "support/EtbWriter.h"
#include "support/ItemFileWriter.h"
#include "support/SampleClientData.h"
#include "support/SampleData.h"
#include "support/ScopedCwd.h"
#include "support/ScrambledFileWriter.h"

namespace {

// Record counts of a full client: thousands of items per large category, every skill with
// per-level effects, the 150 help rows and a pet table with its ten lines per row.
void WriteFullDataSet(const std::filesystem::path& root) {
    // The sample folder, with the table folder of the first edition made full size.
    fixture::WriteSampleData(root);
    const auto table = root / "zKorea" / "table";
    fixture::ItemFileWriter items;
    for (int i = 0; i < 6000; ++i) items.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(8010000 + i));
    for (int i = 0; i < 3000; ++i) items.items.cat3.Append(fixture::MakeItem<ItemRec8110000>(8110000 + i));
    for (int i = 0; i < 3000; ++i) items.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800000 + i));
    for (int i = 0; i < 2000; ++i) items.items.cat5.Append(fixture::MakeItem<ItemRec8210000>(8210000 + i));
    for (int i = 0; i < 2000; ++i) items.items.cat14.Append(fixture::MakeItem<ItemRec8910000>(8910000 + i));
    for (int i = 0; i < 1000; ++i) items.items.cat25.Append(fixture::MakeItem<ItemRec7200000>(7200000 + i));
    fixture::WriteAll(table / "item.itm", items.Enciphered());
    std::vector<SkillDataRec> skills(1500);
    for (int i = 0; i < 1500; ++i) {
        skills[i].id = 1000 + i;
        std::memcpy(skills[i].name, u"Skill", 12);
        skills[i].effects.resize(3);
    }
    fixture::WriteAll(table / "M000011.spr", fixture::Encipher(fixture::SkillDataFile(skills), 4));
    auto cols = fixture::EtbLetterColumns(26, 0);
    cols[1].type = 2;
    fixture::EtbWriter pets(cols, 10);
    for (int i = 0; i < 500; ++i) pets.AddNamedRow({{u"A", int32_t{9210001 + i}}, {u"B", std::u16string(u"pet")}});
    fixture::WriteAll(table / "Pet.etb", pets.Packed());
    auto hcols = fixture::EtbLetterColumns(17, 0);
    hcols[16].type = 2;
    fixture::EtbWriter help(hcols);
    for (int i = 0; i < 150; ++i) help.AddNamedRow({{u"A", int32_t{i}}, {u"Q", std::u16string(200, u't')}});
    fixture::WriteAll(table / "helpsay.etb", help.Plain());
}

// The data set's loading, once (its cursors freed after it). The skill table appends what it
// loads, so it is emptied first: each pass is the client's one loading, not a table growing
// by a data set each pass.
void LoadOnce(CResourceCfg& cfg) {
    g_M000011Tbl = M000011Tbl();
    g_pResourceCfg = &cfg;
    benchmark::DoNotOptimize(InitGameData());
    if (g_pCursorSet) g_pCursorSet->DestroyAll();
    g_pResourceCfg = nullptr;
}

// The files under root that one loading opens to read (not those it writes), each once, and
// how many opens it made of them. Empty when the folders cannot be watched.
std::vector<std::filesystem::path> FilesTheLoadingReads(const std::filesystem::path& root, CResourceCfg& cfg,
                                                        size_t* opens) {
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return {};
    std::map<int, std::filesystem::path> dirs;
    auto watch = [&](const std::filesystem::path& d) {
        const int wd = inotify_add_watch(fd, d.c_str(), IN_OPEN | IN_CLOSE_WRITE);
        if (wd >= 0) dirs[wd] = d;
    };
    watch(root);
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_directory()) watch(e.path());
    LoadOnce(cfg);
    std::set<std::filesystem::path> opened, written;
    *opens = 0;
    alignas(inotify_event) char buf[1 << 16];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n;) {
            const auto* ev = reinterpret_cast<const inotify_event*>(p);
            p += sizeof(inotify_event) + ev->len;
            const auto dir = dirs.find(ev->wd);
            if (ev->len == 0 || (ev->mask & IN_ISDIR) || dir == dirs.end()) continue;
            const auto path = dir->second / ev->name;
            if (ev->mask & IN_CLOSE_WRITE) written.insert(path);
            if (ev->mask & IN_OPEN) {
                opened.insert(path);
                ++*opens;
            }
        }
    close(fd);
    std::vector<std::filesystem::path> files;
    for (const auto& f : opened)
        if (!written.count(f) && std::filesystem::is_regular_file(f)) files.push_back(f);
    return files;
}

void BM_InitGameData(benchmark::State& state) {
    fixture::ScopedCwd cwd("benchinit");
    WriteFullDataSet(cwd.Path());
    CResourceCfg cfg(kResourceCfgPath);
    cfg.CheckResourcePaths();
    // One loading before the timed passes, as the plain read's benchmark makes one to find its
    // files: both then time passes over a data set read once since it was written. The first
    // read of a file just written also stamps its access time and finds its pages cold, which
    // the plain read's passes never paid and the loading's first pass did.
    LoadOnce(cfg);
    for (auto _ : state) LoadOnce(cfg);
}
BENCHMARK(BM_InitGameData)->Unit(benchmark::kMillisecond)->Iterations(benchcheck::FixedIterations(3));

void BM_ReadSameBytes(benchmark::State& state) {
    fixture::ScopedCwd cwd("benchread");
    WriteFullDataSet(cwd.Path());
    CResourceCfg cfg(kResourceCfgPath);
    cfg.CheckResourcePaths();
    size_t opens = 0;
    const auto files = FilesTheLoadingReads(cwd.Path(), cfg, &opens);
    if (files.empty()) {
        state.SkipWithError("the files the loading reads could not be found (no file events)");
        return;
    }
    // One buffer for every pass, its pages mapped before the timed passes: the read's
    // own cost, not whether the allocator hands back memory that is mapped already, which
    // follows what ran before (a loading that freed a buffer of the largest file's size left
    // its pages to the next one).
    std::vector<uint8_t> buf;
    size_t largest = 0;
    for (const auto& f : files) largest = std::max<size_t>(largest, std::filesystem::file_size(f));
    buf.assign(largest + 1, 0);
    // Each file opened as the loading opens its files and read to its end, as plat::fs::ReadAll
    // reads (its size asked, then reads until the end), but not cleared first: ReadAll's result
    // is a vector, which zero-fills what it grows to, and that is no part of a plain read.
    const auto readWhole = [&buf](const std::filesystem::path& f) -> size_t {
        plat::fs::File file;
        if (!file.Open(std::u16string_view(f.u16string()), plat::fs::Mode::ReadBin)) return 0;
        benchmark::DoNotOptimize(file.Size());
        size_t got = 0;
        for (int n; got < buf.size() && (n = file.Read(buf.data() + got, buf.size() - got)) > 0;) got += n;
        return got;
    };
    size_t bytes = 0, pass = 0;
    for (auto _ : state) {
        pass = 0;
        for (const auto& f : files) pass += readWhole(f);
        bytes += pass;
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["loading_opens"] = static_cast<double>(opens);
    state.counters["pass_MB"] = static_cast<double>(pass) / 1e6;
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond)->Iterations(benchcheck::FixedIterations(3));

}  // namespace

BENCHMARK_MAIN();
