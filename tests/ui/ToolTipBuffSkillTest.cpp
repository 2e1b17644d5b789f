// The buff-bar icon's tooltip and the skill tooltip: what each queues, in which colours, where
// the box goes, and when nothing is drawn.
#include "ToolTipFixture.h"

#include <algorithm>

#include "gui/CGUIDialog.h"
#include "media/device/jD3DDevice.h"
#include "platform/MessageBox.h"
#include "protocol/TimedEffectMessages.h"
#include "stage/StageKeyLocks.h"
#include "ui/events/minigames/EventChoiceWindows.h"

namespace {

using tiptest::Caught;
using tiptest::CaughtBox;
using tiptest::QueuedLine;

// Colours are ARGB with full alpha, as they are queued with the text.
constexpr uint32_t kWhite = 0xFFFFFFFF, kName = 0xFF54B1FF, kBody = 0xFF64FF64, kMinutes = 0xFFFF6464,
                   kRed = 0xFFFF0000, kLabel = 0xFFB1A7FF;

// The short texts keep the expected lines readable. Those with %d or %s are formats that the
// tooltip fills in, such as "Next 4" from "Next %d".
const std::vector<std::pair<int32_t, std::string>> kTexts = {
    {1090088, "%d min"}, {220000, "Kind"},    {1090067, "Active"},  {1090028, "Passive"},  {220003, "Weapon"},
    {101000, "Any"},     {101102, "Sword"},   {220004, "Count"},    {220005, "Cond"},      {220007, "Lv %d"},
    {220008, "Next %d"}, {1015344, "Soul"},   {1074038, "Owner %s"}, {1074156, "Shared"}, {1015353, "Step"},
};

// A buff tip needs three things at once: the bar's dialog visible, the icon's id and rectangle set
// in g_ToolTip, and the mouse inside that rectangle. SetUp arranges all three for the tonic, and
// each test then changes one of them.
class BuffTip : public tiptest::TipTest {
protected:
    void SetUp() override {
        TipTest::SetUp();
        Texts(kTexts);
        // The bar spans (600, 300) to (800, 340) and so holds the icon that Hover places at (610,
        // 310).
        m_bar = MakeDialog(18621, 600, 300, 200, 40);
        m_bar->SetVisible(true);
        fixture::ItemFileWriter w;
        auto tonic = fixture::MakeItem<ItemRec8800000>(8843231, u"Tonic");
        fixture::SetText(tonic.description, u"Heals");
        w.items.cat11.Append(tonic);
        // The mark gets no description, so its owner line comes directly after the name.
        auto mark = fixture::MakeItem<ItemRec8800000>(8871611, u"Mark");
        w.items.cat11.Append(mark);
        auto guard = fixture::MakeItem<ItemRec8800000>(8871713, u"Guard");
        fixture::SetText(guard.description, u"Holds");
        w.items.cat11.Append(guard);
        auto scroll = fixture::MakeItem<ItemRec8800000>(7810515, u"Scroll");
        fixture::SetText(scroll.description, u"Reads");
        // The scroll is stored in another category than the other buffs, so its tip has to look
        // the record up there.
        w.items.cat18.Append(scroll);
        Items(w);
        Hover(8843231);
    }
    void TearDown() override {
        // The name is a global that the shared mark's test sets. Clearing it keeps later tips free
        // of it.
        g_szTimed647Name.clear();
        TipTest::TearDown();
    }
    // The icon at (610, 310)-(640, 340) shows the id; the mouse rests inside it.
    void Hover(int32_t id) {
        // This stands in for what drawing the bar leaves behind. It must be called again after a
        // tip that found the mouse outside, since that tip resets the ids to 0.
        g_ToolTip.m_nBuffIconId = id;
        g_ToolTip.m_rcBuffIcon = RECT{610, 310, 640, 340};
        g_ToolTip.m_nBuffSlotId = 18622;
        MouseAt(620, 320);
    }
    CGUIDialog* m_bar = nullptr;
};

TEST_F(BuffTip, NameDescriptionAndTheMinuteUnderWayAtTheMouse) {
    struct Case {
        int32_t steps;
        const char* minutes;
    };
    // A minute is 2400 steps, and the minute under way counts as a whole one: steps / 2400 + 1. So
    // 2399 gives 1, 2400 gives 2, and 72000 gives 30 + 1 = 31. Zero still shows 1.
    for (const Case& c : {Case{2399, "1 min"}, Case{2400, "2 min"}, Case{0, "1 min"}, Case{24000 * 3, "31 min"}}) {
        g_MyInfoState.m_nTimer89Time = c.steps;
        Caught().clear();
        g_ToolTip.ShowBuffTip();
        ASSERT_EQ(Boxes().size(), 1u) << c.steps;
        const CaughtBox& b = Boxes()[0];
        EXPECT_EQ(b.x, 620);
        EXPECT_EQ(b.y, 320) << "at the mouse itself";
        ASSERT_EQ(b.Texts(), (std::vector<std::string>{"Tonic", "Heals", c.minutes})) << c.steps;
        EXPECT_EQ(b.lines[0].colour, kName);
        EXPECT_FLOAT_EQ(b.lines[0].scale, 0.8f);
        EXPECT_EQ(b.lines[1].colour, kBody);
        EXPECT_EQ(b.lines[2].colour, kMinutes);
    }
}

TEST_F(BuffTip, SomeBuffsShowNoMinutesAndANegativeTimeShowsNone) {
    // The guard shows no minutes because of its id and not because its countdown is zero, for the
    // tonic shows "1 min" at zero.
    Hover(8871713);
    g_ToolTip.ShowBuffTip();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Texts().size(), 2u) << "name and description only";
    Caught().clear();
    Hover(8843231);
    g_MyInfoState.m_nTimer89Time = -2400;
    g_ToolTip.ShowBuffTip();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Texts().size(), 2u);
}

