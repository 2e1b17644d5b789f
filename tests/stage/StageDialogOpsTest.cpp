// The stage's dialog operations with what they send: the follow request at the loopback field
// server, the mail window's name-search page (request 530 and messenger record 3214 once), the
// messenger request 3206, and the letter's and the player inspection's messenger records.
#include <cstring>
#include <string>

#include "MouseStageFixture.h"
#include "support/ProfileCharacter.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "objects/jObject_Object.h"
#include "objects/jObject_Player.h"
#include "platform/CodePage.h"
#include "core/jWinApp.h"
#include "protocol/CMessengerServer.h"
#include "support/MessengerPeer.h"
#include "support/MessengerWindowProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "world/jProject.h"

namespace {

using fixture::MouseStage;
using Bytes = std::vector<uint8_t>;

// The tests call one stage operation and then read what left the client on two separate paths.
// Packets for the field server travel over a real loopback connection and are read with Requests,
// so a test first waits for a marker. Records for the messenger are kept at the moment they are
// handed to the connection, so MessengerOf can be read straight after the call.
class StageDialogOps : public MouseStage {
protected:
    void SetUp() override {
        // The base set-up comes first because the next lines use the project. Theme and stage are
        // written to the globals and to the project's own fields together, so both readings agree.
        MouseStage::SetUp();
        // The record list lives outside the fixture object. It is emptied here and again in
        // TearDown, so one test's records never count in the next.
        fixture::MessengerRecords().clear();
        g_nTheme = project->m_nTheme = 10;
        g_nStage = project->m_nStage = 1;
    }
    void TearDown() override {
        // The connection goes while m_messengerWnd still exists, since members are destroyed after
        // TearDown.
        g_MessengerServer.Disconnect();
        fixture::MessengerRecords().clear();
        fixture::SetProfileCharacter(false);
        MouseStage::TearDown();
    }
    // The request id is read little-endian from bytes 2 and 3 of a packet: 593 is 0x0251 and
    // arrives as 51 02. Packets under 4 bytes are passed over, as they hold no complete id.
    std::vector<Bytes> Requests(uint16_t id) const {
        std::vector<Bytes> out;
        for (const fixture::ClientRequest& r : peer.Requests())
            if (r.packet.size() >= 4 && (r.packet[2] | (r.packet[3] << 8)) == id) out.push_back(r.packet);
        return out;
    }
    // Messenger records have no game header. Their opcode is in bytes 0 and 1, little-endian, so
    // 3214 (0x0C8E) starts with 8E 0C.
    static std::vector<Bytes> MessengerOf(uint16_t opcode) {
        std::vector<Bytes> out;
        for (const auto& r : fixture::MessengerRecords())
            if (r.size() >= 2 && (r[0] | (r[1] << 8)) == opcode) out.emplace_back(r.begin(), r.end());
        return out;
    }
    // The messenger connection to a loopback messenger server, on a window of the test that
    // stands for the client's own.
    bool ConnectMessenger(fixture::LoopbackMessengerPeer& server) {
        const plat::win::Wnd msgWnd = m_messengerWnd.Create();
        if (!msgWnd) return false;
        const plat::win::Wnd saved = g_pWinApp->m_hWnd;
        // The application's window is exchanged just for the Connect call and put back whether it
        // succeeds or not. CanSend turns true while messages are pumped, so the wait after it is
        // part of connecting.
        g_pWinApp->m_hWnd = msgWnd;
        const bool ok = g_MessengerServer.Connect("127.0.0.1", server.PortText().c_str());
        g_pWinApp->m_hWnd = saved;
        return ok && fixture::PumpMessagesUntil([] { return g_MessengerServer.CanSend(); }, 5000);
    }
    fixture::MessengerWindowProbe m_messengerWnd;
    // A marker after whatever the step sent: once it arrived, so did everything before it.
    void WaitAfterMarker(size_t markers) {
        // The count is the total of markers received so far in the test, not the number for this
        // call. A second wait in the same test needs 2, or the first marker would satisfy it at
        // once.
        uint8_t marker[12];
        WriteGameHeader(marker, kGameMagic, 947, 12, 0);
        // The marker uses the same ordered connection as the requests. That is what lets a test
        // claim that a request was not sent, rather than not yet received.
        g_FieldServer.Send(marker, 12);
        EXPECT_TRUE(fixture::PumpMessagesUntil([&] { return Requests(947).size() >= markers; }, 5000));
    }
    // Puts the typed name into edit 37771 of dialog 37770, the control the follow request reads.
    // The result is null when the edit could not be made, which the tests assert on first.
    CGUIIMEEditBox* FollowDialog(const char16_t* typed) {
        CGUIDialog& d = Dialog(37770);
        CGUIIMEEditBox* edit = nullptr;
        d.AddIMEEditBox(37771, u"", 40, 200, 0, 0, 100, 16, true, &edit);
        if (edit) edit->SetText(typed);
        return edit;
    }
    fixture::ScopedTextTables texts{{{1010090, "No GM"}, {1022005, "Too short"}, {1022042, "Filtered"}}, {}};
};

TEST_F(StageDialogOps, AFollowNameHoldingCapitalGmIsRefusedAndTheSmallOneIsSent) {
    Start();
    // The selected slot is expected back in byte 12 of the request.
    stage->m_bySelectedSlot = 7;
    ASSERT_NE(FollowDialog(u"xGMx"), nullptr);
    stage->SendFollowRequest();
    EXPECT_EQ(fixture::MessageBoxText(), u"No GM");
    EXPECT_FALSE(FindGameDialog(37770)->IsVisible()) << "the dialog closes before the checks";
    fixture::ResetMessageBox();
    // The dialog is closed but still registered, so the second try can fill the same edit.
    FindGameDialog(37770)->GetIMEEditBox(37771)->SetText(u"xgmx");
    stage->SendFollowRequest();
    WaitAfterMarker(1);
    const auto sent = Requests(593);
    // Two calls and one packet: the refused name sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    // The 36 bytes are a 12-byte header, the slot at 12 and the name from 13, with zeros behind
    // it.
    Bytes want(36, 0);
    WriteGameHeader(want.data(), kGameMagic, 593, 36, 0);
    want[12] = 7;
    std::memcpy(want.data() + 13, "xgmx", 4);
    EXPECT_EQ(sent[0], want);
}

TEST_F(StageDialogOps, AFollowNameIsCutTo19BytesAndAOneCharacterNameIsRefusedFirst) {
    Start();
    ASSERT_NE(FollowDialog(u"G"), nullptr);
    stage->SendFollowRequest();
    EXPECT_EQ(fixture::MessageBoxText(), u"Too short") << "before the GM and filter checks";
    fixture::ResetMessageBox();
    // Of these 26 letters, 19 fit. They fill bytes 13 to 31, and bytes 32 to 35 must stay zero.
    FindGameDialog(37770)->GetIMEEditBox(37771)->SetText(u"abcdefghijklmnopqrstuvwxyz");
    stage->SendFollowRequest();
    WaitAfterMarker(1);
    const auto sent = Requests(593);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 36u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 13), 19), "abcdefghijklmnopqrs");
    for (int i = 32; i < 36; ++i) EXPECT_EQ(sent[0][i], 0) << "byte " << i;
}

