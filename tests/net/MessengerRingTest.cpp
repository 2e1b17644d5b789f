#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "core/CMonitorWnd.h"
#include "net/CCircularBufferSC.h"
#include "net/CPacketManager.h"
#include "support/MessengerPeer.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Sequence(size_t n, uint8_t start = 0) {
    Bytes b(n);
    std::iota(b.begin(), b.end(), start);
    return b;
}

Bytes Held(const CCircularBufferSC& ring) {
    Bytes out(static_cast<size_t>(ring.GetDataSize()));
    ring.Peek(out.data(), static_cast<int>(out.size()), 0);
    return out;
}

// A frame head with any length word, for the extractor's refusals.
Bytes RawFrame(uint32_t L, const Bytes& body, bool goodEnd = true) {
    Bytes f = {0xAA, 0x55, uint8_t(L), uint8_t(L >> 8), uint8_t(L >> 16), uint8_t(L >> 24)};
    f.insert(f.end(), body.begin(), body.end());
    f.push_back(goodEnd ? 0x55 : 0x00);
    f.push_back(goodEnd ? 0xAA : 0x00);
    return f;
}

// The monitor window's lines for one test (or one case).
class ScopedMonitor {
public:
    ScopedMonitor() { g_pMonitorWnd = &m_monitor; }
    ~ScopedMonitor() { g_pMonitorWnd = nullptr; }
    int Count(const std::u16string& text) const {
        int n = 0;
        for (const auto& l : m_monitor.ListLines()) n += l == text;
        return n;
    }
    int CountStarting(const std::u16string& text) const {
        int n = 0;
        for (const auto& l : m_monitor.ListLines()) n += l.rfind(text, 0) == 0;
        return n;
    }

private:
    CMonitorWnd m_monitor;
};

TEST(MessengerRing, WritesWrapAroundTheEndAndPeekReadsThemInOrder) {
    CCircularBufferSC ring(16);
    ASSERT_TRUE(ring.Append(Sequence(10).data(), 10));
    ASSERT_TRUE(ring.Skip(8));
    ASSERT_TRUE(ring.Append(Sequence(12, 100).data(), 12));  // 6 to the end, 6 from the start
    EXPECT_EQ(ring.GetCapacity(), 16u);
    ASSERT_EQ(ring.GetDataSize(), 14);
    Bytes expected = {8, 9};
    for (int i = 0; i < 12; ++i) expected.push_back(static_cast<uint8_t>(100 + i));
    EXPECT_EQ(Held(ring), expected);
    uint8_t part[5];
    ring.Peek(part, 5, 6);
    EXPECT_EQ(Bytes(part, part + 5), (Bytes{104, 105, 106, 107, 108}));
    EXPECT_EQ(ring.PeekByte(13), 111);
}

TEST(MessengerRing, RefusesEmptyAppendsAndSkipsPastTheHeldBytes) {
    CCircularBufferSC ring(64);
    const uint8_t b = 1;
    EXPECT_FALSE(ring.Append(&b, 0));
    EXPECT_FALSE(ring.Append(&b, -1));
    ASSERT_TRUE(ring.Append(&b, 1));
    EXPECT_FALSE(ring.Skip(2));
    EXPECT_EQ(ring.GetDataSize(), 1);
    EXPECT_TRUE(ring.Skip(1));
    EXPECT_EQ(ring.GetDataSize(), 0);
}

TEST(MessengerRing, GrowsToTheNextStepAboveWhatIsNeededAndKeepsEveryByte) {
    struct Case {
        uint32_t capacity;
        int held, skipped, added;
        uint32_t grown;
    };
    const Case cases[] = {
        // The messenger's ring: exactly full would leave no free byte, so it grows.
        {655360, 655000, 0, 360, 655360 + 65536},
        {655360, 655000, 0, 359, 655360},
        {655360, 655000, 0, 1000, 655360 + 65536},
        {655360, 600000, 0, 200000, 655360 + 65536 * 3},
        // Held bytes that wrap are moved in order.
        {65536, 60000, 50000, 55536, 65536 + 65536},
    };
    for (const Case& c : cases) {
        CCircularBufferSC ring(c.capacity);
        const Bytes first = Sequence(static_cast<size_t>(c.held));
        ASSERT_TRUE(ring.Append(first.data(), c.held));
        ASSERT_TRUE(ring.Skip(c.skipped));
        const Bytes more = Sequence(static_cast<size_t>(c.added), 7);
        ASSERT_TRUE(ring.Append(more.data(), c.added));
        EXPECT_EQ(ring.GetCapacity(), c.grown) << c.held << "+" << c.added;
        Bytes expected(first.begin() + c.skipped, first.end());
        expected.insert(expected.end(), more.begin(), more.end());
        EXPECT_EQ(Held(ring), expected) << c.held << "+" << c.added;
    }
}

