#pragma once
// Our own script chunks in Lua source text: the quest chunk with the functions the client
// calls by name, an NPC chunk, the chat chunk and the quest item window's chunk, written in
// the forms of the older library that the scripts use. Each chunk is a table of function
// texts, so that more functions can be added by appending rows.
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

struct ScriptFunction {
    std::string name;  // the global it defines
    std::string text;  // the whole definition, "function name(...) ... end"
};

// A chunk of the rows in order, each followed by a blank line; `prologue` comes first.
std::string ScriptChunk(const std::vector<ScriptFunction>& functions, const std::string& prologue = "");

// quest.luc: the quest table of the sample and the functions the client asks about quests,
// NPC speech and shop lists.
std::vector<ScriptFunction> QuestChunkFunctions();
std::string QuestChunkPrologue();
std::string QuestChunk();

// npc_<id - 4000000>.luc of one NPC: its quest mark check and its dialogue.
std::vector<ScriptFunction> NpcChunkFunctions(int npcId);
std::string NpcChunk(int npcId);
std::string NpcChunkFileName(int npcId);

// chat.luc: the NPCs' chat lines.
std::vector<ScriptFunction> ChatChunkFunctions();
std::string ChatChunk();

// npc_300117.luc: the speech of the quest item window.
std::vector<ScriptFunction> QuestItemChunkFunctions();
std::string QuestItemChunk();

// npc_300135.luc: the NPC that buys from the player; its "getsell" gives the items it takes
// (item id to value), keyed out of order.
std::vector<ScriptFunction> SellChunkFunctions();
std::string SellChunk();
constexpr const char* kSellChunkFile = "npc_300135.luc";

// Functions written in the older library's forms (arg, string.gfind, math.mod, table.getn,
// table.setn), each returning what the older library gave.
std::vector<ScriptFunction> OldFormFunctions();

// Writes quest.luc, chat.luc, npc_300117.luc, npc_300135.luc and the chunks of the NPC ids into the folder.
bool WriteScriptFolder(const std::filesystem::path& folder, const std::vector<int>& npcIds);
// The Script folder of the sample data (zKorea/Script) with the sample NPCs' chunks.
bool WriteSampleScripts(const std::filesystem::path& root);

}  // namespace fixture
