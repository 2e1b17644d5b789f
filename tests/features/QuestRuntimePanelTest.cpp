// The timed-quest countdown: its ten minutes of update steps, the digits it leaves in the back
// buffer, and the one time-out report that reaches the loopback field server.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/MapNumbers.h"
#include "features/CQuestRuntimePanel.h"
#include "gui/GuiEvents.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "support/FieldSessionTest.h"
#include "support/PumpMessages.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// Digit n in its own colour.
uint32_t DigitRgb(int n) { return static_cast<uint32_t>(n * 24) << 16 | 0x0080F0u; }

class QuestRuntimePanel : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        DeleteQuestRuntimePanel();
        g_pQuestRuntimePanel = new CQuestRuntimePanel;
        panel().Init();  // no sprite files here: the window keeps no size
        std::vector<fixture::SolidFrame> digits;
        for (int n = 0; n <= 10; ++n) digits.push_back({10, 14, DigitRgb(n)});
        panel().m_pDigitSprite = fixture::MakeSolidSprite(digits).release();
    }
    void TearDown() override {
        DeleteQuestRuntimePanel();
        FieldSessionTest::TearDown();
    }
    static CQuestRuntimePanel& panel() { return *g_pQuestRuntimePanel; }
    // The digits drawn at the window's four places, -1 where none of them is.
    std::vector<int> Digits() {
        display.Device().Clear(0xFF000000u, 1.0f);
        panel().Render();
        std::vector<int> out;
        const int x = panel().m_Dialog.m_x + 50, y = panel().m_Dialog.m_y + 25;
        for (int dx : {0, 12, 38, 50}) {
            uint16_t p = 0;
            EXPECT_TRUE(display.Pixel(x + dx + 2, y + 2, &p));
            int found = -1;
            for (int n = 0; n <= 10; ++n)
                if (p == fixture::Rgb565(DigitRgb(n))) found = n;
            out.push_back(found);
        }
        return out;
    }

    fixture::TestDisplay display{800, 600};
};

TEST_F(QuestRuntimePanel, ItStartsIdleAndHiddenAtTheTopCentre) {
    EXPECT_EQ(panel().m_nState, 1);
    EXPECT_FALSE(panel().IsRunning());
    EXPECT_EQ(FindGameDialog(29241), &panel().m_Dialog);
    EXPECT_FALSE(panel().m_Dialog.IsVisible());
    EXPECT_EQ(panel().m_Dialog.m_y, 10);
    EXPECT_NE(panel().m_Dialog.FindControl(29242), nullptr);
    EXPECT_EQ(Digits(), (std::vector<int>{-1, -1, -1, -1})) << "nothing while idle";
}

TEST_F(QuestRuntimePanel, AStartShowsTenMinutesAndOneStepLaterNineFiftyNine) {
    panel().OnEnterQuestMap();
    EXPECT_TRUE(panel().m_Dialog.IsVisible());
    EXPECT_EQ(panel().m_nTicks, 24000);
    EXPECT_EQ(Digits(), (std::vector<int>{0, 10, 0, 0}));
    panel().Update();
    EXPECT_EQ(Digits(), (std::vector<int>{0, 9, 5, 9}));
    // 40 steps a second: one second later 09:58, a minute later 08:59.
    for (int i = 0; i < 40; ++i) panel().Update();
    EXPECT_EQ(Digits(), (std::vector<int>{0, 9, 5, 8}));
    for (int i = 0; i < 2400; ++i) panel().Update();
    EXPECT_EQ(Digits(), (std::vector<int>{0, 8, 5, 8}));
}

TEST_F(QuestRuntimePanel, TheEndReachesTheServerExactlyOnceAndTheWindowGoes) {
    Start();
    panel().OnEnterQuestMap();
    for (int i = 0; i < 23999; ++i) panel().Update();
    EXPECT_EQ(panel().m_nTicks, 1);
    panel().Update();
    const auto sent = Received(514);
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<uint8_t> want = {0x05, 0x01, 0x02, 0x02, 0x10, 0x00, 0x17, 0x03, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(panel().m_nState, -1);
    EXPECT_FALSE(panel().m_Dialog.IsVisible());
    // The stage's next frame sees state -1 and stops the panel for good.
    panel().Stop();
    for (int i = 0; i < 30000; ++i) panel().Update();
    EXPECT_EQ(Digits(), (std::vector<int>{-1, -1, -1, -1}));
    // A request the peer sees after those steps would be a second report.
    PKT_REQ514 marker;
    marker.Init();
    marker.Set<uint8_t>(12, 2);
    g_FieldServer.Send(marker.Data(), PKT_REQ514::kSize);
    const auto all = Received(514, 2);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1][12], 2);
}

TEST_F(QuestRuntimePanel, EnteringAgainRestartsTheCountAndLeavingHidesItWithoutAReport) {
    Start();
    panel().OnEnterQuestMap();
    for (int i = 0; i < 500; ++i) panel().Update();
    panel().OnEnterQuestMap();
    EXPECT_EQ(panel().m_nTicks, 24000);
    // Leaving the world: stop, then idle.
    panel().Stop();
    panel().SetState(1);
    EXPECT_FALSE(panel().m_Dialog.IsVisible());
    EXPECT_FALSE(panel().IsRunning());
    for (int i = 0; i < 25000; ++i) panel().Update();
    EXPECT_EQ(Digits(), (std::vector<int>{-1, -1, -1, -1}));
    PKT_REQ514 marker;
    marker.Init();
    marker.Set<uint8_t>(12, 2);
    g_FieldServer.Send(marker.Data(), PKT_REQ514::kSize);
    const auto all = Received(514);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0][12], 2) << "the marker is the only 514 the server saw";
}

}  // namespace
