// The stage's notices and their tables: the notice record by type (own text, dungeon-text rows,
// the boss gauge), the countdown notice, the NPC text overlay's start, fades and continuation,
// the three .etb tables written by our writer, and the dungeon HUD read back from the back
// buffer: the notice's bands and text, the result banner and the clock's colours.
#include "StageRenderFixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/ResourceConfig.h"
#include "media/FillSprite.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Monster.h"
#include "platform/MessageBox.h"
#include "protocol/CBossGauge.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/ScopedTextTables.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"

namespace {
using namespace renderstage;
using fixture::EtbColumnSpec;
using fixture::EtbValue;
using fixture::EtbWriter;

// Builds the packet by byte offset: type at 12, id at 14, text from 16 on. At most 255 bytes of
// text are copied and a longer one is cut, so the offsets here must stay in step with what
// ApplyStageNotice reads.
PKT_STAGE_NOTICE Notice(int16_t type, int16_t id, const std::string& text = "") {
    PKT_STAGE_NOTICE r;
    r.Init();
    r.Set<int16_t>(12, type);
    r.Set<int16_t>(14, id);
    std::memcpy(r.Data() + 16, text.data(), std::min<size_t>(text.size(), 255));
    return r;
}
// The count is a 32-bit value at offset 12, where a stage notice keeps its 16-bit type and id.
PKT_BOSS_GAUGE Countdown(int32_t value) {
    PKT_BOSS_GAUGE r;
    r.Init();
    r.Set<int32_t>(12, value);
    return r;
}

// The duration is in seconds; the stage turns it into frames when the notice starts. The text must
// be shorter than szText, since the copy neither checks the length nor writes a terminator.
InDunEntry DungeonRow(int id, const std::u16string& text, int seconds, int fx = -1, int fy = -1, int16_t layout = -1) {
    InDunEntry e;
    e.nId = id;
    std::copy(text.begin(), text.end(), e.szText);
    e.nDuration = seconds;
    e.anFocus[0] = fx, e.anFocus[1] = fy;
    e.wLayout = layout;
    return e;
}
// Duration and delay are stored as the table gives them, in unscaled units. Theme and stage are
// both -1, which lets the row run on whatever map the test has set.
NpcTextEntry NpcRow(uint8_t kind, int key, int step, const std::u16string& text, int seconds, int delay = 0,
                    int next = 0, int16_t group = 1) {
    NpcTextEntry e;
    e.byKind = kind, e.nKey = key, e.nStep = step;
    std::copy(text.begin(), text.end(), e.szText);
    e.nDuration = seconds;
    e.nStepDelay = delay;
    e.nNext = next;
    e.wGroup = group;
    e.wTheme = e.wStage = -1;
    return e;
}

// Adds to the render fixture the clean-up of notice state that outlives a stage: the boss gauge
// and the system message lines are globals, and a line left over would be counted by a later test.
class StageNotices : public StageRender {
protected:
    void TearDown() override {
        // The HUD sprites that tests put into the stage go first, because the base TearDown, which
        // ends the fixture the stage comes from, must run last.
        stage->ReleaseInDunSprites();
        for (jSprite*& s : stage->m_apSprNotice) s = nullptr;
        g_BossGauge.Free();
        g_BossGauge.Reset();
        g_SystemMsg = CSystemMsg();
        StageRender::TearDown();
    }
    // The own notice as its fade leaves it after n update steps.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) stage->UpdateNoticeFade();
    }
    // The two texts the countdown looks up: the first is the format that receives the count, the
    // second the line that goes to the system messages.
    fixture::ScopedTextTables texts{{{1015447, "%d seconds left"}, {1100106, "Hurry!"}}, {}};
};