TEST_F(BuffTip, TheScrollGroupReadsItsOwnRecordsAndTimer) {
    Hover(7810515);
    // Four full minutes are left, so the fifth is under way. The tonic's countdown is not set, so
    // reading that one would show "1 min".
    g_MyInfoState.m_nTimer645Time = 2400 * 4;
    g_ToolTip.ShowBuffTip();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Texts(), (std::vector<std::string>{"Scroll", "Reads", "5 min"}));
}

TEST_F(BuffTip, TheSharedMarkShowsOnlyTheFirstTwoCharactersOfTheNameAndNoMarkup) {
    Hover(8871611);
    // The name has 15 characters. Two of them stay and 13 become stars, and the opening brace
    // turns into a parenthesis so that the font code cannot read a colour tag out of a player's
    // name.
    g_szTimed647Name = u"{0xFF0000}Rogue";
    g_ToolTip.ShowBuffTip();
    ASSERT_EQ(Boxes().size(), 1u);
    const std::vector<std::string> t = Boxes()[0].Texts();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[1], "Owner (0*************");
    EXPECT_EQ(t[2], "Shared");
}

TEST_F(BuffTip, LeavingTheIconClearsItAndCoveringDialogsHideTheTip) {
    // The rectangle is half-open, as with Win32 RECT tests: x = 640 is the first column outside.
    // Leaving also forgets the icon, so the tip stays away until the bar reports one again.
    MouseAt(640, 320);  // the right edge is outside
    g_ToolTip.ShowBuffTip();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(g_ToolTip.m_nBuffIconId, 0);
    EXPECT_EQ(g_ToolTip.m_nBuffSlotId, 0);

    struct Case {
        int dialog;
        bool visible, hides;
    };
    // Dialogs 11000 and 800000 hide the tip while they show. Dialog 15335 hides it by merely
    // existing, even when invisible. Every cover lies over the mouse point.
    for (const Case& c : {Case{11000, true, true}, Case{11000, false, false}, Case{800000, true, true},
                          Case{15335, false, true}, Case{15335, true, true}}) {
        Hover(8843231);
        CGUIDialog* cover = MakeDialog(c.dialog, 500, 200, 300, 300);
        cover->SetVisible(c.visible);
        Caught().clear();
        g_ToolTip.ShowBuffTip();
        EXPECT_EQ(Boxes().empty(), c.hides) << c.dialog << (c.visible ? " shown" : " hidden");
        cover->SetVisible(false);
        // Hiding is not enough for 15335, which counts while invisible too, so the dialog gives up
        // its id.
        cover->m_nID = 1;  // out of the way of the next case
    }
    Hover(8843231);
    m_bar->SetVisible(false);
    Caught().clear();
    g_ToolTip.ShowBuffTip();
    EXPECT_TRUE(Boxes().empty()) << "only while the buff bar shows";
}

