#pragma once
// The NPC dialog of the stage with the real script state: quest functions of our own answering
// from Lua tables the test fills, an NPC on the map, the string table of the test's texts, and
// the field connection at the loopback field server. Clicks go through the dispatcher.
#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <string>
#include <vector>

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/MessageBox.h"
#include "gui/GuiEvents.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "support/NpcTalkScripts.h"
#include "support/NpcTalkStage.h"
#include "support/ScopedTextTables.h"

namespace fixture {

using Bytes = std::vector<uint8_t>;

class NpcButtons : public NpcTalkStage {
protected:
    static constexpr int kNpc = 4210031;

    void SetUp() override {
        NpcTalkStage::SetUp();
        Start();
        ASSERT_EQ(luaL_dostring(L, kQuestScript), 0) << lua_tostring(L, -1);
        AddNpc(kNpc, u"Marta", NpcTalkSpeakingFunctions("Hello."));
        g_MyInfoState.m_byLevel = 50;
        std::u16string name = u"Hero";
        std::copy(name.begin(), name.end(), g_MyInfoState.m_szName);
        g_NpcDialog.SetVisible(true);
    }

    // Runs Lua text in the script state (fills the quest tables).
    void Lua(const std::string& text) { ASSERT_EQ(luaL_dostring(L, text.c_str()), 0) << lua_tostring(L, -1); }
    int LuaInt(const char* expression) {
        const std::string text = std::string("return ") + expression;
        luaL_dostring(L, text.c_str());
        const int v = static_cast<int>(lua_tointeger(L, -1));
        lua_pop(L, 1);
        return v;
    }
    static void SetQuest(int q, uint8_t state) { g_MyInfoState.m_QuestData[q].state = state; }

    // The NPC dialog's buttons of an id, in order.
    static std::vector<CGUIButton*> Buttons(int id = -1) {
        std::vector<CGUIButton*> out;
        for (int i = 0; i < g_NpcDialog.GetControlCount(); ++i) {
            CGUIControl* c = g_NpcDialog.GetControlAt(i);
            if (c && c->m_nType == GUI_CONTROL_BUTTON && !c->m_bKeep && (id < 0 || c->m_nID == id))
                out.push_back(static_cast<CGUIButton*>(c));
        }
        return out;
    }
    static std::vector<int> Codes() {
        std::vector<int> out;
        for (CGUIButton* b : Buttons()) out.push_back(b->m_nKeptValue);
        return out;
    }
    static std::vector<std::u16string> Captions() {
        std::vector<std::u16string> out;
        for (CGUIButton* b : Buttons()) out.push_back(b->m_szText);
        return out;
    }
    static std::u16string Speech() { return g_NpcDialog.GetSpeechText(); }

    // A click on a control, through the dispatcher.
    static void Click(CGUIControl* c) {
        ASSERT_NE(c, nullptr);
        OnGUIEvent(EVENT_BUTTON_CLICKED, c->m_nID, c);
    }
    // A click on a button of the NPC dialog found by id and code (the first of the id when the
    // code is left out).
    static void ClickButton(int id, int code = -1) {
        for (CGUIButton* b : Buttons(id))
            if (code < 0 || b->m_nKeptValue == code) return Click(b);
        FAIL() << "no button " << id << " with code " << code;
    }
    // A script-added button of the NPC dialog, kept value `kept`, and its click.
    static void ClickNew(int id, int32_t kept = kNpc) {
        CGUIButton* b = nullptr;
        ASSERT_TRUE(g_NpcDialog.AddTextButton(id, 140, 200, u"button", false, &b));
        b->m_nKeptValue = kept;
        Click(b);
    }

    // Every request since the last call.
    std::vector<Bytes> Flush() { return RequestsSinceLast(); }
    std::vector<Bytes> FlushOf(uint16_t id) {
        std::vector<Bytes> out;
        for (const Bytes& b : Flush())
            if ((b[2] | b[3] << 8) == id) out.push_back(b);
        return out;
    }
    static int16_t Short(const Bytes& b, size_t at) { return static_cast<int16_t>(b[at] | b[at + 1] << 8); }
    static int32_t Int(const Bytes& b, size_t at) {
        return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
    }
    // The OK of a box: a button of the message box dialog with that id, clicked.
    void AnswerBox(int id) {
        CGUIButton* b = nullptr;
        ASSERT_TRUE(g_MessageBoxDialog.AddTextButton(id, 10, 10, u"ok", false, &b));
        g_MessageBoxDialog.SetVisible(true);
        Click(b);
    }
    // A warp request as it arrived: the place, the fee and the last field.
    struct Warp {
        int theme, stage, x, y, fee, arg;
        bool operator==(const Warp& o) const {
            return theme == o.theme && stage == o.stage && x == o.x && y == o.y && fee == o.fee && arg == o.arg;
        }
    };
    std::vector<Warp> Warps() {
        std::vector<Warp> out;
        for (const auto& b : FlushOf(133)) {
            EXPECT_EQ(b.size(), 28u);
            out.push_back({Short(b, 12), Short(b, 14), Short(b, 16), Short(b, 18), Int(b, 20), Int(b, 24)});
        }
        return out;
    }


    static constexpr const char* kQuestScript = R"(
levels, says, contents, answers, asked = {}, {}, {}, {}, {}
npcId = 4210031
function getNeedLevel(q) asked[table.getn(asked) + 1] = q return levels[q] or 0 end
function getNPCid() return npcId end
function getNpcSay(q) return says[q] or {} end
function getContents(q) return contents[q] or {} end
function getAnswer(q) return answers[q] or {} end
function getRewardSkill(q) return 0 end
function getRewardItemKind(q) return 0 end
)";
};

}  // namespace fixture
