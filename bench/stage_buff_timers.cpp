// One step of the skill clock with every skill list full of skills its rules name (all active,
// with long timers, so that each step counts every one down and none ends), the form lists
// counted, skill 1's upkeep running while the player walks, and the buff and skill-state bars
// full of long-lived icons with table records. A plain pass that reads and lowers every skill
// record's cooldown runs beside it, so that the figure reads as a ratio on a noisy machine.
#include <benchmark/benchmark.h>

#include <memory>
#include <new>
#include <vector>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "support/ScrambledFileWriter.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Ids each list's rules name, by list in storage order; a list repeats its ids to fill up.
const std::vector<int32_t> kListIds[MyInfoState::kSkillLists] = {
    {1, 3, 4, 7, 1001, 2011, 2021, 3031, 3047, 91001},
    {10101, 10103, 10201, 10212, 10409, 11201, 11407, 13101, 13504, 14209, 14501, 31501, 32509, 33001, 33212,
     33404, 33511, 53403, 53405, 63403},
    {21102, 21105, 21104, 21204, 22305, 22604, 23105, 23504, 23502, 21605},
    {31001, 32002, 33001, 11406, 31101, 31109, 31201, 31310, 31601, 32101, 32109, 32209, 32310, 32608, 33101,
     33111, 33209, 33312, 33402, 33410},
    {41103, 41203, 41303, 41403, 41503, 41603, 42103, 42203, 43103, 43503},
    {51101, 51201, 33407, 51102, 51205, 52105, 53101, 53305, 53402, 53505},
    {61101, 61102, 61103, 61104, 62201, 62204, 63401, 63402, 63503, 63504},
    {109, 110},
    {103, 108, 105, 106, 111, 112, 115},
    {2011, 2017, 2027, 2031, 3011, 3047},
    {3012, 3013, 3014, 3016, 3017},
    {1},
};
constexpr int32_t kLong = 1 << 30;

struct World {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    std::unique_ptr<MyStage> stage = std::make_unique<MyStage>();
    jObject_MyPlayer me;
    CGUIDialog buffs{18621}, states{32100}, toggle{18609};
    World() {
        map.SetBounds(RECT{0, 0, 1024, 768});
        project->m_pMap = &map;
        g_pProject = project.get();
        stage->m_bLoaded = true;
        stage->m_pMyPlayer = &me;
        me.m_bMusaForm = 1;
        me.m_fSpeed = 3.0f;
        g_nTheme = 3, g_nStage = 69;
        for (CGUIDialog* d : {&buffs, &states, &toggle}) {
            d->SetVisible(true);
            g_GUIManager.m_Dialogs.Add(d);
        }
        g_MyInfoState.~MyInfoState();
        new (&g_MyInfoState) MyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_nMP = kLong;
        std::vector<SkillDataRec> recs;
        for (int k = 0; k < MyInfoState::kSkillLists; ++k) {
            const MyInfoState::SkillListRow& row = MyInfoState::kSkillListRows[k];
            for (int i = 0; i < row.nCapacity; ++i) {
                _SKILL_INFO& s = g_MyInfoState.m_aSkillList[row.nOffset + i];
                s.nSkillID = kListIds[k][i % kListIds[k].size()];
                s.cLevel = 10;
                s.bValue3 = true;
                s.nBuffTime = kLong;
                s.nCoolTime = kLong;
            }
            for (int32_t id : kListIds[k]) {
                SkillDataRec r;
                r.id = id;
                recs.push_back(r);
            }
        }
        const auto bytes = fixture::SkillDataFile(recs);
        g_M000011Tbl = M000011Tbl();
        g_M000011Tbl.LoadBytes(bytes.data(), bytes.size());
        // Twenty-seven distinct buffs: list 1's twenty ids, then seven more of list 3's.
        for (int i = 0; i < MyStage::kBuffIcons; ++i)
            stage->AddBuffIcon(i < 20 ? kListIds[1][i] : kListIds[3][i - 17], kLong);
        for (int i = 0; i < MyStage::kSkillStateIcons; ++i) stage->AddSkillStateIcon(kListIds[2][i], kLong);
    }
    ~World() {
        for (CGUIDialog* d : {&buffs, &states, &toggle}) {
            d->RemoveAllControls();
            const int i = g_GUIManager.m_Dialogs.IndexOf(d);
            if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        }
        stage->m_pMyPlayer = nullptr;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
};

void BM_UpdateBuffTimers(benchmark::State& state) {
    World w;
    if (w.buffs.GetControlCount() != MyStage::kBuffIcons || w.states.GetControlCount() != MyStage::kSkillStateIcons) {
        state.SkipWithError("the bars are not full");
        return;
    }
    for (auto _ : state) {
        w.stage->UpdateBuffTimers();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateBuffTimers);

// The baseline: every skill record's cooldown read and lowered once.
void BM_PlainSkillPass(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        for (_SKILL_INFO& s : g_MyInfoState.m_aSkillList)
            if (--s.nCoolTime < 1) s.nCoolTime = 0;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainSkillPass);

}  // namespace

BENCHMARK_MAIN();
