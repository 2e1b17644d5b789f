/*
 * Tests the data behind key binding: lists of unbound actions by category, the slots of the drawn
 * keyboard, and the lookup from action to key cap. Actions number 0 to 66, and -1 marks an empty
 * slot. An action map, indexed by scan code and holding action numbers, goes into
 * BuildKeyboardPages, which fills the keyboard slots and puts the actions no key holds into the
 * category lists. FindKeyCap then reads the built result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "media/input/CKeyConfig.h"
#include "media/input/cInputLayer.h"
#include "platform/Input.h"

namespace {

// Flattens a list to its action numbers so that a whole list, trailing -1 included, can be
// compared at once.
std::vector<int> Actions(const KeyBindSlot* slots, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(slots[i].nAction);
    return v;
}

}  // namespace

TEST(CKeyConfig, StartsEmptyWithTheKeyCaptions) {
    CKeyConfig kc;
    EXPECT_EQ(kc.m_nPage, 0);
    EXPECT_EQ(kc.m_bWindowFlag, 1);
    for (const KeyBindSlot& s : kc.m_aKeyboardPage) {
        EXPECT_EQ(s.nAction, -1);
        EXPECT_EQ(s.nIndex, -1);
    }
    for (int g = 0; g < CKeyConfig::kGroups; ++g)
        for (int i = 0; i < CKeyConfig::kGroupSize[g]; ++i) EXPECT_EQ(kc.Group(g)[i].nAction, -1);
    EXPECT_EQ(kc.m_Picked.nAction, -1);
    for (const KeyConfigLabel& l : kc.m_aLabel) {
        EXPECT_EQ(l.nId, -1);
        EXPECT_TRUE(l.strText.empty());
    }
    // The samples include row ends, so one missing or extra caption would shift a later entry and
    // fail.
    const std::pair<int, const char16_t*> captions[] = {
        {0, u"F1"}, {7, u"F8"}, {8, u"`"}, {21, u"\\"}, {22, u"Q"}, {33, u"]"}, {34, u"A"}, {44, u"'"},
        {45, u"SHIFT"}, {56, u"SHIFT"}, {57, u"CTRL"}, {58, u"ALT"}, {59, u"SPACE"}, {60, u"ALT"},
        {61, u"CTRL"}, {62, u"INSERT"}, {67, u"PAGEDOWN"}, {68, u""}};
    for (auto [i, text] : captions) EXPECT_EQ(kc.m_astrKeyName[i], text) << i;
}

// A gap or overlap in the first and size tables would make an action vanish or appear in two
// lists, so each count must be exactly 1.
TEST(CKeyConfig, CategoriesCoverEveryActionOnce) {
    int covered[67] = {};
    for (int g = 0; g < CKeyConfig::kGroups; ++g)
        for (int a = CKeyConfig::kGroupFirst[g]; a < CKeyConfig::kGroupFirst[g] + CKeyConfig::kGroupSize[g]; ++a)
            ++covered[a];
    for (int a = 0; a < 67; ++a) EXPECT_EQ(covered[a], 1) << a;
}

TEST(CKeyConfig, ReturnActionKeepsTheListSortedAndUnique) {
    CKeyConfig kc;
    kc.m_aGroup0[0].nAction = 1;
    kc.m_aGroup0[1].nAction = 5;
    // Goes between 1 and 5 and moves 5 along; the list is not simply appended to.
    kc.ReturnAction(3);
    EXPECT_EQ(Actions(kc.m_aGroup0, 9), (std::vector<int>{1, 3, 5, -1, -1, -1, -1, -1, -1}));
    kc.ReturnAction(5);  // already there
    EXPECT_EQ(Actions(kc.m_aGroup0, 9), (std::vector<int>{1, 3, 5, -1, -1, -1, -1, -1, -1}));
    kc.ReturnAction(66);
    EXPECT_EQ(Actions(kc.m_aGroup8, 6), (std::vector<int>{66, -1, -1, -1, -1, -1}));
    kc.ReturnAction(14);
    kc.ReturnAction(31);
    EXPECT_EQ(kc.m_aGroup2[0].nAction, 14);
    EXPECT_EQ(kc.m_aGroup2[1].nAction, 31);
}

TEST(CKeyConfig, AFullCategoryTakesAllItsActions) {
    CKeyConfig kc;
    // 45 to 50 fill all six slots, leaving no -1 at the end to stop a search.
    for (int a = 45; a <= 50; ++a) kc.ReturnAction(a);
    EXPECT_EQ(Actions(kc.m_aGroup5, 6), (std::vector<int>{45, 46, 47, 48, 49, 50}));
}

TEST(CKeyConfig, OutOfRangeActionsChangeNothing) {
    CKeyConfig kc;
    // 67 is the first number past the valid range.
    for (int a : {70, 67, -1, -100}) kc.ReturnAction(a);
    for (int g = 0; g < CKeyConfig::kGroups; ++g)
        for (int i = 0; i < CKeyConfig::kGroupSize[g]; ++i) EXPECT_EQ(kc.Group(g)[i].nAction, -1);
}

TEST(CKeyConfig, ReturnPadActionFillsOnlyThePageTwoLists) {
    CKeyConfig kc;
    kc.ReturnPadAction(12);
    // Added after 12 but listed before it: this pad list is kept sorted too.
    kc.ReturnPadAction(9);
    kc.ReturnPadAction(21);
    kc.ReturnPadAction(25);  // no pad list: nothing
    kc.ReturnPadAction(8);
    EXPECT_EQ(Actions(kc.m_aPadGroup0, 5), (std::vector<int>{9, 12, -1, -1, -1}));
    EXPECT_EQ(Actions(kc.m_aPadGroup1, 8), (std::vector<int>{21, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(kc.m_aGroup1[0].nAction, -1);  // the first lists stay as they were
    EXPECT_EQ(kc.m_aGroup0[0].nAction, -1);
}

namespace {

// Entries below 256 stand for keys; a test below uses 256 as a controller button.
std::vector<int32_t> Unmapped() { return std::vector<int32_t>(292, -1); }

}  // namespace

TEST(CKeyConfig, TheKeyboardPagesFollowTheActionMap) {
    CKeyConfig kc;
    std::vector<int32_t> map = Unmapped();
    map[44] = 14;   // Z
    map[210] = 26;  // insert
    map[2] = 0;     // 1
    map[71] = 15;   // keypad 7
    map[256] = 16;  // a controller button holds no key
    kc.BuildKeyboardPages(map.data());
    EXPECT_EQ(kc.m_aKeyboardPage[46].nAction, 14);
    EXPECT_EQ(kc.m_aKeyboardPage[46].nIndex, 44);
    EXPECT_EQ(kc.m_aKeyboardPage[62].nAction, 26);
    EXPECT_EQ(kc.m_aKeyboardPage[9].nAction, 0);
    // This slot keeps its scan code though nothing is bound to it: map[15] is still -1.
    EXPECT_EQ(kc.m_aKeyboardPage[68].nIndex, 15) << "the tab key";
    EXPECT_EQ(kc.m_aPage1[0].nAction, 15);
    EXPECT_EQ(kc.m_aPage1[0].nIndex, 71);
    // Free lists: what no key holds, in the window's order (group B is 9, 10, 12, 13, 11).
    EXPECT_EQ(Actions(kc.Group(0), 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, -1}));
    EXPECT_EQ(Actions(kc.Group(1), 5), (std::vector<int>{9, 10, 12, 13, 11}));
    std::vector<int> c = Actions(kc.Group(2), 18);
    EXPECT_EQ(c.front(), 16) << "14 and 15 have keys; 16 has only a controller button";
    // Of the 18 actions 14 to 31, three are on keys (14, 15 and 26), so 15 remain and three slots
    // are empty.
    EXPECT_EQ(std::count(c.begin(), c.end(), -1), 3);
    EXPECT_EQ(std::count(c.begin(), c.end(), 26), 0);
}

TEST(CKeyConfig, KeyCapsPreferTheMainKeysAndMapTheKeypadOntoItsDigits) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> bindings;  // scan code, action
        int action, cap;
    };
    // Cap order decides, not scan code order: F1 (code 59) is cap 0 and wins over space (code 57)
    // at cap 59. Keypad digits fall back to the main digit caps, so keypad 7 gives cap 15.
    const Case cases[] = {
        {"keypad 7 only", {{71, 20}}, 20, 15},
        {"keypad 0 only", {{82, 20}}, 20, 18},
        {"keypad 1 only", {{79, 20}}, 20, 9},
        {"keypad 5 only", {{76, 20}}, 20, 13},
        {"main key and keypad", {{79, 20}, {17, 20}}, 20, 23},
        {"the first key entry in order", {{57, 20}, {59, 20}}, 20, 0},
        {"a key off the picture", {{200, 20}}, 20, -1},
        {"nothing bound", {}, 20, -1},
        {"no action", {}, -1, -1},
        // A key file may name any number: only actions 0-66 stand on a key.
        {"an unknown action on a key", {{17, 70}}, 70, -1},
        {"a negative value on a key", {{17, -5}}, -5, -1},
    };
    for (const Case& c : cases) {
        CKeyConfig kc;
        std::vector<int32_t> map = Unmapped();
        for (auto [scan, action] : c.bindings) map[scan] = action;
        kc.BuildKeyboardPages(map.data());
        EXPECT_EQ(kc.FindKeyCap(c.action), c.cap) << c.what;
    }
}

