// The one-time code entry of the login scene: six characters go to the loopback channel peer
// as one frame and nowhere else, any other length is refused with nothing sent, and after a
// send the box is empty, the entry hidden and the scene waiting for the answer.
#include "ui/handlers/session/OtpEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../events/services/ServicesSession.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GuiEvents.h"
#include "protocol/CChannelServer.h"
#include "scenes/MyLogin.h"
#include "support/ProtocolPeers.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

using fixture::ResetMessageBox;

class OtpEntry : public fixture::ServicesSession {
protected:
    void SetUp() override {
        ServicesSession::SetUp();
        ASSERT_EQ(g_ChannelServer.Connect("127.0.0.1", login.PortText().c_str()), 1);
        box = EditOf(&g_MyLogin.m_OtpDialog, 71686, u"");
        g_MyLogin.m_OtpDialog.SetVisible(true);
        g_MyLogin.m_nOTPState = 0;
    }
    void TearDown() override {
        g_MyLogin.m_OtpDialog.RemoveAllControls();
        g_MyLogin.m_OtpDialog.SetVisible(false);
        g_MyLogin.m_nOTPState = 0;
        g_ChannelServer = CChannelServer();
        ServicesSession::TearDown();
    }
    static void ClickOk() { OnGUIEvent(EVENT_BUTTON_CLICKED, 71684, nullptr); }
    static bool Holds(const std::vector<uint8_t>& bytes, const std::string& text) {
        return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
    }

    fixture::LoopbackChannelPeer login;
    CGUIIMEEditBox* box = nullptr;
    fixture::ScopedTextTables m_texts{{{100301, "Type the code."}}, {}};
};

TEST_F(OtpEntry, SixCharactersGoToTheChannelPeerAsOneFrame) {
    box->SetText(u"123456");
    ClickOk();
    ASSERT_TRUE(login.WaitRequests(1, 3000));
    const std::vector<uint8_t> want = {0xAA, 0x55, 0x09, 0x00, 0x3D, 0x06, 0x00, '1', '2', '3', '4', '5', '6', 0x55, 0xAA};
    EXPECT_EQ(login.Received(), want);
    char16_t left[16] = {};
    box->GetText(left);
    EXPECT_EQ(left[0], 0) << "the box is emptied";
    EXPECT_FALSE(g_MyLogin.m_OtpDialog.IsVisible());
    EXPECT_EQ(g_MyLogin.IsOTPPending(), 1);
    for (const fixture::Bytes& b : SentSoFar()) EXPECT_FALSE(Holds(b, "123456")) << "nothing of it on the field connection";
}

TEST_F(OtpEntry, LettersAreSentAsTheyAre) {
    box->SetText(u"ab12CD");
    ClickOk();
    ASSERT_TRUE(login.WaitRequests(1, 3000));
    const auto sent = login.RequestsOf('=');
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (std::vector<uint8_t>{0x3D, 0x06, 0x00, 'a', 'b', '1', '2', 'C', 'D'}));
}

TEST_F(OtpEntry, AnyOtherLengthIsRefusedAndNothingIsSent) {
    for (const char16_t* text : {u"", u"12345", u"1234567", u"12345678901234567890"}) {
        ResetMessageBox();
        box->SetText(text);
        ClickOk();
        EXPECT_TRUE(Refused(u"Type the code.")) << std::string(text, text + std::char_traits<char16_t>::length(text));
        EXPECT_TRUE(g_MyLogin.m_OtpDialog.IsVisible());
        EXPECT_EQ(g_MyLogin.IsOTPPending(), 0);
    }
    // A good code afterwards is the first and only frame the peer gets.
    ResetMessageBox();
    box->SetText(u"654321");
    ClickOk();
    ASSERT_TRUE(login.WaitRequests(1, 3000));
    const auto sent = login.Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (std::vector<uint8_t>{0x3D, 0x06, 0x00, '6', '5', '4', '3', '2', '1'}));
}

// Enter in the code box is Enter of the login scene: with its boxes empty the scene says so;
// any other event of the box does nothing.
TEST_F(OtpEntry, EnterInTheCodeBoxActsAsEnterInTheLoginBoxes) {
    fixture::ScopedTextTables texts{{{1150045, "Type your account and password."}}, {}};
    const int initialised = g_MyLogin.m_bInitialised;
    g_MyLogin.m_bInitialised = 1;
    CGUIControl* c = box;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 71686, c);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    OnGUIEvent(EVENT_EDITBOX_STRING, 71686, c);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Type your account and password.");
    g_MyLogin.m_bInitialised = initialised;
    fixture::PumpMessagesUntil([] { return false; }, 50);
    EXPECT_TRUE(login.RequestsOf('=').empty()) << "no code went out";
}

}  // namespace
