// Typed calls into the scripts: arguments, results popped last first, the texts and lists,
// and every failure leaving the caller's outputs and the stack as they were.
#include "game/LuaDispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "game/ScriptFiles.h"

namespace {

// Keeps the reports a call makes.
class RecordingDispatcher : public LuaDispatcherBase {
public:
    // The base constructor runs before this body, so whatever it reports does not reach the list.
    // Only what Call, the pushes, the pops and the destructor report is recorded. Clearing here
    // means each new recorder starts from an empty list, so a test must read the old reports
    // before it builds the next one.
    RecordingDispatcher(lua_State* state, const char* function, int arguments, int results)
        : LuaDispatcherBase(state, function, arguments, results) {
        reports().clear();
        // The lambda captures nothing, so it has no recorder to refer to and reaches the list
        // through the static function.
        m_pfnError = [](const char* report) { reports().push_back(report); };
    }
    // The list is static so that it outlives the dispatcher. Reports made while a call is being
    // destroyed can still be read after its block ends.
    static std::vector<std::string>& reports() {
        static std::vector<std::string> r;
        return r;
    }
};

class Dispatch : public scriptfix::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // The order of the lines matters: fails() stands on the third line of the chunk, and the
        // traceback test expects "test:3:" in its report. Run gives an empty text when the chunk
        // loaded and ran.
        ASSERT_EQ(Run("function pair() return 1, 2 end\n"
                      "function add(a, b) return a + b end\n"
                      "function fails() error('broken quest') end\n"
                      "function badArgument() INFINITY_DUNGEON_1P('x') end\n"
                      "function text(n) return string.rep('a', n) end\n"
                      "function list() return {10, 'abc', true} end\n"
                      "function map() return {[3] = 7, ['5'] = '9', [true] = 1, x = {}} end\n"
                      "function number() return 42 end\n"
                      "function aTable() return {} end\n"
                      "function mark(n) marked = n end\n"
                      "function nothing() end\n"),
                  "");
    }
};

