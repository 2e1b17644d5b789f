// The TaeHwa window's tabs, plus, minus and reset buttons clicked on a window of the test's
// own; request 116 and 746 checked at the loopback field server, the refusals as lines.
#include "../../events/services/ServicesSession.h"

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIRadioButton.h"
#include "gui/MessageBox.h"
#include "media/SkillList.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketSeq.h"
#include "data/M000011Tbl.h"
#include "support/ScrambledFileWriter.h"
#include "support/StageKeyItems.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/handlers/growth/TaeHwaGrowth.h"

namespace {

using fixture::Bytes;
using fixture::ResetMessageBox;

constexpr int kTabRadios[] = {12001, 12002, 12003, 12004, 12014, 12017, 12018};

class TaeHwaGrowth : public fixture::ServicesSession {
protected:
    void SetUp() override {
        ServicesSession::SetUp();
        d = Window(12000, 0, 0, 760, 400);
        for (int i = 0; i < 7; ++i) {
            CGUIRadioButton* r = nullptr;
            ASSERT_TRUE(d->AddRadioButton(kTabRadios[i], 1, 4 + 44 * i, 4, Sprite({{40, 20, 0x808080}, {40, 20, 0xFFFFFF}}),
                                          0, true, false, &r));
        }
        ASSERT_TRUE(d->AddListBoxSCol(12012, 4, 300, 200, 10, 7, &list));
        for (int row = 0; row < 7; ++row)
            for (int first : {12005, 12105, 12120}) ButtonOf(d, first + row, 4 + 44 * row, first == 12005 ? 40 : first == 12105 ? 70 : 100, 40, 20);
        d->UpdateRects();
        g_MyInfoState.m_wSkillPoint = 5;
        g_MyInfoState.m_byLevel = 100;
        g_nTaeHwaResetButton = -1;
        g_bTaeHwaAltList = 0;
        // The skill list with its built-in ids, as the interface's start-up fills it.
        InitSkillList();
    }
    void TearDown() override {
        InitSkillList();
        keyfix::UnloadItemRows();
        g_MyInfoState.m_nTaeHwaLockedSkill = 0;
        g_bTaeHwaAltList = 0;
        g_nTaeHwaResetButton = -1;
        ResetMessageBox();
        ServicesSession::TearDown();
    }
    // The highest level the skill list gives a skill it holds.
    static void Cap(int32_t id, uint8_t level) {
        for (SkillListEntry& e : g_SkillList)
            if (e.nSkillId == id) e.nMaxLevel = level;
        ASSERT_EQ(GetSkillMaxLevel(id), level) << id;
    }
    // A skill at a row of a list (storage order) with its level and TaeHwa level.
    static void Learn(int list, int row, int32_t id, int level, int growth) {
        _SKILL_INFO& s = g_MyInfoState.m_aSkillList[MyInfoState::kSkillListRows[list].nOffset + row];
        s.nSkillID = id;
        s.cLevel = static_cast<int8_t>(level);
        s.cValue2 = static_cast<int8_t>(growth);
    }
    // The base skills 1, 2, 3, 4 and 7 at TaeHwa levels summing (less one each) to `sum`.
    static void BaseSum(int sum) {
        const int32_t ids[5] = {1, 2, 3, 4, 7};
        for (int i = 0; i < 5; ++i) {
            const int part = sum / 5 + (i < sum % 5 ? 1 : 0);
            Learn(0, i, ids[i], 1, part + 1);
        }
    }
    void Tab(int radio) { Tap(d, radio); }
    std::vector<Bytes> Raise(int row, uint32_t* seq) {
        Mark();
        *seq = g_PacketSeq;
        Tap(d, 12005 + row);
        return SentIds(116);
    }
    static std::u16string Line(int fromLast) { return g_SystemMsg.GetText(CSystemMsg::kLines - 1 - fromLast); }
    bool Shown(int id) { return d->FindControl(id)->GetVisible(); }