TEST_F(StageDialogOps, Page14OfTheMailWindowOpenedTwiceSendsItsRequestsOnce) {
    Start();
    CGUIDialog& mail = Dialog(71300, false);
    mail.AddRadioButton(71307, 1, 0, 0, nullptr, 0, true, true);
    g_GuildValues.nGrade = 2;  // an officer, as the messenger's guild status keeps it
    stage->OpenDialog71300Page14();
    stage->OpenDialog71300Page14();
    WaitAfterMarker(1);
    // Comparing whole vectors checks the number of requests and their bytes at once. The expected
    // request is a bare 12-byte header.
    EXPECT_EQ(Requests(530), std::vector<Bytes>{[] {
                  Bytes b(12, 0);
                  WriteGameHeader(b.data(), kGameMagic, 530, 12, 0);
                  return b;
              }()});
    const auto list = MessengerOf(3214);
    ASSERT_EQ(list.size(), 1u);
    // Apart from its two opcode bytes, the 136-byte record is all zeros.
    Bytes want(136, 0);
    want[0] = 3214 & 0xFF, want[1] = 3214 >> 8;
    EXPECT_EQ(list[0], want);
    EXPECT_TRUE(mail.IsVisible());
    EXPECT_EQ(mail.m_nUserValue, 14);
    EXPECT_TRUE(mail.FindControl(71307)->GetVisible()) << "a guild officer's page";
    EXPECT_FALSE(mail.GetRadioButton(71307)->GetChecked());
    // The test itself adds just the radio button 71307, so this control comes from opening the
    // page.
    ASSERT_NE(mail.FindControl(71534), nullptr);
    EXPECT_EQ(mail.FindControl(71534)->m_y, 302);
    EXPECT_FALSE(mail.FindControl(71534)->GetVisible());
}

