/*
 * Generates Lua source text for quest, NPC, chat and shop scripts and writes it out as a script
 * folder. The pieces are kept as lists of named functions, which ScriptChunk joins into one text,
 * so a caller can change or drop a function before joining. The quest functions look up the global
 * QUESTS table that the prologue defines, and so depend on its field names. WriteSampleScripts
 * leads to WriteScriptFolder, which builds each chunk and stops at the first file it can't write.
 */
#include "support/ScriptWriter.h"

#include <fstream>
#include <system_error>

namespace fixture {
namespace {
constexpr int kNpcIdBase = 4000000;
// The NPCs of the sample projects.
const std::vector<int> kSampleNpcs = {2000001, 2100001};

// Binary mode keeps the line ends as "\n" on every platform, and trunc replaces an older file. The
// parent folder must already exist.
bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    return static_cast<bool>(out);
}

// One quest field of the sample quest table, or the default when the quest has none.
ScriptFunction QuestField(const std::string& name, const std::string& field, const std::string& none) {
    // The arguments are pasted into the Lua source, so `none` must be a Lua expression: an empty
    // string is passed as two quote characters. With needLevel and 0, getNeedLevel(1) returns 1,
    // while getNeedLevel(9) finds no quest and returns 0.
    return {name, "function " + name + "(id)\n  local q = QUESTS[id]\n  if q == nil or q." + field +
                      " == nil then return " + none + " end\n  return q." + field + "\nend\n"};
}

// The n-th entry (from 1) of a per-quest list of the sample quest table, 0 when absent.
ScriptFunction QuestListField(const std::string& name, const std::string& field) {
    // getGoalItem(3, 1) returns 1100010 and getGoalItem(3, 2) returns 0. The nil checks run from
    // quest to list to entry, since indexing a nil value would raise a Lua error.
    return {name, "function " + name + "(id, n)\n  local q = QUESTS[id]\n  if q == nil or q." + field +
                      " == nil or q." + field + "[n] == nil then return 0 end\n  return q." + field +
                      "[n]\nend\n"};
}

// A shop category list: the title and the item ids.
ScriptFunction ShopList(const std::string& name) {
    // The generated function returns two values, its own name as the title and an empty table, so
    // the sample shops have no items in these lists.
    return {name, "function " + name + "()\n  return \"" + name + "\", {}\nend\n"};
}
}  // namespace

// The prologue comes first because Lua runs a chunk from top to bottom. The added newline keeps
// one function's end apart from the next one's start. If two entries define the same name, the
// later one wins.
std::string ScriptChunk(const std::vector<ScriptFunction>& functions, const std::string& prologue) {
    std::string out = prologue;
    for (const ScriptFunction& f : functions) out += f.text + "\n";
    return out;
}

