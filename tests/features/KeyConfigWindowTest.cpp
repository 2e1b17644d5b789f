// The key configuration window: its first opening, the pages built from the action map, the
// clear, default, revert and apply buttons' operations with the key file they write, closing,
// and what it draws over the dimmed screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/MousePosition.h"
#include "gui/CGUIDialog.h"
#include "gui/GUISprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "media/input/cInputLayer.h"
#include "platform/Input.h"
#include "stage/MyStage.h"
#include "support/GuiHarness.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "ui/QuickSlotEntry.h"

namespace {

constexpr int kX = 100, kY = 150;
// Icon n is a 10 x 10 square of its own colour.
uint32_t IconRgb(int action) { return 0x100000u * (1 + action % 15) + 0x000800u * (action / 15 + 1) + 0x40u; }

std::vector<int> Actions(const KeyBindSlot* slots, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(slots[i].nAction);
    return v;
}

class KeyConfigWindow : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        plat::input::SetHeadless(true);
        input = std::make_unique<cInputLayer>(false);
        input->SetDefaultActionMap();
        input->ClearActionMap();
        ResetKeyConfig();
        std::vector<fixture::SolidFrame> icons;
        for (int a = 0; a < 67; ++a) icons.push_back({10, 10, IconRgb(a)});
        cwd.Dir().Write("spr_KeyConfigAction.spr", fixture::SolidSpriteFile(icons));
        cwd.Dir().Write("spr_KeyConfigPrint.spr", fixture::SolidSpriteFile({{20, 8, 0xFFFFFF}, {20, 8, 0xFFFFFF}}));
        cwd.Dir().Write("Data/.keep", "");
        // Tab frames: 0, 2, 4 highlighted (red), 1, 3, 5 plain (blue), 40 x 12.
        FillGUISprite(338, {{40, 12, 0xF80000}, {40, 12, 0x0000F8}, {40, 12, 0xF80000}, {40, 12, 0x0000F8},
                            {40, 12, 0xF80000}, {40, 12, 0x0000F8}});
        window = MakeDialog(60000, kX, kY, 700, 540, 0x202020);
        window->SetVisible(false);
        // A few controls of each kind where the game lays them out.
        for (int i = 0; i < 9; ++i) window->AddStatic(60006 + i, 84 + 36 * i, 42, nullptr, 0, true);
        for (int i = 0; i < 9; ++i) window->AddStatic(60021 + i, 84 + 36 * i, 165, nullptr, 0, true);
        for (int i = 0; i < 69; ++i) window->AddStatic(60083 + i, 20 + 9 * (i % 60), 300 + 40 * (i / 60), nullptr, 0, true);
        for (int i = 0; i < 10; ++i) window->AddStatic(60154 + i, 288 + 34 * (i % 3), 360 + 37 * (i / 3), nullptr, 0, true);
        for (int i = 0; i < 5; ++i) window->AddStatic(60069 + i, 135 + 36 * i, 43, nullptr, 0, true);
        for (int i = 0; i < 8; ++i) window->AddStatic(60075 + i, 135 + 36 * i, 84, nullptr, 0, true);
        for (int i = 0; i < 12; ++i) window->AddStatic(60174 + i, 96 + 36 * i, 168, nullptr, 0, true);
    }
    void TearDown() override {
        ResetKeyConfig();
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        input.reset();
        GuiHarness::TearDown();
    }
    static void ResetKeyConfig() {
        delete g_KeyConfig.m_pActionSprite;
        delete g_KeyConfig.m_pPrintSprite;
        delete g_KeyConfig.m_pShortcutSprite;
        g_KeyConfig = CKeyConfig();
        g_MyStage.m_bModalUi = 0;
    }
    void Open(int tab = 0) {
        g_KeyConfig.m_nPage = tab;
        g_KeyConfig.OpenWindow();
    }
    void Draw(uint32_t clear = 0xFFFFFFFFu) {
        m_device->Clear(clear, 1.0f);
        m_device->BeginScene();
        g_KeyConfig.RenderWindow();
        m_device->EndScene();
    }
    bool ControlShown(int id) { return window->FindControl(id) && window->FindControl(id)->GetVisible(); }
    std::string KeyFile() {
        std::ifstream f(cwd.Path() / "Data" / "key.cfg");
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fixture::ScopedCwd cwd{"keyconfig"};
    std::unique_ptr<cInputLayer> input;
    CGUIDialog* window = nullptr;
};

