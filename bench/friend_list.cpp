// The friend list's second layout refilled with 100 friends, each with the name of its map
// found among 2,000 map records. The baseline finds the same 100 names by scanning the
// records from the start for each row, as a list without an index on the map id would.
// Target: the refill at most 200 us.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "features/CWorldMap.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "ui/CGUIListControl.h"
#include "ui/events/community/FriendListButtons.h"

namespace {

constexpr int kMapRecords = 2000;

struct FriendScene {
    CGUIDialog messenger{71300};
    CGUIListControl* list = nullptr;
    FriendScene() {
        messenger.SetVisible(true);
        g_GUIManager.m_Dialogs.Add(&messenger);
        messenger.AddListControl(71312, 20, 80, 411, 240, 4, nullptr, 0, 0, &list);
        g_WorldMap.m_vRecords.assign(kMapRecords, _WORLDMAP_INFO{});
        for (int i = 0; i < kMapRecords; ++i) {
            _WORLDMAP_INFO& r = g_WorldMap.m_vRecords[static_cast<size_t>(i)];
            r.m_nId = 10000 + 3 * i;
            for (int k = 0; k < 12; ++k) r.m_szName[k] = static_cast<char16_t>(u'A' + (i + k) % 26);
        }
        for (int i = 0; i < kFriendPlaceEntries; ++i) {
            FriendPlaceEntry& e = g_aFriendPlaces[i];
            std::snprintf(e.szName, sizeof e.szName, "Friend%03d", i);
            e.nLevel = 10 + i;
            // Spread over the records, the later ones included.
            e.nMapId = 10000 + 3 * ((i * 197) % kMapRecords);
            e.byChannel = static_cast<uint8_t>(i % 7 == 0 ? 0x80 : i % 12);
        }
    }
    ~FriendScene() {
        const int at = g_GUIManager.m_Dialogs.IndexOf(&messenger);
        if (at >= 0) g_GUIManager.m_Dialogs.Remove(at);
        g_WorldMap.m_vRecords.clear();
        ResetFriendPlaces();
    }
};

void BM_FriendListLayout2(benchmark::State& state) {
    FriendScene s;
    for (auto _ : state) {
        FillFriendList(2);
        benchmark::DoNotOptimize(s.list->GetSize());
    }
}
BENCHMARK(BM_FriendListLayout2)->Unit(benchmark::kMicrosecond);

void BM_MapNamesByScan(benchmark::State& state) {
    FriendScene s;
    for (auto _ : state) {
        size_t total = 0;
        for (const FriendPlaceEntry& e : g_aFriendPlaces) {
            for (const _WORLDMAP_INFO& r : g_WorldMap.m_vRecords) {
                if (r.m_nId != e.nMapId) continue;
                total += r.m_szName[0];
                break;
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MapNamesByScan)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
