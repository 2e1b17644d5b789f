// A drawing call made again replays the layout its first call recorded: the queue must hold
// what a manager that never saw the call queues for it, at any anchor, and a layout must not
// outlive the items it names.
#include <gtest/gtest.h>

#include <functional>

#include "TextFixture.h"

namespace {

struct Queued {
    std::string text;
    int x, y;
    float scale;
    uint32_t colour, mode;
    bool operator==(const Queued&) const = default;
};

std::vector<Queued> QueueOf(const jFontManager& m) {
    std::vector<Queued> q;
    for (int i = 0; i < m.GetQueuedCount(); ++i) {
        const TextQueueEntry& e = m.GetQueued(i);
        q.push_back({e.pItem ? e.pItem->m_strText : "<none>", e.x, e.y, e.scale, e.colour, e.mode});
    }
    return q;
}

using Call = std::function<int(jFontManager&, int x, int y)>;

struct ReplayCase {
    const char* name;
    Call call;
};

const ReplayCase kCalls[] = {
    {"plain", [](jFontManager& m, int x, int y) { return m.DrawTextA(x, y, "ab c", 0x1, 1.0f, 0xFFFFFFFF, 255, 0); }},
    {"tags", [](jFontManager& m, int x, int y) {
         return m.DrawTextA(x, y, "a {0xFF0000}+1{END} b {0x00FF00}c", 0x1, 1.0f, 0x80FFFFFF, 128, 0);
     }},
    {"outlined", [](jFontManager& m, int x, int y) {
         return m.DrawTextA(x, y, "{0xFF0000}a{END}b", 0x10001, 1.0f, 0xFFFFFFFF, 255, 0xFF00FF00);
     }},
    {"black becomes light blue", [](jFontManager& m, int x, int y) {
         return m.DrawTextA(x, y, "ab", 0x1, 1.0f, 0xFF000000, 255, 0xFF000000);
     }},
    {"centred tagged line", [](jFontManager& m, int x, int y) {
         return m.DrawTextA(x, y, "{0xFF0000}a{END}b{0x00FF00}c{END}", 0x1001, 1.0f, 0xFFFFFFFF, 255, 0);
     }},
    {"centred at scale 0.7", [](jFontManager& m, int x, int y) {
         return m.DrawTextA(x, y, "abc", 0x1001, 0.7f, 0xFFFFFFFF, 255, 0);
     }},
    {"right-aligned at scale 1.3", [](jFontManager& m, int x, int y) {
         return m.DrawTextA(x, y, "abc", 0x100001, 1.3f, 0xFFFFFFFF, 255, 0);
     }},
    {"heavier only", [](jFontManager& m, int x, int y) {
         return m.DrawTextA(x, y, "ab", 0x10, 1.0f, 0xFFFFFFFF, 255, 0);
     }},
    {"wide with double-byte text", [](jFontManager& m, int x, int y) {
         return m.DrawText(x, y, u"a\uAC00b", 0x11001, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
     }},
    {"caption: wrapped, outlined, tag colours", [](jFontManager& m, int x, int y) {
         return m.DrawTextEx(x, y, 46.0f, 15.0f, u"{0xFF0000}abcdef{END}ghijkl mn", 0x10001, 1.0f, 0xFF32FF00, true,
                             false, false);
     }},
    {"wrapped centred heavier with brackets", [](jFontManager& m, int x, int y) {
         return m.DrawTextExA(x, y, 40.0f, 14.0f, "ab [cdef] gh\\nij", 0x1011, 0.9f, 0xFFFFFFFF, false, true, true);
     }},
    {"wrapped without the draw bit", [](jFontManager& m, int x, int y) {
         return m.DrawTextExA(x, y, 40.0f, 14.0f, "abcdefghij", 0x10, 1.0f, 0xFFFFFFFF, true, false, false);
     }},
};

struct Anchors {
    int recordX, recordY, replayX, replayY;
};
// The screen is 1024 wide (resolution 0): a pass whose anchor lies right of it queues nothing.
const Anchors kAnchors[] = {
    {10, 20, 200, 90},
    {10, 20, 1024, 50},  // replayed at the screen's edge: the +1 outline passes fall off
    {1024, 20, 10, 30},  // recorded at the edge: nothing may be kept from the missing passes
    {1030, 20, 1030, 30},
};

}  // namespace

class TextLayoutReplay : public TextTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(TextLayoutReplay, ReplayQueuesWhatAFreshManagerQueues) {
    const ReplayCase& c = GetParam();
    for (const Anchors& a : kAnchors) {
        SCOPED_TRACE(testing::Message() << "recorded at " << a.recordX << ", replayed at " << a.replayX);
        jFontManager recorder(&m_dev), fresh(&m_dev);
        ASSERT_TRUE(recorder.SelectFont(m_font12.c_str()));
        ASSERT_TRUE(fresh.SelectFont(m_font12.c_str()));
        c.call(recorder, a.recordX, a.recordY);
        recorder.Flush();
        const int got = c.call(recorder, a.replayX, a.replayY);
        const int want = c.call(fresh, a.replayX, a.replayY);
        EXPECT_EQ(got, want);
        EXPECT_EQ(QueueOf(recorder), QueueOf(fresh));
        // A third call in the same frame replays what the second queued.
        const size_t before = QueueOf(recorder).size();
        EXPECT_EQ(c.call(recorder, a.replayX, a.replayY), want);
        std::vector<Queued> q = QueueOf(recorder);
        EXPECT_EQ(std::vector<Queued>(q.begin() + static_cast<long>(before), q.end()), QueueOf(fresh));
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, TextLayoutReplay, ::testing::ValuesIn(kCalls),
                         [](const ::testing::TestParamInfo<ReplayCase>& i) {
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(TextTest, RepeatedCallsKeepOneLayoutAndOnlyCompleteOnes) {
    m_mgr.DrawTextEx(10, 10, 100.0f, 15.0f, u"caption", 0x10001, 1.0f, 0xFF32FF00, true, false, false);
    EXPECT_EQ(m_mgr.GetLayoutCount(), 1u);
    m_mgr.DrawTextEx(400, 300, 100.0f, 15.0f, u"caption", 0x10001, 1.0f, 0xFF32FF00, true, false, false);
    EXPECT_EQ(m_mgr.GetLayoutCount(), 1u);
    // Another colour is another layout.
    m_mgr.DrawTextEx(10, 10, 100.0f, 15.0f, u"caption", 0x10001, 1.0f, 0xFFFFFF00, false, false, false);
    EXPECT_EQ(m_mgr.GetLayoutCount(), 2u);
    // An anchor right of the screen leaves passes out: such a call is not kept.
    m_mgr.DrawTextA(1024, 10, "edge", 0x10001, 1.0f, 0xFFFFFFFF, 255, 0);
    EXPECT_EQ(m_mgr.GetLayoutCount(), 2u);
}

TEST_F(TextTest, ALayoutWhoseItemWasFreedIsRecordedAgain) {
    auto caption = [](jFontManager& m) {
        return m.DrawTextEx(20, 30, 100.0f, 15.0f, u"keep me", 0x10001, 1.0f, 0xFF32FF00, true, false, false);
    };
    caption(m_mgr);
    m_mgr.Flush();
    // Frames of distinct texts fill pages until the ring recycles the page of "keep me".
    jFontRenderer* r = m_mgr.GetRenderer();
    const uint64_t freed = r->GetFreedItemCount();
    for (int frame = 0; frame < 40 && r->GetFreedItemCount() == freed; ++frame) {
        for (int i = 0; i < 400; ++i) {
            const std::string t = "filler text number " + std::to_string(frame * 400 + i);
            m_mgr.DrawTextA(0, 0, t.c_str(), 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
        }
        m_mgr.Flush();
    }
    ASSERT_GT(r->GetFreedItemCount(), freed);
    m_mgr.Flush();
    const int got = caption(m_mgr);  // under the sanitizer a freed item would be caught here
    jFontManager fresh(&m_dev);
    ASSERT_TRUE(fresh.SelectFont(m_font12.c_str()));
    EXPECT_EQ(got, caption(fresh));
    EXPECT_EQ(QueueOf(m_mgr), QueueOf(fresh));
    m_mgr.Flush();
}

TEST_F(TextTest, ReplayedCaptionsDrawTheSamePixels) {
    auto frame = [this] {
        m_dev.Clear(0, 1.0f);
        // Every call distinct: the first frame takes the full path for each, the later ones replay.
        for (int i = 0; i < 6; ++i) {
            const std::u16string t = u"{0xFF0000}ab{END} cdefghij" + std::u16string(1, static_cast<char16_t>(u'0' + i));
            m_mgr.DrawTextEx(5 + i * 30, 5 + i * 20, 60.0f, 15.0f, t.c_str(), 0x10001, 1.0f,
                             i % 2 ? 0xFF32FF00 : 0xFFFFFF00, i % 2 == 1, false, false);
        }
        m_mgr.DrawText(200, 140, u"x{0x00FF00}y{END}", 0x11001, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
        m_mgr.Flush();
        const plat::gfx::Surface& s = *m_dev.GetDevice()->BackBuffer();
        uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < s.H(); ++y)
            for (int x = 0; x < s.W() * 2; ++x) h = (h ^ s.Row(y)[x]) * 1099511628211ull;
        return h;
    };
    const uint64_t recorded = frame();
    ASSERT_EQ(m_mgr.GetLayoutCount(), 7u);
    EXPECT_EQ(frame(), recorded);
    EXPECT_EQ(frame(), recorded);
    EXPECT_NE(Px(200, 145), 0);  // something was drawn
}
