// The script functions that answer the NPC and quest scripts' questions about the player (level,
// jobs, points, items, skills, a few event and server flags), the two that set a quest's reward
// display, the pet mini-game's exit box and the exchange buttons.
#include "features/CKBQuiz.h"
#include "features/WebCtrl.h"
#include "features/oxquiz/COXQuiz.h"
#include "game/ScriptQueries.h"

#include <algorithm>
#include <iterator>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "game/LuaDispatcher.h"
#include "game/ScriptEngine.h"
#include "game/NpcSpeech.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Seance.h"
#include "scenes/IdClasses.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/GameLookups.h"
#include "ui/NpcDialog.h"
#include "ui/GameDialogs.h"
#include "world/jProject.h"

int32_t g_nEquipSeanceLevel = 0;
int g_nFactionOnOff = 0;

namespace {


// The returned 1 is the number of results Lua takes from the stack, so a query can end with a
// return of this call.
int PushInt(lua_State* L, int v) {
    lua_pushnumber(L, v);
    return 1;
}

int PushBool(lua_State* L, bool v) {
    lua_pushboolean(L, v ? 1 : 0);
    return 1;
}

const MyInfoState& Me() { return g_MyInfoState; }

// Never gives null: a missing table or text becomes "NonData", so callers can build a string from
// the result without a check.
const char16_t* Text(int id) {
    const char16_t* t = g_pStringTbl ? g_pStringTbl->String(id) : nullptr;
    return t ? t : u"NonData";
}

// The slots in use of an inventory page (1-5).
int UsedSlots(int page) { return std::clamp(GetInvenSlotCount(page), 0, MyInfoState::kInvenSlots); }

// Visits the slots from the first on and stops as soon as f returns false. The page counts from 1
// and is used as an index without a check, so the caller must keep it within 1 to 5.
template <class F>
void ForUsedSlots(int page, F f) {
    const int used = UsedSlots(page);
    for (int s = 0; s < used; ++s)
        if (!f(Me().m_aInven[page - 1][s])) return;
}

int GET_PLAYER_LEVEL(lua_State* L) { return PushInt(L, Me().m_byLevel); }
int GET_PLAYER_JOB1(lua_State* L) { return PushInt(L, Me().m_cJob1); }
int GET_PLAYER_JOB2(lua_State* L) { return PushInt(L, Me().m_cJob2); }
int GET_PLAYER_FACTION(lua_State* L) { return PushInt(L, Me().m_cFaction); }
int GET_PLAYER_TRANSFORMER(lua_State* L) { return PushInt(L, Me().m_cTransformer); }
// Only reads the value, like its neighbours; nothing is changed.
int SET_PLAYER_SEX(lua_State* L) { return PushInt(L, Me().m_cSex); }
int GET_PLAYER_FAME(lua_State* L) { return PushInt(L, Me().m_nFame); }
int GET_PVP_POINT(lua_State* L) { return PushInt(L, Me().m_nPvpPoint); }
int GET_PLAYER_PVPLPoint(lua_State* L) { return PushInt(L, Me().m_nPvpLeaguePoint); }
int GET_VLM_LEVEL(lua_State* L) { return PushInt(L, Me().m_sVLMLevel); }
int GET_PLAYER_SKILLPOINT(lua_State* L) { return PushInt(L, Me().m_wSkillPoint); }
int GET_PLAYER_STATEPOINT(lua_State* L) { return PushInt(L, Me().m_wStatPoint); }

// Adds up the levels above the first of the ten skills at the head of list 0. Skills at levels 5,
// 1 and 3 give 4 + 0 + 2 = 6.
int GET_PLAYER_USESKILLPOINT_C(lua_State* L) {
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const _SKILL_INFO& s = Me().m_aSkillList[i];  // list 0 is stored first
        // Entries without a positive id are left out; one with level 0 would otherwise take 1 off
        // the sum.
        if (s.nSkillID > 0) sum += s.cLevel - 1;
    }
    return PushInt(L, sum);
}

int CHECK_SKILL(lua_State* L) { return PushBool(L, Me().FindSkill(ScriptIntArg(L, -1)) != nullptr); }

// An id of 0 would match an empty equipment slot, so both callers rule out ids below 1 first.
bool Equipped(int32_t id) {
    for (const _ITEM_INFO& it : Me().m_aEquip)
        if (it.nItemID == id) return true;
    return false;
}

int GET_PLAYER_EQUIPCHECK(lua_State* L) {
    const int id = ScriptIntArg(L, -1);
    return PushInt(L, id > 0 && Equipped(id) ? 1 : 0);
}

