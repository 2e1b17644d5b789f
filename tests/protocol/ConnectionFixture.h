#pragma once
// The channel and character-select connections of the client against the loopback peers:
// a main window of the test's own whose procedure does what the client's does with the two
// connections' notifications (read, cut, handle), the connection texts, the game message
// box, and the login state back at its start.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Window.h"
#include "support/ConnectionTexts.h"

namespace nettest {

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Dispatches queued messages until done() holds or ms pass; true when it held.
    bool PumpUntil(const std::function<bool()>& done, int ms = 5000);
    void PumpFor(int ms);
    // Runs work on a worker thread, as the connect thread runs its passes, while the main
    // thread pumps (so that what the worker posts to it is handled), then pumps a little more.
    void RunOnWorker(const std::function<void()>& work);
    // Connects g_ChannelServer to a peer's port (the socket bound to the test window).
    bool ConnectChannel(const std::string& port);
    bool ConnectCharSel(const std::string& port);

    // The box's kind and text, or -1 and empty when none is up.
    static int BoxKind();
    static std::u16string BoxText();
    static void ResetBox();

    plat::win::Wnd m_wnd = 0;
    fixture::ConnectionStringTable m_texts;
    int m_nChannelCloses = 0, m_nCharSelCloses = 0;

private:
    static intptr_t Proc(plat::win::Wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
    static ConnectionTest* s_current;
};

}  // namespace nettest