// An id of -1 shows the record's own text for 400 frames. Any other id looks for a dungeon-text
// row and takes its seconds times 40: row 5 gives 3 * 40 = 120 and row 6 gives 2 * 40 = 80. Id 9
// has no row, so its time is 0, yet style, id and kind are still set.
TEST_F(StageNotices, ANoticeRecordStartsItsNoticeByType) {
    stage->m_vecDungeonText = {DungeonRow(5, u"Row five", 3, 700, 300), DungeonRow(6, u"Row six", 2)};
    struct Case {
        int16_t type, id;
        int frames, style;
        bool focus;
        std::u16string own;
    } const cases[] = {
        {5, -1, 400, 2, false, u"abc"}, {1, -1, 400, 0, false, u"abc"}, {2, -1, 400, 1, false, u"abc"},
        {6, 5, 120, 1, true, u""},      {1, 6, 80, 0, false, u""},      {2, 9, 0, 1, false, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.id));
        // Text and alpha get values the call must not leave behind by chance: 99 has to become 0,
        // and a row notice has to leave the own text empty although its record carries "abc".
        stage->m_szStageNoticeText.clear();
        stage->m_nStageNoticeAlpha = 99;
        stage->ApplyStageNotice(Notice(c.type, c.id, "abc"));
        EXPECT_EQ(stage->m_nStageNoticeTime, c.frames);
        EXPECT_EQ(stage->m_nStageNoticeLength, c.frames);
        EXPECT_EQ(stage->m_nStageNoticeAlpha, 0);
        EXPECT_EQ(stage->m_nStageNoticeStyle, c.style);
        EXPECT_EQ(stage->m_nStageNoticeId, c.id);
        EXPECT_EQ(stage->m_nStageNoticeKind, c.type);
        EXPECT_EQ(stage->m_bInputLock1 != 0, c.focus);
        EXPECT_EQ(stage->m_szStageNoticeText, c.own);
    }
    // The loop ended on a type 2 notice, so the row with a focus point is applied again before its
    // coordinates are read.
    stage->ApplyStageNotice(Notice(6, 5));
    EXPECT_EQ(stage->m_ptStageNoticeFocus[0], 700);
    EXPECT_EQ(stage->m_ptStageNoticeFocus[1], 300);
    // Another type changes nothing.
    stage->ApplyStageNotice(Notice(7, -1, "xyz"));
    // Still the kind of the notice before it, so the type 7 record was dropped whole and its text
    // not taken over.
    EXPECT_EQ(stage->m_nStageNoticeKind, 6);
}

// Runs one 400-frame notice through its whole life. Alpha rises by 12 a step for 20 steps, holds,
// and falls by 12 a step at the end, so a change to the step size or to the 20-frame edges shows
// up in the numbers below.
TEST_F(StageNotices, TheOwnNoticeFadesInAndOutOverItsFirstAndLastTwentyFrames) {
    stage->ShowNoticeText(u"abc", 6);
    EXPECT_EQ(stage->m_szStageNoticeText, u"abc");
    Steps(20);
    EXPECT_EQ(stage->m_nStageNoticeAlpha, 192) << "type 6 stops at 192";
    // Showing a text again starts over from alpha 0: ten steps later it is 10 * 12 = 120, with
    // nothing left of the 192 reached before.
    stage->ShowNoticeText(u"abc", 5);
    Steps(10);
    EXPECT_EQ(stage->m_nStageNoticeAlpha, 120);
    Steps(10);
    EXPECT_EQ(stage->m_nStageNoticeAlpha, 240) << "twenty steps of 12";
    // 20 steps are used and 380 frames remain; 361 more leave 19, the last point at which alpha is
    // still full.
    Steps(361);
    EXPECT_EQ(stage->m_nStageNoticeAlpha, 240) << "held";
    EXPECT_EQ(stage->m_nStageNoticeTime, 19);
    // The fall has begun: 240 - 9 * 12 = 132 with 10 frames left. Ten more steps take it to 12,
    // not 0, because 19 steps of the fall fit in, not 20.
    Steps(9);
    EXPECT_EQ(stage->m_nStageNoticeAlpha, 132);
    Steps(10);
    EXPECT_EQ(stage->m_nStageNoticeAlpha, 12);
    EXPECT_EQ(stage->m_nStageNoticeTime, 0);
    Steps(5);
    EXPECT_EQ(stage->m_nStageNoticeAlpha, 12) << "over: nothing moves";
}

