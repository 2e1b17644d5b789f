#pragma once
// Scripts and tables of our own for talking to NPCs and taking portals: an NPC chunk that
// speaks, one that only offers answer buttons and one that does neither; a quest chunk whose
// kill goals answer from a table; and an NPC name table loaded for the life of an object.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/FixtureDir.h"
#include "support/ScriptWriter.h"

class NPCNameTbl;

namespace fixture {

// npcsay speaks the text (NPC_SAY), adds its NPC's store button (ADD_STORE_BTN) when asked, or
// does nothing at all.
std::vector<ScriptFunction> NpcTalkSpeakingFunctions(const std::string& text, bool storeButton = false);
std::vector<ScriptFunction> NpcTalkButtonFunctions();
std::vector<ScriptFunction> NpcTalkSilentFunctions();

// One kill goal of a quest: the monster and the count the scripts give.
struct NpcTalkKillGoal {
    int quest, monster, count;
};
// getkillMonsterID and getkillMonsterCount answering from the goals (0 for another quest).
std::vector<ScriptFunction> NpcTalkKillGoalFunctions(const std::vector<NpcTalkKillGoal>& goals);

// tb_npc.tbl of (id, name) rows in g_pNPCNameTbl while the object lives.
class ScopedNpcNames {
public:
    explicit ScopedNpcNames(const std::vector<std::pair<int32_t, std::string>>& names);
    ~ScopedNpcNames();
    ScopedNpcNames(const ScopedNpcNames&) = delete;
    ScopedNpcNames& operator=(const ScopedNpcNames&) = delete;
    bool Loaded() const { return m_pTable != nullptr; }

private:
    FixtureDir m_dir{"npcnames"};
    NPCNameTbl* m_pTable = nullptr;
    NPCNameTbl* m_pPrevious = nullptr;
};

}  // namespace fixture
