#pragma once
// The GUI harness with edit boxes: the IME support and the platform's input method back at
// their start, an ordinary account, and helpers that post keyboard and character messages
// through the queue. The game floor's tests empty what else their boxes leave (the
// connections' sent records) through ResetGameState.
#include <cstdint>
#include <string>

#include "core/AccountGrade.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUITextBuffer.h"
#include "gui/CIMEInput.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "gui/MessageBox.h"
#include "support/MessageBoxProbe.h"
#include "platform/Ime.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "support/GuiHarness.h"

namespace fixture {

class EditBoxHarness : public GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        ResetEditState();
        ResetGameState();
    }
    void TearDown() override {
        ResetEditState();
        ResetGameState();
        GuiHarness::TearDown();
    }
    // What the game floor's tests reset besides.
    virtual void ResetGameState() {}

    static void ResetEditState() {
        plat::ime::ResetForTest();
        g_IMEInput.m_pTarget = nullptr;
        g_IMEInput.m_strComposition.clear();
        g_IMEInput.m_strReading.clear();
        g_IMEInput.m_CandidateList.clear();
        g_IMEInput.m_History.clear();
        g_IMEInput.m_nHistoryCursor = -1;
        g_IMEInput.m_bHistoryAtEnd = false;
        g_IMEInput.m_bVerticalCandidate = false;
        g_IMEInput.m_bVerticalReading = false;
        g_IMEInput.m_nClauseStart = g_IMEInput.m_nClauseEnd = 0;
        g_IMEInput.m_wCodePage = 949;
        g_bEditFocus = g_bEditKeyBlock = false;
        g_nChatInputActive = 0;
        g_bInsertGuard = false;
        g_nInsertGuardLimit = 0;
        SetGrade(0);
        g_nMyPlayerIndex = -1;
        fixture::ResetMessageBox();
    }

    // The account grade every reader of it sees.
    static void SetGrade(int grade) {
        g_nAccountGrade = grade;
    }

    // A box added to a dialog and given the focus.
    CGUIIMEEditBox* AddBox(CGUIDialog* d, int id, const char16_t* text, int byteLimit, int widthLimit, int x = 10,
                           int y = 10, int w = 200, int h = 16) {
        CGUIIMEEditBox* box = nullptr;
        EXPECT_TRUE(d->AddIMEEditBox(id, text, byteLimit, widthLimit, x, y, w, h, true, &box));
        d->UpdateRects();  // as the dialog construction does after adding its controls
        return box;
    }
    static void Focus(CGUIIMEEditBox* box) { box->m_pDialog->RequestFocus(box); }

    // Messages through the queue to the window, as the platform's translator posts them.
    void Post(uint32_t msg, uintptr_t wp, intptr_t lp = 0) {
        plat::win::Post(m_wnd, msg, wp, lp);
        Pump();
    }
    void Char(char16_t c) { Post(plat::WM_CHAR, c); }
    void KeyDown(int vk) { Post(plat::WM_KEYDOWN, static_cast<uintptr_t>(vk), 1); }
    void Type(const char* ascii) {
        for (const char* p = ascii; *p; ++p) Char(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    }

    static std::u16string Text(const CGUIIMEEditBox* box) { return box->m_Buffer.m_text; }
};

}  // namespace fixture
