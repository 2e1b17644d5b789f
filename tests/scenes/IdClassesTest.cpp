/*
 * Checks the id and state predicates through tables of inputs with their expected answers, many of
 * them neighbours on both sides of a limit. Some predicates read globals, so those tests change
 * g_szServiceCode, g_nScene or g_nScenePhase and put the old values back at the end.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "scenes/CommandLine.h"
#include "scenes/CMyChapter.h"
#include "app/SceneDriver.h"
#include "scenes/IdClasses.h"
#include "scenes/Scenes.h"

TEST(IdClasses, MapGroups) {
    struct Case {
        int theme, stage;
        bool a, b, c;
    };
    // The groups overlap and depend on the stage as well as the theme. Theme 10 shows it: stage 5
    // is in A and B, stage 21 in neither, stage 30 in B alone. Pairs such as 100,40 and 100,41
    // stand on either side of a limit.
    const Case cases[] = {
        {25, 3, false, true, false},   {25, 2, true, true, false},  {35, 99, true, false, false},
        {10, 21, false, false, false}, {10, 30, false, true, false}, {10, 5, true, true, false},
        {15, 28, false, false, false}, {15, 29, false, true, false}, {100, 41, true, false, false},
        {100, 40, false, false, false}, {37, 0, true, true, false},  {37, 1, false, true, false},
        {1101, 7, false, true, true},  {1111, 0, false, true, false}, {2010, 3, false, true, true},
        {66, 6, false, false, false},  {110, 60, false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsMapGroupA(c.theme, c.stage), c.a) << c.theme << "," << c.stage;
        EXPECT_EQ(IsMapGroupB(c.theme, c.stage), c.b) << c.theme << "," << c.stage;
        EXPECT_EQ(IsMapGroupC(c.theme, c.stage), c.c) << c.theme << "," << c.stage;
    }
}

TEST(IdClasses, ServiceCodeIsReadAsLeadingDigits) {
    struct Case {
        const char* code;
        bool orx, standard;
    };
    // Text after the digits is ignored, so "1012abc" counts as 1012. A code without leading
    // digits, "x1012" or the empty one, is standard just as 1010 is, while 1009, 1011 and 1013 are
    // neither kind.
    const Case cases[] = {{"1012abc", true, false}, {"1012", true, false}, {"1011", false, false},
                          {"1009", false, false},  {"1013", false, false}, {"1010", false, true},
                          {"x1012", false, true},  {"", false, true}};
    char saved[kServiceCodeBytes];
    // The whole buffer is kept, not just the text up to its end, so the restore brings back every
    // byte.
    std::memcpy(saved, g_szServiceCode, sizeof saved);
    for (const Case& c : cases) {
        // strncpy fills the rest of its count with zeros, so nothing of a longer code from the
        // round before remains after a shorter one.
        std::strncpy(g_szServiceCode, c.code, sizeof g_szServiceCode - 1);
        EXPECT_EQ(IsOrxService(), c.orx) << c.code;
        EXPECT_EQ(IsStandardService(), c.standard) << c.code;
    }
    std::memcpy(g_szServiceCode, saved, sizeof saved);
}

TEST(IdClasses, OrxServerAndCharSelectRunning) {
    g_MyCharSelect.m_nServerIndex = 5;
    EXPECT_TRUE(IsOrxServer());
    g_MyCharSelect.m_nServerIndex = 4;
    EXPECT_FALSE(IsOrxServer());
    // The scene and phase are shared by the whole program, so their values are read out here and
    // stored back at the end.
    const int scene = g_nScene.load(), phase = g_nScenePhase.load();
    g_nScene = 3;
    g_nScenePhase = 4;
    EXPECT_TRUE(IsCharSelectRunning());
    // Scene 3 and phase 4 must both hold; each of the next two checks breaks one of them.
    g_nScenePhase = 3;
    EXPECT_FALSE(IsCharSelectRunning());
    g_nScene = 2;
    g_nScenePhase = 4;
    EXPECT_FALSE(IsCharSelectRunning());
    g_nScene = scene;
    g_nScenePhase = phase;
}

TEST(IdClasses, IdPredicatesAtTheirEdges) {
    // Holding the predicate as a function pointer lets one table cover them all; the name is there
    // only for the failure message.
    struct Case {
        bool (*pred)(int32_t);
        const char* name;
        int32_t id;
        bool expected;
    };
    // Mostly ids at or near a limit: 1006012 still counts as an appear kind and 1006013 does not.
    // IsNotQuestMonsterId answers the other way round, false for 8899130 but true for 8899099
    // below it and 8899131 above it.
    const Case cases[] = {
        {IsSpecialMapObjectKind, "map object", 3330003, true},  {IsSpecialMapObjectKind, "map object", 3330037, false},
        {IsMonsterAppearKind, "appear", 1006012, true},         {IsMonsterAppearKind, "appear", 1006013, false},
        {IsMonsterAppearKind, "appear", 1018521, true},         {IsMonsterAppearKind, "appear", 1018522, false},
        {IsFixedMonsterKind, "fixed", 1018523, true},           {IsFixedMonsterKind, "fixed", 1018524, false},
        {IsFixedMonsterKind, "fixed", 1060061, true},           {IsLayerEffectKind, "layer", 3421, true},
        {IsLayerEffectKind, "layer", 3422, false},              {IsEffectKind401, "401", 401, true},
        {IsEffectKind8000s, "8000s", 8999, true},               {IsEffectKind8000s, "8000s", 9000, false},
        {IsObjectShownKind, "shown", 1060055, true},            {IsObjectShownKind, "shown", 1010003, false},
        {IsPlayerAttachedKind, "attached", 2912, true},         {IsPlayerAttachedKind, "attached", 2911, false},
        {IsSkillMotionItem, "motion", 7300163, true},           {IsSkillMotionItem, "motion", 7300140, false},
        {IsSpecialShopItem, "shop", 8980060, true},             {IsSpecialShopItem, "shop", 8880202, false},
        {IsNotQuestMonsterId, "not quest", 8899130, false},     {IsNotQuestMonsterId, "not quest", 8899131, true},
        {IsNotQuestMonsterId, "not quest", 8899099, true},      {IsSetItemA, "set A", 7519013, false},
        {IsSetItemA, "set A", 8390016, true},                   {IsSetItemB, "set B", 7519008, false},
        {IsSetItemB, "set B", 8390015, true},                   {IsEventBoxItem, "box", 8871522, true},
        {IsEventBoxItem, "box", 8871532, false},                {IsEventQuestId, "quest", 4314026, true},
        {IsEventQuestId, "quest", 4314028, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.pred(c.id), c.expected) << c.name << " " << c.id;
}

TEST(IdClasses, FlagAndConstants) {
    EXPECT_EQ(GetMaxPlayerLevel(), 194);
    SetItemRequestPending(true);
    EXPECT_TRUE(IsItemRequestPending());
    // Clearing the flag is checked too, and it leaves no pending request for the tests that
    // follow.
    SetItemRequestPending(false);
    EXPECT_FALSE(IsItemRequestPending());
}
