/*
 * Pins what the lookups answer when their lists are empty, and how two names map to a code. With
 * nothing to find, they return 0, null or false, or leave the caller's values as they were.
 */
#include <gtest/gtest.h>

#include "app/ShellLookups.h"
#include "support/SampleStringTable.h"
#include "tables/StringTbl.h"

TEST(ShellLookups, EmptyListsAnswerNeutrally) {
    for (int32_t id : {-1, 0, 8800000, 8850000, 8909999, 8910000}) {
        EXPECT_EQ(GetItemExtValue1(id), 0) << id;
        EXPECT_EQ(GetItemExtValue2(id), 0) << id;
    }
    EXPECT_EQ(GetSetItemKindText(1), nullptr);
    EXPECT_EQ(GetSetItemOptionValue(1), 0);
    EXPECT_EQ(GetSetItemByte(1, 0), 0);
    EXPECT_EQ(GetSetItemByte(1, -5), 0);
    // The second argument is the running value, returned unchanged when no option applies.
    EXPECT_EQ(AddSetItemOption(1, 37), 37);
    int a = 5, b = 6;
    AddSetItemResist(1, 100, a, b);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    g_SetMemberDisplay.nCount = 4;
    // A mark deep in the table shows that the fill clears the entries too, not just the count.
    g_SetMemberDisplay.abEntries[20][183] = 9;
    FillSetMemberList(1);
    EXPECT_EQ(g_SetMemberDisplay.nCount, 0);
    EXPECT_EQ(g_SetMemberDisplay.abEntries[20][183], 0);
    for (int32_t item : {-1, 8090011, 8090151, 8090111, 8090192, 8010001, 8110001})
        for (int job : {-1, 0, 3}) EXPECT_FALSE(IsEquipableByJob(item, job)) << item << " " << job;
}

TEST(ShellLookups, NamePairCode) {
    fixture::SampleStringTable strings;
    ASSERT_TRUE(strings.Loaded());
    const char16_t* second = GetStringText(1050901);
    EXPECT_EQ(FindNamePairCode(u"", second), 0);
    EXPECT_EQ(FindNamePairCode(GetStringText(1050948), u""), 0);
    EXPECT_EQ(FindNamePairCode(nullptr, second), 0);
    // The first name picks the code: strings 1050948 to 1050951 give 1 to 4, provided the second
    // is string 1050901.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(FindNamePairCode(GetStringText(1050948 + i), second), i + 1) << i;
    EXPECT_EQ(FindNamePairCode(GetStringText(1050948), GetStringText(1050949)), 0);
    EXPECT_EQ(FindNamePairCode(u"Elsewhere", second), 0);
}
