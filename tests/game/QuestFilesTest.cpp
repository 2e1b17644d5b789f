// The viewed-quest file of a character (.oqd): its name, what a load reads, when a save writes
// and what it writes; and the count of quests newly available that reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ListTables.h"
#include "game/MyInfoState.h"
#include "scenes/MyCharSelect.h"
#include "support/FixtureDir.h"
#include "support/MyInfoStateReset.h"
#include "support/QuestMessages.h"
#include "support/ScopedCwd.h"

namespace {

// Checks how the set of viewed quests moves between g_MyInfoState and a file per character under
// Data, and how that set lowers the count of new quests. SetName chooses the character, and the
// file name follows from the server index and that name. A load has to come before a save, because
// a save writes only for the character whose file was loaded. NewQuests adds rows to the global
// quest list table and runs the count on them. SetName zeroes the whole array first so that a
// shorter name leaves no tail of a longer one; the name has to fit the array.
void SetName(const std::u16string& name) {
    std::fill(std::begin(g_MyInfoState.m_szName), std::end(g_MyInfoState.m_szName), u'\0');
    std::copy(name.begin(), name.end(), g_MyInfoState.m_szName);
}

class ViewedQuests : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::ResetMyInfoState();
        // Server index 3 and the name Hana together make the file 3_Hana.oqd that the tests write
        // and read.
        g_MyCharSelect.m_nServerIndex = 3;
        SetName(u"Hana");
    }
    void TearDown() override {
        // The server index is a global that ResetMyInfoState is not relied on to restore, so it is
        // set back here.
        g_MyCharSelect.m_nServerIndex = 0;
        fixture::ResetMyInfoState();
    }
    std::vector<uint8_t> FileOf(const std::string& name) const { return fixture::ReadAll(cwd.Path() / "Data" / name); }
    // An entry whose flag is 0 counts as not viewed and is left out. The comparisons expect the
    // indexes in ascending order.
    std::vector<int32_t> Loaded() const {
        std::vector<int32_t> v;
        for (const auto& [index, flag] : g_MyInfoState.m_mapViewedQuest)
            if (flag) v.push_back(index);
        return v;
    }
    fixture::ScopedCwd cwd{"oqd"};
};

TEST_F(ViewedQuests, TheNameIsEscapedOnlyWhereItIsUnsafe) {
    // An unsafe character becomes a percent sign and two uppercase hex digits: '/' gives %2F and a
    // tab %09. The percent sign is escaped too, as %25, so a name that literally contains "%2F"
    // cannot end up with the same file as one that contains a slash.
    const struct {
        std::u16string name;
        std::u16string path;
    } cases[] = {
        {u"Hana", u"Data\\3_Hana.oqd"},
        {u"\uD64D\uAE38\uB3D9", u"Data\\3_\uD64D\uAE38\uB3D9.oqd"},  // a Korean name is a plain name
        {u"..", u"Data\\3_...oqd"},                                    // inside the file name dots are harmless
        {u"../../x", u"Data\\3_..%2F..%2Fx.oqd"},
        {u"a\\b:c*%", u"Data\\3_a%5Cb%3Ac%2A%25.oqd"},
        {u"t\tab", u"Data\\3_t%09ab.oqd"},
    };
    for (const auto& c : cases) {
        SetName(c.name);
        EXPECT_EQ(g_MyInfoState.ViewedQuestPath(), c.path);
    }
}

TEST_F(ViewedQuests, ALoadReadsWholeIndexesOnly) {
    // The second argument of ViewedQuestFile adds stray bytes after the indexes. Two indexes take
    // 8 bytes and 2 more make 10, so the incomplete third index is ignored; 3 bytes alone give
    // none. In the last row the repeated 7 is kept once.
    const struct {
        std::vector<uint8_t> bytes;
        std::vector<int32_t> indexes;
    } cases[] = {
        {fixture::ViewedQuestFile({4, 900}, 2), {4, 900}},  // 10 bytes: two indexes
        {fixture::ViewedQuestFile({}, 3), {}},
        {fixture::ViewedQuestFile({7, 7, 1}), {1, 7}},
    };
    for (const auto& c : cases) {
        cwd.Dir().Write("Data/3_Hana.oqd", c.bytes);
        g_MyInfoState.m_mapViewedQuest[55] = 1;  // a load starts from an empty set
        g_MyInfoState.LoadViewedQuests();
        EXPECT_EQ(Loaded(), c.indexes);
        EXPECT_EQ(g_MyInfoState.m_bViewedQuestLoaded, 1);
    }
    std::filesystem::remove(cwd.Path() / "Data" / "3_Hana.oqd");
    // The set still holds 1 and 7 from the last row, so the empty result shows that a load clears
    // it even when there is no file to read.
    g_MyInfoState.LoadViewedQuests();
    EXPECT_TRUE(Loaded().empty()) << "a missing file is an empty set";
    EXPECT_EQ(g_MyInfoState.m_bViewedQuestLoaded, 1);
}