    CGUIDialog* d = nullptr;
    CGUIListBoxSCol* list = nullptr;
    fixture::ScopedTextTables m_texts{{{1074250, "not this skill"}, {1010070, "at its top"}, {1090020, "base first"},
                                       {1090116, "raise the base"}, {1090003, "second first"}, {1090004, "for tab 3"},
                                       {1090124, "for tab 4"}, {1090126, "all first"}, {1090127, "for tab 11"},
                                       {1090146, "for tab 12"}, {1010056, "not lowered"}, {1074114, "lower it?"},
                                       {1074065, "lower this?"}, {1073118, "use %s?"}, {1015061, "from level %d"}},
                                      {}};
};

TEST_F(TaeHwaGrowth, EachTabListsItsOwnSkillsAndShowsItsButtons) {
    for (int list = 0; list < 7; ++list) Learn(list, 1, 100 + list, 1, 1);
    Learn(1, 3, 777, 1, 1);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(kTabRadios[i]);
        Tab(kTabRadios[i]);
        ASSERT_GE(list->GetSize(), 1);
        EXPECT_EQ(list->GetItem(0)->nID, 100 + i);
        EXPECT_EQ(list->GetSize(), i == 1 ? 2 : 1) << "one row per skill, empty entries left out";
        EXPECT_FALSE(Shown(12120)) << "no reset buttons without item 8841016";
        if (i > 0) EXPECT_TRUE(Shown(12005) && Shown(12105));
    }
    // While the alternative lists are on, a tab lists its own array.
    g_bTaeHwaAltList = 1;
    g_anTaeHwaAltIds[3][0] = 0;
    g_anTaeHwaAltIds[3][1] = 4242;
    Tab(12004);
    ASSERT_EQ(list->GetSize(), 1);
    EXPECT_EQ(list->GetItem(0)->nID, 4242);
    g_anTaeHwaAltIds[3][1] = 0;
}

TEST_F(TaeHwaGrowth, TheSecondTabsResetButtonsFollowTheLastKnownItemOfPageThree) {
    keyfix::LoadItemRows({{8841016}, {8841019}});
    const struct {
        std::vector<std::pair<int, int32_t>> items;  // slot, id
        bool shown;
    } cases[] = {
        {{{0, 8841016}}, true},
        {{{0, 8841016}, {5, 8841019}}, false},
        {{{0, 8841019}, {5, 8841016}}, true},
        {{{0, 8841016}, {5, 1234567}}, true},  // unknown to the item table: not counted
        {{}, false},
    };
    for (const auto& c : cases) {
        for (int s = 0; s < MyInfoState::kInvenSlots; ++s) g_MyInfoState.m_aInven[2][s].Clear();
        for (const auto& [slot, id] : c.items) keyfix::PutItem(3, slot, id);
        Tab(12001);
        Tab(12002);
        EXPECT_EQ(Shown(12120), c.shown);
        EXPECT_EQ(Shown(12126), c.shown);
    }
}

TEST_F(TaeHwaGrowth, TheBaseTabRefusesItsSkillsAndCapsTheirLevels) {
    const struct {
        int32_t id;
        int level;
        const char16_t* line;  // empty: sent
    } cases[] = {
        {5, 1, u"not this skill"},   {2010, 1, u"not this skill"}, {3037, 1, u"not this skill"},
        {99, 1, u"not this skill"},  // the locked skill
        {1001, 0, u""},              {1001, 1, u"at its top"},     {1, 4, u""},
        {2, 5, u"at its top"},       {3, 5, u""},                  {7, 6, u"at its top"},
        {3038, 19, u""},             {8, 20, u"at its top"},
    };
    g_MyInfoState.m_nTaeHwaLockedSkill = 99;
    Tab(12001);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Learn(0, 2, c.id, c.level, 1);
        g_SystemMsg = CSystemMsg();
        uint32_t seq = 0;
        const auto sent = Raise(2, &seq);
        EXPECT_EQ(Line(0), std::u16string(c.line));
        ASSERT_EQ(sent.size(), *c.line ? 0u : 1u);
        if (!*c.line) EXPECT_EQ(sent[0], Request(116, 16, seq, {{12, 0}, {13, 2}}, 1));
    }
    // No skill points: nothing at all.
    g_MyInfoState.m_wSkillPoint = 0;
    Learn(0, 2, 3, 1, 1);
    g_SystemMsg = CSystemMsg();
    uint32_t seq = 0;
    EXPECT_TRUE(Raise(2, &seq).empty());
    EXPECT_EQ(Line(0), u"");
}