TEST_F(KeyConfigWindow, TheFirstOpeningHidesTheKeypadAndGamepadControlsOnly) {
    g_KeyConfig.m_Picked.nAction = 7;
    Open();
    EXPECT_EQ(g_MyStage.m_bModalUi, 1);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(g_KeyConfig.m_Picked.nAction, -1);
    for (int id : {60154, 60163, 60069, 60073, 60075, 60082, 60174, 60185}) EXPECT_FALSE(ControlShown(id)) << id;
    for (int id : {60006, 60083, 60142, 60021}) EXPECT_TRUE(ControlShown(id)) << id;
    ASSERT_NE(g_KeyConfig.m_pActionSprite, nullptr);
    ASSERT_NE(g_KeyConfig.m_pPrintSprite, nullptr);
    g_KeyConfig.CloseWindow();
    EXPECT_EQ(g_MyStage.m_bModalUi, 0);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(g_KeyConfig.m_pActionSprite, nullptr) << "both sprites freed";
    EXPECT_EQ(g_KeyConfig.m_pPrintSprite, nullptr);
    // The tab-1 controls a tab switch showed stay shown at the next opening.
    window->FindControl(60154)->SetVisible(true);
    Open();
    EXPECT_TRUE(ControlShown(60154));
    EXPECT_NE(g_KeyConfig.m_pActionSprite, nullptr) << "loaded again";
    // Closing a hidden window changes nothing.
    window->SetVisible(false);
    g_KeyConfig.CloseWindow();
    EXPECT_EQ(g_MyStage.m_bModalUi, 1);
}

TEST_F(KeyConfigWindow, TheBuildersKeepOnlyDrawnKeysAndActionsTheWindowKnows) {
    int32_t* map = input->m_anActionMap;
    map[28] = 3;     // enter: not on the picture
    map[16] = 67;    // Q: no such action
    map[17] = -7;    // W
    map[18] = 1000;  // E
    map[19] = 4;     // R
    map[260] = 5;    // a gamepad input with a keyboard-only action
    map[261] = 12;
    map[262] = 99;
    g_KeyConfig.BuildKeyboardPages(map);
    g_KeyConfig.BuildPadPage(map);
    for (int i = 22; i <= 24; ++i) EXPECT_EQ(g_KeyConfig.m_aKeyboardPage[i].nAction, -1) << "key " << i;
    EXPECT_EQ(g_KeyConfig.m_aKeyboardPage[25].nAction, 4);
    EXPECT_EQ(g_KeyConfig.FindKeyCap(3), -1) << "enter is on no key";
    EXPECT_EQ(Actions(g_KeyConfig.m_aGroup0, 9), (std::vector<int>{0, 1, 2, 5, 6, 7, 8, -1, -1}))
        << "3 is held by a key off the picture, 4 by R";
    EXPECT_EQ(g_KeyConfig.m_anGroupCount[0], 7);
    EXPECT_EQ(Actions(g_KeyConfig.m_aPage2, 3), (std::vector<int>{-1, 12, -1}));
    EXPECT_EQ(g_KeyConfig.m_aPage2[8].nIndex, 259);
    EXPECT_EQ(Actions(g_KeyConfig.m_aPadGroup0, 5), (std::vector<int>{9, 10, 11, 13, -1}));
    EXPECT_EQ(g_KeyConfig.m_anGroupCount[CKeyConfig::kGroups], 4);
    EXPECT_EQ(g_KeyConfig.m_anGroupCount[CKeyConfig::kGroups + 1], 8);
}

TEST_F(KeyConfigWindow, ClearingTheKeyboardEmptiesTheRightModifiersWithoutGivingTheirActionsBack) {
    int32_t* map = input->m_anActionMap;
    map[42] = 41;  // left shift
    map[54] = 44;  // right shift
    map[29] = 40;  // left control
    map[157] = 43; // right control
    map[44] = 14;  // Z
    map[71] = 15;  // keypad 7
    g_KeyConfig.BuildKeyboardPages(map);
    g_KeyConfig.ClearTab();
    EXPECT_EQ(g_KeyConfig.m_aKeyboardPage[45].nAction, 41) << "nothing happens while the window is closed";
    Open();
    g_KeyConfig.ClearTab();
    for (const KeyBindSlot& k : g_KeyConfig.m_aKeyboardPage) EXPECT_EQ(k.nAction, -1);
    EXPECT_EQ(Actions(g_KeyConfig.m_aGroup4, 6), (std::vector<int>{39, 40, 41, 42, -1, -1}))
        << "43 and 44 stood on the right-hand keys and are not given back";
    EXPECT_EQ(g_KeyConfig.m_aGroup2[0].nAction, 14);
    EXPECT_EQ(g_KeyConfig.m_aPage1[0].nAction, 15) << "the keypad is another tab";
    g_KeyConfig.m_nPage = 1;
    g_KeyConfig.ClearTab();
    EXPECT_EQ(g_KeyConfig.m_aPage1[0].nAction, -1);
    EXPECT_EQ(g_KeyConfig.m_aGroup2[1].nAction, 15);
    EXPECT_EQ(map[42], 41) << "the live map waits for apply";
}

