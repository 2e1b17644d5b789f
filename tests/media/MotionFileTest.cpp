// Motion files from our writer: actions, frames and names as stored; impossible counts refused.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/ByteReader.h"
#include "core/TextUtil.h"
#include "media/jMotion.h"
#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "platform/FileSystem.h"

namespace {
using fixture::Frame;
using fixture::MotionActionRecord;
using fixture::MotionRecord;

// Callers often pass a temporary that is gone after the call, so the motion must copy whatever it
// needs from the bytes. With extended set, the form with one more trailing value is read.
bool ReadBytes(jMotion& m, const std::vector<uint8_t>& bytes, bool extended = false) {
    vd::ByteReader r(bytes);
    return extended ? m.ReadExtended(r) : m.Read(r);
}

// The first frame's values are nearly all different, so two fields read in the wrong order would
// show. The -1 closing each action tells the writer to store the real number of frames.
MotionRecord TwoActions() {
    MotionRecord m;
    m.name = "walker";
    m.second = "ignored text";
    jMotionFrame a = Frame(3, 2, -4, 5, 1);
    a.sReserved = 7;
    a.sSprite1 = 9;
    a.sX1 = 11;
    a.sY1 = -12;
    a.sPass1 = 3;
    a.sSprite2 = 13;
    a.sX2 = 14;
    a.sY2 = 15;
    a.sPass2 = -1;
    a.sEffect = 1005;
    m.actions.push_back({42, "stand", {a, Frame(1, 0)}, -1});
    m.actions.push_back({-3, "run", {Frame(2, 5)}, -1});
    return m;
}
}  // namespace

TEST(MotionFile, ReadsActionsFramesAndAllFifteenValues) {
    jMotion m;
    ASSERT_TRUE(ReadBytes(m, fixture::WriteMotion(TwoActions())));
    EXPECT_EQ(m.m_szName, u"walker");
    ASSERT_EQ(m.m_nActionCount, 2);
    EXPECT_EQ(m.m_nExtra, 0);
    jMotionAction* a0 = m.GetAction(0);
    ASSERT_NE(a0, nullptr);
    EXPECT_EQ(a0->m_nKey, 42);
    EXPECT_EQ(a0->m_szName, u"stand");
    ASSERT_EQ(a0->m_nFrameCount, 2);
    const jMotionFrame* f = a0->GetFrame(0);
    // The values are in stored order, which is not the order of Frame's arguments: Frame(3, 2, -4,
    // 5, 1) lands as 3, -4, 5, 2, 1 after the reserved value.
    const int16_t want[15] = {7, 3, -4, 5, 2, 1, 9, 11, -12, 3, 13, 14, 15, -1, 1005};
    int16_t got[15];
    // Copies the frame as 15 raw 16-bit values, so the order of the struct's fields is part of
    // what is checked; moving a field breaks this.
    std::memcpy(got, f, sizeof got);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(got[i], want[i]) << "value " << i;
    EXPECT_EQ(m.GetAction(1)->m_nKey, -3);
    EXPECT_EQ(m.GetAction(1)->m_szName, u"run");
    EXPECT_EQ(m.GetFrameCount(1), 1);
    EXPECT_EQ(m.GetAction(1)->GetFrame(0)->sSprite0, 5);
}

TEST(MotionFile, FreshFrameHoldsTheDefaults) {
    const jMotionFrame f;
    // The second and third sprites start at -1 while the first starts at 0, and the three pass
    // values start at 0, 1 and 2.
    const int16_t want[15] = {0, 0, 0, 0, 0, 0, -1, 0, 0, 1, -1, 0, 0, 2, 0};
    int16_t got[15];
    std::memcpy(got, &f, sizeof got);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(got[i], want[i]) << "value " << i;
}

TEST(MotionFile, ExtendedFormReadsTheTrailingValue) {
    MotionRecord rec = TwoActions();
    rec.extra = 77;
    jMotion m;
    ASSERT_TRUE(ReadBytes(m, fixture::WriteMotion(rec, true), true));
    EXPECT_EQ(m.m_nExtra, 77);
    EXPECT_EQ(m.m_nActionCount, 2);
    // Clear must bring back the state of a new object: no extra value, no actions and no name.
    m.Clear();
    EXPECT_EQ(m.m_nExtra, 0);
    EXPECT_EQ(m.m_nActionCount, 0);
    EXPECT_TRUE(m.m_szName.empty());
    EXPECT_EQ(m.GetAction(0), nullptr);
}