// Copies at most 31 characters of the name. The maximum level is kept in a byte, so it must stay
// below 256.
SkillDataRec Skill(int32_t id, const char16_t* name, int maxLevel, std::vector<SkillEffect> effects) {
    SkillDataRec r;
    r.id = id;
    for (int i = 0; name[i] && i < 31; ++i) r.name[i] = name[i];
    r.t6 = static_cast<uint8_t>(maxLevel);
    r.effects = std::move(effects);
    return r;
}

// The value for level n is base + (n - 1) * 1.5, so neighbouring levels always differ. A base of
// 10 gives 13 at level 3 and 14.5 at level 4.
SkillEffect Effect(uint16_t kind, float base) {
    SkillEffect e;
    e.kind = kind;
    for (int l = 0; l < kSkillLevels; ++l) e.values[l] = base + static_cast<float>(l) * 1.5f;
    return e;
}

// The attribute table decides which effects get a line. Kinds 12 and 73 are shown, 20 is switched
// off, and 21 has a job mask that leaves out the player's job 2.
class SkillTip : public tiptest::TipTest {
protected:
    void SetUp() override {
        TipTest::SetUp();
        Texts(kTexts);
        Attributes({{12, "Power", 0xFFFF, true}, {73, "Rate", 0xFFFF, true}, {20, "Hidden", 0xFFFF, false},
                    {21, "Other job", 0x0001, true}});
        g_MyInfoState.m_cJob1 = 2;
        MouseAt(300, 200);
    }
    void TearDown() override {
        // Each of these globals can suppress the skill tip. They are put back here so that a test
        // which stops early cannot silence the ones after it.
        g_bGmHideInterface = 0;
        g_MyInfoState.m_nPlayerDisplayMode = 0;
        g_nEventChoiceRow = -1;
        TipTest::TearDown();
    }
    // Reports a wrong number of boxes as a failure, but still returns something to read. The empty
    // box keeps the caller from indexing an empty list, since a fatal assertion cannot be used in
    // a function that returns a value.
    const CaughtBox& Only() {
        EXPECT_EQ(Boxes().size(), 1u);
        static const CaughtBox none;
        return Boxes().empty() ? none : Boxes()[0];
    }
};

TEST_F(SkillTip, BelowTheMaximumEachValueHasTheNextLevelsBesideIt) {
    // Four effects are given but two appear, since kinds 20 and 21 are filtered out by the table.
    Skills({Skill(5001, u"Slash", 5, {Effect(12, 10.0f), Effect(73, 2.2f), Effect(20, 1), Effect(21, 1)})});
    Learn(5001, 3);
    g_ToolTip.ShowSkillTip(5001);
    const CaughtBox& b = Only();
    EXPECT_EQ(b.x, 300);
    EXPECT_EQ(b.y, 230) << "30 below the mouse";
    // Each attribute queues four pieces: label and value for this level, then label and value for
    // the next. Power is 13 and then 14.5, shown as 14. Rate keeps its decimal in the first column
    // (5.2) and loses it in the second (6.7 shows as 6).
    const std::vector<std::string> want = {"Slash ", "Kind ",    "Passive", "Weapon ",  "Any ",   "Lv 3",
                                           "Next 4", "Power : ", "  13",    "Power : ", "14",     "Rate : ",
                                           "  5.2",  "Rate : ",  "6"};
    ASSERT_EQ(b.Texts(), want);
    EXPECT_EQ(b.Find("Next 4")->x, 128);
    EXPECT_EQ(b.Find("Next 4")->colour, kRed);
    EXPECT_EQ(b.lines[7].colour, kLabel);
    EXPECT_EQ(b.lines[8].colour, kWhite);
    // The next level's column starts at x = 128 for the labels too, and its values are red where
    // the current ones are white.
    EXPECT_EQ(b.lines[9].x, 128);
    EXPECT_EQ(b.lines[10].colour, kRed);
}