TEST_F(TaeHwaGrowth, TheHigherTabsNeedTheirSumsWithBothLinesInOrder) {
    Cap(10101, 10);
    const struct {
        int radio, tabIndex, list;
        int base, second, others;  // the base sum, list 1's sum, each of lists 2-6
        int five;                  // list 5's own sum where it differs, else -1
        const char16_t* first;
        const char16_t* then;
    } cases[] = {
        {12002, 1, 1, 17, 0, 0, -1, u"base first", u"raise the base"},
        {12002, 1, 1, 18, 0, 0, -1, u"", u""},
        {12004, 3, 3, 18, 59, 0, -1, u"second first", u"for tab 3"},
        {12014, 4, 4, 18, 59, 0, -1, u"second first", u"for tab 4"},
        {12014, 4, 4, 18, 60, 0, -1, u"", u""},
        {12017, 11, 5, 0, 60, 19, -1, u"all first", u"for tab 11"},
        {12017, 11, 5, 0, 60, 20, -1, u"", u""},
        // Tab 12: lists 1-4 and 6, and list 5 twice: 60 + 4 x 18 + 2 x 8 = 148, then 150.
        {12018, 12, 6, 0, 60, 18, 8, u"all first", u"for tab 12"},
        {12018, 12, 6, 0, 60, 18, 9, u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        g_MyInfoState.ClearSkillLists();
        BaseSum(c.base);
        Learn(1, 0, 21001, 1, c.second + 1);
        for (int list = 2; list <= 6; ++list) Learn(list, 0, 30000 + list, 1, c.others + 1);
        if (c.five >= 0) Learn(5, 0, 30005, 1, c.five + 1);
        Learn(c.list, 1, 10101, 1, 1);
        Tab(c.radio);
        g_SystemMsg = CSystemMsg();
        uint32_t seq = 0;
        const auto sent = Raise(1, &seq);
        if (*c.first) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(Line(1), std::u16string(c.first));
            EXPECT_EQ(Line(0), std::u16string(c.then));
            EXPECT_EQ(g_SystemMsg.GetColor(CSystemMsg::kLines - 1) & 0xFFFFFFu, 0xFF3232u);
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], Request(116, 16, seq, {{12, c.tabIndex}, {13, 1}}, 1));
        }
    }
    // At the skill's highest level: refused before any sum.
    g_MyInfoState.ClearSkillLists();
    BaseSum(18);
    Learn(1, 1, 10101, 1, 10);
    Tab(12002);
    g_SystemMsg = CSystemMsg();
    uint32_t seq = 0;
    EXPECT_TRUE(Raise(1, &seq).empty());
    EXPECT_EQ(Line(0), u"at its top");
}

