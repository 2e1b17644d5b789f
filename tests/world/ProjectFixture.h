#pragma once
// A map project on the heap (its pools are large) over a scratch working folder, with a headless
// main window that records the fault reports (message 1030) and a monitor window that keeps the
// count lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/MainWindow.h"
#include "core/CMonitorWnd.h"
#include "media/misc/CSystemMsg.h"
#include "media/PackLookup.h"
#include "media/device/jD3DDevice.h"
#include "platform/FileSystem.h"
#include "platform/Window.h"
#include "support/ScopedCwd.h"
#include "world/jProject.h"

namespace worldfix {

inline std::vector<plat::win::Msg>& ReceivedMessages() {
    static std::vector<plat::win::Msg> received;
    return received;
}

inline intptr_t RecordingProc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp) {
    ReceivedMessages().push_back({w, msg, wp, lp});
    return 0;
}

class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::win::ResetForTest();
        plat::win::UseHeadless();
        ASSERT_TRUE(plat::win::RegisterClass("ProjectTest", RecordingProc, 0));
        g_hMainWnd = plat::win::CreateWindow("ProjectTest", "t", 0, 0, 0, 320, 200, 0, 949);
        ASSERT_NE(g_hMainWnd, 0u);
        ReceivedMessages().clear();
        m_savedGrade = g_nAccountGrade;
        g_nAccountGrade = 0;
        g_pMonitorWnd = &m_monitor;
        g_SystemMsg2 = CSystemMsg();
        project = std::make_unique<jProject>();
        project->m_DataFolder = u".";
    }
    void TearDown() override {
        project.reset();
        g_pMonitorWnd = nullptr;
        g_SystemMsg2 = CSystemMsg();
        g_nAccountGrade = m_savedGrade;
        g_hMainWnd = 0;
        plat::win::ResetForTest();
        ReceivedMessages().clear();
    }

    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        cwd.Dir().Write(relative, bytes);
        plat::fs::InvalidateCache();
    }
    // The codes of the fault reports received since the last call.
    std::vector<unsigned> TakeFaultCodes() {
        std::vector<unsigned> codes;
        for (const auto& m : ReceivedMessages())
            if (m.msg == kMsgResourceFault) {
                EXPECT_EQ(m.lp, 0);
                codes.push_back(static_cast<unsigned>(m.wp));
            }
        ReceivedMessages().clear();
        return codes;
    }
    // The lines of the second on-screen message list, oldest first.
    std::vector<std::u16string> SystemLines() const {
        std::vector<std::u16string> lines;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg2.GetLife(i) > 0) lines.push_back(g_SystemMsg2.GetText(i));
        return lines;
    }
    const std::vector<std::u16string>& MonitorLines() const { return m_monitor.ListLines(); }

    fixture::ScopedCwd cwd{"vdproject"};
    std::unique_ptr<jProject> project;

private:
    CMonitorWnd m_monitor;
    int m_savedGrade = 0;
};

// The same with a small headless display device, for what makes textures.
class ProjectDeviceTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        m_device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(m_device->Create(nullptr, 64, 48, true));
        g_pD3DDevice = m_device.get();
    }
    void TearDown() override {
        project.reset();
        g_pD3DDevice = nullptr;
        m_device.reset();
        ProjectTest::TearDown();
    }
    std::unique_ptr<jD3DDevice> m_device;
};

}  // namespace worldfix