// Every quest needs contents, goalItems and rewardItems, even if empty: getAnswer, getGoalItemKind
// and getRewardItemKind pass them to table.getn without a nil check. Goal items and counts pair up
// by position, so quest 3 asks for 3 of item 1100010. ADD_QUEST_LIST_DIALOG is called without a
// guard while the chunk runs, so the host must have registered it beforehand.
std::string QuestChunkPrologue() {
    // Each name is bracketed: the quest book's in-progress and done tabs list a quest by the part
    // of its name between the brackets, and leave out a name without them.
    return "-- The sample quests by id.\n"
           "QUESTS = {\n"
           "  [1] = { name = \"[First steps]\", needLevel = 1, npc = 2000001, info = { \"Talk to the guard.\" },\n"
           "          contents = { \"Welcome, PLAYERNAME.\", \"ANSWER_YES:Gladly\", \"ANSWER_NO:Not now\" },\n"
           "          killMonsterID = 0, killMonsterCount = 0, goalItems = {}, goalCounts = {},\n"
           "          rewardMoney = 100, rewardExp = 50, rewardFame = 1, rewardMileage = 0, rewardPvp = 0,\n"
           "          rewardSkill = 0, rewardItems = {}, rewardCounts = {}, limitTime = 0 },\n"
           "  [2] = { name = \"[Thin the pack]\", needLevel = 1, npc = 0, info = { \"Defeat three beasts of the field.\" },\n"
           "          contents = {}, killMonsterID = 1000101, killMonsterCount = 3, goalItems = {}, goalCounts = {},\n"
           "          rewardMoney = 0, rewardExp = 0, rewardFame = 0, rewardMileage = 0, rewardPvp = 0,\n"
           "          rewardSkill = 0, rewardItems = {}, rewardCounts = {}, limitTime = 0 },\n"
           // The quest windows' goal lines: a kill goal and a goal item, with a time limit.
           "  [3] = { name = \"[Tokens of the road]\", needLevel = 1, npc = 0, info = { \"Bring three tokens back.\" },\n"
           "          contents = {}, killMonsterID = 1000101, killMonsterCount = 10, goalItems = { 1100010 },\n"
           "          goalCounts = { 3 }, rewardMoney = 500, rewardExp = 200, rewardFame = 2, rewardMileage = 0,\n"
           "          rewardPvp = 1, rewardSkill = 0, rewardItems = {}, rewardCounts = {}, limitTime = 3600 },\n"
           "}\n\n"
           "-- The quest list window's entry of each sample quest: index, shown, level range and\n"
           "-- the other settings, four values, title and text.\n"
           "ADD_QUEST_LIST_DIALOG(0, 1, 1, 99, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, \"First steps\", \"Talk to the guard.\")\n"
           // The quest windows' trees: the three sample quests without conditions, the kill
           // quest in group B, the goal quest by its level band, the first quest in group A.
           "ADD_QUEST_LIST_DIALOG(1, 1, 1, 99, 255, 255, 0, 255, 0, 0, 1, 65535, 65535, 1, \"Thin the pack\", \"\")\n"
           "ADD_QUEST_LIST_DIALOG(2, 1, 1, 99, 255, 255, 0, 255, 0, 0, 2, 65535, 65535, 0, \"Tokens of the road\", \"\")\n"
           "ADD_QUEST_LIST_DIALOG(3, 1, 1, 99, 255, 255, 0, 255, 0, 0, 0, 65535, 65535, 4, \"First steps\", \"\")\n\n";
}