// The first stack of the id on a page, or -1 when the page holds none.
int FirstCount(int page, int32_t id) {
    // The start value -1 keeps "not on this page" apart from a stack whose count is 0;
    // CheckItemCount goes on searching only for -1.
    int count = -1;
    ForUsedSlots(page, [&](const _ITEM_INFO& it) {
        if (it.nItemID != id) return true;
        count = it.sCount;
        return false;
    });
    return count;
}

// The pages are not counted alike. Pages 1, 2 and 5 answer with the first stack alone, while pages
// 3 and 4 are added together. Stacks of 30 and 20 give 30 on page 1 but 50 on page 3. A worn item
// counts as 1, and an id that is found nowhere, or is below 1, gives 0.
int CheckItemCount(int32_t id) {
    if (id <= 0) return 0;
    for (int page : {1, 2})
        if (const int count = FirstCount(page, id); count >= 0) return count;
    int sum = 0;
    for (int page : {3, 4})
        ForUsedSlots(page, [&](const _ITEM_INFO& it) {
            if (it.nItemID == id) sum += it.sCount;
            return true;
        });
    // Page 5 and the equipment are asked before the sum of pages 3 and 4 is used, so a hit in
    // either one outranks that sum.
    if (const int count = FirstCount(5, id); count >= 0) return count;
    // These two ids do not count while worn; for them the answer falls through to the sum.
    if (id != 8590002 && id != 8590009 && Equipped(id)) return 1;
    return sum > 0 ? sum : 0;
}

int CHECK_ITEM_CNT(lua_State* L) { return PushInt(L, CheckItemCount(ScriptIntArg(L, -1))); }

// Counts the slots with item id 0, but only among those UsedSlots allows for the page: with 24
// allowed and 20 filled the answer is 4. The page comes straight from the script, so the range
// test has to stand before ForUsedSlots; another page gives 0.
int CHECK_INVENTORY_CNT(lua_State* L) {
    const int page = ScriptIntArg(L, -1);
    int empty = 0;
    if (page >= 1 && page <= 5)
        ForUsedSlots(page, [&](const _ITEM_INFO& it) {
            empty += it.nItemID == 0;
            return true;
        });
    return PushInt(L, empty);
}

// The highest sPercent among the stacks of the id on page 2, or 0 when there is none. Values of
// 20, 75 and 40 give 75.
int SET_ITEM_PERCENT(lua_State* L) {
    const int id = ScriptIntArg(L, -1);
    int best = 0;
    if (id > 0)
        ForUsedSlots(2, [&](const _ITEM_INFO& it) {
            if (it.nItemID == id) best = std::max<int>(best, it.sPercent);
            return true;
        });
    return PushInt(L, best);
}

// The soul value as a share of the seal box's capacity; 0 without a record or a capacity (a
// function that declares a result always gives one).
int PushSoulPercent(lua_State* L, int32_t id, int v) {
    if (!g_ItemManager.FindItem8510000(id)) return PushInt(L, 0);
    const uint32_t capacity = g_ItemManager.GetMaxDurability(id);
    if (capacity == 0) return PushInt(L, 0);
    // The division is done in double because whole numbers would give 0 for every value below the
    // capacity. The result is cut, not rounded: 50 of 200 gives 25, and 1 of 3 gives 33.
    return PushInt(L, static_cast<int>(static_cast<double>(v) / static_cast<double>(capacity) * 100.0));
}

// Looks at page 2 and at equipment slot 5. A stored value of exactly 100 ends the search and is
// taken as it is; otherwise the highest value found is used. The script receives the share of the
// capacity, not the stored value.
int GET_SEAL_BOX_SOUL_PERSENT(lua_State* L) {
    const int id = ScriptIntArg(L, -1);
    int v = 0;
    ForUsedSlots(2, [&](const _ITEM_INFO& it) {
        if (it.nItemID != id) return true;
        if (it.sPercent == 100) {
            v = 100;
            return false;
        }
        v = std::max<int>(v, it.sPercent);
        return true;
    });
    const _ITEM_INFO& slot5 = Me().m_aEquip[5];
    if (v != 100 && slot5.nItemID == id) v = slot5.sPercent == 100 ? 100 : std::max<int>(v, slot5.sPercent);
    return PushSoulPercent(L, id, v);
}

// Asks equipment slot 5 alone; another item there, or a value below 1, counts as 0.
int GET_SEAL_BOX_SOUL_EQUIP5_PERSENT(lua_State* L) {
    const int id = ScriptIntArg(L, -1);
    const _ITEM_INFO& slot5 = Me().m_aEquip[5];
    return PushSoulPercent(L, id, slot5.nItemID == id && slot5.sPercent >= 1 ? slot5.sPercent : 0);
}

