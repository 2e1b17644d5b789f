// The key filter of the open cash shop and the display-size test of the resolution options.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "media/input/cInputLayer.h"
#include "platform/DisplayMode.h"
#include "platform/HeadlessWindow.h"
#include "platform/Input.h"
#include "stage/MyStage.h"

namespace pi = plat::input;

namespace {

// Feeds simulated keys through a real input layer and asks the cash shop's filter whether they
// pass; a separate test compares display sizes with the game screen. The fixture puts its own
// layer, with its own key assignments, in place of the global one and restores the old one
// afterwards. Keys reach the filter through Poll, which updates the layer twice so that a key
// counts as newly pressed.
class CashShopKeys : public ::testing::Test {
protected:
    void SetUp() override {
        pi::SetHeadless(true);
        pi::ResetForTest();
        saved = g_pInputLayer;
        layer = std::make_unique<cInputLayer>(false);
        layer->SetupDevices(nullptr);
        // Emptied first, so that no assignment other than the six of kKeys can trigger an action.
        layer->ClearActionMap();
        // Keys of our own for the actions the filter asks about.
        for (const auto& [key, action] : kKeys) layer->m_anActionMap[key] = action;
        g_pInputLayer = layer.get();
        layer->Update();
    }
    void TearDown() override {
        // The global goes back before the layer is destroyed, so it does not point at a dead
        // object in between.
        g_pInputLayer = saved;
        layer.reset();
        pi::ResetForTest();
        g_nTheme = 0;
    }
    // Holds exactly these keys for one poll (a key newly down is pressed in that poll).
    void Poll(const std::vector<int>& keys) {
        for (int k = 0; k < 256; ++k) pi::SetKey(k, false);
        // This update records all keys as up. Without it, Enter held in two cases running would
        // look held, not pressed, in the second.
        layer->Update();
        for (int k : keys) pi::SetKey(k, true);
        layer->Update();
    }
    // Pairs of key code and action number. The arrows and Enter are not among them, so in the
    // cases they count by their key codes alone.
    static constexpr std::pair<int, int> kKeys[] = {{0x10, 14}, {0x11, 2}, {0x12, 43}, {0x13, 9}, {0x14, 66}, {0x15, 59}};
    std::unique_ptr<cInputLayer> layer;
    cInputLayer* saved = nullptr;
};

}  // namespace

TEST_F(CashShopKeys, ArrowsEnterAndAFewActionsPassTheRestIsRefused) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        int theme;
        bool pass;
    };
    // A refusing action outweighs a passing key: action 14 stops the left arrow and action 59
    // stops Enter. Action 2 stops Enter on theme 3 but not on theme 0.
    const Case cases[] = {
        {"nothing", {}, 0, false},
        {"left arrow", {0xCB}, 0, true},
        {"down arrow", {0xD0}, 1, true},
        {"arrow with action 14", {0xCB, 0x10}, 0, false},
        {"Enter", {0x1C}, 0, true},
        {"action 43", {0x12}, 0, true},
        {"action 9", {0x13}, 0, true},
        {"action 66", {0x14}, 0, true},
        {"action 59 with Enter", {0x15, 0x1C}, 0, false},
        {"action 2 on theme 0", {0x11, 0x1C}, 0, true},
        {"action 2 elsewhere", {0x11, 0x1C}, 3, false},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme;
        Poll(c.keys);
        EXPECT_EQ(MyStage::IsCashShopPassKey(), c.pass) << c.what;
    }
    // Without an input layer the answer is a plain refusal; TearDown puts the saved layer back.
    g_pInputLayer = nullptr;
    EXPECT_FALSE(MyStage::IsCashShopPassKey());
}

TEST(StageDisplay, TheDisplayMustHoldTheGameScreen) {
    plat::win::UseHeadless();
    const int w = GetScreenWidth(), h = GetScreenHeight();
    struct Case {
        int width, height;
        bool large;
    };
    // Sizes are taken from the screen itself, so the cases hold for whatever size is set. An exact
    // fit is enough, and one pixel short in either direction fails.
    for (const Case& c : {Case{w, h, true}, Case{w + 500, h + 300, true}, Case{w - 1, h, false}, Case{w, h - 1, false}}) {
        ASSERT_TRUE(plat::win::EnterFullscreenMode(c.width, c.height, 16));
        EXPECT_EQ(IsDisplayLargeEnough(), c.large) << c.width << " x " << c.height;
    }
    plat::win::RestoreDesktopMode();
}
