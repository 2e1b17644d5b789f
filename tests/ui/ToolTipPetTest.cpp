// The lines of pets: the level tables of the pets 9210000-9299999 by where the pet is shown,
// and the grown pets' level values and packed stats.
#include <gtest/gtest.h>

#include <cstring>

#include "ToolTipFamilyFixture.h"
#include "data/M000011Tbl.h"
#include "objects/jObject_PET.h"
#include "support/ScrambledFileWriter.h"
#include "ui/ToolTipPet.h"

namespace {

using namespace familytest;

// Tests load pet rows built by Pet, make an item record with PetItem and ask LinesAt for the lines
// at a page and slot. The page decides whether the values come from the record, the player's own
// pet or level 1. The progress state, report flags and skill table are globals, so TearDown puts
// them back before the base class cleans up.
class PetTips : public FamilyTipTest {
protected:
    void SetUp() override {
        FamilyTipTest::SetUp();
        // 1015321 has a real format because the owner's name is put into it: "Of Boss".
        UseTexts({1015037, 1015063, 220006, 1015022, 151020, 151021, 1015003, 220035, 1015079, 1015078, 1015005, 1130148,
                  1130149, 1015036, 1015322, 1015323, 1015324, 1015325, 1022084, 1022080, 1130150, 1022060, 1022082},
                 {{1015321, "Of %s"}});
        g_nPetProgressState = 0;
    }
    void TearDown() override {
        g_nPetProgressState = 0;
        for (uint8_t& f : g_SpecialSlotReportFlags) f = 0;
        g_M000011Tbl = m_savedSkills;
        FamilyTipTest::TearDown();
    }
    // A pet whose level L has HP 100 L, experience 200 L, attack 105, defence 10 L and the values
    // M-P 1-4 (M the attack).
    static fixture::PetRow Pet(int32_t id, int kindByte, int required = 5, int type = 1) {
        // The kind byte picks the set of lines: 1 the full lines, 2 the short ones and 3 those of
        // a grown pet. Type 1 ends the full lines with T1015079, type 2 the short ones with
        // T1015078.
        fixture::PetRow r;
        r.id = id;
        r.name = u"Rex";
        r.d = kindByte;
        r.c = required;
        r.w = type;
        // Index l is level l + 1. The attack of 105 is chosen to show the rounding of the range:
        // 94.5 and 115.5 are cut to "94 ~ 115".
        for (int l = 0; l < 10; ++l) {
            r.k[l] = 100 * (l + 1);
            r.j[l] = 200 * (l + 1);
            r.mu[l][0] = 105;
            r.mu[l][1] = 10 * (l + 1);
            r.mu[l][2] = 3;
            r.mu[l][3] = 4;
        }
        return r;
    }
    // The copy is taken when the fixture is constructed, before a test body can load its own
    // skills.
    M000011Tbl m_savedSkills = g_M000011Tbl;
    // The argument word has two meanings: the current HP of an ordinary pet, or the packed stats
    // of a grown one.
    static _ITEM_INFO PetItem(int32_t id, const char* name, int level, int32_t word, int32_t exp) {
        _ITEM_INFO item = Item(id);
        // At most 20 bytes are copied. A name of 20 or more gets no terminator from here, which
        // the reader must allow for by stopping at 19.
        std::memcpy(item.abyState6, name, std::strlen(name) < 20 ? std::strlen(name) : 20);
        item.byState7 = static_cast<uint8_t>(level);
        item.anState8[0] = word;
        item.anState8[1] = exp;
        return item;
    }
};

TEST_F(PetTips, PetLinesByWhereThePetIsShown) {
    // The second pet requires level 120 and has type 2. The third has type 3, for which there is
    // no type line.
    ASSERT_TRUE(fixture::LoadPetRows({Pet(9210011, 1), Pet(9210021, 2, 120, 2), Pet(9210031, 1, 5, 3)}));
    // The same pet is asked for at several pages. At page 5, 300 of level 3's 600 gives 50.0%. At
    // pages 10 and 11 level 2 counts as complete, so the record's experience of 1 is ignored. At
    // page 7 even the level 7 and the 80 give way to level 1's 100 / 100.
    struct Case {
        _ITEM_INFO item;
        int page;
        std::vector<std::string> lines;
    } cases[] = {
        {PetItem(9210011, "Bo", 3, 80, 300), 5,
         {"Rex", "T1015063| Bo", "T220006| 5", "T1015022| 3", "T151020| 80 / 300", "T151021| 50.0%",
          "T1015003| 94 ~ 115", "T220035|30", "T1015079"}},
        // A shop list: the pet's level with the whole level's experience.
        {PetItem(9210011, "Bo", 2, 80, 1), 10,
         {"Rex", "T1015063| Bo", "T220006| 5", "T1015022| 2", "T151020| 80 / 200", "T151021| 100.0%",
          "T1015003| 94 ~ 115", "T220035|20", "T1015079"}},
        {PetItem(9210011, "Bo", 2, 80, 1), 11,
         {"Rex", "T1015063| Bo", "T220006| 5", "T1015022| 2", "T151020| 80 / 200", "T151021| 100.0%",
          "T1015003| 94 ~ 115", "T220035|20", "T1015079"}},
        // A storage page: level 1's values.
        {PetItem(9210011, "Bo", 7, 80, 1), 7,
         {"Rex", "T1015063| Bo", "T220006| 5", "T1015022| 1", "T151020| 100 / 100", "T151021| 100.0%",
          "T1015003| 94 ~ 115", "T220035|10", "T1015079"}},
        // The short lines: name, requirement and level, then the type.
        {PetItem(9210021, "Bo", 3, 80, 300), 5, {"Rex", "T1015063| Bo", "T220006| 120", "T1015022| 3", "T1015078"}},
        // A level outside the ten: no table lines; a type other than 1 and 2: no type line.
        {PetItem(9210031, "Bo", 11, 80, 300), 5, {"Rex", "T1015063| Bo", "T220006| 5", "T1015022| 11"}},
    };
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item = c.item;
        // The comparison call marks the shared tooltip's flag, which is what the loop checks.
        call.compare = 1;
        const std::vector<Line> lines = LinesAt(call, c.page, 3);
        EXPECT_EQ(JoinedLines(lines), c.lines) << c.item.nItemID << " page " << c.page;
        EXPECT_TRUE(g_ToolTip.m_bCannotUse) << "even in the comparison call";
        // The flag is put back so that the next case has to set it itself.
        g_ToolTip.m_bCannotUse = false;
    }
    const std::vector<Line> shortLines = LinesAt(PetItem(9210021, "Bo", 3, 80, 300), 5, 3);
    // The third line is indexed below, so the test stops here if there are fewer. In that line
    // piece 0 is the label and piece 1 the value.
    ASSERT_GE(shortLines.size(), 3u);
    EXPECT_EQ(shortLines[2][1].colour, kRed) << "required level 120 above the player's 100";
}

