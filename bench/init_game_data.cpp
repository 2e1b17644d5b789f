// Start-up data loading on a generated full-size data set, beside plainly reading the same bytes.
// Target: the loading at most twice the plain read of the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ResourceConfig.h"
#include "app/InitGameData.h"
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

void BM_InitGameData(benchmark::State& state) {
    fixture::ScopedCwd cwd("benchinit");
    WriteFullDataSet(cwd.Path());
    CResourceCfg cfg(kResourceCfgPath);
    cfg.CheckResourcePaths();
    g_pResourceCfg = &cfg;
    for (auto _ : state) {
        benchmark::DoNotOptimize(InitGameData());
        if (g_pCursorSet) g_pCursorSet->DestroyAll();
    }
    g_pResourceCfg = nullptr;
}
BENCHMARK(BM_InitGameData)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadSameBytes(benchmark::State& state) {
    fixture::ScopedCwd cwd("benchread");
    WriteFullDataSet(cwd.Path());
    std::vector<std::u16string> files;
    // The files of the edition the loading reads; the other editions' folders are left out.
    auto otherEdition = [](const std::filesystem::path& p) {
        for (const char* l : {"zQtr", "zChina", "zThailand", "zTaiwan", "zVietnam"})
            if (p.string().find(std::string("/") + l + "/") != std::string::npos) return true;
        return false;
    };
    for (const auto& e : std::filesystem::recursive_directory_iterator(cwd.Path()))
        if (e.is_regular_file() && !otherEdition(e.path())) files.push_back(e.path().u16string());
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> buf;
        for (const auto& f : files) {
            plat::fs::ReadAll(f, buf);
            bytes += buf.size();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