TEST_F(SkillTip, AtTheMaximumOrTheLastLevelOfTheDataNoNextColumn) {
    struct Case {
        int maxLevel, level;
        const char* value;
    };
    // Level 5 of 5 gives 10 + 4 * 1.5 = 16. Level 40 is the last with data: 10 + 39 * 1.5 = 68.5,
    // shown as 68, and there is no next column although the maximum is 50. At level 45 there is
    // nothing to read, so the label stays without a value.
    for (const Case& c : {Case{5, 5, "  16"}, Case{50, 40, "  68"}, Case{50, 45, "Power : "}}) {
        Skills({Skill(5001, u"Slash", c.maxLevel, {Effect(12, 10.0f)})});
        Learn(5001, c.level);
        Caught().clear();
        g_ToolTip.ShowSkillTip(5001);
        const std::vector<std::string> t = Only().Texts();
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t.back(), c.value) << c.level << ": one value, none past level 40";
        EXPECT_EQ(std::count(t.begin(), t.end(), std::string("Power : ")), 1) << c.level;
        for (const std::string& s : t) EXPECT_EQ(s.rfind("Next", 0), std::string::npos) << c.level;
    }
}

TEST_F(SkillTip, ABuffBarSkillShowsTheValuesAtTheBuffsLevel) {
    Skills({Skill(5001, u"Slash", 5, {Effect(12, 10.0f)})});
    // The skill is learned at level 5 while the running buff has level 2. A slot id from the buff
    // bar selects the buff's level: 10 + 1.5 = 11.5, shown as 11 and not the 16 of level 5.
    Learn(5001, 5, 2);
    g_ToolTip.m_nBuffSlotId = 18622;
    g_ToolTip.ShowSkillTip(5001);
    EXPECT_EQ(Only().Texts().back(), "  11");
}

TEST_F(SkillTip, TheWeaponLineIsRedUnlessEitherWeaponSlotHoldsTheClass) {
    SkillDataRec r = Skill(5001, u"Slash", 5, {});
    r.b4 = 2;  // 8010001-8019999
    Skills({r});
    struct Case {
        int32_t main, second;
        uint32_t colour;
    };
    // The first and second cases use the two ends of the range, one in each weapon slot. 8020001
    // belongs to the next group, and empty hands count as a missing weapon.
    for (const Case& c : {Case{8010001, 0, kWhite}, Case{0, 8019999, kWhite}, Case{8020001, 0, kRed}, Case{0, 0, kRed}}) {
        g_MyInfoState.m_aEquip[0].nItemID = c.main;
        g_MyInfoState.m_aEquip[21].nItemID = c.second;
        Caught().clear();
        g_ToolTip.ShowSkillTip(5001);
        const QueuedLine* sword = Only().Find("Sword");
        ASSERT_NE(sword, nullptr);
        EXPECT_EQ(sword->colour, c.colour) << c.main << " " << c.second;
    }
}

TEST_F(SkillTip, CountedSkillsAndTheCountLine) {
    struct Case {
        uint16_t kind;
        bool counted;
    };
    for (const Case& c : {Case{12, true}, Case{13, true}, Case{31, true}, Case{32, true}, Case{11, false},
                          Case{14, false}, Case{33, false}, Case{73, false}}) {
        // The kind under test is the second entry, so the search has to look past the first. The
        // cases cover both edges of the pairs 12-13 and 31-32.
        Skills({Skill(5001, u"Slash", 5, {Effect(20, 1), Effect(c.kind, 1)})});
        EXPECT_EQ(g_ToolTip.IsCountedSkill(5001), c.counted) << c.kind;
    }
    EXPECT_FALSE(g_ToolTip.IsCountedSkill(5002)) << "no record";
    Skills({Skill(5001, u"Slash", 5, {})});
    EXPECT_FALSE(g_ToolTip.IsCountedSkill(5001)) << "no entries";

    SkillDataRec r = Skill(5001, u"Slash", 5, {Effect(31, 1)});
    // The flag switches the kind line from "Passive" to "Active". The count line then takes its 7
    // from the player's counts for this skill id.
    r.t1 = true;
    Skills({r});
    SkillCounts({{5001, 7}});
    g_ToolTip.ShowSkillTip(5001);
    const CaughtBox& b = Only();
    ASSERT_NE(b.Find("Count "), nullptr);
    ASSERT_NE(b.Find("7"), nullptr);
    EXPECT_NE(b.Find("Active"), nullptr) << "the kind flag's text";
}