TEST_F(ViewedQuests, ASaveWritesTheLoadedCharactersFileCutToItsLength) {
    cwd.Dir().Write("Data/3_Hana.oqd", fixture::ViewedQuestFile({2, 9, 11, 12, 13}));
    g_MyInfoState.LoadViewedQuests();
    g_MyInfoState.m_mapViewedQuest[9] = 0;  // a cleared flag is not written
    g_MyInfoState.m_mapViewedQuest[5] = 1;
    g_MyInfoState.m_mapViewedQuest[12] = 0;
    g_MyInfoState.m_mapViewedQuest[13] = 0;
    g_MyInfoState.SaveViewedQuests();
    // The file held five indexes. Clearing 9, 12 and 13 and adding 5 leaves 2, 5 and 11, written
    // in ascending order. The new content is 12 bytes where 20 stood before, so comparing the
    // whole file also proves that no old tail remains.
    EXPECT_EQ(FileOf("3_Hana.oqd"), fixture::ViewedQuestFile({2, 5, 11}));
}

// Covers three ways in which the set does not belong to the named character: never loaded, reset
// since the load, and renamed since the load. In each the files must keep their bytes.
TEST_F(ViewedQuests, NothingIsSavedForACharacterWhoseFileWasNotRead) {
    const auto before = fixture::ViewedQuestFile({1, 2, 3});
    cwd.Dir().Write("Data/3_Hana.oqd", before);
    cwd.Dir().Write("Data/3_Dal.oqd", fixture::ViewedQuestFile({40}));
    // The set holds only 8 here; if it were saved, the three indexes in the file would be lost.
    g_MyInfoState.m_mapViewedQuest[8] = 1;
    g_MyInfoState.SaveViewedQuests();  // never loaded
    EXPECT_EQ(FileOf("3_Hana.oqd"), before);

    g_MyInfoState.LoadViewedQuests();
    g_MyInfoState.m_mapViewedQuest[8] = 1;
    // After the reset the set is empty, and a save that went through would wipe index 40 from
    // Dal's file.
    g_MyInfoState.ResetForStage();  // the next character comes in
    SetName(u"Dal");
    g_MyInfoState.SaveViewedQuests();
    EXPECT_EQ(FileOf("3_Dal.oqd"), fixture::ViewedQuestFile({40}));
    EXPECT_TRUE(g_MyInfoState.m_mapViewedQuest.empty()) << "the reset clears the set";

    g_MyInfoState.LoadViewedQuests();
    EXPECT_EQ(Loaded(), std::vector<int32_t>{40});
    // The set now holds Dal's 40. Saved under the current name it would replace Hana's 1, 2 and 3,
    // so the save has to tell the loaded character from the named one.
    SetName(u"Hana");  // a name changed under a loaded set
    g_MyInfoState.SaveViewedQuests();
    EXPECT_EQ(FileOf("3_Hana.oqd"), before);
    EXPECT_EQ(FileOf("3_Dal.oqd"), fixture::ViewedQuestFile({40}));
}

