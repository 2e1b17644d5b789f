// The character-select scene's requests at the loopback peers, byte for byte, and the rules
// that refuse a channel, a start or a move before anything is sent.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "SceneFixture.h"
#include "gui/CGUIIMEEditBox.h"
#include "media/device/jSprite.h"
#include "gui/MessageBox.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "net/GameHeader.h"
#include "protocol/LoginState.h"
#include "net/PacketSeq.h"
#include "scenes/MyCharSelect.h"
#include "scenes/MyCharSelectShared.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"

namespace {

using fixture::PeerBytes;

// Every text the scene shows here reads "T<id>", so a test sees which one came.
std::vector<std::pair<int32_t, std::string>> SceneTexts() {
    std::vector<std::pair<int32_t, std::string>> t;
    // An id absent from this list has no text in the test's table, so a new message checked here
    // needs its id added.
    for (int32_t id : {1150044, 1150073, 1150076, 1150085, 1150087, 1150099, 1150113, 1150121, 1150122, 100211,
                       109017, 1022053, 1022052, 1022042, 1022021, 1022022, 100020, 1022058, 1150100, 1022032})
        t.emplace_back(id, "T" + std::to_string(id));
    return t;
}

// Builds the header alone. The length is that of the whole packet, header included, so the caller
// passes the final size and then appends exactly the rest.
PeerBytes Header(uint16_t id, uint16_t length, uint32_t seq) {
    PeerBytes b(kGameHeaderSize);
    WriteGameHeader(b.data(), kGameMagic, id, length, seq);
    return b;
}

// Appends the four bytes as they lie in memory, in the byte order of the machine running the test.
void Put32(PeerBytes& b, int32_t v) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
    b.insert(b.end(), p, p + 4);
}

// A name takes a fixed 20 bytes, filled up with zeros. The name must not be longer than that,
// since the copy does not check it.
void PutName(PeerBytes& b, const std::string& name) {
    PeerBytes field(20, 0);
    std::memcpy(field.data(), name.data(), name.size());
    b.insert(b.end(), field.begin(), field.end());
}

// Gives each test an initialised scene, a text table with known answers and a local peer that
// records what arrives. The connection is not made in SetUp, so tests of pure refusals run without
// one.
class CharSelectRequests : public fixture::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The texts are in place before the scene is initialised and are removed after it is
        // destroyed.
        texts = std::make_unique<fixture::ScopedTextTables>(SceneTexts(), std::vector<fixture::ChatBuffRow>{});
        scene = std::make_unique<MyCharSelect>();
        scene->Init();
        // Clears whatever box is up after Init, so one seen later comes from the test itself.
        fixture::ResetMessageBox();
        m_savedSeq = g_PacketSeq;
    }
    void TearDown() override {
        g_CharSelServer.Disconnect();
        // Disconnecting and then assigning a fresh object leaves no state of this connection for
        // the next test.
        g_CharSelServer = CCharSelServer{};
        g_PacketSeq = m_savedSeq;
        g_nAccountGrade = 0;
        g_nLaunchMode = 0;
        scene.reset();
        texts.reset();
        SceneFixture::TearDown();
    }
    // Waits until the peer has counted the client, so requests sent afterwards have someone to
    // receive them. A failed ASSERT leaves this helper, not the calling test.
    void ConnectCharSel() {
        ASSERT_EQ(g_CharSelServer.Connect("127.0.0.1", charSel.PortText().c_str()), 1);
        ASSERT_TRUE(charSel.WaitClients(1, 2000));
    }
    // Empty text stands for no box at all, which lets a test tell a silent refusal from one with a
    // message.
    std::u16string Box() const { return fixture::MessageBoxShown() ? fixture::MessageBoxText() : u""; }
    // Fills the edit box of the name dialog. This is separate from m_szNewName, which holds the
    // name that was checked, and several tests set the two apart.
    void SetName(const char16_t* name) {
        CGUIIMEEditBox* box = scene->m_NameDialog.GetIMEEditBox(30011);
        ASSERT_NE(box, nullptr);
        box->SetText(name);
    }

    fixture::LoopbackCharSelPeer charSel;
    std::unique_ptr<fixture::ScopedTextTables> texts;
    std::unique_ptr<MyCharSelect> scene;
    uint32_t m_savedSeq = 0;
};