// Takes the first stack on page 2 with a value of at least 1, not the highest: stacks of 0, 30 and
// 80 give 30.
int GET_SEAL_BOX_SOUL_INVENTORY_PERSENT(lua_State* L) {
    const int id = ScriptIntArg(L, -1);
    int v = 0;
    ForUsedSlots(2, [&](const _ITEM_INFO& it) {
        if (it.nItemID != id || it.sPercent < 1) return true;
        v = it.sPercent;
        return false;
    });
    return PushSoulPercent(L, id, v);
}

// Level 10 anywhere on page 5 wins. Without it the first stack decides: levels 3 and 7 give 3,
// levels 3 and 10 give 10, and no stack gives 0.
int GET_TOY_EXP_CHECK(lua_State* L) {
    const int id = ScriptIntArg(L, -1);
    int level = 0;
    // Needed because a first stack may be at level 0; testing level alone would let a later stack
    // replace it.
    bool found = false;
    ForUsedSlots(5, [&](const _ITEM_INFO& it) {
        if (it.nItemID != id) return true;
        if (it.byLevel == 10) {
            level = 10;
            return false;
        }
        if (!found) level = it.byLevel;  // the first stack when none is at the top level
        found = true;
        return true;
    });
    return PushInt(L, level);
}

// Gives -1 when there is no project, no map, no object at index 0, or a kind below 1, so a script
// sees either -1 or a positive kind.
int GET_PLAYER_EQUIPSEANCEID(lua_State* L) {
    const jObject_Seance* s = g_pProject && g_pProject->GetMap() ? g_pProject->m_Seances.Get(0) : nullptr;
    return PushInt(L, s && s->m_nKind >= 1 ? s->m_nKind : -1);
}

// The variable counts from 0 and scripts count from 1, so the start value 0 is answered as 1.
int GET_PLAYER_EQUIPSEANCELEVEL(lua_State* L) { return PushInt(L, g_nEquipSeanceLevel + 1); }
// The blood room's state is the stage's raid countdown, which messages 374 and 455 set.
int CHECK_BLOOD_ROOM(lua_State* L) { return PushInt(L, g_MyStage.m_nBloodRoomCountdown); }
// A PC-room user is a login with a PC-room grade (1 or 2); the channel server's login reply
// carries no such grade, so no login is one.
int CHECK_PCROOM_USER(lua_State* L) { return PushInt(L, 0); }
int FACTION_ON_OFF(lua_State* L) { return PushInt(L, g_nFactionOnOff); }
int CHECK_GUILD_MYUSER(lua_State* L) { return PushInt(L, g_pMyPlayer ? g_pMyPlayer->m_nGuildId : 0); }
int CHECK_ALLI_USER(lua_State* L) { return PushInt(L, g_pMyPlayer ? g_pMyPlayer->m_nGuildState : 0); }

// The argument's value is not used, but reading it still raises a script error when it is not a
// number, so scripts have to pass one.
int IS_ORX_SERVER(lua_State* L) {
    (void)ScriptIntArg(L, -1);
    return PushBool(L, IsOrxServer());
}

int EVENT_KEYBOARD_BATTLE_STATE(lua_State* L) { return PushInt(L, g_pKBQuiz ? g_pKBQuiz->GetState() : 0); }
int EVENT_OX_STATE(lua_State* L) { return PushInt(L, g_pOXQuiz ? g_pOXQuiz->GetState() : 0); }

// Takes two numbers, the quest id first; the second is only checked for being a number. The reset
// has to come before the fill, which writes into the same g_QuestReward. Returning 0 means the
// script gets no result.
int SET_QUEST_STATE(lua_State* L) {
    const int questId = ScriptIntArg(L, -2);
    (void)ScriptIntArg(L, -1);
    ResetQuestReward();
    FillQuestRewards(g_QuestReward, questId, true);
    g_nRewardQuestId = questId;
    if (CGUIButton* reward = g_NpcDialog.GetButton(CNpcDialog::kRewardButton)) reward->m_bVisible = true;
    g_bQuestScriptHandled = 1;
    return 0;
}

// Sets the same handled flag as SET_QUEST_STATE, and sets it even when the dialog has no button
// 16038.
int SET_QUEST_COMPLETE_USEQUESTITEM(lua_State* L) {
    (void)ScriptIntArg(L, -1);
    if (CGUIButton* b = g_Dialog16024.GetButton(16038)) b->m_bVisible = true;
    g_bQuestScriptHandled = 1;
    return 0;
}