TEST_F(PetTips, TheOwnPetsMaximumTakesItsEquipmentBonus) {
    fixture::PetRow row = Pet(9210011, 1);
    // Index 3 is level 4. With a need of 0 a percentage would mean dividing by zero, so the line
    // has to be left out.
    row.j[3] = 0;  // level 4 needs nothing: no percentage
    ASSERT_TRUE(fixture::LoadPetRows({row}));
    m_writer.items.cat20.Append(fixture::MakeItem<ItemRec9220011>(9220011));
    // The equipment's first value raises the maximum: level 3's 300 plus 50 gives 350.
    m_writer.items.cat20[0].w2[0] = 50;
    Load(m_writer);
    MyPetInfo& own = g_MyInfoState.m_PetInfo;
    // Ten bytes are the four UTF-16 letters and their terminator.
    std::memcpy(own.szName, u"Mine", 10);
    own.m_byPetLevel = 3;
    own.m_nPetValue2 = 70;
    jObject_PET* pet = m_project->GetPet(0);
    ASSERT_NE(pet, nullptr);
    // The bonus is found through the accessory id of the pet object, not through the item record.
    pet->m_nAccessoryId = 9220011;
    const _ITEM_INFO item = PetItem(9210011, "Bo", 3, 80, 300);
    // Page 0, slot 10 is the view of the player's own pet. Name, level and current value come from
    // m_PetInfo, so "Mine" and 70 replace the record's "Bo" and 80.
    std::vector<Line> lines = LinesAt(item, 0, 10);
    ASSERT_NE(FindLine(lines, "T151020"), nullptr);
    EXPECT_EQ(Joined(*FindLine(lines, "T1015063")), "T1015063| Mine");
    EXPECT_EQ(Joined(*FindLine(lines, "T151020")), "T151020| 70 / 350");
    // On the pet tab the same record shows its own 80 and the plain maximum of 300, without the
    // equipment's 50.
    lines = LinesAt(item, 5, 3);
    EXPECT_EQ(Joined(*FindLine(lines, "T151020")), "T151020| 80 / 300") << "the pet tab's view";
    // The item still says level 3. The level 4 stored here is the one that reaches the entry with
    // the need of 0.
    own.m_byPetLevel = 4;
    lines = LinesAt(item, 0, 10);
    EXPECT_EQ(FindLine(lines, "T151021"), nullptr) << "a need of 0 has no percentage";
    EXPECT_NE(FindLine(lines, "T1015003"), nullptr);
    // Both the pet object and the player's pet info outlive this block, so they are cleared for
    // what runs next.
    pet->m_nAccessoryId = 0;
    own = MyPetInfo{};
}