TEST_F(KeyConfigWindow, DefaultsThenRevertKeepTheKeyboardDefaultsAndRestoreTheOldGamepad) {
    int32_t* map = input->m_anActionMap;
    map[44] = 30;   // Z holds something else than its default
    map[256] = 21;
    const std::vector<int32_t> old(map, map + cInputLayer::kMapEntries);
    Open(2);
    g_KeyConfig.BuildPadPage(map);
    g_KeyConfig.LoadDefaults();
    EXPECT_EQ(std::vector<int32_t>(map, map + cInputLayer::kMapEntries), old) << "the gamepad defaults wait for apply";
    g_KeyConfig.Revert();
    EXPECT_EQ(g_KeyConfig.m_aPage2[11].nAction, 21) << "the old gamepad map back";

    g_KeyConfig.m_nPage = 0;
    g_KeyConfig.LoadDefaults();
    EXPECT_TRUE(std::equal(map, map + cInputLayer::kMapEntries, input->m_anDefaultMap)) << "copied over the live map";
    g_KeyConfig.Revert();
    EXPECT_EQ(g_KeyConfig.m_aKeyboardPage[46].nAction, input->m_anDefaultMap[44]) << "the defaults stay";
}

TEST_F(KeyConfigWindow, ApplyWritesEveryEntryToTheKeyFileAndEmptiesUnboundBarSlots) {
    for (int r = 0; r < kQuickSlotRows; ++r)
        for (int s = 0; s < kQuickSlotsPerRow; ++s) g_QuickSlots[r][s] = {500 + s, 2, 3};
    int32_t* map = input->m_anActionMap;
    map[44] = 14;
    map[28] = 8;  // enter: not on the picture, the window leaves it alone
    Open();
    g_KeyConfig.BuildKeyboardPages(map);
    g_KeyConfig.BuildPadPage(map);
    g_KeyConfig.m_aKeyboardPage[47].nAction = 15;  // X
    g_KeyConfig.m_aKeyboardPage[46].nAction = -1;  // Z loses 14
    g_KeyConfig.m_aGroup2[0].nAction = 14;
    g_KeyConfig.m_aPage2[0].nAction = 9;           // input 260
    g_KeyConfig.m_aPage1[3].nAction = 200;         // an edited value the window does not know
    g_KeyConfig.Apply();
    EXPECT_EQ(map[45], 15);
    EXPECT_EQ(map[44], -1);
    EXPECT_EQ(map[260], 9);
    EXPECT_EQ(map[75], -1);
    EXPECT_EQ(map[28], 8);
    const std::string text = KeyFile();
    // One line for each mapped entry of 0-291, in order.
    std::string want;
    for (int i = 0; i < cInputLayer::kMapEntries; ++i)
        if (map[i] >= 0) want += "ActionMapped_ID" + std::to_string(i) + " = " + std::to_string(map[i]) + "\r\n";
    EXPECT_EQ(text, want);
    EXPECT_NE(text.find("ActionMapped_ID45 = 15\r\n"), std::string::npos);
    EXPECT_NE(text.find("ActionMapped_ID260 = 9\r\n"), std::string::npos);
    EXPECT_EQ(text.find("ActionMapped_ID44 ="), std::string::npos);
    EXPECT_EQ(g_QuickSlots[0][1].nID, 501) << "action 15 has a key";
    const QuickSlotEntry& emptied = g_QuickSlots[0][0];
    EXPECT_EQ(emptied.nID, -1);
    EXPECT_EQ(emptied.nPage, -1);
    EXPECT_EQ(emptied.nIndex, -1);
    EXPECT_EQ(g_QuickSlots[3][0].nID, 500);
}