int ADD_MINIGAME_PET_EXIT(lua_State* L) {
    (void)ScriptIntArg(L, -1);
    ShowMessageBox(std::u16string(Text(100030)), 50003, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    return 0;
}

// The exchange buttons of an exchange item: two text buttons below the dialog's last control,
// each keeping the item id as its answer value.
int ADD_EX_BTN(lua_State* L) {
    const int id = ScriptIntArg(L, -1);
    static constexpr struct {
        int32_t item;
        int first, second;
    } kPairs[] = {{4314009, 1012046, 1032060},
                  {4314010, 1012077, 1032061},
                  {4314011, 1012029, 1032062},
                  {4314012, 1012060, 1032063},
                  {4318007, 1032059, 1032065}};
    CGUIControl* last = g_NpcDialog.GetLastControl();
    // An id without a row adds no button, and the call then only updates the dialog's rectangles.
    for (const auto& p : kPairs) {
        if (p.item != id || !last) continue;
        // Below the speech text the distance is taken from the text's bottom, below another
        // control from that control's own y. A speech bottom of 120 puts the buttons at 165 and
        // 180; a last control at 200 puts them at 215 and 230.
        const int y = last->m_nID == CNpcDialog::kSpeechStatic ? g_NpcDialog.GetSpeechBottom() + 45
                                                                       : last->GetY() + 15;
        CGUIButton* first = nullptr;
        CGUIButton* second = nullptr;
        // The out pointer is tested only after the add has succeeded, and it starts as null, so a
        // failed add writes no value.
        if (g_NpcDialog.AddTextButton(49013, 140, y, Text(p.first), false, &first) && first) first->m_nKeptValue = id;
        if (g_NpcDialog.AddTextButton(49014, 140, y + 15, Text(p.second), false, &second) && second)
            second->m_nKeptValue = id;
        break;
    }
    g_NpcDialog.UpdateRects();
    return 0;
}

}  // namespace

// VD_QUERY makes the global name from the function's own identifier, so renaming a C function here
// also renames it for the scripts that call it.
void RegisterScriptQueries(lua_State* L) {
    static constexpr struct {
        const char* name;
        lua_CFunction function;
    } kFunctions[] = {
#define VD_QUERY(name) {#name, name}
        VD_QUERY(ADD_EX_BTN),
        VD_QUERY(ADD_MINIGAME_PET_EXIT),
        VD_QUERY(CHECK_ALLI_USER),
        VD_QUERY(CHECK_BLOOD_ROOM),
        VD_QUERY(CHECK_GUILD_MYUSER),
        VD_QUERY(CHECK_INVENTORY_CNT),
        VD_QUERY(CHECK_ITEM_CNT),
        VD_QUERY(CHECK_PCROOM_USER),
        VD_QUERY(CHECK_SKILL),
        VD_QUERY(EVENT_KEYBOARD_BATTLE_STATE),
        VD_QUERY(EVENT_OX_STATE),
        VD_QUERY(FACTION_ON_OFF),
        VD_QUERY(GET_PLAYER_EQUIPCHECK),
        VD_QUERY(GET_PLAYER_EQUIPSEANCEID),
        VD_QUERY(GET_PLAYER_EQUIPSEANCELEVEL),
        VD_QUERY(GET_PLAYER_FACTION),
        VD_QUERY(GET_PLAYER_FAME),
        VD_QUERY(GET_PLAYER_JOB1),
        VD_QUERY(GET_PLAYER_JOB2),
        VD_QUERY(GET_PLAYER_LEVEL),
        VD_QUERY(GET_PLAYER_PVPLPoint),
        VD_QUERY(GET_PLAYER_SKILLPOINT),
        VD_QUERY(GET_PLAYER_STATEPOINT),
        VD_QUERY(GET_PLAYER_TRANSFORMER),
        VD_QUERY(GET_PLAYER_USESKILLPOINT_C),
        VD_QUERY(GET_PVP_POINT),
        VD_QUERY(GET_SEAL_BOX_SOUL_EQUIP5_PERSENT),
        VD_QUERY(GET_SEAL_BOX_SOUL_INVENTORY_PERSENT),
        VD_QUERY(GET_SEAL_BOX_SOUL_PERSENT),
        VD_QUERY(GET_TOY_EXP_CHECK),
        VD_QUERY(GET_VLM_LEVEL),
        VD_QUERY(IS_ORX_SERVER),
        VD_QUERY(SET_ITEM_PERCENT),
        VD_QUERY(SET_PLAYER_SEX),
        VD_QUERY(SET_QUEST_COMPLETE_USEQUESTITEM),
        VD_QUERY(SET_QUEST_STATE),
#undef VD_QUERY
    };
    // Adding or removing a row without changing this number stops the build.
    static_assert(std::size(kFunctions) == 36);
    for (const auto& f : kFunctions) RegisterScriptFunction(L, f.name, f.function);
}