// The id of a type 3 notice is matched against the monster's server id (77), not its slot in the
// project (4). The gauge takes its maximum from that monster's m_nMaxHP.
TEST_F(StageNotices, TheBossGaugeFollowsAMonsterInUseOnly) {
    jObject_Monster& boss = *project->GetMonster(4);
    boss.m_bActive = true;
    boss.m_nServerId = 77;
    boss.m_nMaxHP = 5000;
    stage->ApplyStageNotice(Notice(3, 78));
    EXPECT_EQ(stage->m_bBossGaugeShown, 0) << "no such monster";
    stage->ApplyStageNotice(Notice(3, 77));
    EXPECT_EQ(stage->m_bBossGaugeShown, 1);
    EXPECT_EQ(stage->m_nBossGaugeId, 77);
    EXPECT_FLOAT_EQ(g_BossGauge.GetMax(), 5000.0f);
    EXPECT_EQ(g_BossGauge.GetBarCount(), 8);
    // Type 4 hides the gauge without needing the id of the monster shown; 0 is passed here.
    stage->ApplyStageNotice(Notice(4, 0));
    EXPECT_EQ(stage->m_bBossGaugeShown, 0);
}

TEST_F(StageNotices, TheCountdownNoticeShowsOncePerStartAndTellsOnce) {
    // Counts the system message lines that match in text, colour and life. Nothing ages the lines
    // in this test, so the count adds up: 1 after the first start and 2 after the second.
    auto told = [] {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            n += g_SystemMsg.m_abUsed[i] && g_SystemMsg.GetText(i) == std::u16string(u"Hurry!") &&
                 g_SystemMsg.m_anRed[i] == 100 && g_SystemMsg.m_anGreen[i] == 255 && g_SystemMsg.GetLife(i) == 2000;
        return n;
    };
    // The countdown records the theme it started on, so the theme is set to a value that can be
    // told from the cleared -1.
    g_nTheme = 42;
    stage->ApplyCountdownNotice(Countdown(30));
    EXPECT_EQ(stage->m_szStageNoticeText, u"30 seconds left");
    EXPECT_EQ(stage->m_nStageNoticeKind, 5);
    EXPECT_EQ(stage->m_nCountdownTheme, 42);
    EXPECT_EQ(told(), 1);
    stage->ApplyCountdownNotice(Countdown(20));
    EXPECT_EQ(stage->m_szStageNoticeText, u"30 seconds left") << "started: nothing";
    // A count of 0 ends the countdown and opens the way for the next start. Without it the started
    // flag would swallow the 10 below, as it did the 20 above.
    stage->ApplyCountdownNotice(Countdown(0));
    EXPECT_EQ(stage->m_bCountdownStarted, 0);
    EXPECT_EQ(stage->m_nCountdownTheme, -1);
    stage->ApplyCountdownNotice(Countdown(10));
    EXPECT_EQ(stage->m_szStageNoticeText, u"10 seconds left");
    EXPECT_EQ(told(), 2) << "cleared, it is told again";
}

// StartNpcText takes key, step and kind. The row is found by key and step alone; the kind is
// compared afterwards, once the row's own kind has been copied into the state.
TEST_F(StageNotices, TheNpcTextStartsForItsKeyStepAndKind) {
    stage->m_vecNpcText = {NpcRow(0, 10, 1, u"quest line", 2), NpcRow(1, 10, 2, u"talk", 3, 0, 0)};
    stage->StartNpcText(10, 3, 1);
    EXPECT_EQ(stage->m_NpcText.nRemaining, 0) << "no row of that step";
    stage->StartNpcText(10, 1, 1);
    EXPECT_EQ(stage->m_NpcText.byKind, 0) << "the row's kind is kept";
    EXPECT_EQ(stage->m_NpcText.nRemaining, 0) << "but another kind starts nothing";
    stage->StartNpcText(10, 2, 1);
    // A reference, not a copy, so the checks after the updates below read the live state.
    const NpcTextState& s = stage->m_NpcText;
    EXPECT_EQ(s.nRemaining, 120);
    EXPECT_EQ(s.nTotal, 120);
    EXPECT_EQ(s.nPortraitAlpha, 0);
    EXPECT_EQ(std::u16string(s.szText), u"talk");
    EXPECT_EQ(s.nStep, 2);
    // Steps 1 and 2 of a row for any map run anywhere; the portrait of kind 1 fades with it.
    g_nTheme = 5, g_nStage = 5;
    // Fixes the level the fade-in starts from, so that twenty steps of 12 give exactly 240.
    stage->m_NpcText.nTextAlpha = 0;
    for (int i = 0; i < 20; ++i) stage->UpdateNpcText();
    EXPECT_EQ(s.nRemaining, 100);
    EXPECT_EQ(s.nTextAlpha, 240);
    // The portrait's fade looks at the frames left after the text's own count of the frame:
    // nineteen steps of 13 in the first twenty frames.
    EXPECT_EQ(s.nPortraitAlpha, 247);
}

