/*
 * Drives the traffic sampler through two globals, the four byte counters and the frame counter. A
 * test fills the counters, sets a frame and calls SampleTraffic, which stores a sample and zeroes
 * the counters only while a recording runs and the frame is due. The fixture resets the record on
 * both sides of each test.
 */
#include <gtest/gtest.h>

#include "core/FrameCounter.h"
#include "core/TrafficRecord.h"

namespace {

class TrafficTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTrafficRecord();
        // The frame counter is global, so its value is kept here and put back in TearDown.
        m_savedFrame = g_nFrameCount;
    }
    void TearDown() override {
        ResetTrafficRecord();
        g_nFrameCount = m_savedFrame;
    }
    static void Fill(int a, int b, int c, int d) {
        g_aTrafficBytes[kTcpSend] = a;
        g_aTrafficBytes[kTcpRecv] = b;
        g_aTrafficBytes[kUdpSend] = c;
        g_aTrafficBytes[kUdpRecv] = d;
    }
    int m_savedFrame = 0;
};

TEST_F(TrafficTest, NothingIsSampledBeforeARecordingStarts) {
    Fill(5, 6, 7, 8);
    g_nFrameCount = 40;
    SampleTraffic();
    EXPECT_EQ(TrafficSampleCount(), 0);
    EXPECT_EQ(g_aTrafficBytes[kTcpSend].load(), 5);
}

TEST_F(TrafficTest, SamplesOnlyOnEveryFortiethStep) {
    StartTrafficRecord(u"YangYak");
    struct Case {
        int frame;
        bool sampled;
    };
    // 41 and 39 are no multiples of 40, so the counters keep their 4; 0, 40 and 2400 are, and the
    // counters drop to 0.
    for (Case c : {Case{41, false}, Case{39, false}, Case{0, true}, Case{40, true}, Case{2400, true}}) {
        Fill(1, 2, 3, 4);
        int before = TrafficSampleCount();
        g_nFrameCount = c.frame;
        SampleTraffic();
        EXPECT_EQ(TrafficSampleCount(), before + (c.sampled ? 1 : 0)) << c.frame;
        EXPECT_EQ(g_aTrafficBytes[kUdpRecv].load(), c.sampled ? 0 : 4) << c.frame;
    }
    EXPECT_EQ(TrafficSample(kTcpSend, 0), 1);
    EXPECT_EQ(TrafficSample(kTcpRecv, 0), 2);
    EXPECT_EQ(TrafficSample(kUdpSend, 0), 3);
    EXPECT_EQ(TrafficSample(kUdpRecv, 0), 4);
}

TEST_F(TrafficTest, StopsAfterEighteenHundredSamples) {
    StartTrafficRecord(u"testfile");
    // The frame stays at 80, so repeated calls on one due frame each add a sample.
    g_nFrameCount = 80;
    for (int i = 0; i < kTrafficSamples; ++i) {
        Fill(i, 0, 0, 0);
        SampleTraffic();
    }
    EXPECT_EQ(TrafficSampleCount(), 1800);
    EXPECT_EQ(TrafficSample(kTcpSend, 1799), 1799);
    Fill(9, 9, 9, 9);
    SampleTraffic();
    EXPECT_EQ(TrafficSampleCount(), 1800);
    EXPECT_EQ(g_aTrafficBytes[kTcpSend].load(), 9);
    EXPECT_EQ(TrafficSample(kTcpSend, 1800), 0);  // outside the series
}

TEST_F(TrafficTest, TheFirstLabelWinsAndKeepsItsSamples) {
    StartTrafficRecord(u"FateWar");
    g_nFrameCount = 0;
    Fill(11, 0, 0, 0);
    SampleTraffic();
    // A second start neither renames the recording nor empties it.
    StartTrafficRecord(u"CWState");
    EXPECT_EQ(TrafficLabel(), u"FateWar");
    EXPECT_EQ(TrafficSampleCount(), 1);
    EXPECT_EQ(TrafficSample(kTcpSend, 0), 11);
}

}  // namespace
