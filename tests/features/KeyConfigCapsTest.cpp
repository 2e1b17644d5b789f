// The key caps of the quick-slot bars: which bar actions have a key, and the bar slots emptied
// when their action has none, at the stage's start and after applying.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "media/input/CKeyConfig.h"
#include "media/input/cInputLayer.h"
#include "platform/Input.h"
#include "ui/QuickSlotEntry.h"

namespace {

std::vector<int32_t> Unmapped() { return std::vector<int32_t>(292, -1); }

// Every bar slot holds a skill with its source; the test's input layer is the only one.
class KeyCaps : public ::testing::Test {
protected:
    void SetUp() override {
        plat::input::SetHeadless(true);
        input = std::make_unique<cInputLayer>(false);
        input->ClearActionMap();
        for (int r = 0; r < kQuickSlotRows; ++r)
            for (int s = 0; s < kQuickSlotsPerRow; ++s) g_QuickSlots[r][s] = {100 + 6 * r + s, 1, int16_t(s)};
    }
    void TearDown() override {
        input.reset();
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
    }
    static bool Emptied(const QuickSlotEntry& e) { return e.nID == -1 && e.nPage == -1 && e.nIndex == -1; }
    std::unique_ptr<cInputLayer> input;
};

TEST_F(KeyCaps, BarSlotsWithoutAKeyAreLockedAndShowNoCap) {
    CKeyConfig kc;
    for (uint8_t flag : kc.m_abSlotKeyFlag) EXPECT_EQ(flag, 1) << "usable until the map is read";
    for (int32_t cap : kc.m_anSlotKeyCap) EXPECT_EQ(cap, -1);
    std::vector<int32_t> map = Unmapped();
    map[44] = 14;   // Z: slot 0
    map[48] = 18;   // B: slot 4
    map[81] = 31;   // keypad 3: slot 17
    map[30] = 59;   // A: the extra slot
    map[258] = 20;  // a controller button does not unlock slot 6
    kc.BuildKeyboardPages(map.data());
    kc.FillSlotKeyCaps();
    kc.RefreshSlotFlags();
    for (int i = 0; i < CKeyConfig::kSlotActions; ++i)
        EXPECT_EQ(kc.m_abSlotKeyFlag[i], i == 0 || i == 4 || i == 17 ? 1 : 0) << i;
    EXPECT_EQ(kc.m_anSlotKeyCap[0], 46);
    EXPECT_EQ(kc.m_anSlotKeyCap[4], 50);
    EXPECT_EQ(kc.m_anSlotKeyCap[17], 11);
    EXPECT_EQ(kc.m_anSlotKeyCap[6], -1);
    EXPECT_EQ(kc.m_anSlotKeyCap[18], 34);
}

TEST_F(KeyCaps, TheDefaultMapGivesTheFirstAndLastRowsTheirKeys) {
    input->SetDefaultActionMap();
    std::copy(std::begin(input->m_anDefaultMap), std::end(input->m_anDefaultMap), std::begin(input->m_anActionMap));
    CKeyConfig kc;
    kc.InitShortcuts();
    // Actions 14-19 are Z X C V B N, 26-31 insert, home, page up, delete, end, page down; 20-25
    // have no default key.
    const int caps[CKeyConfig::kSlotActions] = {46, 47, 48, 49, 50, 51, -1, -1, -1, -1, -1, -1, 62, 63, 64, 65, 66, 67};
    for (int i = 0; i < CKeyConfig::kSlotActions; ++i) {
        EXPECT_EQ(kc.m_anSlotKeyCap[i], caps[i]) << i;
        EXPECT_EQ(kc.m_abSlotKeyFlag[i], caps[i] >= 0 ? 1 : 0) << i;
    }
    EXPECT_EQ(kc.m_anSlotKeyCap[18], 34) << "action 59 is A";
}

TEST_F(KeyCaps, AtTheStartABarActionWithoutAKeyEmptiesItsSlot) {
    input->m_anActionMap[44] = 14;   // Z: row 0 slot 0
    input->m_anActionMap[79] = 21;   // keypad 1: row 1 slot 1
    input->m_anActionMap[260] = 25;  // a gamepad input alone leaves row 1 slot 5 without a key
    input->m_anActionMap[210] = 31;  // insert: row 2 slot 5
    CKeyConfig kc;
    kc.InitShortcuts();
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < kQuickSlotsPerRow; ++s) {
            const int action = 14 + 6 * r + s;
            const bool keyed = action == 14 || action == 21 || action == 31;
            EXPECT_EQ(Emptied(g_QuickSlots[r][s]), !keyed) << "action " << action;
            EXPECT_EQ(kc.m_abSlotKeyFlag[6 * r + s], keyed ? 1 : 0) << "action " << action;
        }
    for (const QuickSlotEntry& e : g_QuickSlots[3]) EXPECT_FALSE(Emptied(e)) << "the fourth row has no key actions";
    EXPECT_EQ(kc.m_anSlotKeyCap[7], 9) << "keypad 1 shows the digit 1";
    EXPECT_EQ(kc.m_anSlotKeyCap[11], -1);
}

TEST_F(KeyCaps, TheExtraSlotShowsTheCapOfAction59AndTheLabelsFollowTheCaps) {
    input->m_anActionMap[57] = 59;  // space
    input->m_anActionMap[73] = 13;  // keypad 9
    input->m_anActionMap[200] = 12;  // up arrow: not on the picture
    CKeyConfig kc;
    kc.InitShortcuts();
    EXPECT_EQ(kc.m_anSlotKeyCap[18], 59);
    EXPECT_EQ(std::u16string(kc.GetKeyLabel(59)), u"SPACE");
    EXPECT_EQ(std::u16string(kc.GetKeyLabel(13)), u"9") << "a keypad key reads as its digit";
    EXPECT_EQ(kc.FindKeyCap(12), -1);
    EXPECT_EQ(std::u16string(kc.GetKeyLabel(12)), u"");
    EXPECT_EQ(std::u16string(kc.GetKeyLabel(400)), u"");
}

}  // namespace
