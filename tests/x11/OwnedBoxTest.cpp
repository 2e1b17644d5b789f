// A system box belongs to the game window: it is a dialog transient for that window and modal
// to it, so that a window manager keeps it above the game window, and raising the game window
// does not bury it where a window manager keeps the stacking.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "ClientWindow.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace x11test {
namespace {

using namespace std::chrono_literals;

class OwnedBox : public ClientWindowTest {
protected:
    void TearDown() override {
        plat::dialog::ResetStopForTest();
        plat::dialog::SetHeadless(true);
        plat::dialog::ClearRecords();
        ClientWindowTest::TearDown();
    }
};

bool Has(const std::vector<std::string>& hints, const char* name) {
    return std::find(hints.begin(), hints.end(), name) != hints.end();
}

TEST_F(OwnedBox, TheBoxIsAModalDialogTransientForTheGameWindow) {
    plat::dialog::SetHeadless(false);
    XConnection x(m_xvfb.Display());
    ASSERT_TRUE(x.IsOpen());
    std::atomic<int> answer{-2};
    // Shown from another thread, as the connect thread's boxes are; the main thread looks on.
    std::thread shower([&] { answer = plat::dialog::MessageBox(u"The owned box's text", u"Owned box"); });
    uint64_t box = 0;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!box && answer == -2 && std::chrono::steady_clock::now() < deadline) {
        plat::win::Msg m;
        while (plat::win::PeekMessage(m, true)) plat::win::Dispatch(m);
        box = x.FindTopLevelByTitle("Owned box");
        if (!box) std::this_thread::sleep_for(10ms);
    }
    const bool shown = box != 0;
    uint64_t owner = 0;
    std::vector<std::string> hints;
    std::vector<uint64_t> stack;
    if (shown) {
        owner = x.TransientFor(box);
        hints = x.WindowHints(box);
        x.Raise(m_xWindow);
        stack = x.Stacking();
    }
    plat::dialog::CloseAllForStop();
    shower.join();
    ASSERT_TRUE(shown) << "no box came up; the box call returned " << answer.load();
    EXPECT_EQ(owner, m_xWindow) << "the box is transient for the game window";
    EXPECT_TRUE(Has(hints, "_NET_WM_WINDOW_TYPE_DIALOG"));
    EXPECT_TRUE(Has(hints, "_NET_WM_STATE_MODAL")) << "the box is modal to its owner";
    // Without a window manager the server stacks by the last raise alone; with one, the box
    // stays above the window it belongs to.
    const auto at = [&](uint64_t w) { return std::find(stack.begin(), stack.end(), w) - stack.begin(); };
    ASSERT_NE(at(m_xWindow), static_cast<long>(stack.size()));
    ASSERT_NE(at(box), static_cast<long>(stack.size()));
    EXPECT_EQ(answer.load(), plat::dialog::kIdOk) << "closed with its default answer";
}

}  // namespace
}  // namespace x11test
