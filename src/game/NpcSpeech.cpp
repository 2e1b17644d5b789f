// The speech script functions: NPC_SAY and NPC_SAY_MERGE write the speaker's speech and the
// NPC dialog's text, NPC_QSAY lays out one page of a quest's speech list with its answer
// buttons, and SET_MEETNPC fills the meet-NPC record.
#include "game/NpcSpeech.h"

#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/NpcDialogButtons.h"
#include "game/NpcSpeaker.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "media/text/jFontManager.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "ui/NpcDialog.h"

namespace {
constexpr int kAnswerYes = 49004, kAnswerPrevious = 49005, kAnswerEnd = 49006, kAnswerNo = 49007;
constexpr int kQuestButtonBase = 40000;
constexpr int kTextPrevious = 1012076, kTextNext = 1012028;
constexpr size_t kLongMarker = 11, kShortMarker = 10;  // "ANSWER_YES:", "ANSWER_END:"; "ANSWER_NO:"

bool Has(const std::u16string& line, const char16_t* marker) { return line.find(marker) != std::u16string::npos; }
bool IsAnswerLine(const std::u16string& line) { return Has(line, u"ANSWER_"); }
std::u16string Without(const std::u16string& line, size_t n) {
    return line.size() > n ? line.substr(n) : std::u16string();
}

// Speaks the text: its first "PLAYERNAME" replaced, cut to the speech's 1,023 units, kept by
// the speaker and shown by the dialog.
void Speak(NpcSpeaker& who, const std::u16string& text) {
    const std::u16string said = SubstitutePlayerName(text);
    *who.say = said;
    g_NpcDialog.SetSpeechText(said.c_str());
}

// NPC_SAY and NPC_SAY_MERGE: (npc id, -, text).
int Say(lua_State* L, bool merge) {
    RequireScriptArgs(L, 3);
    luaL_checklstring(L, -1, nullptr);
    const int npc = ScriptIntArg(L, -3);
    const char16_t* wide = LuaToWide(L, -1);
    lua_settop(L, -2);
    NpcSpeaker who;
    if (!FindNpcSpeaker(npc, who)) return 0;
    std::u16string text = merge ? std::u16string(g_NpcDialog.GetSpeechText()) : std::u16string();
    text += wide ? wide : u"";
    Speak(who, text);
    return 0;
}
int NpcSay(lua_State* L) { return Say(L, false); }
int NpcSayMerge(lua_State* L) { return Say(L, true); }

// A previous- or next-page button: sized to its caption's width by 15.
void AddPageButton(int id, int y, int textId, int answer) {
    if (CGUIButton* b = AddNpcAnswerButton(id, 140, y, GetStringText(textId), answer))
        b->SetSize(g_pFontManager ? g_pFontManager->GetTextWidth(b->m_szText) : 0, 15);
}

// An answer button: a caption wider than the dialog less 40 wraps into 15-pixel lines.
void AddAnswerButton(int id, int& y, const std::u16string& caption, int answer) {
    CGUIButton* b = AddNpcAnswerButton(id, 140, y, caption.c_str(), answer);
    const int w = b && g_pFontManager ? g_pFontManager->GetTextWidth(b->m_szText) : 0;
    const int limit = g_NpcDialog.m_width - 40;
    if (limit > 0 && w > limit) {
        const int m = w / limit;
        if (b) b->SetSize(limit, 15 * m + 15);
        y += 15 * m + 20;
    } else {
        if (b) b->SetSize(w, 15);
        y += 20;
    }
}

// The answer a marked line gives, 0 for an answer line with none of the three markers.
int AnswerOf(const std::u16string& line, std::u16string& caption) {
    if (Has(line, u"ANSWER_YES:")) return caption = Without(line, kLongMarker), kAnswerYes;
    if (Has(line, u"ANSWER_END:")) return caption = Without(line, kLongMarker), kAnswerEnd;
    if (Has(line, u"ANSWER_NO:")) return caption = Without(line, kShortMarker), kAnswerNo;
    return 0;
}

void ShowPage(NpcSpeaker& who, int quest, int page) {
    std::vector<std::u16string> lines;
    {
        LuaDispatcher call(g_pLuaState, "getNpcSay", 1, quest);
        call.PopWStringList(lines);
    }
    const int n = static_cast<int>(lines.size());
    *who.page = page - 1;
    if (page - 1 >= n) return;
    Speak(who, lines[page - 1]);

    int k = page - 1;
    while (k < n && IsAnswerLine(lines[k])) ++k;
    if (k < n) {
        // A page that starts on answer lines shows the next text line.
        lines[k] = SubstitutePlayerName(lines[k]);
        g_NpcDialog.SetSpeechText(lines[k].c_str());
        const int id = quest + kQuestButtonBase;
        int y = g_NpcDialog.GetSpeechBottom() + 20;
        if (k > 0 && !IsAnswerLine(lines[k - 1])) {
            AddPageButton(id, y, kTextPrevious, kAnswerPrevious);
            y += 20;
        }
        int answers = 0;
        for (int i = k + 1; i < n; ++i) answers += IsAnswerLine(lines[i]) ? 1 : 0;
        if (answers + k + 1 < n) {
            const std::u16string& next = lines[k + 1];
            std::u16string caption;
            if (Has(next, u"ANSWER_YES:") || Has(next, u"ANSWER_END:")) {
                AddAnswerButton(id, y, caption = Without(next, kLongMarker),
                                Has(next, u"ANSWER_YES:") ? kAnswerYes : kAnswerEnd);
                // At most three more: every answer line uses a turn, a marked one adds a button.
                for (int i = k + 2; i <= k + 4 && i < n && IsAnswerLine(lines[i]); ++i)
                    if (const int answer = AnswerOf(lines[i], caption)) AddAnswerButton(id, y, caption, answer);
            } else {
                AddPageButton(id, y, kTextNext, kAnswerYes);
            }
        }
    }
    g_NpcDialog.UpdateRects();
}

// NPC_QSAY: (npc id, -, quest id, page).
int NpcQSay(lua_State* L) {
    RequireScriptArgs(L, 4);
    const int page = ScriptIntArg(L, -1);
    const int quest = ScriptIntArg(L, -2);
    const int npc = ScriptIntArg(L, -4);
    lua_settop(L, -2);
    NpcSpeaker who;
    if (!FindNpcSpeaker(npc, who) || page < 1) return 0;
    ShowPage(who, quest, page);
    return 0;
}

// SET_MEETNPC: (quest id, step, value).
int SetMeetNpc(lua_State* L) {
    RequireScriptArgs(L, 3);
    const int value = ScriptIntArg(L, -1);
    const int step = ScriptIntArg(L, -2);
    const int quest = ScriptIntArg(L, -3);
    lua_settop(L, -2);
    FillMeetNpcRecord(quest, step, value);
    return 0;
}
}  // namespace

void RegisterNpcSpeech(lua_State* L) {
    RegisterScriptFunction(L, "NPC_SAY", NpcSay);
    RegisterScriptFunction(L, "NPC_SAY_MERGE", NpcSayMerge);
    RegisterScriptFunction(L, "NPC_QSAY", NpcQSay);
    RegisterScriptFunction(L, "SET_MEETNPC", SetMeetNpc);
}
