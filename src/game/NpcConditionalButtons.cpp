// The conditional NPC dialog buttons: each adds its button only when the game state (level
// bracket and event state, server and channel, guild and alliance, CW war, map, open windows)
// or the speaking NPC allows it. The state tests come before the argument is read, so a
// refused button leaves the script's argument unread.
#include "game/NpcConditionalButtons.h"

#include <iterator>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "game/NpcDialogButtons.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/MessengerGuild.h"
#include "scenes/MyCharSelect.h"
#include "tables/StringTbl.h"
#include "ui/NpcDialog.h"
#include "ui/handlers/npc/NpcStoreState.h"
#include "world/MapDrawInputs.h"

uint8_t g_bBigSnowman = 0;
uint8_t g_bGaboShopOpen = 0;
uint8_t g_b8YearsShopOpen = 0;
uint8_t g_bLegendWeaponShopOpen = 0;

namespace {
constexpr int kCwShowCaptionUnits = 63;

bool StartAtLogin() { return g_bDirectLogin == 1; }
int Channel() { return g_MyCharSelect.GetChannelIndex(); }
int Server() { return g_MyCharSelect.GetServerIndex(); }
// The event state of the player's own level bracket (the stage's event phase of that band);
// the other one is not looked at.
int BracketState() {
    return g_MyInfoState.m_byLevel < 120 ? g_EventPhases.byLowerPhase : g_EventPhases.byUpperPhase;
}
// The CW war record: its state byte is the third byte of the first int, its second 16-bit
// number the upper half of the fifth.
int CwState() { return g_CastleValues.abWarRecord[2]; }
int16_t CwSecondNumber() {
    const uint8_t* r = g_CastleValues.abWarRecord;
    return static_cast<int16_t>(static_cast<uint16_t>(r[18] | (r[19] << 8)));
}
bool Shown(int dialog) {
    const CGUIDialog* d = FindGameDialog(dialog);
    return d && d->IsVisible();
}
template <size_t N>
bool NoneShown(const int (&dialogs)[N]) {
    for (int d : dialogs)
        if (Shown(d)) return false;
    return true;
}
constexpr int kEightWindows[] = {70373, 70415, 71063, 70420, 70425, 70919, 27000, 27006};
constexpr int kSevenWindows[] = {70415, 70420, 70425, 70919, 71063, 27000, 27006};
constexpr int kThreeWindows[] = {70415, 27000, 27006};

bool YangTemple() { return BracketState() == 3 && (StartAtLogin() || Channel() == 5); }
bool DeliveryState() { return BracketState() == 1 || BracketState() == 2; }
bool DeliveryCurrent() { return DeliveryState() && (StartAtLogin() || Channel() == 5); }
bool EightClosed() { return NoneShown(kEightWindows); }
bool SevenClosed() { return NoneShown(kSevenWindows); }
bool ThreeClosed() { return NoneShown(kThreeWindows); }
bool Always() { return true; }
bool SoulBoxStatus() { return StartAtLogin() || Server() == 1; }
bool NotFirstServer() { return Server() != 0; }
bool InAlliance() { return g_pMyPlayer && g_pMyPlayer->m_nGuildState >= 0; }
bool AllianceCreate() {
    const GuildValues& g = g_GuildValues;
    return (Channel() != 5 || StartAtLogin()) && g.nGuildId >= 0 && g.nGrade == 10 &&
           (g.nAllianceId == -1 || (g.nAllianceId >= 0 && g.nRole == 1));
}
bool Repay() { return g_GuildValues.nAllianceId != -1 && g_GuildValues.nRole == 1; }
bool CwProclamation() { return Channel() == 5 && CwState() == 1; }
bool CwRequest() { return Channel() == 5 && CwState() != 0 && CwState() != 5; }
bool FirstTown() { return g_nTheme == 1 && g_nStage == 1; }

// Form P buttons behind a state test, some setting a shop flag once the argument is read.
struct ConditionalRow {
    const char* name;
    int32_t id;
    int32_t caption;
    bool (*allowed)();
    uint8_t* flag;
};

const ConditionalRow kPlainRows[] = {
    {"ADD_WARP_YANGTEMPLE", 49265, 1032053, YangTemple, nullptr},
    {"ADD_EQUIP_DELIVERY_CURRENT", 49266, 1032054, DeliveryCurrent, nullptr},
    {"ADD_EQUIP_DELIVERY", 49264, 1032055, DeliveryState, nullptr},
    {"ADD_10JUNGSU_BTN", 49056, 1032056, EightClosed, nullptr},
    {"ADD_PROTECT_BTN", 49056, 1032207, SevenClosed, nullptr},
    {"ADD_GABO_SHOP_BTN", 49056, 1140373, SevenClosed, &g_bGaboShopOpen},
    {"ADD_8YEARS_SHOP_BTN", 49056, 1032208, SevenClosed, &g_b8YearsShopOpen},
    {"ADD_1ST_ANNIVERSARY_SHOP_BTN", 49326, 1140400, ThreeClosed, nullptr},
    {"ADD_LEGEND_WEAPON_SHOP_BTN", 49056, 1140477, Always, &g_bLegendWeaponShopOpen},
    {"ADD_SOULBOX_STATUS", 49065, 1012040, SoulBoxStatus, nullptr},
    {"ADD_BTN_MOTHERSDAY_SYSTEMEVENT_ROSE", 49333, 1140351, NotFirstServer, nullptr},
    {"ADD_BTN_MOTHERSDAY_SYSTEMEVENT_COSMOS", 49334, 1140352, NotFirstServer, nullptr},
    {"ADD_GIVE_SOULBOX", 49066, 1012039, InAlliance, nullptr},
    {"ALLI_CREATE", 14904, 1012036, AllianceCreate, nullptr},
    {"GIVE_REPAY", 14909, 1012052, Repay, nullptr},
    {"CW_PROCLAMATION", 14901, 1012034, CwProclamation, nullptr},
    {"CW_REQUEST", 14902, 1012035, CwRequest, nullptr},
    {"ADD_NPC_CHRISTMAS", 49131, 1032110, FirstTown, nullptr},
};

int RunPlainRow(lua_State* L, const ConditionalRow& r) {
    if (!r.allowed()) return 0;
    ScriptIntFromEnd(L, -1);  // a bad argument stops here, before the flag is set
    if (r.flag) *r.flag = 1;
    return AddNpcDialogButton(L, r.id, GetStringText(r.caption));
}

// Reads the NPC id (the last argument) and drops it.
int TakeNpc(lua_State* L) {
    const int n = ScriptIntFromEnd(L, -1);
    lua_settop(L, -2);
    return n;
}

void AddPlainAt(int id, int caption, int answer) {
    AddNpcAnswerButton(id, 140, NextNpcButtonRowY(15), GetStringText(caption), answer);
}

int IndunExit(lua_State* L) {
    CGUIControl* reward = g_NpcDialog.GetControl(CNpcDialog::kRewardButton, 0);
    if (reward && reward->GetVisible()) return 0;
    const int n = TakeNpc(L);
    const CGUIControl* last = g_NpcDialog.GetLastControl();
    const CGUIStatic* speech = g_NpcDialog.GetSpeechStatic();
    const bool afterSpeech = !last || last->m_nID == CNpcDialog::kSpeechStatic;
    const int y =
        afterSpeech ? g_NpcDialog.GetSpeechBottom() + (speech ? speech->m_height : 0) + 60 : last->GetY() + 15;
    AddNpcAnswerButton(49122, 140, y, GetStringText(n == 4200004 ? 1064131 : 1032032), n);
    g_NpcDialog.UpdateRects();
    return 0;
}

int NewShop(lua_State* L) {
    if (!EightClosed()) return 0;
    const int shop = ScriptIntFromEnd(L, -1);
    const int npc = ScriptIntFromEnd(L, -2);
    lua_settop(L, -2);
    g_nStoreNpcId = shop;
    AddPlainAt(49008, 1012188, npc);
    g_NpcDialog.UpdateRects();
    return 0;
}

int AnswerCancel(lua_State* L) {
    const int n = TakeNpc(L);
    if (n == 4315021 || n == 4315022) AddPlainAt(49104, n == 4315021 ? 1010129 : 1111018, n);
    g_NpcDialog.UpdateRects();
    return 0;
}

int ReturnWarp(lua_State* L) {
    const int n = TakeNpc(L);
    if (n == 4392001 || n == 4314053) AddPlainAt(30049, 1032173, n);
    else if (n == 4392002) AddPlainAt(30065, 1032174, n);
    g_NpcDialog.UpdateRects();
    return 0;
}

// The warp value is kept for every NPC; only the named one gets the button.
int WarpForOneNpc(lua_State* L, int npc, int id) {
    const int n = TakeNpc(L);
    g_nNpcWarpValue = n;
    if (n == npc) {
        int x = 140, y = 0;
        NextNpcButtonColumn(140, 300, x, y);
        AddNpcAnswerButton(id, x, y, GetStringText(1032175), n);
    }
    g_NpcDialog.UpdateRects();
    return 0;
}
int WarpTheme52(lua_State* L) { return WarpForOneNpc(L, 4221001, 37839); }
int WarpTheme51(lua_State* L) { return WarpForOneNpc(L, 4322011, 37842); }

int CwShow(lua_State* L) {
    if (CwState() != 4) return 0;
    const int n = TakeNpc(L);
    std::u16string caption = FormatSafe(GetStringText(1012032), {int64_t{CwSecondNumber()}});
    if (caption.size() > kCwShowCaptionUnits) caption.resize(kCwShowCaptionUnits);
    AddNpcAnswerButton(14924, 20, NextNpcButtonRowY(15), caption.c_str(), n);
    g_NpcDialog.UpdateRects();
    return 0;
}

// Reads its argument first, so a bad one is an error on any map.
int BigSnowman(lua_State* L) {
    const int n = TakeNpc(L);
    if (FirstTown() && g_bBigSnowman != 0) AddPlainAt(49418, 1032242, n);
    g_NpcDialog.UpdateRects();
    return 0;
}

struct OwnRow {
    const char* name;
    lua_CFunction function;
};
const OwnRow kOwnRows[] = {
    {"ADD_NPC_WARP_INDUN_EXIT", IndunExit}, {"ADD_NEW_SHOP_BTN", NewShop},
    {"NPC_ANSWER_CANCEL", AnswerCancel},    {"ADD_RETURN_WARP_BTN", ReturnWarp},
    {"NPC_WARP_THEME_52_19", WarpTheme52},  {"NPC_WARP_THEME_51_19", WarpTheme51},
    {"CW_SHOW", CwShow},                    {"ADD_EVENT_BTN_CHRISTMAS_BIGSNOWMAN", BigSnowman},
};

constexpr size_t kNameCount = std::size(kPlainRows) + std::size(kOwnRows);
const char* const* Names() {
    static const char* names[kNameCount] = {};
    if (!names[0]) {
        size_t i = 0;
        for (const ConditionalRow& r : kPlainRows) names[i++] = r.name;
        for (const OwnRow& r : kOwnRows) names[i++] = r.name;
    }
    return names;
}
}  // namespace

const char* const* NpcConditionalButtonFunctions(size_t* count) {
    if (count) *count = kNameCount;
    return Names();
}

void RegisterConditionalButtons(lua_State* L) {
    static const auto functions =
        RowFunctionsOf<kPlainRows, RunPlainRow>(std::make_index_sequence<std::size(kPlainRows)>());
    for (size_t i = 0; i < std::size(kPlainRows); ++i) RegisterScriptFunction(L, kPlainRows[i].name, functions[i]);
    for (const OwnRow& r : kOwnRows) RegisterScriptFunction(L, r.name, r.function);
}