TEST_F(CharSelectRequests, TheCharacterRequestsReachThePeerByteForByte) {
    ConnectCharSel();
    // Four different bytes, so a swapped byte order or a lost byte shows in the comparison.
    g_PacketSeq = 0x01020304;
    scene->m_nNewBody = 2;
    scene->m_nNewEyeItem = 9150942;
    scene->m_nNewHairItem = 9050322;
    scene->m_nNewWeaponItem = 8020012;
    scene->m_nNewDressItem = 8110012;
    scene->m_nNewJobCode = 4;
    scene->m_nCharPage = 3;
    SetName(u"Ivy");
    // The edit box says Ivy and the stored name says Juniper, which proves the source of each
    // request: creation reads the box, the name check reads the stored name. The eight characters
    // include the terminator.
    std::memcpy(scene->m_szNewName, u"Juniper", 8 * sizeof(char16_t));
    scene->SendCreateRequest();
    scene->SendScreenRequest(1, 0);
    scene->SendScreenRequest(2, 0xFF);
    scene->SendNameCheck();
    scene->SendPageRequest(2);
    scene->SendMoveRequest(4, 3);
    ASSERT_TRUE(charSel.WaitRequests(6, 3000));

    // The 56 bytes are 12 of header, 20 of name, 4 for the body and five 4-byte values: eye, hair,
    // weapon, dress and job code, in that order.
    PeerBytes r10 = Header(10, 56, 0x01020304);
    PutName(r10, "Ivy");
    r10.insert(r10.end(), {2, 0, 0, 0});
    for (int32_t v : {9150942, 9050322, 8020012, 8110012, 4}) Put32(r10, v);
    // The two arguments travel as single bytes followed by two zeros, and then comes the current
    // page, 3.
    PeerBytes r11a = Header(11, 20, 0x01020304);
    r11a.insert(r11a.end(), {1, 0, 0, 0});
    Put32(r11a, 3);
    PeerBytes r11b = Header(11, 20, 0x01020304);
    r11b.insert(r11b.end(), {2, 0xFF, 0, 0});
    Put32(r11b, 3);
    PeerBytes r12 = Header(12, 32, 0x01020304);
    PutName(r12, "Juniper");
    // Requests 1030 and 1032 carry sequence 0, while 10, 11 and 12 carry the global one.
    PeerBytes r1030 = Header(1030, 16, 0);
    Put32(r1030, 2);
    PeerBytes r1032 = Header(1032, 16, 0);
    // The two slots of the move are single bytes, and the remaining two are 0xFF here, not zero as
    // in request 11.
    r1032.insert(r1032.end(), {4, 3, 0xFF, 0xFF});

    const auto got = charSel.Requests();
    const PeerBytes* want[] = {&r10, &r11a, &r11b, &r12, &r1030, &r1032};
    // Stops before the loop would index past a shorter list.
    ASSERT_GE(got.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(got[i].packet, *want[i]) << i;
}

TEST_F(CharSelectRequests, NamesAreCutToNineteenBytesAndZeroPadded) {
    ConnectCharSel();
    const char16_t* longName = u"ABCDEFGHIJKLMNOPQRSTUVWXY";
    // Twenty letters, A to T, are stored with a terminator after them. That is one more than the
    // packet field can hold beside its closing zero, so T is lost on the way.
    std::memcpy(scene->m_szNewName, longName, 20 * sizeof(char16_t));
    scene->m_szNewName[20] = 0;
    scene->SendNameCheck();
    ASSERT_TRUE(charSel.WaitRequests(1, 3000));
    const PeerBytes p = charSel.Requests()[0].packet;
    ASSERT_EQ(p.size(), 32u);
    // The name starts right after the 12-byte header. Bytes 12 to 30 hold the 19 letters, and byte
    // 31 stays zero.
    EXPECT_EQ(std::string(p.begin() + 12, p.begin() + 31), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(p[31], 0);
}

// One channel and account grade with the expected outcome. The result and the sending are
// separate, because a restricted channel returns true for a player and still sends nothing.
struct ChannelCase {
    uint8_t state;
    uint32_t users;
    uint16_t capacity;
    int grade;
    bool result, sent;
    std::u16string text;
};

TEST_F(CharSelectRequests, SelectChannelSendsTheServerSelectionAfterItsRules) {
    fixture::LoopbackChannelPeer channel;
    ASSERT_EQ(g_ChannelServer.Connect("127.0.0.1", channel.PortText().c_str()), 1);
    const ChannelCase cases[] = {
        {1, 10, 100, 0, true, true, u""},
        {1, 90, 100, 0, false, false, u"T1150085"},      // busy at capacity - capacity / 10
        {1, 89, 100, 0, true, true, u""},
        {1, 94, 100, 1, true, true, u""},                // game masters until five remain
        {1, 95, 100, 1, false, false, u"T1150085"},
        {0, 0, 100, 1, false, false, u"T1150113"},       // closed
        {2, 0, 100, 0, true, false, u""},                // restricted: players stop here
        {2, 0, 100, 2, true, true, u""},
        {3, 0, 100, 0, true, false, u""},
    };
    // The peer keeps all it has received, so the wait needs the running total and not a count per
    // case.
    size_t sent = 0;
    for (const ChannelCase& c : cases) {
        fixture::ResetMessageBox();
        g_nAccountGrade = c.grade;
        scene->SetServerIndex(1);
        scene->SetChannelIndex(3);
        _CHANNEL_INFO* ch = scene->Channel(1, 3);
        *ch = _CHANNEL_INFO{};
        ch->byState = c.state;
        ch->dwUsers = c.users;
        ch->wCapacity = c.capacity;
        // Server and channel codes differ from each other and from the indices 1 and 3, so the
        // packet shows that codes are sent, not indices.
        ch->byServerCode = 0x21;
        ch->byChannelCode = 0x07;
        // A real slot is selected beforehand so that its reset to -1 can be seen. The reset goes
        // with a true result, even when nothing is sent.
        scene->m_nSelectedSlot = 2;
        EXPECT_EQ(scene->SelectChannel(), c.result) << int(c.state) << " " << c.users << " " << c.grade;
        EXPECT_EQ(Box(), c.text) << int(c.state) << " " << c.users << " " << c.grade;
        if (c.result) { EXPECT_EQ(scene->m_nSelectedSlot, -1); }
        if (c.sent) {
            ++sent;
            ASSERT_TRUE(channel.WaitRequests(sent, 3000)) << int(c.state) << " " << c.users;
            // After the '4' comes each code with a zero byte behind it, server first.
            EXPECT_EQ(channel.Requests().back().body, (PeerBytes{'4', 0x21, 0, 0x07, 0}));
            EXPECT_EQ(g_nSelectedServerCode, 0x21);
        }
    }
    // A request that should not exist cannot be waited for, so a short pause gives a stray one
    // time to arrive before the totals are compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(channel.Requests().size(), sent);
    // The global connection is closed and replaced while the local peer still exists.
    g_ChannelServer.Disconnect();
    g_ChannelServer = CChannelServer{};
}

TEST_F(CharSelectRequests, SelectChannelWithoutAChannelNamesWhatIsMissing) {
    scene->SetServerIndex(-1);
    // The channel index is a valid one, so the text can come only from the missing server. The
    // second half turns this round with a valid server and channel 18, which is out of range.
    scene->SetChannelIndex(0);
    EXPECT_FALSE(scene->SelectChannel());
    EXPECT_EQ(Box(), u"T1150044");
    fixture::ResetMessageBox();
    scene->SetServerIndex(0);
    scene->SetChannelIndex(18);
    EXPECT_FALSE(scene->SelectChannel());
    EXPECT_EQ(Box(), u"T1150073");
}

TEST_F(CharSelectRequests, TheStartTakesTheSelectedCharactersNameAndFadesOut) {
    const PeerBytes list = fixture::CharacterListPacket(2, {{"Alder", 1, 12}, {"Brisk", 2, 7}});
    // The list packet is handed straight to the scene, so no connection is needed.
    scene->ApplyCharacterList(list.data());
    SwitchScene(kSceneCharSelect, kPhaseRun);
    scene->m_nSelectedSlot = 1;
    // Cleared first, so a name left by an earlier test cannot pass the check. Slot 1 is the second
    // entry of the list, Brisk.
    g_szCharacterName[0] = 0;
    scene->StartGame();
    EXPECT_EQ(std::u16string(g_szCharacterName), u"Brisk");
    EXPECT_EQ(g_nScenePhase.load(), kPhaseFadeOut);
    // Without a selection: the text, and the phase stays.
    SwitchScene(kSceneCharSelect, kPhaseRun);
    scene->m_nSelectedSlot = -1;
    scene->StartGame();
    EXPECT_EQ(Box(), u"T1150076");
    EXPECT_EQ(g_nScenePhase.load(), kPhaseRun);
    // Another server shown than the one selected: nothing at all.
    fixture::ResetMessageBox();
    // A valid slot is selected again, so the refusal comes from the differing server and not from
    // a missing selection.
    scene->m_nSelectedSlot = 0;
    scene->m_nServerMirror = 3;
    scene->StartGame();
    EXPECT_EQ(g_nScenePhase.load(), kPhaseRun);
    EXPECT_EQ(Box(), u"");
}

TEST_F(CharSelectRequests, CreationNeedsTheCheckedNameAndSendsTheRequest) {
    ConnectCharSel();
    SwitchScene(kSceneCharSelect, kPhaseRun);
    scene->m_bNameChecked = 0;
    EXPECT_FALSE(scene->CreateCharacter());
    EXPECT_EQ(Box(), u"T1022053");
    fixture::ResetMessageBox();
    scene->m_bNameChecked = 1;
    // The checked name is Ivy but the box says Ivo: a name changed after its check is refused, and
    // the box is emptied so it has to be typed again.
    std::memcpy(scene->m_szNewName, u"Ivy", 4 * sizeof(char16_t));
    SetName(u"Ivo");
    EXPECT_FALSE(scene->CreateCharacter());
    EXPECT_EQ(Box(), u"T1150087");
    EXPECT_EQ(scene->m_NameDialog.GetIMEEditBox(30011)->m_Buffer.GetLength(), 0);
    fixture::ResetMessageBox();
    g_nAccountGrade = 1;  // game masters skip the text check
    SetName(u"Ivy");
    EXPECT_TRUE(scene->CreateCharacter());
    // Success marks the creation as pending and moves the phase to waiting for the reply, besides
    // sending request 10.
    EXPECT_EQ(scene->m_bCreatePending, 1);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseWaitReply);
    ASSERT_TRUE(charSel.WaitRequests(1, 3000));
    EXPECT_EQ(charSel.Requests()[0].id, 10);
    // A creation already done sends nothing more.
    scene->m_bCreateDone = 1;
    EXPECT_FALSE(scene->CreateCharacter());
}

TEST_F(CharSelectRequests, TheScreenReplyOfACreationPlacesNothingWithoutAPending) {
    PeerBytes reply = Header(11, 20, 0);
    reply.insert(reply.end(), {1, 0, 0, 0});
    Put32(reply, 0);
    scene->m_bCreatePending = 0;
    // The reply is passed in directly as raw bytes. With no creation pending, the flag must still
    // be 0 afterwards.
    scene->OnCreateCharacterAck(reply.data());
    EXPECT_EQ(scene->m_bCreatePending, 0);
}

}  // namespace
