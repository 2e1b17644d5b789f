/*
 * Checks the two text helpers for launch arguments: one cuts a command line into tokens at runs of
 * blanks and tabs, the other turns a dotted address round and gives an empty string for a text it
 * refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LaunchArgs.h"

TEST(CommandTokens, SplitsOnRunsOfBlanksAndStopsAtTheLimit) {
    EXPECT_EQ(SplitCommandTokens("  A  B\tC ", 12), (std::vector<std::string>{"A", "B", "C"}));
    // The limit counts tokens: 4 and 5 are dropped, not joined to the third.
    EXPECT_EQ(SplitCommandTokens("1 2 3 4 5", 3), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(SplitCommandTokens("", 12).empty());
    EXPECT_TRUE(SplitCommandTokens("   ", 12).empty());
}

TEST(CommandTokens, ReversesDottedAddresses) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"1.2.3.4", "4.3.2.1"},     {"192.168.0.10", "10.0.168.192"}, {"0.0.0.0", "0.0.0.0"},
        {"255.1.2.3", "3.2.1.255"}, {"256.1.2.3", ""},                {"1.2.3", ""},
        {"1.2.3.4.5", ""},          {"a.b.c.d", ""},                  {"", ""},
        {"1..2.3", ""},             {"1.2.3.4 ", ""},                 {"0001.2.3.4", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ReverseDottedAddress(c.in), c.out) << c.in;
}
