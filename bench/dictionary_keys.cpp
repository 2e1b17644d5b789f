// The monster dictionary's hot paths: the names of 100 plates among 2,000 records (target
// ≤ 20 µs), a tab shown over 2,000 records with its spread built from small sprites (target
// ≤ 0.2 ms), and one 200 x 150 grey picture (target ≤ 0.5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "features/MonsterDictionary.h"
#include "gui/CGUIDialog.h"
#include "platform/FileSystem.h"
#include "support/MonsterDictionaryTable.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"
#include "ui/GameDialogs.h"

namespace {

void WriteSprite(const char* name, int frames, int w, int h) {
    std::vector<fixture::FrameRecord> list;
    for (int i = 0; i < frames; ++i) {
        fixture::FrameRecord r;
        r.hasImage = true;
        std::vector<uint16_t> px(static_cast<size_t>(w * h));
        for (size_t p = 0; p < px.size(); ++p) px[p] = static_cast<uint16_t>(0x8000 | (p * 37 + i));
        r.image = fixture::Image16(1, w, h, px);
        list.push_back(r);
    }
    plat::fs::WriteAll((std::filesystem::current_path() / name).u16string(), fixture::WriteSprite("b", "b", list));
}

// 2,000 records over the tabs of groups 1-200, every tenth with a registered piece.
void Records(int imageFrames) {
    std::vector<fixture::MonsterRow> rows;
    for (int i = 0; i < 2000; ++i)
        rows.push_back({1000000 + (1 + i % 200) * 100 + (i / 200), u"Monster", 1 + i % 200, u"i", u"a", u"b", u"d",
                        i % imageFrames});
    fixture::LoadMonsterRows(rows);
    for (int i = 0; i < 2000; i += 10)
        const_cast<MonsterDictionaryRecord&>(g_MonsterDictionary.Records()[static_cast<size_t>(i)]).m_abPiece[0] = 1;
}

void BM_PlateNames(benchmark::State& state) {
    Records(1);
    std::vector<int> kinds;
    for (int i = 0; i < 100; ++i) kinds.push_back(1000000 + (1 + i * 7 % 200) * 100 + i % 10);
    char16_t name[64];
    for (auto _ : state) {
        for (int k : kinds) benchmark::DoNotOptimize(g_MonsterDictionary.GetDisplayName(k, name, std::size(name)));
        benchmark::ClobberMemory();
    }
    fixture::ResetMonsterDictionary();
}
BENCHMARK(BM_PlateNames)->Unit(benchmark::kMicrosecond);

void BM_ShowRange(benchmark::State& state) {
    fixture::ScopedCwd cwd("bench_mondic");
    // One picture per record, as the window requires, so that the piece pictures are built too.
    WriteSprite("Mon_Dic_Image.spr", 2000, 20, 15);
    WriteSprite("Mon_Dic_Mask.spr", 9, 20, 15);
    WriteSprite("MonDic_Gray.spr", 1, 20, 15);
    Records(2000);
    g_Dialog50201.SetVisible(true);
    g_MonsterDictionary.LoadImages();
    int tab = 0;
    for (auto _ : state) {
        g_MonsterDictionary.ShowRange(1 + 30 * tab, 30 + 30 * tab);
        tab = (tab + 1) % 6;
    }
    g_Dialog50201.SetVisible(false);
    g_MonsterDictionary.Clear();
    fixture::ResetMonsterDictionary();
}
BENCHMARK(BM_ShowRange)->Unit(benchmark::kMicrosecond);

void BM_GrayPicture(benchmark::State& state) {
    fixture::ScopedCwd cwd("bench_mondic");
    WriteSprite("Mon_Dic_Image.spr", 1, 200, 150);
    WriteSprite("Mon_Dic_Mask.spr", 9, 4, 4);
    WriteSprite("MonDic_Gray.spr", 1, 200, 150);
    fixture::LoadMonsterRows({{1000100, u"M", 1}});
    g_MonsterDictionary.LoadImages();
    for (auto _ : state) g_MonsterDictionary.BuildGrayPicture(0, 0);
    g_MonsterDictionary.Clear();
    fixture::ResetMonsterDictionary();
}
BENCHMARK(BM_GrayPicture)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
