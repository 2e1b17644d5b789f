#pragma once
// Puts the shell's globals back to their program-start values around each test.
#include <gtest/gtest.h>

#include "app/FrameMove.h"
#include "app/MainWndProc.h"
#include "app/QuitFlag.h"
#include "app/SceneDriver.h"
#include "app/jWinApp.h"
#include "gui/GuiPending.h"
#include "media/DisplayPending.h"
#include "net/NetPending.h"
#include "platform/Clock.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "support/RecordingScene.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // One pass of the frame function after the virtual clock moved by ms.
    void Pass(uint32_t ms);
    int Presents() const { return g_pD3DDevice ? g_pD3DDevice->m_nPresentCount : 0; }

    fixture::RecordingScene m_scene;
    plat::win::Wnd m_wnd = 0;
};