TEST_F(SkillTip, AnAttributeMissingFromItsTableIsSkippedWithoutAMessageBox) {
    Skills({Skill(5001, u"Slash", 5, {Effect(99, 1), Effect(12, 10.0f)})});
    plat::dialog::ClearRecords();
    // The tip is built anew every frame, so a message box for the unknown kind 99 would come up
    // each time. Three frames must yield three boxes and no message.
    for (int frame = 0; frame < 3; ++frame) g_ToolTip.ShowSkillTip(5001);
    EXPECT_TRUE(plat::dialog::Records().empty());
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_NE(Boxes()[0].Find("Power : "), nullptr) << "the other attributes still show";
}

TEST_F(SkillTip, ASkillWithMoreLinesThanTheQueueHoldsKeepsTheBoundAndTheNextBoxStartsClean) {
    // Below the maximum level each effect queues four pieces, so 300 effects ask for 1200. What
    // does not fit must be dropped: flushing midway would draw text before its frame and lose the
    // title from the front of the box.
    std::vector<SkillEffect> many(300, Effect(12, 10.0f));
    Skills({Skill(5001, u"Slash", 5, many), Skill(5002, u"Thrust", 5, {Effect(12, 10.0f)})});
    Learn(5001, 3);
    g_ToolTip.ShowSkillTip(5001);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Texts().front(), "Slash ") << "no earlier line flushed out of its frame";
    EXPECT_LE(Boxes()[0].lines.size(), static_cast<size_t>(jFontManager::kQueueSize));
    // The margin of 8 shows that the queue was filled nearly to its end and that the tip did not
    // simply give up early.
    EXPECT_GT(Boxes()[0].lines.size(), static_cast<size_t>(jFontManager::kQueueSize - 8)) << "the lines that fit";
    Caught().clear();
    g_ToolTip.ShowSkillTip(5002);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Texts().front(), "Thrust ");
    // A second, small skill proves that none of the dropped or queued lines carry over into the
    // next box.
    EXPECT_LT(Boxes()[0].lines.size(), 20u);
}

TEST_F(SkillTip, NothingWhileTheInterfaceIsHiddenOrForBadIds) {
    Skills({Skill(5001, u"Slash", 5, {})});
    // Each condition is set alone and undone before the next, so no call is silenced by an earlier
    // one. The single check at the end covers them all, because any box that was caught would
    // still be in the list.
    g_ToolTip.ShowSkillTip(0);
    g_ToolTip.ShowSkillTip(-1);
    g_ToolTip.ShowSkillTip(5002);
    g_bGmHideInterface = 1;
    g_ToolTip.ShowSkillTip(5001);
    g_bGmHideInterface = 0;
    g_MyInfoState.m_nPlayerDisplayMode = 2;
    g_ToolTip.ShowSkillTip(5001);
    g_MyInfoState.m_nPlayerDisplayMode = 0;
    g_nEventChoiceRow = 0;  // an event choice waits for its screenshot
    g_ToolTip.ShowSkillTip(5001);
    g_nEventChoiceRow = -1;
    g_pMyPlayer = nullptr;
    g_ToolTip.ShowSkillTip(5001);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SkillTip, TheDrawnBoxIsFramedOnTheBackBuffer) {
    Skills({Skill(5001, u"Slash", 5, {Effect(12, 10.0f)})});
    Learn(5001, 3);
    // The background is cleared to black so that any other colour in the counted area was put
    // there by the tip. The area starts at (300, 230), 30 below the mouse.
    m_device->Clear(0xFF000000u, 1.0f);
    m_device->BeginScene();
    g_ToolTip.ShowSkillTip(5001);
    m_device->EndScene();
    // Text was drawn somewhere right of and below the box's point.
    int lit = 0;
    for (int y = 230; y < 330; ++y)
        for (int x = 300; x < 560; ++x) lit += Px(x, y) != 0;
    EXPECT_GT(lit, 100);
}

}  // namespace
