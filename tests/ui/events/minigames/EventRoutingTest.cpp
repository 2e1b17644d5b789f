// The feature windows' buttons the dispatcher routes: the Vaded Ezo window's pages and its
// application, the list confirmation and the one-time-code entry, whose code is checked at a
// loopback login peer and nowhere else.
#include "EventsSession.h"

#include <algorithm>

#include "features/VadedEzoPending.h"
#include "gui/CGUIIMEEditBox.h"
#include "protocol/CChannelServer.h"
#include "support/ProtocolPeers.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/events/minigames/EventRouting.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

using fixture::Bytes;
using fixture::MessageBoxShows;
using fixture::PumpMessagesUntil;
using fixture::ResetMessageBox;

class EventRouting : public fixture::EventsSession {
protected:
    void SetUp() override {
        EventsSession::SetUp();
        g_pVadedEzo = &m_ezo;
        w = Window(71987, 0, 0, 400, 300);
        for (int id : {71988, 71989, 71990, 72002, 72005}) Btn(w, id);
    }
    void TearDown() override {
        g_pVadedEzo = nullptr;
        ResetNpcStoreState();
        g_bStoreBuyConfirmed = false;
        EventsSession::TearDown();
    }

    VadedEzoPending m_ezo;
    CGUIDialog* w = nullptr;
    fixture::ScopedTextTables m_texts{{{1060083, "You need an application form."},
                                       {1060084, "Apply now?"},
                                       {1060085, "Donate now?"},
                                       {1046027, "The donation failed."},
                                       {100301, "Type the code."}},
                                      {}};
};

TEST_F(EventRouting, TheDonationPageOpensTheInventoryOnlyWhenItIsHidden) {
    CGUIDialog* inv = Inventory();
    Tap(w, 71989);
    EXPECT_EQ(m_ezo.nPage, 2);
    EXPECT_FALSE(m_ezo.bInventoryOpenedHere) << "the inventory was open: only the page switches";
    EXPECT_TRUE(TabChecked(inv, 1));

    inv->SetVisible(false);
    Tap(w, 71988);
    EXPECT_EQ(m_ezo.nPage, 1);
    Tap(w, 71989);
    EXPECT_EQ(m_ezo.nPage, 2);
    EXPECT_TRUE(m_ezo.bInventoryOpenedHere);
    Tap(w, 71990);
    EXPECT_EQ(m_ezo.nPage, 3);
}

TEST_F(EventRouting, TheApplicationNeedsItsFormOnPageThree) {
    Tap(w, 72005);
    EXPECT_TRUE(Refused(u"You need an application form."));
    Hold(2, 0, 8860121);  // on another page it counts for nothing
    Tap(w, 72005);
    EXPECT_TRUE(Refused(u"You need an application form."));
    Hold(3, 4, 8860121);
    Tap(w, 72005);
    ASSERT_TRUE(MessageBoxShows(72006));
    Yes(72007);
    EXPECT_EQ(m_ezo.nApplications, 1);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(EventRouting, ARefusedDonationSaysSoAndKeepsTheButton) {
    Tap(w, 72002);
    ASSERT_TRUE(MessageBoxShows(72003));
    m_ezo.bDonateRefused = true;
    Yes(72004);
    EXPECT_TRUE(Refused(u"The donation failed."));
    EXPECT_TRUE(w->FindControl(72002)->GetVisible());
    ResetMessageBox();
    Tap(w, 72002);
    m_ezo.bDonateRefused = false;
    Yes(72004);
    EXPECT_EQ(m_ezo.nDonations, 1);
    EXPECT_FALSE(w->FindControl(72002)->GetVisible());
}

TEST_F(EventRouting, WithoutTheObjectItsPagesDoNothing) {
    g_pVadedEzo = nullptr;
    Tap(w, 71988);
    EXPECT_EQ(m_ezo.nPage, 0);
}

TEST_F(EventRouting, TheListConfirmSendsTheKeptValuesWidenedWithSign) {
    g_sSelItemKey = -3;
    g_sSelItemKind = 2;
    Show(u"Buy it?", 72010);
    ASSERT_TRUE(MessageBoxShows(72010));
    Yes(72011);
    const auto sent = SentIds(965);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Blank(965, 24);
    Put32(want, 12, -3);
    Put32(want, 16, 2);
    Put32(want, 20, 1);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

class OtpEntry : public fixture::EventsSession {
protected:
    void SetUp() override {
        EventsSession::SetUp();
        ASSERT_EQ(g_ChannelServer.Connect("127.0.0.1", login.PortText().c_str()), 1);
        d = Window(71683, 0, 0, 300, 120);
        Btn(d, 71684);
        Btn(d, 71685);
        box = EditOf(d, 71686, u"");
    }
    void TearDown() override {
        g_ChannelServer = CChannelServer();
        EventsSession::TearDown();
    }
    static bool Holds(const std::vector<uint8_t>& bytes, const std::string& text) {
        return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
    }

    fixture::LoopbackChannelPeer login;
    CGUIDialog* d = nullptr;
    CGUIIMEEditBox* box = nullptr;
    fixture::ScopedTextTables m_texts{{{100301, "Type the code."}}, {}};
};

TEST_F(OtpEntry, TheCodeGoesToTheLoginConnectionAloneAndTheBoxIsEmptied) {
    box->SetText(u"482913");
    Tap(d, 71684);
    ASSERT_TRUE(login.WaitRequests(1, 3000));
    const auto sent = login.RequestsOf('=');
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(Holds(sent[0].body, "482913"));
    char16_t left[16] = {};
    box->GetText(left);
    EXPECT_EQ(left[0], 0);
    EXPECT_FALSE(d->IsVisible());
    for (const Bytes& b : SentSoFar()) EXPECT_FALSE(Holds(b, "482913")) << "nothing of it on the field connection";
}

TEST_F(OtpEntry, AnEmptyCodeIsRefusedAndNothingIsSent) {
    Tap(d, 71684);
    EXPECT_TRUE(Refused(u"Type the code."));
    PumpMessagesUntil([] { return false; }, 50);
    EXPECT_TRUE(login.RequestsOf('=').empty());
    EXPECT_TRUE(d->IsVisible());
}

}  // namespace
