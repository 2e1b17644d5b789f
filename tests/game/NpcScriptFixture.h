#pragma once
// The NPC dialog with a script state: the test display and font (6 pixels a character, 15 a
// line), a string table of our own captions, the stand-in NPC dialog at 0, 0, one NPC of the
// map registered under its id, and the local player named "Hero".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "game/NpcDialogButtons.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_NPC.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "support/TestDisplay.h"
#include "support/NpcDialogSetUp.h"
#include "ui/NpcDialog.h"
#include "world/NpcRegistry.h"

namespace npcfix {

constexpr int kNpc = 4210002;
// The speech static: 140, 45, W - 170 = 280 wide; its text wraps at 275 pixels, 45 characters.
constexpr int kSpeechY = 45;

// The captions the tests read, one short word each (6 pixels a character).
inline std::vector<std::pair<int32_t, std::string>> Captions() {
    return {{1012131, "Store"},   {1012076, "Back"},     {1012028, "More"},       {300202, "ToTown"},
            {1012084, "ToCity"},  {300201, "Market"},    {1032077, "Bazaar"},     {1012093, "Seed"},
            {1032057, "Swap"},    {1032070, "WarpA"},    {1032082, "Hell"},       {1032083, "Hell2"},
            {300208, "T10"},      {1012042, "T10b"},     {1032058, "Tree"},       {1032123, "Card1"},
            {1032124, "Card2"},   {1032045, "Sea"},      {1032179, "Thanks"},     {1032033, "Weapon"},
            {1065160, "Arms"},    {1012116, "Soul"}};
}

class NpcScript : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMyInfoState();
        std::u16string name = u"Hero";
        name.copy(g_MyInfoState.m_szName, name.size());
        L = OpenScriptState();
        ASSERT_NE(L, nullptr);
        fixture::DestroyNpcDialog();
        fixture::BuildNpcDialog();
        g_NpcDialog.SetLocation(0, 0);
        g_mapNpcByKind.clear();
        npc.m_nKind = kNpc;
        g_mapNpcByKind[kNpc] = &npc;
        g_nNpcWarpValue = 0;
    }
    void TearDown() override {
        g_mapNpcByKind.clear();
        fixture::DestroyNpcDialog();
        CloseScriptState();
        fixture::ResetMyInfoState();
        g_nNpcWarpValue = 0;
    }

    // Runs a chunk of script text; the error text, empty when it ran.
    std::string Run(const std::string& code) {
        if (luaL_loadbuffer(L, code.data(), code.size(), "test") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
            std::string error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
            lua_settop(L, 0);
            return error;
        }
        return {};
    }
    // The script buttons: every control after the fixed ones.
    std::vector<CGUIButton*> Buttons() {
        std::vector<CGUIButton*> out;
        for (int i = fixture::kNpcDialogFixedControls; i < g_NpcDialog.GetControlCount(); ++i)
            out.push_back(static_cast<CGUIButton*>(g_NpcDialog.GetControlAt(i)));
        return out;
    }
    static std::u16string Speech() { return g_NpcDialog.GetSpeechText(); }

    // The dialog drawn on black; the count of lit pixels in a box of the back buffer.
    void Draw() {
        display.Device().Clear(0xFF000000u, 1.0f);
        display.Device().BeginScene();
        g_NpcDialog.SetVisible(true);
        fixture::RenderNpcDialog();
        display.Device().EndScene();
    }
    int Lit(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint16_t p = 0;
                if (display.Pixel(x, y, &p) && p != 0) ++n;
            }
        return n;
    }
    // The lit columns of one band: first and last x with ink, -1 when none.
    std::pair<int, int> InkColumns(int y0, int y1, int x0 = 0, int x1 = 640) {
        int first = -1, last = -1;
        for (int x = x0; x < x1; ++x)
            if (Lit(x, y0, x + 1, y1) > 0) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }

    fixture::TestDisplay display{640, 480};
    fixture::ScopedTextTables texts{Captions(), {}};
    jObject_NPC npc;
    lua_State* L = nullptr;
};

}  // namespace npcfix
