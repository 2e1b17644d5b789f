// The quest script functions of the NPC dialog: quest buttons and quest answers, the quest marks
// the NPC scripts report, a quest's info value and the hand-in with its rewards.
#include <cstdint>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/CLog.h"
#include "core/ListTables.h"
#include "data/DataLookups.h"
#include "game/MyInfoState.h"
#include "game/QuestMarks.h"
#include "game/LuaDispatcher.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/MessageBox.h"
#include "media/SkillList.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_NPC.h"
#include "tables/StringTbl.h"
#include "ui/NpcDialog.h"
#include "world/NpcRegistry.h"

// Chooses between quests 60 and 64 (-1 both, 0 quest 60, 1 quest 64); nothing changes it.
int32_t g_nQuestSelector = 0;

namespace {

constexpr int kFirstQuest = 1, kLastQuest = 3999;
constexpr int kQuestButtonBase = 40000;
constexpr int kAnswerTrue = 49015, kAnswerFalse = 49016;
constexpr int kCaptionUnits = 2048;

const char16_t* Text(int id) {
    const char16_t* t = g_pStringTbl ? g_pStringTbl->String(id) : nullptr;
    return t ? t : u"NonData";
}

// The script's caption, checked as a string and copied out of the shared conversion buffer into
// a plain array: nothing here may own memory while a script error can still unwind.
struct Caption {
    char16_t units[kCaptionUnits] = {};
};
void ReadCaption(lua_State* L, int index, Caption& out) {
    luaL_checklstring(L, index, nullptr);
    if (const char16_t* wide = LuaToWide(L, index)) {
        int n = 0;
        while (n < kCaptionUnits - 1 && wide[n]) ++n;
        std::copy(wide, wide + n, out.units);
        out.units[n] = 0;
    }
}

// The row below the dialog's last control: under the speech text, else the quest button's
// own rule (below the control) or the answer's (15 below its top).
int NextRowY(bool belowControl) {
    CGUIControl* last = g_NpcDialog.GetLastControl();
    if (!last) return 0;
    if (last->m_nID == CNpcDialog::kSpeechStatic) return g_NpcDialog.GetSpeechBottom() + 15;
    return last->GetY() + (belowControl ? last->m_height : 15);
}

CGUIButton* AddQuestButton(int questId, const char16_t* caption, bool belowControl) {
    if (!g_NpcDialog.GetLastControl()) return nullptr;
    CGUIButton* button = nullptr;
    g_NpcDialog.AddTextButton(questId + kQuestButtonBase, 140, NextRowY(belowControl), caption, false, &button);
    return button;
}

bool AlwaysOffered(int q) {
    return (q >= 22 && q <= 51) || (q >= 352 && q <= 361) || (q >= 613 && q <= 624) || (q >= 678 && q <= 685);
}

// A quest list entry of the quest that bars it: disabled, or for lower levels than the player's.
bool BarredByQuestList(int questId) {
    const int count = std::min(std::max(g_TextEntryTable.nCount, 0), kListTableEntries);
    for (int i = 0; i < count; ++i) {
        const TextEntry& e = g_TextEntryTable.entries[i];
        if (static_cast<int16_t>(e.awValue[0]) + 1 != questId) continue;
        if (e.aby[0] == 0 || e.aby[2] < g_MyInfoState.m_byLevel) return true;
    }
    return false;
}

int ADD_QUEST_BTN(lua_State* L) {
    const int questId = ScriptIntArg(L, -2);
    if (questId < kFirstQuest || questId > kLastQuest) return 0;
    static Caption caption;
    caption = Caption{};
    ReadCaption(L, -1, caption);
    const int need = QuestScriptInt("getNeedLevel", questId);
    if (questId == 60 && g_nQuestSelector != -1 && g_nQuestSelector != 0) return 0;
    if (questId == 64 && g_nQuestSelector != -1 && g_nQuestSelector != 1) return 0;
    if (BarredByQuestList(questId)) return 0;
    std::u16string shown = caption.units;
    if (AlwaysOffered(questId)) shown = FormatFilled(Text(1022002), {shown, int64_t{need}});
    else if (g_MyInfoState.m_byLevel < need) return 0;
    AddQuestButton(questId, shown.c_str(), true);
    g_NpcDialog.UpdateRects();
    return 0;
}

int ADD_QUEST_ANSWER(lua_State* L) {
    const int questId = ScriptIntArg(L, -3);
    static Caption caption;
    caption = Caption{};
    ReadCaption(L, -2, caption);
    const bool yes = lua_toboolean(L, -1) != 0;
    // Any quest id is taken, but the control id must stay an int.
    if (questId > INT32_MAX - kQuestButtonBase) {
        g_Log.Write("ADD_QUEST_ANSWER: quest id %d gives no control id", questId);
        return 0;
    }
    if (CGUIButton* b = AddQuestButton(questId, caption.units, false)) b->m_nKeptValue = yes ? kAnswerTrue : kAnswerFalse;
    g_NpcDialog.UpdateRects();
    return 0;
}

int QSTATE(lua_State* L) {
    const int npcId = ScriptIntArg(L, -2);
    const int mark = ScriptIntArg(L, -1);
    ReportQuestMark(npcId, mark);
    return 0;
}

int SET_INFO(lua_State* L) {
    const int questId = ScriptIntArg(L, -2);
    if (questId < kFirstQuest || questId > kLastQuest) return 0;
    const int value = ScriptIntArg(L, -1);
    const auto it = g_MyInfoState.m_QuestData.find(questId);
    if (it != g_MyInfoState.m_QuestData.end()) it->second.info = value;
    return 0;
}

void SendDelivery(int questId, int npcId, int value) {
    PKT_QUEST_DELIVERY r;
    r.Init();
    r.Set<int32_t>(12, npcId);
    r.Set<int32_t>(16, value);
    r.Set<int32_t>(20, questId);
    g_FieldServer.SendReq126(r.Data());
}

// The hand-in's reward lines after the dialog text; the texts carry their own line breaks.
std::u16string RewardText(int questId) {
    std::u16string text = g_NpcDialog.GetSpeechText() ? g_NpcDialog.GetSpeechText() : u"";
    const struct {
        const char* function;
        int textId;
    } values[] = {{"getRewardMoney", 100060}, {"getRewardExp", 100061}, {"getRewardFame", 100062}};
    for (const auto& v : values)
        if (const int amount = QuestScriptInt(v.function, questId); amount > 0)
            text += FormatFilled(Text(v.textId), {int64_t{amount}});
    const int kinds = QuestScriptInt("getRewardItemKind", questId);
    for (int n = 1; n <= kinds; ++n) {
        const int item = QuestScriptInt("getRewardItem", questId, n);
        if (item <= 0) continue;
        const int count = QuestScriptInt("getRewardItemCount", questId, n);
        if (count <= 0) continue;
        const char16_t* name = GetItemName(item);
        const std::u16string itemName = name ? name : u"";
        g_SystemMsg.AddMsg(FormatFilled(Text(1074017), {itemName, int64_t{count}}), 50, 255, 50, 1600);
        text += FormatFilled(Text(100063), {itemName, int64_t{count}});
    }
    if (const int skill = QuestScriptInt("getRewardSkill", questId); skill > 0) {
        const char16_t* name = GetSkillName(skill);
        text += FormatFilled(Text(100064), {std::u16string(name ? name : u"")});
    }
    return text;
}

int SET_DELIVERY(lua_State* L) {
    const int questId = ScriptIntArg(L, -3);
    const int npcId = ScriptIntArg(L, -2);
    const int value = ScriptIntArg(L, -1);
    SendDelivery(questId, npcId, value);
    std::u16string text = RewardText(questId);
    const auto it = g_mapNpcByKind.find(npcId);
    auto* talk = it == g_mapNpcByKind.end() ? nullptr : dynamic_cast<NpcTalk*>(it->second);
    if (!talk) return 0;
    if (text.size() > static_cast<size_t>(CGUIStatic::kTextChars - 1))
        text.resize(CGUIStatic::kTextChars - 1);
    talk->m_strSay = text;
    g_NpcDialog.SetSpeechText(text.c_str());
    ShowMessageBox(std::u16string(Text(1032011)), 31102, 1, g_NpcDialog.m_x, g_NpcDialog.m_y + 200, 0, 0, 8.0f, 53.0f,
                   -1);
    PlayEffectSound(465, u"sound/ETC/jobchange.wav", 0, 0);
    return 0;
}

}  // namespace

void RegisterQuestButtons(lua_State* L) {
    RegisterScriptFunction(L, "ADD_QUEST_BTN", ADD_QUEST_BTN);
    RegisterScriptFunction(L, "ADD_QUEST_ANSWER", ADD_QUEST_ANSWER);
    RegisterScriptFunction(L, "QSTATE", QSTATE);
    RegisterScriptFunction(L, "SET_INFO", SET_INFO);
    RegisterScriptFunction(L, "SET_DELIVERY", SET_DELIVERY);
}