TEST_F(StageDialogOps, Request3206CarriesTheTargetsAnsiName) {
    stage->m_szMessengerTarget = u"Rowan";
    stage->SendMessengerRequest3206();
    const auto sent = MessengerOf(3206);
    ASSERT_EQ(sent.size(), 1u);
    // The 22 bytes are the opcode and a 20-byte name field, zero after the five letters.
    Bytes want(22, 0);
    want[0] = 3206 & 0xFF, want[1] = 3206 >> 8;
    std::memcpy(want.data() + 2, "Rowan", 5);
    EXPECT_EQ(sent[0], want);
}

TEST_F(StageDialogOps, TheLetterSendsRecord3900) {
    // The letter is a local object, so the global pointer to it is cleared before the test ends.
    jObject_Object letter;
    letter.m_bShow = true;
    g_pLetterObj = &letter;
    Dialog(71300, true);
    stage->OpenInboxFromLetter();
    const auto sent = MessengerOf(3900);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{3900 & 0xFF, 3900 >> 8, 0, 0}));
    g_pLetterObj = nullptr;
}

TEST_F(StageDialogOps, APlayerInABoothStillGetsTheMessengerRecords3933) {
    Start();
    fixture::SetProfileCharacter(true, u"Me");
    Seen(4321, "Rowan", 200);  // at a booth sign
    stage->m_nHoverPlayerId = 4321;
    RUp(5, 5);
    // The marker has to arrive before the two empty checks mean anything.
    WaitAfterMarker(1);
    EXPECT_TRUE(Requests(533).empty());
    EXPECT_TRUE(Requests(566).empty());
    const auto sent = MessengerOf(3933);
    ASSERT_EQ(sent.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        ASSERT_GE(sent[i].size(), 26u);
        // The value is copied out because offset 22 is not a multiple of 4. It follows the 2-byte
        // opcode and a 20-byte name field, and is 1 in the first record and 2 in the second.
        int32_t value = 0;
        std::memcpy(&value, sent[i].data() + 22, 4);
        EXPECT_EQ(value, i + 1);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[i].data() + 2), 2), "Me");
    }
}

// What the operations hand the messenger connection is what a messenger server receives, byte
// for byte, through the connection's framing and cipher.
TEST_F(StageDialogOps, TheMessengerServerReceivesTheOperationsRecords) {
    fixture::LoopbackMessengerPeer server;
    ASSERT_TRUE(ConnectMessenger(server));
    fixture::MessengerRecords().clear();
    stage->m_szMessengerTarget = u"Rowan";
    stage->SendMessengerRequest3206();
    jObject_Object letter;
    letter.m_bShow = true;
    g_pLetterObj = &letter;
    Dialog(71300, true);
    stage->OpenInboxFromLetter();
    g_pLetterObj = nullptr;
    // Record 3900 is sent last on one ordered connection, so once it has arrived record 3206 has
    // too.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return server.RequestsOf(3900).size() >= 1; }, 5000));
    Bytes want3206(22, 0);
    want3206[0] = 3206 & 0xFF, want3206[1] = 3206 >> 8;
    std::memcpy(want3206.data() + 2, "Rowan", 5);
    const struct {
        uint16_t opcode;
        Bytes want;
    } cases[] = {{3206, want3206}, {3900, Bytes{3900 & 0xFF, 3900 >> 8, 0, 0}}};
    for (const auto& c : cases) {
        const auto got = server.RequestsOf(c.opcode);
        ASSERT_EQ(got.size(), 1u) << c.opcode;
        EXPECT_TRUE(got[0].checksumOk) << c.opcode;
        EXPECT_EQ(Bytes(got[0].record.begin(), got[0].record.end()), c.want) << c.opcode;
    }
}

}  // namespace