// Follows a row through its delay, its text and the change to the next row. The second row has
// step 5, not 2, so the continuation does not depend on step numbers running on by one.
TEST_F(StageNotices, ADelayedNpcTextWaitsThenContinuesWithTheFollowingRow) {
    stage->m_vecNpcText = {NpcRow(0, 4, 1, u"first", 1, 1, 1), NpcRow(0, 4, 5, u"second", 2, 3, 0)};
    stage->StartNpcText(4, 1, 0);
    NpcTextState& s = stage->m_NpcText;
    EXPECT_EQ(s.nStepDelay, 40) << "a started row's delay counts in seconds";
    // One update short of the 40-frame delay, so the text's own count must still be untouched.
    for (int i = 0; i < 39; ++i) stage->UpdateNpcText();
    EXPECT_EQ(s.nRemaining, 40) << "waiting for its delay";
    // That makes 79 updates, one fewer than 40 of delay plus 40 of text. The second row is already
    // in place with all its 2 * 40 = 80 frames, so an extra frame between the two counts would
    // break this.
    for (int i = 0; i < 40; ++i) stage->UpdateNpcText();
    EXPECT_EQ(std::u16string(s.szText), u"second");
    EXPECT_EQ(s.nRemaining, 80);
    EXPECT_EQ(s.nStepDelay, 3) << "a continued row's delay is taken as stored";
    EXPECT_EQ(s.nStep, 5);
}

// ResetDungeonText(true) clears the running state and keeps the loaded rows and sprites; with
// false it drops those too. ResetNpcText empties its list as well and puts both alphas at 255, not
// 0.
TEST_F(StageNotices, TheResetsEmptyTheListsAndTheStates) {
    stage->m_vecDungeonText = {DungeonRow(1, u"x", 1)};
    stage->m_vecNpcText = {NpcRow(0, 1, 1, u"y", 1)};
    stage->m_nStageNoticeId = 3;
    stage->m_DungeonHud.nTimeLimit = 50;
    // release() hands the raw pointer to the stage's slot, so the test no longer frees it.
    stage->m_apSprInDun[2] = fixture::MakeSolidSprite({{4, 4, 0xFFFFFF}}).release();
    stage->ResetDungeonText(true);
    EXPECT_EQ(stage->m_nStageNoticeId, -1);
    EXPECT_EQ(stage->m_DungeonHud.nTimeLimit, -1);
    EXPECT_EQ(stage->m_vecDungeonText.size(), 1u) << "kept";
    EXPECT_NE(stage->m_apSprInDun[2], nullptr);
    stage->ResetDungeonText(false);
    EXPECT_TRUE(stage->m_vecDungeonText.empty());
    EXPECT_EQ(stage->m_apSprInDun[2], nullptr);
    stage->m_NpcText.nRemaining = 5;
    stage->ResetNpcText();
    EXPECT_TRUE(stage->m_vecNpcText.empty());
    EXPECT_EQ(stage->m_NpcText.nRemaining, 0);
    EXPECT_EQ(stage->m_NpcText.nNext, -1);
    EXPECT_EQ(stage->m_NpcText.nTextAlpha, 255);
    EXPECT_EQ(stage->m_NpcText.nPortraitAlpha, 255);
}