// Page 7 normally shows level 1. When a visible slot window reports the item, the record's own
// level and stats are used instead.
TEST_F(PetTips, ASlotWindowReportingTheItemShowsThePetsOwnValues) {
    ASSERT_TRUE(fixture::LoadPetRows({Pet(9210011, 1), Pet(9230011, 3)}));
    const _ITEM_INFO pet = PetItem(9210011, "Bo", 3, 80, 300);
    _ITEM_INFO grown = PetItem(9230011, "Bo", 3, 0x02A0C8A3, 50);
    // An expiry of -1 lets the stats appear; with 0 this pet would have no stat lines.
    grown.nDate = -1;
    // The dialog is visible in both cases, so the report flag is the one thing that differs
    // between them.
    MakeDialog(70513, 0, 0, 10, 10)->SetVisible(true);
    struct Case {
        bool reported;
        // Without the report the grown pet's stats are read from the pet tab's slot 3. This test
        // puts nothing there, hence the +0 values.
        std::string petLevel, grownLevel, grownStat;
    } cases[] = {{true, "T1015022| 3", "T1015022| 3", "T1022084| +5 \t\t\t|T1022080| +16"},
                 {false, "T1015022| 1", "T1015022| 1", "T1022084| +0 \t\t\t|T1022080| +0"}};
    for (const Case& c : cases) {
        g_SpecialSlotReportFlags[kReportShoutSlot] = c.reported;
        std::vector<Line> lines = LinesAt(pet, 7, 3);
        // FindLine returns null for a line that is absent, so the check must stop the test before
        // the pointer is used.
        ASSERT_NE(FindLine(lines, "T1015022"), nullptr);
        EXPECT_EQ(Joined(*FindLine(lines, "T1015022")), c.petLevel) << c.reported;
        lines = LinesAt(grown, 7, 3);
        ASSERT_NE(FindLine(lines, "T1022084"), nullptr);
        EXPECT_EQ(Joined(*FindLine(lines, "T1015022")), c.grownLevel) << c.reported;
        EXPECT_EQ(Joined(*FindLine(lines, "T1022084")), c.grownStat) << c.reported;
    }
}

// In anOwner, slot 0 is the owner pet's id, slot 1 a skill id and slot 2 the bonus. The title
// needs just the first; the owner line also needs the skill's record.
TEST_F(PetTips, AnOwnerValueNamesItsPetInTheTitle) {
    fixture::PetRow owner = Pet(9210021, 1);
    owner.name = u"Boss";
    ASSERT_TRUE(fixture::LoadPetRows({Pet(9210011, 1), owner}));
    ItemTipCall call;
    call.item = PetItem(9210011, "Bo", 3, 80, 300);
    call.anOwner[0] = 9210021;
    std::vector<Line> lines = LinesAt(call, 5, 3);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Joined(lines[0]), "Of Boss");
    EXPECT_EQ(lines[0][0].colour, 0xFFFF8040u);
    EXPECT_EQ(FindLine(lines, "T1015037"), nullptr) << "no skill record, no owner line";
    // With the skill's record the owner line names it and its bonus in red.
    SkillDataRec skill;
    skill.id = 1001;
    std::memcpy(skill.name, u"Bite", 10);
    // The skill goes through a file image and LoadBytes, so the global table is filled by its own
    // loader.
    const auto bytes = fixture::SkillDataFile({skill});
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    call.anOwner[1] = 1001;
    call.anOwner[2] = 7;
    lines = LinesAt(call, 5, 3);
    const Line* owned = FindLine(lines, "T1015037");
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(Joined(*owned), "T1015037|Bite|+7");
    // Piece 0 is the label, 1 the skill's name and 2 the bonus.
    EXPECT_EQ((*owned)[2].colour, kRed);
    // The saved table returns before the last case, which therefore has neither a skill record nor
    // an owner row. The title falls back to the pet's own name.
    g_M000011Tbl = m_savedSkills;
    call.anOwner[0] = 9219999;
    lines = LinesAt(call, 5, 3);
    EXPECT_EQ(Joined(lines[0]), "Rex") << "an owner without a record";
    EXPECT_EQ(FindLine(lines, "T1015037"), nullptr);
}