// Above the base tab the TaeHwa level stops at the skill's highest level in the skill list, which
// the skill data sets (byte 362 of its record); a skill the list does not hold is never raised.
TEST_F(TaeHwaGrowth, TheHigherTabsStopAtTheSkillListsHighestLevel) {
    SkillDataRec r;
    r.id = 21103;
    r.name[0] = u'S';
    r.t6 = 7;
    const auto bytes = fixture::SkillDataFile({r});
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    InitSkillList();
    ASSERT_EQ(GetSkillMaxLevel(21103), 7);
    const struct {
        int32_t id;
        int growth;
        bool sent;
    } cases[] = {{21103, 6, true}, {21103, 7, false}, {21103, 9, false}, {500, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.growth);
        g_MyInfoState.ClearSkillLists();
        BaseSum(18);
        Learn(2, 0, c.id, 1, c.growth);
        Tab(12003);
        g_SystemMsg = CSystemMsg();
        uint32_t seq = 0;
        const auto sent = Raise(0, &seq);
        EXPECT_EQ(sent.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(Line(0), c.sent ? u"" : u"at its top");
    }
}

TEST_F(TaeHwaGrowth, LoweringAsksByTheItemFoundOnPageThree) {
    keyfix::LoadItemRows({{8810001, 19, 1}, {8810002, 19, 2}, {8841019}});
    const struct {
        int radio;
        int32_t item;
        int list;
        int kind;  // 0: nothing asked
        int mode;
    } cases[] = {
        {12001, 8810001, 0, 37540, 0}, {12002, 8810002, 1, 37541, 0}, {12003, 8810002, 2, 37542, 0},
        {12002, 8841019, 1, 70926, 1}, {12003, 8841019, 2, 70926, 2}, {12004, 8841019, 3, 70926, 3},
        {12014, 8841019, 4, 70926, 4}, {12017, 8841019, 5, 70926, 11}, {12018, 8841019, 6, 70926, 12},
        {12004, 8810002, 3, 0, 0},  // the tab's own item only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        for (int s = 0; s < MyInfoState::kInvenSlots; ++s) g_MyInfoState.m_aInven[2][s].Clear();
        keyfix::PutItem(3, 4, c.item);
        g_MyInfoState.ClearSkillLists();
        Learn(c.list, 2, 600, 3, 3);
        g_nTaeHwaLowerMode = 0;
        Tab(c.radio);
        ResetMessageBox();
        Tap(d, 12105 + 2);
        EXPECT_EQ(fixture::MessageBoxShows(c.kind), c.kind != 0);
        if (c.kind) EXPECT_EQ(g_MessageBoxDialog.m_nUserValue, 2);
        EXPECT_EQ(g_nTaeHwaLowerMode, c.mode);
    }
    // A skill at level 1 has nothing to lower; the base tab refuses its own skills with a line.
    g_MyInfoState.ClearSkillLists();
    Learn(0, 2, 600, 1, 1);
    keyfix::PutItem(3, 4, 8810001);
    Tab(12001);
    ResetMessageBox();
    Tap(d, 12107);
    EXPECT_FALSE(fixture::MessageBoxShows(37540));
    Learn(0, 2, 5, 3, 3);
    g_SystemMsg = CSystemMsg();
    Tap(d, 12107);
    EXPECT_EQ(Line(0), u"not lowered");
}

TEST_F(TaeHwaGrowth, TheResetAnswerSendsTheSecondListsSkillWithTheItemsSlot) {
    Learn(1, 3, 21305, 5, 5);
    keyfix::PutItem(3, 9, 8841016);
    Tab(12002);
    Mark();
    OnTaeHwaResetConfirm(12123);
    auto sent = SentIds(746);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Request(746, 24, 0, {{12, 21305}, {16, 3}}, 4);
    expected[20] = 9;
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(g_nTaeHwaResetButton, -1);
    // Without the item the request keeps its defaults; a button in state 3 sends nothing.
    g_MyInfoState.m_aInven[2][9].Clear();
    Mark();
    OnTaeHwaResetConfirm(12123);
    sent = SentIds(746);
    ASSERT_EQ(sent.size(), 1u);
    Bytes defaults = Request(746, 24, 0, {});
    defaults[16] = defaults[17] = defaults[18] = defaults[19] = 0xFF;
    EXPECT_EQ(sent[0], defaults);
    d->GetButton(12123)->m_nState = 3;
    Mark();
    OnTaeHwaResetConfirm(12123);
    EXPECT_TRUE(SentIds(746).empty());
    // Another tab: nothing.
    d->GetButton(12123)->m_nState = 0;
    Tab(12003);
    Mark();
    OnTaeHwaResetConfirm(12123);
    EXPECT_TRUE(SentIds(746).empty());
}

// A skill's next TaeHwa level asks a player level of its data record: entry 165 + level on the
// third tab, entry 1 + level on the last (unless the record is excluded).
TEST_F(TaeHwaGrowth, SomeSkillsNeedAPlayerLevelFromTheirDataRecord) {
    if (!g_M000011Tbl.Find(21105)) {
        auto record = [](int32_t id, uint8_t excluded) {
            SkillDataRec r;
            r.id = id;
            r.b4 = excluded;
            r.effects.resize(5);
            for (int level = 0; level < kSkillLevels; ++level) {
                r.effects[0].values[level] = 50.0f + level + 0.75f;  // entry 1 + level
                r.effects[4].values[level] = 70.0f + level + 0.75f;  // entry 165 + level
            }
            return r;
        };
        const auto bytes = fixture::SkillDataFile({record(21105, 0), record(61101, 0), record(61201, 1)});
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    // Loaded after the set-up's skill list: the list keeps its own highest levels.
    Cap(21105, 20);
    Cap(61101, 20);
    Cap(61201, 20);
    const struct {
        int radio, list;
        int32_t id;
        int growth, level;
        const char16_t* line;  // empty: the level is enough
    } cases[] = {
        {12003, 2, 21105, 2, 71, u"from level 72"},  // 70 + 2 + 0.75, truncated
        {12003, 2, 21105, 2, 72, u""},
        {12018, 6, 61101, 3, 52, u"from level 53"},
        {12018, 6, 61101, 3, 53, u""},
        {12018, 6, 61201, 3, 1, u""},  // excluded: no level asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        g_MyInfoState.ClearSkillLists();
        BaseSum(18);
        Learn(c.list, 0, c.id, 1, c.growth);
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        Tab(c.radio);
        g_SystemMsg = CSystemMsg();
        uint32_t seq = 0;
        const auto sent = Raise(0, &seq);
        if (*c.line) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(Line(0), std::u16string(c.line));
            EXPECT_EQ(g_SystemMsg.GetColor(CSystemMsg::kLines - 1) & 0xFFFFFFu, 0xFF6464u);
        } else {
            // The level is met: the tab's own sums decide next (tab 3 passes with the base; the
            // last tab's 150 is not reached here).
            EXPECT_NE(Line(0), u"from level 72");
            EXPECT_NE(Line(0), u"from level 53");
            EXPECT_EQ(sent.size(), c.radio == 12003 ? 1u : 0u);
        }
    }
}

}  // namespace