// The tables from files our writer makes.
class StageTables : public StageNotices {
protected:
    void SetUp() override {
        StageNotices::SetUp();
        // Message box records are kept outside the fixture, so boxes from an earlier test would
        // otherwise turn up in Boxes().
        plat::dialog::ClearRecords();
    }
    // Writes the table into the test's own folder and returns its path as the loaders take it. The
    // path is widened byte by byte, which is right for ASCII only.
    std::u16string WriteTable(const std::string& name, std::vector<EtbColumnSpec> columns,
                              const std::vector<std::vector<std::pair<std::u16string, EtbValue>>>& rows) {
        EtbWriter w(std::move(columns));
        for (const auto& r : rows) w.AddNamedRow(r);
        const auto path = dir.Write(name, w.Plain());
        const std::string s = path.string();
        return std::u16string(s.begin(), s.end());
    }
    // Makes one column per letter, named by that letter, since the loaders find their cells by
    // column name. The text column gets type 2 and the others, which hold numbers here, type 0.
    static std::vector<EtbColumnSpec> Letters(const std::u16string& letters, char16_t textColumn) {
        std::vector<EtbColumnSpec> out;
        for (char16_t c : letters) out.push_back({std::u16string(1, c), c == textColumn ? 2 : 0});
        return out;
    }
    // Returns the box texts in the order they were shown. A caption that is not empty fails the
    // test but does not stop the collecting.
    std::vector<std::u16string> Boxes() const {
        std::vector<std::u16string> out;
        for (const auto& r : plat::dialog::Records()) {
            EXPECT_TRUE(r.caption.empty());
            out.push_back(r.text);
        }
        return out;
    }
    fixture::FixtureDir dir{"stagetables"};
};

