// The special NPC dialog buttons: a job skill to learn, the guide NPCs' help pages, and the
// operator's current event buffs with their end times.
#include <cstdint>
#include <iterator>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "game/NpcDialogButtons.h"
#include "game/ScriptEngine.h"
#include "media/device/SafeFormat.h"
#include "tables/StringTbl.h"
#include "ui/NpcDialog.h"

namespace {
// Captions of the job grades 1-18 (0: an empty caption), by second job and by the field-04 job.
constexpr int32_t kJob2Captions[18] = {1012110, 1012111, 1012101, 1012103, 1012102, 1012112,
                                       1012109, 1012106, 1012107, 1012113, 1032129, 1032130,
                                       1032131, 1032132, 1032133, 0,       1032238, 1032239};
constexpr int32_t kField04Captions[18] = {1032134, 1032135, 1032136, 1032137, 1032138, 1032139,
                                          1032140, 1032141, 1032142, 1032143, 1032144, 1032145,
                                          1032146, 1032147, 1032148, 0,       1032240, 1032241};

// A caption text formatted with no arguments: its directives stay as they are written.
std::u16string JobCaption(const int32_t (&captions)[18], int grade) {
    const int32_t id = grade >= 1 && grade <= 18 ? captions[grade - 1] : 0;
    return id ? FormatSafe(GetStringText(id), {}) : std::u16string();
}

void AddButton(int id, const std::u16string& caption, int answer) {
    AddNpcAnswerButton(id, 140, NextNpcButtonRowY(15), caption.c_str(), answer);
    g_NpcDialog.UpdateRects();
}

bool FactionOfThree(int faction) { return faction >= 0 && faction <= 2; }

int LearnSkill(lua_State* L) {
    const int skill = ScriptIntFromEnd(L, -1);
    lua_settop(L, -2);
    const MyInfoState& me = g_MyInfoState;
    if (me.m_cJob1 == 0 || me.m_cFaction == -1) return 0;
    const int faction = me.m_cFaction;
    switch (skill) {
    case 4314032:
    case 4314033:
    case 4324003: {
        const int needed = skill == 4314032 ? 0 : (skill == 4314033 ? 1 : 2);
        if (faction == needed && me.m_cJob2 != -1) AddButton(49232, JobCaption(kJob2Captions, me.m_cJob2), skill);
        break;
    }
    case 4321008:
        if (FactionOfThree(faction) && me.m_cField04 != -1 && me.m_cField04 != 0)
            AddButton(49314, JobCaption(kField04Captions, me.m_cField04), skill);
        break;
    case 4391112:
        if (FactionOfThree(faction) && me.m_cField05 != -1 && me.m_cField05 != 0)
            AddButton(49355, GetStringText(1032263), skill);
        break;
    default: break;
    }
    return 0;
}

struct HelperPageRow {
    int32_t npcs[5];
    int32_t buttons[2][2];  // id, caption; id 0 ends
};
const HelperPageRow kHelperPages[] = {
    {{4314009, 4314010, 4314011, 4314012, 4318007}, {{49154, 1032180}, {0, 0}}},
    {{4314020, 4314021, 4314032, 4314033, 0}, {{49155, 1032181}, {49156, 1032182}}},
    {{4316009, 4316010, 0, 0, 0}, {{49157, 1032183}, {0, 0}}},
};

int AddNpcHelperPage(lua_State* L) {
    const int npc = ScriptIntFromEnd(L, -1);
    lua_settop(L, -2);
    for (const HelperPageRow& r : kHelperPages)
        for (int32_t id : r.npcs)
            if (id != 0 && id == npc)
                for (const auto& b : r.buttons)
                    if (b[0]) AddNpcAnswerButton(b[0], 140, NextNpcButtonRowY(15), GetStringText(b[1]), npc);
    g_NpcDialog.UpdateRects();
    return 0;
}

// An end time written as the decimal digits YYYYMMDDhhmm: its first int is the low half.
int64_t EndTime(const int32_t (&value)[2]) {
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(value[1])) << 32) |
                                static_cast<uint32_t>(value[0]));
}

std::u16string EventBuffCaption(const char16_t* name, int64_t t) {
    int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (t > 0) {
        year = t / 100000000;
        month = (t - year * 100000000) / 1000000;
        day = (t % 1000000) / 10000;
        hour = (t % 10000) / 100;
        minute = t % 100;
    }
    return FormatSafe(GetStringText(1140402), {std::u16string(name), year, month, day, hour, minute});
}

int AddOperatorEventBuff(lua_State* L) {
    ScriptIntFromEnd(L, -1);  // read as every button function reads it, then not used
    lua_settop(L, -2);
    const MyInfoState& me = g_MyInfoState;
    if (me.m_nEventBuffCount == 0) return 0;
    for (size_t i = 0; i < std::size(me.m_anEventBuff); ++i) {
        const int32_t item = me.m_anEventBuff[i];
        const char16_t* name = item > 0 ? g_ItemManager.GetName(item) : nullptr;
        if (!name || !*name) continue;
        const std::u16string caption = EventBuffCaption(name, EndTime(me.m_aEventBuffValue[i]));
        if (const int id = MyInfoState::GetEventBuffButton(item); id > 0) {
            // Right after the speech it starts at the speech's bottom itself.
            const bool afterSpeech = g_NpcDialog.GetLastControl() == g_NpcDialog.GetSpeechStatic();
            const int y = NextNpcButtonRowY(15) - (afterSpeech ? 15 : 0);
            AddNpcAnswerButton(id, 140, y, caption.c_str(), item);
        }
        g_NpcDialog.UpdateRects();
    }
    return 0;
}
}  // namespace

void RegisterNpcHelperFunctions(lua_State* L) {
    RegisterScriptFunction(L, "LearnSkill", LearnSkill);
    RegisterScriptFunction(L, "ADD_NPC_HELPER_PAGE", AddNpcHelperPage);
    RegisterScriptFunction(L, "ADD_OPERATOR_EVENTBUFF_01", AddOperatorEventBuff);
}