// The quest list's copy of one quest and what the character is.
class NewQuests : public ViewedQuests {
protected:
    void SetUp() override {
        ViewedQuests::SetUp();
        MyInfoState& s = g_MyInfoState;
        // Level 20 lies inside the default range of Listed, 10 to 30, and the values below match
        // its defaults, so an unchanged row counts as one new quest.
        s.m_byLevel = 20;
        s.m_cJob1 = 1, s.m_cJob2 = 2, s.m_cFaction = 1, s.m_cTransformer = 0, s.m_cSex = 1;
    }
    void TearDown() override {
        // The list table is global, so its rows are removed before the base fixture takes down the
        // rest.
        Clear();
        ViewedQuests::TearDown();
    }
    // Empties the used rows, bounded by the capacity of the table, and sets the count to 0 so that
    // the next List call starts at the first row.
    static void Clear() {
        for (int i = 0; i < g_TextEntryTable.nCount && i < kListTableEntries; ++i) g_TextEntryTable.entries[i] = {};
        g_TextEntryTable.nCount = 0;
    }
    // The defaults describe a quest that the character of SetUp can take, so a case only changes
    // what it is about. A faction, job2 or transformer of -1 sets no condition, and neither does a
    // sex of 0.
    struct Listed {
        int questId = 5;
        uint8_t enabled = 1, minLevel = 10, maxLevel = 30;
        int8_t job1 = 1, faction = -1, job2 = -1, transformer = -1, sex = 0;
    };
    // Appends one row. The signed fields are stored as raw bytes, so a -1 goes in as 255.
    static void List(const Listed& q) {
        TextEntry& e = g_TextEntryTable.entries[g_TextEntryTable.nCount++];
        const uint8_t bytes[8] = {q.enabled,
                                  q.minLevel,
                                  q.maxLevel,
                                  static_cast<uint8_t>(q.job1),
                                  static_cast<uint8_t>(q.faction),
                                  static_cast<uint8_t>(q.job2),
                                  static_cast<uint8_t>(q.transformer),
                                  static_cast<uint8_t>(q.sex)};
        std::copy(std::begin(bytes), std::end(bytes), e.aby);
        // The table holds an index one below the quest id: quest 5 is stored as 4. The viewed file
        // uses the same numbering.
        e.awValue[0] = static_cast<uint16_t>(q.questId - 1);
    }
    // Counts with a list of exactly one row, so the result is 0 or 1. Records, viewed set and
    // loaded flag are cleared first; otherwise a quest taken or viewed earlier could hide the row
    // and the condition under test would not be what decides.
    int Count(const Listed& q) {
        Clear();
        List(q);
        g_MyInfoState.m_QuestData.clear();
        g_MyInfoState.m_mapViewedQuest.clear();
        g_MyInfoState.m_bViewedQuestLoaded = 0;
        g_MyInfoState.CountNewQuests();
        return g_MyInfoState.m_nNewQuestCount;
    }
};

TEST_F(NewQuests, EachConditionOfTheListDecides) {
    // The lambdas capture nothing and therefore convert to plain function pointers. Each one
    // alters the default row in one respect, and both ends of the level range belong to it: 20 to
    // 20 accepts level 20.
    struct Case {
        const char* what;
        void (*set)(Listed&);
        int count;
    } cases[] = {
        {"plain", [](Listed&) {}, 1},
        {"disabled", [](Listed& q) { q.enabled = 0; }, 0},
        {"level below", [](Listed& q) { q.minLevel = 21; }, 0},
        {"level above", [](Listed& q) { q.maxLevel = 19; }, 0},
        {"level at both ends", [](Listed& q) { q.minLevel = q.maxLevel = 20; }, 1},
        {"other faction", [](Listed& q) { q.faction = 0; }, 0},
        {"own faction", [](Listed& q) { q.faction = 1; }, 1},
        {"other second job", [](Listed& q) { q.job2 = 3; }, 0},
        {"other transformer", [](Listed& q) { q.transformer = 1; }, 0},
        {"other sex", [](Listed& q) { q.sex = 2; }, 0},
        {"other first job", [](Listed& q) { q.job1 = 2; }, 0},
        {"any first job", [](Listed& q) { q.job1 = 0; }, 1},
        {"first job 4 and up", [](Listed& q) { q.job1 = 5; }, 1},
    };
    for (const Case& c : cases) {
        Listed q;
        c.set(q);
        EXPECT_EQ(Count(q), c.count) << c.what;
    }
    // Changed only after the loop, whose rows rely on first job 1. That job was allowed a quest
    // listed for job 5, while first job 0 is refused one listed for 4.
    g_MyInfoState.m_cJob1 = 0;
    Listed q;
    q.job1 = 4;
    EXPECT_EQ(Count(q), 0) << "first job 0 may not take job 4's";
}

TEST_F(NewQuests, TakenAndViewedQuestsAreNotNew) {
    cwd.Dir().Write("Data/3_Hana.oqd", fixture::ViewedQuestFile({4}));
    Clear();
    List({});                  // quest 5: index 4, viewed
    List({.questId = 6});      // taken below
    List({.questId = 7});
    // Quest 5 drops out through the viewed file and quest 6 through this state, which leaves quest
    // 7 as the only new one.
    g_MyInfoState.m_QuestData[6].state = 1;
    g_MyInfoState.CountNewQuests();
    EXPECT_EQ(g_MyInfoState.m_nNewQuestCount, 1);
    EXPECT_EQ(g_MyInfoState.m_bViewedQuestLoaded, 1) << "the count reads the file first";
}

}  // namespace