// Checks which column feeds which field. Loading keeps durations and delays as stored, 4 and 2
// here; the factor of 40 comes in when a notice or NPC text starts.
TEST_F(StageTables, TheDungeonAndNpcTextsTakeTheirColumns) {
    const std::u16string dungeon = WriteTable(
        "indun_text.etb", Letters(u"ABCDEFGHIJKL", u'B'),
        {{{u"A", 501}, {u"B", std::u16string(u"Go on")}, {u"C", 4}, {u"D", 10}, {u"E", 20}, {u"F", 70000},
          {u"G", 20}, {u"H", 2}, {u"I", 3}, {u"J", 4}, {u"K", 5}, {u"L", 6}},
         {{u"A", 502}, {u"B", std::u16string(511, u'x')}}});
    stage->LoadDungeonText(dungeon);
    ASSERT_EQ(stage->m_vecDungeonText.size(), 2u);
    const InDunEntry& d = stage->m_vecDungeonText[0];
    EXPECT_EQ(d.nId, 501);
    EXPECT_EQ(std::u16string(d.szText), u"Go on");
    EXPECT_EQ(d.nDuration, 4);
    EXPECT_EQ(d.anFocus[0], 10);
    EXPECT_EQ(d.anFocus[1], 20);
    // 70000 - 65536 = 4464 is what remains in 16 bits.
    EXPECT_EQ(d.wLayout, static_cast<int16_t>(70000)) << "the integer cell truncated to 16 bits";
    EXPECT_EQ(d.wPortrait, 20);
    EXPECT_EQ(d.wFrame, 3);
    EXPECT_EQ(d.awStageChange[2], 6);
    EXPECT_EQ(std::u16string(stage->m_vecDungeonText[1].szText), std::u16string(511, u'x')) << "the longest cell the reader takes";

    // Cells left out of the row, such as H to J, are allowed: the row still loads and no box is
    // shown.
    const std::u16string npc = WriteTable(
        "npc_text.etb", Letters(u"ABCDEFGHIJKLMNOPQ", u'D'),
        {{{u"A", 1}, {u"B", 7}, {u"C", 2}, {u"D", std::u16string(u"Hello")}, {u"E", 3}, {u"F", 1}, {u"G", 9},
          {u"K", -1}, {u"L", -1}, {u"M", 2}, {u"Q", 1}}});
    stage->LoadNpcText(npc);
    ASSERT_EQ(stage->m_vecNpcText.size(), 1u);
    const NpcTextEntry& n = stage->m_vecNpcText[0];
    EXPECT_EQ(n.byKind, 1);
    EXPECT_EQ(n.nKey, 7);
    EXPECT_EQ(n.nStep, 2);
    EXPECT_EQ(std::u16string(n.szText), u"Hello");
    EXPECT_EQ(n.wGroup, 9);
    EXPECT_EQ(n.wTheme, -1);
    EXPECT_EQ(n.nStepDelay, 2);
    EXPECT_EQ(n.nNext, 1);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(StageTables, TheHiddenCashItemsKeepThePriceTwiceAndTheLowerCaseJ) {
    // The table folder of the edition, under a working folder of the test's own.
    fixture::ScopedCwd cwd;
    // LoadHiddenCash takes no path and finds its folder through this global, so the test swaps in
    // its own configuration and keeps the old pointer.
    CResourceCfg* saved = g_pResourceCfg;
    CResourceCfg cfg(u"./Config/Resource.cfg");
    cfg.CheckResourcePaths();
    const std::u16string table = cfg.GetTableFolder();
    // The table folder is relative, so it is joined to the scoped working folder; the narrowing
    // copy expects an ASCII path.
    const std::filesystem::path folder = cwd.Path() / std::filesystem::path(std::string(table.begin(), table.end()));
    std::filesystem::create_directories(folder);
    g_pResourceCfg = &cfg;
    EtbWriter w({{u"C", 0}, {u"D", 0}, {u"E", 0}, {u"F", 0}, {u"G", 0}, {u"I", 0}, {u"j", 0}});
    w.AddNamedRow({{u"C", 8800001}, {u"D", 2}, {u"E", 1500}, {u"F", 4}, {u"G", 5}, {u"I", 6}, {u"j", 1}});
    w.AddNamedRow({{u"C", 8800002}, {u"E", 300}});
    fixture::WriteAll(folder / "Hidden_cash.etb", w.Plain());
    stage->LoadHiddenCash();
    // Put back before the first ASSERT, which can leave the test early and would otherwise let the
    // global point at the dead local configuration.
    g_pResourceCfg = saved;
    ASSERT_EQ(stage->m_vecHiddenCash.size(), 2u);
    const HiddenCashEntry& h = stage->m_vecHiddenCash[0];
    EXPECT_EQ(h.nItemId, 8800001);
    EXPECT_EQ(h.nPrice, 1500);
    EXPECT_EQ(h.nPriceCopy, 1500);
    EXPECT_EQ(h.nF, 4);
    EXPECT_EQ(h.nG, 5);
    EXPECT_EQ(h.nI, 6);
    EXPECT_TRUE(h.bJ);
    // The D cell holds 2, so any non-zero value counts as set. The second row has no j cell and
    // reads as false.
    EXPECT_TRUE(h.bD);
    EXPECT_FALSE(stage->m_vecHiddenCash[1].bJ);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(StageTables, AMissingTableShowsItsBoxOnceAndLeavesItsListEmpty) {
    const std::u16string header = WriteTable("empty.etb", Letters(u"ABCDEFGHIJKLMNOPQ", u'D'), {});
    stage->LoadNpcText(header);
    EXPECT_TRUE(stage->m_vecNpcText.empty());
    EXPECT_TRUE(Boxes().empty()) << "a header without rows is no failure";
    // An old row is put in first to show that a failed load empties the list instead of keeping
    // what was there.
    stage->m_vecDungeonText = {DungeonRow(1, u"old", 1)};
    stage->LoadDungeonText(u"missing/indun_text.etb");
    stage->LoadNpcText(u"missing/npc_text.etb");
    CResourceCfg* saved = g_pResourceCfg;
    // Without a configuration there is no table folder, and the loader has to report that with its
    // box rather than read through the null pointer.
    g_pResourceCfg = nullptr;
    stage->LoadHiddenCash();
    g_pResourceCfg = saved;
    // One box for each failed load, in the order of the calls above.
    EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"InDunText Load Failed", u"NpcText.etb Load Failed",
                                                     u"error_MonExecl88888"}));
    EXPECT_TRUE(stage->m_vecDungeonText.empty());
    EXPECT_TRUE(stage->m_vecHiddenCash.empty());
    // The NPC text overlay stays idle.
    stage->StartNpcText(1, 1, 0);
    EXPECT_EQ(stage->m_NpcText.nRemaining, 0);
}