TEST(MotionFile, IndexesOutsideTheRangeGiveNothing) {
    jMotion m;
    ASSERT_TRUE(ReadBytes(m, fixture::WriteMotion(TwoActions())));
    // With two actions the valid indexes are 0 and 1, so 2 is the first one past the end.
    for (int i : {-1, 2, 1000}) {
        EXPECT_EQ(m.GetAction(i), nullptr) << i;
        EXPECT_EQ(m.GetFrameCount(i), 0) << i;
    }
    EXPECT_EQ(m.GetAction(0)->GetFrame(-1), nullptr);
    EXPECT_EQ(m.GetAction(0)->GetFrame(2), nullptr);
    // The frames of an action lie in one array, and GetFrame returns a pointer into it, not a
    // copy.
    EXPECT_EQ(m.GetAction(0)->GetFrame(1), m.GetAction(0)->m_pFrames + 1);
}

TEST(MotionFile, AnActionWithoutFramesHasNoFrameZero) {
    jMotionAction empty;
    EXPECT_EQ(empty.GetFrame(0), nullptr);
    // A count without a frame array gives nothing either.
    empty.m_nFrameCount = 3;
    EXPECT_EQ(empty.GetFrame(0), nullptr);
    // Puts the count back in step with the absent array before the object is destroyed.
    empty.m_nFrameCount = 0;
}

TEST(MotionFile, ZeroAndNegativeCountsGiveEmptyTables) {
    struct Case {
        int32_t actionCount, frameCount;
        int actions, frames;
    };
    // -1 makes the writer store the true count, so the last two cases have one action. Other
    // negative values, -5 and -7, go into the file as they are and must be read as zero.
    const Case cases[] = {{0, 0, 0, 0}, {-5, 0, 0, 0}, {-1, 0, 1, 0}, {-1, -7, 1, 0}};
    for (const Case& c : cases) {
        MotionRecord rec;
        rec.name = "e";
        rec.actions.push_back({1, "a", {}, c.frameCount});
        rec.actionCount = c.actionCount;
        jMotion m;
        ASSERT_TRUE(ReadBytes(m, fixture::WriteMotion(rec)));
        EXPECT_EQ(m.m_nActionCount, c.actions);
        EXPECT_EQ(m.GetFrameCount(0), c.frames);
        if (c.actions) { EXPECT_EQ(m.GetAction(0)->GetFrame(0), nullptr); }
    }
}

TEST(MotionFile, ImpossibleCountsFailTheRead) {
    struct Case {
        const char* what;
        int32_t actionCount, frameCount;
    };
    const Case cases[] = {{"actions", 100000, -1}, {"actions", 0x7FFFFFFF, -1}, {"frames", -1, 5000},
                          {"frames", -1, 0x7FFFFFFF}};
    for (const Case& c : cases) {
        MotionRecord rec = TwoActions();
        // One of the two counts stays at -1 in each case, so a single bad count is behind each
        // failure.
        rec.actionCount = c.actionCount;
        rec.actions[1].frameCount = c.frameCount;
        jMotion m;
        EXPECT_FALSE(ReadBytes(m, fixture::WriteMotion(rec))) << c.what;
        // The bad frame count sits in the second action, yet the good first action isn't kept
        // either: a refused file leaves no actions at all.
        EXPECT_EQ(m.m_nActionCount, 0) << c.what;
        EXPECT_EQ(m.GetAction(0), nullptr) << c.what;
    }
}

TEST(MotionFile, TruncatedFileLoadsShorter) {
    auto bytes = fixture::WriteMotion(TwoActions());
    // Cut inside the second action's header: the first action is whole, the second empty.
    const size_t cut = jMotion::kHeaderBytes + jMotion::kActionHeaderBytes + 2 * 30 + 10;
    bytes.resize(cut);
    jMotion m;
    EXPECT_TRUE(ReadBytes(m, bytes));
    EXPECT_EQ(m.GetFrameCount(0), 2);
    // The second action still exists because the header announced two; it just has no frames.
    ASSERT_NE(m.GetAction(1), nullptr);
    EXPECT_EQ(m.GetFrameCount(1), 0);
    jMotion e;
    // 50 bytes end inside the 128-byte name, before any action count, so the read succeeds with no
    // actions.
    std::vector<uint8_t> head(bytes.begin(), bytes.begin() + 50);
    EXPECT_TRUE(ReadBytes(e, head));
    EXPECT_EQ(e.m_nActionCount, 0);
}

TEST(MotionFile, NamesEndAtTheirNulOrTheField) {
    MotionRecord rec;
    rec.name = std::string(128, 'n');     // no NUL in the field
    rec.actions.push_back({0, std::string(20, 'a'), {}, -1});
    jMotion m;
    ASSERT_TRUE(ReadBytes(m, fixture::WriteMotion(rec)));
    // A name that fills its field loses the last character: 128 bytes give 127 characters, and an
    // action's 20 bytes give 19.
    EXPECT_EQ(m.m_szName, std::u16string(127, u'n'));
    EXPECT_EQ(m.GetAction(0)->m_szName, std::u16string(19, u'a'));
}