// Calls to NPC_SAY and QSTATE are guarded, so these functions also run in a Lua state without
// them. npcsay stores the NPC in CURRENT_NPC, which getNPCid reads back, giving 0 before the first
// talk. deliveryNpc, deliveryItem and meetNpcs appear in no sample quest, so their getters return
// 0.
std::vector<ScriptFunction> QuestChunkFunctions() {
    // In getAnswer the brackets around string.gsub keep only its first result; otherwise the
    // replacement count would reach table.insert as a third argument. Quest 1 yields "Gladly" and
    // "Not now", and its greeting is skipped for lack of the marker.
    std::vector<ScriptFunction> f = {
        QuestField("getName", "name", "\"\""),
        QuestField("getNeedLevel", "needLevel", "0"),
        QuestField("getInfo", "info", "{}"),
        QuestField("getContents", "contents", "{}"),
        QuestField("getNpcSay", "contents", "{}"),
        {"getAnswer", "function getAnswer(id)\n  local q = QUESTS[id]\n  if q == nil then return {} end\n"
                      "  local answers = {}\n  for i = 1, table.getn(q.contents) do\n"
                      "    if string.find(q.contents[i], \"ANSWER_\", 1, true) then\n"
                      // The captions of the accept and refuse buttons: the words after the marker.
                      "      table.insert(answers, (string.gsub(q.contents[i], \"^ANSWER_[%u_]*:\", \"\")))\n"
                      "    end\n"
                      "  end\n  return answers\nend\n"},
        QuestField("getkillMonsterID", "killMonsterID", "0"),
        QuestField("getkillMonsterCount", "killMonsterCount", "0"),
        {"getGoalItemKind", "function getGoalItemKind(id)\n  local q = QUESTS[id]\n  if q == nil then return 0 end\n"
                            "  return table.getn(q.goalItems)\nend\n"},
        QuestListField("getGoalItem", "goalItems"),
        QuestListField("getGoalItemCount", "goalCounts"),
        QuestField("getLimitTime", "limitTime", "0"),
        QuestField("getRewardMoney", "rewardMoney", "0"),
        QuestField("getRewardExp", "rewardExp", "0"),
        QuestField("getRewardFame", "rewardFame", "0"),
        QuestField("getRewardMileage", "rewardMileage", "0"),
        QuestField("getRewardPvpPoint", "rewardPvp", "0"),
        QuestField("getRewardSkill", "rewardSkill", "0"),
        {"getRewardItemKind", "function getRewardItemKind(id)\n  local q = QUESTS[id]\n  if q == nil then return 0 end\n"
                              "  return table.getn(q.rewardItems)\nend\n"},
        QuestListField("getRewardItem", "rewardItems"),
        QuestListField("getRewardItemCount", "rewardCounts"),
        QuestField("getdeliveryNpcID", "deliveryNpc", "0"),
        QuestField("getdeliveryItemID", "deliveryItem", "0"),
        QuestListField("getmeetNpcID", "meetNpcs"),
        {"getNPCid", "function getNPCid()\n  return CURRENT_NPC or 0\nend\n"},
        ShopList("getweapon"),
        ShopList("getdress"),
        ShopList("getspend"),
        ShopList("getpet"),
        ShopList("getother"),
        {"getsell", "function getsell(npc)\n  return {}\nend\n"},
        {"getExchange", "function getExchange(npc)\n  return {}\nend\n"},
        {"saychjob", "function saychjob(npc)\n  if NPC_SAY then NPC_SAY(npc, 0, \"Come back when you are ready.\") end\nend\n"},
        {"saycanleanskill", "function saycanleanskill(npc)\n  if NPC_SAY then NPC_SAY(npc, 0, \"Nothing to learn yet.\") end\nend\n"},
        {"chkQState", "function chkQState(npc)\n  for id, q in pairs(QUESTS) do\n"
                      "    if q.npc == npc and QSTATE then QSTATE(npc, 0) end\n  end\nend\n"},
        {"npcsay", "function npcsay(npc)\n  CURRENT_NPC = npc\n"
                   "  if NPC_SAY then NPC_SAY(npc, 0, \"Hello, PLAYERNAME.\") end\nend\n"},
        {"npcchat", "function npcchat(npc)\n  return \"\"\nend\n"},
    };
    return f;
}

std::string QuestChunk() { return ScriptChunk(QuestChunkFunctions(), QuestChunkPrologue()); }

// The file number is the id less the base: 4300117 gives npc_300117.luc, and an id below the base
// gives a negative number, as 2000001 gives npc_-1999999.luc. Widening to 64 bits keeps the
// subtraction from overflowing.
std::string NpcChunkFileName(int npcId) { return "npc_" + std::to_string(int64_t{npcId} - kNpcIdBase) + ".luc"; }

// The id is written into chkQState as a literal, so each NPC's chunk reports a state for that NPC
// alone. npcsay takes whichever NPC it is given.
std::vector<ScriptFunction> NpcChunkFunctions(int npcId) {
    const std::string id = std::to_string(npcId);
    return {
        {"chkQState", "function chkQState(npc)\n  if npc == " + id + " and QSTATE then QSTATE(npc, 0) end\nend\n"},
        {"npcsay", "function npcsay(npc)\n  CURRENT_NPC = npc\n"
                   "  if NPC_SAY then NPC_SAY(npc, 0, \"Well met, PLAYERNAME. The road east is safe today.\") end\n"
                   "  if ADD_STORE_BTN then ADD_STORE_BTN(npc) end\nend\n"},
    };
}