// The dungeon HUD in the back buffer.
class DungeonHud : public StageNotices {
protected:
    // A text colour as the back buffer holds it (its six bits of green).
    static uint16_t TextPx(uint32_t rgb) {
        // Packs 8-bit channels into 5, 6 and 5 bits. For 0xFF6464, red 255 gives 31, green 100
        // gives 25 and blue 100 gives 12, which makes 0xFB2C.
        return static_cast<uint16_t>((rgb >> 19 & 0x1F) << 11 | (rgb >> 10 & 0x3F) << 5 | (rgb >> 3 & 0x1F));
    }
    // Both corners are included and the match is exact, so a text passes as soon as one of its
    // pixels has the full, unblended colour.
    bool AnyOf(uint16_t colour, int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Px(x, y) == colour) return true;
        return false;
    }
    // The clock frame (120 x 40, grey) and ten white digits of 8 x 8.
    void Clock() {
        // Slot 2 holds the clock's frame and slot 3 its digits. The digits are solid white blocks,
        // so a drawn digit shows its tint and position but not which number it is.
        stage->m_apSprInDun[2] = fixture::MakeSolidSprite({{120, 40, 0x404040}}).release();
        stage->m_apSprInDun[3] = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(10, {8, 8, 0xFFFFFF})).release();
    }
};

TEST_F(DungeonHud, TheOwnNoticeDrawsItsBandAndItsTextInItsStyle) {
    struct Case {
        int16_t type;
        uint32_t rgb;
    } const cases[] = {{1, 0xFF6464}, {2, 0x64FF64}, {5, 0xFFFFFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        stage->ApplyStageNotice(Notice(c.type, -1, "abc"));
        // A fresh notice has alpha 0 and would not be seen; full alpha also makes the band plain
        // black on the grey.
        stage->m_nStageNoticeAlpha = 255;
        Clear(0xFF808080);
        stage->DrawDungeonHud();
        // The band covers rows 250 to 284, both included. Column 5 is far from the centred text,
        // so the text cannot disturb these checks.
        EXPECT_EQ(Px(5, 250), kBlack);
        EXPECT_EQ(Px(5, 284), kBlack);
        EXPECT_NE(Px(5, 249), kBlack);
        EXPECT_NE(Px(5, 285), kBlack);
        EXPECT_TRUE(AnyOf(TextPx(c.rgb), kW / 2 - 20, 258, kW / 2 + 20, 276)) << "the text's colour";
    }
    // Half faded: the band lets the grey through.
    stage->m_nStageNoticeAlpha = 128;
    Clear(0xFF808080);
    stage->DrawDungeonHud();
    // Neither the band's black nor the untouched grey, so the two were mixed.
    EXPECT_NE(Px(5, 260), kBlack);
    EXPECT_NE(Px(5, 260), fixture::Rgb565(0x808080));
}

TEST_F(DungeonHud, ARowNoticeDrawsTwoBandsAtAlpha85AndHidesOnItsOwnMaps) {
    stage->m_vecDungeonText = {DungeonRow(8, u"Row text", 5)};
    stage->ApplyStageNotice(Notice(1, 8));
    stage->m_nStageNoticeAlpha = 255;
    Clear(0xFFFFFFFF);
    // The expected colours are made with the same fill sprite, so they carry the same rounding as
    // the HUD's own bands. Alpha 0x55 is 85 of 255, a third: white drops from 255 to 170 with one
    // fill and to about 113 where two overlap.
    g_sprFill.DrawStretch(0, 0, 0, kW, kH, 1, 0x55000000);
    const uint16_t one = Px(5, 5);
    g_sprFill.DrawStretch(0, 0, 0, kW, kH, 1, 0x55000000);
    const uint16_t two = Px(5, 5);
    Clear(0xFFFFFFFF);
    stage->DrawDungeonHud();
    EXPECT_EQ(Px(5, kH - 284), one);
    EXPECT_EQ(Px(5, kH - 249), one);
    // The inner band lies over the outer one from kH - 248 to kH - 137, hence the darker colour
    // there.
    EXPECT_EQ(Px(5, kH - 248), two);
    EXPECT_EQ(Px(5, kH - 137), two);
    EXPECT_EQ(Px(5, kH - 101), one);
    EXPECT_EQ(Px(5, kH - 285), kWhite);
    struct Map {
        int theme, stage;
        bool hidden;
    } const maps[] = {{77, 1, true}, {1, 96, true}, {1, 97, true}, {64, 91, true}, {64, 97, true}, {64, 98, false},
                      {1, 95, false}};
    for (const Map& m : maps) {
        g_nTheme = m.theme, g_nStage = m.stage;
        Clear(0xFFFFFFFF);
        stage->DrawDungeonHud();
        // kH - 200 lies inside both bands, so it stays white only if the notice was not drawn at
        // all.
        EXPECT_EQ(Px(5, kH - 200) == kWhite, m.hidden) << m.theme << "-" << m.stage;
    }
}

// The limit counts frames, 40 to a second. 3723 seconds is 1:02:03, which fills all three pairs of
// digits. 300 seconds is yellow while exactly 360 is still white, so the limit itself is not
// included. In the last minute the digits are drawn at frame count 29 and gone at 30 and 39.
TEST_F(DungeonHud, TheClockTurnsYellowUnderSixMinutesAndBlinksRedInTheLastOne) {
    Clock();
    const uint16_t white = kWhite, yellow = fixture::Rgb565(0xFFFF00), red = fixture::Rgb565(0xFF0000);
    struct Case {
        int frames, frameCount;
        uint16_t colour;
        bool drawn;
    } const cases[] = {
        {40 * 3723, 0, white, true}, {40 * 300, 0, yellow, true}, {40 * 360, 0, white, true},
        {40 * 59, 29, red, true},    {40 * 59, 30, red, false},   {40 * 59, 39, red, false},
    };
    const int left = kW - 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " at frame " + std::to_string(c.frameCount));
        stage->m_DungeonHud.nTimeLimit = c.frames;
        g_nFrameCount = c.frameCount;
        Clear();
        stage->DrawDungeonHud();
        EXPECT_EQ(Px(left + 1, 185), fixture::Rgb565(0x404040)) << "the clock frame at the right edge";
        // The six offsets are the hour, minute and second digits, sampled 3 pixels inside each
        // block. When the blink hides them, the frame's grey shows through.
        for (int off : {12, 26, 53, 67, 93, 107}) EXPECT_EQ(Px(left + off + 3, 212), c.drawn ? c.colour : fixture::Rgb565(0x404040)) << off;
    }
    // A result showing hides the clock.
    stage->m_DungeonHud.nResultCount = 5, stage->m_DungeonHud.nResultAlpha = 255, stage->m_DungeonHud.nResultKind = 9;
    Clear();
    stage->DrawDungeonHud();
    // The same point held the frame's grey before, so the whole clock is gone and not just its
    // digits.
    EXPECT_EQ(Px(left + 1, 185), kBlack);
}

