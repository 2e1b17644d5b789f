// Keyboard and wheel routing of a dialog through the queue.
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIScrollBar.h"
#include "platform/WinCodes.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"

namespace {

// A control that records what reaches it and says whether it takes keys.
class Recorder : public CGUIControl {
public:
    explicit Recorder(CGUIDialog* d, bool takesKeys) : CGUIControl(d), m_takes(takesKeys) {}
    bool HandleKeyboard(uint32_t msg, uintptr_t, intptr_t) override {
        keyboard.push_back(msg);
        return m_takes;
    }
    bool MsgProc(uint32_t msg, uintptr_t, intptr_t) override {
        msgProc.push_back(msg);
        return false;
    }
    std::vector<uint32_t> keyboard, msgProc;
    bool m_takes;
};

// A list-like control with its own scroll bar.
class ScrolledList : public CGUIControl {
public:
    explicit ScrolledList(CGUIDialog* d) : CGUIControl(d), bar(d) {}
    CGUIScrollBar* GetScrollBar() override { return &bar; }
    CGUIScrollBar bar;
};

class InputRoutingTest : public fixture::GuiHarness {};

TEST_F(InputRoutingTest, KeyboardGroupGoesToHandleKeyboardThenMsgProcAndKeyUpOnlyToMsgProc) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 200, 200);
    auto* r = new Recorder(d, false);
    d->AddControl(r);
    d->RequestFocus(r);
    for (uint32_t m : {229u, 256u, 258u, 260u, 261u, 271u, 642u}) {
        r->keyboard.clear();
        r->msgProc.clear();
        d->MsgProc(m_wnd, m, 0, 0);
        EXPECT_EQ(r->keyboard, std::vector<uint32_t>{m}) << m;
        EXPECT_EQ(r->msgProc, std::vector<uint32_t>{m}) << m;
    }
    r->keyboard.clear();
    r->msgProc.clear();
    Key(0x41, true);
    plat::win::InjectText("a");
    Pump();
    Key(0x41, false);
    // Key down and its character reach both; the key up only the control's MsgProc.
    EXPECT_EQ(r->keyboard, (std::vector<uint32_t>{256, 258}));
    EXPECT_EQ(r->msgProc, (std::vector<uint32_t>{256, 258, 257}));
}

TEST_F(InputRoutingTest, AControlThatTakesTheKeyGetsNoMsgProcAndTheKeyIsConsumed) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 200, 200);
    auto* r = new Recorder(d, true);
    d->AddControl(r);
    d->RequestFocus(r);
    EXPECT_TRUE(d->MsgProc(m_wnd, 256, 0x41, 0));
    EXPECT_TRUE(r->msgProc.empty());
}

TEST_F(InputRoutingTest, KeysAreNotConsumedWithoutAFocusControlOfTheDialog) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 200, 200);
    CGUIDialog* other = MakeDialog(5100, 400, 100, 200, 200);
    auto* r = new Recorder(other, true);
    other->AddControl(r);
    other->RequestFocus(r);
    EXPECT_FALSE(d->MsgProc(m_wnd, 256, 0x41, 0));
    EXPECT_TRUE(r->keyboard.empty());
}

TEST_F(InputRoutingTest, WheelNotchUpScrollsTheHoveredListByMinusThreeLines) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    auto* list = new ScrolledList(d);
    d->AddControl(list);
    list->m_nID = 5001;
    list->m_bVisible = true;
    list->SetSize(100, 100);
    list->SetLocation(10, 10);
    list->bar.SetTrackRange(0, 100);
    list->bar.SetPageSize(10);
    list->bar.SetTrackPos(50);
    MouseMove(150, 150);
    ASSERT_EQ(g_pControlMouseOver, list);
    // The wheel lands beside the list (the manager hands it to the hovered control's dialog).
    Wheel(1, 350, 350);
    EXPECT_EQ(list->bar.GetTrackPos(), 47);
    Wheel(-2, 350, 350);
    EXPECT_EQ(list->bar.GetTrackPos(), 53);
}

}  // namespace