TEST(MotionFile, NamesAreReadInTheClientCodePage) {
    struct Case {
        int codePage;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {949, "\xC7\xD1\xB1\xDB", u"\uD55C\uAE00"},  // two Hangul syllables
        {936, "\xD6\xD0\xCE\xC4", u"\u4E2D\u6587"},  // two Han characters
        {950, "\xA4\xA4\xA4\xE5", u"\u4E2D\u6587"},
        {874, "\xCA\xC7", u"\u0E2A\u0E27"},          // two Thai letters, one byte each
    };
    const int saved = g_nCodePage;
    for (const Case& c : cases) {
        g_nCodePage = c.codePage;
        MotionRecord rec;
        // The ASCII prefix reads the same in each of these code pages; only the bytes after it
        // depend on the setting.
        rec.name = "hero_" + c.bytes;
        rec.actions.push_back({1, c.bytes, {Frame(1, 1)}, -1});
        jMotion m;
        ASSERT_TRUE(ReadBytes(m, fixture::WriteMotion(rec))) << c.codePage;
        EXPECT_EQ(m.m_szName, u"hero_" + c.text) << c.codePage;
        EXPECT_EQ(m.GetAction(0)->m_szName, c.text) << c.codePage;
    }
    g_nCodePage = saved;
}

TEST(MotionFile, ADoubleByteNameFillingTheFieldKeepsWholeCharacters) {
    const int saved = g_nCodePage;
    g_nCodePage = 949;
    MotionRecord rec;
    // 124 letters and two double-byte characters fill 128 bytes but make only 126 characters.
    // Cutting at 127 bytes before converting would split the last one.
    rec.name = std::string(124, 'n') + "\xC7\xD1\xB1\xDB";  // the whole 128 bytes, no end mark
    rec.actions.push_back({1, std::string(17, 'a') + "\xC7\xD1\xB1", {}, -1});  // a lone lead byte last
    jMotion m;
    ASSERT_TRUE(ReadBytes(m, fixture::WriteMotion(rec)));
    EXPECT_EQ(m.m_szName, std::u16string(124, u'n') + u"\uD55C\uAE00");
    const std::u16string action = m.GetAction(0)->m_szName;
    // 17 letters and one whole syllable make 18 characters. The lone lead byte may vanish or
    // become one more character, so 18 and 19 are both accepted and only the first 18 are
    // compared.
    ASSERT_GE(action.size(), 18u);
    EXPECT_LE(action.size(), 19u);
    EXPECT_EQ(action.substr(0, 18), std::u16string(17, u'a') + u"\uD55C");
    g_nCodePage = saved;
}

TEST(MotionFile, SecondTextNeverMatters) {
    MotionRecord a = TwoActions(), b = TwoActions();
    b.second = std::string(128, '\x7f');
    jMotion ma, mb;
    ASSERT_TRUE(ReadBytes(ma, fixture::WriteMotion(a)));
    ASSERT_TRUE(ReadBytes(mb, fixture::WriteMotion(b)));
    EXPECT_EQ(ma.m_szName, mb.m_szName);
    // 60 bytes are the two 30-byte frames of the first action.
    EXPECT_EQ(std::memcmp(ma.GetAction(0)->m_pFrames, mb.GetAction(0)->m_pFrames, 60), 0);
}

TEST(MotionFile, SecondReadReplacesEverything) {
    jMotion m;
    ASSERT_TRUE(ReadBytes(m, fixture::WriteMotion(TwoActions())));
    // The second file has one action fewer, so the old second action must be gone too, not just
    // the first overwritten.
    ASSERT_TRUE(ReadBytes(m, fixture::SimpleMotion({Frame(4, 8)}, "other")));
    EXPECT_EQ(m.m_szName, u"other");
    EXPECT_EQ(m.m_nActionCount, 1);
    EXPECT_EQ(m.GetAction(0)->GetFrame(0)->sSprite0, 8);
    EXPECT_EQ(m.GetAction(1), nullptr);
}

TEST(MotionFile, LoadFindsTheFileWithoutRegardToCaseAndFailsCleanly) {
    fixture::ScopedCwd cwd("mot");
    cwd.Dir().Write("Data/Motion/Hero.mot", fixture::WriteMotion(TwoActions()));
    // The file was created after the working folder changed, so names remembered earlier by the
    // file layer have to be dropped before the search that ignores case.
    plat::fs::InvalidateCache();
    jMotion m;
    EXPECT_TRUE(m.Load(u"./data/MOTION/hero.MOT"));
    EXPECT_EQ(m.m_nActionCount, 2);
    EXPECT_FALSE(m.Load(u"./data/motion/missing.mot"));
    EXPECT_EQ(m.m_nActionCount, 2);  // unchanged after a failed open
}
