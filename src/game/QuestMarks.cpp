/*
 * Picks one mark per NPC out of several script reports. RefreshNpcQuestMarks runs each script and
 * calls chkQState; the script answers through QSTATE, which lands in ReportQuestMark, where Merge
 * ranks the report against the cached mark. The cache belongs to one NPC id, so an NPC's reports
 * must come in one unbroken run.
 */
#include "game/QuestMarks.h"

#include <string>
#include <utility>
#include <vector>

#include "game/LuaDispatcher.h"
#include "game/ScriptEngine.h"
#include "game/ScriptFiles.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_Seance.h"
#include "world/NpcRegistry.h"
#include "world/jProject.h"

int32_t g_nQuestMarkNpc = 0;
int32_t g_nQuestMarkKind = -1;

namespace {

constexpr int32_t kFirstSeanceId = 6800000, kLastSeanceId = 6910000;

jObject_Seance* MapSeance() { return g_pProject ? g_pProject->m_Seances.Get(0) : nullptr; }

// The object that wears the mark of an NPC id, found without adding the id to the registry.
template <class F>
void WithMarkHolder(int32_t npcId, F f) {
    if (npcId >= kFirstSeanceId && npcId <= kLastSeanceId) {
        if (jObject_Seance* s = MapSeance()) f(*s);
        return;
    }
    const auto it = g_mapNpcByKind.find(npcId);
    if (it == g_mapNpcByKind.end()) return;
    if (auto* npc = dynamic_cast<jObject_NPC*>(it->second)) f(*npc);
}

// Starting from -1, the reports 1, 0, 1 give 1, 0, 0, and a later 2 wins. An unknown mark changes
// nothing.
int Merge(int cached, int mark) {
    switch (mark) {
        case 2: return 2;
        case 0: return cached == 2 ? cached : 0;
        case 1: return cached == 2 || cached == 0 ? cached : 1;
        case -1: return cached < 0 ? -1 : cached;
        default: return cached;
    }
}

void CheckQuestState(const std::string& script, int32_t npcId) {
    // Each script runs just before its call. After a failed load, chkQState could still be the one
    // an earlier NPC's script defined, so the call is skipped.
    if (script.empty() || RunScriptFile(g_pLuaState, script.c_str()) != 0) return;
    LuaDispatcher check(g_pLuaState, "chkQState", 0, npcId);
}

}  // namespace

void ResetQuestMarkCache() {
    g_nQuestMarkNpc = 0;
    g_nQuestMarkKind = -1;
}

void ReportQuestMark(int32_t npcId, int32_t mark) {
    if (npcId != g_nQuestMarkNpc) {
        g_nQuestMarkNpc = npcId;
        g_nQuestMarkKind = -1;
    }
    if (mark != g_nQuestMarkKind) {
        // If 2 is cached and 1 arrives, the mark is taken off here, Merge keeps 2, and the last
        // line puts it back.
        WithMarkHolder(npcId, [](auto& holder) { holder.SetQuestMark(-1); });
        g_nQuestMarkKind = Merge(g_nQuestMarkKind, mark);
    }
    WithMarkHolder(npcId, [](auto& holder) { holder.SetQuestMark(g_nQuestMarkKind); });
}

void RefreshNpcQuestMarks() {
    if (!g_pLuaState) return;
    // A script may place or remove nothing here, but the ids are taken first all the same.
    std::vector<std::pair<int32_t, std::string>> npcs;
    for (const auto& [id, object] : g_mapNpcByKind)
        if (const auto* talk = dynamic_cast<const NpcTalk*>(object)) npcs.emplace_back(id, talk->m_strScript);
    for (const auto& [id, script] : npcs) CheckQuestState(script, id);
    // The Seance's kind serves as its NPC id; at 0 it is not asked.
    if (jObject_Seance* s = MapSeance(); s && s->m_nKind != 0) CheckQuestState(s->m_strScript, s->m_nKind);
}
