#pragma once
// A loaded stage with a local player and a headless keyboard on the default key map, for the
// tests of the stage's keyboard: keys are held for one poll at a time, and the sections that
// ran in a call are read back in order. Every global the keyboard reads is put back after.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "features/CPvpLeague.h"
#include "features/CWedding.h"
#include "features/CKBQuiz.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/CWhisperOfMonster.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/MessageBox.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "platform/Input.h"
#include "protocol/CGembleSystem.h"
#include "stage/StageKeyLocks.h"

namespace keyfix {

// Scan codes the tests press.
enum : int {
    kEscape = 0x01, kEnter = 0x1C, kLeftCtrl = 0x1D, kZ = 0x2C, kX = 0x2D, kC = 0x2E, kA = 0x1E, kS = 0x1F,
    kW = 0x11, kN = 0x31, kInsert = 0xD2, kPageDown = 0xD1, kLeft = 0xCB, kRight = 0xCD
};

using Trace = std::vector<std::string>;

class StageKeyTest : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        plat::input::SetHeadless(true);
        plat::input::ResetForTest();
        savedLayer = g_pInputLayer;
        layer = std::make_unique<cInputLayer>(false);
        layer->SetupDevices(nullptr);
        layer->SetDefaultActionMap();
        for (int i = 0; i < cInputLayer::kMapEntries; ++i) layer->m_anActionMap[i] = layer->m_anDefaultMap[i];
        g_pInputLayer = layer.get();
        layer->Update();
        g_FieldServer.SetConnectionLost(false);
        stage->m_bLoaded = true;
        me.m_bActive = true;
        stage->m_pMyPlayer = &me;
        stage->m_pKeyTrace = &trace;
        g_MyInfoState.m_nHP = 100;
        g_nTheme = 1, g_nStage = 1;
        // A test of another fixture may have left one of these set: each would stop the keys.
        ResetKeyGlobals();
    }
    void TearDown() override {
        stage->m_pKeyTrace = nullptr;
        g_pInputLayer = savedLayer;
        layer.reset();
        plat::input::ResetForTest();
        g_FieldServer.SetConnectionLost(true);
        g_MyInfoState.m_nHP = 0;
        ResetKeyGlobals();
        StageTest::TearDown();
    }
    // The globals the entry checks read, at the values with which the keys act.
    static void ResetKeyGlobals() {
        g_MessageBoxDialog.SetVisible(false);
        g_MessageBoxDialog.m_nUserValue = 0;
        g_nMessageBoxKind = -1;
        g_bStageBlackout = 0;
        g_PvpLeague.m_bActive = g_PvpLeague.m_bCreated = 0;
        g_PvpLeague.m_nState = 0;
        for (uint8_t& b : g_abPendingState) b = 0;
        g_nUiLockMode = 0;
        g_pWedding = nullptr;
        g_WhisperOfMonster.m_nPhase = 0;
        g_WhisperOfMonster.m_bGuardianActive = 0;
        g_WhisperOfMonster.m_dwGuardianStart = 0;
        if (g_pGembleSystem) g_pGembleSystem->SetStarted(false);
        // A quiz object without windows, as the loading scene leaves one.
        if (!g_pOXQuiz) g_pOXQuiz = new COXQuiz;
        g_pOXQuiz->m_nState = 0;
        g_pOXQuiz->m_Lock.Set(0);
        // A quiz object without windows, as the loading scene leaves one.
        if (!g_pKBQuiz) g_pKBQuiz = new CKBQuiz;
        g_pKBQuiz->m_nState = 0;
        g_pControlFocus = nullptr;
        g_bEditFocus = false;
        g_SystemMsg = CSystemMsg();
    }
    // Holds exactly these keys for one poll: a key not held in the poll before is pressed now.
    void Hold(const std::vector<int>& keys) {
        for (int k = 0; k < 256; ++k) plat::input::SetKey(k, false);
        for (int k : keys) plat::input::SetKey(k, true);
        layer->Update();
    }
    // Releases everything, then holds the keys: each is pressed in this poll.
    void Press(const std::vector<int>& keys) {
        Hold({});
        Hold(keys);
    }
    // One call of the keyboard handler; the sections it ran.
    Trace Step() {
        trace.clear();
        stage->ProcessKeyInput(&me);
        return Trace(trace.begin(), trace.end());
    }

    jObject_MyPlayer me;
    std::unique_ptr<cInputLayer> layer;
    cInputLayer* savedLayer = nullptr;
    std::vector<const char*> trace;
};

}  // namespace keyfix
