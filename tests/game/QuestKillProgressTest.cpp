// The kill progress of message 704 through the script engine: a sample quest script answers
// "getName" and "getkillMonsterCount", and the stage prints one line per quest in progress that
// counts the kind, then raises the monster-event counter of that kind.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include <algorithm>

#include "ScriptFixture.h"
#include "media/misc/CSystemMsg.h"
#include "core/AccountId.h"
#include "core/EventWatch.h"
#include "support/ScopedCwd.h"
#include "support/Utf16ConfigWriter.h"
#include "stage/MyStage.h"
#include "support/ScopedTextTables.h"

namespace {

// Passes kill records to the stage and reads back two effects: the lines in the system message
// list and the counter in g_MonsterWatch. Names and targets come from the Lua chunk, while the
// kills so far come from the quest records. The two effects are independent, since the counter
// runs only after ReadEventWatch has found the account in the start-up file. The first test
// therefore needs records but no file, and the second a file but no records.
constexpr int32_t kKind = 1000101;

// Quest 503 answers an empty name and stands for a quest without a line; every target is 10.
constexpr char kQuestChunk[] = R"(
function getName(id) if id == 503 then return "" end return "Quest " .. id end
function getkillMonsterCount(id) return 10 end
)";

class QuestKillProgress : public scriptfix::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        ASSERT_EQ(Run(kQuestChunk), "");
        // One text is for a reached target, the other takes the number still missing.
        strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1010135, "done"}, {1032205, "%d left"}},
                        std::vector<fixture::ChatBuffRow>{});
        g_SystemMsg = CSystemMsg();
        g_MonsterWatch = WatchRecord{};
    }
    void TearDown() override {
        g_SystemMsg = CSystemMsg();
        g_MonsterWatch = WatchRecord{};
        // The text tables are held in an optional so that they can be released here, before the
        // script engine is taken down.
        strings.reset();
        ScriptFixture::TearDown();
    }
    // Sets the count of one kind and leaves other kinds of the same quest alone.
    void Quest(int id, uint8_t state, int kind, int count) {
        QUESTDATA& q = g_MyInfoState.m_QuestData[id];
        q.state = state;
        q.killMonster[kind] = count;
    }
    // The stage takes the raw record and finds the kind in the four bytes at offset 12; the rest
    // stays zero. memcpy writes it without asking for any alignment of the byte array.
    static void Kill(int32_t kind) {
        uint8_t record[16] = {};
        std::memcpy(record + 12, &kind, 4);
        g_MyStage.ShowQuestKillProgress(record);
    }
    // Collects the used lines from top to bottom and checks the green part and the life of each on
    // the way, so every comparison of texts covers those too.
    static std::vector<std::u16string> Lines() {
        std::vector<std::u16string> out;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i]) {
                out.push_back(g_SystemMsg.GetText(i));
                EXPECT_EQ(g_SystemMsg.m_anGreen[i], 255);
                EXPECT_EQ(g_SystemMsg.GetLife(i), 1000);
            }
        return out;
    }
    std::optional<fixture::ScopedTextTables> strings;
};

}  // namespace

// With a target of 10, quest 501 lacks 10 - 9 = 1 and quest 502 has just reached it. A count of 11
// prints nothing, so the "done" line belongs to the kill that reaches the target.
TEST_F(QuestKillProgress, EachQuestInProgressOfTheKindPrintsItsCountAndStatus) {
    Quest(501, 1, kKind, 9);
    Quest(502, 1, kKind, 10);
    Quest(503, 1, kKind, 4);       // no name: no line
    Quest(504, 2, kKind, 3);       // done
    Quest(505, 1, kKind + 1, 3);   // another kind
    Quest(506, 1, kKind, 11);      // past the target
    Kill(kKind);
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"Quest 501 9 / 10 (1 left)", u"Quest 502 10 / 10 (done)"}));
}

TEST_F(QuestKillProgress, TheEventCounterOfTheKindRisesToItsMaximum) {
    // The start-up file names this account, the kind and a maximum of 2.
    fixture::ScopedCwd cwd;
    // The file says "Hunter" and the account below is "hunter", so the match ignores case.
    fixture::WriteUtf16Config(cwd.Path() / "event_monster.cfg", {u"Hunter", u"1000101", u"2"});
    // The account name is a global, so it is kept here and put back at the end.
    const std::u16string account = g_szAccountId;
    // u16string::copy writes no terminator. Zeroing the array first ends the new name and removes
    // the rest of a longer old one.
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    std::u16string(u"hunter").copy(g_szAccountId, kAccountIdChars);
    ReadEventWatch(u"event_monster.cfg", g_szAccountId, g_MonsterWatch);
    ASSERT_TRUE(g_MonsterWatch.on);
    EXPECT_EQ(g_MonsterWatch.id, kKind);
    Kill(kKind + 1);
    EXPECT_EQ(g_MonsterWatch.counter, 0);
    Kill(kKind);
    EXPECT_EQ(g_MonsterWatch.counter, 1);
    Kill(kKind);
    EXPECT_EQ(g_MonsterWatch.counter, 2);
    // The third kill of the kind finds the counter at its maximum of 2 and leaves it there.
    Kill(kKind);
    EXPECT_EQ(g_MonsterWatch.counter, 2);
    // Another account's file leaves the counter off: no kill counts.
    g_MonsterWatch = WatchRecord{};
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    std::u16string(u"other").copy(g_szAccountId, kAccountIdChars);
    ReadEventWatch(u"event_monster.cfg", g_szAccountId, g_MonsterWatch);
    Kill(kKind);
    EXPECT_EQ(g_MonsterWatch.counter, 0);
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    account.copy(g_szAccountId, kAccountIdChars);
}
