// The local player state's lookups as the slots, tooltips and effect logic ask them many times
// a frame, over full skill lists and a full inventory page, each beside a plain walk of the
// same number of ids; the stage reset, which runs at every entry into the game; and the item and
// combat values: the costume effect and a damage roll of each attack, the per-frame highlight and
// banner steps, and the bonus rebuild of the equipment messages beside a plain walk of the
// socket rows it reads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/FrameRate.h"
#include "core/LocalePath.h"
#include "data/M000011Tbl.h"
#include "data/StartupDataSets.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/CParticleManager.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/ByteReader.h"
#include "support/MotionWriter.h"
#include "stage/MyStage.h"
#include "support/ScrambledFileWriter.h"
#include "gui/CGUIInvenListBox.h"
#include "platform/FileSystem.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

// Every entry of every list holds a distinct skill; the state is loaded.
void FillSkills(MyInfoState& s) {
    s.m_bLoaded = true;
    for (int i = 0; i < MyInfoState::kSkillEntries; ++i) {
        s.m_aSkillList[i].nSkillID = 10000 + i;
        s.m_aSkillList[i].cLevel = static_cast<int8_t>(i % 20);
    }
}

// The last entry of the last list, and an id no entry holds: the two full walks.
constexpr int32_t kLast = 10000 + MyInfoState::kSkillEntries - 1;
constexpr int32_t kMissing = 99999;

MyInfoState& State() {
    static MyInfoState& s = [] () -> MyInfoState& {
        FillSkills(g_MyInfoState);
        for (int p = 1; p <= MyInfoState::kInvenPages; ++p)
            for (int i = 0; i < MyInfoState::kInvenSlots; ++i) g_MyInfoState.m_aInven[p - 1][i].nItemID = 8800000 + i;
        return g_MyInfoState;
    }();
    return s;
}

void BM_FindSkill(benchmark::State& st) {
    MyInfoState& s = State();
    int32_t ids[2] = {kLast, kMissing};
    size_t i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(s.FindSkill(ids[i++ & 1]));
}
BENCHMARK(BM_FindSkill);

void BM_HasSkill(benchmark::State& st) {
    MyInfoState& s = State();
    // The last entry of list 8, the last list HasSkill walks, and a missing id.
    const int32_t ids[2] = {10000 + 127, kMissing};
    size_t i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(s.HasSkill(ids[i++ & 1]));
}
BENCHMARK(BM_HasSkill);

void BM_GetSkillLevel(benchmark::State& st) {
    MyInfoState& s = State();
    int32_t ids[2] = {kLast, kMissing};
    size_t i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(s.GetSkillLevel(ids[i++ & 1]));
}
BENCHMARK(BM_GetSkillLevel);