// LuaDispatcher takes the function name, the number of results and then the arguments. The call
// has already been made when the constructor returns, so only the pops follow.
TEST_F(Dispatch, ResultsComeOutLastFirst) {
    int first = 0, second = 0;
    {
        LuaDispatcher call(L, "pair", 2);
        // pair() returns 1, 2, which leaves 2 on top of the stack, so the first pop gives 2 and
        // the second gives 1.
        call.PopInt(first);
        call.PopInt(second);
    }
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    int sum = 0;
    {
        LuaDispatcher call(L, "add", 1, 30, 12);
        call.PopInt(sum);
    }
    EXPECT_EQ(sum, 42);
    {
        // A narrower integer type is passed as a number with its sign kept: -3 + 5 = 2.
        LuaDispatcher call(L, "add", 1, int16_t{-3}, 5);
        call.PopInt(sum);
    }
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(Dispatch, AFailedCallLeavesOutputsAndStackAsBefore) {
    // A value below the call shows that the stack goes back to the caller's height and is not
    // simply emptied.
    lua_pushstring(L, "caller's value");
    const int before = lua_gettop(L);
    // Three ways to fail: the script raises an error, a registered function is given a text it
    // does not take, and the global does not exist.
    for (const char* function : {"fails", "badArgument", "noSuchFunction"}) {
        int value = -7;
        std::u16string text = u"kept";
        {
            RecordingDispatcher call(L, function, 0, 2);
            EXPECT_FALSE(call.Call()) << function;
            // Popping after a failed call has to be harmless, since callers pop without asking
            // whether the call succeeded.
            call.PopInt(value);
            call.PopWString(text);
            ASSERT_FALSE(RecordingDispatcher::reports().empty());
        }
        // The checks come after the block because the dispatcher restores the stack when it is
        // destroyed.
        EXPECT_EQ(value, -7) << function;
        EXPECT_EQ(text, u"kept") << function;
        EXPECT_EQ(lua_gettop(L), before) << function;
    }
    EXPECT_STREQ(lua_tostring(L, -1), "caller's value");
}

TEST_F(Dispatch, TheScriptErrorIsReportedWithItsTraceback) {
    RecordingDispatcher call(L, "fails", 0, 0);
    EXPECT_FALSE(call.Call());
    const auto& reports = RecordingDispatcher::reports();
    ASSERT_EQ(reports.size(), 1u);
    // rfind with position 0 only matches at the start, so this is a prefix test. What the
    // traceback lists after its heading is left open.
    EXPECT_EQ(reports[0].rfind("fails: test:3: broken quest\nstack traceback:", 0), 0u) << reports[0];
    // The function's name and ": " come on top of the limit: 7 + 255 = 262 characters at most
    // here.
    EXPECT_LE(reports[0].size(), std::string("fails: ").size() + 255) << "the message keeps 255 characters";
}

TEST_F(Dispatch, MissingFunctionOrHandlerIsAFailedCall) {
    int value = 5;
    {
        RecordingDispatcher call(L, "noSuchFunction", 0, 1);
        call.Call();
        call.PopInt(value);
        // The last report is the pop's own, because a failed call has no result to hand out.
        EXPECT_EQ(RecordingDispatcher::reports().back(), "noSuchFunction: no more return value");
    }
    // The construction's report went to the log, once.
    EXPECT_FALSE(LogScriptFailureOnce("noSuchFunction: no such script function"));
    EXPECT_EQ(value, 5);
    // The global exists but holds a number, which must fail like a missing function.
    ASSERT_EQ(Run("notAFunction = 3"), "");
    {
        RecordingDispatcher call(L, "notAFunction", 0, 1);
        EXPECT_FALSE(call.Call());
    }
    // number() itself still exists, so the failure that follows can only come from the missing
    // handler.
    ASSERT_EQ(Run("_TRACEBACK = nil"), "");
    {
        RecordingDispatcher call(L, "number", 0, 1);
        EXPECT_FALSE(call.Call());
        call.PopInt(value);
    }
    // A false answer means this exact text was logged before, so the wording here must match the
    // constructor's report.
    EXPECT_FALSE(LogScriptFailureOnce("number: no _TRACEBACK handler"));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(Dispatch, AMetatableOnTheGlobalsRunsNoScriptCode) {
    // A lookup that could raise an error outside a protected call would end the process.
    ASSERT_EQ(Run("setmetatable(_G, {__index = function() error('trap') end})"), "");
    int value = 9;
    {
        LuaDispatcher call(L, "noSuchFunction", 1, 1);
        call.PopInt(value);
    }
    EXPECT_EQ(value, 9);
    {
        // A function that does exist is still found while the metatable is in place.
        LuaDispatcher call(L, "number", 1);
        call.PopInt(value);
    }
    EXPECT_EQ(value, 42);
}

TEST_F(Dispatch, AResultOfTheWrongTypeLeavesTheOutput) {
    // Each output starts with a value the script never returns, so that any write to it would
    // show.
    int value = 8;
    std::u16string text = u"kept";
    std::vector<std::u16string> list = {u"kept"};
    std::map<int, int> map = {{1, 1}};
    {
        LuaDispatcher call(L, "aTable", 1);
        call.PopInt(value);
    }
    {
        LuaDispatcher call(L, "aTable", 1);
        call.PopWString(text);
    }
    {
        LuaDispatcher call(L, "number", 1);
        call.PopWStringList(list);
    }
    EXPECT_EQ(value, 8);
    EXPECT_EQ(text, u"kept");
    // Unlike the map further down, a list is not cleared when the result has the wrong type.
    EXPECT_EQ(list, std::vector<std::u16string>{u"kept"});
    EXPECT_EQ(lua_gettop(L), 0);
    // A number is taken as its text.
    {
        LuaDispatcher call(L, "number", 1);
        call.PopWString(text);
    }
    EXPECT_EQ(text, u"42");
    {
        LuaDispatcher call(L, "number", 1);
        call.PopIntMap(map);
    }
    EXPECT_TRUE(map.empty()) << "the map is cleared before the type is looked at";
}

TEST_F(Dispatch, TextsKeepTheirFirst255Characters) {
    // 255 is the last length kept whole and 256 the first that loses a character.
    const struct {
        int length;
        size_t kept;
    } cases[] = {{0, 0}, {255, 255}, {256, 255}, {300, 255}};
    for (const auto& c : cases) {
        // Starting from "x" lets the case of length 0 show that an empty result is written and not
        // skipped.
        std::u16string text = u"x";
        {
            LuaDispatcher call(L, "text", 1, c.length);
            call.PopWString(text);
        }
        EXPECT_EQ(text, std::u16string(c.kept, u'a')) << c.length;
    }
}

TEST_F(Dispatch, StringListsTakeNumbersAndTextsAndSkipTheRest) {
    // The entry already in the list must survive, because the pop appends. From {10, 'abc', true}
    // the number becomes "10" and the boolean is left out.
    std::vector<std::u16string> list = {u"before"};
    {
        LuaDispatcher call(L, "list", 1);
        call.PopWStringList(list);
    }
    EXPECT_EQ(list, (std::vector<std::u16string>{u"before", u"10", u"abc"}));
    ASSERT_EQ(Run("function long() return {string.rep('b', 600), 2.9, -3.5} end"), "");
    list.clear();
    {
        LuaDispatcher call(L, "long", 1);
        call.PopWStringList(list);
    }
    ASSERT_EQ(list.size(), 3u);
    // An entry in a list has its own limit, 511 characters, where a single text keeps 255. The
    // numbers lose their fraction toward zero, so -3.5 becomes "-3" and not "-4".
    EXPECT_EQ(list[0], std::u16string(511, u'b'));
    EXPECT_EQ(list[1], u"2");
    EXPECT_EQ(list[2], u"-3");
}

TEST_F(Dispatch, IntMapsReadNumbersAndNumericTexts) {
    // The seeded key 99 must vanish, since the map is replaced while a string list is extended.
    std::map<int, int> map = {{99, 99}};
    {
        LuaDispatcher call(L, "map", 1);
        call.PopIntMap(map);
    }
    // true -> 1 and x -> {} become 0 -> 1 and 0 -> 0; lua_next's order decides which stays.
    EXPECT_EQ(map.at(3), 7);
    // Both the key '5' and the value '9' are texts in the script and are read as numbers.
    EXPECT_EQ(map.at(5), 9);
    EXPECT_EQ(map.count(99), 0u);
    // Four script entries give three keys, 3, 5 and 0, because two of them share the key 0.
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(Dispatch, WrongArgumentCountsCallNothing) {
    {
        // One argument is declared, so the second push is refused and reported, and the call still
        // runs with the first.
        RecordingDispatcher call(L, "mark", 1, 0);
        call.PushInt(1);
        call.PushInt(2);
        EXPECT_EQ(RecordingDispatcher::reports().back(), "mark: too many arguments");
        EXPECT_TRUE(call.Call()) << "the extra value was never pushed";
    }
    EXPECT_EQ(Global("marked"), "1");
    {
        RecordingDispatcher call(L, "mark", 2, 0);
        call.PushInt(5);
        EXPECT_FALSE(call.Call());
        EXPECT_EQ(RecordingDispatcher::reports().back(), "mark: not enough or too many arguments");
    }
    // mark(5) never ran, so the global still holds the 1 from the first call.
    EXPECT_EQ(Global("marked"), "1");
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(Dispatch, PoppingTooMuchOrTooLittle) {
    int a = 0, b = 0, c = -1;
    {
        RecordingDispatcher call(L, "pair", 0, 2);
        ASSERT_TRUE(call.Call());
        call.PopInt(a);
        call.PopInt(b);
        // Both results are gone by now, so the third pop reports and leaves c at -1.
        call.PopInt(c);
        EXPECT_EQ(RecordingDispatcher::reports().back(), "pair: no more return value");
    }
    EXPECT_EQ(c, -1);
    {
        RecordingDispatcher call(L, "pair", 0, 2);
        ASSERT_TRUE(call.Call());
        call.PopInt(a);
    }
    // This report is made when the call is destroyed with one result unpopped, so it can only be
    // read after the block.
    EXPECT_EQ(RecordingDispatcher::reports().back(), "pair: not all return values popped");
    EXPECT_EQ(lua_gettop(L), 0) << "the left result goes with the call";
    // A function with no results declared for one gives nil, which is no number.
    a = 4;
    {
        LuaDispatcher call(L, "nothing", 1);
        call.PopInt(a);
    }
    EXPECT_EQ(a, 4);
}

TEST_F(Dispatch, NestedCallsEachRestoreTheirPart) {
    int outer = 0, inner = 0;
    {
        LuaDispatcher first(L, "number", 1);
        first.PopInt(outer);
        {
            // The second call is built while the first still lives. When it ends it may only drop
            // what it put on the stack itself.
            LuaDispatcher second(L, "add", 1, 1, 2);
            second.PopInt(inner);
        }
    }
    EXPECT_EQ(outer, 42);
    EXPECT_EQ(inner, 3);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(Dispatch, NoStateNoCall) {
    int value = 3;
    std::vector<std::u16string> list;
    {
        // Without a state the dispatcher must still be constructible, and its pops must leave the
        // outputs alone.
        LuaDispatcher call(nullptr, "number", 1, 1);
        EXPECT_FALSE(call.Succeeded());
        call.PopInt(value);
        call.PopWStringList(list);
    }
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(list.empty());
}

TEST_F(Dispatch, LuaToWideConvertsStringsOnly) {
    lua_pushstring(L, "abc");
    lua_pushnumber(L, 12);
    EXPECT_EQ(std::u16string(LuaToWide(L, -2)), u"abc");
    // Lua's own lua_isstring accepts numbers too, so this is stricter than the usual test.
    EXPECT_EQ(LuaToWide(L, -1), nullptr) << "numbers are not converted";
    lua_settop(L, 0);
    const std::string longText(3000, 'z');
    lua_pushstring(L, longText.c_str());
    // 3000 characters are cut to 2047.
    EXPECT_EQ(std::u16string(LuaToWide(L, -1)).size(), 2047u);
    lua_pushstring(L, "\xc3\xa9");
    // 65001 is the Windows code page number for UTF-8, so the two bytes become one character.
    EXPECT_EQ(std::u16string(LuaToWide(L, -1, 65001)), u"\u00e9");
    lua_settop(L, 0);
}

// A plain cast of a double outside the range of int is undefined in C++, so the result is fixed
// here. 2147483647.0 is kept and 2147483648.0 gives INT32_MIN. -2147483648.0 is in range and
// equals that value by itself.
TEST(ScriptNumbers, TruncateTowardZeroAndOutOfRangeIsIndefinite) {
    const struct {
        double in;
        int out;
    } cases[] = {{2.9, 2}, {-2.9, -2}, {2147483647.0, 2147483647}, {2147483648.0, INT32_MIN},
                 {-2147483648.0, INT32_MIN}, {-2147483649.0, INT32_MIN}, {1e300, INT32_MIN}};
    for (const auto& c : cases) EXPECT_EQ(LuaNumberToInt(c.in), c.out) << c.in;
}

}  // namespace
