#pragma once
// Puts the shell's globals back to their program-start values around each test.
#include <gtest/gtest.h>

#include "app/FrameMove.h"
#include "app/MainWndProc.h"
#include "core/QuitFlag.h"
#include "app/SceneDriver.h"
#include "core/jWinApp.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "ui/events/SaveOptionData.h"
#include "app/FrameRender.h"
#include "app/ScreenGeometry.h"
#include "media/device/jD3DDevice.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/CConnectThread.h"
#include "protocol/CMessengerServer.h"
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

#include "media/misc/CSystemMsg.h"

// Lines of a message list that hold a message; the newest sits in the last slot.
inline size_t UsedSystemLines(const CSystemMsg& m) {
    size_t n = 0;
    for (int i = 0; i < CSystemMsg::kLines; ++i) n += m.m_abUsed[i] ? 1 : 0;
    return n;
}
constexpr int kNewestLine = CSystemMsg::kLines - 1;
