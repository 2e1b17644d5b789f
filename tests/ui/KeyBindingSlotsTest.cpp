// The key-configuration window's slots: taking a bound value onto the mouse, placing it on
// another key (both keys of a pair at once), dropping it back on an action list, and clearing.
#include <gtest/gtest.h>

#include "gui/CGUIStatic.h"
#include "media/input/CKeyConfig.h"
#include "ui/GuiGameRules.h"
#include "ui/KeyBindingSlots.h"

namespace {

class KeyBindingSlots : public ::testing::Test {
protected:
    void SetUp() override {
        g_KeyConfig = CKeyConfig();
        RegisterGuiGameHooks();
    }
    void TearDown() override { g_KeyConfig = CKeyConfig(); }
    static int32_t& Value(int controlId) {
        KeyBindSlot* e = g_KeyConfig.Entry(KeyBindingEntry(controlId));
        EXPECT_NE(e, nullptr) << controlId;
        static int32_t none = -99;
        return e ? e->nAction : none;
    }
    static int32_t Held() { return g_KeyConfig.m_Picked.nAction; }
    static bool Press(int controlId, bool right = false) {
        CGUISlot slot;
        slot.m_nID = controlId;
        return slot.HandleMouse(right ? 516 : 513, 0, 0, 0, 0);
    }
};

TEST_F(KeyBindingSlots, EverySlotRangeMapsOntoItsEntries) {
    struct Case {
        int id, entry;
    };
    const Case cases[] = {
        {60006, 0},   {60014, 8},   {60015, 9},   {60019, 13},  {60020, -1},  {60021, 14},  {60067, 60},
        {60068, -1},  {60069, 67},  {60073, 71},  {60074, -1},  {60075, 72},  {60082, 79},  {60083, 80},
        {60151, 148}, {60152, -1},  {60154, 149}, {60163, 158}, {60164, -1},  {60174, 159}, {60185, 170},
        {60186, 61},  {60191, 66},  {60192, -1},  {60005, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyBindingEntry(c.id), c.entry) << c.id;
    // The table has nothing outside its 171 entries.
    EXPECT_EQ(g_KeyConfig.Entry(-1), nullptr);
    EXPECT_EQ(g_KeyConfig.Entry(171), nullptr);
    EXPECT_EQ(g_KeyConfig.Entry(0), &g_KeyConfig.m_aGroup0[0]);
    EXPECT_EQ(g_KeyConfig.Entry(66), &g_KeyConfig.m_aGroup8[5]);
    EXPECT_EQ(g_KeyConfig.Entry(79), &g_KeyConfig.m_aPadGroup1[7]);
    EXPECT_EQ(g_KeyConfig.Entry(148), &g_KeyConfig.m_aKeyboardPage[68]);
    EXPECT_EQ(g_KeyConfig.Entry(170), &g_KeyConfig.m_aPage2[11]);
}

TEST_F(KeyBindingSlots, APairIsTakenAndPlacedTogether) {
    Value(60128) = Value(60139) = 12;
    EXPECT_FALSE(Press(60128));
    EXPECT_EQ(Held(), 12);
    EXPECT_EQ(Value(60128), -1);
    EXPECT_EQ(Value(60139), -1);
    EXPECT_FALSE(Press(60141));
    EXPECT_EQ(Held(), -1);
    EXPECT_EQ(g_KeyConfig.m_Picked.nIndex, -1);
    EXPECT_EQ(Value(60141), 12);
    EXPECT_EQ(Value(60143), 12);
}

TEST_F(KeyBindingSlots, PlacingOnABoundKeyReturnsItsOldValueToItsList) {
    // Action 3 is bound to the key of 60090; the list of category 0 holds 1 and 5.
    g_KeyConfig.m_aGroup0[0].nAction = 1;
    g_KeyConfig.m_aGroup0[1].nAction = 5;
    Value(60090) = 3;
    g_KeyConfig.m_Picked.nAction = 7;
    Press(60090);
    EXPECT_EQ(Value(60090), 7);
    EXPECT_EQ(Held(), -1);
    EXPECT_EQ(g_KeyConfig.m_aGroup0[0].nAction, 1);
    EXPECT_EQ(g_KeyConfig.m_aGroup0[1].nAction, 3);
    EXPECT_EQ(g_KeyConfig.m_aGroup0[2].nAction, 5);
}

TEST_F(KeyBindingSlots, ValueNineStaysOffTheRightShiftPair) {
    Value(60140) = Value(60144) = 4;
    for (int id : {60140, 60144}) {
        g_KeyConfig.m_Picked.nAction = 9;
        Press(id);
        EXPECT_EQ(Held(), 9) << id;
        EXPECT_EQ(Value(60140), 4);
        EXPECT_EQ(Value(60144), 4);
    }
    // Another key takes it.
    Press(60141);
    EXPECT_EQ(Value(60141), 9);
    EXPECT_EQ(Held(), -1);
}

TEST_F(KeyBindingSlots, AnActionListDropsTheHeldValueAndKeepsItsOwn) {
    g_KeyConfig.m_aGroup0[0].nAction = 2;
    g_KeyConfig.m_Picked.nAction = 4;
    Press(60006);
    EXPECT_EQ(Held(), -1);
    EXPECT_EQ(g_KeyConfig.m_aGroup0[0].nAction, 2);
    EXPECT_EQ(g_KeyConfig.m_aGroup0[1].nAction, 4) << "returned to its list";
    // Empty-handed the list's value comes onto the mouse.
    Press(60006);
    EXPECT_EQ(Held(), 2);
    EXPECT_EQ(g_KeyConfig.m_aGroup0[0].nAction, -1);
}

TEST_F(KeyBindingSlots, JoystickSlotsReturnToThePadLists) {
    g_KeyConfig.m_aPadGroup0[0].nAction = 12;
    Value(60174) = 10;
    g_KeyConfig.m_Picked.nAction = 11;
    Press(60174);
    EXPECT_EQ(Value(60174), 11);
    // 10 went back to the pad list of 9-13, in order.
    EXPECT_EQ(g_KeyConfig.m_aPadGroup0[0].nAction, 10);
    EXPECT_EQ(g_KeyConfig.m_aPadGroup0[1].nAction, 12);
    // A held value dropped on a joystick action list goes to the pad lists too.
    g_KeyConfig.m_Picked.nAction = 13;
    Press(60070);
    EXPECT_EQ(Held(), -1);
    EXPECT_EQ(g_KeyConfig.m_aPadGroup0[2].nAction, 13);
}

TEST_F(KeyBindingSlots, TheRightButtonClearsOnlyEmptyHanded) {
    Value(60128) = Value(60139) = 20;
    g_KeyConfig.m_Picked.nAction = 6;
    EXPECT_FALSE(Press(60128, true));
    EXPECT_EQ(Value(60128), 20) << "a held key blocks the clear";
    g_KeyConfig.m_Picked.nAction = -1;
    Press(60128, true);
    EXPECT_EQ(Value(60128), -1);
    EXPECT_EQ(Value(60139), -1);
    EXPECT_EQ(g_KeyConfig.m_aGroup2[0].nAction, 20) << "back in the list of 14-31";
    // Keypad: no pair; joystick: the pad list.
    Value(60154) = 0;
    Press(60154, true);
    EXPECT_EQ(Value(60154), -1);
    EXPECT_EQ(g_KeyConfig.m_aGroup0[0].nAction, 0);
    Value(60185) = 15;
    Press(60185, true);
    EXPECT_EQ(Value(60185), -1);
    EXPECT_EQ(g_KeyConfig.m_aPadGroup1[0].nAction, 15);
    // The action lists have no right button.
    g_KeyConfig.m_aGroup0[1].nAction = 8;
    Press(60007, true);
    EXPECT_EQ(g_KeyConfig.m_aGroup0[1].nAction, 8);
}

TEST_F(KeyBindingSlots, IdsWithoutAnEntryChangeNothing) {
    g_KeyConfig.m_Picked.nAction = 5;
    for (int id : {60020, 60068, 60074}) {
        Press(id);
        Press(id, true);
    }
    EXPECT_EQ(Held(), 5);
}

}  // namespace
