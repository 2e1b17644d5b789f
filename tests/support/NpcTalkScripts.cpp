/*
 * Builds Lua sources for NPC and quest chunks as text, and swaps an NPC name table of its own into
 * g_pNPCNameTbl. The function builders only return name and source pairs; compiling them is left
 * to the caller. The table takes a full round trip: rows are written to a tbl file in a scratch
 * folder, loaded back through NPCNameTbl and installed until the destructor.
 */
#include "support/NpcTalkScripts.h"

#include "support/FixtureCharts.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<ScriptFunction> NpcTalkSpeakingFunctions(const std::string& text, bool storeButton) {
    std::string body = "function npcsay(npc)\n  NPC_SAY(npc, 0, \"" + text + "\")\n";
    if (storeButton) body += "  ADD_STORE_BTN(npc)\n";
    return {{"npcsay", body + "end\n"}};
}

std::vector<ScriptFunction> NpcTalkButtonFunctions() {
    return {{"npcsay", "function npcsay(npc)\n  ADD_STORE_BTN(npc)\nend\n"}};
}

std::vector<ScriptFunction> NpcTalkSilentFunctions() { return {{"npcsay", "function npcsay(npc)\nend\n"}}; }

std::vector<ScriptFunction> NpcTalkKillGoalFunctions(const std::vector<NpcTalkKillGoal>& goals) {
    std::string ids = "function getkillMonsterID(q)\n", counts = "function getkillMonsterCount(q)\n";
    // A goal {7, 100, 5} makes the first function answer 100 and the second 5 for q == 7. When a
    // quest is listed twice its first goal wins, since Lua returns at the first match.
    for (const NpcTalkKillGoal& g : goals) {
        ids += "  if q == " + std::to_string(g.quest) + " then return " + std::to_string(g.monster) + " end\n";
        counts += "  if q == " + std::to_string(g.quest) + " then return " + std::to_string(g.count) + " end\n";
    }
    return {{"getkillMonsterID", ids + "  return 0\nend\n"}, {"getkillMonsterCount", counts + "  return 0\nend\n"}};
}

ScopedNpcNames::ScopedNpcNames(const std::vector<std::pair<int32_t, std::string>>& names)
    : m_pPrevious(g_pNPCNameTbl) {
    TblWriter table({{5, "nID"}, {7, "szName"}, {1, "byShowName"}});
    for (const auto& [id, name] : names) table.Row({int64_t{id}, name, int64_t{1}});
    const std::filesystem::path chart = m_dir.Path() / "zKorea" / "Chart";
    try {
        std::filesystem::create_directories(chart);
        WriteAll(chart / "tb_npc.tbl", table.Bytes());
    } catch (...) {
        // The global is still untouched here, so a failed write leaves the earlier table in use
        // and Loaded() false.
        return;
    }
    LoadFromFixtureFolder(m_dir.Path(), [this] {
        m_pTable = new NPCNameTbl;
        if (!m_pTable->Load()) {
            delete m_pTable;
            m_pTable = nullptr;
        }
    });
    // After a failed load this installs null, hiding the earlier table until the destructor.
    g_pNPCNameTbl = m_pTable;
}

ScopedNpcNames::~ScopedNpcNames() {
    // Restores only while our own table is installed, so a later replacement is kept.
    if (g_pNPCNameTbl == m_pTable) g_pNPCNameTbl = m_pPrevious;
    delete m_pTable;
}

}  // namespace fixture