TEST_F(DungeonHud, TheResultBannerIsItsFrameCentredOrAWholeScreenFill) {
    // The frames differ in width and colour, so both the choice of frame and its centring can be
    // read from single pixels: kind 1 takes the first, kind 2 the second.
    stage->m_apSprInDun[1] = fixture::MakeSolidSprite({{100, 20, 0x00FF00}, {60, 20, 0x0000FF}}).release();
    stage->m_DungeonHud.nResultCount = 1;
    stage->m_DungeonHud.nResultAlpha = 255;
    struct Case {
        int kind;
        int x, y;
        uint16_t colour;
    } const cases[] = {{1, kW / 2 - 50, 200, fixture::Rgb565(0x00FF00)}, {2, kW / 2 + 29, 219, fixture::Rgb565(0x0000FF)},
                       {3, 3, 3, kWhite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        stage->m_DungeonHud.nResultKind = c.kind;
        Clear();
        stage->DrawDungeonHud();
        EXPECT_EQ(Px(c.x, c.y), c.colour);
    }
    stage->m_DungeonHud.nResultKind = 1;
    Clear();
    stage->DrawDungeonHud();
    // One pixel left of the 100-wide frame, whose left edge is at kW / 2 - 50.
    EXPECT_EQ(Px(kW / 2 - 51, 200), kBlack);
    stage->m_DungeonHud.nResultKind = 4;
    // Kind 4 fills with black, so the screen is cleared to white first; on the usual black the
    // fill could not be seen.
    Clear(0xFFFFFFFF);
    stage->DrawDungeonHud();
    EXPECT_EQ(Px(3, 3), kBlack);
}

}  // namespace
