#pragma once
// The window tests' session: the in-game dialogs through the GUI harness with the field
// connection at the loopback field server and the messenger at the loopback messenger server,
// the texts of the refusals in a string table of the test's own, and every value the close,
// options and menu handlers touch put back after each test.
#include <string>

#include "features/CPvpLeague.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUISlider.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/HeadlessWindow.h"
#include "protocol/PersonalShopMessages.h"
#include "stage/MyStage.h"
#include "stage/MyStageCountdowns.h"
#include "support/ScopedTextTables.h"
#include "ui/AnswerSession.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/StaticMouse.h"
#include "ui/events/SaveOptionData.h"
#include "ui/events/items/PersonalShop.h"
#include "ui/events/windows/MenuBar.h"
#include "ui/events/windows/OptionsDialog.h"

namespace fixture {

class WindowsSession : public AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        // The other suites' system lines come back afterwards: some read the list's last slot.
        m_savedLines = g_SystemMsg;
        for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg.m_abUsed[i] = 0;
        g_SystemMsg.m_nCount = 0;
        ResetValues();
        g_pMyPlayer = &m_player;
    }
    void TearDown() override {
        for (CGUIDialog* d : m_globals) {
            for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
                if (g_GUIManager.m_Dialogs[i] == d) g_GUIManager.m_Dialogs.Remove(i);
            d->RemoveAllControls();
            d->SetVisible(false);
            d->m_bFocus = false;
        }
        m_globals.clear();
        g_pMyPlayer = nullptr;
        g_pControlMouseOver = nullptr;
        ResetValues();
        g_SystemMsg = m_savedLines;
        AnswerSession::TearDown();
    }
    static void ResetValues() {
        g_nTheme = g_nStage = 0;
        g_nPShopLock = 0;
        g_MyStage.m_KeyGame.nShopState = 0;
        g_nPShopViewedOwner = g_nPShopNpcId = -1;
        g_nPShopStep = 0;
        g_MyStage.m_bDrawerOpen = g_MyStage.m_bDrawerMoving = 0;
        g_MyStage.m_nPickedPlayerId = -1;
        g_MyStage.m_pPickedPlayer = nullptr;
        g_bOtherEquipHover = false;
        g_ConvenientPage = 0;
        g_bEventPanelOpen = false;
        g_bKeepInfoMenu = 0;
        g_nRestrictState = 0;
        g_nQuestListSelection = -1;
        g_nResolution = g_nPrevResolutionIndex = 0;
        g_nCapturePreset = 0;
        g_bOption17001 = 0;
        for (int32_t& v : g_OptionSnapshot) v = -1;
        ResetOptionData();
        g_PvpLeague.m_bFormOpen = 0;
        g_PvpLeague.m_nFormOption = 0;
        plat::win::headless::SetDesktopSize(1920, 1080);
    }

    // A global dialog of the game taken into the manager for this test, emptied first.
    CGUIDialog& UseGlobal(CGUIDialog& d, int id, int x, int y, int w, int h) {
        d.RemoveAllControls();
        d.m_nID = id;
        d.SetCallback(m_harnessCallback);
        d.SetSize(w, h);
        d.SetLocation(x, y);
        d.SetVisible(true);
        g_GUIManager.m_Dialogs.Add(&d);
        m_globals.push_back(&d);
        return d;
    }
    // A 20 x 20 button of a dialog.
    CGUIButton* AddButton(CGUIDialog& d, int id, int x, int y, bool keep = true) {
        CGUIButton* b = nullptr;
        EXPECT_TRUE(d.AddButton(id, x, y, Sprite({{20, 20, 0x00FF00}, {20, 20, 0x0000FF}, {20, 20, 0xFF0000}}), 0,
                                keep, &b));
        d.UpdateRects();
        return b;
    }
    CGUICheckBox* AddCheck(CGUIDialog& d, int id, int x, int y, bool checked) {
        CGUICheckBox* c = nullptr;
        EXPECT_TRUE(d.AddCheckBox(id, x, y, Sprite({{16, 16, 0x00FF00}, {16, 16, 0x0000FF}}), 0, true, checked, &c));
        d.UpdateRects();
        return c;
    }
    CGUIRadioButton* AddRadio(CGUIDialog& d, int id, int group, int x, int y, bool checked) {
        CGUIRadioButton* r = nullptr;
        EXPECT_TRUE(
            d.AddRadioButton(id, group, x, y, Sprite({{16, 16, 0x00FF00}, {16, 16, 0x0000FF}}), 0, true, checked, &r));
        d.UpdateRects();
        return r;
    }
    // A dialog of the harness, shown, with its close button at (4, 4).
    CGUIDialog* MakeClosable(int id, int x = 300, int y = 200, int w = 200, int h = 150) {
        CGUIDialog* d = MakeDialog(id, x, y, w, h);
        AddButton(*d, 1, 4, 4);
        return d;
    }
    void ClickId(CGUIDialog& d, int id) { ClickOn(d.FindControl(id)); }

    // Whether a line of the system messages shows the text in the colour for the life.
    static bool HasLine(const std::u16string& text, int red, int green, int blue, int life) {
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && text == g_SystemMsg.GetText(i) && g_SystemMsg.m_anRed[i] == red &&
                g_SystemMsg.m_anGreen[i] == green && g_SystemMsg.m_anBlue[i] == blue && g_SystemMsg.m_anLife[i] == life)
                return true;
        return false;
    }
    // Request ids in the order they arrived since the start or the last Mark.
    std::vector<uint16_t> SentIds(size_t atLeast = 0) {
        std::vector<uint16_t> ids;
        for (const Bytes& b : Sent(atLeast)) ids.push_back(static_cast<uint16_t>(b[2] | b[3] << 8));
        return ids;
    }

    ScopedTextTables m_texts{{{1010186, "shop locked"},
                              {1140002, "not in the quiz hall"},
                              {1044049, "too large"},
                              {1041004, "restricted"},
                              {1065264, "tragr"}},
                             {}};
    jObject_MyPlayer m_player;
    CSystemMsg m_savedLines;
    std::vector<CGUIDialog*> m_globals;
    GuiEventCallback m_harnessCallback = GameEvent;
};

}  // namespace fixture
