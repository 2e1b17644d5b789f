// The Seance album's hot paths: one album frame with eight cards, their grade badges and a
// card tooltip (target ≤ 0.2 ms), the first page's card pictures read on demand from the card
// pack (target ≤ 5 ms), and a pocket lookup among 2,000 pockets (target ≤ 1 µs).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "TableBits.h"
#include "data/CItemManager.h"
#include "features/CSeanceAlbum.h"
#include "features/GPorketItemTable.h"
#include "gui/GUISprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "platform/FileSystem.h"
#include "support/ItemFileWriter.h"
#include "support/MotionWriter.h"
#include "support/SampleSeanceAlbum.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

constexpr int kSeanceBenchCards = 8;

// The card pack of eight 118 x 186 pictures written to the client's place in the working folder.
void WriteSeanceCardPack() {
    std::vector<fixture::PackEntryRecord> entries;
    // Multiplication binds before the OR, so the largest value added is 7 * 997 = 6979, which
    // stays below 0x8000: the top bit is set in all eight colours and no two of them are equal.
    for (int i = 0; i < kSeanceBenchCards; ++i)
        entries.push_back({0, 0, {6800001 + i}, fixture::SeanceCardPicture(118, 186, static_cast<uint16_t>(0x8000 | i * 997))});
    // The path is relative, so the pack lands in whatever folder is current, and the folders have
    // to exist before the write.
    std::filesystem::create_directories("data/OBJ/Seance");
    plat::fs::WriteAll(u"./data/OBJ/Seance/Cards.csp", fixture::WriteSpritePack(entries));
}

struct SeanceAlbumScreen {
    // The members below are initialised before this body runs, so the working folder and the
    // display are already in place when the pack is written and the sprites are filled.
    SeanceAlbumScreen() {
        WriteSeanceCardPack();
        packs = std::make_unique<jSpritePackList>();
        g_pSpritePackList = packs.get();
        jSpritePack pack;
        pack.Load(u"./data/OBJ/Seance/Cards.csp", false);
        packs->SetPack(pack, 79);
        fixture::FillSolidSprite(g_GUISprites[456], {{800, 600, 0x404040}});
        std::vector<fixture::SolidFrame> grade = {{4, 4, 0xFFFFFF}};
        // Frame 0 is the 4 x 4 one above; frames 1 to 10 alternate between 21 and 20 pixels wide,
        // odd ones being the wider.
        for (int f = 1; f <= 10; ++f) grade.push_back({20 + f % 2, 10, 0xE0E020});
        fixture::FillSolidSprite(g_GUISprites[470], grade);
        fixture::FillSolidSprite(g_GUISprites[469], {{126, 194, 0x101010}, {126, 194, 0x202020}, {126, 194, 0x303030},
                                                      {126, 194, 0x000000}});
        fixture::FillSolidSprite(g_GUISprites[468], {{28, 12, 0x806040}});
        fixture::ItemFileWriter w;
        for (int i = 0; i < kSeanceBenchCards; ++i) {
            // The ids repeat those of the pack entries, 6800001 to 6800008, so each item record
            // has a picture.
            auto card = fixture::MakeItem<ItemRec6800000>(6800001 + i, u"Spirit card");
            card.b1 = 1 + i % 6, card.b9 = 10, card.b11 = 1;
            w.items.cat2.Append(card);
        }
        const std::vector<uint8_t> bytes = w.Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.BuildDialogs();
        for (int i = 0; i < kSeanceBenchCards; ++i)
            g_SeanceAlbum.SetCard(1, 0, CSeanceAlbum::kFirstCell + i, 1, 6800001 + i, 1800, i % 5, 2 + i % 8);
        g_SeanceAlbum.m_Album.SetVisible(true);
        g_SeanceAlbum.m_nHoverCell = CSeanceAlbum::kFirstCell + 2;
        // The tooltip id belongs to the hovered cell: the loop put 6800001 + 2 = 6800003 into
        // kFirstCell + 2. Change both together.
        g_SeanceAlbum.m_nTooltipId = 6800003, g_SeanceAlbum.m_nTooltipKind = 2;
    }
    // The global pack pointer is cleared here because packs is destroyed only after this body and
    // would leave it dangling. The GUI sprites are globals that outlive the fixture, so they are
    // emptied while the display still exists.
    ~SeanceAlbumScreen() {
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.Release();
        g_pSpritePackList = nullptr;
        for (int n : {456, 468, 469, 470}) g_GUISprites[n].Clear();
    }
    fixture::ScopedCwd cwd{"bench_seance"};
    fixture::TestDisplay display{1024, 768};
    std::unique_ptr<jSpritePackList> packs;
};

void BM_AlbumFrame(benchmark::State& state) {
    const benchtables::ForcedTableBits tables;
    SeanceAlbumScreen s;
    for (auto _ : state) {
        s.display.Device().BeginScene();
        g_SeanceAlbum.Render();
        s.display.Device().EndScene();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AlbumFrame)->Unit(benchmark::kMicrosecond);

void BM_FirstPageCardPictures(benchmark::State& state) {
    SeanceAlbumScreen s;
    jSpritePack* pack = g_pSpritePackList->GetPack(79);
    for (auto _ : state) {
        // The pictures are emptied with the clock stopped, so every iteration has to fetch all
        // eight again; otherwise only the first would measure the reading.
        state.PauseTiming();
        for (jSpritePackEntry* e : pack->m_vSprites) e->m_Sprite.Clear();
        state.ResumeTiming();
        for (int i = 0; i < kSeanceBenchCards; ++i) benchmark::DoNotOptimize(g_SeanceAlbum.GetCardSprite(6800001 + i));
    }
}
BENCHMARK(BM_FirstPageCardPictures)->Unit(benchmark::kMillisecond);

void BM_PocketFind(benchmark::State& state) {
    GPorketItemTable table;
    for (int i = 0; i < 2000; ++i) table.m_mapInfo[8800000 + 7 * i] = PocketInfo{};
    int32_t id = 8800000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.Find(id));
        // The ids step through 8800000 + 7 * k for k = 0 to 2100 and then start over. The table
        // holds k up to 1999, so a round of 2,101 lookups has 2,000 hits and 101 misses past the
        // last key.
        id = id >= 8800000 + 7 * 2100 ? 8800000 : id + 7;
    }
}
BENCHMARK(BM_PocketFind)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