std::string NpcChunk(int npcId) { return ScriptChunk(NpcChunkFunctions(npcId)); }

// Only 2000001 has a line; any other NPC gets an empty string rather than nil.
std::vector<ScriptFunction> ChatChunkFunctions() {
    return {{"npcchat", "function npcchat(npc)\n  local lines = { [2000001] = \"Keep the peace.\" }\n"
                        "  return lines[npc] or \"\"\nend\n"}};
}

std::string ChatChunk() { return ScriptChunk(ChatChunkFunctions()); }

std::vector<ScriptFunction> QuestItemChunkFunctions() {
    return {{"npcsay", "function npcsay(npc)\n"
                       "  if NPC_SAY then NPC_SAY(npc, 0, \"These items belong to your quests.\") end\nend\n"}};
}

std::string QuestItemChunk() { return ScriptChunk(QuestItemChunkFunctions()); }

// The indexes are sparse and out of order on purpose of the data: with nothing at index 1, ipairs
// would stop at once, and a reader has to use pairs, which promises no order.
std::vector<ScriptFunction> SellChunkFunctions() {
    return {{"getsell", "function getsell()\n  local taken = {}\n  taken[9] = 150\n  taken[3] = 40\n  taken[5] = 75\n"
                        "  return taken\nend\n"}};
}

std::string SellChunk() { return ScriptChunk(SellChunkFunctions()); }

// Each function leans on one older Lua feature, and an interpreter lacking it fails when the
// function is called, not when the chunk loads. Expected results: oldVararg(4, 5, 6) gives 3, 4,
// 6; oldGfind("ab 12 cd") gives "ab;cd;"; oldMod(-7, 3) gives -1, where the % operator would give
// 2; oldGetn and oldSetn both give 3.
std::vector<ScriptFunction> OldFormFunctions() {
    return {
        // The implicit table of a vararg function's arguments, with its count in n.
        {"oldVararg", "function oldVararg(...)\n  return arg.n, arg[1], arg[arg.n]\nend\n"},
        // The older name of string.gmatch.
        {"oldGfind", "function oldGfind(s)\n  local words = \"\"\n"
                     "  for w in string.gfind(s, \"%a+\") do words = words .. w .. \";\" end\n  return words\nend\n"},
        // The older name of math.fmod: the sign follows the dividend.
        {"oldMod", "function oldMod(a, b)\n  return math.mod(a, b)\nend\n"},
        {"oldGetn", "function oldGetn()\n  return table.getn({ 5, 6, 7 })\nend\n"},
        // A table filled by index, then given its size, as the scripts do it.
        {"oldSetn", "function oldSetn()\n  local t = {}\n  t[1] = 'a'; t[2] = 'b'; t[3] = 'c'\n"
                    "  table.setn(t, 3)\n  return table.getn(t)\nend\n"},
    };
}

// Returns false at the first failure and leaves the files written so far. A folder that already
// exists is no error, and files of the same name are replaced.
bool WriteScriptFolder(const std::filesystem::path& folder, const std::vector<int>& npcIds) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    if (!WriteText(folder / "quest.luc", QuestChunk())) return false;
    if (!WriteText(folder / "chat.luc", ChatChunk())) return false;
    // This is also the name NpcChunkFileName gives for id 4300117, so passing that id in npcIds
    // would overwrite this chunk.
    if (!WriteText(folder / "npc_300117.luc", QuestItemChunk())) return false;
    if (!WriteText(folder / kSellChunkFile, SellChunk())) return false;
    for (int id : npcIds)
        if (!WriteText(folder / NpcChunkFileName(id), NpcChunk(id))) return false;
    return true;
}

bool WriteSampleScripts(const std::filesystem::path& root) {
    return WriteScriptFolder(root / "zKorea" / "Script", kSampleNpcs);
}

}  // namespace fixture