// The expected lines are put together from a head, the level lines and the stats. The cases vary
// the page, the shop call and the progress state, and two ids have rules of their own.
TEST_F(PetTips, GrownPetLinesStatsAndProgress) {
    fixture::PetRow grown = Pet(9230011, 3, 31);
    fixture::PetRow named = Pet(9232112, 3, 30);
    fixture::PetRow plain = Pet(9230021, 2);
    fixture::PetRow shown = Pet(9232065, 3, 30);
    // Level 3 needs 200 for these pets, so an experience of 50 gives 25.0%.
    for (fixture::PetRow* r : {&grown, &named, &shown}) r->j[2] = 200;
    // Level 1 needs 3, so an experience of 1 gives 33.3% and shows the one decimal place.
    grown.j[0] = 3;
    ASSERT_TRUE(fixture::LoadPetRows({grown, named, plain, shown}));
    g_MyInfoState.m_byLevel = 30;
    const int32_t word = 0x02A0C8A3;
    const std::vector<std::string> stats = {"T1022084| +5 \t\t\t|T1022080| +16", "T1130150| +25\t|T1022060| +5",
                                            "T1022082| +3"};
    // The grown pet's HP and defence grow with the level, 300 and 30 at level 3. The attack is one
    // number here, +105, not the range of an ordinary pet.
    auto Levels = [](int level, const std::string& pct) {
        return std::vector<std::string>{"T1015022| " + std::to_string(level), "T151021| " + pct,
                                        "T151020| +" + std::to_string(100 * level), "T1015005| +105",
                                        "T1130148| +" + std::to_string(10 * level), "T1130149| +3", "T1015036| +4"};
    };
    // Lines stay empty where they are composed further down. The exception is 9230021, a grown
    // pet's id with kind byte 2, which shows nothing but its title.
    struct Case {
        _ITEM_INFO item;
        int page;
        bool shop;
        int progress;
        std::vector<std::string> lines;
    } cases[] = {
        {PetItem(9230011, "Bo", 3, word, 50), 5, false, 0, {}},
        {PetItem(9230011, "Bo", 1, word, 1), 5, false, 0, {}},
        {PetItem(9230011, "Bo", 3, word, 50), 7, false, 0, {}},
        {PetItem(9232112, "1015322", 3, word, 50), 5, false, 2, {}},
        {PetItem(9232112, "Bo", 3, word, 50), 5, true, 4, {}},
        {PetItem(9230021, "Bo", 3, word, 50), 5, false, 0, {"Rex"}},
        {PetItem(9232065, "Bo", 3, word, 50), 5, false, 0, {}},
        {PetItem(9232065, "Bo", 3, word, 50), 23, false, 0, {}},
    };
    // The expected lines of the cases left empty above.
    auto With = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    std::vector<std::string> grownHead = {"Rex", "T1015063| Bo", "T220006| 31"};
    cases[0].lines = With(With(grownHead, Levels(3, "25.0%")), stats);
    cases[1].lines = With(With(grownHead, Levels(1, "33.3%")), stats);
    // Outside the windows' pages the stats are the pet tab's record's at the hovered slot.
    cases[2].lines = With(With(grownHead, Levels(1, "100.0%")), stats);
    // The word has to be in slot 3 of the pet tab, since the page 7 case takes its stats from
    // there. The level lines of that case still show level 1 and 100.0%.
    g_MyInfoState.m_aInven[4][3].anState8[0] = word;
    // A stored name that is the number of a text is replaced by that text, in the title as well as
    // in the name line. Progress state 2 adds T1015324 between the level lines and the stats.
    cases[3].lines = With(With(With({"T1015322", "T1015063| T1015322", "T220006| 30"}, Levels(3, "25.0%")), {"T1015324"}), stats);
    // In the shop call the name line shows the table's name "Rex" in place of the record's "Bo",
    // and no progress line appears for state 4.
    cases[4].lines = With(With({"Rex", "T1015063| Rex", "T220006| 30"}, Levels(3, "25.0%")), stats);
    cases[6].lines = With(With({"Rex", "T1015063| Bo", "T220006| 30"}, Levels(3, "25.0%")), stats);
    // At page 23 this pet falls back to level 1 and has no stats at all.
    cases[7].lines = With({"Rex", "T1015063| Bo", "T220006| 30"}, Levels(1, "100.0%"));
    // The loop works on references because it writes the expiry into the cases, and the checks
    // after it use cases[0] and cases[6] again.
    for (Case& c : cases) {
        c.item.nDate = -1;
        // This id shows its stats on the pet tab even with an expiry of 0, which hides them for
        // 9230011.
        if (c.item.nItemID == 9232065) c.item.nDate = 0;
        g_nPetProgressState = c.progress;
        const std::vector<Line> lines = LinesAt(c.item, c.page, 3, c.shop);
        EXPECT_EQ(JoinedLines(lines), c.lines) << c.item.nItemID << " page " << c.page;
    }
    // Required level 31 at the player's 30 is red, 30 white.
    std::vector<Line> lines = LinesAt(cases[0].item, 5, 3);
    EXPECT_EQ((*FindLine(lines, "T220006"))[1].colour, kRed);
    lines = LinesAt(cases[6].item, 5, 3);
    EXPECT_EQ((*FindLine(lines, "T220006"))[1].colour, kWhite);
    // An expiry of 0 hides the stats.
    _ITEM_INFO lasting = cases[0].item;
    lasting.nDate = 0;
    EXPECT_EQ(FindLine(LinesAt(lasting, 5, 3), "T1022084"), nullptr);
}

