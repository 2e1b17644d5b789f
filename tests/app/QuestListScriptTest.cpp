/*
 * Drives the Lua function ADD_QUEST_LIST_DIALOG and checks the entry it fills in the global table
 * g_QuestListDialog. A test builds a list of sixteen values, patches the ones it is about, passes
 * the list through a protected call on a fresh interpreter and then reads the table directly. The
 * table is zeroed before each test, and its former content comes back once the suite has run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "app/QuestListScript.h"
#include "app/RecordTemplates.h"

namespace {

// One script value: a number or a text.
struct Value {
    bool isText;
    double number;
    std::string text;
    // The constructors are implicit so that one braced list can mix numbers and texts. A bare
    // literal 0 would be ambiguous there, as it converts equally well to double and to a null
    // const char*.
    Value(double n) : isText(false), number(n) {}  // NOLINT
    Value(const char* t) : isText(true), number(0), text(t) {}  // NOLINT
    Value(std::string t) : isText(true), number(0), text(std::move(t)) {}  // NOLINT
};

class QuestListScript : public ::testing::Test {
protected:
    // The table is the program's own: it comes back as it was after these tests.
    static void SetUpTestSuite() { s_saved = new QuestListTable(g_QuestListDialog); }
    static void TearDownTestSuite() {
        g_QuestListDialog = *s_saved;
        delete s_saved;
    }
    void SetUp() override {
        L = luaL_newstate();
        std::memset(&g_QuestListDialog, 0, sizeof g_QuestListDialog);
    }
    void TearDown() override { lua_close(L); }
    static inline QuestListTable* s_saved = nullptr;

    // Calls the function with the values through a protected call; "" on success, else the
    // script error text.
    std::string Call(const std::vector<Value>& values) {
        // lua_pcall expects the function below its arguments, so it is pushed first and the values
        // follow in order.
        lua_pushcfunction(L, ADD_QUEST_LIST_DIALOG);
        for (const Value& v : values) {
            if (v.isText) lua_pushlstring(L, v.text.data(), v.text.size());
            else lua_pushnumber(L, v.number);
        }
        const int rc = lua_pcall(L, static_cast<int>(values.size()), 0, 0);
        std::string error;
        if (rc != 0) {
            const char* e = lua_tostring(L, -1);
            // An error value that is no string gives null, and an empty message would look like
            // success, so both become "?".
            error = e ? e : "?";
            if (error.empty()) error = "?";
            lua_pop(L, 1);
        }
        return error;
    }
    // A valid list: index, flag, seven settings (1 to 7), the byte for bySetting9 (8), four words
    // and two texts. Tests patch it by position: v[2] is abySetting[0], v[10] is awValue[0], v[14]
    // is szText1.
    static std::vector<Value> Sixteen(double index) {
        return {index, 1, 1, 2, 3, 4, 5, 6, 7, 8, 100, 200, 300, 400, "first", "second"};
    }
    lua_State* L = nullptr;
};

std::u16string Wide(const char16_t* s) { return std::u16string(s); }

}  // namespace

TEST_F(QuestListScript, WritesOneEntryPerCall) {
    // A mark in the zeroed entry, so that a write of any other value to this byte would show.
    g_QuestListDialog.entries[0].byUnwritten = 0x5A;
    ASSERT_EQ(Call(Sixteen(0)), "");
    const QuestListEntry& e = g_QuestListDialog.entries[0];
    EXPECT_EQ(e.byFlag, 1);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(e.abySetting[i], i + 1);
    EXPECT_EQ(e.byUnwritten, 0x5A);  // never written
    EXPECT_EQ(e.bySetting9, 8);
    EXPECT_EQ(e.awValue[0], 100);
    EXPECT_EQ(e.awValue[3], 400);
    EXPECT_EQ(Wide(e.szText1), u"first");
    EXPECT_EQ(Wide(e.szText2), u"second");
    EXPECT_EQ(g_QuestListDialog.nCount, 1);
    ASSERT_EQ(Call(Sixteen(1)), "");
    ASSERT_EQ(Call(Sixteen(2)), "");
    EXPECT_EQ(g_QuestListDialog.nCount, 3);
    EXPECT_EQ(Wide(g_QuestListDialog.entries[2].szText1), u"first");
}

TEST_F(QuestListScript, NumbersAreTruncatedToTheirFields) {
    struct Case {
        double value;
        uint8_t byte;
    };
    // The fraction is dropped towards zero and the low eight bits stay: 300 - 256 = 44, and -2.9
    // becomes -2, then 254.
    const Case bytes[] = {{2.9, 2}, {-1, 255}, {300, 44}, {-2.9, 254}, {256, 0}};
    for (const Case& c : bytes) {
        auto v = Sixteen(0);
        v[2] = c.value;
        ASSERT_EQ(Call(v), "") << c.value;
        EXPECT_EQ(g_QuestListDialog.entries[0].abySetting[0], c.byte) << c.value;
    }
    auto v = Sixteen(0);
    // A word field keeps sixteen bits: 70000 - 65536 = 4464.
    v[10] = 70000;
    v[11] = -1;
    ASSERT_EQ(Call(v), "");
    EXPECT_EQ(g_QuestListDialog.entries[0].awValue[0], 4464);
    EXPECT_EQ(g_QuestListDialog.entries[0].awValue[1], 0xFFFF);
    struct Flag {
        double value;
        uint8_t flag;
    };
    // The flag is 1 when the truncated number is not zero, so 0.5 gives 0 while -3 and even 1e300
    // give 1.
    for (const Flag& f : {Flag{0.5, 0}, Flag{-3, 1}, Flag{0, 0}, Flag{1e300, 1}}) {
        v = Sixteen(0);
        v[1] = f.value;
        ASSERT_EQ(Call(v), "") << f.value;
        EXPECT_EQ(g_QuestListDialog.entries[0].byFlag, f.flag) << f.value;
    }
    // A number is accepted as a text, in its text form; a numeric text as a number.
    v = Sixteen(0);
    v[14] = 42;
    v[3] = "7";
    ASSERT_EQ(Call(v), "");
    EXPECT_EQ(Wide(g_QuestListDialog.entries[0].szText1), u"42");
    EXPECT_EQ(g_QuestListDialog.entries[0].abySetting[1], 7);
}

TEST_F(QuestListScript, TakesTheTopSixteenValues) {
    auto v = Sixteen(5);
    // With seventeen values on the stack the index 5 sits in second place; counting from the
    // bottom would take the text for the index.
    v.insert(v.begin(), Value("ignored below the arguments"));
    ASSERT_EQ(Call(v), "");
    EXPECT_EQ(Wide(g_QuestListDialog.entries[5].szText2), u"second");
}

TEST_F(QuestListScript, RefusedCalls) {
    struct Case {
        const char* what;
        std::vector<Value> values;
    };
    auto badType = Sixteen(0);
    badType[4] = "not a number";
    auto badText = Sixteen(0);
    badText.pop_back();
    auto fifteen = Sixteen(0);
    fifteen.pop_back();
    const Case cases[] = {
        {"no values", {}},
        {"fifteen values", fifteen},
        {"index -1", Sixteen(-1)},
        {"index 4000", Sixteen(4000)},
        {"index 1e12", Sixteen(1e12)},
        {"index not a number", [] { auto v = Sixteen(0); v[0] = "x"; return v; }()},
        {"setting not a number", badType},
    };
    for (const Case& c : cases) {
        std::memset(&g_QuestListDialog, 0, sizeof g_QuestListDialog);
        EXPECT_NE(Call(c.values), "") << c.what;
        // The count moves only for a complete call, even if the entry was partly written before
        // the bad value was met.
        EXPECT_EQ(g_QuestListDialog.nCount, 0) << c.what;
    }
    // A wrong value keeps what was written before it.
    std::memset(&g_QuestListDialog, 0, sizeof g_QuestListDialog);
    // The bad value is the third setting, so the first two are stored and the third stays zero.
    EXPECT_NE(Call(badType), "");
    EXPECT_EQ(g_QuestListDialog.entries[0].abySetting[0], 1);
    EXPECT_EQ(g_QuestListDialog.entries[0].abySetting[1], 2);
    EXPECT_EQ(g_QuestListDialog.entries[0].abySetting[2], 0);
}

TEST_F(QuestListScript, LongTextsAreCutToTheirFields) {
    auto v = Sixteen(3999);
    v[14] = std::string(100, 'a');
    v[15] = std::string(600, 'b');
    // The terminator has to replace this mark at index 511; otherwise the text read below would be
    // longer than 511 characters.
    g_QuestListDialog.entries[3999].szText2[511] = u'z';
    ASSERT_EQ(Call(v), "");
    const QuestListEntry& e = g_QuestListDialog.entries[3999];
    EXPECT_EQ(Wide(e.szText1), std::u16string(63, u'a'));
    EXPECT_EQ(Wide(e.szText2), std::u16string(511, u'b'));
}

TEST_F(QuestListScript, CountStopsAtTheTableSize) {
    // The count follows accepted calls and not the index: filling entry 7 raises it by one to the
    // limit, and the next call still succeeds but leaves it there.
    g_QuestListDialog.nCount = kListTableEntries - 1;
    ASSERT_EQ(Call(Sixteen(7)), "");
    EXPECT_EQ(g_QuestListDialog.nCount, kListTableEntries);
    ASSERT_EQ(Call(Sixteen(8)), "");
    EXPECT_EQ(g_QuestListDialog.nCount, kListTableEntries);
}