TEST(MessengerExtract, StrayBytesAreDroppedAndReportedOnce) {
    ScopedMonitor monitor;
    CPacketManager pm(655360);
    Bytes stream = {0x01, 0xAA, 0x02};
    const Bytes f = fixture::MessengerFrame({0xB8, 0x0B, 9, 9}, 0, 5, nullptr);
    stream.insert(stream.end(), f.begin(), f.end());
    ASSERT_TRUE(pm.Ring().Append(stream.data(), static_cast<int>(stream.size())));
    Bytes body(CPacketManager::kMaxBody);
    int L = -1;
    ASSERT_TRUE(pm.GetPacket(body.data(), &L));
    EXPECT_EQ(L, static_cast<int>(f.size()) - 8);
    EXPECT_EQ(Bytes(body.begin(), body.begin() + L), Bytes(f.begin() + 6, f.end() - 2));
    EXPECT_EQ(monitor.Count(u"Dropped 3 bytes from packet circular buffer"), 1);
    EXPECT_EQ(monitor.CountStarting(u"Dropped"), 1);
    EXPECT_EQ(pm.Ring().GetDataSize(), 0);
}

TEST(MessengerExtract, BadLengthsAndEndsSkipTwoBytesAndTheNextFrameStillArrives) {
    struct Case {
        const char* name;
        Bytes garbage;
        const char16_t* line;
    };
    const Case cases[] = {
        {"a body that cannot fit 64 KB", RawFrame(65529, {}, false), u"Packet Invalid DataLen(65529)"},
        // L + 8 wraps to 1 in 32 bits: still refused.
        {"a length that wraps", RawFrame(0xFFFFFFF9u, {}, false), u"Packet Invalid DataLen(-7)"},
        {"a wrong trailer", RawFrame(4, {1, 0, 0, 0x57}, false), u"Invalid Packet End"},
    };
    for (const Case& c : cases) {
        ScopedMonitor monitor;
        CPacketManager pm(655360);
        const Bytes good = fixture::MessengerFrame({0xB8, 0x0B, 1, 2, 3}, 0, 1, nullptr);
        Bytes stream = c.garbage;
        stream.insert(stream.end(), good.begin(), good.end());
        ASSERT_TRUE(pm.Ring().Append(stream.data(), static_cast<int>(stream.size())));
        Bytes body(CPacketManager::kMaxBody);
        int L = 0;
        ASSERT_TRUE(pm.GetPacket(body.data(), &L)) << c.name;
        EXPECT_EQ(Bytes(body.begin(), body.begin() + L), Bytes(good.begin() + 6, good.end() - 2)) << c.name;
        EXPECT_GE(monitor.Count(c.line), 1) << c.name;
        EXPECT_EQ(monitor.CountStarting(u"Dropped"), 1) << c.name;
    }
}

TEST(MessengerExtractStream, SplitAndMergedFramesArriveWholeAndInOrder) {
    CPacketManager pm(64);  // small, so the ring grows and wraps on the way
    std::vector<Bytes> frames;
    Bytes stream;
    for (int i = 0; i < 6; ++i) {
        frames.push_back(fixture::MessengerFrame(Sequence(static_cast<size_t>(20 + 37 * i), static_cast<uint8_t>(i)), 0,
                                                 static_cast<uint16_t>(i + 1), nullptr));
        stream.insert(stream.end(), frames.back().begin(), frames.back().end());
    }
    Bytes body(CPacketManager::kMaxBody);
    std::vector<Bytes> got;
    // Pieces of 1, 7 and 150 bytes: frames split over appends and several in one.
    const int pieces[] = {1, 7, 150};
    size_t at = 0;
    for (int k = 0; at < stream.size(); ++k) {
        const int n = std::min<int>(pieces[k % 3], static_cast<int>(stream.size() - at));
        ASSERT_TRUE(pm.Ring().Append(stream.data() + at, n));
        at += static_cast<size_t>(n);
        int L = 0;
        while (pm.GetPacket(body.data(), &L)) got.emplace_back(body.begin(), body.begin() + L);
    }
    ASSERT_EQ(got.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(got[i], Bytes(frames[i].begin() + 6, frames[i].end() - 2)) << i;
}

TEST(MessengerExtractStream, AnIncompleteFrameWaitsWithItsBytesKept) {
    CPacketManager pm(655360);
    const Bytes f = fixture::MessengerFrame(Sequence(300), 0, 1, nullptr);
    ASSERT_TRUE(pm.Ring().Append(f.data(), static_cast<int>(f.size()) - 1));
    Bytes body(CPacketManager::kMaxBody);
    int L = 0;
    EXPECT_FALSE(pm.GetPacket(body.data(), &L));
    EXPECT_EQ(pm.Ring().GetDataSize(), static_cast<int>(f.size()) - 1);
    ASSERT_TRUE(pm.Ring().Append(&f.back(), 1));
    EXPECT_TRUE(pm.GetPacket(body.data(), &L));
    EXPECT_EQ(L, static_cast<int>(f.size()) - 8);
}

TEST(MessengerExtractStream, TheLargestFrameFitsTheBodyBuffer) {
    CPacketManager pm(655360);
    const Bytes f = RawFrame(CPacketManager::kMaxBody, Bytes(CPacketManager::kMaxBody, 0x33));
    ASSERT_EQ(f.size(), 65536u);
    ASSERT_TRUE(pm.Ring().Append(f.data(), static_cast<int>(f.size())));
    Bytes body(CPacketManager::kMaxBody);
    int L = 0;
    ASSERT_TRUE(pm.GetPacket(body.data(), &L));
    EXPECT_EQ(L, 65528);
}

}  // namespace