// The same number of ids walked plainly.
void BM_WalkSkillIdsBaseline(benchmark::State& st) {
    std::vector<int32_t> ids(MyInfoState::kSkillEntries);
    for (size_t k = 0; k < ids.size(); ++k) ids[k] = 10000 + static_cast<int32_t>(k);
    int32_t want[2] = {kLast, kMissing};
    size_t i = 0;
    for (auto _ : st) {
        const int32_t w = want[i++ & 1];
        const int32_t* hit = nullptr;
        for (const int32_t& v : ids)
            if (v == w) {
                hit = &v;
                break;
            }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_WalkSkillIdsBaseline);

void BM_FindItemSlot(benchmark::State& st) {
    MyInfoState& s = State();
    const int32_t ids[2] = {8800000 + MyInfoState::kInvenSlots - 1, 1};
    size_t i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(s.FindItemSlot(ids[i++ & 1], 3));
}
BENCHMARK(BM_FindItemSlot);

void BM_ResetForStage(benchmark::State& st) {
    // The reset reads the TaeHwa table from the locale folder of the working folder.
    fixture::ScopedCwd cwd("bench_reset");
    fixture::EtbWriter w({{u"A", 0}, {u"B", 0}, {u"C", 2}, {u"D", 0}, {u"E", 2}, {u"F", 0}});
    for (int r = 0; r < 40; ++r)
        w.AddRow({fixture::EtbValue{int32_t{r}}, fixture::EtbValue{int32_t{13101 + r}}, fixture::EtbValue{std::u16string(u"row")},
                  fixture::EtbValue{int32_t{r}}, fixture::EtbValue{std::u16string(u"text")}, fixture::EtbValue{int32_t{r}}});
    cwd.Dir().Write(plat::fs::PathToUtf8(GetLocaleFolder()) + "/taehwaskill.etb", w.Plain());
    MyInfoState& s = State();
    for (auto _ : st) {
        s.ResetForStage();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ResetForStage)->Unit(benchmark::kMicrosecond);

// A state of its own for the item and combat values: full skill lists with the attack mastery
// in the last entry, a costume from the end of the costume table worn, every equipment slot with
// a socketed stone.
MyInfoState& CombatState() {
    static MyInfoState* s = [] {
        auto* p = new MyInfoState;
        FillSkills(*p);
        p->m_aSkillList[MyInfoState::kSkillEntries - 1].nSkillID = 5;
        p->m_aSkillList[MyInfoState::kSkillEntries - 1].cLevel = 3;
        p->m_cJob1 = 2;
        p->m_aEquip[20].nItemID = 7419174;
        p->m_lAttackMin = 100;
        p->m_lAttackMax = 250;
        for (int i = 0; i < MyInfoState::kEquipSlots; ++i) {
            p->m_aEquip[i].nItemID = i == 20 ? 7419174 : 7511051 + i;
            p->m_aEquip[i].abyState2[0] = static_cast<uint8_t>(i);
            p->m_aEquip[i].anState10[0] = 9000 + 10 * i;
            p->m_aEquip[i].anState10[1] = 5;
        }
        // Skill data of 200 skills, the mastery skill last.
        std::vector<SkillDataRec> skills(200);
        for (int i = 0; i < 200; ++i) skills[i].id = 20000 + i;
        skills.back().id = 5;
        SkillEffect row;
        row.kind = 12;
        for (float& v : row.values) v = 150.0f;
        skills.back().effects.push_back(row);
        const auto bytes = fixture::SkillDataFile(skills);
        g_M000011Tbl.LoadBytes(bytes.data(), bytes.size());
        g_MyStage.m_bDuelArena = 1;
        // 400 socket rows, two a stone.
        g_SocketTable.Clear();
        for (int i = 0; i < 200; ++i) {
            g_SocketTable.Append(SocketRow{9000 + 5 * i, 3, 1 + i % 13});
            g_SocketTable.Append(SocketRow{9000 + 5 * i, 1 + i % 2, 9 + i % 2});
        }
        return p;
    }();
    return *s;
}

void BM_GetCostumeAttackEffect(benchmark::State& st) {
    MyInfoState& s = CombatState();
    const int32_t costumes[4] = {7419174, 7410001, 7418036, 7410499};
    size_t i = 0;
    for (auto _ : st) {
        s.m_aEquip[20].nItemID = costumes[i++ & 3];
        benchmark::DoNotOptimize(s.GetCostumeAttackEffect());
    }
}
BENCHMARK(BM_GetCostumeAttackEffect);

void BM_RollAttackDamagePlain(benchmark::State& st) {
    MyInfoState& s = CombatState();
    for (auto _ : st) benchmark::DoNotOptimize(s.RollAttackDamage(false));
}
BENCHMARK(BM_RollAttackDamagePlain);

// The mastery path: the learned-skill walk, the skill data lookup and its row.
void BM_RollAttackDamageMastery(benchmark::State& st) {
    MyInfoState& s = CombatState();
    for (auto _ : st) benchmark::DoNotOptimize(s.RollAttackDamage(true));
}
BENCHMARK(BM_RollAttackDamageMastery);

// One frame of both overlays: a highlight waiting for its tab in an open inventory window, and
// a running banner.
void BM_HighlightAndBannerFrame(benchmark::State& st) {
    MyInfoState& s = CombatState();
    static CGUIDialog window(11000);
    static bool built = false;
    if (!built) {
        auto* list = new CGUIInvenListBox(&window);
        list->m_nID = 11007;
        window.AddControl(list);
        for (int i = 0; i < 5; ++i) window.AddButton(11001 + i, 0, 0, nullptr, 0, true);
        g_GUIManager.m_Dialogs.Add(&window);
        built = true;
    }
    s.m_aInven[1][40].nItemID = 8210001;
    s.m_cNewItemState = 1;
    s.m_byNewItemPage = 2;
    s.m_byNewItemSlot = 40;
    s.m_sBannerCount = 200;
    for (auto _ : st) {
        s.UpdateNewItemHighlight();
        s.StepBanner();
        if (s.m_sBannerCount < 20) s.m_sBannerCount = 200;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HighlightAndBannerFrame);

void BM_BonusRebuild(benchmark::State& st) {
    MyInfoState& s = CombatState();
    for (auto _ : st) {
        for (int32_t& b : s.m_anStatBonus) b = 0;
        s.m_nJewelBonusA = s.m_nJewelBonusB = 0;
        for (const _ITEM_INFO& it : s.m_aEquip) {
            s.AddJewelOptionBonus(it.nItemID, it.abyState2);
            s.AddSocketJewelBonus(it.anState10[0], it.anState10[1]);
            if (it.anState10[0] > 0) s.AddSocketStatBonus(it.anState10[0], it.anState10[1]);
        }
        benchmark::DoNotOptimize(s.m_anStatBonus);
    }
}
BENCHMARK(BM_BonusRebuild)->Unit(benchmark::kMicrosecond);

// The socket rows walked plainly, twice for each of the 25 slots.
void BM_WalkSocketRowsBaseline(benchmark::State& st) {
    CombatState();
    for (auto _ : st) {
        int32_t sum = 0;
        for (int slot = 0; slot < MyInfoState::kEquipSlots; ++slot)
            for (int pass = 0; pass < 2; ++pass)
                for (const SocketRow& r : g_SocketTable)
                    if (r.a == 9000 + 10 * slot) sum += r.c;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WalkSocketRowsBaseline)->Unit(benchmark::kMicrosecond);

// The per-frame update with every process idle: the countdowns, fades and blinks of a loaded
// state with timers running, beside a plain walk of the same number of counters.
void BM_UpdateIdle(benchmark::State& st) {
    MyInfoState& s = State();
    s.m_nGuildWarState = 0;
    for (auto _ : st) {
        s.m_nTimer920Time = s.m_nTimer83Time = s.m_nSpotTime1 = 1000;
        s.m_nHP = 100, s.m_nMaxHP = 1000;
        s.Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateIdle)->Unit(benchmark::kMicrosecond);

// The per-frame update with process 630 armed in a processing window with both its slots, and
// the state's seven emitters full: each holds 64 blocks of six particles, topped up after the
// frame's step as the sparkles keep them.
void BM_UpdateArmedWithFullEmitters(benchmark::State& st) {
    MyInfoState& s = State();
    s.m_nGuildWarState = 0;
    g_nRenFps = 60;
    static jSprite sprite;
    static jMotion motion;
    {
        MediaFile file(fixture::SimpleSprite(1, 0xFFFF, 4, 4), u"p.spr");
        sprite.Read(file, false);
        const auto bytes = fixture::SimpleMotion({fixture::Frame(50, 0), fixture::Frame(50, 0)});
        vd::ByteReader r(bytes);
        motion.Read(r);
    }
    for (CParticleManager*& e : s.m_apEmitter)
        if (!e) e = new CParticleManager, e->Start();
    static CGUIDialog window(800000);
    if (g_GUIManager.m_Dialogs.IndexOf(&window) < 0) {
        window.SetVisible(true);
        window.AddSlot(800001, 20, 20, 0, 24, 24, false);
        window.AddSlot(800002, 60, 20, 0, 24, 24, false);
        g_GUIManager.m_Dialogs.Add(&window);
    }
    const auto topUp = [&] {
        for (CParticleManager* e : s.m_apEmitter)
            for (int n = e->Layer(0).Count(); n < 64; ++n)
                e->AddEffect(1016, &sprite, &motion, 0, static_cast<float>(n), 300.0f, 6, 0.5f, 0, false, 0, 0.5f,
                             -0.5f, 0.0f, 0.2f, 1, true);
    };
    topUp();
    s.m_byPendFlag09 = 1, s.m_bItemProcessBusy = 1;
    for (auto _ : st) {
        s.m_nPendValue09 = 2;  // inside the throw, before the request frame
        s.m_nTimer920Time = s.m_nTimer83Time = s.m_nSpotTime1 = 1000;
        s.m_nHP = 100, s.m_nMaxHP = 1000;
        s.Update();
        topUp();
        benchmark::ClobberMemory();
    }
    s.m_byPendFlag09 = 0, s.m_bItemProcessBusy = 0;
    const int i = g_GUIManager.m_Dialogs.IndexOf(&window);
    if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
}
BENCHMARK(BM_UpdateArmedWithFullEmitters)->Unit(benchmark::kMicrosecond);

// Message 100 applied whole: the equipment with its bonuses, five pages and the page-5 rules.
void BM_ApplyAllItemPages(benchmark::State& st) {
    MyInfoState& s = State();
    PKT_SC_100 r;
    r.Init();
    for (int i = 0; i < MyInfoState::kInvenSlots; ++i) {
        r.Set<int32_t>(1636 + 4 * i, 8010000 + i);
        r.Set<int32_t>(10852 + 4 * i, 8820000 + i);
        r.Set<int32_t>(13012 + 4 * i, i % 2 ? 9235000 + i : 7815000 + i);
    }
    for (auto _ : st) {
        s.ApplyAllItemPages(r);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ApplyAllItemPages)->Unit(benchmark::kMicrosecond);

// The enemy question over two full lists of 60 names, for a name in neither.
void BM_IsGuildWarEnemy(benchmark::State& st) {
    MyInfoState& s = State();
    PKT_304 r;
    r.Init();
    r.Set<int32_t>(12, 1);
    r.Set<int32_t>(16, 60);
    r.Set<int32_t>(20, 60);
    for (int i = 0; i < 120; ++i) {
        char name[20] = {};
        std::snprintf(name, sizeof name, "Enemy%03d", i);
        std::memcpy(r.Data() + 24 + 20 * i, name, sizeof name);
    }
    s.StoreGuildWarNames(r);
    for (auto _ : st) benchmark::DoNotOptimize(s.IsGuildWarEnemy(u"Enemy999"));
}
BENCHMARK(BM_IsGuildWarEnemy);

}  // namespace

BENCHMARK_MAIN();