TEST_F(KeyConfigWindow, TabZeroDrawsTheDimTabsIconsPrintAndTheDraggedIcon) {
    int32_t* map = input->m_anActionMap;
    map[44] = 14;  // Z, key index 46
    map[57] = 2;   // space, key index 59
    map[200] = 9000;
    g_KeyConfig.BuildKeyboardPages(map);
    Open();
    g_KeyConfig.m_aKeyboardPage[0].nAction = 300;  // nothing drawn for it, and no crash
    g_nMouseX = 900, g_nMouseY = 700;
    g_KeyConfig.m_Picked.nAction = 20;
    Draw();
    auto px = [&](int x, int y) { return Px(x, y); };
    // The screen dimmed: white under 0x96 black.
    const uint16_t dim = px(5, 5);
    EXPECT_EQ(dim, fixture::Rgb565(0x696969)) << std::hex << dim;
    EXPECT_EQ(px(1000, 760), dim);
    // Tabs: tab 0 highlighted at x + 13, tabs 1 and 2 plain beside it, above the dialog.
    EXPECT_EQ(px(kX + 13 + 5, kY - 6), fixture::Rgb565(0xF80000));
    EXPECT_EQ(px(kX + 13 + 45, kY - 6), fixture::Rgb565(0x0000F8));
    EXPECT_EQ(px(kX + 13 + 85, kY - 6), fixture::Rgb565(0x0000F8));
    // Free list A's first icon (action 0) and C's first (15; 14 is on Z).
    EXPECT_EQ(px(kX + 84 + 2, kY + 42 + 2), fixture::Rgb565(IconRgb(0)));
    EXPECT_EQ(px(kX + 84 + 2, kY + 165 + 2), fixture::Rgb565(IconRgb(15)));
    // Z's icon on its key; the space bar's icon 50 pixels right of its control.
    const int zx = 20 + 9 * 46, zy = 300;
    EXPECT_EQ(px(kX + zx + 2, kY + zy + 2), fixture::Rgb565(IconRgb(14)));
    const int sx = 20 + 9 * 59, sy = 300;
    EXPECT_EQ(px(kX + sx + 50 + 2, kY + sy + 2), fixture::Rgb565(IconRgb(2)));
    EXPECT_NE(px(kX + sx + 2, kY + sy + 2), fixture::Rgb565(IconRgb(2)));
    // Key 0 holds an unknown value: the dialog's own colour shows.
    EXPECT_EQ(px(kX + 20 + 2, kY + 300 + 2), fixture::Rgb565(0x202020));
    // The keyboard print half over the dialog at (x + 42, y + 299).
    const uint16_t print = px(kX + 42 + 1, kY + 299 + 1);
    EXPECT_EQ(print, fixture::Rgb565(0x908C90)) << "0x80 of white over 0x202020: " << std::hex << print;
    // The dragged icon centred on the mouse, drawn see-through.
    const uint16_t dragged = px(900, 700);
    EXPECT_NE(dragged, dim);
    EXPECT_NE(dragged, fixture::Rgb565(IconRgb(20)));
    // 0xC8 of icon 20 (0x601040) over the dimmed white.
    EXPECT_EQ(dragged, fixture::Rgb565(0x622349)) << std::hex << dragged;
    EXPECT_EQ(px(900 - 8, 700), dim) << "a 10-pixel icon is centred";
    // Without the icons nothing of them is drawn.
    g_KeyConfig.m_Picked.nAction = 500;
    Draw();
    EXPECT_EQ(px(900, 700), dim) << "an unknown dragged value is not drawn";
}

TEST_F(KeyConfigWindow, TheGamepadTabDrawsOnlyItsListsAndPads) {
    int32_t* map = input->m_anActionMap;
    map[44] = 14;
    map[257] = 10;  // gamepad entry 10
    g_KeyConfig.BuildKeyboardPages(map);
    g_KeyConfig.BuildPadPage(map);
    Open(2);
    Draw();
    EXPECT_EQ(Px(kX + 96 + 36 * 10 + 2, kY + 168 + 2), fixture::Rgb565(IconRgb(10)));
    EXPECT_EQ(Px(kX + 135 + 2, kY + 43 + 2), fixture::Rgb565(IconRgb(9)));
    EXPECT_EQ(Px(kX + 135 + 36 + 2, kY + 43 + 2), fixture::Rgb565(IconRgb(11))) << "10 is on a pad";
    EXPECT_EQ(Px(kX + 84 + 2, kY + 42 + 2), fixture::Rgb565(0x202020)) << "no keyboard list on tab 2";
    EXPECT_EQ(Px(kX + 20 + 9 * 46 + 2, kY + 300 + 2), fixture::Rgb565(0x202020)) << "no keys";
    EXPECT_EQ(Px(kX + 13 + 85, kY - 6), fixture::Rgb565(0xF80000)) << "tab 2 highlighted";
}

}  // namespace