// From the top the word holds 9 bits, three fields of 6 and one of 5. For 0x02A0C8A3, shifting
// right by 23, 17, 11, 5 and 0 and masking gives 5, 16, 25, 5 and 3. The first field keeps the
// sign: -1 gives -1 there but 63, 63, 63 and 31 below, and 0x7FFFFFFF gives 255.
TEST_F(PetTips, ThePackedStatWordSplitsIntoFiveStats) {
    struct Case {
        int32_t word;
        int32_t stats[5];
    } cases[] = {{0x02A0C8A3, {5, 16, 25, 5, 3}}, {0, {0, 0, 0, 0, 0}}, {-1, {-1, 63, 63, 63, 31}},
                 {0x7FFFFFFF, {255, 63, 63, 63, 31}}};
    for (const Case& c : cases) {
        int32_t out[5];
        CItemManager::SplitPetTime(c.word, out);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(out[i], c.stats[i]) << c.word << " stat " << i + 1;
    }
}

TEST_F(PetTips, APetsNameFromOutsideIsCutAndItsColourTagsMadePlain) {
    char16_t out[257];
    uint8_t bytes[20];
    // All 20 bytes are filled with no zero among them, so the reader has to stop by its own count.
    std::memset(bytes, 'a', sizeof bytes);
    PetNameFromBytes(bytes, out, 257);
    EXPECT_EQ(std::u16string(out), std::u16string(19, u'a')) << "at most 19 bytes are read";
    std::memset(bytes, 0, sizeof bytes);
    // The opening brace becomes a parenthesis and the closing one stays. That is enough, because a
    // tag can't begin without its opener.
    std::memcpy(bytes, "{FF0000}Bo", 10);
    PetNameFromBytes(bytes, out, 257);
    EXPECT_EQ(std::u16string(out), u"(FF0000}Bo") << "no colour tag opener is left";
}

TEST_F(PetTips, PetBoxesShowTheirLinesInTheBackBuffer) {
    // The first pet requires 120, above the player's 100, so its box contains red. The grown one
    // requires 5 and its box must have none.
    ASSERT_TRUE(fixture::LoadPetRows({Pet(9210011, 1, 120), Pet(9230011, 3, 5)}));
    // The hover names kind 5, slot 3, and the record is put into that same slot of the pet tab
    // below, so the two agree.
    g_HoverInfo.Set(5, 3, 11000);
    _ITEM_INFO pet = PetItem(9210011, "Bo", 3, 80, 300);
    g_MyInfoState.m_aInven[4][3] = pet;
    DrawInventoryItem(pet);
    EXPECT_GT(BoxPixels(0x54B1FF), 0) << "the title";
    EXPECT_GT(BoxPixels(0xB1A7FF), 0) << "the labels";
    EXPECT_GT(BoxPixels(0xFF0000), 0) << "the level the player lacks";
    _ITEM_INFO grown = PetItem(9230011, "Bo", 3, 0x02A0C8A3, 50);
    // This lets the stat lines into the box, as they are hidden for an expiry of 0.
    grown.nDate = -1;
    DrawInventoryItem(grown);
    EXPECT_GT(BoxPixels(0x54B1FF), 0);
    EXPECT_GT(BoxPixels(0xFFFFFF), 0) << "the values";
    EXPECT_EQ(BoxPixels(0xFF0000), 0);
}

}  // namespace
